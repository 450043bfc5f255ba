#pragma once

#include <QCoreApplication>
#include <QString>

#include <array>
#include <optional>

// The six employers of the town, in the order of the ladder: each hires a player who has
// qualified at the rung below ("Interview" equal, as text, to its required level).
struct Job {
    const char* code;          // "Job" while employed here
    const char* title;         // shown by the main window
    int wage;                  // dollars per hour worked
    int happinessCost;         // happiness lost per hour worked
    int threshold;             // after a shift with "WrkTme" above this...
    const char* nextLevel;     // ...this "Interview" level is written (none at the circus)
    const char* requiredLevel; // "Interview" needed to be hired (none at the cleaner's)
    const char* complete;      // "Complete" set by hiring
};

inline constexpr std::array<Job, 6> jobLadder{{
    {"CLEANER", QT_TRANSLATE_NOOP("JobLadder", "Cleaner"), 8, 5, 30, "2", nullptr, "7"},
    {"STORE", QT_TRANSLATE_NOOP("JobLadder", "Register Operator"), 17, 7, 60, "3", "2", "24"},
    {"FACTORY", QT_TRANSLATE_NOOP("JobLadder", "Line Supervisor"), 21, 4, 90, "4", "3", "38"},
    {"ELECTRIC", QT_TRANSLATE_NOOP("JobLadder", "Assistant Manager"), 22, 3, 120, "5", "4", "52"},
    {"BANK", QT_TRANSLATE_NOOP("JobLadder", "Bank Manager"), 27, 2, 155, "6", "5", "76"},
    {"CIRCUS", QT_TRANSLATE_NOOP("JobLadder", "Professional Performer"), 35, 1, 190, nullptr, "6", "89"},
}};

// The job with that code (exact, case-sensitive), if any.
inline const Job* jobByCode(const QString& code)
{
    for (const Job& j : jobLadder)
        if (code == QLatin1String(j.code))
            return &j;
    return nullptr;
}

// The hiring message of a job: "Congratulations! You got the Job! We pay $8 per hour."
inline QString hiringMessage(const Job& j)
{
    return QCoreApplication::translate("JobLadder", "Congratulations! You got the Job! We pay $%1 per hour.")
        .arg(j.wage);
}

// The title of no job at all, as the game holds it.
inline constexpr const char* UnemployedTitle = QT_TRANSLATE_NOOP("JobLadder", "UNEMPLOYED");

// A job title as the game holds it ("Cleaner", "UNEMPLOYED"), in the player's language: only
// for showing, never for comparing or storing.
inline QString shownJobTitle(const QString& title)
{
    return QCoreApplication::translate("JobLadder", title.toUtf8().constData());
}
