/*
 * Tells the player that a thief stole his wallet: a picture, a large headline, advice to keep
 * money in the bank, a border of rules and a single return button. The shown code only displays
 * the news and changes no game state.
 */
#include "frmRob.h"

#include "windows/base/Controls.h"

#include <QPushButton>

frmRob::frmRob(Services& services) : GameWindow(services, tr(" Oh No!   You've been robbed!"), 5310, 3375)
{
    placedPicture(this, "Image1", QStringLiteral("thief"), 240, 360, 960, tr("A thief"));
    placedText(this, "Label1", tr("A thief stole your wallet!"), 1440, 360, 3630, 420, true, 1.4);
    placedText(this, "Label2", tr("It's a good idea to keep your money in your bank account so it is safe. Too bad!"),
               1440, 1080, 3630, 900);
    // Six decorative lines, as a border around the notice.
    rule(this, 120, 120, 5070);
    rule(this, 120, 2640, 5070);
    rule(this, 1440, 900, 3630);
    rule(this, 1440, 2100, 3630);
    rule(this, 120, 150, 5070);
    rule(this, 120, 2670, 5070);
    connect(returnButton(this, "Command1", 3855, 2820), &QPushButton::clicked, this, &frmRob::goBack);
}
