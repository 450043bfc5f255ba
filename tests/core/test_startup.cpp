#include "GameFixture.h"

#include "core/frmMain.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QScreen>

// The main window's start-up: what it loads, shows and stores, and the ways the run ends.
class StartupTest : public QObject {
    Q_OBJECT

    static void fill(GameFixture& f, const QString& stored)
    {
        for (const QString& pair : stored.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString key = pair.section(QLatin1Char('='), 0, 0);
            const QString value = pair.section(QLatin1Char('='), 1);
            if (key == QLatin1String("Mode") || key == QLatin1String("Title"))
                f.setStartup(key, value);
            else
                f.set(key, value);
        }
    }

private slots:
    // A first start with an empty store shows a new game and stores its first values.
    void firstStartShowsANewGame()
    {
        GameFixture f;
        frmMain* main = f.startGame();
        QVERIFY(main && main->isVisible());
        QCOMPARE(main->windowTitle(), QStringLiteral(" Pimbleton"));
        const QStringList shown = {f.text("frmMain", "lblTime"),   f.text("frmMain", "lblDays"),
                                   f.text("frmMain", "lblFood"),   f.text("frmMain", "lblFunds"),
                                   f.text("frmMain", "lblStatus"), f.text("frmMain", "lblHappiness"),
                                   f.text("frmMain", "Label6")};
        QCOMPARE(shown, (QStringList{"24", "0", "0", "0", "Good", "50", "UNEMPLOYED"}));
        QCOMPARE(f.startup("RunValue"), QStringLiteral("1"));
        QCOMPARE(f.stat("Rating"), QStringLiteral("5"));
        QCOMPARE(f.stat("Happiness"), QStringLiteral("50"));
        QCOMPARE(f.stat("Funds"), QStringLiteral("0"));
        QCOMPARE(f.startup("Mode"), QStringLiteral("<none>"));
        QVERIFY(f.control<QAction>("frmMain", "mnuEasy")->isChecked());
        QVERIFY(!f.control<QAction>("frmMain", "mnuHard")->isChecked());
        // Centred on the screen (the window's frame is not known before it is first shown).
        const QRect screen = main->screen()->geometry();
        QVERIFY(qAbs(main->frameGeometry().center().x() - screen.center().x()) <= 3);
        QVERIFY(qAbs(main->frameGeometry().center().y() - screen.center().y()) <= 12);
        QVERIFY(f.dialogs().messages.isEmpty());
    }

