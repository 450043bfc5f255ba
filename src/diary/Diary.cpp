/*
 * Keeps an SQLite file of games and of each game's nights through Qt SQL, under a connection name
 * that is unique to each Diary object. open() runs lazily at the start of every read and write and
 * moves state_ among Closed, Open, ReadOnly and Broken. A damaged file is renamed aside and a
 * fresh one is made, and an older layout is brought up in one transaction. currentKey_ ties writes
 * to one games row: beginGame sets it, while endGame and gameLost clear it. Problems reach the
 * player once per object through troubled.
 */
#include "Diary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUuid>

#include <atomic>

namespace {

// How each ending is stored, and how the player reads it.
struct EndingName {
    DiaryGame::Ending ending;
    // The text kept in the ending column, which endingFromStore matches exactly when reading back.
    const char* stored;
    // Only marked for translation here under the Diary context; endingWords translates it through
    // Diary::tr.
    const char* words;
};
// One row per Ending, searched in order by the lookups below.
constexpr EndingName endingNames[] = {
    {DiaryGame::Ending::Running, "running", QT_TRANSLATE_NOOP("Diary", "Still playing")},
    {DiaryGame::Ending::Food, "food", QT_TRANSLATE_NOOP("Diary", "Went hungry")},
    {DiaryGame::Ending::Happiness, "happiness", QT_TRANSLATE_NOOP("Diary", "Too unhappy")},
    {DiaryGame::Ending::Cleanliness, "cleanliness", QT_TRANSLATE_NOOP("Diary", "Home too dirty")},
    {DiaryGame::Ending::Eviction, "eviction", QT_TRANSLATE_NOOP("Diary", "Evicted for rent")},
    {DiaryGame::Ending::Seizure, "seizure", QT_TRANSLATE_NOOP("Diary", "Seized by the bank")},
    {DiaryGame::Ending::NegativeCash, "cash", QT_TRANSLATE_NOOP("Diary", "Ran out of cash")},
    {DiaryGame::Ending::Reset, "reset", QT_TRANSLATE_NOOP("Diary", "Reset")},
    {DiaryGame::Ending::Completed, "completed", QT_TRANSLATE_NOOP("Diary", "Completed")},
    {DiaryGame::Ending::Lost, "lost", QT_TRANSLATE_NOOP("Diary", "Could not be read")},
};

QString storedEnding(DiaryGame::Ending ending)
{
    for (const EndingName& n : endingNames)
        if (n.ending == ending)
            return QLatin1String(n.stored);
    // An Ending missing from the table is stored as running.
    return QStringLiteral("running");
}

DiaryGame::Ending endingFromStore(const QString& text)
{
    for (const EndingName& n : endingNames)
        if (text == QLatin1String(n.stored))
            return n.ending;
    // Text that matches no stored name reads back as Running.
    return DiaryGame::Ending::Running;
}

QString timeText(const QDateTime& t)
{
    // Times are kept as UTC ISO text with milliseconds, and an invalid time becomes an empty
    // string.
    return t.isValid() ? t.toUTC().toString(Qt::ISODateWithMs) : QString();
}

QDateTime timeFromText(const QString& text)
{
    // Empty text gives an invalid QDateTime instead of being parsed.
    return text.isEmpty() ? QDateTime() : QDateTime::fromString(text, Qt::ISODateWithMs);
}

// The layout of the file, a version a step: step n brings a file of version n to n + 1.
const QStringList schemaSteps[Diary::SchemaVersion] = {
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
};

// SQLite's own codes for a file that is not a database or whose pages are damaged.
constexpr int SqliteCorrupt = 11;
// These are primary result codes; isDamaged masks extended codes down to them.
constexpr int SqliteNotADatabase = 26;

} // namespace

QString endingWords(DiaryGame::Ending ending)
{
    for (const EndingName& n : endingNames)
        if (n.ending == ending)
            return Diary::tr(n.words);
    // An Ending missing from the table has no words.
    return {};
}

