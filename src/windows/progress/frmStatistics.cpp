/*
 * Shows a read-only page of twelve game figures in six bordered panels, two to a panel, each with
 * a line of explanation under it. The constructor builds the panels from the figures table and
 * gives each figure's label the object name listed there. refresh later finds those labels by name
 * and fills them from the game state's status fields or from stored keys. A timer runs refresh on
 * every tick and load runs it once, so the page stays current while open.
 */
#include "frmStatistics.h"

#include "rules/core/NumberText.h"
#include "rules/core/StatusField.h"

#include "windows/base/Controls.h"
#include "rules/core/GameState.h"
#include "rules/core/GameTimer.h"
#include "windows/base/ScreenReader.h"
#include "windows/base/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The window's inner size in twips; the panel width and the return button's place are derived from
// it.
constexpr int ClientWidth = 7575;
constexpr int ClientHeight = 5655;

// One figure of the page: caption, label name, starting text, optional unit, explanation and
// spoken phrase.
struct Figure {
    const char* caption;
    // Object name of the figure's label; refresh looks the label up by it, so the names here and
    // there must agree.
    const char* name;
    const char* initial;
    // Null when the figure has no unit; only the percent sign is shown as it stands.
    const char* unit;
    const char* explanation;
    // Set only for the rent owing, whose explanation then becomes a clickable label of this name
    // that leaves the window as the return button does.
    const char* explanationName;
    const char* phrase; // as a screen reader hears it, %1 the figure
};

// Two figures to a panel; the left column first, top to bottom, then the right one.
constexpr Figure figures[6][2] = {
    {{QT_TRANSLATE_NOOP("frmStatistics", "Time Left:"), "lblTime", "24", QT_TRANSLATE_N_NOOP("frmStatistics", "hours"),
      QT_TRANSLATE_NOOP("frmStatistics", "Hours remaining in the current day."), nullptr,
      QT_TRANSLATE_N_NOOP("frmStatistics", "Time left: %1 hours")},
     {QT_TRANSLATE_NOOP("frmStatistics", "Days:"), "lblDays", "0", nullptr,
      QT_TRANSLATE_NOOP("frmStatistics", "Days passed since you began playing."), nullptr,
      QT_TRANSLATE_NOOP("frmStatistics", "Days: %1")}},
    {{QT_TRANSLATE_NOOP("frmStatistics", "Happiness:"), "lblHappiness", "100", "%",
      QT_TRANSLATE_NOOP("frmStatistics", "Level of happiness."), nullptr,
      QT_TRANSLATE_NOOP("frmStatistics", "Happiness: %1%")},
     {QT_TRANSLATE_NOOP("frmStatistics", "Food:"), "lblFood", "0", QT_TRANSLATE_N_NOOP("frmStatistics", "servings."),
      QT_TRANSLATE_NOOP("frmStatistics", "The amount of food you have left."), nullptr,
      QT_TRANSLATE_N_NOOP("frmStatistics", "Food: %1 servings")}},
    {{QT_TRANSLATE_NOOP("frmStatistics", "Job:"), "Label6", "UNEMPLOYED", nullptr,
      QT_TRANSLATE_NOOP("frmStatistics", "Your current job description."), nullptr,
      QT_TRANSLATE_NOOP("frmStatistics", "Job: %1")},
     {QT_TRANSLATE_NOOP("frmStatistics", "Status:"), "lblStatus", "Good", nullptr,
      QT_TRANSLATE_NOOP("frmStatistics", "Good, Unhappy or other."), nullptr,
      QT_TRANSLATE_NOOP("frmStatistics", "Status: %1")}},
    {{QT_TRANSLATE_NOOP("frmStatistics", "Funds: $"), "lblFunds", "0", nullptr,
      QT_TRANSLATE_NOOP("frmStatistics", "The amount of money you have to spend."), nullptr,
      QT_TRANSLATE_NOOP("frmStatistics", "Funds: $%1")},
     {QT_TRANSLATE_NOOP("frmStatistics", "Bank Account: $"), "Label28", "0", nullptr,
      QT_TRANSLATE_NOOP("frmStatistics", "The amount of money in your Bank Account."), nullptr,
      QT_TRANSLATE_NOOP("frmStatistics", "Bank account: $%1")}},
    {{QT_TRANSLATE_NOOP("frmStatistics", "Loans:"), "Label13", "0", nullptr,
      QT_TRANSLATE_NOOP("frmStatistics", "Number of Loans. Maximum being 5."), nullptr,
      QT_TRANSLATE_NOOP("frmStatistics", "Loans: %1")},
     {QT_TRANSLATE_NOOP("frmStatistics", "Amount Owing: $"), "Label23", "0", nullptr,
      QT_TRANSLATE_NOOP("frmStatistics", "The amount owing to the bank including interest."), nullptr,
      QT_TRANSLATE_NOOP("frmStatistics", "Amount owing: $%1")}},
    {{QT_TRANSLATE_NOOP("frmStatistics", "Rent Owing $"), "lblRentOwe", "0", nullptr,
      QT_TRANSLATE_NOOP("frmStatistics", "Amount of interest owing."), "Label30",
      QT_TRANSLATE_NOOP("frmStatistics", "Rent owing: $%1")},
     {QT_TRANSLATE_NOOP("frmStatistics", "Rent per week $"), "lblRentPW", "240", nullptr,
      QT_TRANSLATE_NOOP("frmStatistics", "Amount of rent payable each week."), nullptr,
      QT_TRANSLATE_NOOP("frmStatistics", "Rent per week: $%1")}},
};

} // namespace

