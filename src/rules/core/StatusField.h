#pragma once

#include <QObject>
#include <QString>

#include <functional>

// A status field of the game: a value held as text. Setting a different text runs the
// field's reaction at once, inside the setter; a reaction may set fields again, its own
// included, and so run nested before the outer setter returns.
class StatusField : public QObject {
    Q_OBJECT
public:
    StatusField(const QString& name, const QString& initial, QObject* parent);

    const QString& text() const { return text_; }
    double value() const;
    void setText(const QString& text);
    void setValue(double v);

    void setReaction(std::function<void()> reaction) { reaction_ = std::move(reaction); }

signals:
    // After the text changed (and before the reaction runs): the views follow it.
    void changed(const QString& text);

private:
    QString text_;
    std::function<void()> reaction_;
};

// A field's value as a window shows it, in the player's language: the status words ("Good",
// "Hungry!", "Unhappy") and the job titles are translated, numbers are written as the
// language writes them (shownNumber). The field itself keeps the English text that the rules
// compare.
QString shownValue(const QString& held);
