#pragma once

#include <QString>

// The game's figures at one moment, as the main window's fields and the store hold them: what
// the game tells with a night, a start and an end, for whoever keeps a record of them.
struct GameFigures {
    bool hard = false;
    double days = 0;
    double funds = 0;
    double happiness = 0;
    // Pimble's fullness: 25 just after a meal, 0 when he is hungry.
    double food = 0;
    double cleanliness = 0;
    double score = 0;
    QString job;
    double bank = 0;
    double debt = 0;
    double complete = 0;
};
