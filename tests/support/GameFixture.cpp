/*
 * Builds the whole app over the services RuleFixture made, with a fake notification bus, and lets
 * a test reach windows and controls by their names. The game is learned from the app's gameBegun
 * signal, and game() and current() read it. newRun and the destructor both delete the game windows
 * before the app goes.
 */
#include "GameFixture.h"

#include "windows/main/frmMain.h"
#include "rules/core/Welcome.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QTextEdit>
#include <QPlainTextEdit>

GameFixture::GameFixture()
{
    // The player has met the first start's welcome: a test of a new game sees only what it
    // opens itself (the welcome's own test takes the mark away).
    Welcome().markSeen();
    // The welcome mark is set before the app is built.
    makeApp();
}

void GameFixture::makeApp()
{
    // Cleared first, so after newRun no game is reported until the new app begins one, instead of
    // pointing into the old app's game.
    game_ = nullptr;
    auto notifications = std::make_unique<FakeNotificationBus>();
    // Taken before the bus moves into the app, which owns it from then on. The pointer lasts as
    // long as app_.
    notifications_ = notifications.get();
    app_ = std::make_unique<GameApp>(*services_, GameApp::SocketMaker{}, std::move(notifications));
    QObject::connect(app_.get(), &GameApp::gameBegun, [this](Game& game) { game_ = &game; });
}

GameFixture::~GameFixture()
{
    // Windows go first, then the app, then the services, since the app was built on *services_.
    deleteWindows();
    app_.reset();
    services_.reset();
}

void GameFixture::deleteWindows()
{
    // Windows already closed with deleteLater are deleted before the list is taken.
    settle();
    // Windows first: their timers live on this fixture's scheduler.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("GameWindow"))
            windows << w;
    // A window deleted along with an earlier one reads as null through QPointer, and deleting null
    // does nothing.
    for (const QPointer<QWidget>& w : windows)
        delete w.data();
}

void GameFixture::newRun()
{
    deleteWindows();
    makeApp();
}

void GameFixture::settle()
{
    // Pending deferred deletes are delivered explicitly, then the other posted events run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

frmMain* GameFixture::startGame()
{
    return qobject_cast<frmMain*>(app_->windows().open(Window::frmMain));
}

GameState& GameFixture::game()
{
    return current().state;
}

Game& GameFixture::current()
{
    if (!game_)
        qFatal("no game has begun");
    return *game_;
}

QWidget* GameFixture::window(const QString& name) const
{
    return app_->windows().find(name);
}

QWidget* GameFixture::open(const QString& name)
{
    return app_->windows().open(name);
}

void GameFixture::click(const QString& windowName, const QString& name)
{
    QWidget* w = window(windowName);
    if (!w)
        qFatal("window %s is not open", qPrintable(windowName));
    // An action is looked for first, so a menu entry wins over a widget of the same name.
    if (auto* action = w->findChild<QAction*>(name)) {
        action->trigger();
        return;
    }
    QWidget* c = w->findChild<QWidget*>(name);
    if (!c)
        qFatal("%s has no control %s", qPrintable(windowName), qPrintable(name));
    // Buttons get click(). Any other widget gets a real left press and release at its centre.
    if (auto* button = qobject_cast<QAbstractButton*>(c))
        button->click();
    else
        QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
}

QString GameFixture::text(const QString& windowName, const QString& name) const
{
    QWidget* c = control(windowName, name);
    if (auto* l = qobject_cast<QLabel*>(c))
        return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(c))
        return e->text();
    if (auto* t = qobject_cast<QTextEdit*>(c))
        return t->toPlainText();
    if (auto* t = qobject_cast<QPlainTextEdit*>(c))
        return t->toPlainText();
    if (auto* b = qobject_cast<QAbstractButton*>(c))
        return b->text();
    // Another kind of widget, or no such control, gives this text, so a comparison fails and shows
    // which control was asked for.
    return QStringLiteral("<no such control %1.%2>").arg(windowName, name);
}
