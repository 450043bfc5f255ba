// The chat's protocol between two sides in one process: the datagrams, the two phases, the
// answers to a received datagram, and the code page of the text.
#include "FakeNetwork.h"
#include "TestDoubles.h"

#include "rules/chat/ChatDatagram.h"
#include "rules/chat/ChatSession.h"
#include "rules/chat/Windows1252.h"

#include <QTest>

namespace {

const QString annAt = QStringLiteral("10.0.0.1");
const QString bobAt = QStringLiteral("10.0.0.2");
const QString strangerAt = QStringLiteral("10.0.0.99");

using State = ChatSession::State;

// Two Pimbles on one network, in virtual time.
struct TwoSides {
    VirtualScheduler clock;
    FixedRandom random;
    FakeNetwork net{clock};
    FakeSocket* annSocket;
    FakeSocket* bobSocket;
    std::unique_ptr<ChatSession> ann;
    std::unique_ptr<ChatSession> bob;
    QStringList annHeard, bobHeard;

    TwoSides()
    {
        auto a = net.socket(annAt);
        auto b = net.socket(bobAt);
        annSocket = a.get();
        bobSocket = b.get();
        ann = std::make_unique<ChatSession>(clock, random, std::move(a));
        bob = std::make_unique<ChatSession>(clock, random, std::move(b));
        ann->setName(QStringLiteral("Ann"));
        ann->setPeer(bobAt);
        bob->setName(QStringLiteral("Bob"));
        bob->setPeer(annAt);
        QObject::connect(ann.get(), &ChatSession::textArrived, [this](const QString& t) { annHeard << t; });
        QObject::connect(bob.get(), &ChatSession::textArrived, [this](const QString& t) { bobHeard << t; });
    }

    // Both start; advances in steps until both sides are open; the time it took, or -1.
    qint64 meet(qint64 withinMs = 15000)
    {
        ann->start();
        bob->start();
        return untilBothOpen(withinMs);
    }
    qint64 untilBothOpen(qint64 withinMs)
    {
        for (qint64 t = 0; t <= withinMs; t += 10) {
            if (ann->state() == State::Open && bob->state() == State::Open)
                return t;
            clock.advance(10);
        }
        return -1;
    }
};

// A datagram as the tests read it: who sent it, and what it was.
QString describe(const Datagram& d)
{
    const QString who = d.from == annAt ? QStringLiteral("Ann") : d.from == bobAt ? QStringLiteral("Bob") : d.from;
    switch (ChatDatagram::kindOf(d.payload)) {
    case ChatDatagram::Kind::Open:
        return who + QStringLiteral(" OPEN");
    case ChatDatagram::Kind::Close:
        return who + QStringLiteral(" CLOSE");
    case ChatDatagram::Kind::Text:
        break;
    }
    return who + QStringLiteral(" text ") + QString::fromLatin1(d.payload);
}

QStringList describeAll(const QList<Datagram>& list)
{
    QStringList out;
    for (const Datagram& d : list)
        out << describe(d);
    return out;
}

} // namespace

class TestChatProtocol : public QObject {
    Q_OBJECT
private slots:
    void datagramsCarryExactlyTheseBytes_data();
    void datagramsCarryExactlyTheseBytes();
    void onlyAnExactTokenIsAToken_data();
    void onlyAnExactTokenIsAToken();
    void windows1252EveryByteSurvivesARoundTrip();
    void windows1252CharactersWithoutAByteGoOutAsQuestionMarks_data();
    void windows1252CharactersWithoutAByteGoOutAsQuestionMarks();

