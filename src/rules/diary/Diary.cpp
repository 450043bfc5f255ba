#include "Diary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <atomic>
#include <cmath>

using DiaryFile::Fault;

namespace {

// How each ending is stored, and how the player reads it.
struct EndingName {
    DiaryGame::Ending ending;
    const char* stored;
    const char* words;
};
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
    return QStringLiteral("running");
}

DiaryGame::Ending endingFromStore(const QString& text)
{
    for (const EndingName& n : endingNames)
        if (text == QLatin1String(n.stored))
            return n.ending;
    return DiaryGame::Ending::Running;
}

QString timeText(const QDateTime& t)
{
    return t.isValid() ? t.toUTC().toString(Qt::ISODateWithMs) : QString();
}

QDateTime timeFromText(const QString& text)
{
    return text.isEmpty() ? QDateTime() : QDateTime::fromString(text, Qt::ISODateWithMs);
}

// A game as the diary reads it: the columns, and the game made of them.
const QLatin1String gameColumns{"id, started, ended, hard, days, best_job, score, complete, ending"};

DiaryGame gameFrom(const QSqlQuery& q)
{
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
    return g;
}

// A night (or the average of a few) as the diary reads it, in the order of the days table.
DiaryDay dayFrom(const QSqlQuery& q)
{
    DiaryDay d;
    d.day = q.value(0).toInt();
    d.funds = std::llround(q.value(1).toDouble());
    d.happiness = int(std::lround(q.value(2).toDouble()));
    d.food = int(std::lround(q.value(3).toDouble()));
    d.cleanliness = int(std::lround(q.value(4).toDouble()));
    d.score = std::llround(q.value(5).toDouble());
    d.job = q.value(6).toInt();
    d.bank = q.value(7).toDouble();
    d.debt = q.value(8).toDouble();
    return d;
}

// The column each order reads; by when they began is by the diary's own number.
QLatin1String orderColumn(DiaryOrder order)
{
    switch (order) {
    case DiaryOrder::Score:
        return QLatin1String("score");
    case DiaryOrder::Days:
        return QLatin1String("days");
    case DiaryOrder::BestJob:
        return QLatin1String("best_job");
    case DiaryOrder::Complete:
        return QLatin1String("complete");
    case DiaryOrder::Mode:
        return QLatin1String("hard");
    case DiaryOrder::Started:
        break;
    case DiaryOrder::Ended:
        return QLatin1String("ended");
    case DiaryOrder::Ending:
        return QLatin1String("ending");
    }
    return QLatin1String("id");
}

} // namespace

QString endingWords(DiaryGame::Ending ending)
{
    for (const EndingName& n : endingNames)
        if (n.ending == ending)
            return Diary::tr(n.words);
    return {};
}

Diary::Diary(QString path, QObject* parent) : QObject(parent), path_(std::move(path))
{
    static std::atomic<int> made{0};
    connection_ = QStringLiteral("diary-%1").arg(++made);
}

Diary::~Diary()
{
    // Nothing of the game is left to hear it: what waited for the look over the file is
    // written all the same.
    blockSignals(true);
    waitUntilReady();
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
    if (state_ == State::Open || state_ == State::ReadOnly)
        return true;
    if (state_ == State::Broken || state_ == State::Preparing)
        return false;
    if (toSetAside_) {
        const Fault why = *toSetAside_;
        toSetAside_.reset();
        if (!replaceFile(why))
            return false;
    }
    const QFileInfo info(path_);
    if (!QDir().mkpath(info.absolutePath())) {
        trouble(tr("its folder %1 cannot be made").arg(info.absolutePath()));
        return false;
    }
    // A file the player made read-only is only read, whoever runs the game.
    const bool readOnly = info.exists() && !(QFile::permissions(path_) & QFileDevice::WriteOwner);
    switch (openFile(readOnly)) {
    case Opened::Ok:
        return true;
    case Opened::Later:
        // An older diary is brought up to date off the game's thread; what the game writes
        // meanwhile waits for it.
        closeFile();
        lookOver(true);
        return false;
    case Opened::SetAside:
        // toSetAside_ says why; a new diary begins in its place.
        closeFile();
        return open();
    case Opened::Failed:
        break;
    }
    closeFile();
    return false;
}

