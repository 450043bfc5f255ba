#pragma once

#include "GameState.h"
#include "Mood.h"
#include "StatusLine.h"

class Services;

// One game: its state and rules, and what follows them (Pimble's mood, the tray's line). The
// app makes one when a game starts and hands it to the windows that show it; the rules and the
// windows never look a game up.
class Game {
public:
    explicit Game(Services& services) : state(services), mood(state, services), line(state, mood) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameState state;
    MoodWatch mood;
    StatusLine line;
};