    void phasesAlternateWithARandomPhaseOne();
    void theFirstHearerAnswersThenTheOtherAndNoThirdAnswer();
    void aLoneConnectingSideNeverOpens();
    void sidesConnectingTogetherMeet_data();
    void sidesConnectingTogetherMeet();
    void aRefusedBindDoesNotStopThePhases();
    void chatLineGoesOutAsNameColonTextCrLf();
    void sendingWhileConnectingGoesToThePortOfThePhase();
    void leavingAnnouncesThenClosesAndTheOtherSideAnswers();
    void leavingWhileConnectingStopsTheAttempts();
    void aTextThatIsNotATokenIsHeardAsText_data();
    void aTextThatIsNotATokenIsHeardAsText();
    void aStrangerChangesNothing_data();
    void aStrangerChangesNothing();
    void aFailedAnswerIsNotCountedAsSent_data();
    void aFailedAnswerIsNotCountedAsSent();
    void connectNeedsANameAndTheOtherId_data();
    void connectNeedsANameAndTheOtherId();
    void aLineNeedsASession_data();
    void aLineNeedsASession();
};

// The five kinds of datagram, byte for byte, as any peer speaking them expects.
void TestChatProtocol::datagramsCarryExactlyTheseBytes_data()
{
    QTest::addColumn<QByteArray>("made");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("open") << ChatDatagram::open() << QByteArray("MWFW-GWCW-e38029267");
    QTest::newRow("close") << ChatDatagram::close() << QByteArray("DNEK-PIZMF-j04545771");
    QTest::newRow("entering") << ChatDatagram::entering(QStringLiteral("Ann"))
                              << QByteArray("Ann has entered your Pimbleton Chat Session.\r\n");
    QTest::newRow("leaving, no line end") << ChatDatagram::leaving(QStringLiteral("Ann"))
                                          << QByteArray("Ann has exited your Pimbleton Chat Session.");
    QTest::newRow("chat line") << ChatDatagram::chatLine(QStringLiteral("Ann"), QStringLiteral("hello"))
                               << QByteArray("Ann: hello\r\n");
    QTest::newRow("chat line in the code page")
        << ChatDatagram::chatLine(QStringLiteral("Zoë"), QStringLiteral("5 € ☺"))
        << QByteArray("Zo\xeb: 5 \x80 ?\r\n");
}

void TestChatProtocol::datagramsCarryExactlyTheseBytes()
{
    QFETCH(QByteArray, made);
    QFETCH(QByteArray, bytes);
    QCOMPARE(made, bytes);
}

void TestChatProtocol::onlyAnExactTokenIsAToken_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("kind");
    const int open = int(ChatDatagram::Kind::Open), close = int(ChatDatagram::Kind::Close),
              text = int(ChatDatagram::Kind::Text);
    QTest::newRow("open") << QByteArray("MWFW-GWCW-e38029267") << open;
    QTest::newRow("close") << QByteArray("DNEK-PIZMF-j04545771") << close;
    QTest::newRow("open in lower case") << QByteArray("mwfw-gwcw-e38029267") << text;
    QTest::newRow("close in lower case") << QByteArray("dnek-pizmf-j04545771") << text;
    QTest::newRow("open with a line end") << QByteArray("MWFW-GWCW-e38029267\r\n") << text;
    QTest::newRow("open with a zero byte") << QByteArray("MWFW-GWCW-e38029267\0", 20) << text;
    QTest::newRow("close after a blank") << QByteArray(" DNEK-PIZMF-j04545771") << text;
    QTest::newRow("open cut short") << QByteArray("MWFW-GWCW-e3802926") << text;
    QTest::newRow("empty") << QByteArray() << text;
}

void TestChatProtocol::onlyAnExactTokenIsAToken()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, kind);
    QCOMPARE(int(ChatDatagram::kindOf(payload)), kind);
}

// Every byte reads as one character and writes back as the same byte, so a peer's bytes
// are shown and returned unchanged.
void TestChatProtocol::windows1252EveryByteSurvivesARoundTrip()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = fromWindows1252(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(toWindows1252(text), all);
    QCOMPARE(text.at(0x80), QChar(0x20AC));
    QCOMPARE(text.at(0x9F), QChar(0x0178));
    QCOMPARE(text.at(0xE9), QChar(0x00E9));
}

