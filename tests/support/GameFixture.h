#pragma once

#include "FakeNotificationBus.h"
#include "TestDoubles.h"

#include "app/GameApp.h"
#include "core/GameState.h"
#include "core/Scheduler.h"
#include "core/Services.h"
#include "core/Store.h"
#include "core/StoreKeys.h"
#include "core/WindowNames.h"

#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

class frmMain;

// Values of the store, key by key, to begin a test from; a null value: the key is absent.
using Stored = QList<std::pair<QLatin1String, const char*>>;
Q_DECLARE_METATYPE(Stored)

// The whole game in one process: a store in a temporary folder, virtual time, scripted
// dialogs, fixed random draws. Windows and controls are found by their names.
class GameFixture {
public:
    GameFixture();
    ~GameFixture();

    Services& services() { return *services_; }
    Store& store() { return services_->store(); }
    VirtualScheduler& clock() { return *clock_; }
    ScriptedDialogs& dialogs() { return *dialogs_; }
    FixedRandom& random() { return *random_; }
    RecordingEnding& ending() { return *ending_; }
    FakeNotificationBus& notifications() { return *notifications_; }
    QString folder() const { return dir_.path(); }

    // A "Statistics" value before or during the game; "<none>" when absent.
    void set(const QString& key, const QString& value) { store().SaveSetting(Section::Statistics, key, value); }
    void setStartup(const QString& key, const QString& value) { store().SaveSetting(Section::Startup, key, value); }
    // Values of one section, "Statistics" unless another is named, key by key (a null value
    // deletes the key).
    void seed(const Stored& values, QLatin1String section = Section::Statistics);
    QString stat(const QString& key);
    QString startup(const QString& key);

    // Opens the main window as the splash's click does: its start-up runs.
    frmMain* startGame();
    // The running game's state (fails the test when there is none).
    GameState& game();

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

    void advance(qint64 ms) { clock_->advance(ms); }
    // Lets closed windows go.
    void settle();

private:
    QTemporaryDir dir_;
    VirtualScheduler* clock_;
    ScriptedDialogs* dialogs_;
    FixedRandom* random_;
    RecordingEnding* ending_;
    FakeNotificationBus* notifications_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<GameApp> app_;
};

// A game running from a stored state without any window, for the rule classes that need only
// the game's state and the store.
struct WindowlessGame {
    explicit WindowlessGame(const Stored& stored)
    {
        f.seed(stored);
        state = std::make_unique<GameState>(f.services());
        state->readMode();
        f.services().setGame(state.get());
        state->loadFields();
        f.dialogs().clear();
    }
    Services& services() { return f.services(); }

    GameFixture f;
    std::unique_ptr<GameState> state;
};
