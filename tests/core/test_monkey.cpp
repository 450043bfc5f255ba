/*
 * Plays the game at random from four fixed seeds, checking after every action that nothing shows
 * nan or inf and that the main window agrees with the store. Monkey holds the fixture, one seeded
 * generator and a restart count. Every random choice, including the answers given to input
 * dialogs, goes through pick, so a run's choices depend only on the seed. Each step acts, settles
 * the event loop and restarts the program on the same store if it ended, before any check runs.
 */
#include "GameFixture.h"

#include "rules/core/GameState.h"
#include "windows/main/frmMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <random>

// Random play: thousands of clicks on every enabled named control of every open window, menu
// entries, typed text, hostile answers to input boxes and time passing, from fixed seeds.
// Nothing may crash, no window may show "nan" or "inf", and while a game runs the store and
// the main window must agree on every value the main window keeps.
class MonkeyTest : public QObject {
    Q_OBJECT

    struct Monkey {
        // Held by reference, so a Monkey must not outlive the fixture it was built on.
        GameFixture& f;
        std::mt19937 rng;
        int restarts = 0;

        // Returns a value in 0..n-1; n must be at least 1, which is why callers check for empty
        // lists first.
        int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

        static QStringList hostile()
        {
            // Empty, non-numeric, overflowing, negative, hex, padded, tiny, non-ASCII digits, a
            // thousand nines, a comma decimal, a trailing newline, format specifiers and markup,
            // mixed with ordinary amounts.
            return {QString(), QStringLiteral("abc"), QStringLiteral("1e400"), QStringLiteral("nan"),
                    QStringLiteral("-5"), QStringLiteral("0x10"), QStringLiteral(" 12 "), QStringLiteral("1e-300"),
                    QStringLiteral("Infinity"), QString(1000, QLatin1Char('9')), QString::fromUtf8("\u0661\u0662"),
                    QStringLiteral("1000"), QStringLiteral("1000.00"), QStringLiteral("100"), QStringLiteral("0"),
                    QStringLiteral("0.5"), QStringLiteral("12,5"), QStringLiteral("12\n"), QStringLiteral("%s%n"),
                    QStringLiteral("<b>bold</b>"), QStringLiteral("MWFW-GWCW-e38029267"), QStringLiteral("240")};
        }

        QString anyText()
        {
            const QStringList texts = hostile();
            // Each of the 22 texts is equally likely.
            return texts[pick(texts.size())];
        }

        QList<QWidget*> openWindows() const
        {
            QList<QWidget*> out;
            for (const QString& name : f.windows().openNames())
                if (QWidget* w = f.window(name))
                    out << w;
            return out;
        }

        // The program ended (or has no window left): it is started again on the same store.
        void restartIfEnded(int& endings)
        {
            // Nothing happens while the ending count is unchanged and a window is still open; a
            // new ending or an empty screen triggers a restart.
            if (f.ending().count == endings && !openWindows().isEmpty())
                return;
            // Recording the count keeps one ending from causing a restart on every later call.
            endings = f.ending().count;
            ++restarts;
            // The store is kept, so whatever the ended program left stored carries into the new
            // run.
            f.newRun();
            f.open(Window::frmSplash);
        }

        void act()
        {
            const QList<QWidget*> windows = openWindows();
            if (windows.isEmpty())
                return;
            // Ten outcomes: 0–1 wait (20%), 2 a menu action, 3 typed text, 4 a held press when the
            // target is a button, and 5–9 a click; a 4 that lands on a ClickLabel becomes a plain
            // click.
            const int what = pick(10);
            if (what < 2) {
                // Waits anywhere from 0 to 60000 ms inclusive.
                f.advance(pick(60001));
                return;
            }
            QWidget* w = windows[pick(windows.size())];
            if (what == 2) {
                const auto actions = w->findChildren<QAction*>();
                QList<QAction*> named;
                for (QAction* a : actions)
                    if (!a->objectName().isEmpty() && a->isEnabled())
                        named << a;
                if (!named.isEmpty())
                    named[pick(named.size())]->trigger();
                return;
            }
            if (what == 3) {
                const auto edits = w->findChildren<QLineEdit*>();
                if (!edits.isEmpty()) {
                    QLineEdit* e = edits[pick(edits.size())];
                    // A disabled or read-only field is not swapped for another, so this action may
                    // do nothing.
                    if (e->isEnabled() && !e->isReadOnly()) {
                        e->setText(anyText());
                        QTest::keyClick(e, Qt::Key_Return);
                    }
                }
                return;
            }
            QList<QWidget*> targets;
            for (QWidget* c : w->findChildren<QWidget*>()) {
                // Targets must be named, enabled and visible within their window, and only
                // buttons, ClickLabel and Picture widgets qualify.
                if (c->objectName().isEmpty() || !c->isEnabled() || !c->isVisibleTo(w))
                    continue;
                if (qobject_cast<QAbstractButton*>(c) || c->inherits("ClickLabel") || c->inherits("Picture"))
                    targets << c;
            }
            if (targets.isEmpty())
                return;
            QWidget* c = targets[pick(targets.size())];
            if (what == 4 && qobject_cast<QAbstractButton*>(c)) {
                // Held down for a while, as Egg Ball's buttons are.
                QTest::mousePress(c, Qt::LeftButton, {}, c->rect().center());
                // The hold lasts up to 2999 ms of game time, and the release is sent only if the
                // button is still visible afterwards.
                f.advance(pick(3000));
                if (c && c->isVisible())
                    QTest::mouseRelease(c, Qt::LeftButton, {}, c->rect().center());
                return;
            }
            // Buttons get click(), which emits clicked without pointer events; other targets get a
            // real mouse click at their centre.
            if (auto* b = qobject_cast<QAbstractButton*>(c))
                b->click();
            else
                QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
        }

