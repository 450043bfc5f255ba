#pragma once

#include "windows/base/GameWindow.h"

// Pimble Help: answers to the questions players ask most.
class frmHelp : public GameWindow {
    Q_OBJECT
public:
    explicit frmHelp(Services& services);
};

// The help text: each question with its answer, separated by blank lines.
QString helpText();
