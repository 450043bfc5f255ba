/*
 * Turns the game's status fields, stored cleanliness and grace timers into one Mood, and puts that
 * mood into words, a countdown text and a picture name. moodOf is a pure function of MoodSigns.
 * MoodWatch fills MoodSigns on every relevant signal and emits changed only when the result
 * differs. follow() must run after the game is loaded, because it takes the happiness and day
 * counts as the baselines for spotting rises.
 */
#include "Mood.h"

#include "GameState.h"
#include "NumberText.h"
#include "Services.h"

#include <QCoreApplication>

#include <algorithm>

QString Mood::words() const
{
    switch (kind) {
    case Hungry:
        return urgent ? QCoreApplication::translate("Mood", "Pimble is very hungry")
                      : QCoreApplication::translate("Mood", "Pimble is hungry");
    case Unhappy:
        return urgent ? QCoreApplication::translate("Mood", "Pimble is very unhappy")
                      : QCoreApplication::translate("Mood", "Pimble is unhappy");
    case Dirty:
        return urgent ? QCoreApplication::translate("Mood", "Pimble's home is very dirty")
                      : QCoreApplication::translate("Mood", "Pimble's home is dirty");
    case Tired:
        return QCoreApplication::translate("Mood", "Pimble is tired");
    case Delighted:
        return QCoreApplication::translate("Mood", "Pimble is delighted");
    case Content:
        break;
    }
    return QCoreApplication::translate("Mood", "Pimble is content");
}

qint64 Mood::secondsOf(qint64 msLeft)
{
    // Adding 999 before the integer division rounds up, so 35001 ms gives 36. Zero or a negative
    // remainder, such as -500 giving 499 / 1000 = 0, is lifted to 1.
    return std::max<qint64>(1, (msLeft + 999) / 1000);
}

QString Mood::told() const
{
    if (!urgent || secondsLeft < 0)
        return words();
    // The plural form goes through translate's count argument so that each language can choose its
    // own form for secondsLeft.
    return secondsLeft == 1 ? QCoreApplication::translate("Mood", "%1 - 1 second left").arg(words())
                            : QCoreApplication::translate("Mood", "%1 - %2 seconds left", nullptr, secondsLeft)
                                  .arg(words())
                                  .arg(secondsLeft);
}

QString Mood::picture() const
{
    // Indexed by Kind, so this list must keep the enum's order from Content to Delighted.
    static const char* const names[] = {"mood-content", "mood-hungry", "mood-unhappy",
                                        "mood-dirty",   "mood-tired",  "mood-delighted"};
    return QLatin1String(names[kind]);
}

Mood moodOf(const MoodSigns& signs)
{
    // A grace period ends the game when it runs out: the one nearest its end comes first,
    // and at the same moment hunger before unhappiness before dirt.
    const struct {
        qint64 ends;
        Mood::Kind kind;
    } graces[] = {{signs.hungerEnds, Mood::Hungry}, {signs.unhappyEnds, Mood::Unhappy}, {signs.dirtEnds, Mood::Dirty}};
    const auto* first = std::end(graces);
    // Keeps the smallest end that is not negative. A strict < leaves the earlier entry in place on
    // a tie, which gives the hunger, unhappiness, dirt order. With hunger ending at 5000 and dirt
    // at 3000, dirt is chosen.
    for (const auto* g = std::begin(graces); g != std::end(graces); ++g)
        if (g->ends >= 0 && (first == std::end(graces) || g->ends < first->ends))
            first = g;
    if (first != std::end(graces))
        return {first->kind, true, Mood::secondsOf(first->ends - signs.now)};

    // These are textual comparisons: "", "-5" and "0" all count as at or below "0".
    if (signs.status == QLatin1String("Hungry!") || textAtOrBelow(signs.fullness, QStringLiteral("0")))
        return {Mood::Hungry};
    if (signs.status == QLatin1String("Unhappy") || textAtOrBelow(signs.happiness, QStringLiteral("0")))
        return {Mood::Unhappy};
    if (signs.cleanliness <= DirtWarning)
        return {Mood::Dirty};
    if (signs.delighted)
        return {Mood::Delighted};
    // Hours that do not parse read as 0, so they show Pimble as tired.
    if (toNumber(signs.hours) <= 0)
        return {Mood::Tired};
    return {Mood::Content};
}

// MoodWatch --------------------------------------------------------------------------------

MoodWatch::MoodWatch(GameState& game, Services& services, QObject* parent) : QObject(parent), game_(game), s(services)
{
}

void MoodWatch::follow()
{
    // These baselines stop the first change after loading from counting as a rise over 0.
    happiness_ = game_.lblHappiness->value();
    days_ = game_.lblDays->value();
    for (StatusField* f : {game_.lblStatus, game_.lblFoodVal, game_.lblTime})
        connect(f, &StatusField::changed, this, &MoodWatch::check);
    connect(game_.lblHappiness, &StatusField::changed, this, [this] {
        // A rise delights him; a value corrected up to 0 is no rise.
        const double now = game_.lblHappiness->value();
        const bool rose = now > happiness_ && now > 0;
        happiness_ = now;
        if (rose)
            delight();
        else
            check();
    });
    connect(game_.lblDays, &StatusField::changed, this, [this] {
        // A night's sleep.
        const double now = game_.lblDays->value();
        const bool rose = now > days_;
        days_ = now;
        if (rose)
            delight();
    });
    // Starting or stopping a grace period turns urgency on or off, so the mood is read again.
    for (GameTimer* grace : {game_.tmrFoodEX, game_.tmrUnhappy, game_.tmrCleanEX}) {
        connect(grace, &GameTimer::started, this, &MoodWatch::check);
        connect(grace, &GameTimer::stopped, this, &MoodWatch::check);
    }
    connect(&game_, &GameState::yearReached, this, &MoodWatch::delight);
    connect(&game_, &GameState::longServiceAwarded, this, &MoodWatch::delight);
    connect(&game_, &GameState::completed, this, &MoodWatch::delight);
    // Every step of his walk: the delight wears off, and the home gets dirtier in the store.
    connect(&game_, &GameState::petMoved, this, [this] {
        if (delightLeft_ > 0)
            --delightLeft_;
        // Each step also moves the game time on, which can change the whole seconds left of an
        // urgent mood.
        check();
    });
    check();
}

void MoodWatch::delight()
{
    delightLeft_ = DelightSteps;
    check();
}

void MoodWatch::check()
{
    // Once the game is over the last mood stays as it was and no further changes are emitted.
    if (game_.isOver())
        return;
    // A disabled timer reads as -1, the value MoodSigns uses for a grace period that is not
    // running.
    auto ends = [](const GameTimer* t) { return t->isEnabled() ? t->due() : qint64(-1); };
    MoodSigns signs;
    signs.status = game_.lblStatus->text();
    signs.happiness = game_.lblHappiness->text();
    signs.fullness = game_.lblFoodVal->text();
    signs.hours = game_.lblTime->text();
    // With no stored cleanliness, 100 is read, which is well above DirtWarning.
    signs.cleanliness = s.number(Key::Cleanliness, QStringLiteral("100"));
    signs.hungerEnds = ends(game_.tmrFoodEX);
    signs.unhappyEnds = ends(game_.tmrUnhappy);
    signs.dirtEnds = ends(game_.tmrCleanEX);
    signs.delighted = delightLeft_ > 0;
    signs.now = s.scheduler().now();
    const Mood mood = moodOf(signs);
    // secondsLeft is part of the comparison, so a countdown emits once for each whole second that
    // changes.
    if (mood == mood_)
        return;
    mood_ = mood;
    emit changed();
}
