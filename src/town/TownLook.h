#pragma once

class QLabel;
class QWidget;

// The town's windows are laid out to the twip for a small, narrow type. These keep their
// texts inside the places the layout gives them, whatever fonts the player's system has.

// The game's type, small, for the whole window.
void useTownFont(QWidget* window);

// Makes the label's type smaller, step by step, until its text fits its current size
// (wrapped where the label wraps).
void fitText(QLabel* label);
