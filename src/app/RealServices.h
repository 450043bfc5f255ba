#pragma once

#include <memory>

class Services;

// The services of the real game: the player's own store, Qt's timers and boxes, the clock's
// random draws, the store's instance lock and the process's ending; the windows are placed
// where the desktop lets the game place them.
std::unique_ptr<Services> makeRealServices();
