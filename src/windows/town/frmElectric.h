#pragma once

#include "Workplace.h"

// DISCOUNT ELECTRIC: an employer, and the shop of the appliances, each sold once.
class frmElectric : public Workplace {
    Q_OBJECT
public:
    frmElectric(Services& services, GameState& game);
};
