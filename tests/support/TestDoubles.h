#pragma once

#include "rules/core/Dialogs.h"
#include "rules/core/Ending.h"
#include "rules/core/Random.h"
#include "rules/core/Scheduler.h"

#include <QList>
#include <QString>

#include <deque>
#include <functional>
#include <optional>
#include <random>

class Store;

// Game time follows a virtual clock that only advance() moves.
class VirtualScheduler : public Scheduler {
    Q_OBJECT
public:
    qint64 now() const override { return firing_ >= 0 ? firing_ : now_; }
    // Moves game time forward by ms, firing every due tick on the way. While paused, game
    // time stands still and nothing happens.
    void advance(qint64 ms);

private:
    qint64 now_ = 0;
};

// Records every message box and answers input boxes from a script. Game time stands still
// while a box is "open", as with the real boxes.
class ScriptedDialogs : public Dialogs {
public:
    struct Message {
        QString text;
        int style;
        QString title;
    };
    struct Input {
        QString prompt;
        QString title;
        QString defaultText;
    };

    explicit ScriptedDialogs(Scheduler& scheduler) : scheduler_(scheduler) {}

    void message(const QString& text, Style style, const QString& title) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override;

    // The next input boxes are answered with these, in order; nothing means Cancel.
    void answer(std::optional<QString> text) { answers_.push_back({text.has_value(), text.value_or(QString())}); }
    // Runs while any box is open (for example to let time pass meanwhile).
    std::function<void()> whileOpen;
    // Answers input boxes once the scripted answers are used up (nothing: Cancel).
    std::function<std::optional<QString>()> answerer;

    QList<Message> messages;
    QList<Input> inputs;
    QStringList texts() const;
    QString last() const { return messages.isEmpty() ? QString() : messages.last().text; }
    void clear() { messages.clear(), inputs.clear(); }

private:
    Scheduler& scheduler_;
    std::deque<std::pair<bool, QString>> answers_; // confirmed?, text
};

// Draws from a script first, then from a generator with a fixed seed.
class FixedRandom : public Random {
public:
    void seedFromClock() override { ++seedings; }
    double next() override;
    void draws(std::initializer_list<double> values) { script_.insert(script_.end(), values); }

    int seedings = 0;

private:
    std::deque<double> script_;
    std::mt19937_64 engine_{20260101};
};

// "End the program at once", observed instead of done: the store is flushed as the real
// ending flushes it.
class RecordingEnding : public Ending {
public:
    explicit RecordingEnding(Store& store) : store_(store) {}
    void endNow() override;
    int count = 0;

private:
    Store& store_;
};
