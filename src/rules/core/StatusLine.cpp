/*
 * Builds the tray line from the mood, the hours left and the funds. StatusLine rebuilds it
 * whenever the time field, the funds field or the mood changes, and emits only when the text
 * differs.
 */
#include "StatusLine.h"

#include "GameState.h"
#include "Mood.h"
#include "NumberText.h"

#include <QCoreApplication>

QString statusLine(const Mood& mood, const QString& hours, const QString& funds)
{
    // Exactly "1" takes the singular text. Any other text uses the plural form picked by
    // count(hours), with the number written by shownNumber.
    const QString left = hours == QLatin1String("1")
                             ? QCoreApplication::translate("StatusLine", "1 hour left")
                             : QCoreApplication::translate("StatusLine", "%1 hours left", nullptr, count(hours))
                                   .arg(shownNumber(hours));
    return QCoreApplication::translate("StatusLine", "%1 - %2 - $%3 funds").arg(mood.told(), left, shownMoney(funds));
}

StatusLine::StatusLine(GameState& game, MoodWatch& mood, QObject* parent) : QObject(parent), game_(game), mood_(mood)
{
    connect(game_.lblTime, &StatusField::changed, this, &StatusLine::check);
    connect(game_.lblFunds, &StatusField::changed, this, &StatusLine::check);
    connect(&mood_, &MoodWatch::changed, this, &StatusLine::check);
    // Held from the start, so the first check emits only on a real change.
    text_ = statusLine(mood_.mood(), game_.lblTime->text(), game_.lblFunds->text());
}

void StatusLine::check()
{
    const QString text = statusLine(mood_.mood(), game_.lblTime->text(), game_.lblFunds->text());
    if (text == text_)
        return;
    text_ = text;
    emit changed(text_);
}
