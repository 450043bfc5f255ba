/*
 * Keeps a game timer's enabled flag, interval and due time in step with its Scheduler, which reads
 * them. Every change of state calls rearmed() so the scheduler can look again.
 */
#include "GameTimer.h"

#include "Scheduler.h"

#include <algorithm>

GameTimer::GameTimer(Scheduler& scheduler, const QString& name, int intervalMs, bool enabled, QObject* parent)
    : QObject(parent), scheduler_(scheduler), interval_(std::max(1, intervalMs))
{
    setObjectName(name);
    scheduler_.add(this);
    serial_ = scheduler_.serials_++;
    // enabled_ still holds false here, so a timer made enabled is armed and emits started, and one
    // made disabled returns early without emitting stopped.
    setEnabled(enabled);
}

GameTimer::~GameTimer()
{
    scheduler_.remove(this);
}

void GameTimer::arm()
{
    due_ = scheduler_.now() + interval_;
    scheduler_.rearmed();
}

void GameTimer::setInterval(int ms)
{
    interval_ = std::max(1, ms);
    if (enabled_)
        arm();
}

void GameTimer::setEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    if (on) {
        arm();
        emit started();
    } else {
        scheduler_.rearmed();
        emit stopped();
    }
}