Diary::Opened Diary::openFile(bool readOnly)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(path_);
    // Never wait for a lock: the game goes on, and the diary tries again at the next moment.
    db.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_BUSY_TIMEOUT=0;QSQLITE_OPEN_READONLY")
                                  : QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
    if (!db.open()) {
        trouble(DiaryFile::faultWords(DiaryFile::faultOf(db.lastError()), path_));
        return Opened::Failed;
    }
    int version = 0;
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
            const Fault fault = DiaryFile::faultOf(q.lastError());
            if (DiaryFile::setsAside(fault) && !readOnly) {
                toSetAside_ = fault;
                return Opened::SetAside;
            }
            trouble(DiaryFile::faultWords(fault == Fault::None ? Fault::Unreachable : fault, path_));
            return Opened::Failed;
        }
        version = q.value(0).toInt();
    }
    if (version > SchemaVersion) {
        trouble(tr("the file %1 was written by a newer Pimbleton").arg(path_));
        state_ = State::Broken;
        return Opened::Failed;
    }
    if (readOnly) {
        if (version < SchemaVersion) {
            trouble(tr("the file %1 is read-only and of an older kind").arg(path_));
            state_ = State::Broken;
            return Opened::Failed;
        }
        if (!DiaryFile::laidOutAsExpected(db)) {
            trouble(DiaryFile::faultWords(Fault::Unexpected, path_));
            state_ = State::Broken;
            return Opened::Failed;
        }
        state_ = State::ReadOnly;
        return Opened::Ok;
    }
    if (version > 0 && version < SchemaVersion)
        return Opened::Later;
    // Made, or found as the diary keeps it, before anything of the file changes: a file that
    // is not is set aside as it was found.
    const Fault fault = version == 0 ? DiaryFile::bringUpToDate(db, 0)
                                     : (DiaryFile::laidOutAsExpected(db) ? Fault::None : Fault::Unexpected);
    if (DiaryFile::setsAside(fault)) {
        toSetAside_ = fault;
        return Opened::SetAside;
    }
    if (fault != Fault::None) {
        trouble(DiaryFile::faultWords(fault, path_));
        return Opened::Failed;
    }
    {
        QSqlQuery q(db);
        // A kill at any moment leaves a file that opens: the log is replayed or dropped. Nights
        // are few, so what a power cut might lose is a night at most.
        q.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        q.finish();
        q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
        q.exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    }
    state_ = State::Open;
    // Every page of a diary of earlier runs is looked over once a run, off the game's thread.
    if (version > 0 && !lookedOver_)
        lookOver(false);
    return Opened::Ok;
}

void Diary::closeFile()
{
    if (QSqlDatabase::contains(connection_)) {
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
    }
    if (state_ == State::Open || state_ == State::ReadOnly)
        state_ = State::Closed;
}

bool Diary::replaceFile(Fault why)
{
    closeFile();
    // A new diary that cannot be written either is not set aside night after night.
    if (++setAsideThisRun_ > 2) {
        trouble(DiaryFile::faultWords(why, path_));
        state_ = State::Broken;
        return false;
    }
    const QString aside = DiaryFile::setAside(path_);
    if (aside.isEmpty()) {
        trouble(tr("the file %1 cannot be used and cannot be put aside").arg(path_));
        state_ = State::Broken;
        return false;
    }
    lookedOver_ = true; // a new diary needs no look
    ++generation_;
    if (!told_) {
        told_ = true;
        emit troubled(why == Fault::Damaged ? tr("Pimble's diary was damaged. It has been put aside as %1, "
                                                 "and a new diary begins today.")
                                                  .arg(aside)
                                            : tr("Pimble's diary could not be written the way Pimbleton keeps it. It "
                                                 "has been put aside as %1, and a new diary begins today.")
                                                  .arg(aside));
    }
    return true;
}

// The look over the file --------------------------------------------------------------------

