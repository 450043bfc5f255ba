// The smallest useful Qt Widgets program: one window with a label repainted every 100 ms.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <ctime>

namespace {
// The same hook as the test-only build of the game (tests/hooked/main.cpp), for the launch
// benchmark: the moment the window is first on the screen goes to stderr once, as
// "shown <CLOCK_MONOTONIC in ns>".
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
    QLabel label(QStringLiteral("0"));
    label.setWindowTitle(QStringLiteral("Minimal"));
    label.resize(344, 407);
    label.show();
    int n = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &label, [&] { label.setText(QString::number(++n)); });
    timer.start(100);
    return app.exec();
}
