#include "GameFixture.h"

#include "app/DesktopNotices.h"
#include "windows/main/frmMain.h"

#include <QApplication>
#include <QSignalSpy>

Q_DECLARE_METATYPE(GameState::Need)

namespace {

// Starts a need's grace period in the running game, as the game itself starts it.
void beginGrace(GameFixture& f, GameState::Need need)
{
    switch (need) {
    case GameState::Need::Food:
        f.advance(182000); // the 26th tick of the food timer
        QVERIFY(f.game().tmrFoodEX->isEnabled());
        break;
    case GameState::Need::Happiness:
        f.game().lblHappiness->setText(QStringLiteral("0"));
        QVERIFY(f.game().tmrUnhappy->isEnabled());
        break;
    case GameState::Need::Cleanliness:
        f.set(Key::Cleanliness, QStringLiteral("2"));
        f.advance(15000); // the next tick of the cleanliness timer
        QVERIFY(f.game().tmrCleanEX->isEnabled());
        break;
    }
}

// Meets the need as the game's own actions do.
void meetNeed(GameFixture& f, GameState::Need need)
{
    switch (need) {
    case GameState::Need::Food:
        f.click(Window::frmMain, QStringLiteral("cmdEat"));
        break;
    case GameState::Need::Happiness:
        // As a magazine does.
        f.game().lblHappiness->setText(QStringLiteral("3"));
        f.game().cheerUp();
        break;
    case GameState::Need::Cleanliness:
        f.game().homeCleaned();
        break;
    }
}

// A game with food in the cupboard, its main window open.
frmMain* startFed(GameFixture& f)
{
    f.seed({{Key::FOOD, "5"}, {Key::Happiness, "60"}, {Key::Cleanliness, "100"}});
    return f.startGame();
}

// The player looks at another window of the game.
void lookAway(GameFixture& f)
{
    QApplication::setActiveWindow(f.open(Window::frmStatistics));
}

} // namespace

// The desktop hears of a need's grace period that begins while the player is away from the
// main window: one critical notice that says how long is left; meeting the need or the end
// of the game takes it away. Nothing of the game's timing changes.
class DesktopNoticesTest : public QObject {
    Q_OBJECT
private slots:
    void aNoticeWhenAGraceBeginsWhileAway_data()
    {
        QTest::addColumn<GameState::Need>("need");
        QTest::addColumn<bool>("away");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("body");
        const struct {
            const char* name;
            GameState::Need need;
            const char* summary;
            const char* body;
        } needs[] = {
            {"hunger", GameState::Need::Food, "Pimble is very hungry - 50 seconds left",
             "Give him a meal, or the game ends."},
            {"unhappiness", GameState::Need::Happiness, "Pimble is very unhappy - 50 seconds left",
             "Cheer him up, or the game ends."},
            {"dirt", GameState::Need::Cleanliness, "Pimble's home is very dirty - 50 seconds left",
             "Clean his home, or the game ends."},
        };
        for (const auto& n : needs) {
            QTest::addRow("%s, player away", n.name) << n.need << true << n.summary << n.body;
            QTest::addRow("%s, player at the main window", n.name) << n.need << false << n.summary << n.body;
        }
    }
    void aNoticeWhenAGraceBeginsWhileAway()
    {
        QFETCH(GameState::Need, need);
        QFETCH(bool, away);
        GameFixture f;
        frmMain* main = startFed(f);
        if (away)
            lookAway(f);
        else
            QApplication::setActiveWindow(main);
        beginGrace(f, need);
        // Held for a few seconds: the unhappiness watch starts its countdown again and again.
        f.advance(3000);
        const QList<FakeNotificationBus::Sent>& sent = f.notifications().sent;
        QCOMPARE(sent.size(), away ? 1 : 0);
        if (!away)
            return;
        QTEST(sent[0].notice.summary, "summary");
        QTEST(sent[0].notice.body, "body");
        QCOMPARE(sent[0].notice.urgency, DesktopNotice::Urgency::Critical);
        QCOMPARE(sent[0].notice.defaultAction, QStringLiteral("Show Pimble"));
        QVERIFY(f.notifications().withdrawn.isEmpty());
    }

