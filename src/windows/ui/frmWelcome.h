#pragma once

#include "windows/base/GameWindow.h"

// A new player's welcome, at the very first start: three first steps that see Pimble through
// his first hours. It stands beside the main window, and the game runs on while it is open.
class frmWelcome : public GameWindow {
    Q_OBJECT
public:
    explicit frmWelcome(Services& services);

    void placeOnScreen() override;
};

// The three first steps, one a line, as the welcome and the help give them.
QStringList firstSteps();
