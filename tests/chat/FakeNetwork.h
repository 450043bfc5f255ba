#pragma once

#include "rules/chat/DatagramSocket.h"

#include "rules/core/GameTimer.h"
#include "rules/core/Scheduler.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>

#include <deque>
#include <memory>

// A network in one process for the chat's tests: sockets with addresses of their own, and
// datagrams that arrive one millisecond of game time after they are sent, in order, at
// whatever socket is bound to the address and port by then (or nowhere).
struct Datagram {
    QString from;
    quint16 fromPort;
    QString to;
    quint16 toPort;
    QByteArray payload;
};

class FakeSocket;

// What the sockets share; it lives as long as the last of them.
struct FakeWires {
    QHash<QPair<QString, quint16>, FakeSocket*> bound;
    std::deque<Datagram> queue;
    QList<Datagram> sent;
    QList<Datagram> delivered;
    QSet<QPair<QString, quint16>> refusedBinds;
    QSet<QString> failingSenders;
    // The outcomes of a computer's next sends, in order (false: it fails).
    QHash<QString, std::deque<bool>> nextSends;
    GameTimer* wire = nullptr;
};

class FakeSocket : public DatagramSocket {
public:
    FakeSocket(std::shared_ptr<FakeWires> wires, const QString& address)
        : wires_(std::move(wires)), address_(address)
    {
    }
    ~FakeSocket() override { close(); }

    bool bind(quint16 localPort) override
    {
        close();
        const auto key = qMakePair(address_, localPort);
        if (wires_->bound.contains(key) || wires_->refusedBinds.contains(key))
            return false;
        wires_->bound.insert(key, this);
        port_ = localPort;
        return true;
    }
    void close() override
    {
        if (port_ != 0)
            wires_->bound.remove(qMakePair(address_, port_));
        port_ = 0;
    }
    bool send(const QByteArray& payload, const QString& host, quint16 port) override
    {
        if (wires_->failingSenders.contains(address_) || host.isEmpty() || port == 0)
            return false;
        const auto next = wires_->nextSends.find(address_);
        if (next != wires_->nextSends.end() && !next->empty()) {
            const bool goes = next->front();
            next->pop_front();
            if (!goes)
                return false;
        }
        const Datagram d{address_, port_, host, port, payload};
        wires_->sent.append(d);
        wires_->queue.push_back(d);
        if (wires_->wire)
            wires_->wire->setEnabled(true);
        return true;
    }
    QString localAddress() const override { return address_; }

    void arrive(const Datagram& d) { emit received(d.payload, d.from); }
    void breakDown() { emit failed(); }
    // No computer has the name `host`.
    void cannotFind(const QString& host) { emit unresolved(host); }
    quint16 port() const { return port_; }

private:
    std::shared_ptr<FakeWires> wires_;
    QString address_;
    quint16 port_ = 0;
};

class FakeNetwork {
public:
    explicit FakeNetwork(Scheduler& scheduler)
        : wires_(std::make_shared<FakeWires>()),
          wire_(scheduler, QStringLiteral("wire"), 1, false, nullptr)
    {
        wires_->wire = &wire_;
        QObject::connect(&wire_, &GameTimer::tick, [this] { deliver(); });
    }
    ~FakeNetwork() { wires_->wire = nullptr; }

    // A socket of the computer with this address; it keeps what it needs of the network.
    std::unique_ptr<FakeSocket> socket(const QString& address)
    {
        return std::make_unique<FakeSocket>(wires_, address);
    }

    // Everything sent, and everything that reached a bound socket.
    const QList<Datagram>& sent() const { return wires_->sent; }
    const QList<Datagram>& delivered() const { return wires_->delivered; }
    QList<QByteArray> sentBy(const QString& address) const
    {
        QList<QByteArray> out;
        for (const Datagram& d : wires_->sent)
            if (d.from == address)
                out << d.payload;
        return out;
    }
    QList<QByteArray> deliveredTo(const QString& address) const
    {
        QList<QByteArray> out;
        for (const Datagram& d : wires_->delivered)
            if (d.to == address)
                out << d.payload;
        return out;
    }
    void clearRecords() { wires_->sent.clear(), wires_->delivered.clear(); }

    // A port of a computer that some other program holds.
    void refuseBind(const QString& address, quint16 port) { wires_->refusedBinds.insert({address, port}); }
    // Every send of that computer fails (its network is down).
    void failSends(const QString& address, bool on = true)
    {
        if (on)
            wires_->failingSenders.insert(address);
        else
            wires_->failingSenders.remove(address);
    }
    // Only the next sends of that computer, in order: true goes out, false fails.
    void scriptSends(const QString& address, std::initializer_list<bool> outcomes)
    {
        wires_->nextSends[address].insert(wires_->nextSends[address].end(), outcomes);
    }
    bool isBound(const QString& address, quint16 port) const { return wires_->bound.contains({address, port}); }

    // A datagram from anywhere, delivered at once to whoever is bound at its destination.
    bool inject(const Datagram& d)
    {
        FakeSocket* s = wires_->bound.value({d.to, d.toPort});
        if (!s)
            return false;
        s->arrive(d);
        return true;
    }

private:
    void deliver()
    {
        // What is sent while these arrive travels on the next millisecond.
        std::deque<Datagram> now;
        now.swap(wires_->queue);
        for (const Datagram& d : now)
            if (FakeSocket* s = wires_->bound.value({d.to, d.toPort})) {
                wires_->delivered.append(d);
                s->arrive(d);
            }
        if (wires_->queue.empty())
            wire_.setEnabled(false);
    }

    std::shared_ptr<FakeWires> wires_;
    GameTimer wire_;
};
