#pragma once

#include <QString>

// Whether the player has met the welcome that a new player gets at the very first start. It
// is a mark in the game's own data folder ($XDG_DATA_HOME/Pimbleton/welcomed), beside the
// diary, and never in the settings store.
class Welcome {
public:
    explicit Welcome(QString path = defaultPath());

    static QString defaultPath();
    QString path() const { return path_; }

    bool seen() const;
    // Marks it seen. False when the mark cannot be written: the player is welcomed again at
    // the next start, and nothing else changes.
    bool markSeen();

private:
    QString path_;
};
