/*
 * Answers questions put to the Magic 8 Ball: an empty or just-asked question is refused, and any
 * other draws one of six answers, scores 3 and keeps that answer for reply().
 */
#include "MagicBall.h"

#include "rules/core/NumberText.h"
#include "rules/core/Services.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The Magic 8 Ball's answers, by the number drawn. The playtime window speaks them.
const char* const Answers[6] = {
    QT_TRANSLATE_NOOP("frmPlay", "It is most probable"),
    QT_TRANSLATE_NOOP("frmPlay", "Definately not."),
    QT_TRANSLATE_NOOP("frmPlay", "Yes, it is most certain."),
    QT_TRANSLATE_NOOP("frmPlay", "It is not possible."),
    QT_TRANSLATE_NOOP("frmPlay", "I am uncertain of the question."),
    QT_TRANSLATE_NOOP("frmPlay", "I am not sure of the answer."),
};

} // namespace

QString MagicBall::answerFor(int number)
{
    // A number outside 1 to 6 is clamped onto the nearest end: 0 reads answer 1, 9 reads answer 6.
    return QCoreApplication::translate("frmPlay", Answers[std::clamp(number, 1, 6) - 1]);
}

Answer MagicBall::ask(const QString& question)
{
    // The clock seeds the generator even when the question is refused.
    s.random().seedFromClock();
    if (question.isEmpty())
        return Answer::refusal(QCoreApplication::translate("frmPlay", "You need to ask me a question!"));
    if (question == last_)
        return Answer::refusal(QCoreApplication::translate("frmPlay", "You just asked that question!"));
    const int number = int(Int(s.random().next() * 6)) + 1;
    s.add(Key::Score, 3);
    reply_ = answerFor(number);
    last_ = question;
    return Answer::doneWith({});
}
