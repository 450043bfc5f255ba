#pragma once

#include "windows/base/GameWindow.h"

// Game over: restart through the window it goes back to (the splash), or leave.
class frmEnd : public GameWindow {
    Q_OBJECT
public:
    explicit frmEnd(Services& services);
};
