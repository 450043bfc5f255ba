/*
 * Builds the game's services on a temporary folder and keeps raw pointers to the test doubles, so
 * tests can still drive them once Services owns them. seed, stat and startup read and write the
 * store section by section.
 */
#include "RuleFixture.h"

#include "rules/core/SingleInstance.h"

#include <QFile>

RuleFixture::RuleFixture()
{
    // What the game keeps beyond the settings store (the diary) goes to this folder too.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.path() + QStringLiteral("/data")));
    Services::Parts p;
    p.store = std::make_unique<Store>(dir_.path() + QStringLiteral("/Pimbleton/Pimbleton.conf"));
    auto clock = std::make_unique<VirtualScheduler>();
    // Each pointer is taken before its double moves into Parts, and it stays valid while services_
    // lives.
    clock_ = clock.get();
    // The dialogs hold the scheduler, so an open box can pause game time.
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
}

RuleFixture::~RuleFixture() = default;

void RuleFixture::seed(const Stored& values, QLatin1String section)
{
    for (const auto& [key, value] : values) {
        if (value)
            store().SaveSetting(section, key, QString::fromUtf8(value));
        else
            store().DeleteSetting(section, key);
    }
}

QString RuleFixture::stat(const QString& key)
{
    return store().contains(Section::Statistics, key)
               ? store().GetSetting(Section::Statistics, key)
               : QStringLiteral("<none>");
}

QString RuleFixture::startup(const QString& key)
{
    return store().contains(Section::Startup, key)
               ? store().GetSetting(Section::Startup, key)
               : QStringLiteral("<none>");
}

WindowlessGame::WindowlessGame(const Stored& stored)
{
    // Values are stored before the game is made and its fields are loaded. The recorded boxes are
    // cleared afterwards, so a test sees only what its own calls show.
    f.seed(stored);
    game = std::make_unique<Game>(f.services());
    state = &game->state;
    state->readMode();
    state->loadFields();
    f.dialogs().clear();
}
