/*
 * Shrinks fonts so the twip-exact layouts hold their texts: the whole window at 8 points, then
 * single labels in half-point steps.
 */
#include "TownLook.h"

#include <QLabel>

void useTownFont(QWidget* window)
{
    // The game's own type (Tahoma, or the nearest sans-serif), a size smaller.
    QFont f = window->font();
    f.setPointSizeF(8);
    window->setFont(f);
}

void fitText(QLabel* label)
{
    const auto fits = [label] {
        if (label->wordWrap())
            return label->heightForWidth(label->width()) <= label->height();
        const QSize needed = label->fontMetrics().size(0, label->text());
        return needed.width() <= label->width() && needed.height() <= label->height();
    };
    QFont f = label->font();
    // Stops at 6 points even if the text still does not fit; from 8 points that is at most four
    // steps.
    while (!fits() && f.pointSizeF() > 6) {
        f.setPointSizeF(f.pointSizeF() - 0.5);
        label->setFont(f);
    }
}
