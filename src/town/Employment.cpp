#include "Employment.h"

#include "core/GameState.h"
#include "core/Services.h"

#include <QAbstractButton>

namespace {

const QString Interview = QStringLiteral("Interview");
const QString WrkTme = QStringLiteral("WrkTme");
const QString Happiness = QStringLiteral("Happiness");
const QString Complete = QStringLiteral("Complete");

// Takes the hour an interview or a shift costs; false (with the refusal shown) when the day
// has none left, or when the game has ended meanwhile.
bool spendHour(Services& s, const QString& refusal)
{
    GameState* g = s.game();
    if (!g)
        return false;
    const double hours = g->lblTime->value();
    if (hours <= 0) {
        s.message(refusal);
        return false;
    }
    g->lblTime->setValue(hours - 1);
    return s.game() != nullptr;
}

void takeJob(Services& s, const Job& job, QAbstractButton* workButton, QAbstractButton* interviewButton)
{
    s.put(QStringLiteral("Job"), QLatin1String(job.code));
    s.put(WrkTme, QStringLiteral("0"));
    if (workButton)
        workButton->setEnabled(true);
    if (interviewButton)
        interviewButton->setEnabled(false);
}

} // namespace

void interview(Services& s, const Job& job, QAbstractButton* workButton, QAbstractButton* interviewButton)
{
    if (!spendHour(s, QStringLiteral("There is no time left to for an interview!")))
        return;

    // The cleaning service takes anyone, and marks the progress before it says so.
    if (!job.requiredLevel) {
        s.put(Complete, QLatin1String(job.complete));
        s.message(hiringMessage(job));
        takeJob(s, job, workButton, interviewButton);
        return;
    }

    if (s.get(Interview, QStringLiteral("0")) != QLatin1String(job.requiredLevel)) {
        s.message(QStringLiteral("I'm sorry but your not suitable for this position!"));
        return;
    }
    s.message(hiringMessage(job));
    s.put(Complete, QLatin1String(job.complete));
    takeJob(s, job, workButton, interviewButton);
}

void workShift(Services& s, const Job& job)
{
    if (!spendHour(s, QStringLiteral("There is no time left to work!")))
        return;

    GameState* g = s.game();
    g->lblFunds->setValue(g->lblFunds->value() + job.wage);
    if (!(g = s.game()))
        return;

    const double worked = s.number(WrkTme, QStringLiteral("0")) + 1;
    s.put(WrkTme, worked);
    s.put(Happiness, s.number(Happiness, QStringLiteral("100")) - job.happinessCost);
    g->lblHappiness->setText(s.get(Happiness, QStringLiteral("50")));
    if (!s.game() || worked <= job.threshold)
        return;

    if (job.nextLevel) {
        s.put(Interview, QLatin1String(job.nextLevel));
    } else {
        // Long service at the top of the ladder: the award, and the count starts again.
        s.windows().open(QStringLiteral("frmWOW"));
        s.put(WrkTme, QStringLiteral("0"));
    }
}
