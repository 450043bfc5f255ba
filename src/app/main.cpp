#include "GameApp.h"
#include "RealServices.h"
#include "Translations.h"
#include "Version.h"

#include "chat/DatagramSocket.h"
#include "core/Controls.h"
#include "core/Services.h"

#include <QApplication>
#include <QIcon>
#include <QSocketNotifier>
#include <QWindow>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int signalPipe[2] = {-1, -1};

// Ended by the desktop, the program is gone within this time whatever it is doing: the
// store's last write takes a moment, and nothing else is waited for.
constexpr unsigned EndWithinSeconds = 3;

void onSignal(int)
{
    // Only what a signal handler may do: the game hears of it through the pipe, and the
    // alarm (whose default action ends the process) ends it should the game not get to it.
    static volatile std::sig_atomic_t heard = 0;
    if (!heard) {
        heard = 1;
        ::alarm(EndWithinSeconds);
    }
    const char c = 1;
    [[maybe_unused]] auto n = ::write(signalPipe[1], &c, 1);
}

// For the launch benchmark: the moment the first window (the splash) is on the screen goes
// to stderr once, as "shown <CLOCK_MONOTONIC in ns>", then the filter removes itself.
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
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("PIMBLETON_SHOWN_CLOCK"))
        app.installEventFilter(new FirstExposeClock(&app));
    QApplication::setApplicationName(QStringLiteral("Pimbleton"));
    QApplication::setOrganizationName(QStringLiteral("Pimbleton"));
    QApplication::setApplicationVersion(Version::Number);
    QApplication::setDesktopFileName(Version::AppId);
    // The desktop's language (LANGUAGE, LC_ALL, LANG) where the game speaks it, else English.
    Translations::install(QLocale::system());
    useGameFont();

    auto services = makeRealServices();
    GameApp game(*services, makeUdpSocket);

    // Ended by the desktop (log-out, kill): what the player did is written first. Heard
    // once, also inside a message box's loop; the program then ends at once.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) == 0) {
        auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, [notifier, &game] {
            notifier->setEnabled(false);
            game.endedByDesktop();
        });
        std::signal(SIGALRM, SIG_DFL);
        std::signal(SIGTERM, onSignal);
        std::signal(SIGINT, onSignal);
        std::signal(SIGHUP, onSignal);
    }

    QApplication::setWindowIcon(QIcon(picturePath(QStringLiteral("app-icon"))));
    game.start();
    app.exec();
    // Only a quit that bypassed the game's own ways out comes here: it ends the same way.
    game.endedByDesktop();
    return 0;
}
