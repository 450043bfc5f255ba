#include "Dialogs.h"

#include "Controls.h"
#include "Ending.h"
#include "Scheduler.h"

#include <QApplication>
#include <QIcon>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {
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
    if (ending_.hasEnded())
        return;
    GamePause pause(scheduler_); // game time stands still while the box is open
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
    if (ending_.hasEnded())
        return std::nullopt;
    GamePause pause(scheduler_); // game time stands still while the box is open
    QInputDialog box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setInputMode(QInputDialog::TextInput);
    box.setTextValue(defaultText.left(InputLength));
    if (auto* edit = box.findChild<QLineEdit*>())
        edit->setMaxLength(InputLength);
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}
