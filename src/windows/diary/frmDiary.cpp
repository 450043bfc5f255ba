/*
 * Builds the diary window. At the top, a chart draws the current or just-ended game night by
 * night: funds on a left axis, and three percent lines on a right axis fixed at 0..100. Below it,
 * a table view shows DiaryGamesModel. The diary's written signal redraws the chart and refreshes
 * the model, and keptUp repaints only the model's first row. showChart picks the game and a
 * power-of-two number of nights per point, then rereads either every point or only the tail.
 * drawPoints pushes points_ into the series and sets the axis ranges.
 */
#include "frmDiary.h"

#include "DiaryGamesModel.h"

#include "windows/base/Controls.h"
#include "windows/base/Twips.h"

#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QTableView>
#include <QValueAxis>

#include <algorithm>

namespace {
constexpr int ClientWidth = 10800;
constexpr int ClientHeight = 6660;

// The hall of fame's column widths in twips (the last takes what is left).
constexpr int columnWidths[DiaryGamesModel::Columns - 1] = {900, 750, 2250, 1050, 750, 1200, 1200};

// The chart's lines: what each shows, against which axis.
const struct {
    const char* name;
    QColor colour;
    bool percent;
    // Pulls a line's figure out of one night as a double, so funds and percentages share the chart
    // code.
    double (*value)(const DiaryDay&);
} lines[] = {
    {QT_TRANSLATE_NOOP("frmDiary", "Funds"), QColor(0x2e, 0x7d, 0x32), false,
     [](const DiaryDay& d) { return double(d.funds); }},
    {QT_TRANSLATE_NOOP("frmDiary", "Happiness"), QColor(0xf5, 0x9e, 0x0b), true,
     [](const DiaryDay& d) { return double(d.happiness); }},
    {QT_TRANSLATE_NOOP("frmDiary", "Food"), QColor(0xb4, 0x53, 0x09), true,
     [](const DiaryDay& d) { return double(d.food); }},
    {QT_TRANSLATE_NOOP("frmDiary", "Cleanliness"), QColor(0x1d, 0x4e, 0xd8), true,
     [](const DiaryDay& d) { return double(d.cleanliness); }},
};
// lines_ in the header holds four series, one for each entry here, matched by index.
static_assert(std::size(lines) == 4);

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

    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    chart->setTitleFont(small);
    chart->legend()->setFont(small);
    dayAxis_ = new QValueAxis;
    fundsAxis_ = new QValueAxis;
    auto* percentAxis = new QValueAxis;
    dayAxis_->setTitleText(tr("Day"));
    fundsAxis_->setTitleText(tr("Funds $"));
    percentAxis->setTitleText(QStringLiteral("%"));
    for (QValueAxis* axis : {dayAxis_, fundsAxis_, percentAxis}) {
        axis->setLabelsFont(small);
        axis->setTitleFont(small);
        axis->setLabelFormat(QStringLiteral("%d"));
    }
    chart->addAxis(dayAxis_, Qt::AlignBottom);
    chart->addAxis(fundsAxis_, Qt::AlignLeft);
    chart->addAxis(percentAxis, Qt::AlignRight);
    // With a fixed 0..100 range and six ticks, the percent axis is marked every 20.
    percentAxis->setRange(0, 100);
    percentAxis->setTickCount(6);
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        auto* series = new QLineSeries;
        series->setName(tr(lines[i].name));
        QPen pen(lines[i].colour);
        // The percent lines are drawn thinner than the funds line.
        pen.setWidthF(lines[i].percent ? 1.5 : 2.5);
        series->setPen(pen);
        chart->addSeries(series);
        series->attachAxis(dayAxis_);
        // Each series needs both axes attached, or it would not be placed on the chart's scales.
        series->attachAxis(lines[i].percent ? percentAxis : fundsAxis_);
        lines_[i] = series;
    }

    QLabel* fame = textLabel(this, tr("Hall of Fame"), true, "Label2");
    fame->setGeometry(twipsRect(120, 3780, ClientWidth - 240, 300));

    model_ = new DiaryGamesModel(diary_, this);
    games_ = new QTableView(this);
    games_->setObjectName(QStringLiteral("grdGames"));
    games_->setModel(model_);
    games_->verticalHeader()->hide();
    games_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    games_->verticalHeader()->setDefaultSectionSize(games_->fontMetrics().height() + px(90));
    // The first seven columns are fixed at their twip widths, and the last stretches to fill the
    // rest.
    games_->horizontalHeader()->setStretchLastSection(true);
    games_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int column = 0; column < DiaryGamesModel::Columns - 1; ++column)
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

    // Written refreshes both the chart and the table. KeptUp only repaints the table's first row.
    connect(&diary_, &Diary::written, this, &frmDiary::refresh);
    connect(&diary_, &Diary::keptUp, model_, &DiaryGamesModel::refreshFirst);
}

