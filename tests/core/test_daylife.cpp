#include "GameFixture.h"

#include "windows/main/frmMain.h"

#include <QAction>

// Whole stretches of play in virtual time: the day clock, the needs and their grace periods.
class DayLifeTest : public QObject {
    Q_OBJECT

    static void startIn(GameFixture& f, bool hard)
    {
        if (hard)
            f.setStartup(Key::Mode, QStringLiteral("Hard"));
        f.startGame();
        if (hard) {
            // Keep the pet happy so that only the need under test can end the game.
            f.game().lblHappiness->setText(QStringLiteral("80"));
            f.game().tmrUnhappy->setEnabled(false);
            f.game().lblStatus->setText(QStringLiteral("Good"));
        }
    }

private slots:
    void modes_data()
    {
        QTest::addColumn<bool>("hard");
        QTest::newRow("easy") << false;
        QTest::newRow("hard") << true;
    }

    // A day of waiting and sleeping: 24 hours pass, the night is refused until they are all
    // used, then the day is counted and the clock runs again.
    void aDayOfWaitingAndSleeping_data() { modes_data(); }
    void aDayOfWaitingAndSleeping()
    {
        QFETCH(bool, hard);
        GameFixture f;
        startIn(f, hard);
        const int hour = hard ? 2000 : 4500;
        f.advance(23 * hour);
        QCOMPARE(f.stat(Key::TimeLft), QStringLiteral("1"));
        f.click(Window::frmMain, QStringLiteral("cmdSleep"));
        QCOMPARE(f.dialogs().last(), QStringLiteral("It's not time for me to sleep yet!"));
        f.advance(hour);
        QCOMPARE(f.stat(Key::TimeLft), QStringLiteral("0"));
        f.advance(hour); // the clock waits at 0
        QVERIFY(!f.game().Timer2->isEnabled());
        QCOMPARE(f.stat(Key::TimeLft), QStringLiteral("0"));
        f.click(Window::frmMain, QStringLiteral("cmdSleep"));
        QCOMPARE(f.stat(Key::Days), QStringLiteral("1"));
        QCOMPARE(f.stat(Key::TimeLft), QStringLiteral("24"));
        QCOMPARE(f.stat(Key::RentDays), QStringLiteral("6"));
        QCOMPARE(f.stat(Key::Score), QStringLiteral("3"));
        QVERIFY(f.game().Timer2->isEnabled());
        f.advance(hour);
        QCOMPARE(f.stat(Key::TimeLft), QStringLiteral("23"));
        QVERIFY(f.stat(Key::Time).toInt() >= 25 * hour / 1000);
    }

    // Hunger shows 25 ticks after a meal (or the start); 50 seconds after the 26th the game
    // is over, and everything of it is gone.
    void hungerEndsTheGame_data()
    {
        QTest::addColumn<bool>("hard");
        QTest::addColumn<int>("hungryAt");
        QTest::addColumn<int>("overAt");
        QTest::newRow("easy") << false << 175 << 232;
        QTest::newRow("hard") << true << 125 << 180;
    }
    void hungerEndsTheGame()
    {
        QFETCH(bool, hard);
        QFETCH(int, hungryAt);
        QFETCH(int, overAt);
        GameFixture f;
        f.set(Key::FOOD, QStringLiteral("3"));
        startIn(f, hard);
        f.advance(hungryAt * 1000 - 1);
        QCOMPARE(f.game().lblStatus->text(), QStringLiteral("Good"));
        f.advance(501); // shown by the next half-second refresh
        QCOMPARE(f.text(Window::frmMain, "lblStatus"), QStringLiteral("Hungry!"));
        // Hungry to look at, but the grace period has not begun: not hungry enough to eat.
        f.click(Window::frmMain, QStringLiteral("cmdEat"));
        QCOMPARE(f.dialogs().last(), QStringLiteral("Im not hungry at the moment."));
        f.advance((overAt - hungryAt) * 1000 - 501);
        QVERIFY(f.isOpen(Window::frmMain));
        f.advance(1);
        f.settle();
        QVERIFY(!f.isOpen(Window::frmMain));
        QVERIFY(f.isOpen(Window::frmEnd));
        QVERIFY(f.store().keys(Section::Statistics).isEmpty());
        QVERIFY(!f.dialogs().texts().contains(QStringLiteral("Thankyou for using Pimbleton!")));
    }

