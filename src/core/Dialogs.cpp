#include "Dialogs.h"

#include "Controls.h"
#include "Scheduler.h"

#include <QApplication>
#include <QIcon>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {
// Game time stands still while a box is open.
struct PauseGame {
    explicit PauseGame(Scheduler& s) : s(s) { s.pause(); }
    ~PauseGame() { s.resume(); }
    Scheduler& s;
};

// The style's icon, drawn from the game's own pictures so that it stays crisp at any scale.
QString pictureFor(Dialogs::Style style)
{
    switch (style) {
    case Dialogs::Critical:
        return QStringLiteral("no-entry");
    case Dialogs::Exclamation:
        return QStringLiteral("warning");
    case Dialogs::Information:
        return QStringLiteral("information");
    default:
        return {};
    }
}
} // namespace

void QtDialogs::message(const QString& text, Style style, const QString& title)
{
    PauseGame pause(scheduler_);
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    if (const QString picture = pictureFor(style); !picture.isEmpty()) {
        const qreal ratio = box.devicePixelRatioF();
        QPixmap icon = QIcon(picturePath(picture)).pixmap(QSize(32, 32), ratio);
        box.setIconPixmap(icon);
    }
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

std::optional<QString> QtDialogs::input(const QString& prompt, const QString& title, const QString& defaultText)
{
    PauseGame pause(scheduler_);
    bool ok = false;
    const QString text =
        QInputDialog::getText(QApplication::activeWindow(), title, prompt, QLineEdit::Normal, defaultText, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}
