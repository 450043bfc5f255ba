/*
 * Runs registered game timers in due order on one game clock that stops while paused. Scheduler
 * holds the timer list, the pause count and the firing loop. RealScheduler supplies the clock as
 * wall time minus paused spans, and keeps one single-shot precise QTimer armed for the earliest
 * enabled due time through scheduleChanged() and pausedChanged().
 */
#include "Scheduler.h"

#include "GameTimer.h"

#include <algorithm>

// Scheduler ------------------------------------------------------------------------------

Scheduler::~Scheduler() = default;

void Scheduler::add(GameTimer* t)
{
    timers_.push_back(t);
}

void Scheduler::remove(GameTimer* t)
{
    timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end());
    scheduleChanged();
}

void Scheduler::pause()
{
    // Pauses nest: only the first pause stops time, and only the matching last resume restarts it.
    if (pauses_++ == 0)
        pausedChanged();
}

void Scheduler::resume()
{
    if (pauses_ > 0 && --pauses_ == 0)
        pausedChanged();
}

qint64 Scheduler::nextDue() const
{
    qint64 best = -1;
    for (const GameTimer* t : timers_)
        if (t->isEnabled() && (best < 0 || t->due() < best))
            best = t->due();
    return best;
}

void Scheduler::runUntil(qint64 until)
{
    // A tick handler may wait in a message box; ticks never nest.
    if (running_)
        return;
    running_ = true;
    while (!isPaused()) {
        GameTimer* next = nullptr;
        for (GameTimer* t : timers_) {
            if (!t->isEnabled() || t->due() > until)
                continue;
            // Earliest due time first; on equal due times the lower serial wins, so timers due at
            // 500 with serials 3 and 1 fire serial 1 first.
            if (!next || t->due() < next->due() || (t->due() == next->due() && t->serial() < next->serial()))
                next = t;
        }
        if (!next)
            break;
        firing_ = next->due();
        // Advanced before the tick, so a late timer catches up inside this loop: due 1000,
        // interval 300 and until 1700 fire at 1000, 1300 and 1600.
        next->due_ += next->interval();
        emit next->tick(); // may enable, disable or delete timers
    }
    // Cleared before the call below, since scheduleChanged() does nothing while firing_ is set.
    firing_ = -1;
    running_ = false;
    scheduleChanged();
}


// RealScheduler --------------------------------------------------------------------------

RealScheduler::RealScheduler()
{
    wall_.start();
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    connect(&wake_, &QTimer::timeout, this, &RealScheduler::fire);
}

qint64 RealScheduler::now() const
{
    if (firing_ >= 0)
        return firing_;
    const qint64 wall = isPaused() ? pausedAt_ : wall_.elapsed();
    return wall - pausedTotal_;
}

void RealScheduler::fire()
{
    runUntil(now());
}

void RealScheduler::scheduleChanged()
{
    if (isPaused() || firing_ >= 0)
        return;
    const qint64 due = nextDue();
    if (due < 0) {
        wake_.stop();
        return;
    }
    wake_.start(int(std::clamp<qint64>(due - now(), 0, 24 * 3600 * 1000)));
}

void RealScheduler::pausedChanged()
{
    if (isPaused()) {
        pausedAt_ = wall_.elapsed();
        wake_.stop();
    } else {
        pausedTotal_ += wall_.elapsed() - pausedAt_;
        scheduleChanged();
    }
}
