// A flood of random datagrams from the other side of an open session: the window stays up,
// the session stays open, the transcript stays bounded, and memory stays flat.
#include "ChatRoom.h"

#include "rules/chat/ChatDatagram.h"

#include <QTest>

#include <random>
#include <unistd.h>

namespace {

// Resident memory of this process, in bytes.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

// Random bytes of random lengths (mostly what one network packet carries, one in ten up to
// the largest UDP datagram), and the two tokens with bytes added, cut or changed; the exact
// OPEN token now and then (the session is open, so it is not answered). Never the exact
// CLOSE token, which would end the session.
class Flood {
public:
    explicit Flood(std::uint64_t seed) : engine_(seed) {}

    QByteArray next()
    {
        const int kind = pick(100);
        const QByteArray token = pick(2) ? ChatDatagram::open() : ChatDatagram::close();
        if (kind < 60)
            return bytes(pick(10) == 0 ? pick(65508) : pick(1473));
        if (kind < 75)
            return token + bytes(1 + pick(64));
        if (kind < 85)
            return bytes(1 + pick(64)) + token;
        if (kind < 90) {
            QByteArray t = token;
            t[pick(int(t.size()))] = char(pick(256));
            return t == ChatDatagram::close() ? t.toLower() : t;
        }
        if (kind < 95)
            return ChatDatagram::open();
        return "Bob: " + bytes(pick(200)) + "\r\n";
    }

private:
    int pick(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(engine_)); }
    QByteArray bytes(int n)
    {
        QByteArray b(n, Qt::Uninitialized);
        int i = 0;
        for (; i + 8 <= n; i += 8) {
            const std::uint64_t r = engine_();
            memcpy(b.data() + i, &r, 8);
        }
        for (; i < n; ++i)
            b[i] = char(engine_());
        return b;
    }

    std::mt19937_64 engine_;
};

} // namespace

class TestChatFuzz : public QObject {
    Q_OBJECT
private slots:
    void aFloodOfRandomDatagramsLeavesTheSessionRunning();
};

void TestChatFuzz::aFloodOfRandomDatagramsLeavesTheSessionRunning()
{
    constexpr int datagrams = 100000;
    constexpr std::uint64_t seed = 20260101;
    ChatRoom room;
    frmTalk* ann = room.openAnn();
    frmTalk* bob = room.openBob();
    QVERIFY(room.meet(ann, bob));
    room.net.clearRecords();
    const quint16 port = room.annSocket->port();
    auto* txtMain = ChatRoom::in<QPlainTextEdit>(ann, "txtMain");

    Flood flood(seed);
    qint64 before = 0, tenth = 0, half = 0;
    for (int i = 0; i < datagrams; ++i) {
        if (i == 0)
            before = residentBytes();
        if (i == datagrams / 10)
            tenth = residentBytes();
        if (i == datagrams / 2)
            half = residentBytes();
        QVERIFY(room.net.inject({ChatRoom::bobAt, 3847, ChatRoom::annAt, port, flood.next()}));
        if (i % 1000 == 0)
            QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    const qint64 after = residentBytes();
    qInfo("resident memory: %.1f MB before, %.1f MB after %d datagrams, %.1f MB after %d, "
          "%.1f MB after %d",
          before / 1048576.0, tenth / 1048576.0, datagrams / 10, half / 1048576.0, datagrams / 2,
          after / 1048576.0, datagrams);

    // Still open, nothing answered, the transcript within its bounds.
    QVERIFY(ChatRoom::isOpen(ann));
    QCOMPARE(room.f.text(Window::frmTalk, QStringLiteral("Label13")), QStringLiteral("d"));
    QVERIFY(room.net.sentBy(ChatRoom::annAt).isEmpty());
    QVERIFY(room.f.dialogs().messages.isEmpty());
    QVERIFY(txtMain->document()->blockCount() <= frmTalk::maxLines);
    QVERIFY(txtMain->document()->characterCount() <= frmTalk::maxCharacters + 1);
    // Memory grows while the transcript fills, then no further.
    QVERIFY2(after - half < 32 * 1048576, "memory kept growing under the flood");

    // And the two still talk.
    ChatRoom::type(bob, "txtSend", QStringLiteral("still there?"));
    ChatRoom::in<QPushButton>(bob, "Command2")->click();
    room.f.advance(1);
    QVERIFY(ChatRoom::transcript(ann).endsWith(QStringLiteral("Bob: still there?\n")));
}

QTEST_MAIN(TestChatFuzz)
#include "test_chat_fuzz.moc"
