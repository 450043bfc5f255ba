/*
 * Keeps its own copies of the three stored home values and acts on Pimble's home through the store
 * and the game state. The constructor's first look fills the copies. clean works from those copies
 * and writes both the copy and the store back, while the cleaning service and relaxing read or
 * change the store directly.
 */
#include "Home.h"

#include "rules/core/GameState.h"
#include "rules/core/NumberText.h"
#include "rules/core/Services.h"

Home::Home(Services& services, GameState& game) : s(services), game_(game)
{
    look();
}

void Home::look()
{
    // Defaults apply when nothing is stored yet: no solution, a fully clean home, and a rent of
    // 240.
    solution_ = s.get(Key::Solution, QStringLiteral("0"));
    cleanliness_ = s.get(Key::Cleanliness, QStringLiteral("100"));
    rent_ = s.get(Key::Rent, QStringLiteral("240"));
}

Answer Home::clean()
{
    if (game_.isStopped())
        return {};
    if (game_.lblTime->value() < 2)
        return Answer::refusal(tr("You don't have time left to clean!"));
    const double bottles = toNumber(solution_);
    if (bottles <= 0)
        return Answer::refusal(tr("You have no cleaning solution, please visit EZI CLEANING SERVICE and buy some."));
    solution_ = numberText(bottles - 1);
    // Example: a cleanliness of 90 gives 115, which is shown and stored as 100; a cleanliness of
    // 60 gives 85.
    const double cleaner = toNumber(cleanliness_) + 25;
    cleanliness_ = cleaner > 100 ? QStringLiteral("100") : numberText(cleaner);
    game_.homeCleaned();
    game_.spendHours(2);
    s.put(Key::Solution, solution_);
    s.put(Key::Cleanliness, cleanliness_);
    return Answer::doneWith(tr("Wow! What a difference a little cleaning solution does!"));
}

Answer Home::useCleaningService()
{
    if (game_.isStopped())
        return {};
    // Only the stored text "0", or no entry at all, refuses. Any other count is used up one order
    // at a time, so 2 becomes 1.
    if (s.get(Key::HomeServ, QStringLiteral("0")) == QLatin1String("0"))
        return Answer::refusal(tr("You haven't ordered the cleaning service, please visit EZI CLEANING SERVICE."));
    game_.homeCleaned();
    cleanliness_ = QStringLiteral("100");
    s.add(Key::HomeServ, -1);
    s.put(Key::Cleanliness, cleanliness_);
    return Answer::doneWith(tr("Wow! They did a fantastic job!"));
}

Answer Home::relax()
{
    if (game_.isStopped())
        return {};
    if (game_.lblTime->value() < 2)
        return Answer::refusal(tr("You don't have time to relax!"));
    game_.spendHours(2);
    // No upper limit here: the main window keeps happiness within 0 to 100 when it is shown.
    s.add(Key::Happiness, 5);
    game_.cheerUp();
    game_.lblHappiness->setText(s.get(Key::Happiness, QStringLiteral("0")));
    // One step of the completion ladder.
    if (s.number(Key::Complete, QStringLiteral("0")) == 94)
        s.put(Key::Complete, QStringLiteral("98"));
    return Answer::doneWith(tr("Ahhhh....that's much better"));
}
