#pragma once

#include <QObject>
#include <QString>

class GameState;
class Services;

// How Pimble feels, at a glance. It is read from the game's own status fields and timers:
// it stores nothing and changes no timing.
struct Mood {
    enum Kind { Content, Hungry, Unhappy, Dirty, Tired, Delighted };
    Kind kind = Content;
    // A need whose grace period runs: the game ends when it runs out.
    bool urgent = false;
    // While urgent: the whole seconds left of its grace period, rounded up (-1: not counted).
    qint64 secondsLeft = -1;

    bool operator==(const Mood&) const = default;
    // The mood in words, for screen readers: "Pimble is hungry".
    QString words() const;
    // The same with the time left of a grace period, for the pet's tooltip, the tray and the
    // desktop's notice: "Pimble is very hungry - 35 seconds left".
    QString told() const;
    // The seconds left of a grace period that runs out in msLeft ms: rounded up, at least 1.
    static qint64 secondsOf(qint64 msLeft);
    // The picture of the set that shows it beside the pet.
    QString picture() const;
};

// The home counts as dirty from this cleanliness down, before its grace period begins.
constexpr double DirtWarning = 20;

// What the mood is read from: the fields as the panel shows them, the stored cleanliness,
// the game time (ms) at which each running grace period runs out (-1: not running) and the
// game time now.
struct MoodSigns {
    QString status = QStringLiteral("Good");
    QString happiness = QStringLiteral("50");
    QString fullness = QStringLiteral("25");
    QString hours = QStringLiteral("24");
    double cleanliness = 100;
    qint64 hungerEnds = -1;
    qint64 unhappyEnds = -1;
    qint64 dirtEnds = -1;
    bool delighted = false;
    qint64 now = 0;
};

// The most urgent mood that holds: a need in its grace period (the one that runs out first),
// then a need at its warning (hunger, unhappiness, dirt), then a moment of delight, then
// tiredness at the end of the day; otherwise Pimble is content.
Mood moodOf(const MoodSigns& signs);

// Follows the running game's mood and says when it changes.
class MoodWatch : public QObject {
    Q_OBJECT
public:
    MoodWatch(GameState& game, Services& services, QObject* parent = nullptr);

    // From the end of the start-up on: the loaded game is followed, and what happens in it
    // from now on may delight Pimble.
    void follow();
    Mood mood() const { return mood_; }

    // Pimble stays delighted for this many steps of his walk (half seconds of game time).
    static constexpr int DelightSteps = 8;

signals:
    void changed();

private:
    void check();
    void delight();

    GameState& game_;
    Services& s;
    Mood mood_;
    int delightLeft_ = 0;
    double happiness_ = 0;
    double days_ = 0;
};
