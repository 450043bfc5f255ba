#include "rules/play/EggFlight.h"

#include <QTest>

#include <cmath>
#include <set>

namespace {

struct Outcome {
    EggFlight::Result result;
    int steps;
    EggFlight egg;
};

// Launches the egg from the start with fixed values and flies it until the flight ends, or
// gives up after far more steps than any flight can take.
Outcome fly(double speed, double angle, int maxSteps = 1000)
{
    EggFlight egg;
    egg.setSpeed(speed);
    egg.setAngle(angle);
    for (int step = 1; step <= maxSteps; ++step) {
        const EggFlight::Result r = egg.step();
        if (r != EggFlight::Result::Continue)
            return {r, step, egg};
    }
    return {EggFlight::Result::Continue, maxSteps, egg};
}

const char* name(EggFlight::Result r)
{
    switch (r) {
    case EggFlight::Result::Win:
        return "win";
    case EggFlight::Result::Miss:
        return "miss";
    default:
        return "never ends";
    }
}

} // namespace

class TestEggFlight : public QObject {
    Q_OBJECT
private slots:
    // Every fixed launch scores exactly when n steps carry the egg to the crossbar with
    // 400 <= n x A <= 480, and it was still wider than 10 before the last step; only a
    // launch without speed or angle flies for ever.
    void everyLaunchFollowsTheRule()
    {
        std::set<int> winningSpeeds;
        for (int speed = 0; speed <= 80; ++speed) {
            for (int angle = 0; angle <= 45; ++angle) {
                const Outcome o = fly(speed, angle);
                EggFlight::Result expected;
                if (speed == 0)
                    expected = angle == 0 ? EggFlight::Result::Continue : EggFlight::Result::Miss;
                else {
                    const int n = int(std::ceil(360.0 / (2.0 * speed)));
                    const int shrink = n * angle;
                    const int widthBeforeLast = 480 - (n - 1) * angle;
                    expected = 400 <= shrink && shrink <= 480 && widthBeforeLast > 10
                                   ? EggFlight::Result::Win
                                   : EggFlight::Result::Miss;
                    if (expected == EggFlight::Result::Win) {
                        QVERIFY2(o.steps == n, qPrintable(QStringLiteral("speed %1 angle %2: %3 steps")
                                                              .arg(speed).arg(angle).arg(o.steps)));
                        QCOMPARE(o.egg.width(), 480.0 - shrink);
                    }
                }
                QVERIFY2(o.result == expected,
                         qPrintable(QStringLiteral("speed %1 angle %2: %3, expected %4")
                                        .arg(speed).arg(angle)
                                        .arg(QLatin1String(name(o.result)), QLatin1String(name(expected)))));
                if (o.result == EggFlight::Result::Win)
                    winningSpeeds.insert(speed);
            }
        }
        QCOMPARE(*winningSpeeds.begin(), 2);
        QCOMPARE(*winningSpeeds.rbegin(), 22);
    }

    void examples_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("angle");
        QTest::addColumn<bool>("wins");
        QTest::addColumn<int>("steps");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("hidden");

        QTest::newRow("18/40 lands on the line") << 18 << 40 << true << 10 << 1920.0 << 80.0 << false;
        QTest::newRow("45/45 too close") << 45 << 45 << false << 4 << 1920.0 << 300.0 << false;
        QTest::newRow("20/44 just too wide") << 20 << 44 << false << 9 << 1920.0 << 84.0 << false;
        QTest::newRow("angle 0 never shrinks") << 20 << 0 << false << 9 << 1920.0 << 480.0 << false;
        for (int angle = 22; angle <= 26; ++angle)
            QTest::addRow("speed 10 angle %d", angle)
                << 10 << angle << (angle >= 23) << 18 << 1920.0 << 480.0 - 18 * angle << false;
        // At the line it would be narrower than nothing: lost from sight, as wide as before.
        QTest::newRow("speed 10 angle 27") << 10 << 27 << false << 18 << 1920.0 << 21.0 << true;
    }

    void examples()
    {
        QFETCH(int, speed);
        QFETCH(int, angle);
        QFETCH(bool, wins);
        QFETCH(int, steps);
        QFETCH(double, top);
        QFETCH(double, width);
        QFETCH(bool, hidden);

        const Outcome o = fly(speed, angle);
        QCOMPARE(o.result, wins ? EggFlight::Result::Win : EggFlight::Result::Miss);
        QCOMPARE(o.steps, steps);
        QCOMPARE(o.egg.top(), top);
        QCOMPARE(o.egg.width(), width);
        QCOMPARE(o.egg.height(), width);
        QCOMPARE(o.egg.isHidden(), hidden);
    }

    // An egg exactly 10 wide has flown out of sight: the next step fails it without moving.
    void anEggTenWideFailsWithoutMoving()
    {
        const Outcome o = fly(0, 10);
        QCOMPARE(o.result, EggFlight::Result::Miss);
        QCOMPARE(o.steps, 48);
        QCOMPARE(o.egg.width(), 10.0);
        QCOMPARE(o.egg.top(), 2280.0);
        QVERIFY(!o.egg.isHidden());
    }

    // An egg that would shrink below nothing is lost from sight and fails.
    void anEggShrinkingBelowNothingIsLost()
    {
        const Outcome o = fly(0, 45);
        QCOMPARE(o.result, EggFlight::Result::Miss);
        QCOMPARE(o.steps, 11);
        QCOMPARE(o.egg.width(), 30.0);
        QVERIFY(o.egg.isHidden());
    }

    // The values may change in flight: each step flies with the current ones.
    void valuesChangedInFlightSteerTheEgg()
    {
        EggFlight egg;
        QCOMPARE(egg.step(), EggFlight::Result::Continue);
        QCOMPARE(egg.top(), 2280.0);
        egg.setSpeed(18);
        egg.setAngle(40);
        for (int i = 0; i < 9; ++i)
            QCOMPARE(egg.step(), EggFlight::Result::Continue);
        QCOMPARE(egg.step(), EggFlight::Result::Win);
        egg.reset();
        QCOMPARE(egg.top(), 2280.0);
        QCOMPARE(egg.width(), 480.0);
        QCOMPARE(egg.height(), 480.0);
    }

    void limits_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("speed");
        QTest::newRow("0") << 0.0 << 0.0 << 0.0;
        QTest::newRow("44") << 44.0 << 44.0 << 44.0;
        QTest::newRow("45") << 45.0 << 45.0 << 45.0;
        QTest::newRow("46") << 46.0 << 45.0 << 46.0;
        QTest::newRow("79") << 79.0 << 45.0 << 79.0;
        QTest::newRow("81") << 81.0 << 45.0 << 80.0;
    }

    void limits()
    {
        QFETCH(double, value);
        QFETCH(double, angle);
        QFETCH(double, speed);
        QCOMPARE(EggFlight::limitAngle(value), angle);
        QCOMPARE(EggFlight::limitSpeed(value), speed);
    }
};

QTEST_GUILESS_MAIN(TestEggFlight)
#include "test_play_eggflight.moc"
