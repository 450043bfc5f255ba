/*
 * Builds a fixed window about the makers, all at fixed twips positions: a large heading, a rule, a
 * selectable text with the web and mail addresses filled in, a picture, a closing line and a
 * button that returns through goBack. No state is kept after construction.
 */
#include "frmMaker.h"

#include "Makers.h"

#include "windows/base/Controls.h"
#include "windows/base/Twips.h"

#include <QLabel>
#include <QPushButton>

frmMaker::frmMaker(Services& services) : GameWindow(services, QLatin1Char(' ') + Makers::Name, 6015, 3840)
{
    placedText(this, "Label1", Makers::Name, 120, 180, 5775, 375, true, 1.4);
    rule(this, 120, 660, 5775, "Line1");
    // Selectable by mouse so the filled-in addresses can be copied; arg fills %1 with Makers::Web
    // and %2 with Makers::Mail, in that order.
    placedText(this, "Label2",
               tr("Pimbleton is made by the Pimbleton developers, a small group of people who "
                  "write free games for fun. We hope Pimble brings you as much joy as he brings "
                  "us.\n\nNews and updates:\n%1\n\nWrite to us at:\n%2")
                   .arg(Makers::Web, Makers::Mail),
               120, 840, 4455, 2280)
        ->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* picture = new Picture(QStringLiteral("pet"), this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setAccessibleName(tr("Pimble"));
    picture->setGeometry(twipsRect(4695, 960, 1080, 1080));
    placedText(this, "Label3", tr("Thanks for playing Pimbleton"), 120, 3390, 4455, 300, true);

    auto* Command1 = returnButton(this, "Command1", 4680, 3360);
    connect(Command1, &QPushButton::clicked, this, &frmMaker::goBack);
}
