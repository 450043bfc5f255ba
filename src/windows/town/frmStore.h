#pragma once

#include "Workplace.h"

// The LOCAL STORE: an employer, and the shop of groceries, magazines and lollies.
class frmStore : public Workplace {
    Q_OBJECT
public:
    frmStore(Services& services, GameState& game);
};