    // A meal in the grace period saves the pet: fullness starts again at 25.
    void aMealEndsTheHunger()
    {
        GameFixture f;
        f.set(Key::FOOD, QStringLiteral("1"));
        f.startGame();
        f.advance(183000);
        QVERIFY(f.game().tmrFoodEX->isEnabled());
        f.click(Window::frmMain, QStringLiteral("cmdEat"));
        QCOMPARE(f.dialogs().last(), QStringLiteral("MMM Yum! Thankyou!"));
        QCOMPARE(f.stat(Key::FOOD), QStringLiteral("0"));
        QCOMPARE(f.stat(Key::Score), QStringLiteral("2"));
        QCOMPARE(f.text(Window::frmMain, "lblStatus"), QStringLiteral("Good"));
        QVERIFY(!f.game().tmrFoodEX->isEnabled());
        f.advance(174000);
        QVERIFY(f.isOpen(Window::frmMain));
        f.advance(9000);
        f.click(Window::frmMain, QStringLiteral("cmdEat"));
        QCOMPARE(f.dialogs().last(),
                 QStringLiteral("You do not have any food! Please visit the LOCAL STORE and buy some."));
    }

    // A Hard start begins unhappy: over 50 seconds later unless happiness rises and the
    // countdown is stopped.
    void aHardStartMustBeCheeredUp_data()
    {
        QTest::addColumn<bool>("cheered");
        QTest::newRow("left alone") << false;
        QTest::newRow("cheered up") << true;
    }
    void aHardStartMustBeCheeredUp()
    {
        QFETCH(bool, cheered);
        GameFixture f;
        f.setStartup(Key::Mode, QStringLiteral("Hard"));
        f.startGame();
        f.advance(30000);
        if (cheered) {
            f.game().tmrUnhappy->setEnabled(false);
            f.game().lblHappiness->setText(QStringLiteral("5"));
        }
        f.advance(20000);
        f.settle();
        QCOMPARE(f.isOpen(Window::frmEnd), !cheered);
        QCOMPARE(f.isOpen(Window::frmMain), cheered);
    }

    // Happiness held at 0 is re-armed ten times a second, yet the game ends 50 s after the
    // first arming.
    void heldUnhappinessStillEndsOnTime()
    {
        GameFixture f;
        f.set(Key::Happiness, QStringLiteral("0"));
        f.startGame();
        f.advance(100);
        QVERIFY(f.game().tmrUnhappy->isEnabled());
        QCOMPARE(f.text(Window::frmMain, "lblStatus"), QStringLiteral("Unhappy"));
        f.advance(49999);
        QVERIFY(f.isOpen(Window::frmMain));
        f.advance(1);
        f.settle();
        QVERIFY(f.isOpen(Window::frmEnd));
    }

