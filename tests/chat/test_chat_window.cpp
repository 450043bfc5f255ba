// Pimble's Communication Centre: the window, its controls and its handlers, with two
// windows talking over a network in one process.
#include "ChatRoom.h"

#include "rules/chat/ChatDatagram.h"
#include "rules/chat/UdpSocket.h"
#include "rules/core/GameTimer.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
const QString entering = QStringLiteral(" has entered your Pimbleton Chat Session.\n");

QString cannotFind(const QString& name)
{
    return QStringLiteral("Pimble can't find the computer called \"%1\". Check the other ID and try again.").arg(name);
}

// Wall-clock milliseconds a step of the player or of the game keeps the window from its
// events. A name service that is waited for takes seconds, or for ever.
template <class Step> qint64 howLong(Step step)
{
    QElapsedTimer took;
    took.start();
    step();
    QCoreApplication::processEvents();
    return took.elapsed();
}
const qint64 atOnce = 1000;
}

class TestChatWindow : public QObject {
    Q_OBJECT
private slots:
    void theWindowShowsItsControls_data();
    void theWindowShowsItsControls();
    void talkOpensTheWindowOnlyWhenPimbleHasAComputer_data();
    void talkOpensTheWindowOnlyWhenPimbleHasAComputer();
    void connectNeedsANameAndAnId_data();
    void connectNeedsANameAndAnId();
    void theWindowFollowsTheSessionThroughItsStates();
    void enterSendsTheLineToBothTranscripts();
    void sendingWithoutASessionIsRefused();
    void sendingWhileConnectingIsAllowed();
    void aFailedSendTellsThePlayerAndKeepsTheLine();
    void aFailedAnswerIsNoMessageAndTheSidesStillMeet_data();
    void aFailedAnswerIsNoMessageAndTheSidesStillMeet();
    void aNameServiceThatNeverAnswersFreezesNothing();
    void aComputerNobodyHasIsToldOnce();
    void eachNameNobodyHasIsToldOncePerWindow();
    void aLeavingAnnouncementRunsOnIntoTheNextText();
    void theTranscriptIsPlainTextAndKeepsItsNewestLines();
    void disconnectWhileConnectingStopsTheAttempts();
    void returnLeavesTheSessionAndGoesBack_data();
    void returnLeavesTheSessionAndGoesBack();
    void closingTheWindowLeavesTheSession();
    void aSocketErrorClosesTheWindow();
};

// Every control of the window with its design text, in reading order.
void TestChatWindow::theWindowShowsItsControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("enabled");
    auto row = [](const char* name, const char* text, bool shown = true, bool enabled = true) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(text) << shown << enabled;
    };
    row("Label1", "Welcome to Pimble's Communication Centre");
    row("Label4", "Setup");
    row("Label2", "Your Name:");
    row("txtName", "");
    row("Label3", "Other ID:");
    row("txtHost", "");
    row("Label5", "Status / Information");
    row("Label6", "Status:");
    row("Label7", "NOT CONNECTED");
    row("Label8", "CONNECTED!", false);
    row("Label9", "Pimble's ID:");
    row("Label10", "10.0.0.1"); // this computer's address
    row("Label11", "Messages Sent:");
    row("Label12", "0");
    row("Label13", "c", false);
    row("cmdC", "&Connect");
    row("cmdD", "&Disconnect", true, false);
    row("Command1", "&Return...");
    row("txtMain", "");
    row("txtSend", "Type your message in here");
    row("Command2", "");
}

void TestChatWindow::theWindowShowsItsControls()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, shown);
    QFETCH(bool, enabled);
    ChatRoom room;
    frmTalk* w = room.openAnn();
    QCOMPARE(w->windowTitle(), QStringLiteral(" Pimble Communication"));
    QWidget* c = room.f.control(Window::frmTalk, name);
    QVERIFY(c);
    QCOMPARE(room.f.text(Window::frmTalk, name), text);
    QCOMPARE(!c->isHidden(), shown);
    QCOMPARE(c->isEnabled(), enabled);
    QVERIFY(room.f.control(Window::frmTalk, QStringLiteral("Image1")));
    for (const char* timer : {"tmrTry1", "tmrTry2"})
        QVERIFY(!ChatRoom::in<GameTimer>(w, timer)->isEnabled());
    QCOMPARE(ChatRoom::in<GameTimer>(w, "tmrTry1")->interval(), 500);
}

