#pragma once

#include <QStringList>

class QWidget;

// The names a screen reader hears in a window, depth first. Where given, consistent is set
// false when a child does not know its own place among its parent's children.
QStringList heardNames(QWidget* window, bool* consistent = nullptr);
