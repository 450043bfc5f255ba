/*
 * Asks the player to confirm a reset, with No as the default. Yes clears either the running game
 * or the stored one, shows a farewell message and calls endNow. No leaves through goBack.
 */
#include "frmReset.h"

#include "core/Controls.h"
#include "core/GameState.h"

#include <QPushButton>

frmReset::frmReset(Services& services) : GameWindow(services, QStringLiteral(" Reset Pimble?"), 5310, 2535)
{
    placedPicture(this, "Image1", QStringLiteral("warning"), 240, 240, 720, QStringLiteral("Warning"));
    placedText(this, "Label2", QStringLiteral("Are you sure you wish to reset Pimbleton?"), 1200, 240, 3870, 480, true,
               1.2);
    placedText(this, "Label1",
               QStringLiteral("By resetting Pimbleton you will lose all saved information. Ie. Job, Funds, Bank "
                              "Account etc."),
               1200, 840, 3870, 900);
    auto* yes = placedButton(this, "Command1", QStringLiteral("&Yes"), 2520, 1980);
    auto* no = placedButton(this, "Command2", QStringLiteral("&No"), 3855, 1980);
    // With No as the default and focused, pressing Enter keeps the saved game.
    no->setDefault(true);
    setDefaultButton(no);
    no->setFocus();
    connect(yes, &QPushButton::clicked, this, [this] {
        // The game is gone from the disk before the player is told so.
        if (GameState* g = game())
            g->reset();
        else
            discardGame(s.store());
        s.message(QStringLiteral("Pimble will now end...when you open Pimble again it will be reset."));
        s.ending().endNow();
    });
    // No leaves through goBack rather than naming a fixed window.
    connect(no, &QPushButton::clicked, this, &frmReset::goBack);
}
