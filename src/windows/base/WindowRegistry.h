#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class GameWindow;

// Every window of the game by name: each exists at most once. Opening one creates it if
// needed and runs its load, then shows it modelessly, raises and activates it; a window
// that closed itself while loading is not shown. Closing one
// discards it; it is deleted later, never while one of its handlers may still run.
class WindowRegistry {
public:
    using Factory = std::function<GameWindow*()>;

    void define(const QString& name, Factory factory);
    bool isDefined(const QString& name) const { return factories_.contains(name); }

    QWidget* open(const QString& name);
    // The open window of that name, or null.
    QWidget* find(const QString& name) const;
    // Closes the window (its close handler runs) and discards it.
    void close(const QString& name);

    QStringList openNames() const;
    // Told whenever a window of the game has closed.
    std::function<void()> onClosed;
    // Closes every open window but the ones named.
    void closeAllBut(const QStringList& keep);

private:
    QHash<QString, Factory> factories_;
    QHash<QString, QPointer<GameWindow>> open_;
};
