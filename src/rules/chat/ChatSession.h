#pragma once

#include "DatagramSocket.h"

#include "rules/core/Answer.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class GameTimer;
class Random;
class Scheduler;

// One side of a chat between two Pimbles. Neither side is server or client: both press
// Connect, and both then alternate between two complementary port assignments until one
// side's OPEN token reaches the other, which answers.
//
// Phase one (tmrTry1's tick) binds 8621 and sends the OPEN token to the other's 3847, then
// waits a random 100 to 4099 ms (tmrTry2's interval, drawn afresh every time); phase two
// (tmrTry2's tick) binds 3847 and sends to the other's 8621, then waits 500 ms (tmrTry1's
// interval). Two sides that start together soon fall out of step and hear each other.
class ChatSession : public QObject {
    Q_OBJECT
public:
    enum class State { Idle, Connecting, Open };

    static constexpr quint16 portOne = 8621; // bound in phase one
    static constexpr quint16 portTwo = 3847; // bound in phase two
    static constexpr int phaseTwoMs = 500;   // tmrTry1's interval

    // What the player may type. A name is a person's name; the other ID an address, or a
    // host name as long as the DNS allows; a line of chat a few sentences. Each line goes
    // out whole in one datagram, far below the 65,507 bytes a datagram can carry.
    static constexpr int maxNameLength = 40;
    static constexpr int maxPeerLength = 253;
    static constexpr int maxLineLength = 500;

    ChatSession(Scheduler& scheduler, Random& random, std::unique_ptr<DatagramSocket> socket,
                QObject* parent = nullptr);
    ~ChatSession() override;

    // Whose lines and announcements this side sends.
    void setName(const QString& name) { name_ = name; }
    // The other ID as typed; every connection attempt aims at it afresh.
    void setPeer(const QString& peer) { peer_ = peer; }

    State state() const { return state_; }
    // "c" until this side has announced itself in the current session, "d" afterwards.
    QString flag() const { return announced_ ? QStringLiteral("d") : QStringLiteral("c"); }
    QString localAddress() const { return socket_->localAddress(); }
    GameTimer* tmrTry1() const { return tmrTry1_; }
    GameTimer* tmrTry2() const { return tmrTry2_; }

    // What Connect needs first: the player's name, then the other ID (blanks alone are
    // neither). The window puts the cursor where it is missing.
    enum class Missing { Nothing, Name, Peer };
    Missing missing() const;
    // Why Connect cannot begin the attempts, told to the player; nothing when it can.
    std::optional<Answer> connectRefused() const;
    // Why no line can be sent: nobody is connected, nor being connected to.
    std::optional<Answer> sendRefused() const;

    // Idle to connecting: the attempts begin with phase one, half a second from now.
    void start();
    // Sends a chat line to where the socket aims now (also while connecting, when it may be
    // lost). The text of the line as it went out, or nothing when the send failed.
    std::optional<QString> sendLine(const QString& text);
    // This side leaves: the leaving announcement and the CLOSE token go out (a failure is of
    // no matter), the attempts stop, the socket closes, and the session is idle again.
    void leave();

signals:
    // The state or the flag changed.
    void changed();
    // Text from the other side, to be appended to the transcript as it is.
    void textArrived(const QString& text);
    // A line of the player's has gone to the other side, as the transcript shows it.
    void lineSent(const QString& line);
    // The socket met an error of its own.
    void socketFailed();
    // No computer answers to the other ID the player typed (a name nobody has).
    void unresolved(const QString& peer);

private:
    void phaseOne();
    void phaseTwo();
    void attempt(quint16 localPort, quint16 remotePort);
    void onReceived(const QByteArray& payload, const QString& fromAddress);
    void opened();
    void closedByPeer();
    void becomeIdle();
    bool send(const QByteArray& payload);

    Random& random_;
    std::unique_ptr<DatagramSocket> socket_;
    GameTimer* tmrTry1_;
    GameTimer* tmrTry2_;
    State state_ = State::Idle;
    bool announced_ = false;
    QString name_;
    QString peer_;
    // Where the socket aims: set by every attempt.
    QString remoteHost_;
    quint16 remotePort_ = 0;
};