void TestChatWindow::talkOpensTheWindowOnlyWhenPimbleHasAComputer_data()
{
    QTest::addColumn<QString>("computer");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("opens");
    QTest::newRow("button, a computer") << "Yes" << "cmdTalk" << true;
    QTest::newRow("menu, a computer") << "Yes" << "mnuTalk" << true;
    QTest::newRow("button, no computer") << "No" << "cmdTalk" << false;
    QTest::newRow("menu, yes in lower case") << "yes" << "mnuTalk" << false;
}

void TestChatWindow::talkOpensTheWindowOnlyWhenPimbleHasAComputer()
{
    QFETCH(QString, computer);
    QFETCH(QString, control);
    QFETCH(bool, opens);
    ChatRoom room;
    room.f.set(Key::Computer, computer);
    room.f.startGame();
    room.f.dialogs().clear();
    room.f.click(Window::frmMain, control);
    QCOMPARE(room.f.isOpen(Window::frmTalk), opens);
    QCOMPARE(room.f.dialogs().last(),
             opens ? QString() : QStringLiteral("Pimble doesn't have a computer, so he can't talk."));
}

// Connect is refused with a message and the cursor in the box to fill.
void TestChatWindow::connectNeedsANameAndAnId_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("no name") << "" << "10.0.0.2" << "You need to enter your name!" << "txtName";
    QTest::newRow("blanks for a name") << "   " << "10.0.0.2" << "You need to enter your name!" << "txtName";
    QTest::newRow("no ID") << "Ann" << "" << "You need to enter the other person's ID number!" << "txtHost";
    QTest::newRow("nothing at all") << "" << "" << "You need to enter your name!" << "txtName";
}

void TestChatWindow::connectNeedsANameAndAnId()
{
    QFETCH(QString, name);
    QFETCH(QString, id);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    ChatRoom room;
    frmTalk* w = room.openAnn();
    ChatRoom::type(w, "txtName", name);
    ChatRoom::type(w, "txtHost", id);
    room.f.click(Window::frmTalk, QStringLiteral("cmdC"));
    QCOMPARE(room.f.dialogs().texts(), QStringList(message));
    QCOMPARE(room.f.dialogs().messages.last().style, 64);
    QCOMPARE(w->focusWidget(), room.f.control(Window::frmTalk, focus));
    QCOMPARE(room.f.text(Window::frmTalk, QStringLiteral("Label7")), QStringLiteral("NOT CONNECTED"));
    QVERIFY(room.f.control(Window::frmTalk, QStringLiteral("cmdC"))->isEnabled());
    room.f.advance(10000);
    QVERIFY(room.net.sent().isEmpty());
}

