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
        f.click(QStringLiteral("frmMain"), QStringLiteral("cmdSleep"));
        f.settle();
    }

    // Whether the store's file on disk holds a game.
    static bool gameOnDisk(GameFixture& f)
    {
        QFile file(f.store().path());
        return file.open(QIODevice::ReadOnly) && file.readAll().contains("[Statistics]");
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
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("over");
        QTest::newRow("interest on 1000 at 7")
            << "LoanPayment=1000" << "LoanPayment" << "1070" << "" << false;
        QTest::newRow("interest rounds down") << "LoanPayment=999" << "LoanPayment" << "1068" << "" << false;
        QTest::newRow("no loan, any rate")
            << "InterestRte=90" << "LoanPayment" << "0" << "" << false;
        QTest::newRow("9500 at 7 seized the same night")
            << "LoanPayment=9500" << "LoanPayment" << "<none>"
            << "You have not finalised your loan so the bank has taken everything you own." << true;
        QTest::newRow("exactly 10000 not seized")
            << "LoanPayment=10000;InterestRte=0" << "LoanPayment" << "10000" << "" << false;
        QTest::newRow("rent falls due on the seventh night")
            << "RentDays=1;Rent=540" << "RentAmt" << "540" << "Your rent is now due...please visit the bank and pay."
            << false;
        QTest::newRow("one dollar owing evicts")
            << "RentDays=1;RentAmt=1" << "RentAmt" << "<none>"
            << "You have not paid your rent so you have been kicked out of your home." << true;
        QTest::newRow("rent night resets the week")
            << "RentDays=1" << "RentDays" << "7" << "Your rent is now due...please visit the bank and pay." << false;
        QTest::newRow("rent falls due before the day is counted")
            << "RentDays=1;Days=5" << "Days" << "6" << "Your rent is now due...please visit the bank and pay."
            << false;
    }
    void nights()
    {
        QFETCH(QString, stored);
        QFETCH(QString, message);
        QFETCH(bool, over);
        GameFixture f;
        for (const QString& pair : stored.split(QLatin1Char(';')))
            f.set(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
        f.startGame();
        night(f);
        QFETCH(QString, key);
        QTEST(f.stat(key), "expected");
        QCOMPARE(f.dialogs().last(), message);
        QCOMPARE(f.isOpen("frmEnd"), over);
        QCOMPARE(f.isOpen("frmMain"), !over);
        if (over)
            QVERIFY(f.store().keys(QStringLiteral("Statistics")).isEmpty());
    }

    // Every ending is on the disk before the player hears of it, so that no crash or kill can
    // bring the ended game back; and it takes the game's other windows with it, so that none
    // of them can earn, spend or lose in the next game.
    void endingsAreKeptAtOnceAndCloseTheGame_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("style");
        QTest::newRow("neglect") << "hunger" << "" << -1;
        QTest::newRow("negative cash") << "cash" << "" << -1;
        QTest::newRow("eviction") << "rent"
                                  << "You have not paid your rent so you have been kicked out of your home." << 16;
        QTest::newRow("seizure") << "loan"
                                 << "You have not finalised your loan so the bank has taken everything you own." << 64;
    }
    void endingsAreKeptAtOnceAndCloseTheGame()
    {
        QFETCH(QString, how);
        QFETCH(QString, message);
        QFETCH(int, style);
        GameFixture f;
        f.set(QStringLiteral("Job"), QStringLiteral("BANK"));
        f.set(QStringLiteral("Computer"), QStringLiteral("Yes"));
        if (how == QLatin1String("rent")) {
            f.set(QStringLiteral("RentDays"), QStringLiteral("1"));
            f.set(QStringLiteral("RentAmt"), QStringLiteral("20"));
        } else if (how == QLatin1String("loan")) {
            f.set(QStringLiteral("LoanPayment"), QStringLiteral("20000"));
        }
        f.startGame();
        // Windows of the game are open meanwhile, the bank among them.
        const QStringList others = {"frmWork", "frmBank", "frmHome", "frmStore", "frmCircus", "frmStatistics",
                                    "frmInfo", "frmPlay", "frmTalk", "frmRob", "frmOptions", "frmHelp", "frmReset"};
        for (const QString& name : others)
            QVERIFY2(f.open(name), qPrintable(name));
        const QPointer<QWidget> bank = f.window(QStringLiteral("frmBank"));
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
            f.click(QStringLiteral("frmMain"), QStringLiteral("cmdSleep"));
        }
        // Before the event loop turns once more: the file holds no game any longer.
        QVERIFY(!gameOnDisk(f));
        QVERIFY(toldWithGameOnDisk.isEmpty());
        QCOMPARE(f.dialogs().texts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (style > 0)
            QCOMPARE(f.dialogs().messages.last().style, style);
        f.settle();
        QCOMPARE(f.services().windows().openNames(), QStringList{QStringLiteral("frmEnd")});
        QVERIFY(!bank);
        QVERIFY(!f.services().game());
        QCOMPARE(f.ending().count, 0);

        // A restart is a new game that nothing of the old one reaches.
        f.click(QStringLiteral("frmEnd"), QStringLiteral("Command2"));
        f.settle();
        f.click(QStringLiteral("frmSplash"), QStringLiteral("Label7"));
        f.settle();
        f.advance(1000);
        QCOMPARE(f.stat(QStringLiteral("Funds")), QStringLiteral("0"));
        QCOMPARE(f.stat(QStringLiteral("WrkTme")), QStringLiteral("<none>"));
        QCOMPARE(f.stat(QStringLiteral("Job")), QStringLiteral("<none>"));
        QCOMPARE(f.text(QStringLiteral("frmMain"), QStringLiteral("Label6")), QStringLiteral("UNEMPLOYED"));
        QCOMPARE(f.services().windows().openNames(), QStringList{QStringLiteral("frmMain")});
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
        QCOMPARE(f.isOpen("frmEnd"), over);
        if (!over) {
            QTEST(f.text("frmMain", "lblFunds"), "shown");
            QTEST(f.stat("Funds"), "shown");
        } else {
            QCOMPARE(f.stat("Funds"), QStringLiteral("<none>"));
        }
    }

    // The rent rises by 100 every 301 ticks up to 2640, then never again.
    void rentRisesToItsLimit()
    {
        GameFixture f;
        f.set(QStringLiteral("Rent"), QStringLiteral("2540"));
        f.startGame();
        withoutNeeds(f);
        f.advance(300000);
        QCOMPARE(f.stat("Rent"), QStringLiteral("2540"));
        f.advance(1000);
        QCOMPARE(f.stat("Rent"), QStringLiteral("2640"));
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
        QCOMPARE(f.stat("InterestRte"), QStringLiteral("17"));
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
        f.set(QStringLiteral("Funds"), funds);
        f.set(QStringLiteral("BankAmt"), QStringLiteral("700"));
        f.startGame();
        withoutNeeds(f);
        f.game().Timer1->setEnabled(false); // the pet's jumps draw random numbers too
        f.random().draws({0.0});            // the shortest countdown: 400 ticks after arming
        f.advance(1000);
        QVERIFY(f.game().tmrRob2->isEnabled());
        f.advance(399000);
        QVERIFY(!f.isOpen("frmRob"));
        f.advance(1000);
        QVERIFY(f.isOpen("frmRob"));
        QCOMPARE(f.text("frmMain", "lblFunds"), QStringLiteral("0"));
        QCOMPARE(f.stat("Funds"), QStringLiteral("0"));
        QCOMPARE(f.stat("BankAmt"), QStringLiteral("700"));
        QVERIFY(f.game().tmrRob->isEnabled());
    }

    // Completion climbs one step per week change: 98, 99, then 100 and the finish window
    // ten seconds later and every ten seconds after; on a rent night 98 goes to 100 at once.
    void completionLadder()
    {
        GameFixture f;
        f.set(QStringLiteral("Complete"), QStringLiteral("98"));
        f.startGame();
        withoutNeeds(f);
        night(f);
        QCOMPARE(f.stat("Complete"), QStringLiteral("99"));
        night(f);
        QCOMPARE(f.stat("Complete"), QStringLiteral("100"));
        QVERIFY(f.game().tmrFinish->isEnabled());
        f.advance(9999);
        QVERIFY(!f.isOpen("frmFinish"));
        f.advance(1);
        QVERIFY(f.isOpen("frmFinish"));
        f.click(QStringLiteral("frmFinish"), QStringLiteral("Command1"));
        f.settle();
        QVERIFY(!f.isOpen("frmFinish"));
        f.advance(10000);
        QVERIFY(f.isOpen("frmFinish"));
    }

    void completionOnARentNight()
    {
        GameFixture f;
        f.set(QStringLiteral("Complete"), QStringLiteral("98"));
        f.set(QStringLiteral("RentDays"), QStringLiteral("1"));
        f.startGame();
        night(f);
        QCOMPARE(f.stat("Complete"), QStringLiteral("100"));
        QVERIFY(f.game().tmrFinish->isEnabled());
    }
};

QTEST_MAIN(MoneyTest)
#include "test_money.moc"
