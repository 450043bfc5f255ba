/*
 * Builds the About window in twips: the version in larger bold type, a font note, the makers' web
 * address, a sunken credits panel and a Return button that goes back. The constructor lays out all
 * of the text, while load() adds the title picture. The picture is placed at its corner with px
 * rather than through twipsRect.
 */
#include "frmAbout.h"

#include "Makers.h"
#include "Version.h"

#include "core/Controls.h"
#include "core/TitlePicture.h"
#include "core/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int ClientWidth = 6135;
constexpr int ClientHeight = 6015;
} // namespace

frmAbout::frmAbout(Services& services)
    : GameWindow(services, QStringLiteral(" About Pimbleton"), ClientWidth, ClientHeight)
{
    placedText(this, "Label1", QStringLiteral("Version ") + Version::Number, 240, 2040, 2775, 300, true, 1.2);
    placedText(this, "Label2", QStringLiteral("Please have the TAHOMA font installed while using Pimbleton"), 240, 2400,
               5655, 255);
    placedText(this, "Label3", QStringLiteral("Made with care by the Pimbleton developers"), 240, 2760, 5655, 255);
    auto* web = placedText(this, "Label4", Makers::Web, 240, 3000, 5655, 255);
    // Selectable by mouse, so the player can mark and copy the address, but it takes no keyboard
    // focus.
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
        {"Programming", "The Pimbleton developers"},
        {"Graphics / Design", "The Pimbleton developers\nPictures: Twemoji, CC-BY 4.0"},
        {"Testing", "The Pimbleton developers"},
        {"Special Thanks", "Everyone who plays Pimbleton"},
    };
    // Four is the number of entries in parts.
    for (int i = 0; i < 4; ++i) {
        // A two-by-two grid, column 2760 twips wide and row 900 high: i=0 at (120,120), i=1 at
        // (2880,120), i=2 at (120,1020), i=3 at (2880,1020).
        const int left = 120 + (i % 2) * 2760;
        const int top = 120 + (i / 2) * 900;
        placedText(credits, nullptr, QLatin1String(parts[i].heading), left, top, 2640, 255, true);
        // Names sit 270 twips below their heading, 510 high so that two lines fit, as in the
        // graphics entry.
        placedText(credits, nullptr, QLatin1String(parts[i].names), left, top + 270, 2640, 510);
    }

    // returnButton also hands the button to this window, so Escape presses it as well.
    auto* Command1 = returnButton(this, "Command1", 4680, 5520);
    connect(Command1, &QPushButton::clicked, this, &frmAbout::goBack);
}

void frmAbout::load()
{
    // The same title picture as the splash window's.
    QWidget* Image1 = makeTitlePicture(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(QStringLiteral("Pimbleton"));
    Image1->move(px(120), px(120));
}
