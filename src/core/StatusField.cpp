/*
 * A named QObject holding one text value. It reports real changes through the changed signal and
 * then through the reaction callback.
 */
#include "StatusField.h"

#include "NumberText.h"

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
    // Equal text returns early, so setting an unchanged value neither emits nor reacts.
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
