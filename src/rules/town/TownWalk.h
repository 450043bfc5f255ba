#pragma once

#include "rules/core/Answer.h"

class GameState;

// A look about the town costs an hour (the map's trees and the pictures of the cleaner, the
// home and the factory), as long as more than an hour of the day is left; the last hour is
// kept for an interview or a shift.
Answer spendTownHour(GameState& game);
