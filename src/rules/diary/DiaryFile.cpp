#include "DiaryFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <map>
#include <tuple>

namespace DiaryFile {

namespace {

// The layout of the file, a version a step: step n brings a file of version n to n + 1.
const QStringList schemaSteps[SchemaVersion] = {
    // 1: every game, and each night of it.
    {QStringLiteral("CREATE TABLE games ("
                    " id INTEGER PRIMARY KEY,"
                    " key TEXT NOT NULL UNIQUE,"
                    " started TEXT NOT NULL,"
                    " ended TEXT,"
                    " hard INTEGER NOT NULL DEFAULT 0,"
                    " days INTEGER NOT NULL DEFAULT 0,"
                    " best_job INTEGER NOT NULL DEFAULT 0,"
                    " score INTEGER NOT NULL DEFAULT 0,"
                    " complete INTEGER NOT NULL DEFAULT 0,"
                    " ending TEXT NOT NULL DEFAULT 'running')"),
     QStringLiteral("CREATE TABLE days ("
                    " game INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE,"
                    " day INTEGER NOT NULL,"
                    " funds INTEGER NOT NULL,"
                    " happiness INTEGER NOT NULL,"
                    " food INTEGER NOT NULL,"
                    " cleanliness INTEGER NOT NULL,"
                    " score INTEGER NOT NULL,"
                    " job INTEGER NOT NULL,"
                    " PRIMARY KEY (game, day)) WITHOUT ROWID")},
    // 2: the money at the bank each night, and when each game was last written (a game
    // given up is closed at that moment).
    {QStringLiteral("ALTER TABLE days ADD COLUMN bank REAL NOT NULL DEFAULT 0"),
     QStringLiteral("ALTER TABLE days ADD COLUMN debt REAL NOT NULL DEFAULT 0"),
     QStringLiteral("ALTER TABLE games ADD COLUMN updated TEXT"),
     QStringLiteral("UPDATE games SET updated = coalesce(ended, started)"),
     QStringLiteral("CREATE INDEX games_by_score ON games (score DESC)")},
    // 3: a lifetime of games: the running game found at once, and the hall of fame read a page
    // at a time in any column's order (by when they began is by id).
    {QStringLiteral("CREATE INDEX games_running ON games (updated) WHERE ending = 'running'"),
     QStringLiteral("CREATE INDEX games_by_days ON games (days)"),
     QStringLiteral("CREATE INDEX games_by_job ON games (best_job)"),
     QStringLiteral("CREATE INDEX games_by_complete ON games (complete)"),
     QStringLiteral("CREATE INDEX games_by_mode ON games (hard)"),
     QStringLiteral("CREATE INDEX games_by_ended ON games (ended)"),
     QStringLiteral("CREATE INDEX games_by_ending ON games (ending)")},
};

// Each column as the diary writes it: declared type, NOT NULL, place in the primary key.
using Columns = std::map<QString, std::tuple<QString, bool, int>>;

const Columns& expectedColumns(QLatin1String table)
{
    static const Columns games = {
        {QStringLiteral("id"), {QStringLiteral("INTEGER"), false, 1}},
        {QStringLiteral("key"), {QStringLiteral("TEXT"), true, 0}},
        {QStringLiteral("started"), {QStringLiteral("TEXT"), true, 0}},
        {QStringLiteral("ended"), {QStringLiteral("TEXT"), false, 0}},
        {QStringLiteral("hard"), {QStringLiteral("INTEGER"), true, 0}},
        {QStringLiteral("days"), {QStringLiteral("INTEGER"), true, 0}},
        {QStringLiteral("best_job"), {QStringLiteral("INTEGER"), true, 0}},
        {QStringLiteral("score"), {QStringLiteral("INTEGER"), true, 0}},
        {QStringLiteral("complete"), {QStringLiteral("INTEGER"), true, 0}},
        {QStringLiteral("ending"), {QStringLiteral("TEXT"), true, 0}},
        {QStringLiteral("updated"), {QStringLiteral("TEXT"), false, 0}},
    };
    static const Columns days = {
        {QStringLiteral("game"), {QStringLiteral("INTEGER"), true, 1}},
        {QStringLiteral("day"), {QStringLiteral("INTEGER"), true, 2}},
        {QStringLiteral("funds"), {QStringLiteral("INTEGER"), true, 0}},
        {QStringLiteral("happiness"), {QStringLiteral("INTEGER"), true, 0}},
        {QStringLiteral("food"), {QStringLiteral("INTEGER"), true, 0}},
        {QStringLiteral("cleanliness"), {QStringLiteral("INTEGER"), true, 0}},
        {QStringLiteral("score"), {QStringLiteral("INTEGER"), true, 0}},
        {QStringLiteral("job"), {QStringLiteral("INTEGER"), true, 0}},
        {QStringLiteral("bank"), {QStringLiteral("REAL"), true, 0}},
        {QStringLiteral("debt"), {QStringLiteral("REAL"), true, 0}},
    };
    return table == QLatin1String("games") ? games : days;
}

// SQLite's primary result codes that say something about the file.
enum SqliteCode {
    Perm = 3,
    Busy = 5,
    Locked = 6,
    ReadOnlyCode = 8,
    IoErr = 10,
    Corrupt = 11,
    FullCode = 13,
    CantOpen = 14,
    Error = 1,
    Constraint = 19,
    Mismatch = 20,
    NotADatabase = 26,
};

QString translated(const char* text)
{
    return QCoreApplication::translate("Diary", text);
}

} // namespace

Fault faultOf(const QSqlError& error)
{
    if (error.type() == QSqlError::NoError)
        return Fault::None;
    switch (error.nativeErrorCode().toInt() & 0xff) {
    case Busy:
    case Locked:
        return Fault::Busy;
    case FullCode:
        return Fault::Full;
    case ReadOnlyCode:
    case Perm:
        return Fault::ReadOnly;
    case Corrupt:
    case NotADatabase:
        return Fault::Damaged;
    // Statements the diary writes for its own tables fail on them only where the tables are
    // not its own: a column or table missing, a constraint it never made, a value of the
    // wrong kind.
    case Error:
    case Constraint:
    case Mismatch:
        return Fault::Unexpected;
    case IoErr:
    case CantOpen:
    default:
        return Fault::Unreachable;
    }
}

QString faultWords(Fault fault, const QString& path)
{
    switch (fault) {
    case Fault::Busy:
        return translated(QT_TRANSLATE_NOOP("Diary", "another program is using the file %1")).arg(path);
    case Fault::Full:
        return translated(QT_TRANSLATE_NOOP("Diary", "the disk that holds %1 is full")).arg(path);
    case Fault::ReadOnly:
        return translated(QT_TRANSLATE_NOOP("Diary", "the file %1 may not be written")).arg(path);
    case Fault::Damaged:
        return translated(QT_TRANSLATE_NOOP("Diary", "the file %1 is damaged")).arg(path);
    case Fault::Unexpected:
        return translated(QT_TRANSLATE_NOOP("Diary", "the file %1 is not laid out as Pimbleton keeps it")).arg(path);
    case Fault::None:
    case Fault::Unreachable:
        break;
    }
    return translated(QT_TRANSLATE_NOOP("Diary", "the file %1 cannot be read or written")).arg(path);
}

bool laidOutAsExpected(QSqlDatabase& db)
{
    QSqlQuery q(db);
    for (const QLatin1String table : {QLatin1String("games"), QLatin1String("days")}) {
        // A table, not a view of that name.
        q.prepare(QStringLiteral("SELECT type FROM sqlite_schema WHERE name = ?"));
        q.addBindValue(QString(table));
        if (!q.exec() || !q.next() || q.value(0).toString() != QLatin1String("table"))
            return false;
        Columns found;
        if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
            return false;
        while (q.next())
            found[q.value(1).toString()] = {q.value(2).toString().toUpper(), q.value(3).toInt() != 0,
                                            q.value(5).toInt()};
        if (found != expectedColumns(table))
            return false;
    }
    // Each game once, by its key: the diary writes a game by it.
    if (!q.exec(QStringLiteral(
            "SELECT count(*) FROM pragma_index_list('games') AS l"
            " WHERE l.\"unique\" AND (SELECT group_concat(name) FROM pragma_index_info(l.name)) = 'key'")) ||
        !q.next())
        return false;
    return q.value(0).toInt() > 0;
}

Fault bringUpToDate(QSqlDatabase& db, int from)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return faultOf(q.lastError());
    Fault fault = Fault::None;
    for (int version = from; version < SchemaVersion && fault == Fault::None; ++version)
        for (const QString& statement : schemaSteps[version])
            if (!q.exec(statement)) {
                fault = faultOf(q.lastError());
                break;
            }
    if (fault == Fault::None && !laidOutAsExpected(db))
        fault = Fault::Unexpected;
    if (fault == Fault::None &&
        (!q.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion)) || !q.exec(QStringLiteral("COMMIT"))))
        fault = faultOf(q.lastError());
    if (fault != Fault::None)
        q.exec(QStringLiteral("ROLLBACK"));
    return fault;
}

