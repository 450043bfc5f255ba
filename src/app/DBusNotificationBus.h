#pragma once

#include "NotificationBus.h"

#include <QDBusConnection>

// The desktop's notification server over D-Bus (org.freedesktop.Notifications on the session
// bus). Every call is asynchronous: a desktop without a server, or a server that hangs, never
// holds up the game.
class DBusNotificationBus : public NotificationBus {
    Q_OBJECT
public:
    explicit DBusNotificationBus(const QDBusConnection& connection = QDBusConnection::sessionBus(),
                                 QObject* parent = nullptr);

    void notify(const DesktopNotice& notice, QObject* context,
                std::function<void(std::optional<uint> id)> done) override;
    void withdraw(uint id) override;

private slots:
    void onActionInvoked(uint id, const QString& action);
    void onActivationToken(uint id, const QString& token);
    void onClosed(uint id, uint reason);

private:
    QDBusConnection connection_;
};
