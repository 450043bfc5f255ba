#pragma once

#include "app/NotificationBus.h"

#include <QList>
#include <QPointer>

// The desktop's notification server in the test: it records every notice and every
// withdrawal, and answers as a test tells it.
class FakeNotificationBus : public NotificationBus {
    Q_OBJECT
public:
    enum class Server {
        Answers, // takes every notice at once, with ids 1, 2, 3...
        Absent,  // none runs: every notice is refused at once
        Late,    // answers only when the test calls answer()
    };
    struct Sent {
        DesktopNotice notice;
        QPointer<QObject> context;
        std::function<void(std::optional<uint>)> done;
        std::optional<uint> id;
    };

    Server server = Server::Answers;
    QList<Sent> sent;
    QList<uint> withdrawn;

    void notify(const DesktopNotice& notice, QObject* context,
                std::function<void(std::optional<uint>)> done) override
    {
        sent.append({notice, context, std::move(done), std::nullopt});
        // A notice that takes another's place keeps its id, as the desktop's servers do.
        if (server == Server::Answers)
            answer(int(sent.size()) - 1, notice.replaces != 0 ? notice.replaces : nextId_++);
        else if (server == Server::Absent)
            answer(int(sent.size()) - 1, std::nullopt);
    }
    void withdraw(uint id) override { withdrawn.append(id); }

    // The server answers the notice sent n-th (from 0): with its id, or nothing (refused).
    void answer(int n, std::optional<uint> id)
    {
        Sent& s = sent[n];
        s.id = id;
        if (s.context)
            s.done(id);
    }
    // The ids of the notices the server took and that have not been withdrawn or closed.
    QList<uint> showing() const
    {
        QList<uint> ids;
        // A notice put anew in another's place is the same notice, under the same id.
        for (const Sent& s : sent)
            if (s.id && !withdrawn.contains(*s.id) && !closed_.contains(*s.id) && !ids.contains(*s.id))
                ids << *s.id;
        return ids;
    }
    // The player clicks a notice; on Wayland the server hands a token over first.
    void click(uint id, const QString& token = {})
    {
        if (!token.isEmpty())
            emit activationToken(id, token);
        emit actionInvoked(id, defaultActionKey());
    }
    // The player dismisses a notice.
    void dismiss(uint id)
    {
        closed_.append(id);
        emit closed(id);
    }

private:
    uint nextId_ = 1;
    QList<uint> closed_;
};
