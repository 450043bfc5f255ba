// Long translated texts fit their places: in every window, in English, German and French,
// no label's or button's text is wider (or, wrapped, taller) than the place the window gives
// it, measured with the widget's own font as fitText left it. Each window's buttons and each
// menu keep accelerators on letters of their own. Run at 100 % and, as a second test, 200 %.
#include "GameFixture.h"

#include "app/GameApp.h"
#include "app/Translations.h"
#include "rules/core/GameState.h"
#include "rules/core/StatusField.h"
#include "rules/core/WindowNames.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTest>
#include <QTextBoundaryFinder>

namespace {

const QLatin1String allWindows[] = {
    Window::frmSplash,  Window::frmMain,   Window::frmWork,       Window::frmBank,   Window::frmHome,
    Window::frmStore,   Window::frmCleaner, Window::frmElectric,  Window::frmFactory, Window::frmCircus,
    Window::frmStatistics, Window::frmInfo, Window::frmYear,      Window::frmWOW,    Window::frmRob,
    Window::frmFinish,  Window::frmEnd,    Window::frmReset,      Window::frmDiary,  Window::frmTalk,
    Window::frmPlay,    Window::frmOptions, Window::frmAbout,     Window::frmHelp,   Window::frmWeb,
    Window::frmMaker,   Window::frmWelcome,
};

// The text as drawn: without its accelerator marks.
QString drawn(QString text)
{
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(u'\x01', u'&');
}

// What does not fit in one widget, or nothing.
QString overflow(QWidget* w)
{
    const QRect room = w->contentsRect();
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().isEmpty() || l->textFormat() == Qt::RichText)
            return {};
        const QString text = l->text();
        if (l->wordWrap()) {
            const int needed = l->heightForWidth(l->width());
            if (needed > l->height())
                return QStringLiteral("%1 px high in %2").arg(needed).arg(l->height());
            // A piece between two places where the line may break, wider than the line, is
            // cut, not wrapped. Those places are the language's own (Japanese breaks between
            // letters, not at blanks).
            QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
            for (qsizetype from = 0, to = breaks.toNextBoundary(); to != -1; from = to, to = breaks.toNextBoundary()) {
                const QString word = text.mid(from, to - from).trimmed();
                if (l->fontMetrics().horizontalAdvance(word) > room.width())
                    return QStringLiteral("the word \"%1\" is wider than %2 px").arg(word).arg(room.width());
            }
            return {};
        }
        const QSize needed = l->fontMetrics().size(Qt::TextShowMnemonic, text);
        if (needed.width() > room.width() || needed.height() > room.height())
            return QStringLiteral("%1x%2 px in %3x%4")
                .arg(needed.width())
                .arg(needed.height())
                .arg(room.width())
                .arg(room.height());
        return {};
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (b->text().isEmpty())
            return {};
        const int margin = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
        const int needed = b->fontMetrics().horizontalAdvance(drawn(b->text())) + margin;
        if (needed > b->width())
            return QStringLiteral("%1 px wide in %2").arg(needed).arg(b->width());
    }
    return {};
}

QStringList overflows(QWidget* window)
{
    QStringList found;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        if (const QString why = overflow(w); !why.isEmpty()) {
            const QString text = qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                            : qobject_cast<QAbstractButton*>(w)->text();
            found << QStringLiteral("%1.%2 \"%3\": %4").arg(window->objectName(), w->objectName(), text, why);
        }
    }
    return found;
}

// Accelerator letters used twice among the given texts.
QStringList clashes(const QString& where, const QStringList& texts)
{
    QStringList found;
    QHash<QChar, QString> taken;
    for (const QString& text : texts) {
        const int at = text.indexOf(QRegularExpression(QStringLiteral("&(?!&)")));
        if (at < 0 || at + 1 >= text.size())
            continue;
        const QChar key = text.at(at + 1).toLower();
        if (taken.contains(key))
            found << QStringLiteral("%1: \"%2\" and \"%3\" share %4").arg(where, taken[key], text, key);
        else
            taken.insert(key, text);
    }
    return found;
}

} // namespace

