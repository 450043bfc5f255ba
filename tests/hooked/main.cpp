// The game as the player runs it, with three ways for the end-to-end tests and the benchmarks to
// look on; built with the tests only and never installed.
//
// PIMBLETON_OPEN="frmBank,frmHome"  opens those windows right after the main window's start-up
//                                   (a window the game does not have is named in the log).
// PIMBLETON_CHAT_LOG=<file>         the communication centre's life, appended a line at a time:
//                                   "id <this computer's ID>" as it opens, "state idle|connecting|open"
//                                   at each change, "heard <text>" and "sent <line>" for the
//                                   transcript (CR and LF written as \r and \n).
// PIMBLETON_SHOWN_CLOCK=1           the moment the first window is on the screen, to stderr once, as
//                                   "shown <CLOCK_MONOTONIC in ns>".

#include "app/GameApp.h"
#include "app/Run.h"
#include "rules/chat/ChatSession.h"
#include "rules/core/Game.h"
#include "rules/core/WindowNames.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ctime>

namespace {

class FirstExposeClock : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && watched->isWindowType() && static_cast<QWindow*>(watched)->isExposed()) {
            timespec now{};
            ::clock_gettime(CLOCK_MONOTONIC, &now);
            std::fprintf(stderr, "shown %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stderr);
            QCoreApplication::instance()->removeEventFilter(this);
        }
        return false;
    }
};

QString escaped(QString text)
{
    return text.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\r'), QLatin1String("\\r"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

const char* stateName(ChatSession::State state)
{
    switch (state) {
    case ChatSession::State::Idle:
        return "idle";
    case ChatSession::State::Connecting:
        return "connecting";
    case ChatSession::State::Open:
        return "open";
    }
    return "?";
}

// Follows every communication centre that opens and writes its life to the file.
class ChatLog : public QObject {
public:
    ChatLog(QString path, QObject* parent) : QObject(parent), path_(std::move(path)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == Window::frmTalk && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow())
            if (auto* session = watched->findChild<ChatSession*>(); session && !followed_.contains(session))
                follow(session);
        return false;
    }

private:
    void follow(ChatSession* session)
    {
        followed_ << session;
        write(QStringLiteral("id ") + session->localAddress());
        write(QStringLiteral("state idle"));
        auto last = std::make_shared<ChatSession::State>(ChatSession::State::Idle);
        connect(session, &ChatSession::changed, this, [this, session, last] {
            if (session->state() != *last) {
                *last = session->state();
                write(QStringLiteral("state ") + QLatin1String(stateName(*last)));
            }
        });
        connect(session, &ChatSession::textArrived, this,
                [this](const QString& text) { write(QStringLiteral("heard ") + escaped(text)); });
        connect(session, &ChatSession::lineSent, this,
                [this](const QString& line) { write(QStringLiteral("sent ") + escaped(line)); });
    }
    void write(const QString& line)
    {
        QFile f(path_);
        if (f.open(QIODevice::Append | QIODevice::Text))
            f.write(line.toUtf8() + '\n');
    }

    QString path_;
    QList<QPointer<ChatSession>> followed_;
};

} // namespace

int main(int argc, char** argv)
{
    return runGame(argc, argv, [](GameApp& app, Services&) {
        QCoreApplication* qapp = QCoreApplication::instance();
        if (qEnvironmentVariableIsSet("PIMBLETON_SHOWN_CLOCK"))
            qapp->installEventFilter(new FirstExposeClock(qapp));
        if (const QString log = qEnvironmentVariable("PIMBLETON_CHAT_LOG"); !log.isEmpty())
            qapp->installEventFilter(new ChatLog(log, qapp));
        const QStringList names = qEnvironmentVariable("PIMBLETON_OPEN").split(u',', Qt::SkipEmptyParts);
        if (names.isEmpty())
            return;
        QObject::connect(&app, &GameApp::gameBegun, &app, [&app, names](Game& game) {
            // Once the main window's start-up has run.
            QTimer::singleShot(0, &app, [&app, &game, names] {
                for (const QString& name : names) {
                    if (!app.windows().isDefined(name.trimmed()))
                        qWarning("PIMBLETON_OPEN: no window %s", qPrintable(name.trimmed()));
                    else if (!game.state.isStopped())
                        app.windows().open(name.trimmed());
                }
            });
        });
    });
}
