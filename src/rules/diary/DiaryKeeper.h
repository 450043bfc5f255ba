#pragma once

#include "Diary.h"

#include "rules/core/GameState.h"

#include <QObject>

class Services;

// Writes what happens in one game into the diary, at the moments the game says so. It reads
// the game's figures and changes nothing; it lives as long as the game.
class DiaryKeeper : public QObject {
    Q_OBJECT
public:
    DiaryKeeper(Diary& diary, Services& services, GameState& game);

    void begun(bool newGame);
    void slept();
    void neglected(GameState::Need need);
    void aboutToEnd();
    void ended(GameState::Ending how);
    void wasReset();
    void storeUnreadable();

    // The game's figures now, from the main window and the store.
    DiaryGame now() const;
    DiaryDay today() const;

signals:
    // The game has ended, and the diary has it: how it ended.
    void gameEnded(DiaryGame::Ending how);

private:
    // A figure the diary shows of the game has changed in the store.
    void storeChanged(const QString& section, const QString& key);

    Diary& diary_;
    Services& s;
    GameState& game_;
    // The game as it stood when it ended, before it left the store.
    DiaryGame last_;
    DiaryGame::Ending neglect_ = DiaryGame::Ending::Running;
};
