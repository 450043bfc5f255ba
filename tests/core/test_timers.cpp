#include "rules/core/GameTimer.h"
#include "TestDoubles.h"
#include "rules/core/Scheduler.h"

#include <QTest>

class TimersTest : public QObject {
    Q_OBJECT

    struct Log {
        QStringList ticks;
        void watch(GameTimer* t, VirtualScheduler& clock)
        {
            connect(t, &GameTimer::tick, t, [this, t, &clock] {
                ticks << QStringLiteral("%1@%2").arg(t->objectName()).arg(clock.now());
            });
        }
    };

private slots:
    // Enabling an enabled timer changes nothing: its countdown goes on.
    void enablingAnEnabledTimerKeepsItsCount()
    {
        VirtualScheduler clock;
        GameTimer t(clock, QStringLiteral("grace"), 50000, false, nullptr);
        Log log;
        log.watch(&t, clock);
        t.setEnabled(true);
        for (int i = 0; i < 499; ++i) {
            clock.advance(100);
            t.setEnabled(true); // as a watch timer does ten times a second
        }
        QVERIFY(log.ticks.isEmpty());
        clock.advance(100);
        QCOMPARE(log.ticks, QStringList{QStringLiteral("grace@50000")});
    }

    // Enabling a disabled timer starts its interval afresh.
    void enablingADisabledTimerStartsAfresh()
    {
        VirtualScheduler clock;
        GameTimer t(clock, QStringLiteral("t"), 1000, true, nullptr);
        Log log;
        log.watch(&t, clock);
        clock.advance(700);
        t.setEnabled(false);
        clock.advance(700);
        t.setEnabled(true);
        clock.advance(999);
        QVERIFY(log.ticks.isEmpty());
        clock.advance(1);
        QCOMPARE(log.ticks, QStringList{QStringLiteral("t@2400")});
    }

    // Setting the interval of a running timer restarts it; of a stopped one, does not start it.
    void settingTheIntervalRestarts()
    {
        VirtualScheduler clock;
        GameTimer running(clock, QStringLiteral("running"), 4500, true, nullptr);
        GameTimer stopped(clock, QStringLiteral("stopped"), 1000, false, nullptr);
        Log log;
        log.watch(&running, clock);
        log.watch(&stopped, clock);
        clock.advance(4000);
        running.setInterval(2000);
        stopped.setInterval(700);
        clock.advance(5000);
        QCOMPARE(log.ticks, (QStringList{QStringLiteral("running@6000"), QStringLiteral("running@8000")}));
        QVERIFY(!stopped.isEnabled());
    }

    // Due ticks fire in time order; at the same moment the timer made first goes first.
    void firesInTimeOrder()
    {
        VirtualScheduler clock;
        GameTimer a(clock, QStringLiteral("a"), 300, true, nullptr);
        GameTimer b(clock, QStringLiteral("b"), 200, true, nullptr);
        GameTimer c(clock, QStringLiteral("c"), 600, true, nullptr);
        Log log;
        log.watch(&a, clock);
        log.watch(&b, clock);
        log.watch(&c, clock);
        clock.advance(600);
        QCOMPARE(log.ticks, (QStringList{"b@200", "a@300", "b@400", "a@600", "b@600", "c@600"}));
    }

    // A tick that enables another timer counts from the moment it fired.
    void ticksSeeTheirOwnTime()
    {
        VirtualScheduler clock;
        GameTimer first(clock, QStringLiteral("first"), 1000, true, nullptr);
        GameTimer second(clock, QStringLiteral("second"), 500, false, nullptr);
        Log log;
        log.watch(&second, clock);
        connect(&first, &GameTimer::tick, &first, [&] {
            first.setEnabled(false);
            second.setEnabled(true);
        });
        clock.advance(10000);
        QCOMPARE(log.ticks.first(), QStringLiteral("second@1500"));
        QCOMPARE(log.ticks.size(), 18);
    }

    // While a box is open game time stands still; afterwards what was left of the interval runs.
    void timeStandsStillUnderADialog()
    {
        VirtualScheduler clock;
        GameTimer t(clock, QStringLiteral("t"), 1000, true, nullptr);
        Log log;
        log.watch(&t, clock);
        clock.advance(600);
        clock.pause();
        clock.advance(30000);
        QVERIFY(log.ticks.isEmpty());
        clock.resume();
        clock.advance(399);
        QVERIFY(log.ticks.isEmpty());
        clock.advance(1);
        QCOMPARE(log.ticks, QStringList{QStringLiteral("t@1000")});
    }

    // The real clock stops too while paused, and resumes with what was left.
    void realTimeStandsStillUnderADialog()
    {
        RealScheduler clock;
        GameTimer t(clock, QStringLiteral("t"), 300, true, nullptr);
        int ticks = 0;
        connect(&t, &GameTimer::tick, &t, [&] { ++ticks; });
        QTest::qWait(100);
        clock.pause();
        QTest::qWait(400);
        QCOMPARE(ticks, 0);
        const qint64 frozen = clock.now();
        QTest::qWait(50);
        QCOMPARE(clock.now(), frozen);
        clock.resume();
        QTRY_COMPARE_WITH_TIMEOUT(ticks, 1, 1000);
    }

    // A timer deleted by a tick handler is never fired again.
    void aTickMayDeleteTimers()
    {
        VirtualScheduler clock;
        auto* doomed = new GameTimer(clock, QStringLiteral("doomed"), 100, true, nullptr);
        GameTimer killer(clock, QStringLiteral("killer"), 100, true, nullptr);
        int doomedTicks = 0;
        connect(doomed, &GameTimer::tick, doomed, [&] { ++doomedTicks; });
        connect(&killer, &GameTimer::tick, &killer, [&] {
            delete doomed;
            doomed = nullptr;
        });
        clock.advance(100); // doomed (made first) fires, then killer deletes it
        clock.advance(1000);
        QCOMPARE(doomedTicks, 1);
        QCOMPARE(clock.timerCount(), 1);
    }
};

QTEST_GUILESS_MAIN(TimersTest)
#include "test_timers.moc"
