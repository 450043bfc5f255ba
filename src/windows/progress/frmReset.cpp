/*
 * Asks whether the player really wants to reset the game, with a warning picture and two lines of
 * text above Yes and No. Yes hands thankThenEnd a farewell message and a callback that resets the
 * game state. No goes back to the previous window.
 */
#include "frmReset.h"

#include "windows/base/Controls.h"
#include "rules/core/GameState.h"

#include <QPushButton>

frmReset::frmReset(Services& services, GameState& game)
    : GameWindow(services, tr(" Reset Pimble?"), 5310, 2535), game_(game)
{
    placedPicture(this, "Image1", QStringLiteral("warning"), 240, 240, 720, tr("Warning"));
    placedText(this, "Label2", tr("Are you sure you wish to reset Pimbleton?"), 1200, 240, 3870, 480, true, 1.2);
    placedText(this, "Label1",
               tr("By resetting Pimbleton you will lose all saved information. Ie. Job, Funds, Bank "
                  "Account etc."),
               1200, 840, 3870, 900);
    auto* yes = placedButton(this, "Command1", tr("&Yes"), 2520, 1980);
    auto* no = placedButton(this, "Command2", tr("&No"), 3855, 1980);
    // No is the default and holds the focus, so Enter declines the reset.
    no->setDefault(true);
    setDefaultButton(no);
    no->setFocus();
    // The game is gone from the disk before the player is told so.
    connect(yes, &QPushButton::clicked, this, [this] {
        s.thankThenEnd(tr("Pimble will now end...when you open Pimble again it will be reset."),
                       [this] { game_.reset(); });
    });
    connect(no, &QPushButton::clicked, this, &frmReset::goBack);
}
