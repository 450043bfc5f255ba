#include "Employment.h"

#include "rules/core/GameState.h"
#include "rules/core/Services.h"

#include <QCoreApplication>

#include <optional>

namespace {

// Takes the hour an interview or a shift costs: nothing when it is taken and the game goes
// on; else the answer (the refusal when the day has none left, silence once the game has ended).
std::optional<Answer> hourRefused(GameState& g, const QString& refusal)
{
    if (g.isStopped())
        return Answer{};
    if (g.lblTime->value() <= 0)
        return Answer::refusal(refusal);
    g.spendHours(1);
    if (g.isStopped())
        return Answer{};
    return std::nullopt;
}

void takeJob(Services& s, const Job& job)
{
    s.put(Key::Job, QLatin1String(job.code));
    s.put(Key::WrkTme, QStringLiteral("0"));
}

} // namespace

Answer interview(Services& s, GameState& g, const Job& job)
{
    if (const std::optional<Answer> refused =
            hourRefused(g, QCoreApplication::translate("Employment", "There is no time left to for an interview!")))
        return *refused;

    // The cleaning service takes anyone, and marks the progress before it says so.
    if (!job.requiredLevel) {
        s.put(Key::Complete, QLatin1String(job.complete));
        return Answer::doneWith(hiringMessage(job), [&s, &job] { takeJob(s, job); });
    }

    if (s.get(Key::Interview, QStringLiteral("0")) != QLatin1String(job.requiredLevel))
        return Answer::refusal(
            QCoreApplication::translate("Employment", "I'm sorry but your not suitable for this position!"));
    return Answer::doneWith(hiringMessage(job), [&s, &job] {
        s.put(Key::Complete, QLatin1String(job.complete));
        takeJob(s, job);
    });
}

Answer workShift(Services& s, GameState& g, const Job& job)
{
    if (const std::optional<Answer> refused =
            hourRefused(g, QCoreApplication::translate("Employment", "There is no time left to work!")))
        return *refused;

    g.earn(job.wage);
    if (g.isStopped())
        return {};

    const double worked = s.number(Key::WrkTme, QStringLiteral("0")) + 1;
    s.put(Key::WrkTme, worked);
    s.put(Key::Happiness, s.number(Key::Happiness, QStringLiteral("100")) - job.happinessCost);
    g.lblHappiness->setText(s.get(Key::Happiness, QStringLiteral("50")));
    if (g.isStopped() || worked <= job.threshold)
        return Answer::doneWith({});

    if (job.nextLevel) {
        s.put(Key::Interview, QLatin1String(job.nextLevel));
    } else {
        // Long service at the top of the ladder: the award, and the count starts again.
        g.awardLongService();
        s.put(Key::WrkTme, QStringLiteral("0"));
    }
    return Answer::doneWith({});
}
