/*
 * Runs the bank window: links that deposit, withdraw or borrow fixed sums, the current rate, links
 * for loan information and for paying loans and rent, and the account and funds figures, above the
 * bank job's buttons. Each link asks the Bank object for a reply, redraws the figures it may
 * change when the reply is done, and tells the player the reply. Payments ask for an amount only
 * after the bank has not refused them. load fills the figures on opening, and a timer keeps the
 * funds current.
 */
#include "frmBank.h"

#include "windows/base/Controls.h"
#include "rules/core/GameState.h"
#include "rules/core/GameTimer.h"
#include "rules/core/NumberText.h"
#include "windows/base/Twips.h"
#include "rules/town/Employment.h"

#include <QLabel>
#include <QPushButton>

namespace {
// Inner size in twips; the rules span it less 120 at each side.
constexpr int ClientWidth = 4455;
constexpr int ClientHeight = 4695;
} // namespace

frmBank::frmBank(Services& services, GameState& game)
    : GameWindow(services, tr(" Welcome to the LOCAL BANK"), ClientWidth, ClientHeight), game_(game),
      bank_(services, game)
{
    placedPicture(this, "Image1", QStringLiteral("bank"), 120, 120, 600, tr("The LOCAL BANK"));
    placedText(this, "Label1",
               tr("Hello and welcome to the LOCAL BANK. Your first loan is Interest Free for the first "
                  "day! Interest is calculated daily afterwards."),
               840, 120, ClientWidth - 960, 1080)
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    rule(this, 120, 1260, ClientWidth - 240);

    // Moving money: $100 in or out of the account, or a $1000 loan.
    const struct {
        const char* name;
        const char* text;
        const char* amountName;
        const char* amount;
        const char* tip;
        void (frmBank::*action)();
    } moves[] = {
        {"Label2", QT_TR_NOOP("Deposit"), "Label4", "$100", QT_TR_NOOP("Put $100 of Pimble's funds into his account"),
         &frmBank::deposit},
        {"Label3", QT_TR_NOOP("Withdraw"), "Label5", "$100", QT_TR_NOOP("Take $100 out of Pimble's account"),
         &frmBank::withdraw},
        {"Label7", QT_TR_NOOP("Borrow"), "Label8", "$1000",
         QT_TR_NOOP("Borrow $1000 from the bank (at most five loans)"), &frmBank::borrow},
    };
    // Rows 330 twips apart at 1380, 1710 and 2040, level with the rate, Loan Information and Pay
    // money into Loan on the right.
    int top = 1380;
    for (const auto& move : moves) {
        ClickLabel* link = linkLabel(this, move.name, tr(move.text), tr(move.tip));
        place(link, 240, top);
        connect(link, &ClickLabel::clicked, this, move.action);
        // Centred on its line, as the rate beside it.
        place(textLabel(this, shownPrice(QLatin1String(move.amount)), false, move.amountName), 1320, top, 720, 285);
        top += 330;
    }

    // The rate starts at 7 and is replaced by the bank's own rate in load; only the figure label
    // is kept.
    Label9 = FigureRow::placed(this, 2160, 1380, ClientWidth - 2280, 285,
                               {tr("Current Rate"), "Label9", QStringLiteral("7"), tr("Current rate: %1%"),
                                QStringLiteral("%"), "Label6", "Label10"},
                               {.gap = 60})
                 ->figure();
    ClickLabel* Label15 =
        linkLabel(this, "Label15", tr("Loan Information"), tr("How many loans Pimble has and how much he owes"));
    place(Label15, 2160, 1710);
    ClickLabel* Label16 = linkLabel(this, "Label16", tr("Pay money into Loan"), tr("Pay money off Pimble's loans"));
    place(Label16, 2160, 2040);

    rule(this, 120, 2430, ClientWidth - 240);

    const QString rentCaption = tr("Rent Owing $");
    Label20 = FigureRow::placed(this, 240, 2550, 2400, 285,
                                {rentCaption, "Label20", QStringLiteral("0"), tr("Rent owing: $%1"), {}, "Label21"},
                                {.boldFigure = true, .gap = gapAfterCaption(rentCaption)})
                  ->figure();
    ClickLabel* Label19 = linkLabel(this, "Label19", tr("Pay money in Rent Account"), tr("Pay the rent Pimble owes"));
    place(Label19, 240, 2880);

    rule(this, 120, 3270, ClientWidth - 240);

    const QString accountCaption = tr("Account: $");
    Label11 = FigureRow::placed(this, 240, 3390, 3000, 285,
                                {accountCaption, "Label11", QStringLiteral("0"), tr("Account: $%1"), {}, "Label12"},
                                {.boldFigure = true, .gap = gapAfterCaption(accountCaption)})
                  ->figure();
    const QString fundsCaption = tr("Funds:    $");
    Label13 = FigureRow::placed(this, 240, 3720, 3000, 285,
                                {fundsCaption, "Label13", QStringLiteral("0"), tr("Funds: $%1"), {}, "Label14"},
                                {.boldFigure = true, .gap = gapAfterCaption(fundsCaption)})
                  ->figure();

    // The bank job's buttons, as at every workplace, and the way back to town.
    Command3 = placedButton(this, "Command3", tr("&Interview..."), 120, 4200, 1335, 375);
    cmdWork = placedButton(this, "cmdWork", tr("&Work"), 1560, 4200, 1335, 375);
    cmdWork->setEnabled(false);
    QPushButton* Command2 = returnButton(this, "Command2", 3000, 4200, 1335, 375);
    // Return leads to frmWork, the window the town's workplaces go back to.
    setReturnTarget(Window::frmWork);

    connect(Label15, &ClickLabel::clicked, this, &frmBank::loanInformation);
    connect(Label16, &ClickLabel::clicked, this, &frmBank::payLoan);
    connect(Label19, &ClickLabel::clicked, this, &frmBank::payRent);
    connect(cmdWork, &QPushButton::clicked, this, &frmBank::work);
    connect(Command3, &QPushButton::clicked, this, &frmBank::interview);
    connect(Command2, &QPushButton::clicked, this, &frmBank::goBack);

    // Only the funds follow the game on their own while the bank is open.
    Timer1 = new GameTimer(s.scheduler(), QStringLiteral("Timer1"), 200, true, this);
    // Here the funds come from the stored key; showAccount and work read them from the game
    // state's status field.
    connect(Timer1, &GameTimer::tick, this,
            [this] { Label13->setText(shownMoneyFigure(s.get(Key::Funds, QStringLiteral("0")))); });
}

