#include "frmWelcome.h"

#include "windows/base/Controls.h"
#include "windows/base/Twips.h"
#include "windows/base/WindowRegistry.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {
constexpr int ClientWidth = 5400;
constexpr int ClientHeight = 3960;
// Between the main window and the welcome, pixels.
constexpr int Gap = 12;
} // namespace

QStringList firstSteps()
{
    return {
        frmWelcome::tr("1. Get a job: press Map, go to EZI CLEANING SERVICE and click 'Interview'. Each "
                       "click on 'Work' earns an hour's wage."),
        frmWelcome::tr("2. Buy groceries at the LOCAL STORE before Pimble gets hungry, then press Eat."),
        frmWelcome::tr("3. Short of money? The LOCAL BANK lends you $1000."),
    };
}

frmWelcome::frmWelcome(Services& services) : GameWindow(services, tr(" Welcome to Pimbleton"), ClientWidth, ClientHeight)
{
    placedPicture(this, "Image1", QStringLiteral("question"), 120, 120, 600, tr("Welcome"));
    placedText(this, "Label1", tr("Welcome! Pimble starts with no money, and he gets hungry within a few minutes."),
               840, 120, ClientWidth - 960, 600, true);
    const QStringList steps = firstSteps();
    int top = 900;
    for (int i = 0; i < steps.size(); ++i) {
        const QByteArray name = "lblStep" + QByteArray::number(i + 1);
        // Each step from the top of its place: the three read as a list, however long each is.
        placedText(this, name.constData(), steps[i], 120, top, ClientWidth - 240, 780)
            ->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        top += 840;
    }
    auto* ok = placedButton(this, "cmdOK", tr("&Let's go!"), ClientWidth - 1455, ClientHeight - 480, 1335);
    connect(ok, &QPushButton::clicked, this, &frmWelcome::goBack);
    setDefaultButton(ok);
    // Escape closes it as the button does.
    setReturnButton(ok);
}

void frmWelcome::placeOnScreen()
{
    QWidget* main = windows().find(Window::frmMain);
    const QScreen* screen = main ? main->screen() : this->screen();
    if (!main || !screen) {
        GameWindow::placeOnScreen();
        return;
    }
    // Beside the main window, never over it: to its right where the screen has room, else
    // to its left, else wherever the screen has the most room beside it.
    const QRect area = screen->availableGeometry();
    const QRect beside = main->frameGeometry();
    const QSize size = frameGeometry().size().expandedTo(this->size());
    const int right = beside.right() + 1 + Gap;
    const int left = beside.left() - Gap - size.width();
    int x = right;
    if (right + size.width() > area.right() + 1)
        x = left >= area.left() ? left : (area.right() + 1 - beside.right() > beside.left() - area.left()
                                               ? area.right() + 1 - size.width()
                                               : area.left());
    const int y = std::clamp(beside.top(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height()));
    move(x, y);
}
