/*
 * Shows Pimble's home: weekly rent, bottles of cleaning solution and cleanliness, read from the
 * store into labels by refresh, which load and a repeating timer both call. CLEAN spends a bottle
 * and two hours to raise cleanliness by 25, capped at 100; the cleaning service uses up one
 * ordered service to set it to 100; Relax spends two hours for 5 happiness. Each action first
 * needs a running game, changes its hours and labels, stores the new values and ends with a
 * message.
 */
#include "frmHome.h"

#include "core/Controls.h"
#include "core/GameState.h"
#include "core/GameTimer.h"
#include "core/NumberText.h"
#include "core/Twips.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {
// The client size, in the same units as the positions below; full-width rows use ClientWidth - 240
// to keep a 120 margin on each side.
constexpr int ClientWidth = 5055;
constexpr int ClientHeight = 4455;

} // namespace

frmHome::frmHome(Services& services)
    : GameWindow(services, QStringLiteral(" Welcome HOME Pimble"), ClientWidth, ClientHeight)
{
    auto* picture = new Picture(QStringLiteral("home"), this);
    picture->setObjectName(QStringLiteral("Image5"));
    picture->setAccessibleName(QStringLiteral("Pimble's home"));
    picture->setGeometry(twipsRect(120, 120, 600, 600));

    auto* greeting = textLabel(this,
                               QStringLiteral("Welcome to Pimble's Home. Please keep it clean and tidy...and pay "
                                              "the rent each week!"),
                               false, "Label1");
    greeting->setWordWrap(true);
    greeting->setGeometry(twipsRect(840, 120, ClientWidth - 960, 600));

    // No spacing, so "Weekly Rent: $" runs straight into the amount.
    QHBoxLayout* rent = labelRow(this, 120, 840, ClientWidth - 240, 300, 60);
    rent->setSpacing(0);
    rent->addWidget(textLabel(this, QStringLiteral("Weekly Rent: $"), true, "Label10"));
    rent->addWidget(Label11 = textLabel(this, QStringLiteral("240"), false, "Label11"));
    rent->addStretch();

    auto* notice = textLabel(this,
                             QStringLiteral("Rent must be paid weekly. You can pay at the LOCAL BANK in cash. If you "
                                            "do not pay, interest will accumulate and we will be forced to take "
                                            "your belongings."),
                             false, "Label12");
    notice->setWordWrap(true);
    notice->setGeometry(twipsRect(120, 1170, ClientWidth - 240, 840));

    auto* separator = new QFrame(this);
    separator->setObjectName(QStringLiteral("Line1"));
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setGeometry(twipsRect(120, 2100, ClientWidth - 240, 30));

    QHBoxLayout* stock = labelRow(this, 120, 2280, ClientWidth - 240, 300, 60);
    stock->addWidget(textLabel(this, QStringLiteral("Cleaning Solution"), false, "Label7"));
    stock->addWidget(Label8 = textLabel(this, QStringLiteral("0"), true, "Label8"));
    stock->addWidget(textLabel(this, QStringLiteral("bottles."), false, "Label9"));
    stock->addStretch();

    QHBoxLayout* cleanliness = labelRow(this, 120, 2640, ClientWidth - 240, 300, 60);
    cleanliness->addWidget(textLabel(this, QStringLiteral("Cleanliness:"), false, "Label2"));
    // The percent sign stands right after the figure.
    auto* percent = new QHBoxLayout;
    percent->setSpacing(0);
    percent->addWidget(Label3 = textLabel(this, QStringLiteral("100"), true, "Label3"));
    percent->addWidget(textLabel(this, QStringLiteral("%"), true, "Label4"));
    cleanliness->addLayout(percent);
    cleanliness->addStretch();

    auto* sponge = new Picture(QStringLiteral("sponge"), this);
    sponge->setAccessibleName(QStringLiteral("Cleaning solution"));
    sponge->setGeometry(twipsRect(120, 3105, 360, 360));
    // CLEAN and USE CLEANING SERVICE each sit 120 to the right of their 360-wide picture: 120 +
    // 360 + 120 = 600, and 1920 + 360 + 120 = 2400.
    Label5 = linkLabel(this, "Label5", QStringLiteral("CLEAN"),
                       QStringLiteral("Clean the home with a bottle of solution (2 hours)"));
    place(Label5, 600, 3150);
    auto* broom = new Picture(QStringLiteral("broom"), this);
    broom->setAccessibleName(QStringLiteral("Cleaning service"));
    broom->setGeometry(twipsRect(1920, 3105, 360, 360));
    Label6 = linkLabel(this, "Label6", QStringLiteral("USE CLEANING SERVICE"),
                       QStringLiteral("Have the cleaning service you ordered clean the home"));
    place(Label6, 2400, 3150);

    Command3 = new QPushButton(QStringLiteral("R&elax"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setToolTip(QStringLiteral("Put the feet up for 2 hours"));
    place(Command3, 120, 3960, 1335, 375);
    Command2 = new QPushButton(QStringLiteral("&Return..."), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    // Right-aligned: ClientWidth - 1455 leaves a 120 margin after the 1335-wide button.
    place(Command2, ClientWidth - 1455, 3960, 1335, 375);

    connect(Label5, &ClickLabel::clicked, this, &frmHome::clean);
    connect(Label6, &ClickLabel::clicked, this, &frmHome::useCleaningService);
    connect(Command3, &QPushButton::clicked, this, &frmHome::relax);
    connect(Command2, &QPushButton::clicked, this, &frmHome::backToMain);

    // The three values follow the store within half a second.
    Timer1 = new GameTimer(s.scheduler(), QStringLiteral("Timer1"), 500, true, this);
    connect(Timer1, &GameTimer::tick, this, &frmHome::refresh);
}

// Shows the stored values at once instead of waiting for the first tick.
void frmHome::load()
{
    refresh();
}

// When a key is absent the defaults are 0 bottles, 100% clean and $240 rent, the same as the
// constructor's initial texts.
void frmHome::refresh()
{
    Label8->setText(s.get(Key::Solution, QStringLiteral("0")));
    Label3->setText(s.get(Key::Cleanliness, QStringLiteral("100")));
    Label11->setText(s.get(Key::Rent, QStringLiteral("240")));
}

void frmHome::clean()
{
    GameState* g = game();
    if (!g)
        return;
    // Exactly two hours are enough and bring the clock to 0.
    const double hours = g->lblTime->value();
    if (hours < 2) {
        s.message(QStringLiteral("You don't have time left to clean!"));
        return;
    }
    // The stock and the cleanliness are the ones shown, as of the last refresh.
    const double bottles = toNumber(Label8->text());
    if (bottles <= 0) {
        s.message(QStringLiteral("You have no cleaning solution, please visit EZI CLEANING SERVICE and buy some."));
        return;
    }
    Label8->setText(numberText(bottles - 1));
    // Worked example: 60 becomes 85; 90 would be 115 and is shown as 100.
    const double cleaner = toNumber(Label3->text()) + 25;
    Label3->setText(cleaner > 100 ? QStringLiteral("100") : numberText(cleaner));
    // tmrCleanEX goes off and tmrClean on, the same switch useCleaningService makes.
    g->tmrCleanEX->setEnabled(false);
    g->tmrClean->setEnabled(true);
    g->lblTime->setValue(hours - 2);
    // Stock and cleanliness are stored as the label texts, so the store keeps exactly what the
    // player sees.
    s.put(Key::Solution, Label8->text());
    s.put(Key::Cleanliness, Label3->text());
    s.message(QStringLiteral("Wow! What a difference a little cleaning solution does!"));
}

void frmHome::useCleaningService()
{
    GameState* g = game();
    if (!g)
        return;
    // Only the exact text "0" counts as no service ordered; any other stored text lets the service
    // run and lowers the count by one.
    if (s.get(Key::HomeServ, QStringLiteral("0")) == QLatin1String("0")) {
        s.message(QStringLiteral("You haven't ordered the cleaning service, please visit EZI CLEANING SERVICE."));
        return;
    }
    g->tmrCleanEX->setEnabled(false);
    g->tmrClean->setEnabled(true);
    Label3->setText(QStringLiteral("100"));
    s.add(Key::HomeServ, -1);
    s.put(Key::Cleanliness, Label3->text());
    s.message(QStringLiteral("Wow! They did a fantastic job!"));
}

void frmHome::relax()
{
    GameState* g = game();
    if (!g)
        return;
    const double hours = g->lblTime->value();
    if (hours < 2) {
        s.message(QStringLiteral("You don't have time to relax!"));
        return;
    }
    // The two hours are spent before anything else changes; with 2.5 hours 0.5 is left.
    g->lblTime->setValue(hours - 2);
    g->tmrUnhappy->setEnabled(false);
    // No upper limit here: the main window keeps happiness within 0 to 100 when it is shown.
    s.add(Key::Happiness, 5);
    g->lblStatus->setText(QStringLiteral("Good"));
    g->lblHappiness->setText(s.get(Key::Happiness, QStringLiteral("0")));
    // Complete moves from 94 to 98 only when it is exactly 94; at any other value relaxing leaves
    // it alone.
    if (s.number(Key::Complete, QStringLiteral("0")) == 94)
        s.put(Key::Complete, QStringLiteral("98"));
    s.message(QStringLiteral("Ahhhh....that's much better"));
}

void frmHome::backToMain()
{
    // Once the game is over there is no main window to go back to.
    if (game())
        returnTo(Window::frmMain);
    else
        close();
}
