#include "Dialogs.h"

#include "Scheduler.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {
// Game time stands still while a box is open.
struct PauseGame {
    explicit PauseGame(Scheduler& s) : s(s) { s.pause(); }
    ~PauseGame() { s.resume(); }
    Scheduler& s;
};

QMessageBox::Icon iconFor(int style)
{
    switch (style) {
    case Dialogs::Critical:
        return QMessageBox::Critical;
    case Dialogs::Exclamation:
        return QMessageBox::Warning;
    case Dialogs::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}
} // namespace

void QtDialogs::message(const QString& text, int style, const QString& title)
{
    PauseGame pause(scheduler_);
    QMessageBox box(iconFor(style), title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::optional<QString> QtDialogs::input(const QString& prompt, const QString& title,
                                        const QString& defaultText)
{
    PauseGame pause(scheduler_);
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), title, prompt,
                                               QLineEdit::Normal, defaultText, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}
