#pragma once

#include "windows/base/GameWindow.h"

// The one-year gift from the neighbour.
class frmYear : public GameWindow {
    Q_OBJECT
public:
    explicit frmYear(Services& services);
};
