/*
 * The clock fires due ticks up to a target and stops where a tick opened a box. The dialogs pause
 * the clock while a box is open and answer inputs from a queue, then from answerer. FixedRandom
 * hands out scripted draws before seeded ones.
 */
#include "TestDoubles.h"

#include "rules/core/Store.h"

void VirtualScheduler::advance(qint64 ms)
{
    if (isPaused())
        return;
    const qint64 target = now_ + ms;
    runUntil(target);
    // A dialog opened by a tick stops the clock where that tick fired.
    if (!isPaused())
        now_ = target;
}

void ScriptedDialogs::message(const QString& text, Style style, const QString& title)
{
    // The clock is paused for the whole time the box is open, whileOpen included.
    scheduler_.pause();
    messages.append({text, style, title});
    if (whileOpen)
        whileOpen();
    scheduler_.resume();
}

std::optional<QString> ScriptedDialogs::input(const QString& prompt, const QString& title,
                                              const QString& defaultText)
{
    scheduler_.pause();
    inputs.append({prompt, title, defaultText});
    if (whileOpen)
        whileOpen();
    scheduler_.resume();
    if (answers_.empty())
        return answerer ? answerer() : std::nullopt;
    const auto [confirmed, text] = answers_.front();
    answers_.pop_front();
    // A scripted Cancel gives nothing, whatever text was queued with it.
    if (!confirmed)
        return std::nullopt;
    return text;
}

QStringList ScriptedDialogs::texts() const
{
    QStringList out;
    for (const auto& m : messages)
        out << m.text;
    return out;
}

double FixedRandom::next()
{
    if (!script_.empty()) {
        const double x = script_.front();
        script_.pop_front();
        return x;
    }
    // Once the script runs out, draws come from the seeded generator, uniform in [0, 1).
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

void RecordingEnding::endNow()
{
    ended_ = true;
    ++count;
    store_.flush();
}
