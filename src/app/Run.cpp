#include "Run.h"

#include "DBusNotificationBus.h"
#include "GameApp.h"
#include "RealServices.h"
#include "Translations.h"
#include "Version.h"

#include "rules/chat/DatagramSocket.h"
#include "windows/base/Controls.h"
#include "rules/core/Services.h"

#include <QApplication>
#include <QIcon>
#include <QSocketNotifier>

#include <csignal>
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
} // namespace

int runGame(int argc, char** argv, const std::function<void(GameApp&, Services&)>& beforeStart)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pimbleton"));
    QApplication::setOrganizationName(QStringLiteral("Pimbleton"));
    QApplication::setApplicationVersion(Version::Number);
    QApplication::setDesktopFileName(Version::AppId);
    // The desktop's language (LANGUAGE, LC_ALL, LANG) where the game speaks it, else English.
    Translations::install(QLocale::system());
    useGameFont();

    auto services = makeRealServices();
    GameApp game(*services, makeUdpSocket, std::make_unique<DBusNotificationBus>());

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
    if (beforeStart)
        beforeStart(game, *services);
    game.start();
    app.exec();
    // Only a quit that bypassed the game's own ways out comes here: it ends the same way.
    game.endedByDesktop();
    return 0;
}
