/*
 * Builds the bank window and moves money between the game's funds, the account balance, the loan
 * total and the rent owing, all held in the store behind s. Each action reads the store or the
 * main game's funds label, checks one limit, writes the new values back, refreshes its own labels
 * and ends with a message. The two payments go through askAmount, which yields nothing after a
 * cancel or a refused entry, then compare the typed text with the owed text held in hidden labels.
 * load must run when the window opens, since it reads the rate that borrow later uses.
 */
#include "frmBank.h"

#include "core/Controls.h"
#include "core/GameState.h"
#include "core/GameTimer.h"
#include "core/NumberText.h"
#include "core/Twips.h"
#include "town/Employment.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {
// The window's client size, in the same units as the positions given to twipsRect; the separators
// and the greeting are sized from ClientWidth.
constexpr int ClientWidth = 4455;
constexpr int ClientHeight = 4695;

// A sunken horizontal rule at the given top, inset 120 on each side: with a width of 4455 it spans
// 4215.
QFrame* separator(QWidget* parent, int top)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    f->setGeometry(twipsRect(120, top, ClientWidth - 240, 30));
    return f;
}

// A hidden label starting at "0", used by the payments as a holding place for text rather than for
// display.
QLabel* hidden(QWidget* parent, const char* name)
{
    QLabel* l = textLabel(parent, QStringLiteral("0"), false, name);
    l->hide();
    return l;
}
} // namespace

