#pragma once

#include <QString>

class QSqlDatabase;
class QSqlError;

// The diary's file itself: its layout and how it is brought up to date, what a failed
// statement says about the file, and the look over the whole file that runs off the game's
// thread. Nothing here knows about games or nights.
namespace DiaryFile {

// The layout of the file; older files are brought up to it.
inline constexpr int SchemaVersion = 3;

// What a failed statement says about the file.
enum class Fault {
    None,
    Busy,        // another program holds it
    Full,        // the disk is full
    ReadOnly,    // it may not be written
    Unreachable, // it cannot be read or written at all (a disk or permission error)
    Damaged,     // its pages are damaged, or it is no database
    Unexpected,  // its tables are not as the diary keeps them: it cannot be written as it expects
};

Fault faultOf(const QSqlError& error);
// Whether the file is to be put aside for a new diary, rather than tried again later.
inline bool setsAside(Fault fault)
{
    return fault == Fault::Damaged || fault == Fault::Unexpected;
}
// Why the diary cannot keep the story, in a short phrase of the game's own words naming the
// file (its path).
QString faultWords(Fault fault, const QString& path);

// Brings a file of version `from` (0: a new file) up to date in one transaction, and checks
// that its tables are then as the diary keeps them. Fault::None when done.
Fault bringUpToDate(QSqlDatabase& db, int from);
// Whether the games and nights tables have exactly the columns the diary writes, of the
// types it writes.
bool laidOutAsExpected(QSqlDatabase& db);

// Renames the file (and its logs) to <file>.damaged-<time>; the new name, or empty when it
// cannot be renamed.
QString setAside(const QString& path);

// What a look over the whole file found.
struct Check {
    enum class Result { Ok, SetAside, Newer, Failed };
    Result result = Result::Ok;
    Fault fault = Fault::None; // why it is set aside, or failed
};
// Checks every page of the file and, when it is of an older version, brings it up to date: a
// while for a lifetime's diary, so the game runs it on a thread of its own, on a connection
// of its own (named `connection`), while nothing else writes the file.
Check checkFile(const QString& path, const QString& connection, bool bringUp);

} // namespace DiaryFile
