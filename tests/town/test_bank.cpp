/*
 * Tests Bank's rules on a WindowlessGame seeded from Stored values. Each test checks a Reply's
 * text, style and done flag, then the store and the funds label. Some replies carry an afterwards
 * step. A borrowed total and a cleared loan count reach the store only when read() runs it, so
 * tests look at the store both before and after. bankState snapshots the bank's keys, which shows
 * that a refusal changed nothing.
 */
#include "RuleFixture.h"

#include "rules/town/Bank.h"

#include <QTest>

#include <memory>

// The LOCAL BANK's rules, without its window: the account, the loans, the two payments, and
// what the player may type into the payment boxes.
namespace {

// The texts the bank refuses with. Tests compare them exactly and also use them to pick which rows
// are refusals.
const QString NotEnough = QStringLiteral("You do not have that much money!");
const QString NoLoans = QStringLiteral("You do not have any loans at the moment.");
const QString NothingOwing = QStringLiteral("You do not owe any rent at the moment!");

// The player has read what the bank said: what it waited for is done.
void read(const Bank::Reply& reply)
{
    // A reply without an afterwards step leaves nothing to run.
    if (reply.afterwards)
        reply.afterwards();
}

// The bank's part of the store, to see that a refused action changed nothing.
QStringList bankState(RuleFixture& f)
{
    QStringList out;
    for (const QLatin1String key : {Key::Funds, Key::BankAmt, Key::Loans, Key::LoanPayment, Key::RentAmt, Key::Score})
        out << key + QLatin1Char('=') + f.stat(key);
    return out;
}

// A debt and rent owing, with funds of 500.
const Stored Owing = {{Key::Funds, "500"},  {Key::Loans, "1"},   {Key::LoanPayment, "1000"},
                      {Key::RentAmt, "240"}, {Key::Score, "6"}, {Key::BankAmt, "300"}};

} // namespace

class BankTest : public QObject {
    Q_OBJECT
private slots:
    // $100 at a time: exactly 100 may be moved, 99 is refused and nothing changes.
    void depositAndWithdraw_data()
    {
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<bool>("deposit"); // or withdraw
        QTest::addColumn<QString>("funds");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("done");
        // Funds 100 become 0 and the balance becomes 100. With funds 250 and a balance of 300,
        // they become 150 and 400.
        QTest::newRow("deposit 100 of 100")
            << Stored{{Key::Funds, "100"}} << true << "0" << "100" << "Pimble deposited $100." << true;
        QTest::newRow("deposit onto a balance") << Stored{{Key::Funds, "250"}, {Key::BankAmt, "300"}} << true << "150"
                                                << "400" << "Pimble deposited $100." << true;
        QTest::newRow("deposit with 99") << Stored{{Key::Funds, "99"}} << true << "99" << "<none>"
                                         << "You do not have $100 to deposit!" << false;
        // The $100 withdrawn is added to funds 5, giving 105, and leaves the balance at 0.
        QTest::newRow("withdraw 100 of 100") << Stored{{Key::Funds, "5"}, {Key::BankAmt, "100"}} << false << "105"
                                             << "0" << "Pimble withdrew $100." << true;
        QTest::newRow("withdraw from 99") << Stored{{Key::Funds, "5"}, {Key::BankAmt, "99"}} << false << "5" << "99"
                                          << "You do not have $100 in your account sir." << false;
    }
    void depositAndWithdraw()
    {
        QFETCH(Stored, stored);
        QFETCH(bool, deposit);
        QFETCH(QString, funds);
        WindowlessGame g(stored);
        Bank bank(g.services(), *g.state);
        // Neither call takes an amount: each moves $100.
        const Bank::Reply reply = deposit ? bank.deposit() : bank.withdraw();
        QTEST(reply.text, "message");
        QCOMPARE(reply.style, Dialogs::Information);
        QTEST(reply.done, "done");
        // The funds label and the stored funds must agree.
        QCOMPARE(g.state->lblFunds->text(), funds);
        QCOMPARE(g.f.stat(Key::Funds), funds);
        QTEST(g.f.stat(Key::BankAmt), "balance");
    }

