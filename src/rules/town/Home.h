#pragma once

#include "rules/core/Answer.h"

#include <QCoreApplication>
#include <QString>

class GameState;
class Services;

// Pimble's home: what it shows (the bottles of cleaning solution in stock, the cleanliness
// and the weekly rent, as read at the last look) and the three things to do there: clean
// with a bottle of solution, have the cleaning service clean, relax. Each intent changes the
// game at once and answers with what to tell the player (information only; done when it
// happened); nothing is said or done once the game has ended.
class Home {
    Q_DECLARE_TR_FUNCTIONS(Home)

public:
    // The home as Pimble walks in: the first look.
    Home(Services& services, GameState& game);

    // Reads the three values from the store afresh.
    void look();
    const QString& solution() const { return solution_; }
    const QString& cleanliness() const { return cleanliness_; }
    const QString& rent() const { return rent_; }

    // Two hours and a bottle add 25 to the cleanliness, at most 100. The stock and the
    // cleanliness used are the ones shown, as of the last look.
    Answer clean();
    // One order of the service brings the cleanliness to 100; it takes no time.
    Answer useCleaningService();
    // Two hours of rest: five points of happiness, and Pimble cheers up.
    Answer relax();

private:
    Services& s;
    GameState& game_;
    QString solution_;
    QString cleanliness_;
    QString rent_;
};
