#include "Random.h"

#include <chrono>

ClockRandom::ClockRandom()
{
    seedFromClock();
}

void ClockRandom::seedFromClock()
{
    // Nanoseconds, so that two seedings in one tick still differ.
    engine_.seed(std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
}

double ClockRandom::next()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}
