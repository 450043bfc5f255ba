#pragma once

#include "windows/base/GameWindow.h"

#include <QList>

class GameState;
class GameTimer;
class QLabel;

// One page of twelve figures: the main window's status panel and the money matters kept by
// the bank, each with a line of explanation. It changes nothing and follows the game on its
// own while it is open.
class frmStatistics : public GameWindow {
    Q_OBJECT
public:
    frmStatistics(Services& services, GameState& game);

    void load() override;

private:
    void refresh();
    QLabel* figure(const char* name) const;

    GameState& game_;
    GameTimer* Timer1;
    // The counted units ("hours", "servings."), each beside its figure: its form follows it.
    struct CountedUnit {
        QLabel* figure;
        QLabel* unit;
        const char* source;
    };
    QList<CountedUnit> countedUnits_;
};
