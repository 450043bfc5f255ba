/*
 * Talks to the desktop's notification server over one D-Bus connection. The constructor subscribes
 * to three of the server's signals, and each slot passes its signal on as the bus's own signal.
 * notify sends a Notify call without waiting and hands the server's id, or nothing on any error,
 * to a callback. withdraw sends CloseNotification and does not wait for an answer. When the
 * connection is down, no signal is subscribed and notify still answers through the same callback,
 * with nothing.
 */
#include "DBusNotificationBus.h"

#include "Version.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {
const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
// A server that has not answered by then is taken as none.
constexpr int AnswerTimeoutMs = 10000;
} // namespace

DBusNotificationBus::DBusNotificationBus(const QDBusConnection& connection, QObject* parent)
    : NotificationBus(parent), connection_(connection)
{
    // Without a connection nothing is subscribed, so no action, token or close ever arrives from
    // this bus.
    if (!connection_.isConnected())
        return;
    connection_.connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this,
                        SLOT(onActionInvoked(uint, QString)));
    connection_.connect(Service, Path, Interface, QStringLiteral("ActivationToken"), this,
                        SLOT(onActivationToken(uint, QString)));
    connection_.connect(Service, Path, Interface, QStringLiteral("NotificationClosed"), this,
                        SLOT(onClosed(uint, uint)));
}

void DBusNotificationBus::notify(const DesktopNotice& notice, QObject* context,
                                 std::function<void(std::optional<uint> id)> done)
{
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    QStringList actions;
    // The actions list is flat pairs of key and label; the default key is the one a click on the
    // notice itself sends back.
    if (!notice.defaultAction.isEmpty())
        actions << defaultActionKey() << notice.defaultAction;
    // The desktop finds the game's name and icon by its id, as its launcher is named.
    const QVariantMap hints{{QStringLiteral("urgency"), QVariant::fromValue(uchar(notice.urgency))},
                            {QStringLiteral("desktop-entry"), QString(Version::AppId)}};
    // Notify takes its arguments in this order: app name, id to replace, icon, summary, body,
    // actions, hints, and expiry, where -1 leaves the timeout to the server.
    call << QStringLiteral("Pimbleton") << notice.replaces << QString(Version::AppId) << notice.summary << notice.body
         << actions << hints << int(-1);
    // Without a bus there is no call to wait for: the refusal comes as an event all the same.
    const QDBusPendingCall pending =
        connection_.isConnected()
            ? connection_.asyncCall(call, AnswerTimeoutMs)
            : QDBusPendingCall::fromError(QDBusError(QDBusError::Disconnected, QStringLiteral("no session bus")));
    // Parented to context: if context goes before the answer, the watcher goes too and the
    // callback never runs.
    auto* watcher = new QDBusPendingCallWatcher(pending, context);
    connect(watcher, &QDBusPendingCallWatcher::finished, context, [done = std::move(done)](QDBusPendingCallWatcher* w) {
        // Deleted later because the watcher is the object emitting this signal.
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        // Any error, including the timeout, a refusal or the missing bus, reaches done as nothing.
        if (reply.isError())
            done(std::nullopt);
        else
            done(reply.value());
    });
}

void DBusNotificationBus::withdraw(uint id)
{
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("CloseNotification"));
    call << id;
    // Nothing waits for the answer.
    connection_.send(call);
}

void DBusNotificationBus::onActionInvoked(uint id, const QString& action)
{
    emit actionInvoked(id, action);
}

void DBusNotificationBus::onActivationToken(uint id, const QString& token)
{
    emit activationToken(id, token);
}

// The server's reason for closing is not passed on.
void DBusNotificationBus::onClosed(uint id, uint)
{
    emit closed(id);
}
