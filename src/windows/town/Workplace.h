#pragma once

#include "windows/base/GameWindow.h"
#include "rules/core/JobLadder.h"

#include <QLatin1String>

class GameState;
class QLabel;
class QPushButton;

// The frame shared by the employers' windows in town (all but the bank): the picture, the
// greeting, the shop's items where it has any, and the three buttons along the bottom. Its
// "&Return..." goes back to the Town Centre.
class Workplace : public GameWindow {
    Q_OBJECT
public:
    struct Look {
        QLatin1String windowName; // the shop's items are this window's
        const char* jobCode;
        const char* caption;
        const char* greeting;
        const char* picture;
        const char* pictureName; // what the picture shows, for screen readers
    };
    Workplace(Services& services, GameState& game, const Look& look);

    // "&Work" is for the player employed here, who needs no interview.
    void load() override;

protected:
    static constexpr int ClientWidth = 4455;
    static constexpr int ClientHeight = 2655;

    GameState& game_;
    const Job& job_;
    QLabel* Label1;        // the greeting
    QPushButton* Command3; // "&Interview..."
    QPushButton* cmdWork;  // "&Work"
    QPushButton* Command2; // "&Return..."
};
