#pragma once

#include "Workplace.h"

// EZI CLEANING SERVICE: the first rung of the job ladder, which hires anyone, and the shop
// of cleaning solution and the home service.
class frmCleaner : public Workplace {
    Q_OBJECT
public:
    frmCleaner(Services& services, GameState& game);
};
