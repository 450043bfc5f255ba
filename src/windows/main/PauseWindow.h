#pragma once

#include "rules/core/Scheduler.h"

#include <QDialog>

#include <optional>

// The pause: a small modal window over the game. Game time stands still while it is open,
// exactly as while a message box is, and runs on once it is closed, however that happens.
// Nothing of it is stored.
class PauseWindow : public QDialog {
    Q_OBJECT
public:
    PauseWindow(Scheduler& scheduler, QWidget* parent);
    ~PauseWindow() override;

private:
    std::optional<GamePause> pause_;
};
