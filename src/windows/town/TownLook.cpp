#include "TownLook.h"

#include <QWidget>

void useTownFont(QWidget* window)
{
    // The game's own type (Tahoma, or the nearest sans-serif), a size smaller.
    QFont f = window->font();
    f.setPointSizeF(8);
    window->setFont(f);
}
