#pragma once

#include "windows/base/GameWindow.h"

class Diary;
class QChartView;
class QTableWidget;

// Pimble's diary: the running game night by night in a chart (funds on one axis; happiness,
// food and cleanliness in percent on the other), and below it the hall of fame, every game
// played, best score first. It only reads the diary, and follows it while it is open.
class frmDiary : public GameWindow {
    Q_OBJECT
public:
    frmDiary(Services& services, Diary& diary);

    void load() override;

private:
    void refresh();
    void showChart();
    void showGames();

    Diary& diary_;
    QChartView* chart_;
    QTableWidget* games_;
};
