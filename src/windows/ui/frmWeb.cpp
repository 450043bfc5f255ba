/*
 * Builds a fixed window about the makers' website at fixed twips positions: a heading, a globe
 * picture, a rule, a note, the web address in a line edit, a second note naming a mirror address,
 * and a button that returns through goBack. No state is kept after construction.
 */
#include "frmWeb.h"

#include "Makers.h"

#include "windows/base/Controls.h"
#include "windows/base/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmWeb::frmWeb(Services& services) : GameWindow(services, QLatin1Char(' ') + Makers::Name, 5295, 4335)
{
    placedText(this, "Label1", Makers::Name, 120, 180, 4215, 375, true, 1.4);
    auto* picture = new Picture(QStringLiteral("globe"), this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setAccessibleName(tr("The website"));
    picture->setGeometry(twipsRect(4575, 120, 600, 600));
    rule(this, 120, 840, 5055, "Line1");

    placedText(this, "Label2",
               tr("You can always get updates from our Website, up-to-date information on our "
                  "products and services, and information on new products. The address is below..."),
               120, 1020, 5055, 1020);
    auto* Text1 = new QLineEdit(Makers::Web, this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(tr("Website address"));
    // Read-only keeps the address from being edited while it can still be selected and copied.
    Text1->setReadOnly(true);
    Text1->setGeometry(twipsRect(120, 2160, 5055, 315));
    placedText(this, "Label3",
               tr("If that address cannot be reached, the same pages are kept at:\n%1").arg(Makers::Mirror), 120, 2640,
               5055, 720);

    auto* Command1 = returnButton(this, "Command1", 3960, 3840);
    connect(Command1, &QPushButton::clicked, this, &frmWeb::goBack);
}
