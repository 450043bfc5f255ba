/*
 * Shows five figures of the running game, each with a short explanation under it, all built from
 * one table, and a Return button. A GameTimer calls refresh to reread the score, time, rating and
 * completion from the services. The count of starts is read from the stored settings only once, on
 * load.
 */
#include "frmInfo.h"

#include "rules/core/NumberText.h"

#include "windows/base/Controls.h"
#include "rules/core/GameTimer.h"
#include "windows/base/ScreenReader.h"
#include "windows/base/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int ClientWidth = 4695;
constexpr int ClientHeight = 4575;

} // namespace

frmInfo::frmInfo(Services& services) : GameWindow(services, tr(" Information..."), ClientWidth, ClientHeight)
{
    placedPicture(this, "Image1", QStringLiteral("information"), 120, 120, 480, tr("Information"));
    QLabel* Label1 = textLabel(this, tr("This information does not affect the game in any way and is "
                                        "provided purely as a guide to your success."));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setGeometry(twipsRect(720, 120, ClientWidth - 840, 720));

    // The strings are marked with QT_TR_NOOP, so the table holds the untranslated source text; tr
    // translates each one where its row is built.
    const struct {
        const char* caption;
        QLabel** value;
        const char* name;
        const char* initial;
        const char* explanation;
        const char* phrase; // as a screen reader hears it, %1 the figure
        bool counted = false; // the phrase's words follow the figure's count
    } figures[] = {
        {QT_TR_NOOP("Score:"), &lblScore, "lblScore", "0", QT_TR_NOOP("Points are determined by time, happiness etc."),
         QT_TR_NOOP("Score: %1")},
        {QT_TR_NOOP("Playing Time:"), &lblTime, "lblTime", "0",
         QT_TR_NOOP("Time the current game has been open (seconds)."), QT_TR_N_NOOP("Playing time: %1 seconds"), true},
        {QT_TR_NOOP("Rating:"), &lblRating, "lblRating", "1", QT_TR_NOOP("The rating Pimble has given you (1-10)."),
         QT_TR_NOOP("Rating: %1")},
        {QT_TR_NOOP("Percent Complete:"), &lblComplete, "lblComplete", "0",
         QT_TR_NOOP("You need 100% to finish the game."), QT_TR_NOOP("Percent complete: %1%")},
        {QT_TR_NOOP("Open Times:"), &lblRun, "lblRun", "0", QT_TR_NOOP("How many times you have run Pimbleton"),
         QT_TR_NOOP("Open times: %1")},
    };
    // Each figure takes 630 twips: its 285-high row, the 285-high explanation and 60 to spare. So
    // the rows start at 960, 1590, 2220, 2850 and 3480, and the last explanation ends at 4050.
    int top = 960;
    for (const auto& f : figures) {
        FigureRow* row = FigureRow::placed(this, 240, top, ClientWidth - 360, 285,
                                           {tr(f.caption), f.name, QLatin1String(f.initial), tr(f.phrase)},
                                           {.boldCaption = true, .gap = 60});
        *f.value = row->figure();
        if (f.counted)
            hearAsCountedPhrase(*f.value, staticMetaObject.className(), f.phrase, {row->caption()});
        QLabel* explanation = textLabel(this, tr(f.explanation));
        explanation->setStyleSheet(QStringLiteral("color: #404040;"));
        QFont small = explanation->font();
        small.setPointSizeF(small.pointSizeF() * 0.9);
        explanation->setFont(small);
        explanation->setGeometry(twipsRect(240, top + 285, ClientWidth - 300, 285));
        top += 630;
    }

    // The button's right edge, ClientWidth - 1455 + 1335, is ClientWidth - 120, the same edge as
    // Label1 and the figure rows.
    QPushButton* Command1 = returnButton(this, "Command1", ClientWidth - 1455, ClientHeight - 495, 1335);
    connect(Command1, &QPushButton::clicked, this, &frmInfo::goBack);
    setDefaultButton(Command1);

    Timer1 = new GameTimer(s.scheduler(), QStringLiteral("Timer1"), 500, true, this);
    connect(Timer1, &GameTimer::tick, this, &frmInfo::refresh);
}

void frmInfo::load()
{
    refresh();
    // The number of starts is read once: it changes only when the game is started again.
    lblRun->setText(shownNumber(s.store().GetSetting(Section::Startup, Key::RunValue, 0.0)));
}

void frmInfo::refresh()
{
    // Each key has its own fallback text, so a figure not yet stored shows 0, or 1 for the rating.
    lblScore->setText(shownNumber(s.get(Key::Score, QStringLiteral("0"))));
    lblTime->setText(shownNumber(s.get(Key::Time, QStringLiteral("0"))));
    lblRating->setText(shownNumber(s.get(Key::Rating, QStringLiteral("1"))));
    lblComplete->setText(shownNumber(s.get(Key::Complete, QStringLiteral("0"))));
}