void TestChatProtocol::windows1252CharactersWithoutAByteGoOutAsQuestionMarks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("plain") << QStringLiteral("Ann: hi!") << QByteArray("Ann: hi!");
    QTest::newRow("Western letters") << QStringLiteral("café Ž œ") << QByteArray("caf\xe9 \x8e \x9c");
    QTest::newRow("Japanese") << QStringLiteral("日本") << QByteArray("??");
    QTest::newRow("a picture beyond the basic plane is one character")
        << QStringLiteral("a😀b") << QByteArray("a?b");
    QTest::newRow("a lone half of a pair") << QString(QChar(0xD800)) << QByteArray("?");
    QTest::newRow("a control the code page gives another character")
        << QString(QChar(0x0080)) << QByteArray("?");
}

void TestChatProtocol::windows1252CharactersWithoutAByteGoOutAsQuestionMarks()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(toWindows1252(text), bytes);
}

// Phase one binds 8621 and sends to the other's 3847 for a random 100 to 4099 ms; phase
// two binds 3847 and sends to 8621 for 500 ms. Each tick seeds the generator first.
void TestChatProtocol::phasesAlternateWithARandomPhaseOne()
{
    TwoSides t;
    t.random.draws({0.0, 0.99999});
    t.ann->start();
    QVERIFY(t.ann->tmrTry1()->isEnabled());
    QCOMPARE(t.ann->tmrTry1()->interval(), 500);
    t.clock.advance(499);
    QVERIFY(t.net.sent().isEmpty());

    t.clock.advance(1); // 500: phase one, for 100 ms (a draw of 0)
    QCOMPARE(t.random.seedings, 1);
    QCOMPARE(t.ann->tmrTry2()->interval(), 100);
    QVERIFY(!t.ann->tmrTry1()->isEnabled());
    QVERIFY(t.ann->tmrTry2()->isEnabled());
    QVERIFY(t.net.isBound(annAt, 8621));
    QCOMPARE(t.net.sent().size(), 1);
    QCOMPARE(t.net.sent().last().to, bobAt);
    QCOMPARE(t.net.sent().last().toPort, quint16(3847));
    QCOMPARE(t.net.sent().last().payload, ChatDatagram::open());

    t.clock.advance(100); // 600: phase two, for 500 ms
    QCOMPARE(t.random.seedings, 2);
    QVERIFY(!t.net.isBound(annAt, 8621));
    QVERIFY(t.net.isBound(annAt, 3847));
    QCOMPARE(t.net.sent().last().toPort, quint16(8621));
    QVERIFY(t.ann->tmrTry1()->isEnabled());
    QVERIFY(!t.ann->tmrTry2()->isEnabled());

    t.clock.advance(500); // 1100: phase one again, for 4099 ms (a draw just below 1)
    QCOMPARE(t.ann->tmrTry2()->interval(), 4099);
    QVERIFY(t.net.isBound(annAt, 8621));
    t.clock.advance(4098);
    QCOMPARE(t.net.sent().size(), 3);
    t.clock.advance(1);
    QCOMPARE(t.net.sent().size(), 4);
    QCOMPARE(t.ann->state(), State::Connecting);
}

