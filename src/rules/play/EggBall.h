#pragma once

#include "EggFlight.h"

#include "rules/core/Answer.h"

class Services;

// A session of Egg Ball: the angle and the speed the player sets (each held button raises its
// value by one, never past its limit), the egg's flight with them, and the score: a goal is
// worth 5 points. The window shows the values and the egg, and times the steps.
class EggBall {
public:
    explicit EggBall(Services& services) : s(services) {}

    double angle() const { return angle_; }
    double speed() const { return speed_; }
    void raiseAngle() { angle_ = EggFlight::limitAngle(angle_ + 1); }
    void raiseSpeed() { speed_ = EggFlight::limitSpeed(speed_ + 1); }

    // One step of the flight. The player may steer the egg in flight: every step flies with
    // the values of that moment. A step that ends the flight answers with its message (the
    // goal already scored); any other says nothing.
    Answer step();
    // The last step ended the flight.
    bool hasLanded() const { return landed_; }
    // The values back to 0 and the egg back on the ground.
    void reset();

    const EggFlight& flight() const { return flight_; }

private:
    Services& s;
    EggFlight flight_;
    double angle_ = 0;
    double speed_ = 0;
    bool landed_ = false;
};
