#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QSqlDatabase;
class QSqlQuery;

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
    enum class Ending {
        Running,
        Food,
        Happiness,
        Cleanliness,
        Eviction,
        Seizure,
        NegativeCash,
        Reset,
        Completed,
        Lost
    };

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

// How a game ended, in the player's words.
QString endingWords(DiaryGame::Ending ending);

// Pimble's diary: every game played and every night of each, in an SQLite file of its own
// beside the game's other data. It never stops or slows the game: a diary that cannot be
// opened or written says so once (troubled) and the game plays on without it; a damaged file
// is set aside under another name and a new diary begins.
class Diary : public QObject {
    Q_OBJECT
public:
    // The layout of the file; older files are brought up to it when opened.
    static constexpr int SchemaVersion = 2;

    explicit Diary(QString path, QObject* parent = nullptr);
    ~Diary() override;

    // $XDG_DATA_HOME/Pimbleton/diary.sqlite (~/.local/share/Pimbleton/diary.sqlite).
    static QString defaultPath();
    QString path() const { return path_; }

    // A game is loaded. A new game begins a new page, and whatever game the diary still had
    // running was given up (reset, or completed and left); a game loaded from the store goes
    // on in the diary's running game, or begins a page of its own if the diary has none.
    void beginGame(bool newGame, const DiaryGame& now);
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

signals:
    // The diary cannot keep the story (said once a run), in words for the player.
    void troubled(const QString& message);
    // Something new was written.
    void written();

private:
    enum class State { Closed, Open, ReadOnly, Broken };
    enum class Opened { Ok, Damaged, Failed };

    // Opens the file if it is not open yet; false while it cannot be used.
    bool open();
    Opened openFile(bool readOnly);
    void closeFile();
    bool isDamaged(const QSqlQuery& failed) const;
    // Renames the damaged file; the name it has now, or empty when it cannot be renamed.
    QString setAside();
    bool migrate(int from);
    // Runs the steps in one transaction; false (and the player told) when it fails.
    bool write(const std::function<bool(QSqlQuery&)>& steps);
    bool storeGame(QSqlQuery& q, const DiaryGame& now);
    // Tells the player, once a run, that the diary cannot keep the story, and what is wrong.
    void trouble(const QString& what);
    void troubleWith(const QString& what, const QSqlQuery& q);

    QString path_;
    QString connection_;
    State state_ = State::Closed;
    bool told_ = false;
    // The game being played, by its key in the file, and when it started.
    QString currentKey_;
    QDateTime currentStarted_;
};