void frmBank::load()
{
    // Sets the rate, the account and funds, and the rent owing on opening; a player already
    // employed at the bank may work straight away.
    Label9->setText(shownNumber(bank_.rate()));
    showAccount();
    Label20->setText(shownMoneyFigure(s.get(Key::RentAmt, QStringLiteral("0"))));
    if (s.get(Key::Job, QStringLiteral("UNEMPLOYED")) == QLatin1String(bankJob().code)) {
        cmdWork->setEnabled(true);
        Command3->setEnabled(false);
    }
}

void frmBank::showAccount()
{
    Label13->setText(shownMoneyFigure(game_.lblFunds->text()));
    Label11->setText(shownMoneyFigure(s.get(Key::BankAmt, QStringLiteral("0"))));
}

std::optional<QString> frmBank::ask(const Bank::Question& question)
{
    // Shows the question's prompt, title and offered text; an empty result makes payLoan and
    // payRent stop without telling anything.
    return s.dialogs().input(question.prompt, question.title, question.offer);
}

void frmBank::deposit()
{
    const Bank::Reply reply = bank_.deposit();
    // The figures are redrawn only after a completed move; the reply is told either way.
    if (reply.done)
        showAccount();
    s.tell(reply);
}

void frmBank::withdraw()
{
    const Bank::Reply reply = bank_.withdraw();
    if (reply.done)
        showAccount();
    s.tell(reply);
}

void frmBank::borrow()
{
    const Bank::Reply reply = bank_.borrow();
    if (reply.done)
        showAccount();
    s.tell(reply);
}

void frmBank::loanInformation()
{
    s.tell(bank_.loanInformation());
}

void frmBank::payLoan()
{
    // Checked first, so the player is never asked for an amount the bank would refuse outright.
    if (const std::optional<Bank::Reply> refused = bank_.loanPaymentRefused()) {
        s.tell(*refused);
        return;
    }
    if (const std::optional<QString> typed = ask(Bank::loanQuestion()))
        s.tell(bank_.payLoan(*typed));
}

void frmBank::payRent()
{
    if (const std::optional<Bank::Reply> refused = bank_.rentPaymentRefused()) {
        s.tell(*refused);
        return;
    }
    const std::optional<QString> typed = ask(Bank::rentQuestion());
    if (!typed)
        return;
    const Bank::Reply reply = bank_.payRent(*typed);
    // Only the rent owing is redrawn, read back from the stored key.
    if (reply.done)
        Label20->setText(shownMoneyFigure(s.get(Key::RentAmt, QStringLiteral("0"))));
    s.tell(reply);
}

const Job& frmBank::bankJob()
{
    // The result is dereferenced, so BANK must be a known job code.
    return *jobByCode(QStringLiteral("BANK"));
}

void frmBank::work()
{
    s.tell(workShift(s, game_, bankJob()));
    // The bank shows the wage in its own funds at once.
    Label13->setText(shownMoneyFigure(game_.lblFunds->text()));
}

void frmBank::interview()
{
    // The leading :: calls the free interview function, which this member's own name would
    // otherwise hide.
    const Answer answer = ::interview(s, game_, bankJob());
    s.tell(answer);
    // A passed interview swaps the buttons as load does for a player already hired.
    if (answer.done) {
        cmdWork->setEnabled(true);
        Command3->setEnabled(false);
    }
}
