#pragma once

#include "rules/diary/Diary.h"

#include "windows/base/GameWindow.h"

class QLabel;

// Game over: restart through the window it goes back to (the splash), or leave. Under the
// notice, one line says what ended this game, and the diary is a click away.
class frmEnd : public GameWindow {
    Q_OBJECT
public:
    explicit frmEnd(Services& services);

    // What ended this game, in one line under the notice.
    void showEnding(DiaryGame::Ending how);
    // The line for each way a game ends (empty for a game that did not end).
    static QString endingLine(DiaryGame::Ending how);

private:
    QLabel* lblEnding_;
};
