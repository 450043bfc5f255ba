#pragma once

#include <QObject>

class Scheduler;

// A timer of the game: an interval in milliseconds and an enabled flag.
// Enabling a disabled timer starts its interval afresh; enabling an enabled one changes
// nothing (its countdown goes on); setting the interval of a running timer restarts it.
// Every game timer is driven by one Scheduler, so that tests can run time virtually.
class GameTimer : public QObject {
    Q_OBJECT
public:
    GameTimer(Scheduler& scheduler, const QString& name, int intervalMs, bool enabled, QObject* parent);
    ~GameTimer() override;

    int interval() const { return interval_; }
    bool isEnabled() const { return enabled_; }
    void setInterval(int ms);
    void setEnabled(bool on);

    // Game time (ms) at which the next tick falls due; meaningful only while enabled.
    qint64 due() const { return due_; }
    quint64 serial() const { return serial_; }

signals:
    void tick();
    // Enabled after being disabled: its interval has started afresh.
    void started();
    // Disabled after being enabled.
    void stopped();

private:
    friend class Scheduler;
    void arm();

    Scheduler& scheduler_;
    int interval_;
    bool enabled_ = false;
    qint64 due_ = 0;
    quint64 serial_;
};
