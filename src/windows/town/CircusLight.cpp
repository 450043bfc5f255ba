/*
 * Paints a circle of one colour with a black outline, repainting only when setFill changes the
 * colour.
 */
#include "CircusLight.h"

#include <QPainter>

CircusLight::CircusLight(const QColor& fill, QWidget* parent) : QWidget(parent), fill_(fill)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CircusLight::setFill(const QColor& fill)
{
    if (fill == fill_)
        return;
    fill_ = fill;
    update();
}

void CircusLight::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(fill_);
    // Inset by half a pixel so the 1-pixel outline stays inside the widget.
    p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
