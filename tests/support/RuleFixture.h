#pragma once

#include "TestDoubles.h"

#include "rules/core/Game.h"
#include "rules/core/Services.h"
#include "rules/core/Store.h"
#include "rules/core/StoreKeys.h"
#include "rules/core/WindowNames.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Values of the store, key by key, to begin a test from; a null value: the key is absent.
using Stored = QList<std::pair<QLatin1String, const char*>>;
Q_DECLARE_METATYPE(Stored)

// The game's services without a window: a store in a temporary folder, virtual time, scripted
// dialogs, fixed random draws, an ending that is recorded. QtCore alone.
class RuleFixture {
public:
    RuleFixture();
    ~RuleFixture();
    RuleFixture(const RuleFixture&) = delete;
    RuleFixture& operator=(const RuleFixture&) = delete;

    Services& services() { return *services_; }
    Store& store() { return services_->store(); }
    VirtualScheduler& clock() { return *clock_; }
    ScriptedDialogs& dialogs() { return *dialogs_; }
    FixedRandom& random() { return *random_; }
    RecordingEnding& ending() { return *ending_; }
    QString folder() const { return dir_.path(); }

    // A "Statistics" value before or during the game; "<none>" when absent.
    void set(const QString& key, const QString& value) { store().SaveSetting(Section::Statistics, key, value); }
    void setStartup(const QString& key, const QString& value) { store().SaveSetting(Section::Startup, key, value); }
    // Values of one section, "Statistics" unless another is named, key by key (a null value
    // deletes the key).
    void seed(const Stored& values, QLatin1String section = Section::Statistics);
    QString stat(const QString& key);
    QString startup(const QString& key);

    void advance(qint64 ms) { clock_->advance(ms); }

protected:
    QTemporaryDir dir_;
    VirtualScheduler* clock_;
    ScriptedDialogs* dialogs_;
    FixedRandom* random_;
    RecordingEnding* ending_;
    std::unique_ptr<Services> services_;
};

// A game running from a stored state without any window, as the app builds it, for the rule
// classes that need only the game and the store.
struct WindowlessGame {
    explicit WindowlessGame(const Stored& stored);
    Services& services() { return f.services(); }

    RuleFixture f;
    std::unique_ptr<Game> game;
    GameState* state; // the game's state
};
