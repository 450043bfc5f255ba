#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// Small builders shared by the options and information windows; positions in twips.
QLabel* uiLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                int width, int height, bool bold = false, double scale = 1.0);
QPushButton* uiReturnButton(QWidget* parent, int left, int top);
// A sunken horizontal rule.
QWidget* uiRule(QWidget* parent, const char* name, int left, int top, int width);
