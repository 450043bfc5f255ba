#include "GameFixture.h"

#include <QFile>
#include <QPointer>

// The money side of the main window: rent, interest, the bank's limit, robbery, negative
// cash, and the completion that the weeks carry on.
class MoneyTest : public QObject {
    Q_OBJECT

    // Ends the current day at once and sleeps.
    static void night(GameFixture& f)
    {
        f.game().lblTime->setText(QStringLiteral("0"));
        f.click(Window::frmMain, QStringLiteral("cmdSleep"));
        f.settle();
    }

    // Whether the store's file on disk holds a game.
    static bool gameOnDisk(GameFixture& f)
    {
        QFile file(f.store().path());
        return file.open(QIODevice::ReadOnly) &&
               QString::fromUtf8(file.readAll()).contains(QStringLiteral("[%1]").arg(Section::Statistics));
    }

    // Long waits: the pet's needs are switched off, so that only the money side acts.
    static void withoutNeeds(GameFixture& f)
    {
        f.game().tmrFood->setEnabled(false);
        f.game().tmrClean->setEnabled(false);
    }

private slots:
    // The nights of the money side, each from a stored state: what is stored afterwards,
    // what the player is told, and whether the game is over.
    void nights_data()
    {
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("over");
        QTest::newRow("interest on 1000 at 7")
            << Stored{{Key::LoanPayment, "1000"}} << QString(Key::LoanPayment) << "1070" << "" << false;
        QTest::newRow("interest rounds down")
            << Stored{{Key::LoanPayment, "999"}} << QString(Key::LoanPayment) << "1068" << "" << false;
        QTest::newRow("no loan, any rate")
            << Stored{{Key::InterestRte, "90"}} << QString(Key::LoanPayment) << "0" << "" << false;
        QTest::newRow("9500 at 7 seized the same night")
            << Stored{{Key::LoanPayment, "9500"}} << QString(Key::LoanPayment) << "<none>"
            << "You have not finalised your loan so the bank has taken everything you own." << true;
        QTest::newRow("exactly 10000 not seized")
            << Stored{{Key::LoanPayment, "10000"}, {Key::InterestRte, "0"}} << QString(Key::LoanPayment) << "10000"
            << "" << false;
        QTest::newRow("rent falls due on the seventh night")
            << Stored{{Key::RentDays, "1"}, {Key::Rent, "540"}} << QString(Key::RentAmt) << "540"
            << "Your rent is now due...please visit the bank and pay." << false;
        QTest::newRow("one dollar owing evicts")
            << Stored{{Key::RentDays, "1"}, {Key::RentAmt, "1"}} << QString(Key::RentAmt) << "<none>"
            << "You have not paid your rent so you have been kicked out of your home." << true;
        QTest::newRow("rent night resets the week")
            << Stored{{Key::RentDays, "1"}} << QString(Key::RentDays) << "7"
            << "Your rent is now due...please visit the bank and pay." << false;
        QTest::newRow("rent falls due before the day is counted")
            << Stored{{Key::RentDays, "1"}, {Key::Days, "5"}} << QString(Key::Days) << "6"
            << "Your rent is now due...please visit the bank and pay." << false;
    }
    void nights()
    {
        QFETCH(Stored, stored);
        QFETCH(QString, message);
        QFETCH(bool, over);
        GameFixture f;
        f.seed(stored);
        f.startGame();
        night(f);
        QFETCH(QString, key);
        QTEST(f.stat(key), "expected");
        QCOMPARE(f.dialogs().last(), message);
        QCOMPARE(f.isOpen(Window::frmEnd), over);
        QCOMPARE(f.isOpen(Window::frmMain), !over);
        if (over)
            QVERIFY(f.store().keys(Section::Statistics).isEmpty());
    }

