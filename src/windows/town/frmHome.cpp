#include "frmHome.h"

#include "windows/base/Controls.h"
#include "rules/core/GameTimer.h"
#include "windows/base/ScreenReader.h"
#include "windows/base/Twips.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int ClientWidth = 5055;
constexpr int ClientHeight = 4455;
} // namespace

frmHome::frmHome(Services& services, GameState& game)
    : GameWindow(services, tr(" Welcome HOME Pimble"), ClientWidth, ClientHeight),
      home_(services, game)
{
    placedPicture(this, "Image5", QStringLiteral("home"), 120, 120, 600, tr("Pimble's home"));
    placedText(this, "Label1",
               tr("Welcome to Pimble's Home. Please keep it clean and tidy...and pay the rent each week!"), 840, 120,
               ClientWidth - 960, 600)
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    QHBoxLayout* rent = labelRow(this, 120, 840, ClientWidth - 240, 300, 60);
    rent->setSpacing(0);
    QLabel* rentCaption = textLabel(this, tr("Weekly Rent: $"), true, "Label10");
    rent->addWidget(rentCaption);
    rent->addWidget(Label11 = textLabel(this, QStringLiteral("240"), false, "Label11"));
    hearAsPhrase(Label11, tr("Weekly rent: $%1"), {rentCaption});
    rent->addStretch();

    placedText(this, "Label12",
               tr("Rent must be paid weekly. You can pay at the LOCAL BANK in cash. If you do not pay, "
                  "interest will accumulate and we will be forced to take your belongings."),
               120, 1170, ClientWidth - 240, 840)
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    rule(this, 120, 2100, ClientWidth - 240, "Line1");

    QHBoxLayout* stock = labelRow(this, 120, 2280, ClientWidth - 240, 300, 60);
    QLabel* stockCaption = textLabel(this, tr("Cleaning Solution"), false, "Label7");
    stock->addWidget(stockCaption);
    stock->addWidget(Label8 = textLabel(this, QStringLiteral("0"), true, "Label8"));
    QLabel* bottles = textLabel(this, tr("bottles."), false, "Label9");
    stock->addWidget(bottles);
    hearAsPhrase(Label8, tr("Cleaning solution: %1 bottles"), {stockCaption, bottles});
    stock->addStretch();

    QHBoxLayout* cleanliness = labelRow(this, 120, 2640, ClientWidth - 240, 300, 60);
    QLabel* cleanlinessCaption = textLabel(this, tr("Cleanliness:"), false, "Label2");
    cleanliness->addWidget(cleanlinessCaption);
    // The percent sign stands right after the figure.
    auto* percent = new QHBoxLayout;
    percent->setSpacing(0);
    percent->addWidget(Label3 = textLabel(this, QStringLiteral("100"), true, "Label3"));
    QLabel* percentSign = textLabel(this, QStringLiteral("%"), true, "Label4");
    percent->addWidget(percentSign);
    hearAsPhrase(Label3, tr("Cleanliness: %1%"), {cleanlinessCaption, percentSign});
    cleanliness->addLayout(percent);
    cleanliness->addStretch();

    placedPicture(this, nullptr, QStringLiteral("sponge"), 120, 3105, 360, tr("Cleaning solution"));
    ClickLabel* Label5 =
        linkLabel(this, "Label5", tr("CLEAN"), tr("Clean the home with a bottle of solution (2 hours)"));
    place(Label5, 600, 3150);
    placedPicture(this, nullptr, QStringLiteral("broom"), 1920, 3105, 360, tr("Cleaning service"));
    ClickLabel* Label6 = linkLabel(this, "Label6", tr("USE CLEANING SERVICE"),
                                   tr("Have the cleaning service you ordered clean the home"));
    place(Label6, 2400, 3150);

    QPushButton* Command3 = placedButton(this, "Command3", tr("R&elax"), 120, 3960, 1335, 375);
    Command3->setToolTip(tr("Put the feet up for 2 hours"));
    QPushButton* Command2 = returnButton(this, "Command2", ClientWidth - 1455, 3960, 1335, 375);

    connect(Label5, &ClickLabel::clicked, this, [this] { tell(home_.clean()); });
    connect(Label6, &ClickLabel::clicked, this, [this] { tell(home_.useCleaningService()); });
    connect(Command3, &QPushButton::clicked, this, [this] { tell(home_.relax()); });
    connect(Command2, &QPushButton::clicked, this, &frmHome::goBack);

    // The three values follow the store within half a second.
    Timer1 = new GameTimer(s.scheduler(), QStringLiteral("Timer1"), 500, true, this);
    connect(Timer1, &GameTimer::tick, this, &frmHome::refresh);
}

void frmHome::load()
{
    refresh();
}

void frmHome::refresh()
{
    home_.look();
    showValues();
}

void frmHome::showValues()
{
    Label8->setText(home_.solution());
    Label3->setText(home_.cleanliness());
    Label11->setText(home_.rent());
}

void frmHome::tell(const Answer& answer)
{
    showValues();
    s.tell(answer);
}
