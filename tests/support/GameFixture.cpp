#include "GameFixture.h"

#include "core/frmMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QTextEdit>
#include <QPlainTextEdit>

GameFixture::GameFixture()
{
    // What the game keeps beyond the settings store (the diary) goes to this folder too.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.path() + QStringLiteral("/data")));
    Services::Parts p;
    p.store = std::make_unique<Store>(dir_.path() + QStringLiteral("/Pimbleton/Pimbleton.conf"));
    auto clock = std::make_unique<VirtualScheduler>();
    clock_ = clock.get();
    auto dialogs = std::make_unique<ScriptedDialogs>(*clock);
    dialogs_ = dialogs.get();
    auto random = std::make_unique<FixedRandom>();
    random_ = random.get();
    auto ending = std::make_unique<RecordingEnding>(*p.store);
    ending_ = ending.get();
    p.scheduler = std::move(clock);
    p.dialogs = std::move(dialogs);
    p.random = std::move(random);
    p.ending = std::move(ending);
    p.instance = std::make_unique<SingleInstance>(SingleInstance::pathBeside(p.store->path()));
    services_ = std::make_unique<Services>(std::move(p));
    auto notifications = std::make_unique<FakeNotificationBus>();
    notifications_ = notifications.get();
    app_ = std::make_unique<GameApp>(*services_, GameApp::SocketMaker{}, std::move(notifications));
}

GameFixture::~GameFixture()
{
    settle();
    // Windows first: their timers live on this fixture's scheduler.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("GameWindow"))
            windows << w;
    for (const QPointer<QWidget>& w : windows)
        delete w.data();
    app_.reset();
    services_.reset();
}

void GameFixture::settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void GameFixture::seed(const Stored& values, QLatin1String section)
{
    for (const auto& [key, value] : values) {
        if (value)
            store().SaveSetting(section, key, QString::fromUtf8(value));
        else
            store().DeleteSetting(section, key);
    }
}

QString GameFixture::stat(const QString& key)
{
    return store().contains(Section::Statistics, key)
               ? store().GetSetting(Section::Statistics, key)
               : QStringLiteral("<none>");
}

QString GameFixture::startup(const QString& key)
{
    return store().contains(Section::Startup, key)
               ? store().GetSetting(Section::Startup, key)
               : QStringLiteral("<none>");
}

frmMain* GameFixture::startGame()
{
    return qobject_cast<frmMain*>(services_->windows().open(Window::frmMain));
}

GameState& GameFixture::game()
{
    GameState* g = services_->game();
    if (!g)
        qFatal("no game is running");
    return *g;
}

QWidget* GameFixture::window(const QString& name) const
{
    return services_->windows().find(name);
}

QWidget* GameFixture::open(const QString& name)
{
    return services_->windows().open(name);
}

void GameFixture::click(const QString& windowName, const QString& name)
{
    QWidget* w = window(windowName);
    if (!w)
        qFatal("window %s is not open", qPrintable(windowName));
    if (auto* action = w->findChild<QAction*>(name)) {
        action->trigger();
        return;
    }
    QWidget* c = w->findChild<QWidget*>(name);
    if (!c)
        qFatal("%s has no control %s", qPrintable(windowName), qPrintable(name));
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
    return QStringLiteral("<no such control %1.%2>").arg(windowName, name);
}
