#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// Tells whether another copy of the game is running over the same store: a lock file beside
// the store, in the store's own folder, so that two copies that share a store always meet
// whatever else differs between them. A lock left behind by a copy that crashed never
// blocks a start.
class SingleInstance {
public:
    explicit SingleInstance(QString lockPath);
    // The lock of the store at storePath.
    static QString pathBeside(const QString& storePath);

    // True when this copy now holds the lock (or already held it).
    bool acquire();
    void release();

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};
