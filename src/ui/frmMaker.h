#pragma once

#include "core/GameWindow.h"

// Who made Pimbleton: a few words from the makers.
class frmMaker : public GameWindow {
    Q_OBJECT
public:
    explicit frmMaker(Services& services);
};
