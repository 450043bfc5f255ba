#pragma once

#include "RuleFixture.h"
#include "FakeNotificationBus.h"

#include "app/GameApp.h"

#include <QWidget>

class frmMain;

// The whole game in one process: a store in a temporary folder, virtual time, scripted
// dialogs, fixed random draws. Windows and controls are found by their names.
class GameFixture : public RuleFixture {
public:
    GameFixture();
    ~GameFixture();

    WindowRegistry& windows() { return app_->windows(); }
    FakeNotificationBus& notifications() { return *notifications_; }

    // Opens the main window as the splash's click does: its start-up runs.
    frmMain* startGame();
    // The game's state, the one running or the one that has just ended (fails the test when
    // no game has begun).
    GameState& game();
    // A game has begun and has not stopped.
    bool gameRunning() const { return game_ && !game_->state.isStopped(); }
    // The game with its mood and tray line (fails the test when no game has begun).
    Game& current();

    QWidget* window(const QString& name) const;
    bool isOpen(const QString& name) const { return window(name) != nullptr; }
    QWidget* open(const QString& name);
    // A named control of an open window.
    template <class T = QWidget> T* control(const QString& windowName, const QString& name) const
    {
        QWidget* w = window(windowName);
        return w ? w->findChild<T*>(name) : nullptr;
    }
    // A click on a named control (button, clickable label, picture) or a menu entry.
    void click(const QString& windowName, const QString& name);
    QString text(const QString& windowName, const QString& name) const;

    // Lets closed windows go.
    void settle();
    // The program starts again on the same store and services: every window and the game go
    // (as at the end of a process), and a new run begins with no window open.
    void newRun();

private:
    void makeApp();
    void deleteWindows();

    FakeNotificationBus* notifications_ = nullptr;
    std::unique_ptr<GameApp> app_;
    Game* game_ = nullptr;
};
