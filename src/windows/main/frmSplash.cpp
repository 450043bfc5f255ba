/*
 * Builds the opening window: two frames, the title picture and five centred lines, all under a
 * transparent label that covers the window and takes the focus. A click on that cover opens the
 * main window through the window registry and then closes the splash.
 */
#include "frmSplash.h"

#include "windows/base/TitlePicture.h"

#include "windows/base/Controls.h"
#include "windows/base/Twips.h"

#include <QFrame>
#include <QLabel>

frmSplash::frmSplash(Services& services) : GameWindow(services, QString(), 6495, 4695)
{
    setStyleSheet(QStringLiteral("frmSplash { background: #d4d0c8; }"));
    setAttribute(Qt::WA_StyledBackground);

    auto* outer = new QFrame(this);
    outer->setFrameShape(QFrame::Box);
    // Inset by 60 twips on every side: 60 + 6375 + 60 is the window's 6495 width, and 60 + 4575 +
    // 60 its 4695 height.
    outer->setGeometry(twipsRect(60, 60, 6375, 4575));
    auto* inner = new QFrame(this);
    inner->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The sunken panel runs from 2640 to 4440 down, so it encloses Label2 to Label5 (tops 2760 to
    // 3960), while Label1 at 2160 stays above it.
    inner->setGeometry(twipsRect(240, 2640, 6015, 1800));

    QWidget* image = makeTitlePicture(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->move(px(300), px(240));

    // Centred lines, one under the other.
    auto label = [this](const char* name, const QString& text, int top, bool bold = false) {
        placedLabel(this, name, text, 360, top, 5775, 300, bold)->setAlignment(Qt::AlignCenter);
    };
    label("Label1", tr("OFFICIAL RELEASE 2 - July 17th 1999"), 2160, true);
    label("Label2", tr("Please have the TAHOMA font installed while using Pimbleton"), 2760);
    label("Label3", tr("Made by the Pimbleton developers"), 3180);
    label("Label4", tr("Free software, written in C++ with Qt"), 3480);
    label("Label5", tr("Click anywhere to begin"), 3960, true);

    // Lies over everything, so that a click anywhere lands on it.
    auto* cover = new ClickLabel(QString(), this);
    cover->setObjectName(QStringLiteral("Label7"));
    cover->setAccessibleName(tr("Start Pimbleton"));
    cover->setGeometry(rect());
    cover->setFocusPolicy(Qt::StrongFocus);
    cover->raise();
    cover->setFocus();
    connect(cover, &ClickLabel::clicked, this, [this] {
        // The main window comes first, so that the run never looks as if it had no window.
        windows().open(Window::frmMain);
        close();
    });
}
