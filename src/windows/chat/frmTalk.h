#pragma once

#include "rules/chat/ChatSession.h"

#include "windows/base/GameWindow.h"

#include <QSet>

#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class GameTimer;
class Picture;

// Pimble's Communication Centre: a chat with one other Pimble on another computer. The
// window shows the session's state (idle, connecting, open) and keeps the transcript.
class frmTalk : public GameWindow {
    Q_OBJECT
public:
    // The transcript keeps only its newest lines, and never grows without end even when
    // the other side sends long lines without a break: such a line goes on on the next.
    static constexpr int maxLines = 5000;
    static constexpr int maxLineLength = 2000;
    static constexpr int maxCharacters = 1 << 20;

    // Without a socket the window has no network: it cannot bind or send.
    explicit frmTalk(Services& services, std::unique_ptr<DatagramSocket> socket = nullptr);

    void load() override;
    ChatSession& session() { return *session_; }

protected:
    void onClose() override;

private:
    void cmdC_Click();
    void cmdD_Click();
    void Command1_Click();
    void Command2_Click();
    void socketError();
    void sendFailed();
    void cannotFind(const QString& peer);
    void refresh();
    void appendToTranscript(const QString& text);
    // Goes back to the main window for good: a socket failing from then on goes unreported.
    void leaveChat();

    ChatSession* session_;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label10;
    QLabel* Label12;
    QLabel* Label13;
    QLineEdit* txtName;
    QLineEdit* txtHost;
    QLineEdit* txtSend;
    QPlainTextEdit* txtMain;
    QPushButton* cmdC;
    QPushButton* cmdD;
    QPushButton* Command1;
    QPushButton* Command2;
    Picture* bubble_;
    GameTimer* tmrAnimate_;
    int messagesSent_ = 0;
    bool everConnecting_ = false;
    bool leaving_ = false;
    // The other IDs the player has been told no computer answers to.
    QSet<QString> unknownPeers_;
};