Diary::Diary(QString path, QObject* parent) : QObject(parent), path_(std::move(path))
{
    // Each Diary gets its own connection name, "diary-1", "diary-2" and so on, so two diaries
    // never share a QSqlDatabase connection.
    static std::atomic<int> made{0};
    connection_ = QStringLiteral("diary-%1").arg(++made);
}

Diary::~Diary()
{
    // Closing also removes the named connection from Qt's registry.
    closeFile();
}

QString Diary::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Pimbleton/diary.sqlite");
}

// Opening ------------------------------------------------------------------------------------

bool Diary::open()
{
    // Broken is final for this object, because closeFile never clears it.
    if (state_ == State::Open || state_ == State::ReadOnly)
        return true;
    if (state_ == State::Broken)
        return false;
    // The file info is read before the open, so exists() tells whether the file was already there;
    // a new file is opened writable.
    const QFileInfo info(path_);
    if (!QDir().mkpath(info.absolutePath())) {
        trouble(tr("its folder %1 cannot be made").arg(info.absolutePath()));
        return false;
    }
    // A file the player made read-only is only read, whoever runs the game.
    const bool readOnly = info.exists() && !(QFile::permissions(path_) & QFileDevice::WriteOwner);
    // Opened::Damaged is returned only when the file is there but is corrupt or is not a database.
    Opened opened = openFile(readOnly);
    if (opened == Opened::Damaged) {
        // The connection is closed before the rename so that the file is no longer in use.
        closeFile();
        const QString aside = setAside();
        if (aside.isEmpty()) {
            trouble(tr("the file %1 is damaged and cannot be put aside").arg(path_));
            state_ = State::Broken;
            return false;
        }
        // told_ is shared with trouble(), so after this message no further trouble message appears
        // from this object.
        if (!told_) {
            told_ = true;
            emit troubled(tr("Pimble's diary was damaged. It has been put aside as %1, "
                             "and a new diary begins today.")
                              .arg(aside));
        }
        // The fresh file is always opened writable, because the damaged one has been renamed away.
        opened = openFile(false);
    }
    // On failure, state_ stays Broken if openFile set it, and otherwise becomes Closed, so the
    // next call tries again.
    if (opened != Opened::Ok) {
        closeFile();
        return false;
    }
    return true;
}

Diary::Opened Diary::openFile(bool readOnly)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(path_);
    // Never wait for a lock: the game goes on, and the diary tries again at the next moment.
    db.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_BUSY_TIMEOUT=0;QSQLITE_OPEN_READONLY")
                                  : QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
    if (!db.open()) {
        trouble(tr("the file %1 cannot be opened (%2)").arg(path_, db.lastError().text()));
        return Opened::Failed;
    }
    QSqlQuery q(db);
    // A file that is not a database fails here with code 26 and counts as damaged. Other failures,
    // such as a lock, are plain failures.
    if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next()) {
        if (isDamaged(q))
            return Opened::Damaged;
        troubleWith(tr("cannot be read"), q);
        return Opened::Failed;
    }
    // quick_check answers a single "ok" row for an intact file; anything else lists the problems
    // found.
    if (q.value(0).toString() != QLatin1String("ok"))
        return Opened::Damaged;
    // finish() releases the statement before the query object is reused.
    q.finish();
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        troubleWith(tr("cannot be read"), q);
        return Opened::Failed;
    }
    const int version = q.value(0).toInt();
    q.finish();
    // A layout newer than SchemaVersion is never touched, for the rest of this object's life.
    if (version > SchemaVersion) {
        trouble(tr("the file %1 was written by a newer Pimbleton").arg(path_));
        state_ = State::Broken;
        return Opened::Failed;
    }
    if (readOnly) {
        // A read-only file cannot be migrated, so an older one is refused for good.
        if (version < SchemaVersion) {
            trouble(tr("the file %1 is read-only and of an older kind").arg(path_));
            state_ = State::Broken;
            return Opened::Failed;
        }
        state_ = State::ReadOnly;
        return Opened::Ok;
    }
    // A kill at any moment leaves a file that opens: the log is replayed or dropped. Nights
    // are few, so what a power cut might lose is a night at most.
    q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    q.finish();
    q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    // foreign_keys is set per connection and is needed for ON DELETE CASCADE from games to days.
    q.exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    // A new file has user_version 0 and runs every step, while a version-1 file runs only
    // schemaSteps[1].
    if (version < SchemaVersion && !migrate(version))
        return Opened::Failed;
    state_ = State::Open;
    return Opened::Ok;
}