void Diary::lookOver(bool bringUp)
{
    lookedOver_ = true;
    if (bringUp)
        state_ = State::Preparing;
    auto check = std::make_shared<DiaryFile::Check>();
    thread_.reset(QThread::create([check, path = path_, connection = connection_ + QStringLiteral("-check"), bringUp] {
        *check = DiaryFile::checkFile(path, connection, bringUp);
    }));
    thread_->setObjectName(QStringLiteral("diary check"));
    check_ = check;
    checkedGeneration_ = generation_;
    connect(thread_.get(), &QThread::finished, this, [this] {
        if (thread_ && thread_->isFinished())
            waitUntilReady();
    });
    thread_->start(QThread::LowPriority);
}

void Diary::waitUntilReady()
{
    if (!thread_)
        return;
    thread_->wait();
    thread_.reset();
    const DiaryFile::Check check = *std::exchange(check_, nullptr);
    lookedOver(check);
}

void Diary::lookedOver(const DiaryFile::Check& check)
{
    const bool wasPreparing = state_ == State::Preparing;
    // A file set aside meanwhile is not this one.
    if (!wasPreparing && checkedGeneration_ != generation_)
        return;
    if (wasPreparing)
        state_ = State::Closed;
    switch (check.result) {
    case DiaryFile::Check::Result::Ok:
        if (!wasPreparing)
            return;
        break;
    case DiaryFile::Check::Result::SetAside:
        // What this run wrote into it goes aside with it; the game being played goes on in
        // the new diary from its latest figures.
        closeFile();
        toSetAside_ = check.fault;
        break;
    case DiaryFile::Check::Result::Newer:
        trouble(tr("the file %1 was written by a newer Pimbleton").arg(path_));
        state_ = State::Broken;
        pending_.clear();
        return;
    case DiaryFile::Check::Result::Failed:
        // A diary that opened and writes is kept as it is when only the look over it failed.
        if (!wasPreparing)
            return;
        trouble(DiaryFile::faultWords(check.fault, path_));
        // An older diary that could not be brought up to date is tried again at the game's
        // next moment; what waited is not kept for it.
        pending_.clear();
        return;
    }
    const QList<std::function<void()>> calls = std::exchange(pending_, {});
    for (const std::function<void()>& call : calls)
        call();
    if (calls.isEmpty() && open() && !currentKey_.isEmpty())
        write([this](QSqlQuery& q) { return storeGame(q, latest_); });
    emit written();
}

bool Diary::deferred(std::function<void()> call)
{
    if (state_ != State::Preparing)
        open();
    if (state_ != State::Preparing)
        return false;
    pending_.append(std::move(call));
    return true;
}

// Writing ------------------------------------------------------------------------------------

void Diary::trouble(const QString& why)
{
    if (told_)
        return;
    told_ = true;
    emit troubled(tr("Pimble's diary cannot keep the story of this game: %1. You can go on "
                     "playing; the diary misses what happens until it can be written again.")
                      .arg(why));
}

bool Diary::write(const std::function<bool(QSqlQuery&)>& steps)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!open())
            return false;
        if (state_ == State::ReadOnly) {
            trouble(tr("the file %1 is read-only").arg(path_));
            return false;
        }
        bool done = false;
        Fault fault = Fault::None;
        {
            QSqlQuery q(QSqlDatabase::database(connection_, false));
            if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
                fault = DiaryFile::faultOf(q.lastError());
            } else if (!steps(q) || !q.exec(QStringLiteral("COMMIT"))) {
                fault = DiaryFile::faultOf(q.lastError());
                q.exec(QStringLiteral("ROLLBACK"));
            } else {
                done = true;
            }
        }
        if (done) {
            emit written();
            return true;
        }
        if (fault == Fault::None)
            fault = Fault::Unreachable;
        if (!DiaryFile::setsAside(fault)) {
            trouble(DiaryFile::faultWords(fault, path_));
            return false;
        }
        // Damaged, or not as the diary writes it: set aside, and once more on a new diary.
        closeFile();
        toSetAside_ = fault;
    }
    return false;
}

