#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

// One UDP socket of the chat: bind a local port, send a datagram to an address and port,
// and hear arrivals and errors as signals on the user-interface thread. A failed bind or
// send is told by the result; `failed` is for the errors the socket meets on its own.
class DatagramSocket : public QObject {
    Q_OBJECT
public:
    // Binds the local port on every IPv4 address, after closing any earlier binding.
    virtual bool bind(quint16 localPort) = 0;
    virtual void close() = 0;
    // Sends one datagram. `host` is the other ID as the player typed it.
    virtual bool send(const QByteArray& payload, const QString& host, quint16 port) = 0;
    // This computer's ID: its first non-loopback IPv4 address that is up, else 127.0.0.1.
    virtual QString localAddress() const = 0;
    // Whether a datagram from `fromAddress` comes from the computer the player typed as
    // `host`. Addresses compare as addresses ("10.0.0.7" is "::ffff:10.0.0.7").
    virtual bool isFrom(const QString& fromAddress, const QString& host) const;

signals:
    void received(const QByteArray& payload, const QString& fromAddress);
    void failed();
    // No computer answers to the name the player typed as `host` (told once a lookup of
    // that name has come back empty).
    void unresolved(const QString& host);
};

// The real socket over the network.
std::unique_ptr<DatagramSocket> makeUdpSocket();
// A socket that cannot bind or send: what the window uses when there is no network at all.
std::unique_ptr<DatagramSocket> makeNoSocket();