void Diary::closeFile()
{
    if (QSqlDatabase::contains(connection_)) {
        // database(name, false) fetches the connection without reopening it. Only then can
        // removeDatabase drop it.
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
    }
    // Broken survives closing, so open() keeps refusing.
    if (state_ != State::Broken)
        state_ = State::Closed;
}

bool Diary::isDamaged(const QSqlQuery& failed) const
{
    // Masks the extended code to its low byte: an extended corruption code such as 267 becomes 11.
    const int code = failed.lastError().nativeErrorCode().toInt() & 0xff;
    return code == SqliteCorrupt || code == SqliteNotADatabase;
}

QString Diary::setAside()
{
    // diary.sqlite.damaged-20261213-023000, with its log files beside it under the same name.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path_ + QStringLiteral(".damaged-") + stamp;
    // Clashing names get -2, -3 and so on after the stamp.
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path_ + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    // An empty result makes open() mark the diary Broken.
    if (!QFile::rename(path_, aside))
        return {};
    // The WAL, shared-memory and journal files move with the database, so they are not applied to
    // the new file of the old name.
    for (const char* log : {"-wal", "-shm", "-journal"})
        if (QFileInfo::exists(path_ + QLatin1String(log)))
            QFile::rename(path_ + QLatin1String(log), aside + QLatin1String(log));
    return aside;
}

bool Diary::migrate(int from)
{
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    // IMMEDIATE takes the write lock at once. With a busy timeout of 0, this fails straight away
    // while another connection writes.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        troubleWith(tr("cannot be written"), q);
        return false;
    }
    // schemaSteps[v] takes the file from v to v + 1; starting at from skips the steps already
    // done.
    for (int version = from; version < SchemaVersion; ++version) {
        for (const QString& statement : schemaSteps[version]) {
            if (!q.exec(statement)) {
                troubleWith(tr("cannot be brought up to date"), q);
                q.exec(QStringLiteral("ROLLBACK"));
                return false;
            }
        }
    }
    // user_version is raised inside the same transaction, so the layout and its version number
    // change together or not at all.
    if (!q.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion)) || !q.exec(QStringLiteral("COMMIT"))) {
        troubleWith(tr("cannot be brought up to date"), q);
        q.exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    return true;
}

// Writing ------------------------------------------------------------------------------------

void Diary::trouble(const QString& what)
{
    // Only the first trouble of this object reaches the player; later ones are silent.
    if (told_)
        return;
    told_ = true;
    emit troubled(tr("Pimble's diary cannot keep the story of this game: %1. You can go on "
                     "playing; the diary misses what happens until it can be written again.")
                      .arg(what));
}

void Diary::troubleWith(const QString& what, const QSqlQuery& q)
{
    trouble(tr("the file %1 %2 (%3)").arg(path_, what, q.lastError().text()));
}

bool Diary::write(const std::function<bool(QSqlQuery&)>& steps)
{
    if (!open())
        return false;
    if (state_ == State::ReadOnly) {
        trouble(tr("the file %1 is read-only").arg(path_));
        return false;
    }
    bool done = false;
    bool damaged = false;
    {
        // The query lives in this block so that it is gone before closeFile removes the
        // connection.
        QSqlQuery q(QSqlDatabase::database(connection_, false));
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
            damaged = isDamaged(q);
            troubleWith(tr("cannot be written"), q);
        } else if (!steps(q) || !q.exec(QStringLiteral("COMMIT"))) {
            damaged = isDamaged(q);
            troubleWith(tr("cannot be written"), q);
            q.exec(QStringLiteral("ROLLBACK"));
        } else {
            done = true;
        }
    }
    // Damaged while the game runs: the next moment opens it afresh, and sets it aside.
    if (damaged)
        closeFile();
    // written fires only after a successful COMMIT.
    if (done)
        emit written();
    return done;
}

