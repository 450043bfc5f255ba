/*
 * Tests the status line's wording and when it changes. A data table builds a Mood from a kind, an
 * urgent flag and a seconds count, then checks the line that statusLine makes from it with the
 * hours and funds. A game run seeds stored values, starts frmMain, and counts the line's changed
 * signals while time passes and money is earned.
 */
#include "GameFixture.h"

#include "windows/main/frmMain.h"
#include "rules/core/Mood.h"
#include "rules/core/StatusLine.h"

#include <QSignalSpy>
#include <QSystemTrayIcon>

// The calm line for the desktop's tray reads like the panel, and changes only when its
// words do.
class StatusLineTest : public QObject {
    Q_OBJECT
private slots:
    // Hours and funds arrive as text already, and a secondsLeft of -1 shows no countdown; the last
    // row shows a countdown goes before the hours.
    void readsLikeThePanel_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("urgent");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("funds");
        QTest::addColumn<qint64>("secondsLeft");
        QTest::addColumn<QString>("line");
        QTest::newRow("hungry") << int(Mood::Hungry) << false << "12" << "240" << qint64(-1)
                                << "Pimble is hungry - 12 hours left - $240 funds";
        // With "1" the line reads "1 hour", not "1 hours".
        QTest::newRow("one hour") << int(Mood::Content) << false << "1" << "0" << qint64(-1)
                                  << "Pimble is content - 1 hour left - $0 funds";
        QTest::newRow("no hours") << int(Mood::Tired) << false << "0" << "15" << qint64(-1)
                                  << "Pimble is tired - 0 hours left - $15 funds";
        QTest::newRow("a grace period runs") << int(Mood::Dirty) << true << "7" << "3000" << qint64(-1)
                                             << "Pimble's home is very dirty - 7 hours left - $3000 funds";
        QTest::newRow("a grace period counts down") << int(Mood::Hungry) << true << "7" << "3000" << qint64(35)
                                                    << "Pimble is very hungry - 35 seconds left - 7 hours left - $3000 funds";
    }
    void readsLikeThePanel()
    {
        QFETCH(int, kind);
        QFETCH(bool, urgent);
        QFETCH(QString, hours);
        QFETCH(QString, funds);
        QFETCH(qint64, secondsLeft);
        // QTEST compares the built line with the row's "line" column.
        QTEST(statusLine(Mood{Mood::Kind(kind), urgent, secondsLeft}, hours, funds), "line");
    }

    // Over a whole game hour the pet takes nine steps and the play-time counter ticks four
    // times: the line changes once, with the hour.
    void changesOnlyWithItsWords()
    {
        GameFixture f;
        f.seed(Stored{{Key::Funds, "240"}, {Key::Happiness, "60"}, {Key::FOOD, "3"}});
        frmMain* main = f.startGame();
        StatusLine* line = &f.current().line;
        QCOMPARE(line->text(), QStringLiteral("Pimble is content - 24 hours left - $240 funds"));
        QSignalSpy changed(line, &StatusLine::changed);
        // Advancing 4499 stays one unit short of the hour boundary, so changed must not fire yet;
        // the next single unit crosses it, and the hours drop from 24 to 23.
        f.advance(4499);
        QCOMPARE(changed.count(), 0);
        f.advance(1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.last().first().toString(), QStringLiteral("Pimble is content - 23 hours left - $240 funds"));
        // Only the funds move, 240 + 10 = 250, but that alone changes the words, so a second
        // signal is due.
        f.game().earn(10);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(line->text(), QStringLiteral("Pimble is content - 23 hours left - $250 funds"));
        // No tray on this desktop: no icon is shown.
        QCOMPARE(QSystemTrayIcon::isSystemTrayAvailable(), false);
        QVERIFY(!main->findChild<QSystemTrayIcon*>());
    }
};

QTEST_MAIN(StatusLineTest)
#include "test_status_line.moc"
