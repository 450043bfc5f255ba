/*
 * Builds the game-over window: the notice, its explanation, an empty line for the cause, Label3
 * and three buttons, with everything under the cause line moved down by Below. showEnding fills
 * that line from endingLine. Restart goes back to the window's return target, Diary opens the
 * diary, and Exit hands a thank-you message to thankThenEnd.
 */
#include "frmEnd.h"

#include "windows/base/Controls.h"

#include <QLabel>
#include <QPushButton>

namespace {
// The notice keeps its place; the line that says why sits under it, and what follows moves
// down to make room.
constexpr int EndingTop = 2880;
constexpr int EndingHeight = 480;
// Below is 480 + 60 = 540: a rule first drawn at 2880 now sits at 3420, 60 twips under the cause
// line, which fills 2880 to 3360.
constexpr int Below = EndingHeight + 60;
} // namespace

// The height grows by the same 540, from 4095 to 4635, so the buttons, moved to 3540 + 540 = 4080,
// still fit.
frmEnd::frmEnd(Services& services) : GameWindow(services, tr(" Game Over"), 5310, 4095 + Below)
{
    placedPicture(this, "Image1", QStringLiteral("crying"), 360, 120, 720, tr("Pimble is sad"));
    placedText(this, "Label1", tr("GAME OVER"), 1440, 180, 3630, 600, true, 2.0);
    placedText(this, "Label2",
               tr("You have neglected Pimble and because of this he has gone to find a new owner. If "
                  "you really want him to come back to you, click 'RESTART' and he will give you "
                  "another chance. If you wish to return to Windows, click 'EXIT'"),
               240, 1320, 4830, 1500);
    lblEnding_ = placedText(this, "lblEnding", QString(), 240, EndingTop, 4830, EndingHeight, true);
    placedText(this, "Label3", QStringLiteral("https://pimbleton.github.io"), 240, 2940 + Below, 4830, 300);
    // Seven decorative lines frame the notice.
    for (int top : {960, 990, 1200})
        rule(this, 240, top, 4830);
    for (int top : {2880, 3300, 3330})
        rule(this, 240, top + Below, 4830);
    rule(this, 1440, 840, 3630);
    auto* diary = placedButton(this, "cmdDiary", tr("Pimble's &Diary"), 240, 3540 + Below, 1695);
    auto* restart = placedButton(this, "Command2", tr("&Restart"), 2520, 3540 + Below);
    auto* exit = placedButton(this, "Command1", tr("E&xit"), 3855, 3540 + Below);
    connect(diary, &QPushButton::clicked, this, [this] { windows().open(Window::frmDiary); });
    connect(restart, &QPushButton::clicked, this, &frmEnd::goBack);
    connect(exit, &QPushButton::clicked, this, [this] { s.thankThenEnd(tr("Thankyou for playing Pimbleton!")); });
}

QString frmEnd::endingLine(DiaryGame::Ending how)
{
    switch (how) {
    case DiaryGame::Ending::Food:
        return tr("Pimble went hungry for too long: he had nothing to eat.");
    case DiaryGame::Ending::Happiness:
        return tr("Pimble was unhappy for too long: nothing cheered him up.");
    case DiaryGame::Ending::Cleanliness:
        return tr("Pimble's home stayed dirty for too long: nobody cleaned it.");
    case DiaryGame::Ending::Eviction:
        return tr("Pimble was evicted: the rent was not paid in time.");
    case DiaryGame::Ending::Seizure:
        return tr("The LOCAL BANK seized everything: Pimble owed it more than $10000.");
    case DiaryGame::Ending::NegativeCash:
        return tr("Pimble ran out of cash: his funds fell below $0.");
    // Running, Reset, Completed and Lost leave the switch and get an empty string, as would any
    // value the switch does not list.
    case DiaryGame::Ending::Running:
    case DiaryGame::Ending::Reset:
    case DiaryGame::Ending::Completed:
    case DiaryGame::Ending::Lost:
        break;
    }
    return {};
}

void frmEnd::showEnding(DiaryGame::Ending how)
{
    lblEnding_->setText(endingLine(how));
    // fitText runs after the new text is set, so it works on the line actually shown; the
    // accessible name then copies that text, so a screen reader hears the same words.
    fitText(lblEnding_);
    lblEnding_->setAccessibleName(lblEnding_->text());
}
