/*
 * Steps the egg's flight with the player's current angle and speed, marks it landed on Win or
 * Miss, and scores 5 for a goal.
 */
#include "EggBall.h"

#include "rules/core/Services.h"

#include <QCoreApplication>

Answer EggBall::step()
{
    flight_.setAngle(angle_);
    flight_.setSpeed(speed_);
    const EggFlight::Result result = flight_.step();
    // Win and Miss both count as landed.
    landed_ = result != EggFlight::Result::Continue;
    if (result == EggFlight::Result::Win) {
        s.add(Key::Score, 5);
        return Answer::doneWith(QCoreApplication::translate("frmPlay", "You got it!"));
    }
    if (result == EggFlight::Result::Miss)
        return Answer{QCoreApplication::translate("frmPlay", "You didn't make it!"), Dialogs::Information, false, {}};
    return {};
}

void EggBall::reset()
{
    angle_ = 0;
    speed_ = 0;
    landed_ = false;
    flight_.reset();
}
