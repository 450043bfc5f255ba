#pragma once

#include "Workplace.h"

class CircusLight;

class GameTimer;

// LILYPILY CIRCUS: the top of the job ladder, the show and the fairy floss, and ten lights
// that blink in random colours for as long as the window is open.
class frmCircus : public Workplace {
    Q_OBJECT
public:
    frmCircus(Services& services, GameState& game);

protected:
    void onClose() override;

private:
    void blink();

    CircusLight* Shape[10];
    GameTimer* Timer1;
};