        // While a game runs, every value the main window keeps equals its stored key.
        QString disagreement()
        {
            GameState* g = f.gameRunning() ? &f.game() : nullptr;
            if (!g)
                return {};
            // Each row pairs a field with its Statistics key and the default read when the key is
            // absent; with no Rent stored, lblRent2 must show "240".
            const struct { StatusField* field; QLatin1String key; const char* def; } kept[] = {
                {g->lblTime, Key::TimeLft, "24"}, {g->lblDays, Key::Days, "0"},
                {g->lblWeek, Key::RentDays, "7"}, {g->lblFunds, Key::Funds, "0"},
                {g->lblHappiness, Key::Happiness, "50"}, {g->lblTimePlay, Key::Time, "0"},
                {g->lblRent2, Key::Rent, "240"}, {g->lblFood, Key::FOOD, "0"},
            };
            for (const auto& k : kept) {
                const QString stored = f.store().GetSetting(Section::Statistics, k.key, QLatin1String(k.def));
                // The comparison is an exact string match, so "12" against "12.0" fails. Only the
                // first mismatch is reported, with both texts cut to 40 characters.
                if (stored != k.field->text())
                    return QStringLiteral("%1 shows \"%2\" but \"%3\" is stored as \"%4\"")
                        .arg(k.field->objectName(), k.field->text().left(40), k.key, stored.left(40));
            }
            return {};
        }

        QString nonsenseShown()
        {
            // Matches whole words in any case, so "NaN" and "Infinity" hit, while "info" does not
            // because no word boundary follows its "inf".
            static const QRegularExpression bad(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                                QRegularExpression::CaseInsensitiveOption);
            for (QWidget* w : openWindows()) {
                for (QLabel* l : w->findChildren<QLabel*>())
                    if (l->isVisibleTo(w) && bad.match(l->text()).hasMatch())
                        return w->objectName() + QLatin1Char('.') + l->objectName() + QStringLiteral(": ") + l->text();
            }
            return {};
        }
    };

private slots:
    void randomPlay_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("actions");
        // The total is split evenly across the four seeds by integer division: the default 20000
        // gives 5000 each, and 10 would give 2 each.
        const int total = qEnvironmentVariableIsSet("PIMBLETON_MONKEY_ACTIONS")
                              ? qEnvironmentVariableIntValue("PIMBLETON_MONKEY_ACTIONS")
                              : 20000;
        for (unsigned seed : {11u, 23u, 37u, 41u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed << total / 4;
    }
    void randomPlay()
    {
        QFETCH(unsigned, seed);
        QFETCH(int, actions);
        GameFixture f;
        Monkey monkey{f, std::mt19937(seed)};
        // One answer in six is no answer at all; the rest are hostile texts drawn from the same
        // generator.
        f.dialogs().answerer = [&monkey]() -> std::optional<QString> {
            if (monkey.pick(6) == 0)
                return std::nullopt;
            return monkey.anyText();
        };
        f.seed({{Key::FOOD, "20"}, {Key::Computer, "Yes"}});
        int endings = 0;
        f.open(Window::frmSplash);
        for (int i = 0; i < actions; ++i) {
            monkey.act();
            // Settling first lets deferred work finish, so the checks see its results.
            f.settle();
            // The restart comes before the checks, so they look at a running game or at none.
            monkey.restartIfEnded(endings);
            const QString wrong = monkey.disagreement();
            QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("after action %1: %2").arg(i).arg(wrong)));
            const QString shown = monkey.nonsenseShown();
            QVERIFY2(shown.isEmpty(), qPrintable(QStringLiteral("after action %1: %2").arg(i).arg(shown)));
        }
        qInfo("seed %u: %d actions, %d restarts, %d messages", seed, actions, monkey.restarts,
              int(f.dialogs().messages.size()));
    }
};

QTEST_MAIN(MonkeyTest)
#include "test_monkey.moc"
