#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// Small builders shared by the options and information windows; positions in twips.
// Their texts are placedText (core/Controls.h).
QPushButton* uiReturnButton(QWidget* parent, int left, int top);
// A sunken horizontal rule.
QWidget* uiRule(QWidget* parent, const char* name, int left, int top, int width);
