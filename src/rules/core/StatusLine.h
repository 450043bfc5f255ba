#pragma once

#include <QObject>
#include <QString>

class GameState;
class MoodWatch;
struct Mood;

// The calm line for the desktop's tray, read like the panel: how Pimble feels, the hours
// left today and the funds: "Pimble is hungry - 12 hours left - $240 funds"; while a grace
// period runs, how long it has left: "Pimble is very hungry - 35 seconds left - ...".
QString statusLine(const Mood& mood, const QString& hours, const QString& funds);

// Follows the running game's line and says when it changes, and only then.
class StatusLine : public QObject {
    Q_OBJECT
public:
    StatusLine(GameState& game, MoodWatch& mood, QObject* parent = nullptr);
    QString text() const { return text_; }

signals:
    void changed(const QString& text);

private:
    void check();

    GameState& game_;
    MoodWatch& mood_;
    QString text_;
};
