/*
 * Builds the chat window and wires its controls to a ChatSession, which takes the socket and holds
 * the connection's state. The player's buttons first ask the session whether it refuses, then act.
 * The session's signals drive the window: changed redraws the status, arriving text and successful
 * sends both go through appendToTranscript, and unresolved names and socket failures become
 * message boxes. Disconnect, return and close all call leave on the session.
 */
#include "frmTalk.h"

#include "windows/base/Controls.h"
#include "rules/core/GameTimer.h"
#include "windows/base/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

frmTalk::frmTalk(Services& services, std::unique_ptr<DatagramSocket> socket)
    : GameWindow(services, tr(" Pimble Communication"), 8520, 6075)
{
    // The socket is named only when one is given; otherwise the session gets a null one.
    if (socket)
        socket->setObjectName(QStringLiteral("sckSend"));
    session_ = new ChatSession(s.scheduler(), s.random(), std::move(socket), this);

    // Every label is 255 twips high; the bold flag marks the section headings.
    auto label = [this](const char* name, const QString& text, int left, int top, int width, bool bold = false) {
        return placedLabel(this, name, text, left, top, width, 255, bold);
    };
    auto box = [this](const char* name, const QString& text, int left, int top, int width) {
        auto* e = new QLineEdit(text, this);
        e->setObjectName(QLatin1String(name));
        e->setGeometry(twipsRect(left, top, width, 315));
        return e;
    };

    QLabel* heading = label("Label1", tr("Welcome to Pimble's Communication Centre"), 120, 150, 6900, true);
    QFont big = heading->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    heading->setFont(big);
    // Once its font grows, the heading is placed again, taller (375 twips) and 30 twips higher.
    heading->setGeometry(twipsRect(120, 120, 6900, 375));

    // Pimble's computer, with a speech bubble that comes and goes.
    auto* image = new Picture(QStringLiteral("computer"), this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setAccessibleName(tr("Pimble's computer"));
    image->setGeometry(twipsRect(7260, 240, 900, 900));
    bubble_ = new Picture(QStringLiteral("talk"), this);
    bubble_->setAccessibleName(tr("Speech bubble"));
    bubble_->setGeometry(twipsRect(7860, 60, 540, 540));
    tmrAnimate_ = new GameTimer(s.scheduler(), QStringLiteral("tmrAnimate"), 700, true, this);
    connect(tmrAnimate_, &GameTimer::tick, this, [this] { bubble_->setVisible(!bubble_->isVisible()); });

    label("Label4", tr("Setup"), 120, 720, 3600, true);
    label("Label2", tr("Your Name:"), 120, 1110, 1080);
    txtName = box("txtName", QString(), 1260, 1065, 2520);
    // The boxes take no more characters than the session accepts.
    txtName->setMaxLength(ChatSession::maxNameLength);
    label("Label3", tr("Other ID:"), 120, 1530, 1080);
    txtHost = box("txtHost", QString(), 1260, 1485, 2520);
    txtHost->setMaxLength(ChatSession::maxPeerLength);
    cmdC = placedButton(this, "cmdC", tr("&Connect"), 120, 1980, 1155);
    cmdD = placedButton(this, "cmdD", tr("&Disconnect"), 1380, 1980);
    cmdD->setEnabled(false);
    Command1 = returnButton(this, "Command1", 2700, 1980, 1080);

    label("Label5", tr("Status / Information"), 4080, 720, 3000, true);
    label("Label6", tr("Status:"), 4080, 1110, 1560);
    // Label7 and Label8 share one place, and refresh shows exactly one of them.
    Label7 = label("Label7", tr("NOT CONNECTED"), 5700, 1110, 1500);
    Label8 = label("Label8", tr("CONNECTED!"), 5700, 1110, 1500, true);
    Label8->setStyleSheet(QStringLiteral("color: #1a7f1a;"));
    Label8->hide();
    label("Label9", tr("Pimble's ID:"), 4080, 1530, 1560);
    Label10 = label("Label10", QStringLiteral("0"), 5700, 1530, 2700);
    label("Label11", tr("Messages Sent:"), 4080, 1950, 1560);
    Label12 = label("Label12", QStringLiteral("0"), 5700, 1950, 1000);
    // Label13 stays hidden, but refresh still sets it to the session's flag.
    Label13 = label("Label13", QStringLiteral("c"), 7860, 1950, 300);
    Label13->hide();

    // The transcript is plain text: what the other side sends is shown, never interpreted.
    txtMain = new QPlainTextEdit(this);
    txtMain->setObjectName(QStringLiteral("txtMain"));
    txtMain->setGeometry(twipsRect(120, 2520, 8280, 3000));
    txtMain->setReadOnly(true);
    // Nothing to undo in a transcript; an undo history would keep every text ever heard.
    txtMain->setUndoRedoEnabled(false);
    txtMain->setAccessibleName(tr("Messages"));

    // The send box starts with a prompt as its real text, not as a placeholder.
    txtSend = box("txtSend", tr("Type your message in here"), 120, 5640, 7920);
    txtSend->setMaxLength(ChatSession::maxLineLength);
    Command2 = new QPushButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(twipsRect(8100, 5640, 300, 315));
    Command2->setAccessibleName(tr("Send"));
    Command2->setToolTip(tr("Send"));
    // Enter sends from anywhere in the window, unless another button has the focus.
    setDefaultButton(Command2);

    // The name and peer reach the session as they are typed, so its refusal checks see the boxes'
    // current text.
    connect(txtName, &QLineEdit::textChanged, session_, &ChatSession::setName);
    connect(txtHost, &QLineEdit::textChanged, session_, &ChatSession::setPeer);
    connect(cmdC, &QPushButton::clicked, this, &frmTalk::cmdC_Click);
    connect(cmdD, &QPushButton::clicked, this, &frmTalk::cmdD_Click);
    connect(Command1, &QPushButton::clicked, this, &frmTalk::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmTalk::Command2_Click);
    connect(session_, &ChatSession::changed, this, &frmTalk::refresh);
    connect(session_, &ChatSession::textArrived, this, &frmTalk::appendToTranscript);
    connect(session_, &ChatSession::unresolved, this, &frmTalk::cannotFind);
    connect(session_, &ChatSession::socketFailed, this, &frmTalk::socketError);
}

void frmTalk::load()
{
    Label10->setText(session_->localAddress());
}

void frmTalk::cmdC_Click()
{
    if (const std::optional<Answer> refused = session_->connectRefused()) {
        s.tell(*refused);
        (session_->missing() == ChatSession::Missing::Name ? txtName : txtHost)->setFocus();
        return;
    }
    // From here on, refresh shows "NO CONNECTION" instead of the first "NOT CONNECTED".
    everConnecting_ = true;
    session_->start();
    txtSend->setFocus();
}

void frmTalk::Command2_Click()
{
    if (const std::optional<Answer> refused = session_->sendRefused()) {
        s.tell(*refused);
        return;
    }
    // sendLine gives back the line as it went out, and the transcript shows that line; an empty
    // result means the send failed.
    const std::optional<QString> line = session_->sendLine(txtSend->text());
    if (!line) {
        // What the player typed stays in the box, to be sent again.
        sendFailed();
        return;
    }
    appendToTranscript(*line);
    // The counter counts only lines that went out.
    Label12->setText(QString::number(++messagesSent_));
    txtSend->clear();
}

void frmTalk::sendFailed()
{
    s.message(tr("Pimble couldn't send that to the other computer. Check the other ID "
                 "and the network, then try again."),
              Dialogs::Exclamation);
}

void frmTalk::cannotFind(const QString& peer)
{
    // Once per name: the attempts go on quietly meanwhile, and the player decides.
    if (unknownPeers_.contains(peer))
        return;
    // Each ID is reported once for the window's lifetime, because the set is never cleared.
    unknownPeers_.insert(peer);
    s.message(tr("Pimble can't find the computer called \"%1\". Check the other ID and try again.").arg(peer),
              Dialogs::Exclamation);
}

void frmTalk::cmdD_Click()
{
    // Leaving also ends any connection attempts still under way.
    session_->leave();
}

void frmTalk::Command1_Click()
{
    session_->leave();
    leaveChat();
}

void frmTalk::onClose()
{
    // However the window goes, the other side hears that this one left.
    session_->leave();
}

void frmTalk::socketError()
{
    // leaving_ is set before the box opens, so further socket failures while it is open, or after
    // leaveChat, go unreported.
    if (leaving_)
        return;
    leaving_ = true;
    // The modal box runs its own event loop, in which the window may be closed and deleted. The
    // guard then skips leaveChat.
    const QPointer<frmTalk> self(this);
    s.message(tr("Pimble's computer has received an unknown error!"));
    if (self)
        leaveChat();
}

void frmTalk::leaveChat()
{
    leaving_ = true;
    goBack();
}

void frmTalk::refresh()
{
    const ChatSession::State state = session_->state();
    const bool idle = state == ChatSession::State::Idle;
    const bool open = state == ChatSession::State::Open;
    // Connect is enabled only when the session is idle, and Disconnect in every other state.
    cmdC->setEnabled(idle);
    cmdD->setEnabled(!idle);
    Label8->setVisible(open);
    Label7->setVisible(!open);
    // Label7 shows "Connecting..." while connecting. Otherwise it shows "NO CONNECTION" once a
    // connect has been tried, and keeps its first "NOT CONNECTED" before that.
    if (state == ChatSession::State::Connecting)
        Label7->setText(tr("Connecting..."));
    else if (everConnecting_)
        Label7->setText(tr("NO CONNECTION"));
    fitText(Label7);
    Label13->setText(session_->flag());
}

void frmTalk::appendToTranscript(const QString& text)
{
    QTextDocument* doc = txtMain->document();
    // A line longer than the transcript keeps goes on on the next line: one endless line
    // would take the window longer and longer to lay out with every text that joins it.
    qsizetype lineLength = doc->lastBlock().length() - 1;
    QString wrapped;
    // This leaves room for one inserted break per maxLineLength characters, plus one.
    wrapped.reserve(text.size() + text.size() / maxLineLength + 1);
    // With maxLineLength 2000, suppose the last line holds 1999 characters and "abc" arrives. 'a'
    // brings the line to 2000, 'b' gets a break before it and starts a line of 1, and 'c' makes 2,
    // so "a\nbc" is inserted. A CR or LF resets the count to 0.
    for (const QChar c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lineLength = 0;
        } else if (lineLength >= maxLineLength) {
            wrapped.append(QLatin1Char('\n'));
            lineLength = 1;
        } else {
            ++lineLength;
        }
        wrapped.append(c);
    }
    // The new text at the end, then as much of the oldest text as the transcript has no room
    // for. Two edits, each of only the lines it touches: the window then lays out only those.
    QTextCursor edit(doc);
    edit.beginEditBlock();
    edit.movePosition(QTextCursor::End);
    edit.insertText(wrapped);
    edit.endEditBlock();
    const int extraLines = doc->blockCount() - maxLines;
    // The cut is whichever point is later: the start of the first block kept, or the point that
    // leaves maxCharacters characters. With 5003 blocks, the first block kept is block 3, so
    // blocks 0 to 2 go.
    const int cut = std::max(extraLines > 0 ? doc->findBlockByNumber(extraLines).position() : 0,
                             doc->characterCount() - maxCharacters);
    if (cut > 0) {
        edit.beginEditBlock();
        edit.setPosition(0);
        edit.setPosition(cut, QTextCursor::KeepAnchor);
        edit.removeSelectedText();
        edit.endEditBlock();
    }
    // The view then follows the newest text.
    txtMain->moveCursor(QTextCursor::End);
    txtMain->ensureCursorVisible();
}
