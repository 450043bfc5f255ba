// A stored game that is there but cannot be read is not a new game: the player is told where
// it lies, nothing is written over it, the program ends, and the diary counts the game lost
// until its store can be read again.
#include "GameFixture.h"

#include "rules/diary/Diary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t Nobody = 65534;

const QByteArray stored = "[Startup]\nRunValue=12\n[Statistics]\nDays=16\nFunds=312\nScore=140\n";

// How the store lies on the disk.
enum class Lay { Folder, Unreadable, UnreachableFolder, FolderIsAFile, Missing };

void lay(const QString& path, Lay how)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (how == Lay::FolderIsAFile) {
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(stored);
        return;
    }
    QVERIFY(QDir().mkpath(folder));
    if (how == Lay::Missing)
        return;
    if (how == Lay::Folder) {
        QVERIFY(QDir().mkpath(path));
        return;
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(stored);
    file.close();
    if (how == Lay::Unreadable)
        QVERIFY(file.setPermissions({}));
    if (how == Lay::UnreachableFolder)
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner));
}

// The owner may read and change everything again (the temporary folder must go).
void unlay(const QString& path)
{
    QFile::setPermissions(QFileInfo(path).absolutePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

// What a store on the path finds, seen by a player who is not root (root reads every file):
// -1 when it reads, else the failure's number. Root asks a child process that is nobody.
int readFailureAsPlayer(const QString& path)
{
    const auto read = [&path] {
        Store store(path);
        const auto failure = store.readFailure();
        return failure ? int(*failure) : -1;
    };
    if (geteuid() != 0)
        return read();
    const pid_t child = fork();
    if (child == 0) {
        if (setgid(Nobody) != 0 || setuid(Nobody) != 0)
            _exit(100);
        _exit(read() + 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) - 1 : 99;
}

QString diaryPath(GameFixture& f)
{
    return f.folder() + QStringLiteral("/data/Pimbleton/diary.sqlite");
}

// The diary's games as another program reads them: days|score|ending|ended.
QStringList diaryGames(const QString& path)
{
    QStringList out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
        db.setDatabaseName(path);
        QSqlQuery q(db);
        if (db.open() && q.exec(QStringLiteral("SELECT days, score, ending, ended IS NOT NULL FROM games ORDER BY id")))
            while (q.next())
                out << QStringLiteral("%1|%2|%3|%4")
                           .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                q.value(3).toString());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("reader"));
    return out;
}

DiaryGame figures(int days, qint64 score)
{
    DiaryGame g;
    g.days = days;
    g.score = score;
    return g;
}

} // namespace

class UnreadableStoreTest : public QObject {
    Q_OBJECT
private slots:
    // What counts as a store that cannot be read, and what is simply no store yet.
    void tellsWhyItCannotRead_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<int>("failure"); // -1: it reads (nothing there is a new game)
        QTest::newRow("a folder in its place") << int(Lay::Folder) << int(Store::ReadFailure::NotAFile);
        QTest::newRow("no permission to read it") << int(Lay::Unreadable) << int(Store::ReadFailure::NotAllowed);
        QTest::newRow("its folder may not be entered") << int(Lay::UnreachableFolder)
                                                       << int(Store::ReadFailure::NotAllowed);
        QTest::newRow("its folder is a file: nothing stored") << int(Lay::FolderIsAFile) << -1;
        QTest::newRow("not there yet") << int(Lay::Missing) << -1;
    }
    void tellsWhyItCannotRead()
    {
        QFETCH(int, how);
        QFETCH(int, failure);
        QTemporaryDir dir;
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                       QFile::ReadOther | QFile::ExeOther));
        const QString path = dir.path() + QStringLiteral("/Pimbleton/Pimbleton.conf");
        lay(path, Lay(how));
        QCOMPARE(readFailureAsPlayer(path), failure);
        unlay(path);
    }

    // A store that could not be read keeps what the game asks it to write in memory, and
    // never writes over the file: the game in it may still be recovered.
    void neverWritesOverWhatItCouldNotRead()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/Pimbleton.conf");
        QVERIFY(QDir().mkpath(path));
        Store store(path);
        QSignalSpy failed(&store, &Store::writeFailed);
        QCOMPARE(store.readFailure(), Store::ReadFailure::NotAFile);
        store.SaveSetting(Section::Startup, Key::RunValue, QStringLiteral("13"));
        QCOMPARE(store.GetSetting(Section::Startup, Key::RunValue), QStringLiteral("13"));
        QVERIFY(!store.flush());
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(QDir(path).isEmpty());
        QCOMPARE(failed.count(), 0); // the player has been told why already
    }

    // The start-up: the player is told once, with the file's place; nothing is read into
    // the game and nothing written; the program ends; the diary counts the game lost.
    void theStartTellsAndEnds()
    {
        GameFixture f;
        // The game as the diary knew it in the last run.
        {
            Diary diary(diaryPath(f));
            diary.beginGame(true, figures(16, 140));
        }
        QCOMPARE(diaryGames(diaryPath(f)), QStringList{"16|140|running|0"});
        const QString path = f.store().path();
        lay(path, Lay::Folder);

        f.startGame();
        f.settle();
        QCOMPARE(f.dialogs().messages.size(), 1);
        const auto told = f.dialogs().messages.first();
        QVERIFY2(told.text.startsWith(QStringLiteral("Pimbleton cannot read your saved game in the file %1: ").arg(path)),
                 qPrintable(told.text));
        QVERIFY2(told.text.contains(QStringLiteral("leaves the file as it is")), qPrintable(told.text));
        QCOMPARE(told.style, int(Dialogs::Critical));
        QCOMPARE(f.ending().count, 1);
        QVERIFY(!f.store().contains(Section::Startup, Key::RunValue));
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(QDir(path).isEmpty());
        QCOMPARE(diaryGames(diaryPath(f)), QStringList{"16|140|lost|1"});
    }

    // Once its store can be read again, the lost game goes on in the diary where it stopped;
    // a new game (the store moved away) leaves it lost, not reset.
    void aLostGameAfterwards_data()
    {
        QTest::addColumn<bool>("newGame");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("read again") << false << QStringList{"17|143|running|0"};
        QTest::newRow("moved away") << true << QStringList{"16|140|lost|1", "0|0|running|0"};
    }
    void aLostGameAfterwards()
    {
        QFETCH(bool, newGame);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/diary.sqlite");
        {
            Diary diary(path);
            diary.beginGame(true, figures(16, 140));
            diary.gameLost();
        }
        Diary diary(path);
        diary.beginGame(newGame, newGame ? figures(0, 0) : figures(16, 140));
        if (!newGame)
            diary.recordDay(figures(17, 143), DiaryDay{17});
        QCOMPARE(diaryGames(path), expected);
        QCOMPARE(endingWords(DiaryGame::Ending::Lost), QStringLiteral("Could not be read"));
    }
};

QTEST_MAIN(UnreadableStoreTest)
#include "test_unreadable_store.moc"