QString setAside(const QString& path)
{
    // diary.sqlite.damaged-20261213-023000, with its log files beside it under the same name.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    if (!QFile::rename(path, aside))
        return {};
    for (const char* log : {"-wal", "-shm", "-journal"})
        if (QFileInfo::exists(path + QLatin1String(log)))
            QFile::rename(path + QLatin1String(log), aside + QLatin1String(log));
    return aside;
}

namespace {

Check failedWith(Fault fault)
{
    Check out;
    out.fault = fault == Fault::None ? Fault::Unreachable : fault;
    out.result = setsAside(out.fault) ? Check::Result::SetAside : Check::Result::Failed;
    return out;
}

Check lookOver(QSqlDatabase& db, bool bringUp)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next())
        return failedWith(faultOf(q.lastError()));
    if (q.value(0).toString() != QLatin1String("ok"))
        return failedWith(Fault::Damaged);
    if (!bringUp)
        return {};
    q.finish();
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return failedWith(faultOf(q.lastError()));
    const int version = q.value(0).toInt();
    q.finish();
    if (version > SchemaVersion)
        return {Check::Result::Newer, Fault::None};
    // In the file's own journal, whichever it has: a kill leaves it as it was, or up to date.
    // A file that cannot be brought up to date is set aside as it was found.
    if (version < SchemaVersion)
        if (const Fault fault = bringUpToDate(db, version); fault != Fault::None)
            return failedWith(fault);
    return {};
}

} // namespace

Check checkFile(const QString& path, const QString& connection, bool bringUp)
{
    Check out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        // The game may be writing its nights meanwhile; a moment's wait is no one's.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
        out = db.open() ? lookOver(db, bringUp) : failedWith(faultOf(db.lastError()));
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return out;
}

} // namespace DiaryFile
