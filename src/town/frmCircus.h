#pragma once

#include "Workplace.h"

#include <QColor>

class GameTimer;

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

// LILYPILY CIRCUS: the top of the job ladder, the show and the fairy floss, and ten lights
// that blink in random colours for as long as the window is open.
class frmCircus : public Workplace {
    Q_OBJECT
public:
    explicit frmCircus(Services& services);

protected:
    void onClose() override;

private:
    void blink();

    CircusLight* Shape[10];
    GameTimer* Timer1;
};