frmStatistics::frmStatistics(Services& services, GameState& game)
    : GameWindow(services, tr(" Pimble Statistics"), ClientWidth, ClientHeight), game_(game)
{
    placedPicture(this, "Image1", QStringLiteral("chart"), 120, 90, 480, tr("Statistics"));
    QLabel* title = textLabel(this, tr("Complete Pimble Statistics"), true);
    title->setObjectName(QStringLiteral("Label14"));
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    title->setFont(big);
    title->setGeometry(twipsRect(720, 90, ClientWidth - 840, 480));

    // 120 twips at each side and between the columns: (7575 - 360) / 2 = 3607 twips each, so the
    // right panel runs from 3847 to 7454.
    constexpr int panelWidth = (ClientWidth - 360) / 2;
    constexpr int panelHeight = 1470;
    for (int p = 0; p < 6; ++p) {
        auto* panel = new QFrame(this);
        panel->setObjectName(QStringLiteral("panel"));
        panel->setStyleSheet(QStringLiteral("QFrame#panel { background: white; border: 1px solid #8c8c8c; }"));
        const int left = p < 3 ? 120 : 240 + panelWidth;
        // Panels 0 to 2 fill the left column and 3 to 5 the right; each is 1470 high with 60
        // between, so tops are 660, 2190 and 3720 and the last ends at 5190.
        panel->setGeometry(twipsRect(left, 660 + (p % 3) * (panelHeight + 60), panelWidth, panelHeight));
        auto* column = new QVBoxLayout(panel);
        column->setContentsMargins(px(90), px(75), px(90), px(75));
        column->setSpacing(0);
        for (const Figure& f : figures[p]) {
            const QString caption = tr(f.caption);
            // A dollar sign stands right before its figure; other captions keep a gap.
            // A unit whose form follows the figure's count (all but the percent sign), and so
            // does the phrase heard.
            const bool counted = f.unit && qstrcmp(f.unit, "%") != 0;
            // A counted unit gets a one-space placeholder here and its real word from
            // showCountedUnit below; a fixed unit is translated now, and a figure without a unit
            // gets an empty one.
            auto* row = new FigureRow(panel,
                                      {caption, f.name, shownValue(QLatin1String(f.initial)), tr(f.phrase),
                                       counted ? QStringLiteral(" ") : f.unit ? tr(f.unit) : QString()},
                                      {.boldCaption = true, .gap = gapAfterCaption(caption),
                                       .unitGap = 60});
            if (counted) {
                // The first form follows the starting text, so Time Left opens with the form for
                // 24 hours.
                showCountedUnit(row->unit(), staticMetaObject.className(), f.unit, QLatin1String(f.initial));
                countedUnits_.append({row->figure(), row->unit(), f.unit});
                hearAsCountedPhrase(row->figure(), staticMetaObject.className(), f.phrase, {row->caption(), row->unit()});
            }
            auto* block = new QVBoxLayout;
            block->setSpacing(0);
            block->addLayout(row);
            QLabel* explanation;
            if (f.explanationName) {
                auto* clickable = new ClickLabel(tr(f.explanation), panel);
                clickable->setObjectName(QLatin1String(f.explanationName));
                clickable->setTextFormat(Qt::PlainText);
                connect(clickable, &ClickLabel::clicked, this, &frmStatistics::goBack);
                explanation = clickable;
            } else {
                explanation = textLabel(panel, tr(f.explanation));
            }
            explanation->setWordWrap(true);
            // Explanations are grey and 0.9 times the panel's type.
            explanation->setStyleSheet(QStringLiteral("color: #404040;"));
            QFont small = explanation->font();
            small.setPointSizeF(small.pointSizeF() * 0.9);
            explanation->setFont(small);
            explanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            block->addWidget(explanation);
            // The stretch keeps each explanation right under its row and leaves any spare height
            // below it.
            block->addStretch();
            // The two figures of a panel share it evenly.
            column->addLayout(block, 1);
        }
    }

    // At x = 7575 - 1455 = 6120 and 1335 wide, the button ends at 7455, in line with the right
    // panel; its top, 5235, is below the last panel.
    QPushButton* Command1 = returnButton(this, "Command1", ClientWidth - 1455, ClientHeight - 420, 1335);
    connect(Command1, &QPushButton::clicked, this, &frmStatistics::goBack);
    setDefaultButton(Command1);

    Timer1 = new GameTimer(s.scheduler(), QStringLiteral("Timer1"), 100, true, this);
    connect(Timer1, &GameTimer::tick, this, &frmStatistics::refresh);
}

