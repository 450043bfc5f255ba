#pragma once

#include "rules/core/JobLadder.h"

class Services;

// The interview and the one-hour shift of every employer in town, all driven by the job
// ladder. Each employer's window calls them from its "&Interview..." and "&Work" buttons.
// Both do nothing once the game has ended while the window stayed open.

// An interview costs an hour whatever its outcome. The cleaning service hires anyone; the
// others hire a player whose "Interview" level equals, as text, the level they require.
// True when Pimble got the job: the window then offers "&Work" in place of the interview.
bool interview(Services& s, const Job& job);

// One hour of work: the wage, the happiness it costs, and past the job's threshold of hours
// the next interview level (at the top of the ladder, the long-service award instead).
void workShift(Services& s, const Job& job);
