#include "GameApp.h"
#include "RealServices.h"
#include "Version.h"

#include "chat/DatagramSocket.h"
#include "core/Controls.h"
#include "core/Services.h"

#include <QApplication>
#include <QFont>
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

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pimbleton"));
    QApplication::setOrganizationName(QStringLiteral("Pimbleton"));
    QApplication::setApplicationVersion(Version::Number);
    QApplication::setDesktopFileName(Version::AppId);
    QFont font = QApplication::font();
    // Tahoma where installed; else the sans-serif nearest to it in shape and width.
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("Sans Serif")});
    QApplication::setFont(font);

    auto services = makeRealServices();

    // Ended by the desktop (log-out, kill): what the player did is written first.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) == 0) {
        auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, [&services] { services->ending().endNow(); });
        std::signal(SIGTERM, onSignal);
        std::signal(SIGINT, onSignal);
        std::signal(SIGHUP, onSignal);
    }

    GameApp game(*services, makeUdpSocket);
    QApplication::setWindowIcon(QIcon(picturePath(QStringLiteral("app-icon"))));
    game.start();
    const int code = app.exec();
    services->store().flush();
    return code;
}