    // A grace period's notice counts down in its place on the desktop every ten seconds of
    // game time, no more often; one the player has dismissed stays gone; the game goes on
    // as before.
    void theNoticeCountsDownCalmly()
    {
        GameFixture f;
        startFed(f);
        lookAway(f);
        beginGrace(f, GameState::Need::Happiness);
        f.advance(35000);
        const QList<FakeNotificationBus::Sent>& sent = f.notifications().sent;
        auto told = [&sent] {
            QStringList out;
            for (const FakeNotificationBus::Sent& s : sent)
                out << s.notice.summary + QStringLiteral(" @") + QString::number(s.notice.replaces);
            return out;
        };
        QCOMPARE(told(), (QStringList{"Pimble is very unhappy - 50 seconds left @0",
                                      "Pimble is very unhappy - 40 seconds left @1",
                                      "Pimble is very unhappy - 30 seconds left @1",
                                      "Pimble is very unhappy - 20 seconds left @1"}));
        QCOMPARE(f.notifications().showing(), QList<uint>{1});
        QVERIFY(f.notifications().withdrawn.isEmpty());

        f.notifications().dismiss(1);
        f.advance(12000);
        QCOMPARE(sent.size(), 4);
        QVERIFY(f.isOpen(Window::frmMain));
        f.advance(3000);
        QVERIFY(f.isOpen(Window::frmEnd));
        QCOMPARE(sent.size(), 4);
    }

    void meetingTheNeedWithdrawsItsNotice_data()
    {
        QTest::addColumn<GameState::Need>("need");
        QTest::newRow("a meal") << GameState::Need::Food;
        QTest::newRow("cheered up") << GameState::Need::Happiness;
        QTest::newRow("home cleaned") << GameState::Need::Cleanliness;
    }
    void meetingTheNeedWithdrawsItsNotice()
    {
        QFETCH(GameState::Need, need);
        GameFixture f;
        startFed(f);
        lookAway(f);
        beginGrace(f, need);
        QCOMPARE(f.notifications().showing().size(), 1);
        meetNeed(f, need);
        QCOMPARE(f.notifications().showing(), QList<uint>{});
        QCOMPARE(f.notifications().withdrawn.size(), 1);
        // The game goes on past the end of the grace period.
        f.advance(51000);
        QVERIFY(f.isOpen(Window::frmMain));
    }

    // Two needs at once: two notices, each withdrawn with its own need.
    void eachNeedHasItsOwnNotice()
    {
        GameFixture f;
        startFed(f);
        lookAway(f);
        beginGrace(f, GameState::Need::Happiness);
        beginGrace(f, GameState::Need::Cleanliness);
        QCOMPARE(f.notifications().showing(), (QList<uint>{1, 2}));
        f.game().homeCleaned();
        QCOMPARE(f.notifications().showing(), QList<uint>{1});
    }

