#include "rules/core/Store.h"
#include "rules/core/StoreKeys.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "rules/core/Ending.h"

namespace {
// What the file holds, as text.
QString fileText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
} // namespace

class StoreTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString path() const { return dir.path() + QStringLiteral("/Pimbleton/Pimbleton.conf"); }

private slots:
    void init() { QFile::remove(path()); }

    // What is written reads back, in its section, and survives a new store on the same file.
    void keepsWhatIsWritten()
    {
        {
            Store store(path());
            store.SaveSetting(Section::Statistics, Key::Funds, QStringLiteral("82.05"));
            store.SaveSetting(Section::Startup, Key::Title, QStringLiteral(" My, pet"));
        }
        Store again(path());
        QCOMPARE(again.GetSetting(Section::Statistics, Key::Funds, QStringLiteral("0")), QStringLiteral("82.05"));
        QCOMPARE(again.GetSetting(Section::Startup, Key::Title, QStringLiteral(" Pimbleton")),
                 QStringLiteral(" My, pet"));
        QCOMPARE(again.GetSetting(Section::Startup, Key::Funds, QStringLiteral("7")),
                 QStringLiteral("7"));
        QCOMPARE(again.GetSetting(Section::Statistics, QStringLiteral("Missing")), QString());
        QCOMPARE(again.GetSetting(Section::Statistics, Key::Rent, 240.0), QStringLiteral("240"));
    }

    // Writing the text already stored is skipped: nothing becomes pending.
    void skipsUnchangedWrites()
    {
        Store store(path());
        store.SaveSetting(Section::Statistics, Key::Days, QStringLiteral("3"));
        QVERIFY(store.flush());
        const int flushes = store.flushCount();
        store.SaveSetting(Section::Statistics, Key::Days, QStringLiteral("3"));
        QVERIFY(!store.hasPendingChanges());
        QVERIFY(store.flush());
        QCOMPARE(store.flushCount(), flushes);
        store.SaveSetting(Section::Statistics, Key::Days, QStringLiteral("4"));
        QVERIFY(store.hasPendingChanges());
    }

    // A damaged or hand-edited value reads as the default where the default is a number.
    void damagedNumbersReadAsTheDefault_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("def");
        QTest::addColumn<QString>("read");
        QTest::newRow("word for a number") << "abc" << "50" << "50";
        QTest::newRow("empty for a number") << "" << "0" << "0";
        QTest::newRow("nan") << "nan" << "7" << "7";
        QTest::newRow("overflow") << "1e400" << "0" << "0";
        QTest::newRow("valid number kept") << "-3.5" << "50" << "-3.5";
        QTest::newRow("large but held kept") << "999999999999999" << "0" << "999999999999999";
        QTest::newRow("beyond any game") << "1e308" << "0" << "0";
        QTest::newRow("text default keeps text") << "abc" << "No" << "abc";
    }
    void damagedNumbersReadAsTheDefault()
    {
        QFETCH(QString, stored);
        QFETCH(QString, def);
        QFETCH(QString, read);
        QDir().mkpath(QFileInfo(path()).absolutePath());
        QFile f(path());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Statistics]\nKey=" + stored.toUtf8() + "\n");
        f.close();
        Store store(path());
        QCOMPARE(store.GetSetting(Section::Statistics, QStringLiteral("Key"), def), read);
    }

    // Deleting a section removes every key of it and nothing else.
    void deletesSections()
    {
        Store store(path());
        store.SaveSetting(Section::Statistics, Key::Funds, QStringLiteral("5"));
        store.SaveSetting(Section::Statistics, Key::Days, QStringLiteral("2"));
        store.SaveSetting(Section::Startup, Key::Mode, QStringLiteral("Hard"));
        store.DeleteSetting(Section::Startup, Key::Left); // absent: no error
        store.DeleteSetting(Section::Statistics);
        QVERIFY(store.flush());
        Store again(path());
        QVERIFY(again.keys(Section::Statistics).isEmpty());
        QCOMPARE(again.GetSetting(Section::Startup, Key::Mode), QStringLiteral("Hard"));
        QVERIFY(!fileText(path()).contains(Section::Statistics));
    }

    // A sealed section takes no writes until it is opened again.
    void sealedSectionsTakeNoWrites()
    {
        Store store(path());
        store.setSealed(Section::Statistics, true);
        store.SaveSetting(Section::Statistics, Key::Funds, QStringLiteral("5"));
        QVERIFY(!store.contains(Section::Statistics, Key::Funds));
        store.setSealed(Section::Statistics, false);
        store.SaveSetting(Section::Statistics, Key::Funds, QStringLiteral("5"));
        QVERIFY(store.contains(Section::Statistics, Key::Funds));
    }

    // Changes wait for the coalescing delay, then reach the disk in one write.
    void coalescesWrites()
    {
        Store store(path());
        store.setFlushDelay(50);
        for (int i = 0; i < 100; ++i)
            store.SaveSetting(Section::Statistics, Key::Time, QString::number(i));
        QVERIFY(!QFile::exists(path()));
        QTRY_VERIFY(QFile::exists(path()));
        QCOMPARE(store.flushCount(), 1);
        QVERIFY(fileText(path()).contains(QStringLiteral("%1=99").arg(Key::Time)));
    }

    // Ending the program at once still writes what is pending.
    void flushesWhenEndingAtOnce()
    {
        const pid_t child = fork();
        if (child == 0) {
            Store store(path());
            store.SaveSetting(Section::Statistics, Key::Funds, QStringLiteral("123"));
            ProcessEnding ending([&store] { store.flush(); });
            ending.endNow();
        }
        int status = 0;
        waitpid(child, &status, 0);
        QVERIFY(WIFEXITED(status));
        QVERIFY(fileText(path()).contains(QStringLiteral("%1=123").arg(Key::Funds)));
    }

    // A store that cannot be written says so once and keeps the changes for a later try.
    void reportsAFailedWriteOnce()
    {
        if (geteuid() == 0)
            QSKIP("root can write into a read-only folder");
        QDir().mkpath(QFileInfo(path()).absolutePath());
        QFile::setPermissions(QFileInfo(path()).absolutePath(), QFile::ReadOwner | QFile::ExeOwner);
        Store store(path());
        QSignalSpy failed(&store, &Store::writeFailed);
        store.SaveSetting(Section::Statistics, Key::Funds, QStringLiteral("1"));
        QVERIFY(!store.flush());
        store.SaveSetting(Section::Statistics, Key::Funds, QStringLiteral("2"));
        QVERIFY(!store.flush());
        QCOMPARE(failed.count(), 1);
        QVERIFY(store.hasPendingChanges());
        QFile::setPermissions(QFileInfo(path()).absolutePath(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The program ends once: a call while it ends (from inside the store's last write, or a
    // signal heard meanwhile) neither writes again nor ends again.
    void endsOnce()
    {
        int written = 0;
        QList<int> exits;
        ProcessEnding* ending = nullptr;
        ProcessEnding real(
            [&] {
                ++written;
                ending->endNow();
            },
            [&exits](int code) { exits << code; });
        ending = &real;
        QVERIFY(!real.hasEnded());
        real.endNow();
        QVERIFY(real.hasEnded());
        real.endNow();
        QCOMPARE(written, 1);
        QCOMPARE(exits, QList<int>{0});
    }

    // Why a write failed, told once however often the store tries again, even when whoever
    // hears of it writes again at once: a full disk is named as such.
    void namesWhyItCannotWrite_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("its folder is a file") << false;
        QTest::newRow("the disk is full") << true;
    }
    void namesWhyItCannotWrite()
    {
        QFETCH(bool, fullDisk);
        QTemporaryDir here;
        const QString folder = here.path() + QStringLiteral("/Pimbleton");
        const QString store = folder + QStringLiteral("/Pimbleton.conf");
        struct Unmount {
            QString at;
            ~Unmount()
            {
                if (!at.isEmpty())
                    umount2(QFile::encodeName(at).constData(), MNT_DETACH);
            }
        } unmount;
        if (fullDisk) {
            QVERIFY(QDir().mkpath(folder));
            if (mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") != 0)
                QSKIP(qPrintable(QStringLiteral("a 64 KiB tmpfs cannot be mounted here (%1): it takes root")
                                     .arg(QString::fromLocal8Bit(strerror(errno)))));
            unmount.at = folder;
        } else {
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        Store s(store);
        s.SaveSetting(Section::Statistics, Key::Funds, QStringLiteral("1"));
        if (fullDisk) {
            QVERIFY(s.flush()); // there was room at first
            const int fd = ::open(QFile::encodeName(folder + QStringLiteral("/filler")).constData(),
                                  O_WRONLY | O_CREAT, 0644);
            QVERIFY(fd >= 0);
            const QByteArray page(4096, 'x');
            while (::write(fd, page.constData(), page.size()) > 0) {
            }
            while (::write(fd, page.constData(), 1) > 0) {
            }
            ::close(fd);
        }
        QList<Store::WriteFailure> told;
        connect(&s, &Store::writeFailed, this, [&](const QString& path, Store::WriteFailure why) {
            QCOMPARE(path, store);
            told << why;
            s.flush();
        });
        for (int i = 2; i < 5; ++i) {
            s.SaveSetting(Section::Statistics, Key::Funds, QString::number(i));
            QVERIFY(!s.flush());
        }
        QCOMPARE(told, QList<Store::WriteFailure>{fullDisk ? Store::WriteFailure::DiskFull
                                                           : Store::WriteFailure::CannotWrite});
        QVERIFY(s.hasPendingChanges());
        if (fullDisk) // what was written while there was room is whole
            QVERIFY(fileText(store).contains(QStringLiteral("\n%1=1\n").arg(Key::Funds)));
    }

    // A copy killed in the middle of a write leaves the writer's lock behind. The next write
    // neither waits for it nor fails, and clears it.
    void aKilledWritersLockBlocksNothing()
    {
        QDir().mkpath(QFileInfo(path()).absolutePath());
        const QString lockPath = path() + QStringLiteral(".lock");
        const pid_t child = fork();
        if (child == 0) {
            QLockFile held(lockPath);
            held.tryLock(0);
            _exit(0); // dies holding it
        }
        waitpid(child, nullptr, 0);
        QVERIFY(QFile::exists(lockPath));
        Store store(path());
        store.SaveSetting(Section::Statistics, Key::Funds, QStringLiteral("7"));
        QElapsedTimer took;
        took.start();
        QVERIFY(store.flush());
        QVERIFY2(took.elapsed() < 2000, "the write waited for a dead writer's lock");
        QVERIFY(!QFile::exists(lockPath));
        QCOMPARE(Store(path()).GetSetting(Section::Statistics, Key::Funds), QStringLiteral("7"));
    }
};

QTEST_GUILESS_MAIN(StoreTest)
#include "test_store.moc"
