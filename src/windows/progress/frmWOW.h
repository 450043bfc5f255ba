#pragma once

#include "windows/base/GameWindow.h"

class QLabel;

// The circus's award for long service.
class frmWOW : public GameWindow {
    Q_OBJECT
public:
    explicit frmWOW(Services& services);
    void load() override;

private:
    QLabel* Label13;
};