bool Diary::storeGame(QSqlQuery& q, const DiaryGame& now)
{
    // This is an upsert on key. started is never overwritten, so the first start time stays, and
    // best_job keeps the larger of the stored and new values.
    q.prepare(
        QStringLiteral("INSERT INTO games (key, started, updated, ended, hard, days, best_job, score, complete, ending)"
                       " VALUES (:key, :started, :updated, :ended, :hard, :days, :job, :score, :complete, :ending)"
                       " ON CONFLICT (key) DO UPDATE SET updated = excluded.updated, ended = excluded.ended,"
                       " hard = excluded.hard, days = excluded.days, best_job = max(best_job, excluded.best_job),"
                       " score = excluded.score, complete = excluded.complete, ending = excluded.ending"));
    const QDateTime at = QDateTime::currentDateTimeUtc();
    q.bindValue(QStringLiteral(":key"), currentKey_);
    q.bindValue(QStringLiteral(":started"), timeText(currentStarted_));
    q.bindValue(QStringLiteral(":updated"), timeText(at));
    // ended stays NULL while the game runs and takes the write time once it has an ending.
    q.bindValue(QStringLiteral(":ended"), now.ending == DiaryGame::Ending::Running ? QVariant() : timeText(at));
    q.bindValue(QStringLiteral(":hard"), now.hard ? 1 : 0);
    q.bindValue(QStringLiteral(":days"), now.days);
    q.bindValue(QStringLiteral(":job"), now.bestJob);
    q.bindValue(QStringLiteral(":score"), now.score);
    q.bindValue(QStringLiteral(":complete"), now.complete);
    q.bindValue(QStringLiteral(":ending"), storedEnding(now.ending));
    return q.exec();
}

void Diary::beginGame(bool newGame, const DiaryGame& now)
{
    // The key is cleared first so that a failed lookup falls through to a new key.
    currentKey_.clear();
    if (!newGame && open()) {
        QSqlQuery q(QSqlDatabase::database(connection_, false));
        // A game lost to a store that could not be read goes on once the store can be read.
        if (q.exec(QStringLiteral("SELECT key, started FROM games WHERE ending IN ('running', 'lost')"
                                  " ORDER BY updated DESC, id DESC LIMIT 1")) &&
            q.next()) {
            currentKey_ = q.value(0).toString();
            currentStarted_ = timeFromText(q.value(1).toString());
        }
    }
    // A new game, or none to resume, gets a fresh UUID key and a start time of now.
    if (currentKey_.isEmpty()) {
        currentKey_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
        currentStarted_ = QDateTime::currentDateTimeUtc();
    }
    write([&](QSqlQuery& q) {
        // A new game: the game the diary still has running was given up. A complete game
        // was left complete; any other was reset (or its store deleted).
        if (newGame && !q.exec(QStringLiteral("UPDATE games SET ending = CASE WHEN complete >= 100 THEN 'completed' "
                                              "ELSE 'reset' END, ended = coalesce(updated, started) "
                                              "WHERE ending = 'running'")))
            return false;
        return storeGame(q, now);
    });
}