void frmDiary::load()
{
    // refresh sets the row count first. sortByColumn then calls the model's sort, which resets the
    // model to Score descending.
    refresh();
    // The game being played first, then best score first; the player may sort by any column.
    games_->setSortingEnabled(true);
    games_->sortByColumn(DiaryGamesModel::Score, Qt::DescendingOrder);
}

void frmDiary::refresh()
{
    showChart();
    model_->refresh();
}

void frmDiary::showChart()
{
    // The game being played; after a game over, the game that has just ended.
    std::optional<qint64> current = diary_.currentGame();
    // With no running game, the chart falls back to the game that has just ended.
    if (!current)
        current = diary_.lastEnded();
    const auto span = current ? diary_.nightSpan(*current) : std::nullopt;
    if (!span) {
        // chartGame_ is zeroed and points_ emptied, so the next game found is always read whole.
        chartGame_ = 0;
        points_.clear();
        drawPoints();
        return;
    }
    const auto [first, last] = *span;
    // Nights to a point: a power of two, so that it changes only when the game's nights have
    // doubled, and the chart is read whole only then.
    int step = 1;
    // The step doubles until the span fits in ChartPoints points; the cap stops the doubling
    // before it can overflow an int. For example, nights 1..1000 give 1000 > 400, so step 2; then
    // 1000 > 800, so step 4; 1000 <= 1600 stops at step 4, making at most 250 points.
    while (qint64(last) - first + 1 > qint64(step) * ChartPoints && step < (1 << 29))
        step *= 2;
    // Same game, same first night and same step: the points already read are still right, except
    // the last one, which may have gained nights.
    if (*current == chartGame_ && first == chartFirst_ && step == chartStep_ && !points_.isEmpty()) {
        // A night more: only the last point's nights and any after them are read again.
        const int from = first + (points_.last().day - first) / step * step;
        while (!points_.isEmpty() && points_.last().day >= from)
            points_.removeLast();
        points_ += diary_.nights(*current, from, step);
    } else {
        chartGame_ = *current;
        chartFirst_ = first;
        chartStep_ = step;
        points_ = diary_.nights(*current, first, step);
    }
    drawPoints();
}

void frmDiary::drawPoints()
{
    // Until the second night there is no line to draw: the hint stays, and a lone night is
    // a point.
    chart_->chart()->setTitle(points_.size() < 2 ? tr("Each night Pimble sleeps, a page of this game is written here.")
                                                 : QString());
    // Starting at 0 means the funds axis always begins at 0 and reaches at least 100 (see the
    // range below).
    double mostFunds = 0;
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        QList<QPointF> line;
        line.reserve(points_.size());
        for (const DiaryDay& d : points_) {
            line.append(QPointF(d.day, lines[i].value(d)));
            if (!lines[i].percent)
                mostFunds = std::max(mostFunds, lines[i].value(d));
        }
        lines_[i]->replace(line);
        // Point markers appear only for a single night, which has no line to show it.
        lines_[i]->setPointsVisible(points_.size() == 1);
    }
    // An empty chart still shows days 1 to 7.
    const int firstDay = points_.isEmpty() ? 1 : chartFirst_;
    // The range is at least one day wide. For example, a single point on day 5 with first night 5
    // gives days 5..6.
    const int lastDay = points_.isEmpty() ? 7 : std::max(points_.last().day, firstDay + 1);
    dayAxis_->setRange(firstDay, lastDay);
    // Ticks are one more than the span, up to 7. For example, 5..6 gives 2 ticks, and 1..100 gives
    // 7.
    dayAxis_->setTickCount(int(std::min<qint64>(qint64(lastDay) - firstDay, 6)) + 1);
    fundsAxis_->setRange(0, std::max(100.0, mostFunds));
    // Rounds the funds range out to readable tick values after the maximum is set.
    fundsAxis_->applyNiceNumbers();
}
