/*
 * Keeps the window factories and the open windows by name. open_ holds guarded pointers and its
 * entries are never removed, so a deleted window's entry turns null; find treats that entry, and a
 * window that is closed but not yet deleted, as not open.
 */
#include "WindowRegistry.h"

#include "GameWindow.h"

void WindowRegistry::define(const QString& name, Factory factory)
{
    factories_.insert(name, std::move(factory));
}

QWidget* WindowRegistry::find(const QString& name) const
{
    const QPointer<GameWindow> w = open_.value(name);
    // A window that was closed waits for its deletion; it is no longer open.
    if (!w || w->isClosed())
        return nullptr;
    return w;
}

QWidget* WindowRegistry::open(const QString& name)
{
    QWidget* w = find(name);
    if (!w) {
        const auto f = factories_.constFind(name);
        if (f == factories_.cend())
            return nullptr;
        GameWindow* created = (*f)();
        if (!created)
            return nullptr;
        // The registry is set before load, so load can already go back or open other windows.
        created->registry_ = this;
        created->setObjectName(name);
        created->setAttribute(Qt::WA_DeleteOnClose);
        open_.insert(name, created);
        created->placeOnScreen();
        created->load();
        // Load may have closed the window; it is then not shown, and open returns null.
        if (!find(name))
            return nullptr;
        w = created;
    }
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

void WindowRegistry::close(const QString& name)
{
    if (QWidget* w = find(name))
        w->close();
}

QStringList WindowRegistry::openNames() const
{
    QStringList names;
    for (auto i = open_.cbegin(); i != open_.cend(); ++i)
        if (find(i.key()))
            names << i.key();
    names.sort();
    return names;
}

void WindowRegistry::closeAllBut(const QStringList& keep)
{
    // The loop walks a sorted snapshot of the names, so windows opened or closed by close handlers
    // do not disturb it.
    for (const QString& name : openNames())
        if (!keep.contains(name))
            close(name);
}
