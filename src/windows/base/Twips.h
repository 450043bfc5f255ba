#pragma once

#include <QRect>
#include <QWidget>

// Positions and sizes of the game's windows are given in twips: 15 twips to a logical pixel
// (Qt's high-DPI scaling does the rest).
constexpr int px(int twips)
{
    return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15);
}

constexpr int twipsOf(int pixels)
{
    return pixels * 15;
}

inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

// Places a child at (left, top) and, where given, sizes it; all in twips.
inline void place(QWidget* w, int left, int top, int width = -1, int height = -1)
{
    if (width >= 0 && height >= 0)
        w->setGeometry(twipsRect(left, top, width, height));
    else {
        w->adjustSize();
        w->move(px(left), px(top));
    }
}
