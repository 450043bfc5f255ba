#pragma once

#include "windows/base/GameWindow.h"

// The makers' website, with its address ready to copy.
class frmWeb : public GameWindow {
    Q_OBJECT
public:
    explicit frmWeb(Services& services);
};
