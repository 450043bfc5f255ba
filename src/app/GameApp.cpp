#include "GameApp.h"
#include "DesktopNotices.h"
#include "NotificationBus.h"

#include "windows/chat/ChatWindows.h"
#include "windows/main/frmMain.h"
#include "windows/main/frmSplash.h"
#include "rules/core/Game.h"
#include "rules/core/Options.h"
#include "rules/core/Services.h"
#include "rules/core/Welcome.h"
#include "rules/diary/Diary.h"
#include "rules/diary/DiaryKeeper.h"
#include "windows/diary/DiaryWindows.h"
#include "windows/play/PlayWindows.h"
#include "windows/progress/ProgressWindows.h"
#include "windows/progress/frmEnd.h"
#include "windows/progress/frmWOW.h"
#include "windows/town/TownWindows.h"
#include "windows/ui/UiWindows.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QSessionManager>
#include <QTimer>

void initPictures()
{
    Q_INIT_RESOURCE(pictures);
}

void useGameFont()
{
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("Sans Serif")});
    QApplication::setFont(font);
}

GameApp::GameApp(Services& services, SocketMaker makeSocket, std::unique_ptr<NotificationBus> notifications)
    : s(services), makeSocket_(std::move(makeSocket)), diary_(std::make_unique<Diary>(Diary::defaultPath())),
      notifications_(std::move(notifications))
{
    initPictures();
    defineWindows();
    // Told once the handler that wrote has finished: no box ever opens inside a write (the
    // store writes during handlers, and as the program ends).
    connect(&s.store(), &Store::writeFailed, this, &GameApp::tellSaveFailed, Qt::QueuedConnection);
    // Told once the game's own handlers have finished: the diary never holds up the game.
    connect(diary_.get(), &Diary::troubled, this, &GameApp::tellDiaryTrouble, Qt::QueuedConnection);

    // The run ends when no window of the game is left once the handler that closed the last
    // one has finished (a game over closes the main window before the game-over window opens).
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        app->setQuitOnLastWindowClosed(false);
        // A log-out: the session asks for what must be kept first (nothing is asked of the
        // player), then ends the program (a quit or a signal). It may yet be called off, so a
        // write that fails here is told as ever.
        connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { s.store().flush(); });
    }
    // The desktop's quit (the session's end, a quit from the platform) ends the run at once:
    // left to Qt, it would close every window, and each would run its close handler.
    QCoreApplication::instance()->installEventFilter(this);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &GameApp::endedByDesktop);
    windows_.onClosed = [this] {
        QTimer::singleShot(0, this, [this] {
            if (windows_.openNames().isEmpty() && !s.ending().hasEnded())
                runEnded();
        });
    };
}

GameApp::~GameApp() = default;

void GameApp::defineWindows()
{
    WindowRegistry& w = windows_;
    w.define(Window::frmSplash, [this] { return new frmSplash(s); });
    // The main window opens for a game: a new one, or the one stored.
    w.define(Window::frmMain, [this] {
        auto* main = new frmMain(s, beginGame());
        tellTheDesktop(*main);
        return main;
    });
    registerProgressWindows(w, s);
    registerChatWindows(w, s, makeSocket_);
    registerPlayWindows(w, s);
    registerUiWindows(w, s);
    registerDiaryWindows(w, s, *diary_);
}

Game& GameApp::beginGame()
{
    // A game that has ended goes first (its diary's keeper with it): nothing of it may act in
    // the next one.
    game_.reset();
    game_ = std::make_unique<Game>(s);
    GameState& state = game_->state;
    registerTownWindows(windows_, s, state);
    registerProgressGameWindows(windows_, s, state);
    showWhatHappens(state);
    keepDiary(state);
    connect(&state, &GameState::begun, this, &GameApp::welcomeNewPlayer);
    emit gameBegun(*game_);
    return *game_;
}

void GameApp::showWhatHappens(GameState& game)
{
    WindowRegistry& w = windows_;
    connect(&game, &GameState::yearReached, this, [&w] { w.open(Window::frmYear); });
    connect(&game, &GameState::robbed, this, [&w] { w.open(Window::frmRob); });
    connect(&game, &GameState::completed, this, [&w] { w.open(Window::frmFinish); });
    connect(&game, &GameState::longServiceAwarded, this, [&w](const QString& fundsTold) {
        if (auto* award = qobject_cast<frmWOW*>(w.open(Window::frmWOW)))
            award->showFunds(fundsTold);
    });
    connect(&game, &GameState::talkAsked, this, [&w] { w.open(Window::frmTalk); });
    connect(&game, &GameState::websiteVisited, this, [&w] { w.open(Window::frmWeb); });
    connect(&game, &GameState::ended, this, [&w] {
        // The main window goes, and every other window of the ended game with it: none of
        // them may act in the next game.
        w.closeAllBut({});
        w.open(Window::frmEnd);
    });
}

