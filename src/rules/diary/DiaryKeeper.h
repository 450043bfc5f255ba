#pragma once

#include "Diary.h"

#include "rules/core/GameState.h"

#include <QObject>

// Writes what happens in one game into the diary, at the moments the game says so, with the
// figures the game tells; it changes nothing, and lives as long as the game (its parent).
class DiaryKeeper : public QObject {
    Q_OBJECT
public:
    DiaryKeeper(Diary& diary, QObject* game);

    void begun(bool newGame, const GameFigures& now);
    void slept(const GameFigures& night);
    // The running game's row keeps up with its figures between nights (in memory: the file
    // has them at the next night).
    void keepUp(const GameFigures& now);
    void neglected(GameState::Need need);
    void aboutToEnd(const GameFigures& last);
    void ended(GameState::Ending how);
    void wasReset();
    void storeUnreadable();

    // The game and the day as the diary keeps them.
    static DiaryGame game(const GameFigures& f);
    static DiaryDay day(const GameFigures& f);

signals:
    // The game has ended, and the diary has it: how it ended.
    void gameEnded(DiaryGame::Ending how);

private:
    Diary& diary_;
    // The game as it stood when it ended, before it left the store.
    DiaryGame last_;
    DiaryGame::Ending neglect_ = DiaryGame::Ending::Running;
};
