#pragma once

#include "windows/base/GameWindow.h"

// About Pimbleton: the title picture, the version and the credits.
class frmAbout : public GameWindow {
    Q_OBJECT
public:
    explicit frmAbout(Services& services);

    void load() override;
};
