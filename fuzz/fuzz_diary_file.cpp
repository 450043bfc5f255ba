// The diary's file, damaged or hostile: the diary opens it and reads it as the diary window
// does, without harm, and never loses it: a file it puts aside keeps every byte.
//
// The input is either the file itself (first byte even), or (first byte odd) a recipe for a
// well-formed SQLite file of a hostile make: the diary's tables with columns missing, of other
// types or none, rows of any values of any type, any layout version.
#include "FuzzSupport.h"

#include "rules/diary/Diary.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

namespace {

struct Column {
    const char* name;
    const char* declared; // as the diary declares it
};

const Column gameColumns[] = {
    {"id", "INTEGER PRIMARY KEY"}, {"key", "TEXT NOT NULL UNIQUE"}, {"started", "TEXT NOT NULL"},
    {"ended", "TEXT"}, {"hard", "INTEGER NOT NULL DEFAULT 0"}, {"days", "INTEGER NOT NULL DEFAULT 0"},
    {"best_job", "INTEGER NOT NULL DEFAULT 0"}, {"score", "INTEGER NOT NULL DEFAULT 0"},
    {"complete", "INTEGER NOT NULL DEFAULT 0"}, {"ending", "TEXT NOT NULL DEFAULT 'running'"}, {"updated", "TEXT"},
};
const Column dayColumns[] = {
    {"game", "INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE"}, {"day", "INTEGER NOT NULL"},
    {"funds", "INTEGER NOT NULL"}, {"happiness", "INTEGER NOT NULL"}, {"food", "INTEGER NOT NULL"},
    {"cleanliness", "INTEGER NOT NULL"}, {"score", "INTEGER NOT NULL"}, {"job", "INTEGER NOT NULL"},
    {"bank", "REAL NOT NULL DEFAULT 0"}, {"debt", "REAL NOT NULL DEFAULT 0"},
};
const char* otherTypes[] = {"", "TEXT", "INTEGER", "REAL", "BLOB", "NUMERIC", "ANY"};

// A value of any type SQLite holds.
QVariant anyValue(fuzz::Bytes& in)
{
    switch (in.pick(8)) {
    case 0:
        return QVariant();
    case 1:
    case 2:
        return qlonglong(in.byte()) - 8;
    case 3:
        return qlonglong(in.wide());
    case 4:
        return std::bit_cast<double>(in.wide());
    case 5:
        return QByteArray(in.chunk(64));
    case 6: {
        // A time as the diary writes it, perhaps mangled.
        QByteArray t = "2026-12-13T02:30:00.000Z";
        for (int n = in.pick(4); n > 0; --n)
            t[in.pick(int(t.size()))] = char(in.byte());
        return QString::fromLatin1(t);
    }
    default:
        return QString::fromLatin1(in.chunk(64));
    }
}

// Declares a table of the diary's, as the recipe says.
QString table(fuzz::Bytes& in, const char* name, const auto& columns, QStringList& kept, bool days)
{
    QStringList parts;
    for (const Column& c : columns) {
        switch (in.pick(6)) {
        case 0: // left out
            break;
        case 1: // of another type, or of none
            parts << QString::fromLatin1(c.name) + u' ' + QString::fromLatin1(otherTypes[in.pick(7)]);
            kept << QString::fromLatin1(c.name);
            break;
        default:
            parts << QString::fromLatin1(c.name) + u' ' + QString::fromLatin1(c.declared);
            kept << QString::fromLatin1(c.name);
        }
    }
    if (parts.isEmpty())
        parts << QStringLiteral("nothing");
    const bool keyed = days && kept.contains(QStringLiteral("game")) && kept.contains(QStringLiteral("day")) && in.pick(3);
    if (keyed)
        parts << QStringLiteral("PRIMARY KEY (game, day)");
    return QStringLiteral("CREATE TABLE %1 (%2)%3")
        .arg(QLatin1String(name), parts.join(QStringLiteral(", ")),
             keyed && in.pick(2) ? QStringLiteral(" WITHOUT ROWID") : QString());
}

void fill(QSqlDatabase& db, fuzz::Bytes& in, const char* name, const QStringList& columns)
{
    if (columns.isEmpty())
        return;
    QSqlQuery q(db);
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    const QString insert = QStringLiteral("INSERT OR IGNORE INTO %1 (%2) VALUES (%3)")
                               .arg(QLatin1String(name), columns.join(QStringLiteral(", ")), marks.join(u','));
    for (int rows = in.pick(24); rows > 0; --rows) {
        q.prepare(insert);
        for (qsizetype i = 0; i < columns.size(); ++i)
            q.addBindValue(anyValue(in));
        q.exec();
    }
}

// A well-formed SQLite file of a hostile make.
void make(const QString& path, fuzz::Bytes& in)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("maker"));
        db.setDatabaseName(path);
        FUZZ_CHECK(db.open());
        {
        QSqlQuery q(db);
        q.exec(QStringLiteral("PRAGMA journal_mode=OFF"));
        q.exec(QStringLiteral("PRAGMA synchronous=OFF"));
        q.exec(QStringLiteral("BEGIN"));
        const int versions[] = {0, 1, 2, 3, -1, 2147483647};
        q.exec(QStringLiteral("PRAGMA user_version = %1").arg(versions[in.pick(6)]));
        QStringList games, days;
        if (in.pick(8))
            q.exec(table(in, "games", gameColumns, games, false));
        if (in.pick(8))
            q.exec(table(in, "days", dayColumns, days, true));
        switch (in.pick(6)) {
        case 0:
            q.exec(QStringLiteral("CREATE INDEX games_by_score ON games (score DESC)"));
            break;
        case 1: // writes fail
            q.exec(QStringLiteral("CREATE TRIGGER no BEFORE INSERT ON games BEGIN SELECT RAISE(ABORT, 'no'); END"));
            break;
        case 2: // a view where a table is expected
            q.exec(QStringLiteral("CREATE VIEW %1 AS SELECT 1 AS id")
                       .arg(games.isEmpty() ? QStringLiteral("games") : QStringLiteral("days")));
            break;
        }
        fill(db, in, "games", games);
        fill(db, in, "days", days);
        q.exec(QStringLiteral("COMMIT"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("maker"));
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Bytes in(data, size);
    const QString folder = fuzz::scratch() + QStringLiteral("/diary");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/diary.sqlite");
    const bool recipe = in.byte() % 2;
    if (recipe) {
        make(path, in);
    } else {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly));
        file.write(in.rest());
    }
    const QByteArray original = contents(path);
    const bool starts = recipe && in.pick(2);

    {
        Diary diary(path);
        // The game starts on it, going on with the game it holds; then the window reads it.
        if (starts)
            diary.beginGame(false, DiaryGame{});
        const QList<DiaryGame> games = diary.games();
        for (qsizetype i = 0; i < std::min<qsizetype>(games.size(), 64); ++i)
            diary.days(games[i].id);
        if (const std::optional<qint64> current = diary.currentGame())
            diary.days(*current);
    }

    // A file put aside before the diary wrote to it is the file as it was. (Once the game has
    // started on it, the diary's own nights may be in it: it is set aside as it was then.)
    if (starts)
        return 0;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("diary.sqlite.damaged-*")}, QDir::Files)) {
        if (name.endsWith(QLatin1String("-wal")) || name.endsWith(QLatin1String("-shm")) ||
            name.endsWith(QLatin1String("-journal")))
            continue;
        FUZZ_CHECK(contents(folder + u'/' + name) == original, "%s is not the file that was put aside",
                   qPrintable(name));
    }
    return 0;
}