    // $1000 a loan, at most five; the new total is $1000 a loan plus the rate on what was owed.
    void borrow_data()
    {
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<QString>("loans");
        QTest::addColumn<QString>("owed");
        QTest::addColumn<QString>("funds");
        QTest::addColumn<QString>("message");
        // The total is $1000 per loan after borrowing plus the rate, rounded down, on what was
        // owed before. A first loan owes 1000 with nothing before. Funds rise by 1000.
        QTest::newRow("first loan, free of interest") << Stored{{Key::Funds, "10"}} << "1" << "1000" << "1010"
                                                      << "Your loan has been accepted. Total amount payable $1000";
        // 2 × 1000 + 7% of 1000 = 2070. These rows store no rate and still expect 7.
        QTest::newRow("second loan while 1000 is owed at 7")
            << Stored{{Key::Funds, "10"}, {Key::Loans, "1"}, {Key::LoanPayment, "1000"}} << "2" << "2070" << "1010"
            << "Your loan has been accepted. Total amount payable $2070";
        // 2 × 1000 + 7% of 500 = 2035. The rate falls on the debt, not on the new loan.
        QTest::newRow("second loan while 500 is owed at 7")
            << Stored{{Key::Loans, "1"}, {Key::LoanPayment, "500"}} << "2" << "2035" << "1000"
            << "Your loan has been accepted. Total amount payable $2035";
        // 9% of 999 is 89.91, kept as 89, so 2000 + 89 = 2089.
        QTest::newRow("rounds down") << Stored{{Key::Loans, "1"}, {Key::LoanPayment, "999"}, {Key::InterestRte, "9"}}
                                     << "2" << "2089" << "1000"
                                     << "Your loan has been accepted. Total amount payable $2089";
        // Four loans owing 4000 become five: 5 × 1000 + 7% of 4000 = 5280.
        QTest::newRow("fifth loan allowed") << Stored{{Key::Loans, "4"}, {Key::LoanPayment, "4000"}} << "5" << "5280"
                                            << "1000" << "Your loan has been accepted. Total amount payable $5280";
        // With five loans the count, the total and the funds all stay as stored.
        QTest::newRow("sixth loan refused")
            << Stored{{Key::Funds, "10"}, {Key::Loans, "5"}, {Key::LoanPayment, "5280"}} << "5" << "5280" << "10"
            << "You already have the maximum amount of loans, you cannot borrow any more money.";
    }
    void borrow()
    {
        QFETCH(Stored, stored);
        QFETCH(QString, message);
        WindowlessGame g(stored);
        Bank bank(g.services(), *g.state);
        // Read before borrowing, to show the reply announces the total while the store still holds
        // the old one.
        const QString owedBefore = g.f.stat(Key::LoanPayment);
        const Bank::Reply reply = bank.borrow();
        QCOMPARE(reply.text, message);
        QCOMPARE(reply.style, Dialogs::Information);
        // The total is told before it is stored.
        QCOMPARE(g.f.stat(Key::LoanPayment), owedBefore);
        // Only now do the loan count, the total and the funds change.
        read(reply);
        QTEST(g.f.stat(Key::Loans), "loans");
        QTEST(g.f.stat(Key::LoanPayment), "owed");
        QTEST(g.state->lblFunds->text(), "funds");
        QTEST(g.f.stat(Key::Funds), "funds");
    }

    // Borrowing charges the rate on the board when the bank was entered, though the main
    // window raised it meanwhile.
    void borrowChargesTheRateOnTheBoard()
    {
        WindowlessGame g({{Key::Loans, "1"}, {Key::LoanPayment, "1000"}, {Key::InterestRte, "9"}});
        Bank bank(g.services(), *g.state);
        // The store's rate is raised after the bank was made, so only the bank's own copy can give
        // the expected total.
        g.f.seed({{Key::InterestRte, "50"}});
        QCOMPARE(bank.rate(), QStringLiteral("9"));
        read(bank.borrow());
        // 2 × 1000 + 9% of 1000 = 2090. With the raised rate of 50 it would have been 2500.
        QCOMPARE(g.f.stat(Key::LoanPayment), QStringLiteral("2090"));
    }

