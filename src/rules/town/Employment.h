#pragma once

#include "rules/core/Answer.h"
#include "rules/core/JobLadder.h"

class GameState;
class Services;

// The interview and the one-hour shift of every employer in town, all driven by the job
// ladder. Each employer's window calls them from its "&Interview..." and "&Work" buttons.
// Once the game has ended, neither does anything; should the hour end it, nothing more happens.

// An interview costs an hour whatever its outcome. The cleaning service hires anyone; the
// others hire a player whose "Interview" level equals, as text, the level they require.
// Done when Pimble got the job (the job is his once he has read so): the window then offers
// "&Work" in place of the interview.
Answer interview(Services& s, GameState& game, const Job& job);

// One hour of work: the wage, the happiness it costs, and past the job's threshold of hours
// the next interview level (at the top of the ladder, the long-service award instead).
// The answer says something only when the day has no hour left for it.
Answer workShift(Services& s, GameState& game, const Job& job);
