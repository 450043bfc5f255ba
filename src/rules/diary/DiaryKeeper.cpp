#include "DiaryKeeper.h"

#include "rules/core/JobLadder.h"
#include "rules/core/NumberText.h"
#include "rules/core/Services.h"

#include <algorithm>
#include <cmath>

namespace {

// The rung of the job ladder a "Job" code stands for: 0 unemployed, 1 the cleaner's to 6 the
// circus.
int rungOf(const QString& code)
{
    for (std::size_t i = 0; i < jobLadder.size(); ++i)
        if (code == QLatin1String(jobLadder[i].code))
            return int(i) + 1;
    return 0;
}

int percent(double value)
{
    return std::clamp(int(std::lround(value)), 0, 100);
}

} // namespace

DiaryKeeper::DiaryKeeper(Diary& diary, Services& services, GameState& game)
    : QObject(&game), diary_(diary), s(services), game_(game)
{
    connect(&s.store(), &Store::valueChanged, this, &DiaryKeeper::storeChanged);
}

void DiaryKeeper::storeChanged(const QString& section, const QString& key)
{
    // Only while the game runs: the store's last writes of an ended game are not its figures.
    if (section != Section::Statistics || game_.isOver() || game_.isStopped())
        return;
    if (key == Key::Score || key == Key::Days || key == Key::Job || key == Key::Complete)
        diary_.keepUp(now());
}

DiaryGame DiaryKeeper::now() const
{
    DiaryGame g;
    g.hard = game_.hardChecked();
    // From the store: a game may end while it loads, before the main window shows the days.
    g.days = int(s.number(Key::Days, QStringLiteral("0")));
    g.bestJob = rungOf(s.get(Key::Job, QStringLiteral("UNEMPLOYED")));
    g.score = qint64(Int(s.number(Key::Score, QStringLiteral("0"))));
    g.complete = percent(s.number(Key::Complete, QStringLiteral("0")));
    return g;
}

DiaryDay DiaryKeeper::today() const
{
    DiaryDay d;
    d.day = int(s.number(Key::Days, QStringLiteral("0")));
    d.funds = qint64(Int(game_.lblFunds->value()));
    d.happiness = percent(game_.lblHappiness->value());
    // Pimble is full at 25 and hungry at 0.
    d.food = percent(game_.lblFoodVal->value() * 4);
    d.cleanliness = percent(s.number(Key::Cleanliness, QStringLiteral("100")));
    d.score = qint64(Int(s.number(Key::Score, QStringLiteral("0"))));
    d.job = rungOf(s.get(Key::Job, QStringLiteral("UNEMPLOYED")));
    d.bank = s.number(Key::BankAmt, QStringLiteral("0"));
    d.debt = s.number(Key::LoanPayment, QStringLiteral("0"));
    return d;
}

void DiaryKeeper::begun(bool newGame)
{
    // A game loaded from the store brings its latest night, for the diary to agree with it.
    diary_.beginGame(newGame, now(), newGame ? std::nullopt : std::optional(today()));
}

void DiaryKeeper::slept()
{
    diary_.recordDay(now(), today());
}

void DiaryKeeper::neglected(GameState::Need need)
{
    switch (need) {
    case GameState::Need::Food:
        neglect_ = DiaryGame::Ending::Food;
        break;
    case GameState::Need::Happiness:
        neglect_ = DiaryGame::Ending::Happiness;
        break;
    case GameState::Need::Cleanliness:
        neglect_ = DiaryGame::Ending::Cleanliness;
        break;
    }
}

void DiaryKeeper::aboutToEnd()
{
    last_ = now();
}

void DiaryKeeper::ended(GameState::Ending how)
{
    switch (how) {
    case GameState::Ending::Neglect:
        // The game says which need first; a game ended for neglect without it counts as hunger.
        last_.ending = neglect_ != DiaryGame::Ending::Running ? neglect_ : DiaryGame::Ending::Food;
        break;
    case GameState::Ending::Eviction:
        last_.ending = DiaryGame::Ending::Eviction;
        break;
    case GameState::Ending::Seizure:
        last_.ending = DiaryGame::Ending::Seizure;
        break;
    case GameState::Ending::NegativeCash:
        last_.ending = DiaryGame::Ending::NegativeCash;
        break;
    }
    diary_.endGame(last_);
    emit gameEnded(last_.ending);
}

void DiaryKeeper::wasReset()
{
    // A game reset when it was complete was left complete.
    last_.ending = last_.complete >= 100 ? DiaryGame::Ending::Completed : DiaryGame::Ending::Reset;
    diary_.endGame(last_);
}

void DiaryKeeper::storeUnreadable()
{
    diary_.gameLost();
}
