#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

// One UDP socket of the chat: bind a local port, send a datagram to an address and port,
// and hear arrivals and errors as signals on the user-interface thread.
class DatagramSocket : public QObject {
    Q_OBJECT
public:
    virtual bool bind(quint16 localPort) = 0;
    virtual void close() = 0;
    virtual bool send(const QByteArray& payload, const QString& host, quint16 port) = 0;
    // This computer's ID: its first non-loopback IPv4 address that is up, else 127.0.0.1.
    virtual QString localAddress() const = 0;

signals:
    void received(const QByteArray& payload, const QString& fromAddress);
    void failed();
};

// The real socket over the network.
std::unique_ptr<DatagramSocket> makeUdpSocket();
