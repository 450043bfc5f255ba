#include "SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

SingleInstance::SingleInstance(QString lockPath) : path_(std::move(lockPath)) {}

QString SingleInstance::defaultPath()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return dir + QStringLiteral("/pimbleton.lock");
}

bool SingleInstance::acquire()
{
    if (lock_ && lock_->isLocked())
        return true;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    lock_ = std::make_unique<QLockFile>(path_);
    // Only a living process keeps the lock: no age limit, a dead owner's lock is stale.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0))
        return true;
    if (lock_->error() == QLockFile::LockFailedError)
        return false;
    // The folder cannot hold a lock file: do not keep the player out of his game.
    return true;
}

void SingleInstance::release()
{
    if (lock_)
        lock_->unlock();
}
