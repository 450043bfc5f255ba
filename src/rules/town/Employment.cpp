#include "Employment.h"

#include "rules/core/GameState.h"
#include "rules/core/Services.h"

#include <QCoreApplication>

namespace {

// Takes the hour an interview or a shift costs; false (with the refusal shown) when the day
// has none left, or when the game has ended.
bool spendHour(Services& s, GameState& g, const QString& refusal)
{
    if (g.isStopped())
        return false;
    if (g.lblTime->value() <= 0) {
        s.message(refusal);
        return false;
    }
    g.spendHours(1);
    return !g.isStopped();
}

void takeJob(Services& s, const Job& job)
{
    s.put(Key::Job, QLatin1String(job.code));
    s.put(Key::WrkTme, QStringLiteral("0"));
}

} // namespace

bool interview(Services& s, GameState& g, const Job& job)
{
    if (!spendHour(s, g, QCoreApplication::translate("Employment", "There is no time left to for an interview!")))
        return false;

    // The cleaning service takes anyone, and marks the progress before it says so.
    if (!job.requiredLevel) {
        s.put(Key::Complete, QLatin1String(job.complete));
        s.message(hiringMessage(job));
        takeJob(s, job);
        return true;
    }

    if (s.get(Key::Interview, QStringLiteral("0")) != QLatin1String(job.requiredLevel)) {
        s.message(QCoreApplication::translate("Employment", "I'm sorry but your not suitable for this position!"));
        return false;
    }
    s.message(hiringMessage(job));
    s.put(Key::Complete, QLatin1String(job.complete));
    takeJob(s, job);
    return true;
}

void workShift(Services& s, GameState& g, const Job& job)
{
    if (!spendHour(s, g, QCoreApplication::translate("Employment", "There is no time left to work!")))
        return;

    g.earn(job.wage);
    if (g.isStopped())
        return;

    const double worked = s.number(Key::WrkTme, QStringLiteral("0")) + 1;
    s.put(Key::WrkTme, worked);
    s.put(Key::Happiness, s.number(Key::Happiness, QStringLiteral("100")) - job.happinessCost);
    g.lblHappiness->setText(s.get(Key::Happiness, QStringLiteral("50")));
    if (g.isStopped() || worked <= job.threshold)
        return;

    if (job.nextLevel) {
        s.put(Key::Interview, QLatin1String(job.nextLevel));
    } else {
        // Long service at the top of the ladder: the award, and the count starts again.
        g.awardLongService();
        s.put(Key::WrkTme, QStringLiteral("0"));
    }
}
