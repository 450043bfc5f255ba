#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// A notice on the desktop, as the desktop's notification server shows it.
struct DesktopNotice {
    enum class Urgency { Low = 0, Normal = 1, Critical = 2 };
    QString summary;
    QString body;
    Urgency urgency = Urgency::Normal;
    // What a click on the notice does, in words; empty: the notice offers nothing to click.
    QString defaultAction;
    // The server's id of the notice this one takes the place of, in place on the desktop
    // (0: a notice of its own).
    uint replaces = 0;

    bool operator==(const DesktopNotice&) const = default;
};

// The desktop's notification server, as the game uses it. Every call returns at once: the
// answers come later, as events on the game's thread. Where no server runs, the answer says
// so; nothing waits for it.
class NotificationBus : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The key of the action that a click on a notice's body invokes.
    static QString defaultActionKey() { return QStringLiteral("default"); }

    // Shows a notice. done is told the server's id for it, or nothing when no server took it;
    // it is not told once context is gone.
    virtual void notify(const DesktopNotice& notice, QObject* context,
                        std::function<void(std::optional<uint> id)> done) = 0;
    // Takes the notice with that id off the desktop.
    virtual void withdraw(uint id) = 0;

signals:
    // The player used an action of a notice (defaultActionKey(): clicked it).
    void actionInvoked(uint id, const QString& action);
    // What lets the game bring its window to the front for the action that follows (Wayland).
    void activationToken(uint id, const QString& token);
    // The notice is gone from the desktop (expired, dismissed or withdrawn).
    void closed(uint id);
};
