#pragma once

#include "windows/base/GameWindow.h"

class GameTimer;
class Picture;
class QLabel;

// The game is complete: the score, and balloons rising for ever.
class frmFinish : public GameWindow {
    Q_OBJECT
public:
    explicit frmFinish(Services& services);

private:
    void animate();

    QLabel* lblScore;
    Picture* balloons[4];
    int tops[4];
    GameTimer* Timer1;
};