// Idle, connecting, open and idle again, as both windows show them.
void TestChatWindow::theWindowFollowsTheSessionThroughItsStates()
{
    ChatRoom room;
    frmTalk* ann = room.openAnn();
    frmTalk* bob = room.openBob();
    // What a window shows of its session, in a line: the status text (and whether it is
    // shown), CONNECTED! or not, which of Connect and Disconnect is on, and the hidden flag.
    auto shown = [](frmTalk* w) {
        const auto onOff = [](bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); };
        auto* status = ChatRoom::in<QLabel>(w, "Label7");
        return QStringLiteral("%1 (%2), %3, Connect %4, Disconnect %5, flag %6")
            .arg(status->text(), status->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"),
                 ChatRoom::in<QLabel>(w, "Label8")->isHidden() ? QStringLiteral("not connected")
                                                              : QStringLiteral("CONNECTED!"),
                 onOff(ChatRoom::in<QPushButton>(w, "cmdC")->isEnabled()),
                 onOff(ChatRoom::in<QPushButton>(w, "cmdD")->isEnabled()), ChatRoom::in<QLabel>(w, "Label13")->text());
    };

    ChatRoom::type(ann, "txtName", QStringLiteral("Ann"));
    ChatRoom::type(ann, "txtHost", ChatRoom::bobAt);
    ChatRoom::in<QPushButton>(ann, "cmdC")->click();
    QCOMPARE(shown(ann), QStringLiteral("Connecting... (shown), not connected, Connect off, Disconnect on, flag c"));
    QCOMPARE(ann->focusWidget(), ChatRoom::in<QWidget>(ann, "txtSend"));
    QVERIFY(ChatRoom::in<GameTimer>(ann, "tmrTry1")->isEnabled());

    QVERIFY(room.meet(ann, bob));
    for (frmTalk* w : {ann, bob}) {
        QCOMPARE(shown(w), QStringLiteral("NO CONNECTION (hidden), CONNECTED!, Connect off, Disconnect on, flag d"));
        QVERIFY(!ChatRoom::in<GameTimer>(w, "tmrTry1")->isEnabled());
        QVERIFY(!ChatRoom::in<GameTimer>(w, "tmrTry2")->isEnabled());
    }
    QCOMPARE(ChatRoom::transcript(ann), QStringLiteral("Bob") + entering);
    QCOMPARE(ChatRoom::transcript(bob), QStringLiteral("Ann") + entering);

    ChatRoom::in<QPushButton>(ann, "cmdD")->click();
    QCOMPARE(shown(ann), QStringLiteral("NO CONNECTION (shown), not connected, Connect on, Disconnect off, flag c"));
    room.f.advance(10);
    QCOMPARE(shown(bob), QStringLiteral("NO CONNECTION (shown), not connected, Connect on, Disconnect off, flag c"));
    QCOMPARE(ChatRoom::transcript(bob),
             QStringLiteral("Ann") + entering + QStringLiteral("Ann has exited your Pimbleton Chat Session."));
    QVERIFY(room.f.dialogs().messages.isEmpty());
}

