/*
 * Replaces Qt's accessible interfaces for chosen widgets, so a screen reader hears what a window
 * means rather than its bare widget tree. Each public function marks a widget with a dynamic
 * property and drops any interface already made for it. The factory is installed on first use. The
 * next time Qt asks for that widget's interface, the factory reads the properties and picks one of
 * four interfaces, or returns null so that Qt's own applies. A property set after an interface
 * exists has no effect on the choice until that interface is renewed.
 */
#include "ScreenReader.h"

#include "Controls.h"

#include "rules/core/NumberText.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>

namespace {

// The factory reads these properties when it picks an interface, and PhraseInterface and
// HeardChildren read them again each time they answer.
constexpr const char* PhraseProperty = "pimbleton_phrase";
constexpr const char* PhraseContextProperty = "pimbleton_phraseContext";
constexpr const char* PassedByProperty = "pimbleton_passedBy";
constexpr const char* PassesByProperty = "pimbleton_passesBy";
constexpr const char* PressAfterAnswerProperty = "pimbleton_pressAfterAnswer";

// A figure's label, named with its whole phrase.
class PhraseInterface : public QAccessibleWidget {
public:
    explicit PhraseInterface(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        // The name is rebuilt from the label's current text on each query. Without a context, the
        // phrase is a QString with %1 filled in: the phrase "Time left: %1 hours" and the text
        // "24" give "Time left: 24 hours".
        auto* label = static_cast<QLabel*>(widget());
        if (t == QAccessible::Name) {
            const QVariant context = label->property(PhraseContextProperty);
            if (!context.isValid())
                return label->property(PhraseProperty).toString().arg(label->text());
            // With a context, the phrase is stored as bytes, the untranslated source. It is
            // translated with the count that count() takes from the label's text as the plural
            // selector, and then %1 is filled in.
            return QCoreApplication::translate(context.toByteArray().constData(),
                                               label->property(PhraseProperty).toByteArray().constData(), nullptr,
                                               count(label->text()))
                .arg(label->text());
        }
        return QAccessibleWidget::text(t);
    }
};

// A clickable label: a button that a screen reader presses as a click does. It is named by
// its accessible name, else by its text.
class PressableInterface : public QAccessibleWidget {
public:
    explicit PressableInterface(ClickLabel* label) : QAccessibleWidget(label, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        // An accessible name set on the label wins. Otherwise the label's text is used with its
        // whitespace collapsed, so "  Feed\n me " is heard as "Feed me".
        QString said = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && said.isEmpty())
            said = static_cast<QLabel*>(widget())->text().simplified();
        return said;
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override
    {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // After the bus has had its answer: the press may open a message box that waits.
        auto* label = static_cast<ClickLabel*>(widget());
        // A disabled label ignores the press. The press is queued, so doAction returns, and the
        // screen reader has its answer, before press runs.
        if (label->isEnabled())
            QMetaObject::invokeMethod(label, &ClickLabel::press, Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        return action == pressAction() ? QStringList{QStringLiteral("Space")}
                                       : QAccessibleWidget::keyBindingsForAction(action);
    }
};

// A button that a screen reader presses by a click that follows the answer.
class AnsweringButtonInterface : public QAccessibleWidget {
public:
    explicit AnsweringButtonInterface(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        QString said = QAccessibleWidget::text(t);
        // Falls back to the button's text with its mnemonic ampersands dropped: "&Connect" is
        // heard as "Connect".
        if (t == QAccessible::Name && said.isEmpty())
            said = button()->text().remove(QLatin1Char('&'));
        return said;
    }
    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        st.pressed = button()->isDown();
        return st;
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override
    {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // Queued like the label's press, so the click runs after the answer; a disabled button is
        // left alone.
        if (button()->isEnabled())
            QMetaObject::invokeMethod(button(), &QAbstractButton::click, Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString& action) const override
    {
        return action == pressAction() ? QStringList{QStringLiteral("Space")}
                                       : QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A widget whose children are heard, all but those passed by.
class HeardChildren : public QAccessibleWidget {
public:
    explicit HeardChildren(QWidget* w) : QAccessibleWidget(w, QAccessible::Client) {}

    // Count, child and index all work over the same filtered list, rebuilt on each call, so they
    // agree even as children come and go.
    int childCount() const override { return int(heard().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = heard();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index))
                                                     : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // A null child, or one not in the heard list, gives -1.
        return child ? int(heard().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    QList<QWidget*> heard() const
    {
        QList<QWidget*> children;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            // Top-level windows and menus parented here are left out, along with the widgets
            // marked as passed by.
            if (w && !w->isWindow() && !qobject_cast<QMenu*>(w) && !w->property(PassedByProperty).toBool())
                children << w;
        }
        return children;
    }
};

// The checks run in this order. A label with a phrase is heard as a phrase even if it is also a
// ClickLabel or passes its children by. A widget that matches none gets null, and Qt uses its own
// interface.
QAccessibleInterface* interfaceFor(const QString&, QObject* object)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return nullptr;
    if (auto* label = qobject_cast<QLabel*>(w); label && label->property(PhraseProperty).isValid())
        return new PhraseInterface(label);
    if (w->property(PassesByProperty).toBool())
        return new HeardChildren(w);
    if (auto* clickable = qobject_cast<ClickLabel*>(w))
        return new PressableInterface(clickable);
    if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->property(PressAfterAnswerProperty).toBool())
        return new AnsweringButtonInterface(button);
    return nullptr;
}

void installOnce()
{
    // The lambda runs only on the first call, so the factory is installed once however many
    // widgets are marked.
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    Q_UNUSED(installed);
}

// A widget may have been given its interface already (a label has one once it has a
// text): it is made afresh, through the factory above, the next time it is asked for.
void renew(QWidget* w)
{
    // Only a widget that already has an interface is affected. Deleting that interface by its id
    // makes Qt ask the factories again on the next query.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(w))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

void hearAsPhrase(QLabel* value, const QString& phrase, std::initializer_list<QWidget*> wordsAround)
{
    installOnce();
    // The property is set before renew, so the interface made afresh sees it.
    value->setProperty(PhraseProperty, phrase);
    renew(value);
    for (QWidget* w : wordsAround)
        passBy(w);
}

void hearAsCountedPhrase(QLabel* value, const char* context, const char* phrase,
                         std::initializer_list<QWidget*> wordsAround)
{
    // The context is set first, so the interface made inside hearAsPhrase already takes the
    // translated branch. The phrase is then stored again as bytes, which that branch reads as the
    // source text.
    value->setProperty(PhraseContextProperty, QByteArray(context));
    hearAsPhrase(value, QString::fromUtf8(phrase), wordsAround);
    value->setProperty(PhraseProperty, QByteArray(phrase));
}

void passBy(QWidget* widget)
{
    installOnce();
    widget->setProperty(PassedByProperty, true);
    // The parent is marked and renewed only the first time any of its children is passed by. Later
    // children need only their own property, because HeardChildren reads it on every query.
    if (QWidget* parent = widget->parentWidget(); parent && !parent->property(PassesByProperty).toBool()) {
        parent->setProperty(PassesByProperty, true);
        renew(parent);
    }
}

void hearAsButton(ClickLabel* label)
{
    installOnce();
    // Nothing needs marking: the factory picks PressableInterface for a ClickLabel that no earlier
    // check catches, so only the cached interface is dropped.
    renew(label);
}

void pressAfterAnswer(QAbstractButton* button)
{
    installOnce();
    button->setProperty(PressAfterAnswerProperty, true);
    renew(button);
}
