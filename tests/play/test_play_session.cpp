#include "RuleFixture.h"

#include "rules/play/EggBall.h"
#include "rules/play/MagicBall.h"

#include <QTest>

// Playtime's rules without its window: the Magic 8 Ball's answers and refusals, and an Egg Ball
// session's values, flight and score.
namespace {

const QString Empty = QStringLiteral("You need to ask me a question!");
const QString Repeated = QStringLiteral("You just asked that question!");
const QString Won = QStringLiteral("You got it!");
const QString Lost = QStringLiteral("You didn't make it!");

// The session's values raised by held buttons: the angle by angleTicks, the speed by speedTicks.
void raise(EggBall& egg, int angleTicks, int speedTicks)
{
    for (int i = 0; i < angleTicks; ++i)
        egg.raiseAngle();
    for (int i = 0; i < speedTicks; ++i)
        egg.raiseSpeed();
}

} // namespace

class PlaySessionTest : public QObject {
    Q_OBJECT
private slots:
    // Every question is answered for 3 points, with the answer of the draw, except an empty
    // one and the one just answered, letter for letter: those are refused (an information
    // message) and change neither the score nor the answer shown.
    void magicBall_data()
    {
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("refusals"); // "" where answered
        QTest::addColumn<QString>("score");
        QTest::newRow("empty") << QStringList{""} << QStringList{Empty} << "12";
        QTest::newRow("answered") << QStringList{"Rain?"} << QStringList{""} << "15";
        QTest::newRow("same twice") << QStringList{"Rain?", "Rain?"} << QStringList{"", Repeated} << "15";
        QTest::newRow("case differs") << QStringList{"Rain?", "rain?"} << QStringList{"", ""} << "18";
        QTest::newRow("A-B-A") << QStringList{"A?", "B?", "A?"} << QStringList{"", "", ""} << "21";
        QTest::newRow("empty between") << QStringList{"A?", "", "A?"} << QStringList{"", Empty, Repeated}
                                       << "15";
    }
    void magicBall()
    {
        QFETCH(QStringList, questions);
        QFETCH(QStringList, refusals);
        RuleFixture f;
        f.set(Key::Score, QStringLiteral("12"));
        MagicBall ball(f.services());
        QVERIFY(ball.reply().isEmpty());
        for (int i = 0; i < questions.size(); ++i) {
            const QString before = ball.reply();
            f.random().draws({0.5});
            const int seedings = f.random().seedings;
            const Answer answer = ball.ask(questions[i]);
            // Every question re-seeds the draws, even a refused one.
            QCOMPARE(f.random().seedings, seedings + 1);
            QCOMPARE(answer.text, refusals[i]);
            QCOMPARE(answer.done, refusals[i].isEmpty());
            QCOMPARE(answer.style, Dialogs::Information);
            QCOMPARE(ball.reply(), refusals[i].isEmpty() ? MagicBall::answerFor(4) : before);
        }
        QTEST(f.stat(Key::Score), "score");
    }

    // The draw picks one of six answers, each from an equal sixth of the range.
    void magicBallDraws_data()
    {
        QTest::addColumn<double>("draw");
        QTest::addColumn<QString>("reply");
        const double e = 1e-9;
        QTest::newRow("0") << 0.0 << "It is most probable";
        QTest::newRow("below 1/6") << 1 / 6.0 - e << "It is most probable";
        QTest::newRow("above 1/6") << 1 / 6.0 + e << "Definately not.";
        QTest::newRow("1/2") << 0.5 << "It is not possible.";
        QTest::newRow("above 5/6") << 5 / 6.0 + e << "I am not sure of the answer.";
        QTest::newRow("almost 1") << 1.0 - e << "I am not sure of the answer.";
    }
    void magicBallDraws()
    {
        QFETCH(double, draw);
        RuleFixture f;
        MagicBall ball(f.services());
        f.random().draws({draw});
        QVERIFY(ball.ask(QStringLiteral("Which?")).done);
        QTEST(ball.reply(), "reply");
    }

    // A held button raises its value by one a tick, up to 45 degrees and 80 m/s.
    void eggValues_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("speed");
        QTest::newRow("none") << 0 << 0.0 << 0.0;
        QTest::newRow("1") << 1 << 1.0 << 1.0;
        QTest::newRow("45") << 45 << 45.0 << 45.0;
        QTest::newRow("46") << 46 << 45.0 << 46.0;
        QTest::newRow("80") << 80 << 45.0 << 80.0;
        QTest::newRow("200") << 200 << 45.0 << 80.0;
    }
    void eggValues()
    {
        QFETCH(int, ticks);
        RuleFixture f;
        EggBall egg(f.services());
        raise(egg, ticks, ticks);
        QTEST(egg.angle(), "angle");
        QTEST(egg.speed(), "speed");
    }

    // A flight steps with the session's values until it lands: a goal is told "You got it!"
    // and worth 5 points, a miss is told "You didn't make it!" and worth nothing; every other
    // step says nothing.
    void eggFlights_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("score");
        QTest::newRow("goal 40/18") << 40 << 18 << 10 << Won << "15";
        QTest::newRow("goal 23/10") << 23 << 10 << 18 << Won << "15";
        QTest::newRow("too wide 44/20") << 44 << 20 << 9 << Lost << "10";
        QTest::newRow("too close 45/45") << 45 << 45 << 4 << Lost << "10";
        QTest::newRow("out of sight 45/0") << 45 << 0 << 11 << Lost << "10";
    }
    void eggFlights()
    {
        QFETCH(int, angle);
        QFETCH(int, speed);
        QFETCH(int, steps);
        QFETCH(QString, told);
        RuleFixture f;
        f.set(Key::Score, QStringLiteral("10"));
        EggBall egg(f.services());
        raise(egg, angle, speed);
        for (int step = 1; step < steps; ++step) {
            const Answer answer = egg.step();
            QVERIFY2(answer.text.isEmpty(), qPrintable(QStringLiteral("step %1: %2").arg(step).arg(answer.text)));
            QVERIFY(!egg.hasLanded());
        }
        QCOMPARE(egg.step().text, told);
        QVERIFY(egg.hasLanded());
        QTEST(f.stat(Key::Score), "score");
    }

    // The values may change in flight; reset takes both back to 0 and the egg to the ground.
    void eggSteeredAndReset()
    {
        RuleFixture f;
        EggBall egg(f.services());
        QVERIFY(egg.step().text.isEmpty());
        QCOMPARE(egg.flight().top(), EggFlight::StartTop);
        raise(egg, 40, 18);
        for (int i = 0; i < 9; ++i)
            QVERIFY(egg.step().text.isEmpty());
        QCOMPARE(egg.step().text, Won);
        QCOMPARE(f.stat(Key::Score), QStringLiteral("5"));
        egg.reset();
        QCOMPARE(egg.angle(), 0.0);
        QCOMPARE(egg.speed(), 0.0);
        QVERIFY(!egg.hasLanded());
        QCOMPARE(egg.flight().top(), EggFlight::StartTop);
        QCOMPARE(egg.flight().width(), EggFlight::StartSize);
        raise(egg, 1, 0);
        QCOMPARE(egg.angle(), 1.0);
    }
};

QTEST_GUILESS_MAIN(PlaySessionTest)
#include "test_play_session.moc"
