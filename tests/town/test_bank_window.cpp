#include "GameFixture.h"

#include <QPushButton>
#include <QTest>

// The LOCAL BANK: the account, the loans, the two payments, the bank job's buttons, and what
// the player may type into the payment boxes.
namespace {

const QString Bank = QStringLiteral("frmBank");
const QString NotEnough = QStringLiteral("You do not have that much money!");

// Starts a game from a stored state ("Key=value;Key=value") and walks into the bank.
void openBank(GameFixture& f, const QString& stored)
{
    if (!stored.isEmpty())
        for (const QString& pair : stored.split(QLatin1Char(';')))
            f.set(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    f.startGame();
    f.open(Bank);
    f.dialogs().clear();
}

// The bank's part of the store, to see that a refused action changed nothing.
QStringList bankState(GameFixture& f)
{
    QStringList out;
    for (const char* key : {"Funds", "BankAmt", "Loans", "LoanPayment", "RentAmt", "Score"})
        out << QLatin1String(key) + QLatin1Char('=') + f.stat(QLatin1String(key));
    return out;
}

} // namespace

class BankWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The window reads the game when it opens; only the funds follow on their own.
    void opensWithTheGameAndFollowsTheFunds()
    {
        GameFixture f;
        openBank(f, QStringLiteral("Funds=350;BankAmt=1200;RentAmt=240;InterestRte=9"));
        QCOMPARE(f.window(Bank)->windowTitle(), QStringLiteral(" Welcome to the LOCAL BANK"));
        QCOMPARE(f.text(Bank, "Label9"), QStringLiteral("9"));
        QCOMPARE(f.text(Bank, "Label13"), QStringLiteral("350"));
        QCOMPARE(f.text(Bank, "Label11"), QStringLiteral("1200"));
        QCOMPARE(f.text(Bank, "Label20"), QStringLiteral("240"));
        QCOMPARE(f.text(Bank, "Label14"), QStringLiteral("Funds:    $"));

        f.game().lblFunds->setText(QStringLiteral("420"));
        f.set(QStringLiteral("InterestRte"), QStringLiteral("15"));
        f.advance(200);
        QCOMPARE(f.text(Bank, "Label13"), QStringLiteral("420"));
        QCOMPARE(f.text(Bank, "Label9"), QStringLiteral("9"));
    }

