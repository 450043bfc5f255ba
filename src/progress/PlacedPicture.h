#pragma once

#include <QString>

class Picture;
class QWidget;

// A square picture of the set placed in twips, named and described for screen readers: the
// milestone and information windows each open with one.
Picture* placedPicture(QWidget* parent, const char* name, const QString& picture, int left, int top, int size,
                       const QString& accessible);
