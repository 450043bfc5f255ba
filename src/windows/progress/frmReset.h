#pragma once

#include "windows/base/GameWindow.h"

class GameState;

// Does the player really want to start again?
class frmReset : public GameWindow {
    Q_OBJECT
public:
    frmReset(Services& services, GameState& game);

private:
    GameState& game_;
};
