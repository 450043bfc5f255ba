#pragma once

#include "windows/base/GameWindow.h"

class QLabel;

// The circus's award for long service.
class frmWOW : public GameWindow {
    Q_OBJECT
public:
    explicit frmWOW(Services& services);
    // The funds with the gift, as the award tells them.
    void showFunds(const QString& funds);

private:
    QLabel* Label13;
};
