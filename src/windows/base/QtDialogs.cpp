#include "QtDialogs.h"

#include "Controls.h"
#include "rules/core/Ending.h"
#include "rules/core/Scheduler.h"

#include <QApplication>
#include <QIcon>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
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
    // Made on the heap and watched: a window that goes while its box is open takes the box
    // with it.
    QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box->setTextFormat(Qt::PlainText);
    if (const QString picture = pictureFor(style); !picture.isEmpty()) {
        const qreal ratio = box->devicePixelRatioF();
        QPixmap icon = QIcon(picturePath(picture)).pixmap(QSize(32, 32), ratio);
        box->setIconPixmap(icon);
    }
    box->button(QMessageBox::Ok)->setIcon(QIcon());
    box->exec();
    delete box.data();
}

std::optional<QString> QtDialogs::input(const QString& prompt, const QString& title, const QString& defaultText)
{
    if (ending_.hasEnded())
        return std::nullopt;
    GamePause pause(scheduler_); // game time stands still while the box is open
    QPointer<QInputDialog> box = new QInputDialog(QApplication::activeWindow());
    box->setWindowTitle(title);
    box->setLabelText(prompt);
    box->setInputMode(QInputDialog::TextInput);
    box->setTextValue(defaultText.left(InputLength));
    if (auto* edit = box->findChild<QLineEdit*>())
        edit->setMaxLength(InputLength);
    const bool confirmed = box->exec() == QDialog::Accepted;
    if (!box)
        return std::nullopt;
    const QString typed = box->textValue();
    delete box.data();
    if (!confirmed)
        return std::nullopt;
    return typed;
}
