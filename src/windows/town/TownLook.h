#pragma once

class QWidget;

// The town's windows are laid out to the twip for a small, narrow type. These keep their
// texts inside the places the layout gives them (with fitText), whatever fonts the player's
// system has.

// The game's type, small, for the whole window.
void useTownFont(QWidget* window);
