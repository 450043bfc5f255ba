// The chat's receive path: whatever datagrams arrive, in whatever state, from the other side
// or from a stranger, the session stays sound. Text from the computer the player named
// reaches the transcript as it came, every byte one character; a stranger changes nothing;
// only the exact tokens open or close a session; an idle session listens on no port.
//
// The input is a script for Ann's side of a chat with Bob, on a network in one process: who
// sends what, when time passes, when either side starts or leaves.
#include "FuzzSupport.h"

#include "FakeNetwork.h"
#include "TestDoubles.h"

#include "rules/chat/ChatDatagram.h"
#include "rules/chat/ChatSession.h"
#include "rules/chat/Windows1252.h"
#include "rules/core/Random.h"
#include "rules/core/Scheduler.h"

#include <QStringList>

namespace {

const QString annAt = QStringLiteral("10.0.0.1");
const QString bobAt = QStringLiteral("10.0.0.2");
const QString strangerAt = QStringLiteral("10.0.0.9");

// The same draws every run, so that an input always plays out the same.
class SteadyRandom : public Random {
public:
    void seedFromClock() override {}
    double next() override
    {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return double(state_ >> 11) / double(1ull << 53);
    }

private:
    uint64_t state_ = 20260101;
};

// The ways a player may type the other ID of Bob's computer.
const QString bobTyped[] = {bobAt, QStringLiteral(" 10.0.0.2 "), QStringLiteral("::ffff:10.0.0.2")};
// The ways Bob's address may come with a datagram.
const QString bobFrom[] = {bobAt, QStringLiteral("::ffff:10.0.0.2")};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Bytes in(data, size);
    VirtualScheduler clock;
    FakeNetwork net(clock);
    SteadyRandom annRandom, bobRandom;
    auto annOwn = net.socket(annAt);
    FakeSocket* annSocket = annOwn.get();
    ChatSession ann(clock, annRandom, std::move(annOwn));
    ChatSession bob(clock, bobRandom, net.socket(bobAt));
    QStringList heard;
    QObject::connect(&ann, &ChatSession::textArrived, [&heard](const QString& text) { heard << text; });

    ann.setName(QStringLiteral("Ann"));
    bob.setName(QStringLiteral("Bob"));
    bob.setPeer(annAt);
    // Mostly Bob's ID, as the player may type it; now and then whatever the player typed.
    const int typed = in.pick(4);
    const bool peerIsBob = typed < 3;
    ann.setPeer(peerIsBob ? bobTyped[typed] : QString::fromLatin1(in.chunk(64)));
    if (in.pick(2) == 0) {
        // Both press Connect and meet.
        ann.start();
        bob.start();
        for (int ms = 0; ms < 15000 && ann.state() != ChatSession::State::Open; ms += 10)
            clock.advance(10);
    }

    for (int step = 0; step < 500 && !in.empty(); ++step) {
        switch (in.pick(10)) {
        case 0:
        case 1:
        case 2:
        case 3: {
            // A datagram for Ann: from Bob's computer, or from a stranger's.
            const bool fromBob = in.pick(4) != 0;
            const QString from = fromBob ? bobFrom[in.pick(2)] : strangerAt;
            QByteArray payload;
            switch (in.pick(8)) {
            case 0:
                payload = ChatDatagram::open();
                break;
            case 1:
                payload = ChatDatagram::close();
                break;
            default:
                payload = in.chunk(65507);
            }
            const ChatSession::State was = ann.state();
            const bool announced = ann.flag() == QLatin1String("d");
            const qsizetype sentBefore = net.sent().size();
            heard.clear();
            if (!net.inject({from, ChatSession::portTwo, annAt, annSocket->port(), payload}))
                break; // Ann listens on no port: nothing arrives
            FUZZ_CHECK(was != ChatSession::State::Idle, "an idle session was listening");
            if (!fromBob || !peerIsBob) {
                if (!fromBob && peerIsBob) {
                    FUZZ_CHECK(heard.isEmpty() && ann.state() == was, "a stranger was heard");
                    FUZZ_CHECK(net.sent().size() == sentBefore, "a stranger was answered");
                }
                break;
            }
            switch (ChatDatagram::kindOf(payload)) {
            case ChatDatagram::Kind::Open:
                // Answered with an OPEN and the entering line, unless announced already.
                FUZZ_CHECK(heard.isEmpty());
                FUZZ_CHECK(ann.state() == ChatSession::State::Open, "an OPEN from the other side did not open");
                FUZZ_CHECK(net.sent().size() == sentBefore + (announced ? 0 : 2), "an OPEN was answered wrongly");
                break;
            case ChatDatagram::Kind::Close:
                FUZZ_CHECK(heard.isEmpty());
                FUZZ_CHECK(ann.state() == ChatSession::State::Idle && annSocket->port() == 0,
                           "a CLOSE left the session running");
                break;
            case ChatDatagram::Kind::Text:
                FUZZ_CHECK(payload != ChatDatagram::open() && payload != ChatDatagram::close());
                FUZZ_CHECK(heard.size() == 1 && heard.first().size() == payload.size(), "text was not heard whole");
                FUZZ_CHECK(toWindows1252(heard.first()) == payload, "text was not heard as it came");
                FUZZ_CHECK(ann.state() == was && net.sent().size() == sentBefore, "text changed the session");
                break;
            }
            break;
        }
        case 4:
        case 5:
            clock.advance(in.word() % 5000);
            break;
        case 6:
            ann.start();
            break;
        case 7:
            bob.start();
            break;
        case 8:
            if (in.pick(2))
                ann.sendLine(QString::fromLatin1(in.chunk(512)));
            else
                bob.sendLine(QString::fromLatin1(in.chunk(512)));
            break;
        case 9:
            (in.pick(2) ? ann : bob).leave();
            break;
        }
        FUZZ_CHECK(ann.state() != ChatSession::State::Idle || annSocket->port() == 0, "idle, yet listening");
    }
    return 0;
}