void Diary::recordDay(const DiaryGame& now, const DiaryDay& day)
{
    // Without beginGame first, the night joins the latest running or lost game, or a new one.
    if (currentKey_.isEmpty())
        beginGame(false, now);
    write([&](QSqlQuery& q) {
        if (!storeGame(q, now))
            return false;
        // The primary key (game, day) makes a night that is recorded twice overwrite the earlier
        // row. The subquery finds the id of the row that storeGame has just written.
        q.prepare(QStringLiteral("INSERT OR REPLACE INTO days"
                                 " (game, day, funds, happiness, food, cleanliness, score, job, bank, debt)"
                                 " VALUES ((SELECT id FROM games WHERE key = :key), :day, :funds, :happiness,"
                                 " :food, :cleanliness, :score, :job, :bank, :debt)"));
        q.bindValue(QStringLiteral(":key"), currentKey_);
        q.bindValue(QStringLiteral(":day"), day.day);
        q.bindValue(QStringLiteral(":funds"), day.funds);
        q.bindValue(QStringLiteral(":happiness"), day.happiness);
        q.bindValue(QStringLiteral(":food"), day.food);
        q.bindValue(QStringLiteral(":cleanliness"), day.cleanliness);
        q.bindValue(QStringLiteral(":score"), day.score);
        q.bindValue(QStringLiteral(":job"), day.job);
        q.bindValue(QStringLiteral(":bank"), day.bank);
        q.bindValue(QStringLiteral(":debt"), day.debt);
        return q.exec();
    });
}

void Diary::endGame(const DiaryGame& now)
{
    // With no current key, a row for the resumed or new game is written first with an empty
    // DiaryGame, and then overwritten with now.
    if (currentKey_.isEmpty())
        beginGame(false, DiaryGame{});
    write([&](QSqlQuery& q) { return storeGame(q, now); });
    // Nothing more of this game is written.
    currentKey_.clear();
}

void Diary::gameLost()
{
    // With the key cleared, the next recordDay or beginGame(false) finds this lost game and takes
    // it up again.
    currentKey_.clear();
    write([](QSqlQuery& q) {
        // Every running game is marked lost, with its end set to its last write time.
        return q.exec(QStringLiteral("UPDATE games SET ending = 'lost', ended = coalesce(updated, started)"
                                     " WHERE ending = 'running'"));
    });
}

// Reading ------------------------------------------------------------------------------------

QList<DiaryGame> Diary::games()
{
    QList<DiaryGame> out;
    if (!open())
        return out;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    // Forward-only, because each row is read once.
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT id, started, ended, hard, days, best_job, score, complete, ending"
                               " FROM games ORDER BY score DESC, started"))) {
        troubleWith(tr("cannot be read"), q);
        return out;
    }
    while (q.next()) {
        DiaryGame g;
        g.id = q.value(0).toLongLong();
        g.started = timeFromText(q.value(1).toString());
        g.ended = timeFromText(q.value(2).toString());
        g.hard = q.value(3).toInt() != 0;
        g.days = q.value(4).toInt();
        g.bestJob = q.value(5).toInt();
        g.score = q.value(6).toLongLong();
        g.complete = q.value(7).toInt();
        g.ending = endingFromStore(q.value(8).toString());
        out.append(g);
    }
    return out;
}

QList<DiaryDay> Diary::days(qint64 gameId)
{
    QList<DiaryDay> out;
    if (!open())
        return out;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT day, funds, happiness, food, cleanliness, score, job, bank, debt"
                             " FROM days WHERE game = ? ORDER BY day"));
    // The game's id from games(); an unknown id simply yields no rows.
    q.addBindValue(gameId);
    if (!q.exec()) {
        troubleWith(tr("cannot be read"), q);
        return out;
    }
    while (q.next()) {
        DiaryDay d;
        d.day = q.value(0).toInt();
        d.funds = q.value(1).toLongLong();
        d.happiness = q.value(2).toInt();
        d.food = q.value(3).toInt();
        d.cleanliness = q.value(4).toInt();
        d.score = q.value(5).toLongLong();
        d.job = q.value(6).toInt();
        d.bank = q.value(7).toDouble();
        d.debt = q.value(8).toDouble();
        out.append(d);
    }
    return out;
}

std::optional<qint64> Diary::currentGame()
{
    // No current game, or no usable file, gives no number.
    if (currentKey_.isEmpty() || !open())
        return std::nullopt;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.prepare(QStringLiteral("SELECT id FROM games WHERE key = ?"));
    q.addBindValue(currentKey_);
    // This is empty while the game's row has not yet been written, for example after a failed
    // write.
    if (q.exec() && q.next())
        return q.value(0).toLongLong();
    return std::nullopt;
}
