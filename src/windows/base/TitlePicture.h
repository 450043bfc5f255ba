#pragma once

class QWidget;

// The title picture of the game: Pimble beside his egg, under the game's name. The splash
// and the about window both show it.
QWidget* makeTitlePicture(QWidget* parent);
