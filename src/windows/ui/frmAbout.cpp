/*
 * Builds the about window. It shows the version, a font note, the makers' line, the website as
 * selectable text and a sunken panel of four credit headings, with a return button below. The
 * title picture is added only when the window loads.
 */
#include "frmAbout.h"

#include "Makers.h"
#include "Version.h"

#include "windows/base/Controls.h"
#include "windows/base/TitlePicture.h"
#include "windows/base/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int ClientWidth = 6135;
constexpr int ClientHeight = 6015;
} // namespace

frmAbout::frmAbout(Services& services) : GameWindow(services, tr(" About Pimbleton"), ClientWidth, ClientHeight)
{
    // The version line is bold and set larger than the lines below it.
    placedText(this, "Label1", tr("Version %1").arg(Version::Number), 240, 2040, 2775, 300, true, 1.2);
    placedText(this, "Label2", tr("Please have the TAHOMA font installed while using Pimbleton"), 240, 2400, 5655, 255);
    placedText(this, "Label3", tr("Made with care by the Pimbleton developers"), 240, 2760, 5655, 255);
    auto* web = placedText(this, "Label4", Makers::Web, 240, 3000, 5655, 255);
    // The address allows only mouse selection, so it can be copied.
    web->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // The credits: four headings, each with the people who did that part.
    auto* credits = new QFrame(this);
    credits->setObjectName(QStringLiteral("Frame1"));
    credits->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    credits->setGeometry(twipsRect(240, 3420, 5655, 1860));
    const struct {
        const char* heading;
        const char* names;
    } parts[] = {
        {QT_TR_NOOP("Programming"), QT_TR_NOOP("The Pimbleton developers")},
        {QT_TR_NOOP("Graphics / Design"), QT_TR_NOOP("The Pimbleton developers\nPictures: Twemoji, CC-BY 4.0")},
        {QT_TR_NOOP("Testing"), QT_TR_NOOP("The Pimbleton developers")},
        {QT_TR_NOOP("Special Thanks"), QT_TR_NOOP("Everyone who plays Pimbleton")},
    };
    // The credits form two columns of two. For i = 3 that gives left 120 + 2760 = 2880 and top 120
    // + 900 = 1020, measured inside the panel.
    for (int i = 0; i < 4; ++i) {
        const int left = 120 + (i % 2) * 2760;
        const int top = 120 + (i / 2) * 900;
        placedText(credits, nullptr, tr(parts[i].heading), left, top, 2640, 255, true);
        // The names sit 270 below their heading, in a box 510 high, which gives the two-line
        // graphics entry room.
        placedText(credits, nullptr, tr(parts[i].names), left, top + 270, 2640, 510);
    }

    auto* Command1 = returnButton(this, "Command1", 4680, 5520);
    connect(Command1, &QPushButton::clicked, this, &frmAbout::goBack);
}

void frmAbout::load()
{
    // The same title picture as the splash window's.
    QWidget* Image1 = makeTitlePicture(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(QStringLiteral("Pimbleton"));
    // The picture is moved to 120 by 120 twips, converted to pixels by px.
    Image1->move(px(120), px(120));
}
