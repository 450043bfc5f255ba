#include "frmEnd.h"

#include "windows/base/Controls.h"

#include <QPushButton>

frmEnd::frmEnd(Services& services) : GameWindow(services, tr(" Game Over"), 5310, 4095)
{
    placedPicture(this, "Image1", QStringLiteral("crying"), 360, 120, 720, tr("Pimble is sad"));
    placedText(this, "Label1", tr("GAME OVER"), 1440, 180, 3630, 600, true, 2.0);
    placedText(this, "Label2",
               tr("You have neglected Pimble and because of this he has gone to find a new owner. If "
                  "you really want him to come back to you, click 'RESTART' and he will give you "
                  "another chance. If you wish to return to Windows, click 'EXIT'"),
               240, 1320, 4830, 1500);
    placedText(this, "Label3", QStringLiteral("https://pimbleton.github.io"), 240, 2940, 4830, 300);
    // Seven decorative lines frame the notice.
    for (int top : {960, 990, 1200, 2880, 3300, 3330})
        rule(this, 240, top, 4830);
    rule(this, 1440, 840, 3630);
    auto* restart = placedButton(this, "Command2", tr("&Restart"), 2520, 3540);
    auto* exit = placedButton(this, "Command1", tr("E&xit"), 3855, 3540);
    connect(restart, &QPushButton::clicked, this, &frmEnd::goBack);
    connect(exit, &QPushButton::clicked, this, [this] { s.thankThenEnd(tr("Thankyou for playing Pimbleton!")); });
}
