#include "RuleFixture.h"

#include "rules/town/TownWalk.h"

#include <QTest>

// The town's hour rule, without its map: a look about town costs an hour, and the last hour
// of the day is kept (a message without an icon, nothing changes).
class TownHoursTest : public QObject {
    Q_OBJECT
private slots:
    void anHourInTown_data()
    {
        QTest::addColumn<QString>("hours");
        QTest::addColumn<bool>("spent");
        QTest::addColumn<QString>("hoursAfter");
        QTest::newRow("a full day") << "24" << true << "23";
        QTest::newRow("two hours") << "2" << true << "1";
        QTest::newRow("the last hour") << "1" << false << "1";
        QTest::newRow("none") << "0" << false << "0";
    }
    void anHourInTown()
    {
        QFETCH(QString, hours);
        QFETCH(bool, spent);
        WindowlessGame g({{Key::TimeLft, qPrintable(hours)}});
        QCOMPARE(g.state->lblTime->text(), hours);
        const Answer answer = spendTownHour(*g.state);
        QCOMPARE(answer.done, spent);
        QCOMPARE(answer.text, spent ? QString() : QStringLiteral("No time left to go for a new job!"));
        QCOMPARE(answer.style, spent ? Dialogs::Information : Dialogs::None);
        QTEST(g.state->lblTime->text(), "hoursAfter");
        QTEST(g.f.stat(Key::TimeLft), "hoursAfter");
    }
};

QTEST_GUILESS_MAIN(TownHoursTest)
#include "test_town_hours.moc"