    // Every ending is on the disk before the player hears of it, so that no crash or kill can
    // bring the ended game back; and it takes the game's other windows with it, so that none
    // of them can earn, spend or lose in the next game.
    void endingsAreKeptAtOnceAndCloseTheGame_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<Stored>("stored"); // what the night's ending needs stored
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("style");
        QTest::newRow("neglect") << "hunger" << Stored{} << "" << -1;
        QTest::newRow("negative cash") << "cash" << Stored{} << "" << -1;
        QTest::newRow("eviction") << "rent" << Stored{{Key::RentDays, "1"}, {Key::RentAmt, "20"}}
                                  << "You have not paid your rent so you have been kicked out of your home." << 16;
        QTest::newRow("seizure") << "loan" << Stored{{Key::LoanPayment, "20000"}}
                                 << "You have not finalised your loan so the bank has taken everything you own." << 64;
    }
    void endingsAreKeptAtOnceAndCloseTheGame()
    {
        QFETCH(QString, how);
        QFETCH(Stored, stored);
        QFETCH(QString, message);
        QFETCH(int, style);
        GameFixture f;
        f.seed({{Key::Job, "BANK"}, {Key::Computer, "Yes"}});
        f.seed(stored);
        f.startGame();
        // Windows of the game are open meanwhile, the bank among them.
        const QLatin1String others[] = {Window::frmWork, Window::frmBank, Window::frmHome, Window::frmStore,
                                        Window::frmCircus, Window::frmStatistics, Window::frmInfo, Window::frmPlay,
                                        Window::frmTalk, Window::frmRob, Window::frmOptions, Window::frmHelp,
                                        Window::frmReset};
        for (const QLatin1String name : others)
            QVERIFY2(f.open(name), qPrintable(QString(name)));
        const QPointer<QWidget> bank = f.window(Window::frmBank);
        f.store().flush();
        QVERIFY(gameOnDisk(f));
        QStringList toldWithGameOnDisk;
        f.dialogs().whileOpen = [&] {
            if (gameOnDisk(f))
                toldWithGameOnDisk << f.dialogs().last();
        };

        if (how == QLatin1String("hunger")) {
            f.game().tmrFoodEX->setEnabled(true);
            f.advance(50000);
        } else if (how == QLatin1String("cash")) {
            f.game().lblFunds->setText(QStringLiteral("-0.5"));
        } else {
            f.game().lblTime->setText(QStringLiteral("0"));
            f.click(Window::frmMain, QStringLiteral("cmdSleep"));
        }
        // Before the event loop turns once more: the file holds no game any longer.
        QVERIFY(!gameOnDisk(f));
        QVERIFY(toldWithGameOnDisk.isEmpty());
        QCOMPARE(f.dialogs().texts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (style > 0)
            QCOMPARE(f.dialogs().messages.last().style, style);
        f.settle();
        QCOMPARE(f.windows().openNames(), QStringList{Window::frmEnd});
        QVERIFY(!bank);
        QVERIFY(!f.gameRunning());
        QCOMPARE(f.ending().count, 0);

        // A restart is a new game that nothing of the old one reaches.
        f.click(Window::frmEnd, QStringLiteral("Command2"));
        f.settle();
        f.click(Window::frmSplash, QStringLiteral("Label7"));
        f.settle();
        f.advance(1000);
        QCOMPARE(f.stat(Key::Funds), QStringLiteral("0"));
        QCOMPARE(f.stat(Key::WrkTme), QStringLiteral("<none>"));
        QCOMPARE(f.stat(Key::Job), QStringLiteral("<none>"));
        QCOMPARE(f.text(Window::frmMain, QStringLiteral("Label6")), QStringLiteral("UNEMPLOYED"));
        QCOMPARE(f.windows().openNames(), QStringList{Window::frmMain});
    }

    // Funds are kept whole: a fraction is cut off; anything negative ends the game.
    void fundsStayWhole_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("over");
        QTest::newRow("12.5") << "12.5" << "12" << false;
        QTest::newRow("whole") << "40" << "40" << false;
        QTest::newRow("-0.5") << "-0.5" << "" << true;
        QTest::newRow("-1") << "-1" << "" << true;
    }
    void fundsStayWhole()
    {
        QFETCH(QString, set);
        QFETCH(bool, over);
        GameFixture f;
        f.startGame();
        f.game().lblFunds->setText(set);
        f.settle();
        QCOMPARE(f.isOpen(Window::frmEnd), over);
        if (!over) {
            QTEST(f.text(Window::frmMain, "lblFunds"), "shown");
            QTEST(f.stat(Key::Funds), "shown");
        } else {
            QCOMPARE(f.stat(Key::Funds), QStringLiteral("<none>"));
        }
    }

    // The rent rises by 100 every 301 ticks up to 2640, then never again.
    void rentRisesToItsLimit()
    {
        GameFixture f;
        f.set(Key::Rent, QStringLiteral("2540"));
        f.startGame();
        withoutNeeds(f);
        f.advance(300000);
        QCOMPARE(f.stat(Key::Rent), QStringLiteral("2540"));
        f.advance(1000);
        QCOMPARE(f.stat(Key::Rent), QStringLiteral("2640"));
        QVERIFY(f.game().tmrRent->isEnabled());
        f.advance(1000);
        QVERIFY(!f.game().tmrRent->isEnabled());
    }

    // The interest rate climbs one point per tick, with no limit.
    void interestRateClimbs()
    {
        GameFixture f;
        f.startGame();
        withoutNeeds(f);
        f.advance(10 * 39000);
        QCOMPARE(f.stat(Key::InterestRte), QStringLiteral("17"));
    }

    // A thief takes the cash in hand at a random moment, even when there is none.
    void robberyTakesTheCash_data()
    {
        QTest::addColumn<QString>("funds");
        QTest::newRow("cash") << "250";
        QTest::newRow("no cash") << "0";
    }
    void robberyTakesTheCash()
    {
        QFETCH(QString, funds);
        GameFixture f;
        f.set(Key::Funds, funds);
        f.set(Key::BankAmt, QStringLiteral("700"));
        f.startGame();
        withoutNeeds(f);
        f.game().Timer1->setEnabled(false); // the pet's jumps draw random numbers too
        f.random().draws({0.0});            // the shortest countdown: 400 ticks after arming
        f.advance(1000);
        QVERIFY(f.game().tmrRob2->isEnabled());
        f.advance(399000);
        QVERIFY(!f.isOpen(Window::frmRob));
        f.advance(1000);
        QVERIFY(f.isOpen(Window::frmRob));
        QCOMPARE(f.text(Window::frmMain, "lblFunds"), QStringLiteral("0"));
        QCOMPARE(f.stat(Key::Funds), QStringLiteral("0"));
        QCOMPARE(f.stat(Key::BankAmt), QStringLiteral("700"));
        QVERIFY(f.game().tmrRob->isEnabled());
    }

    // Completion climbs one step per week change: 98, 99, then 100 and the finish window
    // ten seconds later and every ten seconds after; on a rent night 98 goes to 100 at once.
    void completionLadder()
    {
        GameFixture f;
        f.set(Key::Complete, QStringLiteral("98"));
        f.startGame();
        withoutNeeds(f);
        night(f);
        QCOMPARE(f.stat(Key::Complete), QStringLiteral("99"));
        night(f);
        QCOMPARE(f.stat(Key::Complete), QStringLiteral("100"));
        QVERIFY(f.game().tmrFinish->isEnabled());
        f.advance(9999);
        QVERIFY(!f.isOpen(Window::frmFinish));
        f.advance(1);
        QVERIFY(f.isOpen(Window::frmFinish));
        f.click(Window::frmFinish, QStringLiteral("Command1"));
        f.settle();
        QVERIFY(!f.isOpen(Window::frmFinish));
        f.advance(10000);
        QVERIFY(f.isOpen(Window::frmFinish));
    }

    void completionOnARentNight()
    {
        GameFixture f;
        f.seed({{Key::Complete, "98"}, {Key::RentDays, "1"}});
        f.startGame();
        night(f);
        QCOMPARE(f.stat(Key::Complete), QStringLiteral("100"));
        QVERIFY(f.game().tmrFinish->isEnabled());
    }
};

QTEST_MAIN(MoneyTest)
#include "test_money.moc"
