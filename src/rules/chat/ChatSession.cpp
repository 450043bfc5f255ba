#include "ChatSession.h"

#include "ChatDatagram.h"
#include "Windows1252.h"

#include "rules/core/GameTimer.h"
#include "rules/core/NumberText.h"
#include "rules/core/Random.h"

#include <QCoreApplication>

ChatSession::ChatSession(Scheduler& scheduler, Random& random, std::unique_ptr<DatagramSocket> socket, QObject* parent)
    : QObject(parent), random_(random), socket_(socket ? std::move(socket) : makeNoSocket())
{
    tmrTry1_ = new GameTimer(scheduler, QStringLiteral("tmrTry1"), phaseTwoMs, false, this);
    // Its interval is drawn afresh before every use.
    tmrTry2_ = new GameTimer(scheduler, QStringLiteral("tmrTry2"), 4000, false, this);
    connect(tmrTry1_, &GameTimer::tick, this, &ChatSession::phaseOne);
    connect(tmrTry2_, &GameTimer::tick, this, &ChatSession::phaseTwo);
    connect(socket_.get(), &DatagramSocket::received, this, &ChatSession::onReceived);
    connect(socket_.get(), &DatagramSocket::failed, this, &ChatSession::socketFailed);
    connect(socket_.get(), &DatagramSocket::unresolved, this, &ChatSession::unresolved);
}

ChatSession::~ChatSession()
{
    // The socket goes before the timers and with no one left to hear it.
    socket_->disconnect(this);
    socket_->close();
}

ChatSession::Missing ChatSession::missing() const
{
    if (name_.trimmed().isEmpty())
        return Missing::Name;
    if (peer_.trimmed().isEmpty())
        return Missing::Peer;
    return Missing::Nothing;
}

// The Communication Centre's own words.
std::optional<Answer> ChatSession::connectRefused() const
{
    switch (missing()) {
    case Missing::Name:
        return Answer::refusal(QCoreApplication::translate("frmTalk", "You need to enter your name!"));
    case Missing::Peer:
        return Answer::refusal(
            QCoreApplication::translate("frmTalk", "You need to enter the other person's ID number!"));
    case Missing::Nothing:
        break;
    }
    return std::nullopt;
}

std::optional<Answer> ChatSession::sendRefused() const
{
    if (state_ == State::Idle)
        return Answer::refusal(QCoreApplication::translate("frmTalk", "You are not connected!"));
    return std::nullopt;
}

void ChatSession::start()
{
    if (state_ != State::Idle)
        return;
    state_ = State::Connecting;
    // Until the first attempt, a line goes where phase one will send.
    remoteHost_ = peer_;
    remotePort_ = portTwo;
    tmrTry1_->setEnabled(true);
    emit changed();
}

void ChatSession::phaseOne()
{
    random_.seedFromClock();
    tmrTry2_->setInterval(int(Int(random_.next() * 4000)) + 100);
    attempt(portOne, portTwo);
    tmrTry1_->setEnabled(false);
    tmrTry2_->setEnabled(true);
}

void ChatSession::phaseTwo()
{
    random_.seedFromClock();
    attempt(portTwo, portOne);
    tmrTry2_->setEnabled(false);
    tmrTry1_->setEnabled(true);
}

void ChatSession::attempt(quint16 localPort, quint16 remotePort)
{
    // A step that fails abandons this attempt only; the phases go on.
    socket_->close();
    remoteHost_ = peer_;
    remotePort_ = remotePort;
    if (!socket_->bind(localPort))
        return;
    socket_->send(ChatDatagram::open(), remoteHost_, remotePort_);
}

bool ChatSession::send(const QByteArray& payload)
{
    return socket_->send(payload, remoteHost_, remotePort_);
}

std::optional<QString> ChatSession::sendLine(const QString& text)
{
    const QByteArray line = ChatDatagram::chatLine(name_, text);
    if (!send(line))
        return std::nullopt;
    const QString sent = fromWindows1252(line);
    emit lineSent(sent);
    return sent;
}

void ChatSession::onReceived(const QByteArray& payload, const QString& fromAddress)
{
    // Only the computer the player named may open a session or write into the transcript.
    if (state_ == State::Idle || !socket_->isFrom(fromAddress, remoteHost_))
        return;
    switch (ChatDatagram::kindOf(payload)) {
    case ChatDatagram::Kind::Open:
        opened();
        break;
    case ChatDatagram::Kind::Close:
        closedByPeer();
        break;
    case ChatDatagram::Kind::Text:
        emit textArrived(fromWindows1252(payload));
        break;
    }
}

void ChatSession::opened()
{
    // Whoever hears an OPEN first answers with its own and announces itself; the other then
    // does the same; the third OPEN finds both sides announced and goes unanswered.
    if (!announced_) {
        // An answer that cannot go out leaves this side as it was: still connecting, its
        // attempts going on, and the next OPEN it hears answered afresh.
        if (!send(ChatDatagram::open()))
            return;
        // The other side has our OPEN and opens: a lost announcement costs only its line.
        send(ChatDatagram::entering(name_));
        announced_ = true;
    }
    // The socket keeps its binding and its aim: the other side is there.
    tmrTry1_->setEnabled(false);
    tmrTry2_->setEnabled(false);
    state_ = State::Open;
    emit changed();
}

void ChatSession::closedByPeer()
{
    send(ChatDatagram::close());
    becomeIdle();
}

void ChatSession::leave()
{
    if (state_ == State::Idle)
        return;
    send(ChatDatagram::leaving(name_));
    send(ChatDatagram::close());
    becomeIdle();
}

void ChatSession::becomeIdle()
{
    // Idle means no attempts under way and no socket listening.
    tmrTry1_->setEnabled(false);
    tmrTry2_->setEnabled(false);
    state_ = State::Idle;
    announced_ = false;
    socket_->close();
    emit changed();
}
