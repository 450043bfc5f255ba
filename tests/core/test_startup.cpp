#include "GameFixture.h"

#include "windows/main/frmMain.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QScreen>

// The main window's start-up: what it loads, shows and stores, and the ways the run ends.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    // A first start with an empty store shows a new game and stores its first values.
    void firstStartShowsANewGame()
    {
        GameFixture f;
        frmMain* main = f.startGame();
        QVERIFY(main && main->isVisible());
        QCOMPARE(main->windowTitle(), QStringLiteral(" Pimbleton"));
        const QStringList shown = {f.text(Window::frmMain, "lblTime"),   f.text(Window::frmMain, "lblDays"),
                                   f.text(Window::frmMain, "lblFood"),   f.text(Window::frmMain, "lblFunds"),
                                   f.text(Window::frmMain, "lblStatus"), f.text(Window::frmMain, "lblHappiness"),
                                   f.text(Window::frmMain, "Label6")};
        QCOMPARE(shown, (QStringList{"24", "0", "0", "0", "Good", "50", "UNEMPLOYED"}));
        QCOMPARE(f.startup(Key::RunValue), QStringLiteral("1"));
        QCOMPARE(f.stat(Key::Rating), QStringLiteral("5"));
        QCOMPARE(f.stat(Key::Happiness), QStringLiteral("50"));
        QCOMPARE(f.stat(Key::Funds), QStringLiteral("0"));
        QCOMPARE(f.startup(Key::Mode), QStringLiteral("<none>"));
        QVERIFY(f.control<QAction>(Window::frmMain, "mnuEasy")->isChecked());
        QVERIFY(!f.control<QAction>(Window::frmMain, "mnuHard")->isChecked());
        // Centred on the screen (the window's frame is not known before it is first shown).
        const QRect screen = main->screen()->geometry();
        QVERIFY(qAbs(main->frameGeometry().center().x() - screen.center().x()) <= 3);
        QVERIFY(qAbs(main->frameGeometry().center().y() - screen.center().y()) <= 12);
        QVERIFY(f.dialogs().messages.isEmpty());
    }

    // Loaded values show and raise their reactions; the difficulty decides the intervals.
    void loadsTheStoredGame_data()
    {
        QTest::addColumn<Stored>("startup");
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<QString>("happiness");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("rating");
        QTest::addColumn<int>("hourInterval");
        QTest::addColumn<bool>("unhappyCountdown");
        const Stored hard = {{Key::Mode, "Hard"}};
        QTest::newRow("easy game") << Stored{} << Stored{{Key::Happiness, "73"}, {Key::Funds, "12"}, {Key::Days, "4"}}
                                   << "73" << "Good" << "7" << 4500 << false;
        QTest::newRow("hard new game") << hard << Stored{} << "0" << "Unhappy" << "0" << 2000 << true;
        QTest::newRow("hard stored game") << hard << Stored{{Key::Happiness, "90"}} << "0" << "Unhappy" << "0" << 2000
                                          << true;
        QTest::newRow("unknown mode is easy") << Stored{{Key::Mode, "hard"}} << Stored{} << "50" << "Good" << "5"
                                              << 4500 << false;
        QTest::newRow("stored zero happiness") << Stored{} << Stored{{Key::Happiness, "0"}} << "0" << "Good"
                                               << "<none>" << 4500 << false;
        QTest::newRow("happiness above 100") << Stored{} << Stored{{Key::Happiness, "150"}} << "100" << "Good" << "10"
                                             << 4500 << false;
    }
    void loadsTheStoredGame()
    {
        QFETCH(Stored, startup);
        QFETCH(Stored, stored);
        GameFixture f;
        f.seed(startup, Section::Startup);
        f.seed(stored);
        f.startGame();
        QTEST(f.text(Window::frmMain, "lblHappiness"), "happiness");
        QTEST(f.text(Window::frmMain, "lblStatus"), "status");
        QTEST(f.stat(Key::Rating), "rating");
        QTEST(f.game().Timer2->interval(), "hourInterval");
        QTEST(f.game().tmrUnhappy->isEnabled(), "unhappyCountdown");
        const bool hard = f.game().Timer2->interval() == 2000;
        QCOMPARE(f.game().tmrClean->interval(), hard ? 10000 : 15000);
        QCOMPARE(f.game().tmrRent->interval(), hard ? 7000 : 1000);
        QCOMPARE(f.control<QAction>(Window::frmMain, "mnuHard")->isChecked(), hard);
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
        f.set(Key::RentDays, week);
        f.set(Key::Complete, QStringLiteral("98"));
        f.startGame();
        QTEST(f.stat(Key::Complete), "complete");
    }

    // A stored day 365 opens the one-year window at every start on that day.
    void dayOfTheYearOpensTheGift()
    {
        GameFixture f;
        f.seed({{Key::Days, "365"}, {Key::Funds, "120"}});
        f.startGame();
        QVERIFY(f.isOpen(Window::frmYear));
        QCOMPARE(f.stat(Key::Score), QStringLiteral("24"));
        QCOMPARE(f.stat(Key::Funds), QStringLiteral("5120"));
        QCOMPARE(f.text(Window::frmMain, "lblFunds"), QStringLiteral("5120"));
    }

    // Rent still owing when a week of 0 is loaded ends the game during start-up; the
    // program goes on with the game-over window.
    void startingWithRentOverdueEndsTheGame()
    {
        GameFixture f;
        f.seed({{Key::RentAmt, "5"}, {Key::RentDays, "0"}});
        QVERIFY(!f.startGame());
        QCOMPARE(f.dialogs().last(),
                 QStringLiteral("You have not paid your rent so you have been kicked out of your home."));
        QCOMPARE(f.dialogs().messages.last().style, 16);
        QVERIFY(f.isOpen(Window::frmEnd));
        QVERIFY(!f.isOpen(Window::frmMain));
        QVERIFY(f.store().keys(Section::Statistics).isEmpty());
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
        QVERIFY(!f.store().contains(Section::Startup, Key::RunValue));
        QVERIFY(!QFile::exists(f.store().path()));
    }

    // Exit through the menu: the position once, one thank-you, the end.
    void exitThroughTheMenu()
    {
        GameFixture f;
        frmMain* main = f.startGame();
        main->move(100, 60);
        f.click(Window::frmMain, QStringLiteral("mnuExit"));
        QCOMPARE(f.dialogs().texts(), QStringList{QStringLiteral("Thankyou for using Pimbleton!")});
        QCOMPARE(f.ending().count, 1);
        QCOMPARE(f.startup(Key::Left), QString::number(main->frameGeometry().x() * 15));
        QCOMPARE(f.startup(Key::Top), QString::number(main->frameGeometry().y() * 15));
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
        QCOMPARE(f.startup(Key::Left), left);
        QCOMPARE(f.dialogs().texts(), QStringList{QStringLiteral("Thankyou for using Pimbleton!")});
        QCOMPARE(f.ending().count, 1);
        QVERIFY(f.services().instance().acquire());
    }

    // The main window lives for the whole run: its close box takes the game's other windows
    // with it and ends the run, with one thank-you.
    void closingTheMainWindowClosesTheOthers()
    {
        GameFixture f;
        f.set(Key::Computer, QStringLiteral("Yes"));
        frmMain* main = f.startGame();
        for (const QLatin1String name : {Window::frmWork, Window::frmBank, Window::frmStatistics, Window::frmPlay,
                                         Window::frmTalk, Window::frmOptions, Window::frmHelp})
            QVERIFY2(f.open(name), qPrintable(QString(name)));
        main->move(150, 90);
        const QString left = QString::number(main->frameGeometry().x() * 15);
        main->close();
        f.settle();
        QVERIFY(f.windows().openNames().isEmpty());
        QCOMPARE(f.startup(Key::Left), left);
        QCOMPARE(f.dialogs().texts(), QStringList{QStringLiteral("Thankyou for using Pimbleton!")});
        QCOMPARE(f.ending().count, 1);
    }

    void startsWhereItWasLeft()
    {
        GameFixture f;
        f.seed({{Key::Left, "1500"}, {Key::Top, "-3000"}, {Key::Title, " Bob's pet"}}, Section::Startup);
        frmMain* main = f.startGame();
        QCOMPARE(main->caption(), QStringLiteral(" Bob's pet"));
        QCOMPARE(main->pos(), QPoint(100, -200));
    }

    // The splash opens the main window; a restart after a game over starts a new game.
    void splashLeadsIntoTheGame()
    {
        GameFixture f;
        f.open(Window::frmSplash);
        f.click(Window::frmSplash, QStringLiteral("Label7"));
        f.settle();
        QVERIFY(f.isOpen(Window::frmMain));
        QVERIFY(!f.isOpen(Window::frmSplash));
        f.game().lblFunds->setText(QStringLiteral("-5"));
        f.settle();
        QVERIFY(f.isOpen(Window::frmEnd));
        f.click(Window::frmEnd, QStringLiteral("Command2"));
        f.settle();
        QVERIFY(f.isOpen(Window::frmSplash));
        f.click(Window::frmSplash, QStringLiteral("Label7"));
        f.settle();
        QVERIFY(f.isOpen(Window::frmMain));
        QCOMPARE(f.text(Window::frmMain, "lblFunds"), QStringLiteral("0"));
        QCOMPARE(f.stat(Key::Happiness), QStringLiteral("50"));
        QCOMPARE(f.startup(Key::RunValue), QStringLiteral("2"));
        QCOMPARE(f.ending().count, 0);
    }
};

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