// Enter anywhere in the window presses the tiny send button.
void TestChatWindow::enterSendsTheLineToBothTranscripts()
{
    ChatRoom room;
    frmTalk* ann = room.openAnn();
    frmTalk* bob = room.openBob();
    QVERIFY(room.meet(ann, bob));
    room.net.clearRecords();
    auto* box = ChatRoom::in<QLineEdit>(ann, "txtSend");
    box->setText(QStringLiteral("hello"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(room.net.sentBy(ChatRoom::annAt), QList<QByteArray>({QByteArray("Ann: hello\r\n")}));
    QCOMPARE(ChatRoom::transcript(ann), QStringLiteral("Bob") + entering + QStringLiteral("Ann: hello\n"));
    QCOMPARE(box->text(), QString());
    QCOMPARE(room.f.text(Window::frmTalk, QStringLiteral("Label12")), QStringLiteral("1"));
    room.f.advance(1);
    QCOMPARE(ChatRoom::transcript(bob), QStringLiteral("Ann") + entering + QStringLiteral("Ann: hello\n"));
}

void TestChatWindow::sendingWithoutASessionIsRefused()
{
    ChatRoom room;
    room.openAnn();
    room.f.click(Window::frmTalk, QStringLiteral("Command2"));
    QCOMPARE(room.f.dialogs().texts(), QStringList("You are not connected!"));
    QCOMPARE(room.f.dialogs().messages.last().style, 64);
    QVERIFY(room.net.sent().isEmpty());
    QCOMPARE(room.f.text(Window::frmTalk, QStringLiteral("txtSend")), QStringLiteral("Type your message in here"));
}

// While "Connecting..." a line goes out (and may be lost), and the sender sees it.
void TestChatWindow::sendingWhileConnectingIsAllowed()
{
    ChatRoom room;
    frmTalk* ann = room.openAnn();
    ChatRoom::type(ann, "txtName", QStringLiteral("Ann"));
    ChatRoom::type(ann, "txtHost", ChatRoom::bobAt);
    room.f.click(Window::frmTalk, QStringLiteral("cmdC"));
    room.f.advance(800);
    ChatRoom::type(ann, "txtSend", QStringLiteral("anyone there?"));
    room.f.click(Window::frmTalk, QStringLiteral("Command2"));
    QVERIFY(room.f.dialogs().messages.isEmpty());
    QCOMPARE(room.net.sent().last().payload, QByteArray("Ann: anyone there?\r\n"));
    QCOMPARE(ChatRoom::transcript(ann), QStringLiteral("Ann: anyone there?\n"));
    QCOMPARE(room.f.text(Window::frmTalk, QStringLiteral("Label7")), QStringLiteral("Connecting..."));
}

// The network fails under a line: the player hears of it, the window stays, the line stays
// in the box to be sent again.
void TestChatWindow::aFailedSendTellsThePlayerAndKeepsTheLine()
{
    ChatRoom room;
    frmTalk* ann = room.openAnn();
    frmTalk* bob = room.openBob();
    QVERIFY(room.meet(ann, bob));
    const QString before = ChatRoom::transcript(ann);
    room.net.failSends(ChatRoom::annAt);
    ChatRoom::type(ann, "txtSend", QStringLiteral("hello"));
    room.f.click(Window::frmTalk, QStringLiteral("Command2"));
    QCOMPARE(room.f.dialogs().messages.size(), 1);
    QCOMPARE(room.f.dialogs().messages.last().style, 48);
    QVERIFY(room.f.dialogs().last().contains(QStringLiteral("couldn't send")));
    QVERIFY(room.f.isOpen(Window::frmTalk));
    QVERIFY(ChatRoom::isOpen(ann));
    QCOMPARE(ChatRoom::transcript(ann), before);
    QCOMPARE(room.f.text(Window::frmTalk, QStringLiteral("txtSend")), QStringLiteral("hello"));
    QCOMPARE(room.f.text(Window::frmTalk, QStringLiteral("Label12")), QStringLiteral("0"));

    room.net.failSends(ChatRoom::annAt, false);
    room.f.click(Window::frmTalk, QStringLiteral("Command2"));
    room.f.advance(1);
    QVERIFY(ChatRoom::transcript(bob).endsWith(QStringLiteral("Ann: hello\n")));
}

// Bob's answer to Ann's OPEN cannot go out, or his announcement after it: a line nobody
// typed is no message for the player, and the two windows still meet.
void TestChatWindow::aFailedAnswerIsNoMessageAndTheSidesStillMeet_data()
{
    QTest::addColumn<QList<bool>>("bobSends");
    QTest::addColumn<QString>("annHears");
    QTest::newRow("the answering OPEN fails")  << QList<bool>{false}       << QStringLiteral("Bob") + entering;
    QTest::newRow("the announcement fails")    << QList<bool>{true, false} << QString();
}

void TestChatWindow::aFailedAnswerIsNoMessageAndTheSidesStillMeet()
{
    QFETCH(QList<bool>, bobSends);
    QFETCH(QString, annHears);
    ChatRoom room;
    frmTalk* ann = room.openAnn();
    frmTalk* bob = room.openBob();
    room.f.random().draws({0.0, 0.5}); // Ann 100 ms, Bob 2100 ms in phase one
    room.call(ann, bob);
    room.f.advance(600); // Ann's OPEN is on its way to Bob's 8621, where Bob is
    for (bool goes : bobSends)
        room.net.scriptSends(ChatRoom::bobAt, {goes});
    room.f.advance(1);
    QVERIFY(room.f.dialogs().messages.isEmpty());
    QVERIFY(room.bothOpenWithin(ann, bob, 15000));
    QVERIFY(room.f.dialogs().messages.isEmpty());
    QCOMPARE(ChatRoom::transcript(ann), annHears);
    QCOMPARE(ChatRoom::transcript(bob), QStringLiteral("Ann") + entering);
}

// The other ID is a computer's name, and the name service never answers: no phase, click or
// line waits for it. The attempts go on, the window answers every click, and the name is
// asked for once.
void TestChatWindow::aNameServiceThatNeverAnswersFreezesNothing()
{
    QStringList asked;
    ChatRoom room;
    room.annOwnSocket = [&asked] {
        return std::make_unique<UdpSocket>([&asked](const QString& name, QObject*, auto) { asked << name; });
    };
    frmTalk* ann = room.openAnn();
    ChatRoom::type(ann, "txtName", QStringLiteral("Ann"));
    ChatRoom::type(ann, "txtHost", QStringLiteral("pimbles-pal"));
    QVERIFY(howLong([&] { room.f.click(Window::frmTalk, QStringLiteral("cmdC")); }) < atOnce);
    for (int t = 0; t < 12000; t += 100)
        QVERIFY2(howLong([&] { room.f.advance(100); }) < atOnce, qPrintable(QStringLiteral("at %1 ms").arg(t)));
    QCOMPARE(room.f.text(Window::frmTalk, QStringLiteral("Label7")), QStringLiteral("Connecting..."));
    QVERIFY(room.f.dialogs().messages.isEmpty());

    // A line typed meanwhile has nowhere to go yet: the player hears so, as of any line.
    ChatRoom::type(ann, "txtSend", QStringLiteral("anyone there?"));
    QVERIFY(howLong([&] { room.f.click(Window::frmTalk, QStringLiteral("Command2")); }) < atOnce);
    QCOMPARE(room.f.dialogs().messages.size(), 1);
    QVERIFY(room.f.dialogs().last().contains(QStringLiteral("couldn't send")));
    QCOMPARE(asked, QStringList("pimbles-pal"));

    QVERIFY(howLong([&] { room.f.click(Window::frmTalk, QStringLiteral("cmdD")); }) < atOnce);
    QCOMPARE(room.f.text(Window::frmTalk, QStringLiteral("Label7")), QStringLiteral("NO CONNECTION"));
    QVERIFY(room.f.control(Window::frmTalk, QStringLiteral("cmdC"))->isEnabled());
    QVERIFY(howLong([&] { room.f.click(Window::frmTalk, QStringLiteral("Command1")); }) < atOnce);
    room.f.settle();
    QVERIFY(!room.f.isOpen(Window::frmTalk));
}

// The name service answers that no computer has the name: the player hears so once, the
// attempts go on quietly, and connecting to it again asks nobody and tells nothing more.
void TestChatWindow::aComputerNobodyHasIsToldOnce()
{
    int asked = 0;
    ChatRoom room;
    room.annOwnSocket = [&asked] {
        return std::make_unique<UdpSocket>(
            [&asked](const QString&, QObject* context, std::function<void(const QList<QHostAddress>&)> found) {
                ++asked;
                QTimer::singleShot(0, context, [found] { found({}); });
            });
    };
    frmTalk* ann = room.openAnn();
    ChatRoom::type(ann, "txtName", QStringLiteral("Ann"));
    ChatRoom::type(ann, "txtHost", QStringLiteral("nobodys-computer"));
    for (int connection = 0; connection < 2; ++connection) {
        room.f.click(Window::frmTalk, QStringLiteral("cmdC"));
        for (int t = 0; t < 12000; t += 100) {
            room.f.advance(100);
            QCoreApplication::processEvents();
        }
        QCOMPARE(room.f.text(Window::frmTalk, QStringLiteral("Label7")), QStringLiteral("Connecting..."));
        room.f.click(Window::frmTalk, QStringLiteral("cmdD"));
    }
    QCOMPARE(room.f.dialogs().texts(), QStringList(cannotFind(QStringLiteral("nobodys-computer"))));
    QCOMPARE(room.f.dialogs().messages.last().style, 48);
    QCOMPARE(asked, 1);
}

// However often the socket finds a name unknown, the window tells each name once.
void TestChatWindow::eachNameNobodyHasIsToldOncePerWindow()
{
    ChatRoom room;
    room.openAnn();
    for (const char* name : {"pal", "chum", "pal", "chum", "pal"})
        room.annSocket->cannotFind(QLatin1String(name));
    QCOMPARE(room.f.dialogs().texts(), QStringList({cannotFind(QStringLiteral("pal")), cannotFind(QStringLiteral("chum"))}));

    // A window opened afresh tells afresh.
    room.f.click(Window::frmTalk, QStringLiteral("Command1"));
    room.f.settle();
    room.f.dialogs().clear();
    room.openAnn();
    room.annSocket->cannotFind(QStringLiteral("pal"));
    QCOMPARE(room.f.dialogs().texts(), QStringList(cannotFind(QStringLiteral("pal"))));
}

// The leaving announcement has no line end: what comes next carries on the same line.
void TestChatWindow::aLeavingAnnouncementRunsOnIntoTheNextText()
{
    ChatRoom room;
    frmTalk* ann = room.openAnn();
    ChatRoom::type(ann, "txtName", QStringLiteral("Ann"));
    ChatRoom::type(ann, "txtHost", ChatRoom::bobAt);
    room.f.click(Window::frmTalk, QStringLiteral("cmdC"));
    room.f.advance(600); // phase one: bound on 8621
    QVERIFY(room.net.inject({ChatRoom::bobAt, 3847, ChatRoom::annAt, 8621, ChatDatagram::leaving(QStringLiteral("Bob"))}));
    QVERIFY(room.net.inject({ChatRoom::bobAt, 3847, ChatRoom::annAt, 8621, ChatDatagram::chatLine(QStringLiteral("Bob"), QStringLiteral("hi"))}));
    QCOMPARE(ChatRoom::transcript(ann), QStringLiteral("Bob has exited your Pimbleton Chat Session.Bob: hi\n"));
}

// What the other side sends is shown as it is, never as markup, and the transcript keeps
// only its newest 5000 lines and a bounded length.
void TestChatWindow::theTranscriptIsPlainTextAndKeepsItsNewestLines()
{
    ChatRoom room;
    frmTalk* ann = room.openAnn();
    frmTalk* bob = room.openBob();
    QVERIFY(room.meet(ann, bob));
    const quint16 port = room.annSocket->port();
    // False when the network would not carry the datagram.
    auto hear = [&](const QByteArray& payload) {
        return room.net.inject({ChatRoom::bobAt, 0, ChatRoom::annAt, port, payload});
    };
    auto* txtMain = ChatRoom::in<QPlainTextEdit>(ann, "txtMain");

    QVERIFY(hear("<b>Bob</b>: &amp; <img src=x>\r\n"));
    QVERIFY(ChatRoom::transcript(ann).endsWith(QStringLiteral("<b>Bob</b>: &amp; <img src=x>\n")));

    for (int i = 0; i < 6000; ++i)
        QVERIFY(hear("line " + QByteArray::number(i) + "\r\n"));
    QCOMPARE(txtMain->document()->blockCount(), frmTalk::maxLines);
    QCOMPARE(txtMain->document()->firstBlock().text(), QStringLiteral("line 1001"));
    QCOMPARE(txtMain->document()->lastBlock().previous().text(), QStringLiteral("line 5999"));

    // A long line goes on on the next lines of the transcript.
    QVERIFY(hear("\r\n" + QByteArray(4500, 'y')));
    QCOMPARE(txtMain->document()->lastBlock().text(), QString(500, QLatin1Char('y')));
    QCOMPARE(txtMain->document()->lastBlock().previous().text(), QString(2000, QLatin1Char('y')));

    // Lines of the longest datagram without a break, for longer than the transcript keeps.
    const QByteArray longest(65507, 'x');
    for (int i = 0; i < 40; ++i)
        QVERIFY(hear(longest));
    QVERIFY(hear("\r\nthe end"));
    QVERIFY(txtMain->document()->characterCount() <= frmTalk::maxCharacters + 1);
    for (QTextBlock b = txtMain->document()->firstBlock(); b.isValid(); b = b.next())
        QVERIFY(b.length() - 1 <= frmTalk::maxLineLength);
    QCOMPARE(txtMain->document()->lastBlock().text(), QStringLiteral("the end"));
    QVERIFY(ChatRoom::isOpen(ann));
}

// Disconnect also ends the attempts while "Connecting...".
void TestChatWindow::disconnectWhileConnectingStopsTheAttempts()
{
    ChatRoom room;
    frmTalk* ann = room.openAnn();
    ChatRoom::type(ann, "txtName", QStringLiteral("Ann"));
    ChatRoom::type(ann, "txtHost", ChatRoom::bobAt);
    room.f.click(Window::frmTalk, QStringLiteral("cmdC"));
    room.f.advance(3000);
    room.f.click(Window::frmTalk, QStringLiteral("cmdD"));
    QCOMPARE(room.f.text(Window::frmTalk, QStringLiteral("Label7")), QStringLiteral("NO CONNECTION"));
    room.net.clearRecords();
    room.f.advance(30000);
    QVERIFY(room.net.sent().isEmpty());
    QVERIFY(!room.net.isBound(ChatRoom::annAt, 3847) && !room.net.isBound(ChatRoom::annAt, 8621));
}

// Return says goodbye, closes the window and shows the main window (when a game runs);
// the window opens afresh next time.
void TestChatWindow::returnLeavesTheSessionAndGoesBack_data()
{
    QTest::addColumn<bool>("gameRunning");
    QTest::newRow("during a game") << true;
    QTest::newRow("after the game ended") << false;
}

void TestChatWindow::returnLeavesTheSessionAndGoesBack()
{
    QFETCH(bool, gameRunning);
    ChatRoom room;
    if (gameRunning)
        room.f.startGame();
    frmTalk* ann = room.openAnn();
    frmTalk* bob = room.openBob();
    QVERIFY(room.meet(ann, bob));
    room.f.click(Window::frmTalk, QStringLiteral("Command1"));
    room.f.settle();
    QVERIFY(!room.f.isOpen(Window::frmTalk));
    QCOMPARE(room.f.isOpen(Window::frmMain), gameRunning);
    room.f.advance(10);
    QVERIFY(!ChatRoom::isOpen(bob));
    QVERIFY(ChatRoom::transcript(bob).endsWith(QStringLiteral("Ann has exited your Pimbleton Chat Session.")));

    room.openAnn();
    QCOMPARE(room.f.text(Window::frmTalk, QStringLiteral("Label7")), QStringLiteral("NOT CONNECTED"));
    QCOMPARE(room.f.text(Window::frmTalk, QStringLiteral("Label13")), QStringLiteral("c"));
    QCOMPARE(room.f.text(Window::frmTalk, QStringLiteral("txtMain")), QString());
}

// Closing the window by its frame says goodbye as Return does, so the other side is not
// left "CONNECTED!" to nobody.
void TestChatWindow::closingTheWindowLeavesTheSession()
{
    ChatRoom room;
    frmTalk* ann = room.openAnn();
    frmTalk* bob = room.openBob();
    QVERIFY(room.meet(ann, bob));
    ann->close();
    room.f.settle();
    room.f.advance(10);
    QVERIFY(!ChatRoom::isOpen(bob));
    QVERIFY(ChatRoom::in<QPushButton>(bob, "cmdC")->isEnabled());
}

void TestChatWindow::aSocketErrorClosesTheWindow()
{
    ChatRoom room;
    room.f.startGame();
    room.f.dialogs().clear();
    room.openAnn();
    room.annSocket->breakDown();
    QCOMPARE(room.f.dialogs().texts(), QStringList("Pimble's computer has received an unknown error!"));
    QCOMPARE(room.f.dialogs().messages.last().style, 64);
    room.f.settle();
    QVERIFY(!room.f.isOpen(Window::frmTalk));
    QVERIFY(room.f.isOpen(Window::frmMain));
}

QTEST_MAIN(TestChatWindow)
#include "test_chat_window.moc"
