/*
 * Tells the player of the neighbour's one-year gift of $5000 with a gift picture, a large heading
 * over a rule, two lines of text and a return button. The window only shows the news; the shown
 * code changes no game state.
 */
#include "frmYear.h"

#include "windows/base/Controls.h"

#include <QPushButton>

frmYear::frmYear(Services& services) : GameWindow(services, tr(" One year milestone..."), 5310, 3375)
{
    placedPicture(this, "Image1", QStringLiteral("gift"), 240, 240, 720, tr("A gift"));
    placedText(this, "Label1", tr("Congratulations !"), 1200, 300, 3900, 420, true, 1.6);
    rule(this, 1200, 840, 3900);
    placedText(this, "Label2",
               tr("Congratulations on your one year milestone! I hope you will continue to make "
                  "Pimble's life happy!"),
               240, 1080, 4830, 660);
    placedText(this, "Label3",
               tr("Please accept a gift of $5000 from your next door neighbour for being such a good "
                  "friend!"),
               240, 1800, 4830, 660);
    connect(returnButton(this, "Command1", 3855, 2820), &QPushButton::clicked, this, &frmYear::goBack);
}
