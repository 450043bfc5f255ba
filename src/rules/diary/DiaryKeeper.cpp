#include "DiaryKeeper.h"

#include "rules/core/JobLadder.h"
#include "rules/core/NumberText.h"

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

DiaryKeeper::DiaryKeeper(Diary& diary, QObject* game) : QObject(game), diary_(diary) {}

void DiaryKeeper::keepUp(const GameFigures& now)
{
    diary_.keepUp(game(now));
}

DiaryGame DiaryKeeper::game(const GameFigures& f)
{
    DiaryGame g;
    g.hard = f.hard;
    g.days = int(f.days);
    g.bestJob = rungOf(f.job);
    g.score = qint64(Int(f.score));
    g.complete = percent(f.complete);
    return g;
}

DiaryDay DiaryKeeper::day(const GameFigures& f)
{
    DiaryDay d;
    d.day = int(f.days);
    d.funds = qint64(Int(f.funds));
    d.happiness = percent(f.happiness);
    // Pimble is full at 25 and hungry at 0.
    d.food = percent(f.food * 4);
    d.cleanliness = percent(f.cleanliness);
    d.score = qint64(Int(f.score));
    d.job = rungOf(f.job);
    d.bank = f.bank;
    d.debt = f.debt;
    return d;
}

void DiaryKeeper::begun(bool newGame, const GameFigures& now)
{
    // A game loaded from the store brings its latest night, for the diary to agree with it.
    diary_.beginGame(newGame, game(now), newGame ? std::nullopt : std::optional(day(now)));
}

void DiaryKeeper::slept(const GameFigures& night)
{
    diary_.recordDay(game(night), day(night));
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

void DiaryKeeper::aboutToEnd(const GameFigures& last)
{
    last_ = game(last);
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
