/*
 * Builds the options window, which changes two things on the main window: its title and its stored
 * desktop position. The constructor lays out icons, headings, notes, a title box and two clickable
 * labels; SAVE runs saveTitle and RESET TO CENTER runs resetToCenter. load fills the box with the
 * current title from Options::title. Each handler looks the main window up afresh in the window
 * registry, changes it only when it is found, and always reports the outcome through s.message.
 */
#include "frmOptions.h"

#include "rules/core/Options.h"

#include "windows/base/Controls.h"
#include "windows/main/frmMain.h"
#include "windows/base/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The explanations are set a little smaller than the headings.
constexpr double Note = 0.92;
// A title is a personal name for the main window ("Sam's Pimble"): more than a title bar
// shows is room enough.
constexpr int TitleLength = 100;

// Places a square picture, with size as both width and height, and gives it an accessible name.
Picture* icon(QWidget* parent, const QString& picture, const QString& description, int left, int top, int size)
{
    auto* p = new Picture(picture, parent);
    p->setAccessibleName(description);
    p->setGeometry(twipsRect(left, top, size, size));
    return p;
}

} // namespace

frmOptions::frmOptions(Services& services) : GameWindow(services, tr(" Pimbleton Options"), 4815, 5055)
{
    icon(this, QStringLiteral("warning"), tr("Notice"), 120, 120, 480);
    placedText(this, "Label1",
               tr("These settings should only be modified by an adult, for further information... "
                  "please see Pimble Help or contact the Pimbleton developers."),
               720, 120, 3975, 735, false, Note);

    icon(this, QStringLiteral("desktop"), tr("Window Location"), 240, 960, 360);
    placedText(this, "Label2", tr("Window Location"), 720, 960, 3975, 255, true);
    placedText(this, "Label3", tr("The main window keeps its location on the desktop when you close it."), 720, 1200,
               3975, 465, false, Note);
    auto* Label4 = actionLabel(this, "Label4", tr("RESET TO CENTER"), 840, 1680,
                               tr("Move the main window to the centre of the screen"));
    connect(Label4, &ClickLabel::clicked, this, &frmOptions::resetToCenter);

    icon(this, QStringLiteral("pen"), tr("Window Title"), 240, 2040, 360);
    placedText(this, "Label5", tr("Window Title"), 720, 2040, 3975, 255, true);
    placedText(this, "Label6",
               tr("You can rename the main window with a personal name if you wish. "
                  "Try \"Sam's Pimble\"."),
               720, 2280, 3975, 555, false, Note);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(tr("Window Title"));
    // Caps the typed title at TitleLength characters, before it ever reaches Options::setTitle.
    Text1->setMaxLength(TitleLength);
    Text1->setGeometry(twipsRect(840, 2880, 2415, 315));
    auto* Label7 = actionLabel(this, "Label7", tr("SAVE"), 3480, 2910, tr("Give the main window this title"));
    connect(Label7, &ClickLabel::clicked, this, &frmOptions::saveTitle);

    auto* Command1 = returnButton(this, "Command1", 3480, 4560);
    connect(Command1, &QPushButton::clicked, this, &frmOptions::goBack);
}

frmMain* frmOptions::mainWindow() const
{
    // qobject_cast gives null both when find returns nothing and when the widget found is not a
    // frmMain, so every caller checks the result.
    return qobject_cast<frmMain*>(windows().find(Window::frmMain));
}

void frmOptions::load()
{
    frmMain* main = mainWindow();
    // With no main window, the default caption, with its leading blank, is what Options::title is
    // given to fall back on.
    const QString caption = main ? main->caption() : QStringLiteral(" Pimbleton");
    Text1->setText(Options::title(s, caption));
    // The player comes here to type a title, not to reset the place by a stray key.
    Text1->setFocus();
}

void frmOptions::saveTitle()
{
    const QString typed = Text1->text();
    // The main window takes the title Options::setTitle returns, which need not match the text
    // typed; the message quotes the typed text.
    const QString title = Options::setTitle(s, typed);
    if (frmMain* main = mainWindow())
        main->setCaption(title);
    s.message(tr("The main window now reads... '%1'.").arg(typed));
}

void frmOptions::resetToCenter()
{
    // The stored position is forgotten whether or not the main window exists; an open one is also
    // moved at once to the point centredTwips gives.
    Options::forgetPosition(s);
    if (frmMain* main = mainWindow()) {
        const QPoint centre = main->centredTwips();
        main->setPositionTwips(centre.x(), centre.y());
    }
    s.message(tr("The main window has been reset to Center Screen."));
}
