// The smallest useful Qt Widgets program: one window with a label repainted every 100 ms.
#include <QApplication>
#include <QLabel>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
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
