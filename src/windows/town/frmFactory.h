#pragma once

#include "Workplace.h"

// THE FACTORY: an employer that sells nothing, and says so.
class frmFactory : public Workplace {
    Q_OBJECT
public:
    frmFactory(Services& services, GameState& game);
};
