#pragma once

#include "core/GameWindow.h"

class GameTimer;
class QLabel;
class Picture;

// The one-year gift from the neighbour.
class frmYear : public GameWindow {
    Q_OBJECT
public:
    explicit frmYear(Services& services);
    void load() override;
};

// The circus's award for long service.
class frmWOW : public GameWindow {
    Q_OBJECT
public:
    explicit frmWOW(Services& services);
    void load() override;

private:
    QLabel* Label13;
};

// A thief took the cash in hand.
class frmRob : public GameWindow {
    Q_OBJECT
public:
    explicit frmRob(Services& services);
};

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

// Game over: restart through the splash, or leave.
class frmEnd : public GameWindow {
    Q_OBJECT
public:
    explicit frmEnd(Services& services);
};

// Does the player really want to start again?
class frmReset : public GameWindow {
    Q_OBJECT
public:
    explicit frmReset(Services& services);
};
