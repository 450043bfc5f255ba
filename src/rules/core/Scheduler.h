#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <vector>

class GameTimer;

// Drives every GameTimer of the game on one game clock. Due ticks fire in time order;
// ties go to the earlier due time, then to the timer made first. While paused (a message
// box or input box is open) game time stands still, so every timer resumes with what was
// left of its interval.
class Scheduler : public QObject {
    Q_OBJECT
public:
    ~Scheduler() override;

    // Game time in ms since the scheduler was made, not counting pauses.
    virtual qint64 now() const = 0;

    void pause();
    void resume();
    bool isPaused() const { return pauses_ > 0; }

    int timerCount() const { return int(timers_.size()); }

protected:
    // Fires every tick that falls due up to game time `until`, in order.
    void runUntil(qint64 until);
    // The earliest due time of an enabled timer, or -1.
    qint64 nextDue() const;
    // Called whenever the set of due times may have changed.
    virtual void scheduleChanged() {}
    virtual void pausedChanged() {}
    // The time at which ticks are fired while runUntil() runs.
    qint64 firing_ = -1;

private:
    friend class GameTimer;
    void add(GameTimer* t);
    void remove(GameTimer* t);
    void rearmed() { scheduleChanged(); }

    std::vector<GameTimer*> timers_;
    quint64 serials_ = 0;
    int pauses_ = 0;
    bool running_ = false;
};

// Game time stands still while one of these lives: a message box or input box is open, or
// the player has paused the game.
class GamePause {
public:
    explicit GamePause(Scheduler& scheduler) : scheduler_(scheduler) { scheduler_.pause(); }
    ~GamePause() { scheduler_.resume(); }
    GamePause(const GamePause&) = delete;
    GamePause& operator=(const GamePause&) = delete;

private:
    Scheduler& scheduler_;
};

// Game time follows the wall clock, less the time spent paused.
class RealScheduler : public Scheduler {
    Q_OBJECT
public:
    RealScheduler();
    qint64 now() const override;

protected:
    void scheduleChanged() override;
    void pausedChanged() override;

private:
    void fire();

    QElapsedTimer wall_;
    qint64 pausedTotal_ = 0;
    qint64 pausedAt_ = 0;
    QTimer wake_;
};
