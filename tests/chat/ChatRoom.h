#pragma once

#include "FakeNetwork.h"
#include "GameFixture.h"

#include "windows/chat/frmTalk.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

#include <functional>

// The whole game in one process, with the communication window on a network of its own:
// Ann's window is the game's frmTalk at 10.0.0.1; Bob's is a second window at 10.0.0.2.
struct ChatRoom {
    static inline const QString annAt = QStringLiteral("10.0.0.1");
    static inline const QString bobAt = QStringLiteral("10.0.0.2");

    GameFixture f;
    FakeNetwork net{f.clock()};
    FakeSocket* annSocket = nullptr;
    // When set, Ann's window gets this socket in place of one on the network above.
    std::function<std::unique_ptr<DatagramSocket>()> annOwnSocket;

    ChatRoom()
    {
        f.windows().define(Window::frmTalk, [this] {
            if (annOwnSocket)
                return new frmTalk(f.services(), annOwnSocket());
            auto socket = net.socket(annAt);
            annSocket = socket.get();
            return new frmTalk(f.services(), std::move(socket));
        });
    }

    frmTalk* openAnn() { return qobject_cast<frmTalk*>(f.open(Window::frmTalk)); }
    frmTalk* openBob()
    {
        auto* w = new frmTalk(f.services(), net.socket(bobAt));
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->load();
        w->show();
        return w;
    }

    template <class T = QWidget> static T* in(QWidget* w, const char* name)
    {
        T* c = w->findChild<T*>(QLatin1String(name));
        if (!c)
            qFatal("no control %s", name);
        return c;
    }
    static void type(QWidget* w, const char* box, const QString& text) { in<QLineEdit>(w, box)->setText(text); }
    static QString transcript(QWidget* w) { return in<QPlainTextEdit>(w, "txtMain")->toPlainText(); }
    static bool isOpen(QWidget* w) { return !in<QLabel>(w, "Label8")->isHidden(); }

    // Both type their names and each other's ID, and press Connect at the same moment; true
    // when both windows show "CONNECTED!" within 15 s of game time.
    bool meet(frmTalk* ann, frmTalk* bob)
    {
        call(ann, bob);
        return bothOpenWithin(ann, bob, 15000);
    }
    void call(frmTalk* ann, frmTalk* bob)
    {
        type(ann, "txtName", QStringLiteral("Ann"));
        type(ann, "txtHost", bobAt);
        type(bob, "txtName", QStringLiteral("Bob"));
        type(bob, "txtHost", annAt);
        in<QPushButton>(ann, "cmdC")->click();
        in<QPushButton>(bob, "cmdC")->click();
    }
    bool bothOpenWithin(frmTalk* ann, frmTalk* bob, int ms)
    {
        for (int t = 0; t <= ms; t += 10) {
            if (isOpen(ann) && isOpen(bob))
                return true;
            f.advance(10);
        }
        return false;
    }
};