// Ann's phase one is short, Bob's long: Ann's second attempt reaches Bob, who answers; Ann
// answers in turn; Bob, already announced, sends nothing more.
void TestChatProtocol::theFirstHearerAnswersThenTheOtherAndNoThirdAnswer()
{
    TwoSides t;
    t.random.draws({0.0, 0.5}); // Ann 100 ms, Bob 2100 ms in phase one
    t.ann->start();
    t.bob->start();
    t.clock.advance(700);
    QCOMPARE(describeAll(t.net.sent()),
             QStringList({"Ann OPEN", "Bob OPEN", // 500: both in phase one; nobody hears
                          "Ann OPEN",             // 600: Ann in phase two, to Bob's 8621
                          "Bob OPEN", "Bob text Bob has entered your Pimbleton Chat Session.\r\n",
                          "Ann OPEN", "Ann text Ann has entered your Pimbleton Chat Session.\r\n"}));
    QCOMPARE(t.ann->state(), State::Open);
    QCOMPARE(t.bob->state(), State::Open);
    QCOMPARE(t.ann->flag(), QStringLiteral("d"));
    QCOMPARE(t.bob->flag(), QStringLiteral("d"));
    QCOMPARE(t.annHeard, QStringList("Bob has entered your Pimbleton Chat Session.\r\n"));
    QCOMPARE(t.bobHeard, QStringList("Ann has entered your Pimbleton Chat Session.\r\n"));
    QVERIFY(!t.ann->tmrTry1()->isEnabled() && !t.ann->tmrTry2()->isEnabled());
    QVERIFY(!t.bob->tmrTry1()->isEnabled() && !t.bob->tmrTry2()->isEnabled());
    // The sockets keep their binding and aim.
    QVERIFY(t.net.isBound(annAt, 3847));
    QVERIFY(t.net.isBound(bobAt, 8621));

    const auto before = t.net.sent().size();
    t.clock.advance(60000);
    QCOMPARE(t.net.sent().size(), before);
}

// With the other computer idle, its socket is closed: nothing is heard, nothing opens.
void TestChatProtocol::aLoneConnectingSideNeverOpens()
{
    TwoSides t;
    t.ann->start();
    t.clock.advance(120000);
    QCOMPARE(t.ann->state(), State::Connecting);
    QCOMPARE(t.bob->state(), State::Idle);
    QVERIFY(t.net.delivered().isEmpty());
    QVERIFY(t.bobHeard.isEmpty());
    QSet<quint16> ports;
    for (const Datagram& d : t.net.sent()) {
        QCOMPARE(describe(d), QStringLiteral("Ann OPEN"));
        QCOMPARE(d.to, bobAt);
        ports << d.toPort;
    }
    QCOMPARE(ports, QSet<quint16>({3847, 8621}));
    QVERIFY(t.net.sent().size() > 40);
}

// Both press Connect at the same moment; the random phase one lets them meet.
void TestChatProtocol::sidesConnectingTogetherMeet_data()
{
    QTest::addColumn<QList<double>>("draws");
    QTest::newRow("the generator") << QList<double>{};
    QTest::newRow("draws a hair apart") << QList<double>{0.5, 0.5005, 0.5, 0.5005};
    QTest::newRow("the same draws at first") << QList<double>{0.3, 0.3, 0.7, 0.7};
    QTest::newRow("both shortest") << QList<double>{0.0, 0.0, 0.0, 0.01};
    QTest::newRow("both longest") << QList<double>{0.99999, 0.99999, 0.99999, 0.5};
}

void TestChatProtocol::sidesConnectingTogetherMeet()
{
    QFETCH(QList<double>, draws);
    TwoSides t;
    for (double d : draws)
        t.random.draws({d});
    const qint64 took = t.meet();
    QVERIFY2(took >= 0, "the two sides did not meet within 15 s");
    QCOMPARE(t.annHeard, QStringList("Bob has entered your Pimbleton Chat Session.\r\n"));
    QCOMPARE(t.bobHeard, QStringList("Ann has entered your Pimbleton Chat Session.\r\n"));
    // Each side announced itself once, and once both are open nothing more goes out.
    QCOMPARE(describeAll(t.net.sent()).filter(QStringLiteral("has entered")).size(), 2);
    const auto before = t.net.sent().size();
    t.clock.advance(30000);
    QCOMPARE(t.net.sent().size(), before);
}

// Another program holds Ann's 8621: that phase fails each time, the other still works.
void TestChatProtocol::aRefusedBindDoesNotStopThePhases()
{
    TwoSides t;
    t.net.refuseBind(annAt, 8621);
    QVERIFY(t.meet(30000) >= 0);
    QVERIFY(t.net.isBound(annAt, 3847));
}

