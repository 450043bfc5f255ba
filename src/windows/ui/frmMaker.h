#pragma once

#include "windows/base/GameWindow.h"

// Who made Pimbleton: a few words from the makers.
class frmMaker : public GameWindow {
    Q_OBJECT
public:
    explicit frmMaker(Services& services);
};