    // Loaded values show and raise their reactions; the difficulty decides the intervals.
    void loadsTheStoredGame_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("happiness");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("rating");
        QTest::addColumn<int>("hourInterval");
        QTest::addColumn<bool>("unhappyCountdown");
        QTest::newRow("easy game") << "Happiness=73;Funds=12;Days=4" << "73" << "Good" << "7" << 4500 << false;
        QTest::newRow("hard new game") << "Mode=Hard" << "0" << "Unhappy" << "0" << 2000 << true;
        QTest::newRow("hard stored game") << "Mode=Hard;Happiness=90" << "0" << "Unhappy" << "0" << 2000 << true;
        QTest::newRow("unknown mode is easy") << "Mode=hard" << "50" << "Good" << "5" << 4500 << false;
        QTest::newRow("stored zero happiness") << "Happiness=0" << "0" << "Good" << "<none>" << 4500 << false;
        QTest::newRow("happiness above 100") << "Happiness=150" << "100" << "Good" << "10" << 4500 << false;
    }
    void loadsTheStoredGame()
    {
        QFETCH(QString, stored);
        GameFixture f;
        fill(f, stored);
        f.startGame();
        QTEST(f.text("frmMain", "lblHappiness"), "happiness");
        QTEST(f.text("frmMain", "lblStatus"), "status");
        QTEST(f.stat("Rating"), "rating");
        QTEST(f.game().Timer2->interval(), "hourInterval");
        QTEST(f.game().tmrUnhappy->isEnabled(), "unhappyCountdown");
        const bool hard = f.game().Timer2->interval() == 2000;
        QCOMPARE(f.game().tmrClean->interval(), hard ? 10000 : 15000);
        QCOMPARE(f.game().tmrRent->interval(), hard ? 7000 : 1000);
        QCOMPARE(f.control<QAction>("frmMain", "mnuHard")->isChecked(), hard);
    }

    // A stored week other than 7 runs the week's reaction while loading, so a completion
    // of 98 moves one step; a week of 7 runs nothing.
    void loadingTheWeekMovesTheCompletion_data()
    {
        QTest::addColumn<QString>("week");
        QTest::addColumn<QString>("complete");
        QTest::newRow("week 3") << "3" << "99";
        QTest::newRow("week 7") << "7" << "98";
    }
    void loadingTheWeekMovesTheCompletion()
    {
        QFETCH(QString, week);
        GameFixture f;
        f.set(QStringLiteral("RentDays"), week);
        f.set(QStringLiteral("Complete"), QStringLiteral("98"));
        f.startGame();
        QTEST(f.stat("Complete"), "complete");
    }

    // A stored day 365 opens the one-year window at every start on that day.
    void dayOfTheYearOpensTheGift()
    {
        GameFixture f;
        f.set(QStringLiteral("Days"), QStringLiteral("365"));
        f.set(QStringLiteral("Funds"), QStringLiteral("120"));
        f.startGame();
        QVERIFY(f.isOpen("frmYear"));
        QCOMPARE(f.stat("Score"), QStringLiteral("24"));
        QCOMPARE(f.stat("Funds"), QStringLiteral("5120"));
        QCOMPARE(f.text("frmMain", "lblFunds"), QStringLiteral("5120"));
    }

    // Rent still owing when a week of 0 is loaded ends the game during start-up; the
    // program goes on with the game-over window.
    void startingWithRentOverdueEndsTheGame()
    {
        GameFixture f;
        f.set(QStringLiteral("RentAmt"), QStringLiteral("5"));
        f.set(QStringLiteral("RentDays"), QStringLiteral("0"));
        QVERIFY(!f.startGame());
        QCOMPARE(f.dialogs().last(),
                 QStringLiteral("You have not paid your rent so you have been kicked out of your home."));
        QCOMPARE(f.dialogs().messages.last().style, 16);
        QVERIFY(f.isOpen("frmEnd"));
        QVERIFY(!f.isOpen("frmMain"));
        QVERIFY(f.store().keys(QStringLiteral("Statistics")).isEmpty());
        QCOMPARE(f.ending().count, 0);
    }

    // A second copy is refused before it reads or writes anything.
    void refusesASecondCopy()
    {
        GameFixture f;
        SingleInstance other(SingleInstance::pathBeside(f.store().path()));
        QVERIFY(other.acquire());
        f.startGame();
        QCOMPARE(f.dialogs().messages.size(), 1);
        QCOMPARE(f.dialogs().last(), QStringLiteral("You have another copy of Pimbleton running at the same time, "
                                                    "this copy will automatically close."));
        QCOMPARE(f.dialogs().messages.last().style, 16);
        QCOMPARE(f.ending().count, 1);
        QVERIFY(!f.store().contains(QStringLiteral("Startup"), QStringLiteral("RunValue")));
        QVERIFY(!QFile::exists(f.store().path()));
    }

    // Exit through the menu: the position once, one thank-you, the end.
    void exitThroughTheMenu()
    {
        GameFixture f;
        frmMain* main = f.startGame();
        main->move(100, 60);
        f.click(QStringLiteral("frmMain"), QStringLiteral("mnuExit"));
        QCOMPARE(f.dialogs().texts(), QStringList{QStringLiteral("Thankyou for using Pimbleton!")});
        QCOMPARE(f.ending().count, 1);
        QCOMPARE(f.startup("Left"), QString::number(main->frameGeometry().x() * 15));
        QCOMPARE(f.startup("Top"), QString::number(main->frameGeometry().y() * 15));
    }

    // Closing the main window stores its position; the thank-you comes once, when the run
    // ends with the last window; the next start opens where it stood.
    void closingTheLastWindowEndsTheRun()
    {
        GameFixture f;
        frmMain* main = f.startGame();
        main->move(150, 90);
        const QString left = QString::number(main->frameGeometry().x() * 15);
        main->close();
        f.settle();
        QCOMPARE(f.startup("Left"), left);
        QCOMPARE(f.dialogs().texts(), QStringList{QStringLiteral("Thankyou for using Pimbleton!")});
        QCOMPARE(f.ending().count, 1);
        QVERIFY(f.services().instance().acquire());
    }

    // The main window lives for the whole run: its close box takes the game's other windows
    // with it and ends the run, with one thank-you.
    void closingTheMainWindowClosesTheOthers()
    {
        GameFixture f;
        f.set(QStringLiteral("Computer"), QStringLiteral("Yes"));
        frmMain* main = f.startGame();
        for (const char* name : {"frmWork", "frmBank", "frmStatistics", "frmPlay", "frmTalk", "frmOptions", "frmHelp"})
            QVERIFY2(f.open(QLatin1String(name)), name);
        main->move(150, 90);
        const QString left = QString::number(main->frameGeometry().x() * 15);
        main->close();
        f.settle();
        QVERIFY(f.services().windows().openNames().isEmpty());
        QCOMPARE(f.startup("Left"), left);
        QCOMPARE(f.dialogs().texts(), QStringList{QStringLiteral("Thankyou for using Pimbleton!")});
        QCOMPARE(f.ending().count, 1);
    }

    void startsWhereItWasLeft()
    {
        GameFixture f;
        f.setStartup(QStringLiteral("Left"), QStringLiteral("1500"));
        f.setStartup(QStringLiteral("Top"), QStringLiteral("-3000"));
        f.setStartup(QStringLiteral("Title"), QStringLiteral(" Bob's pet"));
        frmMain* main = f.startGame();
        QCOMPARE(main->caption(), QStringLiteral(" Bob's pet"));
        QCOMPARE(main->pos(), QPoint(100, -200));
    }

    // The splash opens the main window; a restart after a game over starts a new game.
    void splashLeadsIntoTheGame()
    {
        GameFixture f;
        f.open(QStringLiteral("frmSplash"));
        f.click(QStringLiteral("frmSplash"), QStringLiteral("Label7"));
        f.settle();
        QVERIFY(f.isOpen("frmMain"));
        QVERIFY(!f.isOpen("frmSplash"));
        f.game().lblFunds->setText(QStringLiteral("-5"));
        f.settle();
        QVERIFY(f.isOpen("frmEnd"));
        f.click(QStringLiteral("frmEnd"), QStringLiteral("Command2"));
        f.settle();
        QVERIFY(f.isOpen("frmSplash"));
        f.click(QStringLiteral("frmSplash"), QStringLiteral("Label7"));
        f.settle();
        QVERIFY(f.isOpen("frmMain"));
        QCOMPARE(f.text("frmMain", "lblFunds"), QStringLiteral("0"));
        QCOMPARE(f.stat("Happiness"), QStringLiteral("50"));
        QCOMPARE(f.startup("RunValue"), QStringLiteral("2"));
        QCOMPARE(f.ending().count, 0);
    }
};

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