// "Ann: hello" CR LF is the whole datagram, and the same text is what Ann's side shows.
void TestChatProtocol::chatLineGoesOutAsNameColonTextCrLf()
{
    TwoSides t;
    QVERIFY(t.meet() >= 0);
    t.net.clearRecords();
    const auto line = t.ann->sendLine(QStringLiteral("hello"));
    QCOMPARE(line, std::optional<QString>(QStringLiteral("Ann: hello\r\n")));
    QCOMPARE(t.net.sentBy(annAt), QList<QByteArray>({QByteArray("Ann: hello\r\n")}));
    t.clock.advance(1);
    QCOMPARE(t.bobHeard.last(), QStringLiteral("Ann: hello\r\n"));
}

void TestChatProtocol::sendingWhileConnectingGoesToThePortOfThePhase()
{
    TwoSides t;
    t.random.draws({0.5});
    t.ann->start();
    QVERIFY(t.ann->sendLine(QStringLiteral("before the first attempt")));
    QCOMPARE(t.net.sent().last().toPort, quint16(3847));
    t.clock.advance(500 + 2100); // into phase two
    QVERIFY(t.ann->sendLine(QStringLiteral("in phase two")));
    QCOMPARE(t.net.sent().last().to, bobAt);
    QCOMPARE(t.net.sent().last().toPort, quint16(8621));
    QCOMPARE(t.net.sent().last().payload, QByteArray("Ann: in phase two\r\n"));
    QCOMPARE(t.ann->state(), State::Connecting);
}

// The leaving announcement has no line end; the CLOSE token follows; the other side answers
// CLOSE, goes idle, announces itself afresh next time.
void TestChatProtocol::leavingAnnouncesThenClosesAndTheOtherSideAnswers()
{
    TwoSides t;
    QVERIFY(t.meet() >= 0);
    t.net.clearRecords();
    t.ann->leave();
    QCOMPARE(t.ann->state(), State::Idle);
    QCOMPARE(t.ann->flag(), QStringLiteral("c"));
    QVERIFY(!t.net.isBound(annAt, 3847) && !t.net.isBound(annAt, 8621));
    t.clock.advance(10);
    QCOMPARE(describeAll(t.net.sent()),
             QStringList({"Ann text Ann has exited your Pimbleton Chat Session.", "Ann CLOSE",
                          "Bob CLOSE"}));
    QCOMPARE(t.bobHeard.last(), QStringLiteral("Ann has exited your Pimbleton Chat Session."));
    QCOMPARE(t.bob->state(), State::Idle);
    QCOMPARE(t.bob->flag(), QStringLiteral("c"));
    QVERIFY(!t.bob->tmrTry1()->isEnabled() && !t.bob->tmrTry2()->isEnabled());
    QVERIFY(!t.net.isBound(bobAt, 3847) && !t.net.isBound(bobAt, 8621));

    // A new session: each side announces itself again.
    t.annHeard.clear();
    QVERIFY(t.meet() >= 0);
    QCOMPARE(t.annHeard, QStringList("Bob has entered your Pimbleton Chat Session.\r\n"));
}

void TestChatProtocol::leavingWhileConnectingStopsTheAttempts()
{
    TwoSides t;
    t.ann->start();
    t.clock.advance(3000);
    t.ann->leave();
    t.net.clearRecords();
    t.clock.advance(30000);
    QVERIFY(t.net.sent().isEmpty());
    QVERIFY(!t.ann->tmrTry1()->isEnabled() && !t.ann->tmrTry2()->isEnabled());
}

// Whatever is not exactly a token is text to show, as it came, also while connecting.
void TestChatProtocol::aTextThatIsNotATokenIsHeardAsText_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("open in lower case") << QByteArray("mwfw-gwcw-e38029267");
    QTest::newRow("close in lower case") << QByteArray("dnek-pizmf-j04545771");
    QTest::newRow("open with more") << QByteArray("MWFW-GWCW-e38029267 please");
}

