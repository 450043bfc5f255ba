#pragma once

#include <QString>

#include <array>
#include <optional>

// The six employers of the town, in the order of the ladder: each hires a player who has
// qualified at the rung below ("Interview" equal, as text, to its required level).
struct Job {
    const char* code;          // "Job" while employed here
    const char* title;         // shown by the main window
    const char* windowName;    // the employer's window
    int wage;                  // dollars per hour worked
    int happinessCost;         // happiness lost per hour worked
    int threshold;             // after a shift with "WrkTme" above this...
    const char* nextLevel;     // ...this "Interview" level is written (none at the circus)
    const char* requiredLevel; // "Interview" needed to be hired (none at the cleaner's)
    const char* complete;      // "Complete" set by hiring
};

inline constexpr std::array<Job, 6> jobLadder{{
    {"CLEANER", "Cleaner", "frmCleaner", 8, 5, 30, "2", nullptr, "7"},
    {"STORE", "Register Operator", "frmStore", 17, 7, 60, "3", "2", "24"},
    {"FACTORY", "Line Supervisor", "frmFactory", 21, 4, 90, "4", "3", "38"},
    {"ELECTRIC", "Assistant Manager", "frmElectric", 22, 3, 120, "5", "4", "52"},
    {"BANK", "Bank Manager", "frmBank", 27, 2, 155, "6", "5", "76"},
    {"CIRCUS", "Professional Performer", "frmCircus", 35, 1, 190, nullptr, "6", "89"},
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
    return QStringLiteral("Congratulations! You got the Job! We pay $%1 per hour.").arg(j.wage);
}