    void loanInformation_data()
    {
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<QString>("message");
        // With nothing stored, both the loan count and the amount owed are told as 0.
        QTest::newRow("no loans") << Stored{}
                                  << "You have 0 loans. You owe $0. Interest is calculated when you sleep.";
        QTest::newRow("two loans") << Stored{{Key::Loans, "2"}, {Key::LoanPayment, "2070"}}
                                   << "You have 2 loans. You owe $2070. Interest is calculated when you sleep.";
    }
    void loanInformation()
    {
        QFETCH(Stored, stored);
        WindowlessGame g(stored);
        // A temporary bank is enough, since only the text and style of this reply are checked.
        const Bank::Reply reply = Bank(g.services(), *g.state).loanInformation();
        QTEST(reply.text, "message");
        QCOMPARE(reply.style, Dialogs::Information);
    }

    // Paying off the loan: in full only when typed exactly as owed; the loans are cleared
    // whenever the debt reaches 0, once the player has read so; the checks refuse with
    // nothing changed.
    void payLoan_data()
    {
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("funds");
        QTest::addColumn<QString>("owed");
        QTest::addColumn<QString>("loans");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("style");
        // Funds 5000 against 1000 owed on two loans, with a score of 10.
        const Stored debt = {{Key::Funds, "5000"}, {Key::Loans, "2"}, {Key::LoanPayment, "1000"}, {Key::Score, "10"}};
        const Stored small = {{Key::Funds, "400"}, {Key::Loans, "1"}, {Key::LoanPayment, "1000"}};
        // Only "1000", typed exactly as owed, finalises: funds 4000, owed 0, loans 0, and the
        // score goes from 10 to 18.
        QTest::newRow("in full") << debt << "1000" << "4000" << "0" << "0" << "18"
                                 << "Your loan has been finalised...thankyou for using the LOCAL BANK!" << 64;
        // "1000.00" and "+1000" also clear the debt and the loans, but they keep the score at 10
        // and give the partial message with $0.
        QTest::newRow("in full, typed 1000.00")
            << debt << "1000.00" << "4000" << "0" << "0" << "10" << "You now have $0 left to pay off" << 64;
        QTest::newRow("in full, typed +1000")
            << debt << "+1000" << "4000" << "0" << "0" << "10" << "You now have $0 left to pay off" << 64;
        QTest::newRow("partial 400") << debt << "400" << "4600" << "600" << "2" << "10"
                                     << "You now have $600 left to pay off" << 64;
        // Paying 0.5 leaves 999.5 owed, and this row expects the funds to read 4999.
        QTest::newRow("partial with cents") << debt << "0.5" << "4999" << "999.5" << "2" << "10"
                                            << "You now have $999.5 left to pay off" << 64;
        QTest::newRow("nothing") << debt << "0" << "5000" << "1000" << "2" << "10"
                                 << "You now have $1000 left to pay off" << 64;
        QTest::newRow("all the funds") << small << "400" << "0" << "600" << "1" << "<none>"
                                       << "You now have $600 left to pay off" << 64;
        QTest::newRow("one more than the funds")
            << small << "401" << "400" << "1000" << "1" << "<none>" << NotEnough << 16;
        // One dollar over the debt is refused, and the message names the debt.
        QTest::newRow("more than owed") << debt << "1001" << "5000" << "1000" << "2" << "10"
                                        << "You only have $1000 in your loan!" << 16;
        // A loan total is stored but no loan count, and the bank still refuses before the box. The
        // refusal follows the count.
        QTest::newRow("no loans") << Stored{{Key::Funds, "5000"}, {Key::LoanPayment, "1000"}} << "1000" << "5000"
                                  << "1000" << "<none>" << "<none>" << NoLoans << 64;
    }
    void payLoan()
    {
        QFETCH(Stored, stored);
        QFETCH(QString, typed);
        QFETCH(QString, funds);
        QFETCH(QString, message);
        WindowlessGame g(stored);
        Bank bank(g.services(), *g.state);
        const QString loansBefore = g.f.stat(Key::Loans);
        // With no loans the bank refuses before the box opens.
        const std::optional<Bank::Reply> refused = bank.loanPaymentRefused();
        // Only the NoLoans row expects a refusal before the box. Every other row goes on to
        // payLoan with the typed text.
        QCOMPARE(refused.has_value(), message == NoLoans);
        const Bank::Reply reply = refused ? *refused : bank.payLoan(typed);
        QCOMPARE(reply.text, message);
        QTEST(int(reply.style), "style");
        // The loan count stays as it was until the player has read the reply, even on the row that
        // pays in full.
        QCOMPARE(g.f.stat(Key::Loans), loansBefore);
        read(reply);
        QTEST(g.f.stat(Key::LoanPayment), "owed");
        QTEST(g.f.stat(Key::Loans), "loans");
        QTEST(g.f.stat(Key::Score), "score");
        QCOMPARE(g.state->lblFunds->text(), funds);
        QCOMPARE(g.f.stat(Key::Funds), funds);
    }

