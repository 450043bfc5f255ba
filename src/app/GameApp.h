#pragma once

#include "core/Store.h"

#include <QObject>

#include <functional>
#include <memory>

class DatagramSocket;
class Diary;
class GameState;
class Services;

// The run of the game, on top of everything else: it defines every window, turns what the
// game says happened into windows, opens the splash first, and ends the run when its last
// window has closed.
class GameApp : public QObject {
    Q_OBJECT
public:
    using SocketMaker = std::function<std::unique_ptr<DatagramSocket>()>;
    // makeSocket: the chat's sockets; without it the communication centre has no network.
    explicit GameApp(Services& services, SocketMaker makeSocket = {});
    ~GameApp() override;
    // Opens the splash window.
    void start();
    // The end-of-run handler: no window of the game is left.
    void runEnded();
    // The desktop ends the run (a log-out, the session's quit, a signal): what the player
    // did is written, and the program ends at once, with no window's close handler and no
    // message box.
    void endedByDesktop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void defineWindows();
    // The windows that show what happens in a game.
    void showWhatHappens(GameState& game);
    // Pimble's diary hears what happens in the game.
    void keepDiary(GameState& game);
    void tellDiaryTrouble(const QString& message);
    void tellSaveFailed(const QString& path, Store::WriteFailure why);
    // Nothing more is told once the run is on its way out.
    bool onTheWayOut() const;

    Services& s;
    SocketMaker makeSocket_;
    std::unique_ptr<Diary> diary_;
    // The run is ending: the thank-you is on its way.
    bool runEnding_ = false;
};

// Makes the game's pictures available (they live in the library).
void initPictures();

// The game's type for every window: Tahoma where installed; else the sans-serif nearest to it
// in shape and width.
void useGameFont();