    void theEndOfTheGameWithdrawsEveryNotice_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("the grace runs out") << "neglect";
        QTest::newRow("the main window is closed") << "close";
        QTest::newRow("the player exits") << "exit";
    }
    void theEndOfTheGameWithdrawsEveryNotice()
    {
        QFETCH(QString, end);
        GameFixture f;
        f.set(Key::RentDays, QStringLiteral("1"));
        frmMain* main = startFed(f);
        lookAway(f);
        f.game().lblTime->setText(QStringLiteral("0"));
        f.game().sleep(); // the rent falls due
        beginGrace(f, GameState::Need::Happiness);
        QCOMPARE(f.notifications().showing().size(), 2);
        if (end == QLatin1String("neglect")) {
            f.advance(50000);
            QVERIFY(f.isOpen(Window::frmEnd));
        } else if (end == QLatin1String("close")) {
            main->close();
        } else {
            f.click(Window::frmMain, QStringLiteral("mnuExit"));
            QCOMPARE(f.ending().count, 1);
        }
        f.settle();
        QCOMPARE(f.notifications().showing(), QList<uint>{});
    }

    // The rent's notice is news: it goes once the player is back at the main window.
    void theRentIsNewsUntilThePlayerIsBack()
    {
        GameFixture f;
        f.set(Key::RentDays, QStringLiteral("1"));
        frmMain* main = startFed(f);
        lookAway(f);
        f.game().lblTime->setText(QStringLiteral("0"));
        f.game().sleep();
        QCOMPARE(f.notifications().sent.size(), 1);
        const DesktopNotice& rent = f.notifications().sent[0].notice;
        QCOMPARE(rent.summary, QStringLiteral("The rent is due."));
        QCOMPARE(rent.urgency, DesktopNotice::Urgency::Normal);
        QCOMPARE(f.notifications().showing(), QList<uint>{1});
        QApplication::setActiveWindow(main);
        QCOMPARE(f.notifications().showing(), QList<uint>{});
    }

    // A click on the notice brings the main window to the front, with the token the desktop
    // handed over for it; a notice of another program changes nothing.
    void aClickShowsTheMainWindow()
    {
        GameFixture f;
        frmMain* main = startFed(f);
        lookAway(f);
        beginGrace(f, GameState::Need::Happiness);
        QVERIFY(!main->isActiveWindow());
        qunsetenv("XDG_ACTIVATION_TOKEN");
        f.notifications().click(99, QStringLiteral("someone else's"));
        QVERIFY(!qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
        f.notifications().click(1, QStringLiteral("token-1"));
        QCOMPARE(qgetenv("XDG_ACTIVATION_TOKEN"), QByteArray("token-1"));
        QTRY_VERIFY(main->isActiveWindow());
        qunsetenv("XDG_ACTIVATION_TOKEN");
    }

    // The server answers late: a notice withdrawn meanwhile goes as soon as its id is known.
    void aLateAnswerForAWithdrawnNotice()
    {
        GameFixture f;
        startFed(f);
        lookAway(f);
        f.notifications().server = FakeNotificationBus::Server::Late;
        beginGrace(f, GameState::Need::Happiness);
        f.game().cheerUp();
        QVERIFY(f.notifications().withdrawn.isEmpty());
        f.notifications().answer(0, 7);
        QCOMPARE(f.notifications().withdrawn, QList<uint>{7});
        QCOMPARE(f.notifications().showing(), QList<uint>{});
    }

    // No server runs: the notice is handed to the tray instead, once, and the game goes on
    // with its timings untouched.
    void noServerNothingBreaks()
    {
        GameFixture f;
        frmMain* main = startFed(f);
        auto* notices = main->findChild<DesktopNotices*>();
        QVERIFY(notices);
        QSignalSpy toTray(notices, &DesktopNotices::undelivered);
        lookAway(f);
        f.notifications().server = FakeNotificationBus::Server::Absent;
        beginGrace(f, GameState::Need::Food);
        QCOMPARE(toTray.count(), 1);
        QCOMPARE(toTray.first().first().toString(), QStringLiteral("Pimble is very hungry - 50 seconds left"));
        f.advance(49999);
        QVERIFY(f.isOpen(Window::frmMain));
        f.advance(1);
        f.settle();
        QVERIFY(f.isOpen(Window::frmEnd));
        QVERIFY(f.notifications().withdrawn.isEmpty());
    }

    // A notice the player dismissed is not withdrawn again.
    void aDismissedNoticeIsLeftAlone()
    {
        GameFixture f;
        startFed(f);
        lookAway(f);
        beginGrace(f, GameState::Need::Cleanliness);
        f.notifications().dismiss(1);
        f.game().homeCleaned();
        QVERIFY(f.notifications().withdrawn.isEmpty());
    }

    // The time left is the grace period's, to the second, rounded up.
    void theTimeLeftInWords_data()
    {
        QTest::addColumn<qint64>("msLeft");
        QTest::addColumn<QString>("summary");
        QTest::newRow("whole period") << qint64(50000) << "Pimble is very hungry - 50 seconds left";
        QTest::newRow("part of a second") << qint64(49001) << "Pimble is very hungry - 50 seconds left";
        QTest::newRow("one second") << qint64(1000) << "Pimble is very hungry - 1 second left";
        QTest::newRow("less than one") << qint64(200) << "Pimble is very hungry - 1 second left";
    }
    void theTimeLeftInWords()
    {
        QFETCH(qint64, msLeft);
        QTEST(DesktopNotices::graceNotice(GameState::Need::Food, msLeft).summary, "summary");
    }
};

QTEST_MAIN(DesktopNoticesTest)
#include "test_desktop_notices.moc"
