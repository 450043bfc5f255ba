#pragma once

#include "windows/base/WindowRegistry.h"
#include "rules/core/Store.h"

#include <QObject>

#include <functional>
#include <memory>

class DatagramSocket;
class Diary;
class Game;
class frmMain;
class GameState;
class NotificationBus;
class Services;

// The run of the game, on top of everything else: it defines every window, turns what the
// game says happened into windows, opens the splash first, and ends the run when its last
// window has closed.
class GameApp : public QObject {
    Q_OBJECT
public:
    using SocketMaker = std::function<std::unique_ptr<DatagramSocket>()>;
    // makeSocket: the chat's sockets; without it the communication centre has no network.
    // notifications: the desktop's notification server; without it the desktop hears nothing.
    explicit GameApp(Services& services, SocketMaker makeSocket = {},
                     std::unique_ptr<NotificationBus> notifications = {});
    ~GameApp() override;
    // Opens the splash window.
    void start();
    // The end-of-run handler: no window of the game is left.
    void runEnded();
    // Every window of the game.
    WindowRegistry& windows() { return windows_; }
    // The desktop ends the run (a log-out, the session's quit, a signal): what the player
    // did is written, and the program ends at once, with no window's close handler and no
    // message box.
    void endedByDesktop();

signals:
    // A game has been made, and its main window is about to open: its start-up follows.
    void gameBegun(Game& game);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void defineWindows();
    // Makes the game the main window opens for, and the windows that show it.
    Game& beginGame();
    // The windows that show what happens in a game.
    void showWhatHappens(GameState& game);
    // Pimble's diary hears what happens in the game.
    void keepDiary(GameState& game);
    // A new player's first game: the welcome, once in a lifetime.
    void welcomeNewPlayer(bool newGame);
    // The desktop hears what needs the player while he is away from the main window.
    void tellTheDesktop(frmMain& main);
    void tellDiaryTrouble(const QString& message);
    void tellSaveFailed(const QString& path, Store::WriteFailure why);
    // Nothing more is told once the run is on its way out.
    bool onTheWayOut() const;

    Services& s;
    WindowRegistry windows_;
    SocketMaker makeSocket_;
    std::unique_ptr<Diary> diary_;
    std::unique_ptr<NotificationBus> notifications_;
    std::unique_ptr<Game> game_;
};

// Makes the game's pictures available (they live in the library).
void initPictures();

// The game's type for every window: Tahoma where installed; else the sans-serif nearest to it
// in shape and width.
void useGameFont();
