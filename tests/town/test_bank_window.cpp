#include "GameFixture.h"

#include <QPushButton>
#include <QTest>

// The LOCAL BANK's window: what it shows, how its links reach the bank and what they show
// while the bank speaks, the payment boxes, the bank job's buttons, and the way in and out.
// The bank's rules themselves are tested in test_bank.cpp.
namespace {

const QString NotEnough = QStringLiteral("You do not have that much money!");

// Starts a game from a stored state and walks into the bank.
void openBank(GameFixture& f, const Stored& stored)
{
    f.seed(stored);
    f.startGame();
    f.open(Window::frmBank);
    f.dialogs().clear();
}

// The bank's part of the store, to see that a refused action changed nothing.
QStringList bankState(GameFixture& f)
{
    QStringList out;
    for (const QLatin1String key : {Key::Funds, Key::BankAmt, Key::Loans, Key::LoanPayment, Key::RentAmt, Key::Score})
        out << key + QLatin1Char('=') + f.stat(key);
    return out;
}

// What the bank's three figures show: funds, balance, rent owing.
QStringList figures(GameFixture& f)
{
    return {f.text(Window::frmBank, "Label13"), f.text(Window::frmBank, "Label11"),
            f.text(Window::frmBank, "Label20")};
}

// A debt and rent owing, with funds of 500.
const Stored Owing = {{Key::Funds, "500"},  {Key::Loans, "1"},   {Key::LoanPayment, "1000"},
                      {Key::RentAmt, "240"}, {Key::Score, "6"}, {Key::BankAmt, "300"}};

} // namespace

class BankWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The window reads the game when it opens; only the funds follow on their own.
    void opensWithTheGameAndFollowsTheFunds()
    {
        GameFixture f;
        openBank(f, {{Key::Funds, "350"}, {Key::BankAmt, "1200"}, {Key::RentAmt, "240"}, {Key::InterestRte, "9"}});
        QCOMPARE(f.window(Window::frmBank)->windowTitle(), QStringLiteral(" Welcome to the LOCAL BANK"));
        QCOMPARE(f.text(Window::frmBank, "Label9"), QStringLiteral("9"));
        QCOMPARE(figures(f), (QStringList{"350", "1200", "240"}));
        QCOMPARE(f.text(Window::frmBank, "Label14"), QStringLiteral("Funds:    $"));

        f.game().lblFunds->setText(QStringLiteral("420"));
        f.seed({{Key::InterestRte, "15"}});
        f.advance(200);
        QCOMPARE(f.text(Window::frmBank, "Label13"), QStringLiteral("420"));
        QCOMPARE(f.text(Window::frmBank, "Label9"), QStringLiteral("9"));
    }

    // Each link tells what the bank says, as information under the game's title; what the
    // bank changed is already shown while the player reads it, and stays shown.
    void linksTellAndShow_data()
    {
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("shown"); // funds, balance, rent owing
        QTest::newRow("deposit") << Stored{{Key::Funds, "250"}, {Key::BankAmt, "300"}} << "Label2"
                                 << "Pimble deposited $100." << QStringList{"150", "400", "0"};
        QTest::newRow("deposit with 99") << Stored{{Key::Funds, "99"}} << "Label2"
                                         << "You do not have $100 to deposit!" << QStringList{"99", "0", "0"};
        QTest::newRow("withdraw") << Stored{{Key::Funds, "5"}, {Key::BankAmt, "100"}} << "Label3"
                                  << "Pimble withdrew $100." << QStringList{"105", "0", "0"};
        QTest::newRow("withdraw from 99")
            << Stored{{Key::Funds, "5"}, {Key::BankAmt, "99"}} << "Label3"
            << "You do not have $100 in your account sir." << QStringList{"5", "99", "0"};
        QTest::newRow("borrow") << Stored{{Key::Funds, "10"}, {Key::BankAmt, "300"}} << "Label7"
                                << "Your loan has been accepted. Total amount payable $1000"
                                << QStringList{"1010", "300", "0"};
        QTest::newRow("sixth loan") << Stored{{Key::Funds, "10"}, {Key::Loans, "5"}} << "Label7"
                                    << "You already have the maximum amount of loans, you cannot borrow any more money."
                                    << QStringList{"10", "0", "0"};
        QTest::newRow("loan information")
            << Stored{{Key::Loans, "2"}, {Key::LoanPayment, "2070"}} << "Label15"
            << "You have 2 loans. You owe $2070. Interest is calculated when you sleep." << QStringList{"0", "0", "0"};
        QTest::newRow("pay loan without loans") << Stored{{Key::Funds, "5000"}, {Key::LoanPayment, "1000"}}
                                                << "Label16" << "You do not have any loans at the moment."
                                                << QStringList{"5000", "0", "0"};
        QTest::newRow("pay rent with nothing owing")
            << Stored{{Key::Funds, "1000"}, {Key::RentAmt, "0"}} << "Label19"
            << "You do not owe any rent at the moment!" << QStringList{"1000", "0", "0"};
    }
    void linksTellAndShow()
    {
        QFETCH(Stored, stored);
        QFETCH(QString, control);
        QFETCH(QString, message);
        QFETCH(QStringList, shown);
        GameFixture f;
        openBank(f, stored);
        QStringList shownWhileTold;
        f.dialogs().whileOpen = [&] { shownWhileTold = figures(f); };
        f.click(Window::frmBank, control);
        QCOMPARE(f.dialogs().texts(), QStringList{message});
        QCOMPARE(f.dialogs().messages[0].style, 64);
        QCOMPARE(f.dialogs().messages[0].title, QStringLiteral("Pimbleton"));
        QVERIFY(f.dialogs().inputs.isEmpty());
        QCOMPARE(shownWhileTold, shown);
        QCOMPARE(figures(f), shown);
    }

    // What the bank waits to do until the player has read its message, it does then: a
    // loan's new total is stored, and a debt paid off clears the loans.
    void doneOnceRead_data()
    {
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("whileTold");
        QTest::addColumn<QString>("afterwards");
        QTest::newRow("a loan's total") << Stored{{Key::Loans, "1"}, {Key::LoanPayment, "1000"}} << "Label7" << ""
                                        << QString(Key::LoanPayment) << "1000" << "2070";
        QTest::newRow("loans cleared by a payment in full")
            << Stored{{Key::Funds, "5000"}, {Key::Loans, "2"}, {Key::LoanPayment, "1000"}} << "Label16" << "1000"
            << QString(Key::Loans) << "2" << "0";
        QTest::newRow("loans cleared by 1000.00")
            << Stored{{Key::Funds, "5000"}, {Key::Loans, "2"}, {Key::LoanPayment, "1000"}} << "Label16" << "1000.00"
            << QString(Key::Loans) << "2" << "0";
    }
    void doneOnceRead()
    {
        QFETCH(Stored, stored);
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QString, key);
        GameFixture f;
        openBank(f, stored);
        if (!typed.isEmpty())
            f.dialogs().answer(typed);
        QString whileTold;
        f.dialogs().whileOpen = [&] { whileTold = f.stat(key); };
        f.click(Window::frmBank, control);
        QCOMPARE(f.dialogs().messages.size(), 1);
        QTEST(whileTold, "whileTold");
        QTEST(f.stat(key), "afterwards");
    }

    // Borrowing uses the rate as it was when the bank opened, though the main window raised it.
    void borrowUsesTheRateReadAtOpening()
    {
        GameFixture f;
        openBank(f, {{Key::Loans, "1"}, {Key::LoanPayment, "1000"}});
        f.seed({{Key::InterestRte, "50"}});
        f.click(Window::frmBank, "Label7");
        QCOMPARE(f.stat(Key::LoanPayment), QStringLiteral("2070"));
    }

    // Each payment asks for the amount in its own box and pays what was typed.
    void paymentBoxes_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("offer");
        QTest::addColumn<QString>("message");
        QTest::newRow("loan") << "Label16" << "How much would you like to pay off your loan?"
                              << "Pay money off loan..." << "1000" << "You now have $900 left to pay off";
        QTest::newRow("rent") << "Label19" << "How much would you like to pay off your rent account?"
                              << "Pay money into rent account..." << "100"
                              << "You now have $140 owing in your rent account.";
    }
    void paymentBoxes()
    {
        QFETCH(QString, control);
        QFETCH(QString, message);
        GameFixture f;
        openBank(f, Owing);
        f.dialogs().answer(QStringLiteral("100"));
        f.click(Window::frmBank, control);
        QCOMPARE(f.dialogs().inputs.size(), 1);
        QTEST(f.dialogs().inputs[0].prompt, "prompt");
        QTEST(f.dialogs().inputs[0].title, "title");
        QTEST(f.dialogs().inputs[0].defaultText, "offer");
        QCOMPARE(f.dialogs().texts(), QStringList{message});
        QCOMPARE(f.dialogs().messages[0].style, 64);
        QCOMPARE(f.game().lblFunds->text(), QStringLiteral("400"));
        QCOMPARE(f.stat(Key::Funds), QStringLiteral("400"));
    }

    // A cancelled box does nothing; a text that is not a plain amount of 0 or more dollars is
    // refused with a warning under the game's title. Nothing changes, nothing shown changes,
    // and the game goes on: the hour passes and the bank still serves.
    void hostileAmounts_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("negative");
        for (const char* box : {"Label16", "Label19"}) {
            QTest::addRow("%s: cancelled", box) << box << true << QString() << false;
            QTest::addRow("%s: word", box) << box << false << QStringLiteral("abc") << false;
            QTest::addRow("%s: minus five", box) << box << false << QStringLiteral("-5") << true;
        }
    }
    void hostileAmounts()
    {
        QFETCH(QString, box);
        QFETCH(bool, cancel);
        QFETCH(QString, typed);
        QFETCH(bool, negative);
        GameFixture f;
        openBank(f, Owing);
        const QStringList before = bankState(f);
        f.dialogs().answer(cancel ? std::nullopt : std::optional<QString>(typed));
        f.click(Window::frmBank, box);
        QCOMPARE(f.dialogs().inputs.size(), 1);
        if (cancel) {
            QVERIFY(f.dialogs().messages.isEmpty());
        } else {
            QCOMPARE(f.dialogs().messages.size(), 1);
            QCOMPARE(f.dialogs().messages[0].style, 48);
            QCOMPARE(f.dialogs().messages[0].title, QStringLiteral("Pimbleton"));
            QCOMPARE(f.dialogs().last().contains(QLatin1String("negative")), negative);
        }
        QCOMPARE(bankState(f), before);
        QCOMPARE(figures(f), (QStringList{"500", "300", "240"}));

        f.advance(4500);
        QVERIFY(f.gameRunning());
        QCOMPARE(f.game().lblTime->text(), QStringLiteral("23"));
        f.dialogs().clear();
        f.dialogs().answer(QStringLiteral("100"));
        f.click(Window::frmBank, box);
        QCOMPARE(f.stat(Key::Funds), QStringLiteral("400"));
    }

    // The rent owing shown is read when the bank opens and again only after a rent payment:
    // rent that falls due meanwhile shows once some of it is paid, and a refused payment
    // leaves the figure as it was.
    void rentOwingShownAfterAPayment_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("partial") << "100" << "You now have $140 owing in your rent account." << "140";
        QTest::newRow("in full") << "240" << "Your rent is now paid in full. Thankyou!" << "0";
        // Refused: the figure read at opening stays.
        QTest::newRow("more than owing") << "241" << "You only have $240 in your rent account!" << "0";
        QTest::newRow("more than the funds") << "1001" << NotEnough << "0";
    }
    void rentOwingShownAfterAPayment()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        GameFixture f;
        openBank(f, {{Key::Funds, "1000"}, {Key::RentAmt, "0"}, {Key::Rent, "240"}});
        // The seventh night comes while the bank is open.
        f.game().RentFallsDue();
        f.advance(1000);
        QCOMPARE(f.text(Window::frmBank, "Label20"), QStringLiteral("0"));
        f.dialogs().clear();
        f.dialogs().answer(typed);
        QString shownWhileTold;
        f.dialogs().whileOpen = [&] { shownWhileTold = f.text(Window::frmBank, "Label20"); };
        f.click(Window::frmBank, "Label19");
        QCOMPARE(f.dialogs().texts(), QStringList{message});
        QCOMPARE(shownWhileTold, shown);
        QCOMPARE(f.text(Window::frmBank, "Label20"), shown);
    }

    // The bank job's buttons: enabled by the stored job when the bank opens, and a shift shows
    // the wage in the bank's own funds at once.
    void jobButtons_data()
    {
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<bool>("work");
        QTest::newRow("bank manager") << Stored{{Key::Job, "BANK"}} << true;
        QTest::newRow("other job") << Stored{{Key::Job, "CIRCUS"}} << false;
        QTest::newRow("unemployed") << Stored{} << false;
    }
    void jobButtons()
    {
        QFETCH(Stored, stored);
        QFETCH(bool, work);
        GameFixture f;
        openBank(f, stored);
        QCOMPARE(f.control<QPushButton>(Window::frmBank, "cmdWork")->isEnabled(), work);
        QCOMPARE(f.control<QPushButton>(Window::frmBank, "Command3")->isEnabled(), !work);
    }

    void workShiftShowsTheWage()
    {
        GameFixture f;
        openBank(f, {{Key::Job, "BANK"}, {Key::Funds, "100"}, {Key::WrkTme, "3"}});
        f.click(Window::frmBank, "cmdWork");
        QCOMPARE(f.text(Window::frmBank, "Label13"), QStringLiteral("127"));
        QCOMPARE(f.stat(Key::WrkTme), QStringLiteral("4"));
        QCOMPARE(f.game().lblTime->text(), QStringLiteral("23"));
    }

    void interviewHiresAtTheBank()
    {
        GameFixture f;
        openBank(f, {{Key::Job, "ELECTRIC"}, {Key::Interview, "5"}});
        f.click(Window::frmBank, "Command3");
        QCOMPARE(f.dialogs().last(), QStringLiteral("Congratulations! You got the Job! We pay $27 per hour."));
        QCOMPARE(f.stat(Key::Job), QStringLiteral("BANK"));
        QCOMPARE(f.stat(Key::Complete), QStringLiteral("76"));
        QVERIFY(f.control<QPushButton>(Window::frmBank, "cmdWork")->isEnabled());
        QVERIFY(!f.control<QPushButton>(Window::frmBank, "Command3")->isEnabled());
    }

    // The bank is a place in town: its hotspot leads in, Return leads back to the Town Centre.
    void visitedFromTheTownCentre()
    {
        GameFixture f;
        f.startGame();
        f.click(Window::frmMain, QStringLiteral("mnuMap"));
        f.click(Window::frmWork, QStringLiteral("Label15"));
        f.settle();
        QVERIFY(f.isOpen(Window::frmBank));
        f.click(Window::frmBank, "Command2");
        f.settle();
        QVERIFY(!f.isOpen(Window::frmBank));
        QVERIFY(f.isOpen(Window::frmWork));
    }
};

QTEST_MAIN(BankWindowTest)
#include "test_bank_window.moc"
