#pragma once

#include "windows/base/GameWindow.h"

class GameTimer;
class QLabel;

// The player's score, playing time, rating, completion and how often the game was started:
// a guide to his success that changes nothing.
class frmInfo : public GameWindow {
    Q_OBJECT
public:
    explicit frmInfo(Services& services);

    void load() override;

private:
    void refresh();

    QLabel* lblScore;
    QLabel* lblTime;
    QLabel* lblRating;
    QLabel* lblComplete;
    QLabel* lblRun;
    GameTimer* Timer1;
};