bool Diary::storeGame(QSqlQuery& q, const DiaryGame& now)
{
    // The time a game began is written once, with its first page; a best job only grows,
    // whatever the file held for it before.
    if (!q.prepare(QStringLiteral(
            "INSERT INTO games (key, started, updated, ended, hard, days, best_job, score, complete, ending)"
            " VALUES (:key, :started, :updated, :ended, :hard, :days, :job, :score, :complete, :ending)"
            " ON CONFLICT (key) DO UPDATE SET updated = excluded.updated, ended = excluded.ended,"
            " hard = excluded.hard, days = excluded.days,"
            " best_job = max(CAST(best_job AS INTEGER), excluded.best_job), score = excluded.score,"
            " complete = excluded.complete, ending = excluded.ending")))
        return false;
    const QDateTime at = QDateTime::currentDateTimeUtc();
    q.bindValue(QStringLiteral(":key"), currentKey_);
    q.bindValue(QStringLiteral(":started"), currentStarted_.isEmpty() ? timeText(at) : currentStarted_);
    q.bindValue(QStringLiteral(":updated"), timeText(at));
    q.bindValue(QStringLiteral(":ended"), now.ending == DiaryGame::Ending::Running ? QVariant() : timeText(at));
    q.bindValue(QStringLiteral(":hard"), now.hard ? 1 : 0);
    q.bindValue(QStringLiteral(":days"), now.days);
    q.bindValue(QStringLiteral(":job"), now.bestJob);
    q.bindValue(QStringLiteral(":score"), now.score);
    q.bindValue(QStringLiteral(":complete"), now.complete);
    q.bindValue(QStringLiteral(":ending"), storedEnding(now.ending));
    return q.exec();
}

namespace {

// One night of the game with that key; `verb` says what becomes of a night already there.
bool storeNight(QSqlQuery& q, const QString& key, const DiaryDay& day, QLatin1String verb)
{
    if (!q.prepare(verb + QLatin1String(" INTO days"
                                        " (game, day, funds, happiness, food, cleanliness, score, job, bank, debt)"
                                        " VALUES ((SELECT id FROM games WHERE key = :key), :day, :funds, :happiness,"
                                        " :food, :cleanliness, :score, :job, :bank, :debt)")))
        return false;
    q.bindValue(QStringLiteral(":key"), key);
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
}

} // namespace

void Diary::beginGame(bool newGame, const DiaryGame& now, const std::optional<DiaryDay>& lastNight)
{
    if (deferred([this, newGame, now, lastNight] { beginGame(newGame, now, lastNight); }))
        return;
    latest_ = now;
    currentKey_.clear();
    if (!newGame)
        // A game lost to a store that could not be read goes on once the store can be read.
        read(QStringLiteral("SELECT key, started FROM games WHERE ending IN ('running', 'lost')"
                            " ORDER BY updated DESC, id DESC LIMIT 1"),
             {}, [this](const QSqlQuery& q) {
                 currentKey_ = q.value(0).toString();
                 currentStarted_ = q.value(1).toString();
             });
    if (currentKey_.isEmpty()) {
        currentKey_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
        currentStarted_ = timeText(QDateTime::currentDateTimeUtc());
    }
    write([&](QSqlQuery& q) {
        // A new game: the game the diary still has running was given up. A complete game
        // was left complete; any other was reset (or its store deleted).
        if (newGame && !q.exec(QStringLiteral("UPDATE games SET ending = CASE WHEN complete >= 100 THEN 'completed' "
                                              "ELSE 'reset' END, ended = coalesce(updated, started) "
                                              "WHERE ending = 'running'")))
            return false;
        if (!storeGame(q, now))
            return false;
        if (newGame || !lastNight)
            return true;
        // The store is the game. Nights beyond its latest were written just before a kill
        // took the store's own write of them: they will be lived again.
        if (!q.prepare(
                QStringLiteral("DELETE FROM days WHERE game = (SELECT id FROM games WHERE key = ?) AND day > ?")))
            return false;
        q.addBindValue(currentKey_);
        q.addBindValue(lastNight->day);
        if (!q.exec())
            return false;
        // Its latest night, where the diary missed it, as the store has it now.
        return lastNight->day <= 0 || storeNight(q, currentKey_, *lastNight, QLatin1String("INSERT OR IGNORE"));
    });
}

