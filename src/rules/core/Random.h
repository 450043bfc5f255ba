#pragma once

#include <random>

// Uniform draws 0 <= x < 1. Handlers re-seed from the clock where the game says so; tests
// fix the draws instead.
class Random {
public:
    virtual ~Random() = default;
    virtual void seedFromClock() = 0;
    virtual double next() = 0;
};

class ClockRandom : public Random {
public:
    ClockRandom();
    void seedFromClock() override;
    double next() override;

private:
    std::mt19937_64 engine_;
};
