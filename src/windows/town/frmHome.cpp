/*
 * Lays out Pimble's home: the weekly rent, the bottles of cleaning solution and the cleanliness,
 * each shown as a captioned figure. Below them are links to clean the home, use the cleaning
 * service and relax. Each click goes to Home, and its answer passes through tell, which redraws
 * the figures before the answer is told. A repeating timer calls refresh every half second, so
 * changes made elsewhere appear while the window is open. load does the same refresh once, when
 * the window opens.
 */
#include "frmHome.h"

#include "windows/base/Controls.h"
#include "rules/core/NumberText.h"
#include "rules/core/GameTimer.h"
#include "windows/base/ScreenReader.h"
#include "windows/base/Twips.h"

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
    // The text is ClientWidth - 960 = 4095 wide and starts at 840, so it ends at 4935. That leaves
    // the same 120 margin on the right as the picture has on the left.
    placedText(this, "Label1",
               tr("Welcome to Pimble's Home. Please keep it clean and tidy...and pay the rent each week!"), 840, 120,
               ClientWidth - 960, 600)
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    const QString rentCaption = tr("Weekly Rent: $");
    // Only the figure label is kept, because refresh rewrites it with the rent. The 240 shows only
    // until the first refresh.
    Label11 = FigureRow::placed(this, 120, 840, ClientWidth - 240, 300,
                                {rentCaption, "Label11", QStringLiteral("240"), tr("Weekly rent: $%1"), {}, "Label10"},
                                {.boldCaption = true, .gap = gapAfterCaption(rentCaption)})
                  ->figure();

    placedText(this, "Label12",
               tr("Rent must be paid weekly. You can pay at the LOCAL BANK in cash. If you do not pay, "
                  "interest will accumulate and we will be forced to take your belongings."),
               120, 1170, ClientWidth - 240, 840)
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    rule(this, 120, 2100, ClientWidth - 240, "Line1");

    // The bottles follow their count, and so does the phrase heard.
    FigureRow* stock = FigureRow::placed(this, 120, 2280, ClientWidth - 240, 300,
                                         {tr("Cleaning Solution"), "Label8", QStringLiteral("0"), {},
                                          QStringLiteral(" "), "Label7", "Label9"},
                                         {.boldFigure = true, .gap = 60, .unitGap = 60});
    Label8 = stock->figure();
    bottles_ = stock->unit();
    // The unit's form is chosen from the figure's starting text, so the two agree before the first
    // refresh.
    showCountedUnit(bottles_, staticMetaObject.className(), QT_TR_N_NOOP("bottles."), Label8->text());
    // The figure gets a counted phrase for screen readers, tied to the row's caption and its unit
    // label.
    hearAsCountedPhrase(Label8, staticMetaObject.className(), QT_TR_N_NOOP("Cleaning solution: %1 bottles"), {stock->caption(), bottles_});

    // The percent sign stands right after the figure.
    Label3 = FigureRow::placed(this, 120, 2640, ClientWidth - 240, 300,
                               {tr("Cleanliness:"), "Label3", QStringLiteral("100"), tr("Cleanliness: %1%"),
                                QStringLiteral("%"), "Label2", "Label4"},
                               {.boldFigure = true, .gap = 60})
                 ->figure();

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
    // At ClientWidth - 1455 = 3600 with a width of 1335, the return button's right edge is 4935.
    // This mirrors Relax, which sits at the left margin.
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
    // The home looks first, and then showValues reads the solution, cleanliness and rent from it.
    home_.look();
    showValues();
}

void frmHome::showValues()
{
    Label8->setText(shownNumber(home_.solution()));
    // The unit follows the current count, so its form changes with the number of bottles.
    showCountedUnit(bottles_, staticMetaObject.className(), "bottles.", home_.solution());
    Label3->setText(shownNumber(home_.cleanliness()));
    Label11->setText(shownMoneyFigure(home_.rent()));
}

void frmHome::tell(const Answer& answer)
{
    // The figures are redrawn first, so the action's result is already on screen when its answer
    // is told.
    showValues();
    s.tell(answer);
}
