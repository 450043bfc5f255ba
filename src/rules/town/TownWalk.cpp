/*
 * Charges one hour for a walk about town and refuses when an hour or less remains: 2 hours becomes
 * 1, and 1 is refused.
 */
#include "TownWalk.h"

#include "rules/core/GameState.h"

#include <QCoreApplication>

Answer spendTownHour(GameState& game)
{
    // The town centre's own words.
    if (game.lblTime->value() <= 1)
        return Answer::refusal(QCoreApplication::translate("frmWork", "No time left to go for a new job!"),
                               Dialogs::None);
    game.spendHours(1);
    return Answer::doneWith({});
}
