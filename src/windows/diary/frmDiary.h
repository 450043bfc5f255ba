#pragma once

#include "rules/diary/Diary.h"

#include "windows/base/GameWindow.h"

class DiaryGamesModel;
class QChartView;
class QLineSeries;
class QTableView;
class QValueAxis;

// Pimble's diary: the running game night by night in a chart (funds on one axis; happiness,
// food and cleanliness in percent on the other), and below it the hall of fame, the game
// being played first and then every game played, best score first. It only reads the diary,
// and follows it while it is open. A long game is drawn with at most ChartPoints points,
// each the average of as many nights as it takes.
class frmDiary : public GameWindow {
    Q_OBJECT
public:
    static constexpr int ChartPoints = 400;

    frmDiary(Services& services, Diary& diary);

    void load() override;

private:
    void refresh();
    void showChart();
    void drawPoints();

    Diary& diary_;
    QChartView* chart_;
    QLineSeries* lines_[4];
    QValueAxis* dayAxis_;
    QValueAxis* fundsAxis_;
    DiaryGamesModel* model_;
    QTableView* games_;
    // What the chart shows: the game, its first night, the nights to a point, and the points.
    qint64 chartGame_ = 0;
    int chartFirst_ = 0;
    int chartStep_ = 0;
    QList<DiaryDay> points_;
};
