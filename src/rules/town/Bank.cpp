#include "Bank.h"

#include "rules/core/GameState.h"
#include "rules/core/NumberText.h"
#include "rules/core/Services.h"

#include <variant>

namespace {

Bank::Reply done(const QString& text, std::function<void()> afterwards = {})
{
    return Answer::doneWith(text, std::move(afterwards));
}

Bank::Reply refusal(const QString& text, Dialogs::Style style = Dialogs::Information)
{
    return Answer::refusal(text, style);
}

// A payment that the bank accepts: the amount typed and the debt it goes against.
struct Payment {
    double amount;
    double owed;
    bool inFull; // typed exactly as the bank writes the debt
};

// What the player typed into a payment box against a debt written as owedText: the payment,
// or the refusal that tells why it cannot be made. Any length of digits is read; an amount
// beyond the funds is told so.
std::variant<Payment, Bank::Reply> check(const GameState& g, const QString& typed, const QString& offer,
                                         const QString& owedText, const QString& account)
{
    const std::optional<double> amount = parseTypedAmount(typed);
    if (!amount)
        return refusal(Bank::tr("Please type the amount as a number of dollars, such as %1, using only the "
                                "digits 0 to 9 and at most one decimal point.")
                           .arg(offer),
                       Dialogs::Exclamation);
    // Paying a negative amount would raise the funds and the debt together: free money.
    if (typed.startsWith(QLatin1Char('-')))
        return refusal(Bank::tr("You cannot pay a negative amount. Please type how many dollars you would "
                                "like to pay."),
                       Dialogs::Exclamation);
    if (g.lblFunds->value() - *amount < 0)
        return refusal(Bank::tr("You do not have that much money!"), Dialogs::Critical);
    const double owed = toNumber(owedText);
    if (owed - *amount < 0)
        return refusal(Bank::tr("You only have $%1 in your %2!").arg(shownMoney(owedText), account), Dialogs::Critical);
    // Typed as the bank writes the debt: as held, or as the player's language shows it.
    return Payment{*amount, owed, typed == owedText || typed == shownMoney(owedText)};
}

} // namespace

Bank::Bank(Services& services, GameState& game)
    : s(services), game_(game), rate_(s.get(Key::InterestRte, QStringLiteral("7")))
{
}

Bank::Reply Bank::deposit()
{
    if (game_.isStopped())
        return {};
    if (game_.lblFunds->value() < 100)
        return refusal(tr("You do not have $100 to deposit!"));
    game_.pay(100);
    s.add(Key::BankAmt, 100);
    return done(tr("Pimble deposited $100."));
}

Bank::Reply Bank::withdraw()
{
    if (game_.isStopped())
        return {};
    const double balance = s.number(Key::BankAmt, QStringLiteral("0"));
    if (balance < 100)
        return refusal(tr("You do not have $100 in your account sir."));
    s.put(Key::BankAmt, balance - 100);
    game_.earn(100);
    return done(tr("Pimble withdrew $100."));
}

Bank::Reply Bank::borrow()
{
    if (game_.isStopped())
        return {};
    const double loans = s.number(Key::Loans, QStringLiteral("0"));
    if (loans >= 5)
        return refusal(tr("You already have the maximum amount of loans, you cannot borrow any more money."));
    const double n = loans + 1;
    s.put(Key::Loans, n);
    game_.earn(1000);

    // The new total: $1000 for every loan counted, plus the rate on the board on what was
    // owed so far. The first loan is therefore free of interest.
    const double owed = s.number(Key::LoanPayment, QStringLiteral("0"));
    const double total = Int(owed * (toNumber(rate_) / 100) + 1000 * n);
    return done(tr("Your loan has been accepted. Total amount payable $%1").arg(shownMoney(numberText(total))),
                [this, total] { s.put(Key::LoanPayment, total); });
}

Bank::Reply Bank::loanInformation() const
{
    // The count picks the words' form; the figures are shown as held.
    const QString loans = s.get(Key::Loans, QStringLiteral("0"));
    return done(tr("You have %1 loans. You owe $%2. Interest is calculated when you sleep.", nullptr, count(loans))
                    .arg(shownNumber(loans), shownMoney(s.get(Key::LoanPayment, QStringLiteral("0")))));
}

std::optional<Bank::Reply> Bank::loanPaymentRefused() const
{
    if (s.number(Key::Loans, QStringLiteral("0")) <= 0)
        return refusal(tr("You do not have any loans at the moment."));
    return std::nullopt;
}

Bank::Question Bank::loanQuestion()
{
    return {tr("How much would you like to pay off your loan?"), tr("Pay money off loan..."), QStringLiteral("1000")};
}

Bank::Reply Bank::payLoan(const QString& typed)
{
    if (game_.isStopped())
        return {};
    const auto checked =
        check(game_, typed, loanQuestion().offer, s.get(Key::LoanPayment, QStringLiteral("0")), tr("loan"));
    if (const Reply* refused = std::get_if<Reply>(&checked))
        return *refused;
    const Payment pay = std::get<Payment>(checked);

    // A partial payment does not reduce the number of loans; clearing the debt does.
    auto clearLoans = [this, cleared = pay.owed - pay.amount == 0] {
        if (cleared)
            s.put(Key::Loans, QStringLiteral("0"));
    };
    if (pay.inFull) {
        s.add(Key::Score, 8);
        s.put(Key::LoanPayment, QStringLiteral("0"));
        game_.pay(pay.amount);
        return done(tr("Your loan has been finalised...thankyou for using the LOCAL BANK!"), clearLoans);
    }
    game_.pay(pay.amount);
    s.put(Key::LoanPayment, pay.owed - pay.amount);
    return done(tr("You now have $%1 left to pay off").arg(shownMoney(s.get(Key::LoanPayment, QStringLiteral("0")))),
                clearLoans);
}

std::optional<Bank::Reply> Bank::rentPaymentRefused() const
{
    if (s.number(Key::RentAmt, QStringLiteral("0")) <= 0)
        return refusal(tr("You do not owe any rent at the moment!"));
    return std::nullopt;
}

Bank::Question Bank::rentQuestion()
{
    return {tr("How much would you like to pay off your rent account?"), tr("Pay money into rent account..."),
            QStringLiteral("100")};
}

Bank::Reply Bank::payRent(const QString& typed)
{
    if (game_.isStopped())
        return {};
    const auto checked =
        check(game_, typed, rentQuestion().offer, s.get(Key::RentAmt, QStringLiteral("0")), tr("rent account"));
    if (const Reply* refused = std::get_if<Reply>(&checked))
        return *refused;
    const Payment pay = std::get<Payment>(checked);

    // The rent account counts nothing else: paid off in part or in full, only the owing changes.
    if (pay.inFull) {
        s.put(Key::RentAmt, QStringLiteral("0"));
        game_.pay(pay.amount);
        s.add(Key::Score, 8);
        return done(tr("Your rent is now paid in full. Thankyou!"));
    }
    s.put(Key::RentAmt, pay.owed - pay.amount);
    game_.pay(pay.amount);
    return done(tr("You now have $%1 owing in your rent account.").arg(shownMoney(s.get(Key::RentAmt, QStringLiteral("0")))));
}
