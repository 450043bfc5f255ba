#include "SingleInstance.h"

#include <QDir>
#include <QFileInfo>

SingleInstance::SingleInstance(QString lockPath) : path_(std::move(lockPath)) {}

QString SingleInstance::pathBeside(const QString& storePath)
{
    // Not the store's own writing lock (its name plus ".lock"): that one comes and goes with
    // every write.
    const QFileInfo store(storePath);
    return store.absolutePath() + u'/' + store.completeBaseName() + QStringLiteral(".lock");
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
