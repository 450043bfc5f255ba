#pragma once

#include "DatagramSocket.h"

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QSet>
#include <QUdpSocket>

#include <functional>

// Finds the addresses of a computer's name without waiting: `found` is called later (never
// from within the call), on the thread of `context` and only while `context` lives, with the
// addresses of that name, none when no computer has it; or it is never called at all.
using NameLookup =
    std::function<void(const QString& name, QObject* context, std::function<void(const QList<QHostAddress>&)> found)>;

// The name service of this computer.
NameLookup systemNameLookup();

// The chat's socket over the network: IPv4, one port at a time.
class UdpSocket : public DatagramSocket {
    Q_OBJECT
public:
    explicit UdpSocket(NameLookup lookup = systemNameLookup());

    bool bind(quint16 localPort) override;
    void close() override;
    // A send to a name still being looked up, or found by nobody, fails at once.
    bool send(const QByteArray& payload, const QString& host, quint16 port) override;
    QString localAddress() const override;
    bool isFrom(const QString& fromAddress, const QString& host) const override;

private:
    void readArrivals();
    void onError(QAbstractSocket::SocketError error);
    // The address of an ID: a dotted address as it is; a computer's name once its lookup has
    // come back (started here on first asking), nothing until then and when it is not found.
    QHostAddress addressOf(const QString& host) const;
    void lookedUp(const QString& name, const QList<QHostAddress>& addresses);

    QUdpSocket socket_;
    // A bind or a send tells its own failure by its result, not as a socket error.
    bool calling_ = false;
    NameLookup lookup_;
    mutable QSet<QString> lookingUp_;
    QHash<QString, QHostAddress> lookedUp_;
};
