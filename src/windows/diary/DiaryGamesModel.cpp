/*
 * Presents the diary's games as an eight-column table for Qt views. When a game is shown, row 0
 * holds it, copied into current_. Every other row is read from the diary in pages of PageSize
 * games, in the order and direction that sort() set. gameAt keeps at most PagesHeld pages, keyed
 * by page number, and drops the one read longest ago. Both sort and refresh empty that cache, so
 * rows are read again in their new order. refresh brings the row count in line with the diary,
 * while refreshFirst only repaints row 0.
 */
#include "DiaryGamesModel.h"

#include "rules/core/JobLadder.h"

#include <QFont>

namespace {

// A rung outside 1..jobLadder.size(), such as 0 or a negative number, shows the unemployed title.
// Rung n reads ladder entry n-1, so rung 1 gives the first title.
QString jobWords(int rung)
{
    return shownJobTitle(rung >= 1 && rung <= int(jobLadder.size()) ? QLatin1String(jobLadder[rung - 1].title)
                                                                    : QLatin1String(UnemployedTitle));
}

// Indexed by Column, so the entries must stay in the enum's order. For example, orderOf[Days] is
// DiaryOrder::Days, and the HowItEnded column sorts by DiaryOrder::Ending.
constexpr DiaryOrder orderOf[DiaryGamesModel::Columns] = {
    DiaryOrder::Score, DiaryOrder::Days,    DiaryOrder::BestJob, DiaryOrder::Complete,
    DiaryOrder::Mode,  DiaryOrder::Started, DiaryOrder::Ended,   DiaryOrder::Ending,
};

} // namespace

DiaryGamesModel::DiaryGamesModel(Diary& diary, QObject* parent) : QAbstractTableModel(parent), diary_(diary) {}

int DiaryGamesModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has rows.
    return parent.isValid() ? 0 : count_;
}

int DiaryGamesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant DiaryGamesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Score:
        return tr("Score");
    case Days:
        return tr("Days");
    case BestJob:
        return tr("Best job");
    case Complete:
        return tr("Done %");
    case Mode:
        return tr("Mode");
    case Started:
        return tr("Started");
    case Ended:
        return tr("Ended");
    case HowItEnded:
        return tr("How it ended");
    }
    return {};
}

const DiaryGame* DiaryGamesModel::gameAt(int row) const
{
    if (row < 0 || row >= count_)
        return nullptr;
    // Row 0 is the current game, held apart from the pages. Every later row shifts down by one
    // before the page lookup.
    if (current_) {
        if (row == 0)
            return &*current_;
        --row;
    }
    // For example, with a current game, row 250 becomes 249, which is page 2, entry 49. Without
    // one, it is page 2, entry 50.
    const int page = row / PageSize;
    auto held = pages_.find(page);
    if (held == pages_.end()) {
        // With PagesHeld pages cached, the page at the front of recent_ (the one read longest ago)
        // is dropped before the new one is read.
        if (recent_.size() >= PagesHeld)
            pages_.remove(recent_.takeFirst());
        // Reads one page at offset page * PageSize. The current game's id goes along when there is
        // one.
        held = pages_.insert(page, diary_.games(order_, direction_, page * PageSize, PageSize,
                                                current_ ? std::optional(current_->id) : std::nullopt));
    } else {
        recent_.removeOne(page);
    }
    // Every hit or miss moves the page to the back of recent_, so its front is always the page
    // read longest ago.
    recent_.append(page);
    const int at = row % PageSize;
    // The last page can be short, and a row past its end yields no game.
    return at < held->size() ? &held->at(at) : nullptr;
}

QVariant DiaryGamesModel::data(const QModelIndex& index, int role) const
{
    const DiaryGame* g = index.isValid() ? gameAt(index.row()) : nullptr;
    if (!g)
        return {};
    // Only row 0, and only while there is a current game, gets the bold font below.
    const bool current = current_ && index.row() == 0;
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        // Numbers as themselves.
        case Score:
            return g->score;
        case Days:
            return g->days;
        case BestJob:
            return jobWords(g->bestJob);
        case Complete:
            return g->complete;
        case Mode:
            return g->hard ? tr("Hard") : tr("Easy");
        case Started:
            // The start is shown as a local-time date in ISO form; the full time is in the
            // tooltip.
            return g->started.toLocalTime().date().toString(Qt::ISODate);
        case Ended:
            // A game still running has no valid end, and its cell stays empty.
            return g->ended.isValid() ? g->ended.toLocalTime().date().toString(Qt::ISODate) : QString();
        case HowItEnded:
            return endingWords(g->ending);
        }
        return {};
    case Qt::ToolTipRole:
        // The day is shown; the moment is there to hover over.
        if (index.column() == Started && g->started.isValid())
            return g->started.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        if (index.column() == Ended && g->ended.isValid())
            return g->ended.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        return {};
    case Qt::FontRole:
        // The game being played stands out.
        if (current) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    }
    return {};
}

void DiaryGamesModel::sort(int column, Qt::SortOrder order)
{
    // Columns outside the table are ignored, leaving the order unchanged.
    if (column < 0 || column >= Columns)
        return;
    // Every row may now hold a different game, so the whole model is reset. The cached pages, read
    // in the old order, are dropped inside the reset. The row count stays as it is.
    beginResetModel();
    order_ = orderOf[column];
    direction_ = order;
    pages_.clear();
    recent_.clear();
    endResetModel();
}

void DiaryGamesModel::refreshFirst()
{
    // Only applies when row 0 is the current game. Re-reads just that game and repaints its row,
    // with no page reread.
    if (!current_ || count_ == 0)
        return;
    current_ = diary_.shownGame();
    emit dataChanged(index(0, 0), index(0, Columns - 1));
}

void DiaryGamesModel::refresh()
{
    // Rows are only added or removed at the end. For example, going from 5 to 7 games inserts rows
    // 5 and 6, and going from 7 to 5 removes them.
    const int count = diary_.gameCount();
    current_ = diary_.shownGame();
    // The cache is dropped before the row signals, so any view that reads during them gets fresh
    // pages.
    pages_.clear();
    recent_.clear();
    if (count > count_) {
        beginInsertRows({}, count_, count - 1);
        count_ = count;
        endInsertRows();
    } else if (count < count_) {
        beginRemoveRows({}, count, count_ - 1);
        count_ = count;
        endRemoveRows();
    }
    // Every remaining row may show a different game now, so all of them are repainted.
    if (count_ > 0)
        emit dataChanged(index(0, 0), index(count_ - 1, Columns - 1));
}
