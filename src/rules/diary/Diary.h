#pragma once

#include "DiaryFile.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class QSqlQuery;
class QThread;

// One night of a game as the diary keeps it.
struct DiaryDay {
    int day = 0;         // days lived, counted at that night's sleep
    qint64 funds = 0;    // cash, dollars
    int happiness = 0;   // percent
    int food = 0;        // how well fed, percent
    int cleanliness = 0; // percent
    qint64 score = 0;    // points
    int job = 0;         // rung of the job ladder: 0 unemployed, 1 to 6
    double bank = 0;     // bank balance, dollars
    double debt = 0;     // owed to the bank, dollars
};

// One game as the diary keeps it. While it runs its figures are the latest known.
struct DiaryGame {
    // How a game ended, as the diary stores it.
    enum class Ending { Running, Food, Happiness, Cleanliness, Eviction, Seizure, NegativeCash, Reset, Completed, Lost };

    qint64 id = 0; // the diary's own number, once stored
    QDateTime started;
    QDateTime ended; // invalid while it runs
    bool hard = false;
    int days = 0;
    int bestJob = 0; // best rung of the job ladder reached
    qint64 score = 0;
    int complete = 0; // percent
    Ending ending = Ending::Running;
};

// The figure the hall of fame is ordered by.
enum class DiaryOrder { Score, Days, BestJob, Complete, Mode, Started, Ended, Ending };

// How a game ended, in the player's words.
QString endingWords(DiaryGame::Ending ending);

// Pimble's diary: every game played and every night of each, in an SQLite file of its own
// beside the game's other data. It never stops or slows the game: a diary that cannot be
// opened or written says so once (troubled) and the game plays on without it; a file that is
// damaged, or that cannot be written as the diary expects, is set aside under another name
// and a new diary begins. The look over the whole file and bringing an older file up to date
// take a while for a lifetime's diary: they run on a thread of their own, and what the game
// asks the diary to write meanwhile is written once they are done.
class Diary : public QObject {
    Q_OBJECT
public:
    // The layout of the file; older files are brought up to it when opened.
    static constexpr int SchemaVersion = DiaryFile::SchemaVersion;

    explicit Diary(QString path, QObject* parent = nullptr);
    // Waits for the look over the file, and writes what was waiting for it.
    ~Diary() override;

    // $XDG_DATA_HOME/Pimbleton/diary.sqlite (~/.local/share/Pimbleton/diary.sqlite).
    static QString defaultPath();
    QString path() const { return path_; }

    // A game is loaded. A new game begins a new page, and whatever game the diary still had
    // running was given up (reset, or completed and left); a game loaded from the store goes
    // on in the diary's running game, or begins a page of its own if the diary has none.
    // lastNight, for a game loaded from the store, is the store's latest night (day 0 before
    // the first): the store is the game, so the diary's nights after it were lost from the
    // store (they will be lived again), and it is recorded where the diary missed it.
    void beginGame(bool newGame, const DiaryGame& now, const std::optional<DiaryDay>& lastNight = std::nullopt);
    // A night has passed: the game's figures and that day's row.
    void recordDay(const DiaryGame& now, const DiaryDay& day);
    // The game is over (now.ending says how).
    void endGame(const DiaryGame& now);
    // The stored game could not be read: the running game is lost. Should its store be
    // read again one day, beginGame takes it up where it stopped.
    void gameLost();

    // Every game, best score first; the running one among them.
    QList<DiaryGame> games();
    // The nights of one game, in order.
    QList<DiaryDay> days(qint64 gameId);
    // The diary's number of the game being played, if it has one.
    std::optional<qint64> currentGame();
    // The diary's number of the game that ended last in this run, if one has.
    std::optional<qint64> lastEnded();
    // The game being played, with its figures as they stand now (the file has them as of
    // its last night); else the game that ended last in this run.
    std::optional<DiaryGame> shownGame();
    // The game being played has new figures (a purchase, a new job): they are shown at once,
    // and written with its next night.
    void keepUp(const DiaryGame& now);

    // For a window that shows a lifetime a page at a time:
    // how many games the diary holds, the running one among them;
    int gameCount();
    // one game;
    std::optional<DiaryGame> game(qint64 id);
    // `count` games from `offset` on, in the order of one figure (games alike in it by when
    // they began, the same way), leaving out the game `except`;
    QList<DiaryGame> games(DiaryOrder order, Qt::SortOrder direction, int offset, int count,
                           std::optional<qint64> except = std::nullopt);
    // the first and the last night of a game, if it has any;
    std::optional<std::pair<int, int>> nightSpan(qint64 gameId);
    // a game's nights from the night `from` on, `step` nights to a point: each point the
    // average of its nights, at the last of them.
    QList<DiaryDay> nights(qint64 gameId, int from, int step);

    // Waits until the look over the file (and bringing it up to date) has finished, and
    // writes what was waiting for it: for tools that read the file themselves. The game
    // never waits; it hears of the end from its event loop.
    void waitUntilReady();

signals:
    // The diary cannot keep the story (said once a run), in words for the player.
    void troubled(const QString& message);
    // Something new was written, or the diary can be read afresh.
    void written();
    // The game being played has new figures (keepUp); nothing was written.
    void keptUp();

private:
    enum class State { Closed, Open, ReadOnly, Preparing, Broken };
    enum class Opened { Ok, Later, SetAside, Failed };

    // Opens the file if it is not open yet; false while it cannot be used.
    bool open();
    Opened openFile(bool readOnly);
    void closeFile();
    // Puts the file aside and tells the player; false when it cannot be.
    bool replaceFile(DiaryFile::Fault why);
    // The look over the file (and bringing it up to date), on a thread of its own.
    void lookOver(bool bringUp);
    void lookedOver(const DiaryFile::Check& check);
    // True when the call was kept to be made once the file is ready.
    bool deferred(std::function<void()> call);
    // Runs the steps in one transaction; false (and the player told) when it fails. A file
    // that cannot be written as expected is set aside and the steps run once more on a new one.
    bool write(const std::function<bool(QSqlQuery&)>& steps);
    bool storeGame(QSqlQuery& q, const DiaryGame& now);
    // Runs a query with its values, a row at a time; false (and the player told) when it
    // fails. A file that cannot be read as expected is set aside, and a moment later the game
    // being played goes on in a new diary and `written` says to read afresh.
    bool read(const QString& sql, const QVariantList& values, const std::function<void(const QSqlQuery&)>& row);
    // The same query run once for each list of values.
    bool readEach(const QString& sql, const QList<QVariantList>& runs,
                  const std::function<void(const QSqlQuery&)>& row);
    // Tells the player, once a run, that the diary cannot keep the story, and why.
    void trouble(const QString& why);

    QString path_;
    QString connection_;
    State state_ = State::Closed;
    bool told_ = false;
    bool lookedOver_ = false;
    int setAsideThisRun_ = 0;
    // Counts the files set aside, so that a look over one that went aside is let be.
    int generation_ = 0;
    int checkedGeneration_ = 0;
    std::optional<DiaryFile::Fault> toSetAside_;
    std::unique_ptr<QThread> thread_;
    std::shared_ptr<DiaryFile::Check> check_;
    QList<std::function<void()>> pending_;
    // The game being played, by its key in the file, when it started (as the file has it),
    // and its latest figures.
    QString currentKey_;
    QString currentStarted_;
    DiaryGame latest_;
    // The game that ended last in this run, by its key.
    QString endedKey_;
};