class L10nFitTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { useGameFont(); }
    void cleanup() { Translations::install(QLocale(QLocale::English)); }

    void languages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QStringLiteral("en");
        for (const QString& language : Translations::languages())
            QTest::newRow(qPrintable(language)) << language;
    }

    void everyTextFitsItsPlace_data() { languages_data(); }
    void everyTextFitsItsPlace()
    {
        QFETCH(QString, language);
        QCOMPARE(Translations::install(QLocale(language)), language);
        QStringList found;
        for (QLatin1String name : allWindows) {
            GameFixture f;
            f.seed({{Key::Computer, "Yes"}, {Key::FOOD, "5"}});
            if (name != Window::frmSplash)
                f.startGame();
            QWidget* w = f.open(name);
            QVERIFY2(w, qPrintable(name));
            w->setObjectName(name);
            QCoreApplication::processEvents();
            found << overflows(w);
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // The main window's panel reads cleanly with long figures: each figure's caption, value
    // and unit keep clear of the next column's (no "24 Stunden Tage: 0"), and no text of the
    // panel is set smaller than the panel's own type.
    void mainPanelReadsCleanly_data() { languages_data(); }
    void mainPanelReadsCleanly()
    {
        QFETCH(QString, language);
        QCOMPARE(Translations::install(QLocale(language)), language);
        GameFixture f;
        f.seed({{Key::FOOD, "100"}, {Key::Funds, "10000.95"}, {Key::Days, "365"}});
        f.startGame();
        QWidget* main = f.window(Window::frmMain);
        auto* panel = main->findChild<QFrame*>(QStringLiteral("statusPanel"));
        QVERIFY(panel);
        auto* grid = qobject_cast<QGridLayout*>(panel->layout());
        QVERIFY(grid);
        // Clear of the next column by at least two blanks of the panel's type, and within the
        // panel.
        const int clear = panel->fontMetrics().horizontalAdvance(QStringLiteral("  "));
        QStringList found;
        for (const char* status : {"Good", "Hungry!", "Unhappy"}) {
            f.game().lblStatus->setText(QLatin1String(status));
            QCoreApplication::processEvents();
            grid->activate();
            for (int row = 0; row < 2; ++row)
                for (int col = 0; col < 3; ++col) {
                    QLayout* item = grid->itemAtPosition(row, col)->layout();
                    QStringList texts;
                    for (int i = 0; i < item->count(); ++i)
                        if (auto* l = qobject_cast<QLabel*>(item->itemAt(i)->widget()))
                            texts << l->text();
                    const int room = grid->cellRect(row, col).width() + grid->horizontalSpacing();
                    const int needed = item->sizeHint().width();
                    // The last column has only the panel's edge beside it.
                    if (room - needed < (col < 2 ? clear : 0))
                        found << QStringLiteral("\"%1\" needs %2 px of %3").arg(texts.join(u' ')).arg(needed).arg(room);
                }
        }
        for (QLabel* l : panel->findChildren<QLabel*>())
            if (l->font().pointSizeF() < panel->font().pointSizeF())
                found << QStringLiteral("\"%1\" is set in %2 pt, not %3 pt")
                             .arg(l->text())
                             .arg(l->font().pointSizeF())
                             .arg(panel->font().pointSizeF());
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // The English texts are the game's own as designed; the translations choose their letters.
    void accelerators_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : Translations::languages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void accelerators()
    {
        QFETCH(QString, language);
        QCOMPARE(Translations::install(QLocale(language)), language);
        QStringList found;
        for (QLatin1String name : allWindows) {
            GameFixture f;
            f.seed({{Key::Computer, "Yes"}});
            if (name != Window::frmSplash)
                f.startGame();
            QWidget* w = f.open(name);
            QStringList buttons;
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                buttons << b->text();
            found << clashes(name, buttons);
            if (auto* bar = w->findChild<QMenuBar*>()) {
                QStringList titles;
                for (QAction* a : bar->actions())
                    titles << a->text();
                found << clashes(name + QStringLiteral(" menu bar"), titles);
            }
            for (QMenu* menu : w->findChildren<QMenu*>()) {
                QStringList entries;
                for (QAction* a : menu->actions())
                    entries << a->text();
                found << clashes(name + QStringLiteral(" menu ") + menu->title(), entries);
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }
};

QTEST_MAIN(L10nFitTest)
#include "test_l10n_fit.moc"