void TestChatProtocol::aTextThatIsNotATokenIsHeardAsText()
{
    QFETCH(QByteArray, payload);
    TwoSides t;
    t.ann->start();
    t.clock.advance(600); // phase one: bound on 8621
    QVERIFY(t.net.inject({bobAt, 3847, annAt, 8621, payload}));
    QCOMPARE(t.annHeard, QStringList(QString::fromLatin1(payload)));
    QCOMPARE(t.ann->state(), State::Connecting);
    QCOMPARE(t.ann->flag(), QStringLiteral("c"));
}

// Once the other ID is typed, a third computer can neither open a session, nor close it,
// nor write into the transcript.
void TestChatProtocol::aStrangerChangesNothing_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("duringSession");
    QTest::newRow("open while connecting") << ChatDatagram::open() << false;
    QTest::newRow("text while connecting") << QByteArray("Eve: hi\r\n") << false;
    QTest::newRow("open in a session") << ChatDatagram::open() << true;
    QTest::newRow("close in a session") << ChatDatagram::close() << true;
    QTest::newRow("text in a session") << QByteArray("Eve: hi\r\n") << true;
}

void TestChatProtocol::aStrangerChangesNothing()
{
    QFETCH(QByteArray, payload);
    QFETCH(bool, duringSession);
    TwoSides t;
    if (duringSession) {
        QVERIFY(t.meet() >= 0);
    } else {
        t.ann->start();
        t.clock.advance(600);
    }
    const State state = t.ann->state();
    const QString flag = t.ann->flag();
    const QStringList heard = t.annHeard;
    t.net.clearRecords();
    for (quint16 port : {quint16(3847), quint16(8621)})
        t.net.inject({strangerAt, 3847, annAt, port, payload});
    QCOMPARE(t.ann->state(), state);
    QCOMPARE(t.ann->flag(), flag);
    QCOMPARE(t.annHeard, heard);
    QVERIFY(t.net.sent().isEmpty());
}

// Bob hears Ann's OPEN first, and his answer meets a network that fails it. An OPEN that
// did not go out leaves Bob as he was: connecting, his phase running on to its end, and the
// next OPEN he hears answered. An announcement lost after the OPEN went out costs only its
// line: Ann has the OPEN and opens.
void TestChatProtocol::aFailedAnswerIsNotCountedAsSent_data()
{
    QTest::addColumn<QList<bool>>("bobSends");
    QTest::addColumn<bool>("openAtOnce");
    QTest::addColumn<QStringList>("annHears");
    const QStringList bobEnters("Bob has entered your Pimbleton Chat Session.\r\n");
    QTest::newRow("the answering OPEN fails")  << QList<bool>{false}       << false << bobEnters;
    QTest::newRow("the announcement fails")    << QList<bool>{true, false} << true  << QStringList();
}

void TestChatProtocol::aFailedAnswerIsNotCountedAsSent()
{
    QFETCH(QList<bool>, bobSends);
    QFETCH(bool, openAtOnce);
    QFETCH(QStringList, annHears);
    TwoSides t;
    t.random.draws({0.0, 0.5}); // Ann 100 ms, Bob 2100 ms in phase one
    t.ann->start();
    t.bob->start();
    t.clock.advance(600); // Ann in phase two sends her OPEN to Bob's 8621, where Bob is
    const qint64 bobsPhaseTwo = t.bob->tmrTry2()->due();
    for (bool goes : bobSends)
        t.net.scriptSends(bobAt, {goes});
    t.net.clearRecords();
    t.clock.advance(1); // Bob hears it and answers
    QCOMPARE(describeAll(t.net.delivered()), QStringList("Ann OPEN"));
    QCOMPARE(t.bob->state(), openAtOnce ? State::Open : State::Connecting);
    QCOMPARE(t.bob->flag(), openAtOnce ? QStringLiteral("d") : QStringLiteral("c"));
    QCOMPARE(t.bob->tmrTry2()->isEnabled(), !openAtOnce);
    QVERIFY(!t.bob->tmrTry1()->isEnabled());
    if (!openAtOnce) {
        QVERIFY(t.net.sent().isEmpty());
        QCOMPARE(t.bob->tmrTry2()->due(), bobsPhaseTwo);
    }

    QVERIFY2(t.untilBothOpen(15000) >= 0, "the two sides did not meet within 15 s");
    QCOMPARE(t.annHeard, annHears);
    QCOMPARE(t.bobHeard, QStringList("Ann has entered your Pimbleton Chat Session.\r\n"));
    QVERIFY(!t.bob->tmrTry1()->isEnabled() && !t.bob->tmrTry2()->isEnabled());
    const auto before = t.net.sent().size();
    t.clock.advance(30000);
    QCOMPARE(t.net.sent().size(), before);
}

