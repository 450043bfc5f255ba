#pragma once

#include "windows/base/GameWindow.h"

// A thief took the cash in hand.
class frmRob : public GameWindow {
    Q_OBJECT
public:
    explicit frmRob(Services& services);
};