void GameApp::keepDiary(GameState& game)
{
    auto* keeper = new DiaryKeeper(*diary_, &game);
    connect(&game, &GameState::begun, keeper, &DiaryKeeper::begun);
    connect(&game, &GameState::slept, keeper, &DiaryKeeper::slept);
    connect(&game, &GameState::figuresChanged, keeper, &DiaryKeeper::keepUp);
    connect(&game, &GameState::neglected, keeper, &DiaryKeeper::neglected);
    connect(&game, &GameState::aboutToEnd, keeper, &DiaryKeeper::aboutToEnd);
    connect(&game, &GameState::ended, keeper, &DiaryKeeper::ended);
    connect(&game, &GameState::wasReset, keeper, &DiaryKeeper::wasReset);
    connect(&game, &GameState::storeUnreadable, keeper, &DiaryKeeper::storeUnreadable);
    // The keeper hears of the end after the game-over window has opened (it was connected
    // later), and says how the game ended.
    connect(keeper, &DiaryKeeper::gameEnded, this, [this](DiaryGame::Ending how) {
        if (auto* end = qobject_cast<frmEnd*>(windows_.find(Window::frmEnd)))
            end->showEnding(how);
    });
}

void GameApp::welcomeNewPlayer(bool newGame)
{
    Welcome welcome;
    if (welcome.seen())
        return;
    // A player who already has a game is no new player: he is not welcomed, now or later.
    // Where the mark cannot be written, the welcome comes again at the next start.
    welcome.markSeen();
    if (!newGame)
        return;
    // Once the main window stands, so that the welcome stands beside it.
    QTimer::singleShot(0, this, [this] {
        if (game_ && !game_->state.isStopped() && windows_.find(Window::frmMain))
            windows_.open(Window::frmWelcome);
    });
}

void GameApp::tellTheDesktop(frmMain& main)
{
    if (!notifications_)
        return;
    auto* notices = new DesktopNotices(
        game_->state, s.scheduler(), *notifications_, [&main] { return main.lookingElsewhere(); }, &main);
    connect(notices, &DesktopNotices::showGameAsked, this, [this](const QString& token) {
        // Wayland lets a window take the front only with the token the notice brought.
        if (!token.isEmpty())
            qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
        if (game_ && !game_->state.isStopped())
            windows_.open(Window::frmMain);
    });
    // Where no notification server runs, the tray (if any) says it: one notice either way.
    connect(notices, &DesktopNotices::undelivered, &main, &frmMain::showTrayMessage);
    connect(&main, &frmMain::playerReturned, notices, &DesktopNotices::playerReturned);
    connect(&main, &frmMain::leaving, notices, &DesktopNotices::withdrawAll);
}

void GameApp::tellDiaryTrouble(const QString& message)
{
    if (onTheWayOut())
        return;
    s.message(message, Dialogs::Exclamation);
}

bool GameApp::onTheWayOut() const
{
    // The player can do nothing about a failure any more: the run is ending (the thank-you is
    // on its way), or the program has begun to end.
    return s.isThanking() || s.ending().hasEnded();
}

void GameApp::tellSaveFailed(const QString& path, Store::WriteFailure why)
{
    if (onTheWayOut())
        return;
    // Once: the store keeps trying, and says nothing more until it has succeeded again.
    if (why == Store::WriteFailure::DiskFull)
        s.message(tr("Pimbleton cannot save your game: the disk is full. The file %1 cannot be written. "
                     "You can go on playing, but what happens from now on may be lost when "
                     "Pimbleton ends. Make room on the disk: Pimbleton keeps trying to save.")
                      .arg(path),
                  Dialogs::Exclamation);
    else
        s.message(tr("Pimbleton cannot save your game: the file %1 cannot be written. "
                     "You can go on playing, but what happens from now on may be lost when "
                     "Pimbleton ends. Check that the file and its folder may be written to.")
                      .arg(path),
                  Dialogs::Exclamation);
}

void GameApp::start()
{
    windows_.open(Window::frmSplash);
}

void GameApp::runEnded()
{
    // The main window thanks the player once, at the end of the run, and stores where it
    // stood once more.
    if (s.mainPosition)
        s.thankThenEnd(tr("Thankyou for using Pimbleton!"), {}, [this] { Options::storePosition(s, *s.mainPosition); });
    else
        s.thankThenEnd({});
}

void GameApp::endedByDesktop()
{
    s.ending().endNow();
}

bool GameApp::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Quit && watched == QCoreApplication::instance()) {
        endedByDesktop();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
