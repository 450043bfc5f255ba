#pragma once

#include "windows/base/GameWindow.h"

// The first window of every run, and the way back into a game after a game over: a click
// anywhere in it opens the main window.
class frmSplash : public GameWindow {
    Q_OBJECT
public:
    explicit frmSplash(Services& services);
};
