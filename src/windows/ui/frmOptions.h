#pragma once

#include "windows/base/GameWindow.h"

class ClickLabel;
class frmMain;
class QLineEdit;

// The options: the main window's title and its place on the desktop.
class frmOptions : public GameWindow {
    Q_OBJECT
public:
    explicit frmOptions(Services& services);

    void load() override;

private:
    // SAVE: the main window takes the title typed, with its leading blank.
    void saveTitle();
    // RESET TO CENTER: the main window forgets where it stood and moves to the centre.
    void resetToCenter();
    frmMain* mainWindow() const;

    QLineEdit* Text1 = nullptr;
};
