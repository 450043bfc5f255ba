#pragma once

#include <QColor>
#include <QWidget>

// One of the circus's coloured lights: a small filled circle with a thin outline.
class CircusLight : public QWidget {
    Q_OBJECT
public:
    CircusLight(const QColor& fill, QWidget* parent);
    QColor fill() const { return fill_; }
    void setFill(const QColor& fill);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor fill_;
};