void Diary::recordDay(const DiaryGame& now, const DiaryDay& day)
{
    if (deferred([this, now, day] { recordDay(now, day); }))
        return;
    if (currentKey_.isEmpty())
        beginGame(false, now);
    latest_ = now;
    write([&](QSqlQuery& q) {
        return storeGame(q, now) && storeNight(q, currentKey_, day, QLatin1String("INSERT OR REPLACE"));
    });
}

void Diary::endGame(const DiaryGame& now)
{
    if (deferred([this, now] { endGame(now); }))
        return;
    if (currentKey_.isEmpty())
        beginGame(false, now);
    write([&](QSqlQuery& q) { return storeGame(q, now); });
    // Nothing more of this game is written.
    endedKey_ = currentKey_;
    currentKey_.clear();
}

void Diary::gameLost()
{
    if (deferred([this] { gameLost(); }))
        return;
    currentKey_.clear();
    write([](QSqlQuery& q) {
        return q.exec(QStringLiteral("UPDATE games SET ending = 'lost', ended = coalesce(updated, started)"
                                     " WHERE ending = 'running'"));
    });
}

// Reading ------------------------------------------------------------------------------------

bool Diary::read(const QString& sql, const QVariantList& values, const std::function<void(const QSqlQuery&)>& row)
{
    return readEach(sql, {values}, row);
}

bool Diary::readEach(const QString& sql, const QList<QVariantList>& runs,
                     const std::function<void(const QSqlQuery&)>& row)
{
    if (!open())
        return false;
    Fault fault = Fault::None;
    {
        QSqlQuery q(QSqlDatabase::database(connection_, false));
        q.setForwardOnly(true);
        bool ok = q.prepare(sql);
        for (const QVariantList& values : runs) {
            for (int i = 0; ok && i < values.size(); ++i)
                q.bindValue(i, values[i]);
            ok = ok && q.exec();
            while (ok && q.next())
                row(q);
            ok = ok && q.lastError().type() == QSqlError::NoError;
            if (!ok)
                break;
        }
        if (!ok) {
            fault = DiaryFile::faultOf(q.lastError());
            if (fault == Fault::None)
                fault = Fault::Unreachable;
        }
    }
    if (fault == Fault::None)
        return true;
    if (!DiaryFile::setsAside(fault)) {
        trouble(DiaryFile::faultWords(fault, path_));
        return false;
    }
    // Set aside now; a moment later the game being played goes on in a new diary, and
    // whoever reads is told to read afresh.
    closeFile();
    toSetAside_ = fault;
    QTimer::singleShot(0, this, [this] {
        if (open() && !currentKey_.isEmpty())
            write([this](QSqlQuery& q) { return storeGame(q, latest_); });
        emit written();
    });
    return false;
}

QList<DiaryGame> Diary::games()
{
    QList<DiaryGame> out;
    read(QStringLiteral("SELECT %1 FROM games ORDER BY score DESC, started").arg(gameColumns), {},
         [&out](const QSqlQuery& q) { out.append(gameFrom(q)); });
    return out;
}

QList<DiaryDay> Diary::days(qint64 gameId)
{
    QList<DiaryDay> out;
    read(QStringLiteral("SELECT day, funds, happiness, food, cleanliness, score, job, bank, debt"
                        " FROM days WHERE game = ? ORDER BY day"),
         {gameId}, [&out](const QSqlQuery& q) { out.append(dayFrom(q)); });
    return out;
}

std::optional<qint64> Diary::currentGame()
{
    if (currentKey_.isEmpty())
        return std::nullopt;
    std::optional<qint64> id;
    read(QStringLiteral("SELECT id FROM games WHERE key = ?"), {currentKey_},
         [&id](const QSqlQuery& q) { id = q.value(0).toLongLong(); });
    return id;
}

std::optional<qint64> Diary::lastEnded()
{
    if (endedKey_.isEmpty())
        return std::nullopt;
    std::optional<qint64> id;
    read(QStringLiteral("SELECT id FROM games WHERE key = ?"), {endedKey_},
         [&id](const QSqlQuery& q) { id = q.value(0).toLongLong(); });
    return id;
}

