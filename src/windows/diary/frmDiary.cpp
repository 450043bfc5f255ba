#include "frmDiary.h"

#include "rules/diary/Diary.h"

#include "windows/base/Controls.h"
#include "rules/core/JobLadder.h"
#include "windows/base/Twips.h"

#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QTableWidget>
#include <QValueAxis>

#include <algorithm>

namespace {
constexpr int ClientWidth = 10800;
constexpr int ClientHeight = 6660;

// The hall of fame's columns, and their widths in twips (the last takes what is left).
enum Column { Score, Days, BestJob, Complete, Mode, Started, Ended, HowItEnded, Columns };
constexpr int columnWidths[Columns - 1] = {900, 750, 2250, 1050, 750, 1200, 1200};

QString jobWords(int rung)
{
    return shownJobTitle(rung >= 1 && rung <= int(jobLadder.size()) ? QLatin1String(jobLadder[rung - 1].title)
                                                                    : QLatin1String(UnemployedTitle));
}

QTableWidgetItem* cell(const QVariant& value)
{
    auto* item = new QTableWidgetItem;
    // Numbers and times as themselves, so that a column sorts by value.
    item->setData(Qt::DisplayRole, value);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

frmDiary::frmDiary(Services& services, Diary& diary)
    : GameWindow(services, tr(" Pimble's Diary"), ClientWidth, ClientHeight), diary_(diary)
{
    placedPicture(this, "Image1", QStringLiteral("chart"), 120, 90, 480, tr("Diary"));
    QLabel* title = textLabel(this, tr("Pimble's Diary"), true, "Label1");
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    title->setFont(big);
    title->setGeometry(twipsRect(720, 90, ClientWidth - 840, 480));

    auto* chart = new QChart;
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(px(60), px(30), px(60), px(30)));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart_ = new QChartView(chart, this);
    chart_->setObjectName(QStringLiteral("chtDiary"));
    chart_->setRenderHint(QPainter::Antialiasing);
    chart_->setStyleSheet(QStringLiteral("QChartView { background: white; border: 1px solid #8c8c8c; }"));
    chart_->setGeometry(twipsRect(120, 660, ClientWidth - 240, 3060));

    QLabel* fame = textLabel(this, tr("Hall of Fame"), true, "Label2");
    fame->setGeometry(twipsRect(120, 3780, ClientWidth - 240, 300));

    games_ = new QTableWidget(0, Columns, this);
    games_->setObjectName(QStringLiteral("grdGames"));
    games_->setHorizontalHeaderLabels({tr("Score"), tr("Days"), tr("Best job"), tr("Done %"), tr("Mode"), tr("Started"),
                                       tr("Ended"), tr("How it ended")});
    games_->verticalHeader()->hide();
    games_->verticalHeader()->setDefaultSectionSize(games_->fontMetrics().height() + px(90));
    games_->horizontalHeader()->setStretchLastSection(true);
    games_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int column = 0; column < Columns - 1; ++column)
        games_->setColumnWidth(column, px(columnWidths[column]));
    games_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    games_->horizontalHeader()->setHighlightSections(false);
    games_->setSelectionBehavior(QAbstractItemView::SelectRows);
    games_->setSelectionMode(QAbstractItemView::SingleSelection);
    games_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    games_->setAlternatingRowColors(true);
    games_->setWordWrap(false);
    games_->setGeometry(twipsRect(120, 4110, ClientWidth - 240, 1950));

    QPushButton* Command1 = returnButton(this, "Command1", ClientWidth - 1455, ClientHeight - 480, 1335);
    connect(Command1, &QPushButton::clicked, this, &frmDiary::goBack);
    setDefaultButton(Command1);

    connect(&diary_, &Diary::written, this, &frmDiary::refresh);
}

void frmDiary::load()
{
    refresh();
    // Best score first; the player may sort by any column.
    games_->setSortingEnabled(true);
    games_->sortByColumn(Score, Qt::DescendingOrder);
}

void frmDiary::refresh()
{
    showChart();
    showGames();
}

