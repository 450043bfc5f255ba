#pragma once

#include "windows/base/GameWindow.h"

// Does the player really want to start again?
class frmReset : public GameWindow {
    Q_OBJECT
public:
    explicit frmReset(Services& services);
};
