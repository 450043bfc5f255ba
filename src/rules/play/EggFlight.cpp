#include "EggFlight.h"

void EggFlight::reset()
{
    top_ = StartTop;
    width_ = StartSize;
    height_ = StartSize;
    hidden_ = false;
}

EggFlight::Result EggFlight::step()
{
    // Already too small to see: the egg never made it, and it moves no further.
    if (width_ <= OutOfSight)
        return Result::Miss;

    hidden_ = true;
    top_ -= 2 * speed_;
    // An egg cannot shrink below nothing: it is lost, and stays hidden where it was.
    if (width_ - angle_ < 0 || height_ - angle_ < 0)
        return Result::Miss;
    width_ -= angle_;
    height_ -= angle_;
    hidden_ = false;

    if (top_ <= Crossbar)
        return width_ <= SmallEnough ? Result::Win : Result::Miss;
    return Result::Continue;
}
