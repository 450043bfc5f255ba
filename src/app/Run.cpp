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

void onSignal(int)
{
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

    // Ended by the desktop (log-out, kill): what the player did is written first.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) == 0) {
        auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, [&services] { services->ending().endNow(); });
        std::signal(SIGTERM, onSignal);
        std::signal(SIGINT, onSignal);
        std::signal(SIGHUP, onSignal);
    }

    GameApp game(*services, makeUdpSocket, std::make_unique<DBusNotificationBus>());
    QApplication::setWindowIcon(QIcon(picturePath(QStringLiteral("app-icon"))));
    if (beforeStart)
        beforeStart(game, *services);
    game.start();
    const int code = app.exec();
    services->store().flush();
    return code;
}