    // Paying into the rent account, by the same rules.
    void payRent_data()
    {
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("funds");
        QTest::addColumn<QString>("owing");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("style");
        // Funds 1000 against 240 owing, with a score of 4.
        const Stored rent = {{Key::Funds, "1000"}, {Key::RentAmt, "240"}, {Key::Score, "4"}};
        const Stored poor = {{Key::Funds, "100"}, {Key::RentAmt, "240"}};
        // The exact "240" pays in full and raises the score from 4 to 12. "240.0" pays too, but it
        // keeps the score at 4 and gives the partial message.
        QTest::newRow("in full") << rent << "240" << "760" << "0" << "12" << "Your rent is now paid in full. Thankyou!"
                                 << 64;
        QTest::newRow("in full, typed 240.0")
            << rent << "240.0" << "760" << "0" << "4" << "You now have $0 owing in your rent account." << 64;
        QTest::newRow("partial 100") << rent << "100" << "900" << "140" << "4"
                                     << "You now have $140 owing in your rent account." << 64;
        // Funds 100 against 240: paying all 100 leaves 140 owing. 101 is refused with everything
        // unchanged.
        QTest::newRow("all the funds") << poor << "100" << "0" << "140" << "<none>"
                                       << "You now have $140 owing in your rent account." << 64;
        QTest::newRow("one more than the funds") << poor << "101" << "100" << "240" << "<none>" << NotEnough << 16;
        QTest::newRow("more than owing") << rent << "241" << "1000" << "240" << "4"
                                         << "You only have $240 in your rent account!" << 16;
        // A stored rent of 0 is refused before the box.
        QTest::newRow("nothing owing") << Stored{{Key::Funds, "1000"}, {Key::RentAmt, "0"}} << "100" << "1000" << "0"
                                       << "<none>" << NothingOwing << 64;
    }
    void payRent()
    {
        QFETCH(Stored, stored);
        QFETCH(QString, typed);
        QFETCH(QString, funds);
        QFETCH(QString, message);
        WindowlessGame g(stored);
        Bank bank(g.services(), *g.state);
        // With nothing owing the bank refuses before the box opens.
        const std::optional<Bank::Reply> refused = bank.rentPaymentRefused();
        QCOMPARE(refused.has_value(), message == NothingOwing);
        const Bank::Reply reply = refused ? *refused : bank.payRent(typed);
        QCOMPARE(reply.text, message);
        QTEST(int(reply.style), "style");
        read(reply);
        QTEST(g.f.stat(Key::RentAmt), "owing");
        QTEST(g.f.stat(Key::Score), "score");
        QCOMPARE(g.state->lblFunds->text(), funds);
        QCOMPARE(g.f.stat(Key::Funds), funds);
    }