void frmStatistics::load()
{
    // Fills every figure at once instead of leaving the starting texts until the first tick.
    refresh();
}

QLabel* frmStatistics::figure(const char* name) const
{
    // Null when no child has that name; refresh sets text on the result directly, so it passes
    // only names from the figures table.
    return findChild<QLabel*>(QLatin1String(name));
}

void frmStatistics::refresh()
{
    // Copies a status field of the game state through a pointer to member, formatted by shownValue
    // unless another function is given, as shownMoneyFigure is for the funds.
    auto fromMain = [&](const char* name, StatusField* GameState::*field,
                        QString (*shown)(const QString&) = shownValue) {
        figure(name)->setText(shown((game_.*field)->text()));
    };
    // Reads a stored key with the given default text, formatted as money unless another function
    // is given, as shownNumber is for the number of loans.
    auto fromStore = [&](const char* name, QLatin1String key, const char* def,
                         QString (*shown)(const QString&) = shownMoneyFigure) {
        figure(name)->setText(shown(s.get(key, QLatin1String(def))));
    };
    fromMain("lblTime", &GameState::lblTime);
    fromMain("lblDays", &GameState::lblDays);
    fromMain("lblFood", &GameState::lblFood);
    fromMain("lblFunds", &GameState::lblFunds, shownMoneyFigure);
    fromMain("lblStatus", &GameState::lblStatus);
    fromMain("lblHappiness", &GameState::lblHappiness);
    fromStore("lblRentOwe", Key::RentAmt, "0");
    fromStore("lblRentPW", Key::Rent, "240");
    fromMain("Label6", &GameState::Label6);
    fromStore("Label13", Key::Loans, "0", shownNumber);
    fromStore("Label23", Key::LoanPayment, "0");
    fromStore("Label28", Key::BankAmt, "0");
    // Runs after every text is set, so each unit is reworded from the figure now shown; when Time
    // Left falls to 1, its unit takes the form for 1.
    for (const CountedUnit& c : countedUnits_)
        showCountedUnit(c.unit, staticMetaObject.className(), c.source, c.figure->text());
}
