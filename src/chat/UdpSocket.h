#pragma once

#include "DatagramSocket.h"

#include <QHash>
#include <QHostAddress>
#include <QUdpSocket>

// The chat's socket over the network: IPv4, one port at a time.
class UdpSocket : public DatagramSocket {
    Q_OBJECT
public:
    UdpSocket();

    bool bind(quint16 localPort) override;
    void close() override;
    bool send(const QByteArray& payload, const QString& host, quint16 port) override;
    QString localAddress() const override;
    bool isFrom(const QString& fromAddress, const QString& host) const override;

private:
    void readArrivals();
    void onError(QAbstractSocket::SocketError error);
    // The address of an ID: a dotted address as it is, a computer's name looked up once.
    QHostAddress addressOf(const QString& host) const;

    QUdpSocket socket_;
    // A bind or a send tells its own failure by its result, not as a socket error.
    bool calling_ = false;
    mutable QHash<QString, QHostAddress> lookedUp_;
};