    // Whatever the player types into either payment box, a text that is not a plain amount
    // of 0 or more dollars is refused with a warning; nothing changes and the game goes on.
    void hostileAmounts_data()
    {
        QTest::addColumn<bool>("loan"); // or rent
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("negative");
        // 31 texts, each tried on both boxes: 62 rows, named like "loan: word".
        const struct {
            const char* row;
            const char* typed;
            // Only the four rows that are a minus sign followed by digits expect "negative" in the
            // warning. "-" alone and "+-5" do not.
            bool negative;
        } amounts[] = {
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
        for (const bool loan : {true, false})
            for (const auto& a : amounts)
                QTest::addRow("%s: %s", loan ? "loan" : "rent", a.row)
                    << loan << QString::fromUtf8(a.typed) << a.negative;
    }
    void hostileAmounts()
    {
        QFETCH(bool, loan);
        QFETCH(QString, typed);
        QFETCH(bool, negative);
        // Owing gives funds 500, a debt of 1000 on one loan, and 240 of rent owing.
        WindowlessGame g(Owing);
        Bank bank(g.services(), *g.state);
        const QStringList before = bankState(g.f);
        const Bank::Reply reply = loan ? bank.payLoan(typed) : bank.payRent(typed);
        read(reply);
        QCOMPARE(reply.style, Dialogs::Exclamation);
        QVERIFY(!reply.done);
        QCOMPARE(reply.text.contains(QLatin1String("negative")), negative);
        // The whole bank part of the store is unchanged, read() included.
        QCOMPARE(bankState(g.f), before);

        // The game goes on: the hour passes and the bank still serves.
        g.f.advance(4500);
        QVERIFY(!g.state->isOver());
        QCOMPARE(g.state->lblTime->text(), QStringLiteral("23"));
        // A plain 100 then pays as usual, taking funds from 500 to 400.
        read(loan ? bank.payLoan(QStringLiteral("100")) : bank.payRent(QStringLiteral("100")));
        QCOMPARE(g.f.stat(Key::Funds), QStringLiteral("400"));
    }

    // A plain amount is read whatever its length: leading zeros and trailing decimal zeros
    // are the number they spell, and an amount beyond the funds, however large, is told so.
    void longAmounts_data()
    {
        QTest::addColumn<bool>("loan"); // or rent
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("funds");
        // The texts for 100 paid from Owing: the loan goes from 1000 to 900, the rent from 240 to
        // 140.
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
        for (const bool loan : {true, false})
            for (const auto& a : amounts)
                QTest::addRow("%s: %s", loan ? "loan" : "rent", a.row)
                    << loan << a.typed << (a.pays100 ? (loan ? loanPaid : rentPaid) : NotEnough)
                    << QString::fromLatin1(a.pays100 ? "400" : "500");
    }
    void longAmounts()
    {
        QFETCH(bool, loan);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        WindowlessGame g(Owing);
        Bank bank(g.services(), *g.state);
        const QStringList before = bankState(g.f);
        const Bank::Reply reply = loan ? bank.payLoan(typed) : bank.payRent(typed);
        read(reply);
        QCOMPARE(reply.text, message);
        // Refusals come with the Critical style and payments with Information.
        QCOMPARE(reply.style, message == NotEnough ? Dialogs::Critical : Dialogs::Information);
        QTEST(g.state->lblFunds->text(), "funds");
        // Only a refusal is checked to leave the whole bank part of the store as it was. A payment
        // changes it on purpose.
        if (message == NotEnough)
            QCOMPARE(bankState(g.f), before);
    }

    // Once the game has ended the bank does nothing and says nothing.
    void nothingAfterTheGame()
    {
        WindowlessGame g(Owing);
        Bank bank(g.services(), *g.state);
        // The game is stopped before any action, and the snapshot is taken after the stop.
        g.state->stop();
        const QStringList before = bankState(g.f);
        // All five actions are tried, including both payments with a plain 100 that would
        // otherwise be accepted.
        for (const Bank::Reply& reply : {bank.deposit(), bank.withdraw(), bank.borrow(),
                                         bank.payLoan(QStringLiteral("100")), bank.payRent(QStringLiteral("100"))}) {
            QVERIFY(reply.text.isEmpty());
            QVERIFY(!reply.done);
            // No afterwards step either, so reading the reply later could change nothing.
            QVERIFY(!reply.afterwards);
        }
        QCOMPARE(bankState(g.f), before);
    }
};

// Runs the tests without a GUI application, since the bank's rules need only QtCore.
QTEST_GUILESS_MAIN(BankTest)
#include "test_bank.moc"
