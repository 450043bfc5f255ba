#include "Heard.h"

#include "windows/base/Controls.h"
#include "windows/base/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

// A figure row: the caption, the figure and its unit side by side at the gaps asked for, the
// unit in the figure's weight where it is joined to it, and a screen reader hears the row as
// one phrase that follows the figure, without the loose words.
class FigureRowTest : public QObject {
    Q_OBJECT
private slots:
    void aRowIsSetAndHeardAsOnePhrase_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<bool>("boldFigure");
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("unitGap");
        QTest::addColumn<QString>("heard");
        QTest::newRow("a figure alone") << "Funds: $" << QString() << "Funds: $%1" << true << 0 << 0 << "Funds: $120";
        QTest::newRow("a unit apart") << "Time Left:" << "hours" << "Time left: %1 hours" << true << 45 << 45
                                      << "Time left: 120 hours";
        QTest::newRow("a unit joined, bold") << "Cleanliness:" << "%" << "Cleanliness: %1%" << true << 60 << 0
                                             << "Cleanliness: 120%";
        QTest::newRow("a unit joined, plain") << "Current Rate" << "%" << "Current rate: %1%" << false << 60 << 0
                                              << "Current rate: 120%";
    }
    void aRowIsSetAndHeardAsOnePhrase()
    {
        QFETCH(QString, caption);
        QFETCH(QString, unit);
        QFETCH(QString, phrase);
        QFETCH(bool, boldFigure);
        QFETCH(int, gap);
        QFETCH(int, unitGap);
        QFETCH(QString, heard);

        QWidget window;
        window.resize(px(6000), px(900));
        FigureRow* row = FigureRow::placed(&window, 120, 300, 5000, 300,
                                           {caption, "lblFigure", QStringLiteral("120"), phrase, unit, "lblCaption",
                                            "lblUnit"},
                                           {.boldFigure = boldFigure, .gap = gap, .unitGap = unitGap});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QWidget* holder = row->parentWidget();
        QCOMPARE(holder->geometry(), twipsRect(120, 300, 5000, 300));
        QLabel* figure = window.findChild<QLabel*>(QStringLiteral("lblFigure"));
        QCOMPARE(figure, row->figure());
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblCaption")), row->caption());
        QCOMPARE(row->figure()->font().bold(), boldFigure);
        QCOMPARE(row->caption()->font().bold(), false);

        // Side by side from the left, each at its own width, at the gaps asked for.
        QCOMPARE(row->caption()->x(), 0);
        QCOMPARE(figure->x() - row->caption()->geometry().right() - 1, px(gap));
        QCOMPARE(figure->width(), figure->sizeHint().width());
        if (unit.isEmpty()) {
            QVERIFY(!row->unit());
        } else {
            QVERIFY(row->unit());
            QCOMPARE(row->unit()->objectName(), QStringLiteral("lblUnit"));
            QCOMPARE(row->unit()->x() - figure->geometry().right() - 1, px(unitGap));
            QCOMPARE(row->unit()->font().bold(), unitGap == 0 && boldFigure);
        }

        // One phrase, following the figure; the loose words are passed by.
        QCOMPARE(heardNames(&window), QStringList{heard});
        figure->setText(QStringLiteral("7"));
        QCOMPARE(heardNames(&window), QStringList{QString(heard).replace(QLatin1String("120"), QLatin1String("7"))});
    }

    // Two figures may share a row: the second stands the gap after the first, the row still
    // keeps to the left, and each is heard as its own phrase.
    void twoFiguresShareARow()
    {
        QWidget window;
        window.resize(px(6000), px(900));
        FigureRow* row = FigureRow::placed(&window, 0, 0, 6000, 300,
                                           {QStringLiteral("Job:"), "Label6", QStringLiteral("Cleaner"),
                                            QStringLiteral("Job: %1")},
                                           {.boldFigure = true, .gap = 45});
        const FigureRow::Labels note = row->append(
            225, {QStringLiteral("Note:"), "note", QStringLiteral("None."), QStringLiteral("Note: %1")}, {.gap = 45});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(note.caption->x() - row->figure()->geometry().right() - 1, px(225));
        QCOMPARE(note.figure->x() - note.caption->geometry().right() - 1, px(45));
        QCOMPARE(note.figure->width(), note.figure->sizeHint().width());
        QVERIFY(!note.unit);
        QVERIFY(!note.figure->font().bold());
        QCOMPARE(heardNames(&window), (QStringList{QStringLiteral("Job: Cleaner"), QStringLiteral("Note: None.")}));
    }
};

QTEST_MAIN(FigureRowTest)
#include "test_figure_row.moc"