void frmDiary::showChart()
{
    QChart* chart = chart_->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    const std::optional<qint64> current = diary_.currentGame();
    const QList<DiaryDay> days = current ? diary_.days(*current) : QList<DiaryDay>{};

    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    chart->setTitleFont(small);
    chart->legend()->setFont(small);
    chart->setTitle(days.isEmpty() ? tr("Each night Pimble sleeps, a page of this game is written here.") : QString());

    auto* dayAxis = new QValueAxis;
    auto* fundsAxis = new QValueAxis;
    auto* percentAxis = new QValueAxis;
    dayAxis->setTitleText(tr("Day"));
    fundsAxis->setTitleText(tr("Funds $"));
    percentAxis->setTitleText(QStringLiteral("%"));
    for (QValueAxis* axis : {dayAxis, fundsAxis, percentAxis}) {
        axis->setLabelsFont(small);
        axis->setTitleFont(small);
        axis->setLabelFormat(QStringLiteral("%d"));
    }
    chart->addAxis(dayAxis, Qt::AlignBottom);
    chart->addAxis(fundsAxis, Qt::AlignLeft);
    chart->addAxis(percentAxis, Qt::AlignRight);

    const struct {
        const char* name;
        QColor colour;
        bool percent;
        double (*value)(const DiaryDay&);
    } lines[] = {
        {QT_TR_NOOP("Funds"), QColor(0x2e, 0x7d, 0x32), false, [](const DiaryDay& d) { return double(d.funds); }},
        {QT_TR_NOOP("Happiness"), QColor(0xf5, 0x9e, 0x0b), true,
         [](const DiaryDay& d) { return double(d.happiness); }},
        {QT_TR_NOOP("Food"), QColor(0xb4, 0x53, 0x09), true, [](const DiaryDay& d) { return double(d.food); }},
        {QT_TR_NOOP("Cleanliness"), QColor(0x1d, 0x4e, 0xd8), true,
         [](const DiaryDay& d) { return double(d.cleanliness); }},
    };
    double mostFunds = 0;
    for (const auto& line : lines) {
        auto* series = new QLineSeries;
        series->setName(tr(line.name));
        QPen pen(line.colour);
        pen.setWidthF(line.percent ? 1.5 : 2.5);
        series->setPen(pen);
        QList<QPointF> points;
        points.reserve(days.size());
        for (const DiaryDay& d : days) {
            points.append(QPointF(d.day, line.value(d)));
            if (!line.percent)
                mostFunds = std::max(mostFunds, line.value(d));
        }
        series->replace(points);
        chart->addSeries(series);
        series->attachAxis(dayAxis);
        series->attachAxis(line.percent ? percentAxis : fundsAxis);
    }
    const int firstDay = days.isEmpty() ? 1 : days.first().day;
    const int lastDay = days.isEmpty() ? 7 : std::max(days.last().day, firstDay + 1);
    dayAxis->setRange(firstDay, lastDay);
    dayAxis->setTickCount(std::min(lastDay - firstDay, 6) + 1);
    fundsAxis->setRange(0, std::max(100.0, mostFunds));
    fundsAxis->applyNiceNumbers();
    percentAxis->setRange(0, 100);
    percentAxis->setTickCount(6);
}

void frmDiary::showGames()
{
    const std::optional<qint64> current = diary_.currentGame();
    const QList<DiaryGame> all = diary_.games();
    const bool sorting = games_->isSortingEnabled();
    games_->setSortingEnabled(false);
    games_->setRowCount(int(all.size()));
    for (int row = 0; row < all.size(); ++row) {
        const DiaryGame& g = all[row];
        const QVariant values[Columns] = {
            g.score,
            g.days,
            jobWords(g.bestJob),
            g.complete,
            g.hard ? tr("Hard") : tr("Easy"),
            g.started.toLocalTime().date().toString(Qt::ISODate),
            g.ended.isValid() ? g.ended.toLocalTime().date().toString(Qt::ISODate) : QString(),
            endingWords(g.ending),
        };
        for (int column = 0; column < Columns; ++column) {
            QTableWidgetItem* item = cell(values[column]);
            // The day is shown; the moment is there to hover over.
            if (column == Started || column == Ended) {
                const QDateTime& at = column == Started ? g.started : g.ended;
                if (at.isValid())
                    item->setToolTip(at.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
            }
            // The game being played stands out.
            if (current && g.id == *current) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            games_->setItem(row, column, item);
        }
    }
    games_->setSortingEnabled(sorting);
}