// Connect needs the player's name first, then the other ID; blanks alone are neither. A
// refusal is told (information) and starts nothing.
void TestChatProtocol::connectNeedsANameAndTheOtherId_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("peer");
    QTest::addColumn<int>("missing");
    QTest::addColumn<QString>("told");
    const QString noName = QStringLiteral("You need to enter your name!");
    const QString noPeer = QStringLiteral("You need to enter the other person's ID number!");
    QTest::newRow("both") << "Ann" << bobAt << int(ChatSession::Missing::Nothing) << QString();
    QTest::newRow("no name") << "" << bobAt << int(ChatSession::Missing::Name) << noName;
    QTest::newRow("blank name") << "  \t" << bobAt << int(ChatSession::Missing::Name) << noName;
    QTest::newRow("neither") << "" << "" << int(ChatSession::Missing::Name) << noName;
    QTest::newRow("no ID") << "Ann" << "" << int(ChatSession::Missing::Peer) << noPeer;
    QTest::newRow("blank ID") << "Ann" << "   " << int(ChatSession::Missing::Peer) << noPeer;
    QTest::newRow("padded") << " Ann " << " 10.0.0.2 " << int(ChatSession::Missing::Nothing) << QString();
}

void TestChatProtocol::connectNeedsANameAndTheOtherId()
{
    QFETCH(QString, name);
    QFETCH(QString, peer);
    QFETCH(QString, told);
    TwoSides t;
    t.ann->setName(name);
    t.ann->setPeer(peer);
    QTEST(int(t.ann->missing()), "missing");
    const std::optional<Answer> refused = t.ann->connectRefused();
    QCOMPARE(refused.has_value(), !told.isEmpty());
    if (refused) {
        QCOMPARE(refused->text, told);
        QCOMPARE(refused->style, Dialogs::Information);
        QVERIFY(!refused->done);
    }
    QCOMPARE(t.ann->state(), State::Idle);
}

// A line needs a session, open or being opened: while idle it is refused and nothing is sent.
void TestChatProtocol::aLineNeedsASession_data()
{
    QTest::addColumn<bool>("start");
    QTest::addColumn<bool>("meet");
    QTest::newRow("idle") << false << false;
    QTest::newRow("connecting") << true << false;
    QTest::newRow("open") << true << true;
}

void TestChatProtocol::aLineNeedsASession()
{
    QFETCH(bool, start);
    QFETCH(bool, meet);
    TwoSides t;
    if (meet)
        QVERIFY(t.meet() >= 0);
    else if (start)
        t.ann->start();
    const std::optional<Answer> refused = t.ann->sendRefused();
    QCOMPARE(refused.has_value(), !start);
    if (refused)
        QCOMPARE(refused->text, QStringLiteral("You are not connected!"));
    // Leaving makes the session idle again: lines are refused once more.
    t.ann->leave();
    QVERIFY(t.ann->sendRefused().has_value());
}

QTEST_GUILESS_MAIN(TestChatProtocol)
#include "test_chat_protocol.moc"
