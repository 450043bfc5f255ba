/*
 * Holds a game value as text, tells the views when it changes and then runs the field's reaction.
 * shownValue turns the held English text into what a window shows.
 */
#include "StatusField.h"

#include "JobLadder.h"
#include "NumberText.h"

#include <QCoreApplication>

StatusField::StatusField(const QString& name, const QString& initial, QObject* parent) : QObject(parent), text_(initial)
{
    setObjectName(name);
}

double StatusField::value() const
{
    return toNumber(text_);
}

void StatusField::setText(const QString& text)
{
    // The same text returns here with no signal and no reaction, so a reaction that sets its own
    // field to the same text stops here.
    if (text == text_)
        return;
    text_ = text;
    emit changed(text_);
    if (reaction_)
        reaction_();
}

void StatusField::setValue(double v)
{
    setText(numberText(v));
}

namespace {
// The words lblStatus holds, for the translators.
[[maybe_unused]] constexpr const char* statusWords[] = {
    QT_TRANSLATE_NOOP("StatusField", "Good"),
    QT_TRANSLATE_NOOP("StatusField", "Hungry!"),
    QT_TRANSLATE_NOOP("StatusField", "Unhappy"),
};
} // namespace

QString shownValue(const QString& held)
{
    const QByteArray key = held.toUtf8();
    const QString status = QCoreApplication::translate("StatusField", key.constData());
    // A source text with no translation comes back unchanged, so a difference means it was a
    // status word.
    if (status != held)
        return status;
    const QString title = shownJobTitle(held);
    return title != held ? title : shownNumber(held);
}