std::optional<DiaryGame> Diary::shownGame()
{
    if (const std::optional<qint64> current = currentGame()) {
        std::optional<DiaryGame> g = game(*current);
        if (g && g->ending == DiaryGame::Ending::Running) {
            // The file has the game as of its last night; the game has gone on since.
            g->hard = latest_.hard;
            g->days = latest_.days;
            g->bestJob = std::max(g->bestJob, latest_.bestJob);
            g->score = latest_.score;
            g->complete = latest_.complete;
        }
        return g;
    }
    const std::optional<qint64> ended = lastEnded();
    return ended ? game(*ended) : std::nullopt;
}

void Diary::keepUp(const DiaryGame& now)
{
    // Nothing to read or write: it never opens the file, and waits only behind the look over
    // it, after the game it belongs to has begun.
    if (state_ == State::Preparing) {
        pending_.append([this, now] { keepUp(now); });
        return;
    }
    if (currentKey_.isEmpty())
        return;
    latest_ = now;
    emit keptUp();
}

int Diary::gameCount()
{
    int count = 0;
    read(QStringLiteral("SELECT count(*) FROM games"), {},
         [&count](const QSqlQuery& q) { count = q.value(0).toInt(); });
    return count;
}

std::optional<DiaryGame> Diary::game(qint64 id)
{
    std::optional<DiaryGame> out;
    read(QStringLiteral("SELECT %1 FROM games WHERE id = ?").arg(gameColumns), {id},
         [&out](const QSqlQuery& q) { out = gameFrom(q); });
    return out;
}

QList<DiaryGame> Diary::games(DiaryOrder order, Qt::SortOrder direction, int offset, int count,
                              std::optional<qint64> except)
{
    QList<DiaryGame> out;
    const bool descending = direction == Qt::DescendingOrder;
    // Each order reads its own index a page at a time, and games alike in it come as the
    // index holds them, by when they began: the best score (kept highest first) earliest first.
    const bool tiesDescending = order == DiaryOrder::Score ? !descending : descending;
    read(QStringLiteral("SELECT %1 FROM games WHERE id IS NOT ? ORDER BY %2 %3, id %4 LIMIT ? OFFSET ?")
             .arg(gameColumns, orderColumn(order), QLatin1String(descending ? "DESC" : "ASC"),
                  QLatin1String(tiesDescending ? "DESC" : "ASC")),
         {except ? QVariant(*except) : QVariant(), count, offset},
         [&out](const QSqlQuery& q) { out.append(gameFrom(q)); });
    return out;
}

std::optional<std::pair<int, int>> Diary::nightSpan(qint64 gameId)
{
    std::optional<std::pair<int, int>> out;
    // Each end read from the key, of the nights that are numbers.
    read(QStringLiteral("SELECT (SELECT min(day) FROM days WHERE game = ? AND day BETWEEN 0 AND 2147483647),"
                        " (SELECT max(day) FROM days WHERE game = ? AND day BETWEEN 0 AND 2147483647)"),
         {gameId, gameId}, [&out](const QSqlQuery& q) {
             if (!q.isNull(0))
                 out = std::pair(q.value(0).toInt(), q.value(1).toInt());
         });
    return out;
}

QList<DiaryDay> Diary::nights(qint64 gameId, int from, int step)
{
    QList<DiaryDay> out;
    const std::optional<std::pair<int, int>> span = nightSpan(gameId);
    if (!span || span->second < from)
        return out;
    // A point at a time, each read from the key: a lifetime's game is read once, and never
    // sorted.
    step = std::max(1, step);
    QList<QVariantList> points;
    for (qint64 first = from; first <= span->second; first += step)
        points.append({gameId, first, std::min<qint64>(first + step - 1, span->second)});
    readEach(QStringLiteral("SELECT max(day), avg(funds), avg(happiness), avg(food), avg(cleanliness), avg(score),"
                            " max(job), avg(bank), avg(debt) FROM days WHERE game = ? AND day BETWEEN ? AND ?"),
             points, [&out](const QSqlQuery& q) {
                 if (!q.isNull(0))
                     out.append(dayFrom(q));
             });
    return out;
}