    // $100 at a time: exactly 100 may be moved, 99 is refused and nothing changes.
    void depositAndWithdraw_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("funds");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        QTest::newRow("deposit 100 of 100") << "Funds=100" << "Label2" << "0" << "100" << "100"
                                            << "Pimble deposited $100.";
        QTest::newRow("deposit onto a balance") << "Funds=250;BankAmt=300" << "Label2" << "150" << "400" << "400"
                                                << "Pimble deposited $100.";
        QTest::newRow("deposit with 99") << "Funds=99" << "Label2" << "99" << "<none>" << "0"
                                         << "You do not have $100 to deposit!";
        QTest::newRow("withdraw 100 of 100") << "Funds=5;BankAmt=100" << "Label3" << "105" << "0" << "0"
                                             << "Pimble withdrew $100.";
        QTest::newRow("withdraw from 99") << "Funds=5;BankAmt=99" << "Label3" << "5" << "99" << "99"
                                          << "You do not have $100 in your account sir.";
    }
    void depositAndWithdraw()
    {
        QFETCH(QString, stored);
        QFETCH(QString, control);
        QFETCH(QString, funds);
        QFETCH(QString, message);
        GameFixture f;
        openBank(f, stored);
        f.click(Bank, control);
        QCOMPARE(f.dialogs().texts(), QStringList{message});
        QCOMPARE(f.dialogs().messages.last().style, 64);
        QCOMPARE(f.game().lblFunds->text(), funds);
        QCOMPARE(f.stat(QStringLiteral("Funds")), funds);
        QCOMPARE(f.text(Bank, "Label13"), funds);
        QTEST(f.text(Bank, "Label11"), "shown");
        QTEST(f.stat(QStringLiteral("BankAmt")), "balance");
    }

    // $1000 a loan, at most five; the new total is $1000 a loan plus the rate on what was owed.
    void borrow_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("loans");
        QTest::addColumn<QString>("owed");
        QTest::addColumn<QString>("funds");
        QTest::addColumn<QString>("message");
        QTest::newRow("first loan, free of interest")
            << "Funds=10" << "1" << "1000" << "1010" << "Your loan has been accepted. Total amount payable $1000";
        QTest::newRow("second loan while 1000 is owed at 7")
            << "Funds=10;Loans=1;LoanPayment=1000" << "2" << "2070" << "1010"
            << "Your loan has been accepted. Total amount payable $2070";
        QTest::newRow("second loan while 500 is owed at 7")
            << "Loans=1;LoanPayment=500" << "2" << "2035" << "1000"
            << "Your loan has been accepted. Total amount payable $2035";
        QTest::newRow("rounds down") << "Loans=1;LoanPayment=999;InterestRte=9" << "2" << "2089" << "1000"
                                     << "Your loan has been accepted. Total amount payable $2089";
        QTest::newRow("fifth loan allowed") << "Loans=4;LoanPayment=4000" << "5" << "5280" << "1000"
                                            << "Your loan has been accepted. Total amount payable $5280";
        QTest::newRow("sixth loan refused")
            << "Funds=10;Loans=5;LoanPayment=5280" << "5" << "5280" << "10"
            << "You already have the maximum amount of loans, you cannot borrow any more money.";
    }
    void borrow()
    {
        QFETCH(QString, stored);
        QFETCH(QString, message);
        GameFixture f;
        openBank(f, stored);
        // The total is told before it is stored.
        QString owedWhileTold;
        f.dialogs().whileOpen = [&] { owedWhileTold = f.stat(QStringLiteral("LoanPayment")); };
        const QString owedBefore = f.stat(QStringLiteral("LoanPayment"));
        f.click(Bank, "Label7");
        QCOMPARE(f.dialogs().texts(), QStringList{message});
        QCOMPARE(f.dialogs().messages.last().style, 64);
        QCOMPARE(owedWhileTold, owedBefore);
        QTEST(f.stat(QStringLiteral("Loans")), "loans");
        QTEST(f.stat(QStringLiteral("LoanPayment")), "owed");
        QTEST(f.game().lblFunds->text(), "funds");
        QTEST(f.text(Bank, "Label13"), "funds");
    }

    // Borrowing uses the rate as it was when the bank opened, though the main window raised it.
    void borrowUsesTheRateReadAtOpening()
    {
        GameFixture f;
        openBank(f, QStringLiteral("Loans=1;LoanPayment=1000"));
        f.set(QStringLiteral("InterestRte"), QStringLiteral("50"));
        f.click(Bank, "Label7");
        QCOMPARE(f.stat(QStringLiteral("LoanPayment")), QStringLiteral("2070"));
    }

    void loanInformation_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("message");
        QTest::newRow("no loans") << "" << "You have 0 loans. You owe $0. Interest is calculated when you sleep.";
        QTest::newRow("two loans") << "Loans=2;LoanPayment=2070"
                                   << "You have 2 loans. You owe $2070. Interest is calculated when you sleep.";
    }
    void loanInformation()
    {
        QFETCH(QString, stored);
        QFETCH(QString, message);
        GameFixture f;
        openBank(f, stored);
        f.click(Bank, "Label15");
        QCOMPARE(f.dialogs().texts(), QStringList{message});
    }

    // Paying off the loan: in full only when typed exactly as owed; the loans are cleared
    // whenever the debt reaches 0; the checks refuse with nothing changed.
    void payLoan_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("funds");
        QTest::addColumn<QString>("owed");
        QTest::addColumn<QString>("loans");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("style");
        const QString debt = QStringLiteral("Funds=5000;Loans=2;LoanPayment=1000;Score=10");
        QTest::newRow("in full") << debt << "1000" << "4000" << "0" << "0" << "18"
                                 << "Your loan has been finalised...thankyou for using the LOCAL BANK!" << 64;
        QTest::newRow("in full, typed 1000.00") << debt << "1000.00" << "4000" << "0" << "0" << "10"
                                                << "You now have $0 left to pay off" << 64;
        QTest::newRow("in full, typed +1000") << debt << "+1000" << "4000" << "0" << "0" << "10"
                                              << "You now have $0 left to pay off" << 64;
        QTest::newRow("partial 400") << debt << "400" << "4600" << "600" << "2" << "10"
                                     << "You now have $600 left to pay off" << 64;
        QTest::newRow("partial with cents") << debt << "0.5" << "4999" << "999.5" << "2" << "10"
                                            << "You now have $999.5 left to pay off" << 64;
        QTest::newRow("nothing") << debt << "0" << "5000" << "1000" << "2" << "10"
                                 << "You now have $1000 left to pay off" << 64;
        QTest::newRow("all the funds") << "Funds=400;Loans=1;LoanPayment=1000" << "400" << "0" << "600" << "1"
                                       << "<none>" << "You now have $600 left to pay off" << 64;
        QTest::newRow("one more than the funds") << "Funds=400;Loans=1;LoanPayment=1000" << "401" << "400"
                                                 << "1000" << "1" << "<none>" << NotEnough << 16;
        QTest::newRow("more than owed") << debt << "1001" << "5000" << "1000" << "2" << "10"
                                        << "You only have $1000 in your loan!" << 16;
        QTest::newRow("no loans") << "Funds=5000;LoanPayment=1000" << "1000" << "5000" << "1000" << "<none>"
                                  << "<none>" << "You do not have any loans at the moment." << 64;
    }
    void payLoan()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, funds);
        GameFixture f;
        openBank(f, stored);
        f.dialogs().answer(typed);
        f.click(Bank, "Label16");
        QCOMPARE(f.dialogs().texts(), QStringList{message});
        QTEST(f.dialogs().messages.last().style, "style");
        QTEST(f.stat(QStringLiteral("LoanPayment")), "owed");
        QTEST(f.stat(QStringLiteral("Loans")), "loans");
        QTEST(f.stat(QStringLiteral("Score")), "score");
        QCOMPARE(f.game().lblFunds->text(), funds);
        QCOMPARE(f.stat(QStringLiteral("Funds")), funds);
        if (message.startsWith(QLatin1String("You do not have any loans"))) {
            QVERIFY(f.dialogs().inputs.isEmpty());
        } else {
            QCOMPARE(f.dialogs().inputs.size(), 1);
            QCOMPARE(f.dialogs().inputs[0].prompt, QStringLiteral("How much would you like to pay off your loan?"));
            QCOMPARE(f.dialogs().inputs[0].title, QStringLiteral("Pay money off loan..."));
            QCOMPARE(f.dialogs().inputs[0].defaultText, QStringLiteral("1000"));
        }
    }

    // Paying into the rent account, by the same rules; the owing shown follows a payment.
    void payRent_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("funds");
        QTest::addColumn<QString>("owing");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("style");
        const QString rent = QStringLiteral("Funds=1000;RentAmt=240;Score=4");
        QTest::newRow("in full") << rent << "240" << "760" << "0" << "12" << "Your rent is now paid in full. Thankyou!"
                                 << 64;
        QTest::newRow("in full, typed 240.0")
            << rent << "240.0" << "760" << "0" << "4" << "You now have $0 owing in your rent account." << 64;
        QTest::newRow("partial 100") << rent << "100" << "900" << "140" << "4"
                                     << "You now have $140 owing in your rent account." << 64;
        QTest::newRow("all the funds") << "Funds=100;RentAmt=240" << "100" << "0" << "140" << "<none>"
                                       << "You now have $140 owing in your rent account." << 64;
        QTest::newRow("one more than the funds") << "Funds=100;RentAmt=240" << "101" << "100" << "240" << "<none>"
                                                 << NotEnough << 16;
        QTest::newRow("more than owing") << rent << "241" << "1000" << "240" << "4"
                                         << "You only have $240 in your rent account!" << 16;
        QTest::newRow("nothing owing") << "Funds=1000;RentAmt=0" << "100" << "1000" << "0" << "<none>"
                                       << "You do not owe any rent at the moment!" << 64;
    }
    void payRent()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, funds);
        QFETCH(QString, owing);
        QFETCH(QString, message);
        GameFixture f;
        openBank(f, stored);
        f.dialogs().answer(typed);
        f.click(Bank, "Label19");
        QCOMPARE(f.dialogs().texts(), QStringList{message});
        QTEST(f.dialogs().messages.last().style, "style");
        QCOMPARE(f.stat(QStringLiteral("RentAmt")), owing);
        QCOMPARE(f.text(Bank, "Label20"), owing);
        QTEST(f.stat(QStringLiteral("Score")), "score");
        QCOMPARE(f.game().lblFunds->text(), funds);
        QCOMPARE(f.stat(QStringLiteral("Funds")), funds);
        if (message == QLatin1String("You do not owe any rent at the moment!")) {
            QVERIFY(f.dialogs().inputs.isEmpty());
        } else {
            QCOMPARE(f.dialogs().inputs.size(), 1);
            QCOMPARE(f.dialogs().inputs[0].prompt,
                     QStringLiteral("How much would you like to pay off your rent account?"));
            QCOMPARE(f.dialogs().inputs[0].title, QStringLiteral("Pay money into rent account..."));
            QCOMPARE(f.dialogs().inputs[0].defaultText, QStringLiteral("100"));
        }
    }

    // Whatever the player types into either payment box, a cancelled box does nothing, and a
    // text that is not a plain amount of 0 or more dollars is refused with a warning; nothing
    // changes and the game goes on.
    void hostileAmounts_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("negative");
        const struct { const char* row; const char* typed; bool negative; } amounts[] = {
            {"empty", "", false},
            {"blank", " ", false},
            {"word", "abc", false},
            {"too large", "1e400", false},
            {"exponent", "1e3", false},
            {"tiny exponent", "1e-300", false},
            {"nan", "nan", false},
            {"NaN", "NaN", false},
            {"Infinity", "Infinity", false},
            {"inf", "inf", false},
            {"decimal comma", "12,5", false},
            {"blanks around", " 12 ", false},
            {"blank after", "12 ", false},
            {"new line after", "12\n", false},
            {"dollar sign", "$100", false},
            {"words after", "100 dollars", false},
            {"hexadecimal", "0x10", false},
            {"two points", "1.2.3", false},
            {"point alone", ".", false},
            {"sign alone", "-", false},
            {"two signs", "+-5", false},
            {"thousands separator", "1,000", false},
            {"underscore", "1_000", false},
            {"fraction", "1/2", false},
            {"vulgar fraction", "\u00bd", false},
            {"arabic-indic digits", "\u0661\u0662", false},
            {"fullwidth digits", "\uff11\uff12", false},
            {"minus five", "-5", true},
            {"minus a cent", "-0.01", true},
            {"minus zero", "-0", true},
            {"minus everything", "-99999999", true},
        };
        for (const char* box : {"Label16", "Label19"}) {
            QTest::addRow("%s: cancelled", box) << box << true << QString() << false;
            for (const auto& a : amounts) {
                const QString typed = QString::fromUtf8(a.typed);
                QTest::addRow("%s: %s", box, a.row) << box << false << typed << a.negative;
            }
        }
    }
    void hostileAmounts()
    {
        QFETCH(QString, box);
        QFETCH(bool, cancel);
        QFETCH(QString, typed);
        QFETCH(bool, negative);
        GameFixture f;
        openBank(f, QStringLiteral("Funds=500;Loans=1;LoanPayment=1000;RentAmt=240;Score=6;BankAmt=300"));
        const QStringList before = bankState(f);
        f.dialogs().answer(cancel ? std::nullopt : std::optional<QString>(typed));
        f.click(Bank, box);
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
        QCOMPARE(f.text(Bank, "Label13"), QStringLiteral("500"));
        QCOMPARE(f.text(Bank, "Label20"), QStringLiteral("240"));

        // The game goes on: the hour passes and the bank still serves.
        f.advance(4500);
        QVERIFY(f.services().game());
        QCOMPARE(f.game().lblTime->text(), QStringLiteral("23"));
        f.dialogs().clear();
        f.dialogs().answer(QStringLiteral("100"));
        f.click(Bank, box);
        QCOMPARE(f.stat(QStringLiteral("Funds")), QStringLiteral("400"));
    }

    // A plain amount is read whatever its length: leading zeros and trailing decimal zeros
    // are the number they spell, and an amount beyond the funds, however large, is told so.
    void longAmounts_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("funds");
        const QString loanPaid = QStringLiteral("You now have $900 left to pay off");
        const QString rentPaid = QStringLiteral("You now have $140 owing in your rent account.");
        const struct {
            const char* row;
            QString typed;
            bool pays100;
        } amounts[] = {
            {"15 nines, just below the largest stored number", QStringLiteral("999999999999999"), false},
            {"1e15 written out", QStringLiteral("1000000000000000"), false},
            {"1e18 written out", QStringLiteral("1000000000000000000"), false},
            {"24 digits", QString(24, QLatin1Char('9')), false},
            {"25 digits", QString(25, QLatin1Char('9')), false},
            {"400 digits", QLatin1Char('1') + QString(399, QLatin1Char('0')), false},
            {"a thousand nines", QString(1000, QLatin1Char('9')), false},
            {"a huge amount with cents", QString(30, QLatin1Char('7')) + QStringLiteral(".25"), false},
            {"100 with 25 leading zeros", QStringLiteral("0000000000000000000000000100"), true},
            {"100 with 400 leading zeros", QString(400, QLatin1Char('0')) + QStringLiteral("100"), true},
            {"100 with 30 decimal zeros", QStringLiteral("100.") + QString(30, QLatin1Char('0')), true},
            {"100 with a plus and zeros", QStringLiteral("+000100.000"), true},
        };
        for (const char* box : {"Label16", "Label19"}) {
            const bool loan = QLatin1String(box) == QLatin1String("Label16");
            for (const auto& a : amounts)
                QTest::addRow("%s: %s", box, a.row)
                    << box << a.typed << (a.pays100 ? (loan ? loanPaid : rentPaid) : NotEnough)
                    << QString::fromLatin1(a.pays100 ? "400" : "500");
        }
    }
    void longAmounts()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, funds);
        GameFixture f;
        openBank(f, QStringLiteral("Funds=500;Loans=1;LoanPayment=1000;RentAmt=240;Score=6;BankAmt=300"));
        const QStringList before = bankState(f);
        f.dialogs().answer(typed);
        f.click(Bank, box);
        QCOMPARE(f.dialogs().texts(), QStringList{message});
        QCOMPARE(f.dialogs().messages[0].style, message == NotEnough ? 16 : 64);
        QCOMPARE(f.game().lblFunds->text(), funds);
        if (message == NotEnough)
            QCOMPARE(bankState(f), before);
    }

    // The bank job's buttons: enabled by the stored job when the bank opens, and a shift shows
    // the wage in the bank's own funds at once.
    void jobButtons_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<bool>("work");
        QTest::newRow("bank manager") << "BANK" << true;
        QTest::newRow("other job") << "CIRCUS" << false;
        QTest::newRow("unemployed") << "" << false;
    }
    void jobButtons()
    {
        QFETCH(QString, job);
        QFETCH(bool, work);
        GameFixture f;
        openBank(f, job.isEmpty() ? QString() : QStringLiteral("Job=") + job);
        QCOMPARE(f.control<QPushButton>(Bank, "cmdWork")->isEnabled(), work);
        QCOMPARE(f.control<QPushButton>(Bank, "Command3")->isEnabled(), !work);
    }

    void workShiftShowsTheWage()
    {
        GameFixture f;
        openBank(f, QStringLiteral("Job=BANK;Funds=100;WrkTme=3"));
        f.click(Bank, "cmdWork");
        QCOMPARE(f.text(Bank, "Label13"), QStringLiteral("127"));
        QCOMPARE(f.stat(QStringLiteral("WrkTme")), QStringLiteral("4"));
        QCOMPARE(f.game().lblTime->text(), QStringLiteral("23"));
    }

    void interviewHiresAtTheBank()
    {
        GameFixture f;
        openBank(f, QStringLiteral("Job=ELECTRIC;Interview=5"));
        f.click(Bank, "Command3");
        QCOMPARE(f.dialogs().last(), QStringLiteral("Congratulations! You got the Job! We pay $27 per hour."));
        QCOMPARE(f.stat(QStringLiteral("Job")), QStringLiteral("BANK"));
        QCOMPARE(f.stat(QStringLiteral("Complete")), QStringLiteral("76"));
        QVERIFY(f.control<QPushButton>(Bank, "cmdWork")->isEnabled());
        QVERIFY(!f.control<QPushButton>(Bank, "Command3")->isEnabled());
    }

    // The bank is a place in town: its hotspot leads in, Return leads back to the Town Centre.
    void visitedFromTheTownCentre()
    {
        GameFixture f;
        f.startGame();
        f.click(QStringLiteral("frmMain"), QStringLiteral("mnuMap"));
        f.click(QStringLiteral("frmWork"), QStringLiteral("Label15"));
        f.settle();
        QVERIFY(f.isOpen(Bank));
        f.click(Bank, "Command2");
        f.settle();
        QVERIFY(!f.isOpen(Bank));
        QVERIFY(f.isOpen(QStringLiteral("frmWork")));
    }
};

QTEST_MAIN(BankWindowTest)
#include "test_bank_window.moc"
