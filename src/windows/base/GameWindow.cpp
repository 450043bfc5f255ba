#include "GameWindow.h"

#include "Twips.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

GameWindow::GameWindow(Services& services, const QString& caption, int clientWidthTwips, int clientHeightTwips,
                       QWidget* parent)
    // A window of fixed size offers no maximise button, also where the game draws its own
    // title bar (Wayland).
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      s(services)
{
    setCaption(caption);
    setFixedSize(px(clientWidthTwips), px(clientHeightTwips));
}

void GameWindow::returnTo(const QString& windowName)
{
    // Once a game has ended, only the splash begins a new one: going back to a main window
    // that is gone just closes this window.
    if (windowName == Window::frmMain && !windows().find(windowName)) {
        close();
        return;
    }
    // The other window comes first, so that the run never looks as if its last window closed.
    windows().open(windowName);
    close();
}

void GameWindow::goBack()
{
    returnTo(returnTarget_.isEmpty() ? QString(Window::frmMain) : returnTarget_);
}

void GameWindow::setCaption(const QString& caption)
{
    caption_ = caption;
    // Qt shows a doubled marker as one literal marker.
    QString escaped = caption;
    escaped.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    setWindowTitle(escaped);
}

void GameWindow::placeOnScreen()
{
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void GameWindow::closeEvent(QCloseEvent* e)
{
    onClose();
    closed_ = true;
    e->accept();
    // A window made outside the registry (a test's second chat window) tells no one.
    if (registry_ && registry_->onClosed)
        registry_->onClosed();
}

void GameWindow::keyPressEvent(QKeyEvent* e)
{
    // A key comes here when the focused control has not used it.
    const auto usable = [](QAbstractButton* b) { return b && b->isEnabled(); };
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        auto* focused = qobject_cast<QAbstractButton*>(focusWidget());
        if (!qobject_cast<QPushButton*>(focused) && !qobject_cast<QToolButton*>(focused))
            focused = nullptr;
        if (QAbstractButton* b = usable(focused) ? focused : defaultButton_; usable(b)) {
            b->click();
            return;
        }
    } else if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && usable(returnButton_)) {
        returnButton_->click();
        return;
    }
    QWidget::keyPressEvent(e);
}