    // Happiness set by another window is stored as given, then kept within 0 to 100.
    void happinessIsClamped_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("rating");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("countdown");
        QTest::newRow("below zero") << "-5" << "0" << "0" << "Unhappy" << true;
        QTest::newRow("above 100") << "150" << "100" << "10" << "Good" << false;
        QTest::newRow("a half") << "0.5" << "0.5" << "0" << "Good" << false;
        QTest::newRow("59") << "59" << "59" << "5" << "Good" << false;
    }
    void happinessIsClamped()
    {
        QFETCH(QString, set);
        GameFixture f;
        f.startGame();
        f.game().lblHappiness->setText(set);
        QTEST(f.text(Window::frmMain, "lblHappiness"), "shown");
        QTEST(f.stat(Key::Happiness), "shown");
        QTEST(f.stat(Key::Rating), "rating");
        QTEST(f.game().lblStatus->text(), "status");
        QTEST(f.game().tmrUnhappy->isEnabled(), "countdown");
    }

    // Cleanliness falls to the dirt grace period after 750 s (1500 s with a washing
    // machine), keeping its last value above 0; 50 s later the game is over.
    void dirtEndsTheGame_data()
    {
        QTest::addColumn<QString>("washer");
        QTest::addColumn<int>("dirtyAt");
        QTest::addColumn<QString>("lastValue");
        QTest::newRow("no washer") << "No" << 750 << "2";
        QTest::newRow("washing machine") << "Yes" << 1500 << "1";
    }
    void dirtEndsTheGame()
    {
        QFETCH(QString, washer);
        QFETCH(int, dirtyAt);
        GameFixture f;
        f.set(Key::Washer, washer);
        f.set(Key::FOOD, QStringLiteral("100"));
        f.startGame();
        auto feed = [&] {
            if (f.game().tmrFoodEX->isEnabled())
                f.click(Window::frmMain, QStringLiteral("cmdEat"));
        };
        for (int t = 0; t < dirtyAt - 1; ++t) {
            f.advance(1000);
            feed();
        }
        QVERIFY(!f.game().tmrCleanEX->isEnabled());
        f.advance(1000);
        QVERIFY(f.game().tmrCleanEX->isEnabled());
        QVERIFY(!f.game().tmrClean->isEnabled());
        QTEST(f.stat(Key::Cleanliness), "lastValue");
        for (int t = 0; t < 49; ++t) {
            f.advance(1000);
            feed();
        }
        QVERIFY(f.isOpen(Window::frmMain));
        f.advance(1000);
        f.settle();
        QVERIFY(f.isOpen(Window::frmEnd));
    }

    // The difficulty menu switches six intervals and says so; happiness is not touched.
    void difficultyMenuSwitchesIntervals()
    {
        GameFixture f;
        f.startGame();
        f.click(Window::frmMain, QStringLiteral("mnuHard"));
        QCOMPARE(f.dialogs().last(), QStringLiteral("Hard mode selected."));
        QCOMPARE(f.startup(Key::Mode), QStringLiteral("Hard"));
        GameState& g = f.game();
        QCOMPARE((QList<int>{g.tmrClean->interval(), g.tmrFood->interval(), g.tmrRob2->interval(),
                             g.tmrInterest->interval(), g.Timer2->interval(), g.tmrRent->interval()}),
                 (QList<int>{10000, 5000, 700, 25000, 2000, 7000}));
        QVERIFY(!g.tmrRob2->isEnabled());
        QCOMPARE(g.lblHappiness->text(), QStringLiteral("50"));
        QVERIFY(f.control<QAction>(Window::frmMain, "mnuHard")->isChecked());
        QVERIFY(!f.control<QAction>(Window::frmMain, "mnuEasy")->isChecked());
        f.click(Window::frmMain, QStringLiteral("mnuEasy"));
        QCOMPARE(f.dialogs().last(), QStringLiteral("Easy mode selected."));
        QCOMPARE((QList<int>{g.tmrClean->interval(), g.tmrFood->interval(), g.tmrRob2->interval(),
                             g.tmrInterest->interval(), g.Timer2->interval(), g.tmrRent->interval()}),
                 (QList<int>{15000, 7000, 1000, 39000, 4500, 1000}));
    }

    // The pet jumps to a random place in its strip every half second.
    void thePetJumpsAbout()
    {
        GameFixture f;
        f.startGame();
        f.random().draws({0.0, 0.99999});
        f.advance(500);
        QCOMPARE(f.game().petLeft(), 120);
        f.advance(500);
        QCOMPARE(f.game().petLeft(), 3719);
        QVERIFY(f.random().seedings >= 2);
    }

    // The job title follows the stored job within half a second; unknown codes leave it.
    void jobTitleFollowsTheStore()
    {
        GameFixture f;
        f.startGame();
        f.set(Key::Job, QStringLiteral("BANK"));
        f.advance(500);
        QCOMPARE(f.text(Window::frmMain, "Label6"), QStringLiteral("Bank Manager"));
        f.set(Key::Job, QStringLiteral("bank"));
        f.advance(500);
        QCOMPARE(f.text(Window::frmMain, "Label6"), QStringLiteral("Bank Manager"));
    }

    // Talking needs a computer, spelt exactly "Yes".
    void talkingNeedsAComputer()
    {
        GameFixture f;
        f.set(Key::Computer, QStringLiteral("yes"));
        f.startGame();
        f.click(Window::frmMain, QStringLiteral("cmdTalk"));
        QCOMPARE(f.dialogs().last(), QStringLiteral("Pimble doesn't have a computer, so he can't talk."));
    }
};

QTEST_MAIN(DayLifeTest)
#include "test_daylife.moc"
