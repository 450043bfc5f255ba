#include "rules/core/SingleInstance.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class InstanceTest : public QObject {
    Q_OBJECT
private slots:
    // The first copy holds the lock; a second is refused until the first lets go.
    void refusesASecondCopy()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/run/pimbleton.lock");
        SingleInstance first(path);
        QVERIFY(first.acquire());
        SingleInstance second(path);
        QVERIFY(!second.acquire());
        first.release();
        QVERIFY(second.acquire());
    }

    // A lock left behind by a copy that crashed (its process is gone) never blocks a start,
    // however fresh it is.
    void ignoresALockLeftByACrash()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/pimbleton.lock");
        QProcess gone;
        gone.start(QStringLiteral("true"));
        QVERIFY(gone.waitForFinished());
        const qint64 deadPid = gone.processId() ? gone.processId() : 999999;
        QFile lock(path);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(deadPid) + "\n" + QCoreApplication::applicationName().toUtf8() + "\n" +
                   QSysInfo::machineHostName().toUtf8() + "\n");
        lock.close();
        SingleInstance next(path);
        QVERIFY(next.acquire());
    }

    // A store's folder that cannot hold a lock (here: a file stands where the folder would
    // be) does not keep the player out of his game.
    void aFolderWithoutLocksStillLetsThePlayerPlay()
    {
        QTemporaryDir dir;
        QFile blocker(dir.path() + QStringLiteral("/Pimbleton"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        SingleInstance only(SingleInstance::pathBeside(blocker.fileName() + QStringLiteral("/Pimbleton.conf")));
        QVERIFY(only.acquire());
    }
};

QTEST_GUILESS_MAIN(InstanceTest)
#include "test_instance.moc"
