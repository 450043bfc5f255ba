#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// Tells whether another copy of the game is running: a lock file in the player's runtime
// folder. A lock left behind by a copy that crashed never blocks a start.
class SingleInstance {
public:
    explicit SingleInstance(QString lockPath = defaultPath());
    static QString defaultPath();

    // True when this copy now holds the lock (or already held it).
    bool acquire();
    void release();

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};
