#pragma once

#include "rules/diary/Diary.h"

#include <QAbstractTableModel>
#include <QHash>

// The hall of fame over a diary of any size: the game being played first, with its figures as
// they stand now (after a game over, the game that has just ended), then every other game in
// the order the player picked, read from the diary a page at a time as the view shows them
// (the diary sorts with its indexes); only a few pages are held at once.
class DiaryGamesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Score, Days, BestJob, Complete, Mode, Started, Ended, HowItEnded, Columns };

    explicit DiaryGamesModel(Diary& diary, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Reads the diary afresh: rows come and go at the end, every row is shown anew, and the
    // view stays where the player is looking.
    void refresh();
    // The game being played has new figures: its row is shown anew.
    void refreshFirst();

private:
    static constexpr int PageSize = 100;
    static constexpr int PagesHeld = 8;

    // The game shown in a row, read with its page if need be.
    const DiaryGame* gameAt(int row) const;

    Diary& diary_;
    int count_ = 0;
    std::optional<DiaryGame> current_;
    DiaryOrder order_ = DiaryOrder::Score;
    Qt::SortOrder direction_ = Qt::DescendingOrder;
    mutable QHash<int, QList<DiaryGame>> pages_;
    mutable QList<int> recent_; // the pages held, the most recently read last
};