// Lays out the picture, greeting, money moves, rate and loan links, rent and balance rows and job
// buttons, then connects each clickable to its action; the value labels get their real figures
// only from load and the actions.
frmBank::frmBank(Services& services)
    : GameWindow(services, QStringLiteral(" Welcome to the LOCAL BANK"), ClientWidth, ClientHeight)
{
    auto* picture = new Picture(QStringLiteral("bank"), this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setAccessibleName(QStringLiteral("The LOCAL BANK"));
    picture->setGeometry(twipsRect(120, 120, 600, 600));

    auto* greeting = textLabel(this,
                               QStringLiteral("Hello and welcome to the LOCAL BANK. Your first loan is Interest "
                                              "Free for the first day! Interest is calculated daily afterwards."),
                               false, "Label1");
    greeting->setWordWrap(true);
    greeting->setGeometry(twipsRect(840, 120, ClientWidth - 960, 1080));

    separator(this, 1260);

    // Moving money: $100 in or out of the account, or a $1000 loan.
    const struct {
        const char* name;
        const char* text;
        const char* amountName;
        const char* amount;
        const char* tip;
    } moves[] = {
        {"Label2", "Deposit", "Label4", "$100", "Put $100 of Pimble's funds into his account"},
        {"Label3", "Withdraw", "Label5", "$100", "Take $100 out of Pimble's account"},
        {"Label7", "Borrow", "Label8", "$1000", "Borrow $1000 from the bank (at most five loans)"},
    };
    // Rows start at 1380 and step 330, so Deposit, Withdraw and Borrow sit at 1380, 1710 and 2040;
    // the two loan links on the right are placed at 1710 and 2040 to line up with the last two.
    ClickLabel* moveLabels[3];
    int top = 1380;
    for (int i = 0; i < 3; ++i) {
        moveLabels[i] = linkLabel(this, moves[i].name, QLatin1String(moves[i].text), QLatin1String(moves[i].tip));
        place(moveLabels[i], 240, top);
        place(textLabel(this, QLatin1String(moves[i].amount), false, moves[i].amountName), 1320, top, 720, 285);
        top += 330;
    }

    // The rate row shares Deposit's top; the percent sign sits in an inner layout with no spacing
    // so it stands right against Label9.
    QHBoxLayout* rate = labelRow(this, 2160, 1380, ClientWidth - 2280, 285, 60);
    rate->addWidget(textLabel(this, QStringLiteral("Current Rate"), false, "Label6"));
    auto* percent = new QHBoxLayout;
    percent->setSpacing(0);
    percent->addWidget(Label9 = textLabel(this, QStringLiteral("7"), false, "Label9"));
    percent->addWidget(textLabel(this, QStringLiteral("%"), false, "Label10"));
    rate->addLayout(percent);
    rate->addStretch();
    ClickLabel* Label15 = linkLabel(this, "Label15", QStringLiteral("Loan Information"),
                                    QStringLiteral("How many loans Pimble has and how much he owes"));
    place(Label15, 2160, 1710);
    ClickLabel* Label16 = linkLabel(this, "Label16", QStringLiteral("Pay money into Loan"),
                                    QStringLiteral("Pay money off Pimble's loans"));
    place(Label16, 2160, 2040);

    separator(this, 2430);

    QHBoxLayout* rent = labelRow(this, 240, 2550, 2400, 285);
    rent->addWidget(textLabel(this, QStringLiteral("Rent Owing $"), false, "Label21"));
    rent->addWidget(Label20 = textLabel(this, QStringLiteral("0"), true, "Label20"));
    rent->addStretch();
    ClickLabel* Label19 = linkLabel(this, "Label19", QStringLiteral("Pay money in Rent Account"),
                                    QStringLiteral("Pay the rent Pimble owes"));
    place(Label19, 240, 2880);

    separator(this, 3270);

    QHBoxLayout* account = labelRow(this, 240, 3390, 3000, 285);
    account->addWidget(textLabel(this, QStringLiteral("Account: $"), false, "Label12"));
    account->addWidget(Label11 = textLabel(this, QStringLiteral("0"), true, "Label11"));
    account->addStretch();
    QHBoxLayout* funds = labelRow(this, 240, 3720, 3000, 285);
    funds->addWidget(textLabel(this, QStringLiteral("Funds:    $"), false, "Label14"));
    funds->addWidget(Label13 = textLabel(this, QStringLiteral("0"), true, "Label13"));
    funds->addStretch();

    // The bank job's buttons, as at every workplace, and the way back to town.
    Command3 = new QPushButton(QStringLiteral("&Interview..."), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    place(Command3, 120, 4200, 1335, 375);
    cmdWork = new QPushButton(QStringLiteral("&Work"), this);
    cmdWork->setObjectName(QStringLiteral("cmdWork"));
    // Work stays off until load finds the BANK job or an interview succeeds; both of those then
    // disable Interview.
    cmdWork->setEnabled(false);
    place(cmdWork, 1560, 4200, 1335, 375);
    Command2 = new QPushButton(QStringLiteral("&Return..."), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    place(Command2, 3000, 4200, 1335, 375);

    // The payments write the typed amount and the owed amount into these and compare them as text.
    lblPay = hidden(this, "lblPay");
    lblAmt = hidden(this, "lblAmt");
    lblRentPay = hidden(this, "lblRentPay");
    lblRentAmt = hidden(this, "lblRentAmt");

    connect(moveLabels[0], &ClickLabel::clicked, this, &frmBank::deposit);
    connect(moveLabels[1], &ClickLabel::clicked, this, &frmBank::withdraw);
    connect(moveLabels[2], &ClickLabel::clicked, this, &frmBank::borrow);
    connect(Label15, &ClickLabel::clicked, this, &frmBank::loanInformation);
    connect(Label16, &ClickLabel::clicked, this, &frmBank::payLoan);
    connect(Label19, &ClickLabel::clicked, this, &frmBank::payRent);
    connect(cmdWork, &QPushButton::clicked, this, &frmBank::work);
    connect(Command3, &QPushButton::clicked, this, &frmBank::interview);
    // Return goes to the town window, not the main one.
    connect(Command2, &QPushButton::clicked, this, [this] { returnTo(Window::frmWork); });

    // Only the funds follow the game on their own while the bank is open.
    Timer1 = new GameTimer(s.scheduler(), QStringLiteral("Timer1"), 200, true, this);
    // Each tick reads funds from the store rather than from the main game's label, so the figure
    // keeps up with changes made elsewhere.
    connect(Timer1, &GameTimer::tick, this, [this] { Label13->setText(s.get(Key::Funds, QStringLiteral("0"))); });
}

void frmBank::load()
{
    // The rate is read only here, so a rate changed while the bank is open reaches borrow only
    // after the next load.
    Label9->setText(s.get(Key::InterestRte, QStringLiteral("7")));
    GameState* g = game();
    // With a running game the funds come from its label; without one, from the store.
    Label13->setText(g ? g->lblFunds->text() : s.get(Key::Funds, QStringLiteral("0")));
    Label11->setText(s.get(Key::BankAmt, QStringLiteral("0")));
    Label20->setText(s.get(Key::RentAmt, QStringLiteral("0")));
    // Only the enabling direction is handled: for any other job both buttons keep the state they
    // already have.
    if (s.get(Key::Job, QStringLiteral("UNEMPLOYED")) == QLatin1String("BANK")) {
        cmdWork->setEnabled(true);
        Command3->setEnabled(false);
    }
}

void frmBank::deposit()
{
    GameState* g = game();
    if (!g)
        return;
    // Exactly $100 may be deposited, leaving funds at 0; anything under 100 is refused.
    const double funds = g->lblFunds->value();
    if (funds < 100) {
        s.message(QStringLiteral("You do not have $100 to deposit!"));
        return;
    }
    // The game's funds drop and the stored balance rises by the same 100; both labels are then
    // refreshed from those two sources.
    g->lblFunds->setValue(funds - 100);
    s.add(Key::BankAmt, 100);
    Label13->setText(g->lblFunds->text());
    Label11->setText(s.get(Key::BankAmt, QStringLiteral("0")));
    s.message(QStringLiteral("Pimble deposited $100."));
}

void frmBank::withdraw()
{
    GameState* g = game();
    if (!g)
        return;
    // The check uses the stored balance, not the figure shown in Label11.
    const double balance = s.number(Key::BankAmt, QStringLiteral("0"));
    if (balance < 100) {
        s.message(QStringLiteral("You do not have $100 in your account sir."));
        return;
    }
    s.put(Key::BankAmt, balance - 100);
    g->lblFunds->setValue(g->lblFunds->value() + 100);
    Label13->setText(g->lblFunds->text());
    Label11->setText(s.get(Key::BankAmt, QStringLiteral("0")));
    s.message(QStringLiteral("Pimble withdrew $100."));
}

void frmBank::borrow()
{
    GameState* g = game();
    if (!g)
        return;
    // Five loans at most: with 4 counted one more is allowed and the count becomes 5; with 5 the
    // request is refused.
    const double loans = s.number(Key::Loans, QStringLiteral("0"));
    if (loans >= 5) {
        s.message(QStringLiteral("You already have the maximum amount of loans, you cannot borrow any more money."));
        return;
    }
    const double n = loans + 1;
    s.put(Key::Loans, n);
    g->lblFunds->setValue(g->lblFunds->value() + 1000);
    Label13->setText(g->lblFunds->text());
    // The account balance is only redisplayed; a loan adds to the funds, not to the account.
    Label11->setText(s.get(Key::BankAmt, QStringLiteral("0")));

    // The new total: $1000 for every loan counted, plus the rate (as read when the bank
    // opened) on what was owed so far. The first loan is therefore free of interest.
    const double owed = s.number(Key::LoanPayment, QStringLiteral("0"));
    const double rate = toNumber(Label9->text());
    // Worked at 7%: the first loan, owed 0 and n 1, gives 1000; the second, owed 1000 and n 2,
    // gives 70 + 2000 = 2070.
    const double total = Int(owed * (rate / 100) + 1000 * n);
    s.message(QStringLiteral("Your loan has been accepted. Total amount payable $") + numberText(total));
    s.put(Key::LoanPayment, total);
}

void frmBank::loanInformation()
{
    // The stored texts are shown as they are held, without formatting.
    s.message(QStringLiteral("You have ") + s.get(Key::Loans, QStringLiteral("0")) +
              QStringLiteral(" loans. You owe $") + s.get(Key::LoanPayment, QStringLiteral("0")) +
              QStringLiteral(". Interest is calculated when you sleep."));
}

// Shows the input box with defaultText filled in and checks the entry in order: cancel, then a
// number the parser accepts, then no leading minus sign.
std::optional<frmBank::TypedAmount> frmBank::askAmount(const QString& prompt, const QString& title,
                                                       const QString& defaultText)
{
    const std::optional<QString> typed = s.dialogs().input(prompt, title, defaultText);
    if (!typed)
        return std::nullopt; // cancelled: nothing happens
    // Any length: an amount beyond the funds is told so by the payment itself.
    const std::optional<double> amount = parseTypedNumber(*typed);
    if (!amount) {
        s.message(QStringLiteral("Please type the amount as a number of dollars, such as %1, using only the digits "
                                 "0 to 9 and at most one decimal point.")
                      .arg(defaultText),
                  Dialogs::Exclamation);
        return std::nullopt;
    }
    // Paying a negative amount would raise the funds and the debt together: free money.
    if (typed->startsWith(QLatin1Char('-'))) {
        s.message(QStringLiteral("You cannot pay a negative amount. Please type how many dollars you would like "
                                 "to pay."),
                  Dialogs::Exclamation);
        return std::nullopt;
    }
    // Both forms are returned: the text for the payments' exact-match test, the number for their
    // arithmetic.
    return TypedAmount{*typed, *amount};
}

void frmBank::payLoan()
{
    GameState* g = game();
    if (!g)
        return;
    // The loan count, not the amount owed, decides whether a payment may start.
    if (s.number(Key::Loans, QStringLiteral("0")) <= 0) {
        s.message(QStringLiteral("You do not have any loans at the moment."));
        return;
    }
    const std::optional<TypedAmount> typed = askAmount(QStringLiteral("How much would you like to pay off your loan?"),
                                                       QStringLiteral("Pay money off loan..."), QStringLiteral("1000"));
    // Nothing is paid if the box was cancelled or refused, or if no game is running once it has
    // closed.
    if (!typed || !game())
        return;
    lblPay->setText(typed->text);
    const double amount = typed->value;
    // The owed total passes through lblAmt so that its exact text can be compared with the typed
    // text below.
    lblAmt->setText(s.get(Key::LoanPayment, QStringLiteral("0")));
    const double owed = toNumber(lblAmt->text());
    const double funds = g->lblFunds->value();
    // Funds are checked before the debt: typing 3000 with 2500 funds and 2070 owed reports the
    // funds.
    if (amount > funds) {
        s.message(QStringLiteral("You do not have that much money!"), Dialogs::Critical);
        return;
    }
    // Paying less than owed is allowed and paying more is refused, so owed - amount is at least 0
    // from here on.
    if (owed - amount < 0) {
        s.message(QStringLiteral("You only have $") + lblAmt->text() + QStringLiteral(" in your loan!"),
                  Dialogs::Critical);
        return;
    }
    // Paid in full only when the amount is typed exactly as the bank writes what is owed.
    if (lblPay->text() == lblAmt->text()) {
        // Only a payment whose text matches the owed text earns the 8 points: owed "2070" and
        // typed "2070" match, while "2070.0" takes the other branch and stores 0 as a number.
        s.add(Key::Score, 8);
        s.put(Key::LoanPayment, QStringLiteral("0"));
        g->lblFunds->setValue(funds - amount);
        s.message(QStringLiteral("Your loan has been finalised...thankyou for using the LOCAL BANK!"));
    } else {
        g->lblFunds->setValue(funds - amount);
        s.put(Key::LoanPayment, owed - amount);
        s.message(QStringLiteral("You now have $") + s.get(Key::LoanPayment, QStringLiteral("0")) +
                  QStringLiteral(" left to pay off"));
    }
    // A partial payment does not reduce the number of loans; clearing the debt does.
    if (owed - amount == 0)
        s.put(Key::Loans, QStringLiteral("0"));
}

// Follows payLoan's steps, but the funds are checked before the rent owing is read, and this
// window's rent label is refreshed after either kind of payment.
void frmBank::payRent()
{
    GameState* g = game();
    if (!g)
        return;
    // Nothing owing, or a negative figure, ends it before the box is shown.
    if (s.number(Key::RentAmt, QStringLiteral("0")) <= 0) {
        s.message(QStringLiteral("You do not owe any rent at the moment!"));
        return;
    }
    const std::optional<TypedAmount> typed =
        askAmount(QStringLiteral("How much would you like to pay off your rent account?"),
                  QStringLiteral("Pay money into rent account..."), QStringLiteral("100"));
    if (!typed || !game())
        return;
    lblRentPay->setText(typed->text);
    const double amount = typed->value;
    const double funds = g->lblFunds->value();
    // Funds equal to the amount are allowed and leave funds at 0.
    if (funds - amount < 0) {
        s.message(QStringLiteral("You do not have that much money!"), Dialogs::Critical);
        return;
    }
    lblRentAmt->setText(s.get(Key::RentAmt, QStringLiteral("0")));
    const double owing = toNumber(lblRentAmt->text());
    if (owing - amount < 0) {
        s.message(QStringLiteral("You only have $") + lblRentAmt->text() + QStringLiteral(" in your rent account!"),
                  Dialogs::Critical);
        return;
    }
    // As with the loan, the 8 points come only when the typed text matches the stored rent text
    // exactly; otherwise the remainder is stored as a number, even when it is 0.
    if (lblRentPay->text() == lblRentAmt->text()) {
        s.put(Key::RentAmt, QStringLiteral("0"));
        g->lblFunds->setValue(funds - amount);
        Label20->setText(s.get(Key::RentAmt, QStringLiteral("0")));
        s.add(Key::Score, 8);
        s.message(QStringLiteral("Your rent is now paid in full. Thankyou!"));
    } else {
        s.put(Key::RentAmt, owing - amount);
        g->lblFunds->setValue(funds - amount);
        Label20->setText(s.get(Key::RentAmt, QStringLiteral("0")));
        s.message(QStringLiteral("You now have $") + s.get(Key::RentAmt, QStringLiteral("0")) +
                  QStringLiteral(" owing in your rent account."));
    }
}

// Requires that jobByCode finds a BANK entry, since its result is dereferenced directly.
const Job& frmBank::bankJob()
{
    return *jobByCode(QStringLiteral("BANK"));
}

void frmBank::work()
{
    // The shift and what it changes are left to workShift with the bank's job.
    workShift(s, bankJob());
    // The bank shows the wage in its own funds at once.
    if (GameState* g = game())
        Label13->setText(g->lblFunds->text());
}

void frmBank::interview()
{
    // A successful interview swaps the buttons as load does: Work on, Interview off.
    if (::interview(s, bankJob())) {
        cmdWork->setEnabled(true);
        Command3->setEnabled(false);
    }
}
