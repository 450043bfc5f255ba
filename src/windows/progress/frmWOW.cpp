/*
 * Shows the circus's award for long service: a trophy, the news of a $5000 gift, and a Funds line
 * whose figure showFunds fills in with money formatting.
 */
#include "frmWOW.h"

#include "windows/base/Controls.h"
#include "windows/base/Twips.h"
#include "rules/core/NumberText.h"

#include <QLabel>
#include <QPushButton>

frmWOW::frmWOW(Services& services) : GameWindow(services, tr(" Congratulations!"), 5310, 3375)
{
    placedPicture(this, "Image1", QStringLiteral("trophy"), 240, 240, 720, tr("A trophy"));
    placedText(this, "Label1",
               tr("You have been working at the CIRCUS for a very long time! Please accept an award "
                  "from us for your service."),
               1200, 240, 3870, 900);
    placedText(this, "Label2", tr("$5000 GIFT!"), 1200, 1320, 3870, 420, true, 1.6);
    QLabel* Label14 = placedText(this, "Label14", tr("Funds:    $"), 1200, 2040, 1080, 300, true);
    Label14->setWordWrap(false);
    // Sized to its text, so its right edge is where the caption ends.
    Label14->adjustSize();
    Label13 = placedText(this, "Label13", QString(), 2280, 2040, 1800, 300, true);
    // The new funds follow the dollar sign, or stand a gap after a caption that leaves the
    // sign to them.
    const int gap = Label14->text().endsWith(QLatin1Char('$')) ? 1 : px(60);
    // With the English caption ending in '$', the figure sits one pixel after it; a translated
    // caption without the sign gets a gap of px(60).
    Label13->move(Label14->geometry().right() + gap, Label13->y());
    connect(returnButton(this, "Command1", 3855, 2820), &QPushButton::clicked, this, &frmWOW::goBack);
}

void frmWOW::showFunds(const QString& funds)
{
    Label13->setText(shownMoneyFigure(funds));
}
