/*
 * Builds the circus workplace with ten lights. A repeating timer gives every light a new random
 * colour on each tick, and onClose stops it.
 */
#include "frmCircus.h"

#include "CircusLight.h"

#include "rules/core/GameTimer.h"
#include "windows/base/Twips.h"

#include <cmath>

frmCircus::frmCircus(Services& services, GameState& game)
    : Workplace(services, game, {Window::frmCircus, "CIRCUS", QT_TRANSLATE_NOOP("Workplace", " Welcome to LILYPILY CIRCUS"),
                           QT_TRANSLATE_NOOP(
                               "Workplace", "Welcome to LILYPILY CIRCUS! We have shows all day everyday! Why not buy a "
                                            "ticket?"),
                           "circus-tent", QT_TRANSLATE_NOOP("Workplace", "Circus tent")})
{
    // Two columns of five, from the bottom up: blue, yellow, red, green, magenta.
    const QColor colours[5] = {QColor(62, 139, 244), Qt::yellow, Qt::red, Qt::green, Qt::magenta};
    // Light i goes in the left column when i is below 5 and in the right column otherwise. For i =
    // 7 that is left 4200, top 1800 - 480 = 1320, in red.
    for (int i = 0; i < 10; ++i) {
        Shape[i] = new CircusLight(colours[i % 5], this);
        Shape[i]->setObjectName(QStringLiteral("Shape%1").arg(i + 1));
        Shape[i]->setAccessibleName(tr("Circus light"));
        place(Shape[i], i < 5 ? 120 : 4200, 1800 - 240 * (i % 5), 135, 135);
    }
    // It ticks every tenth of a second and calls blink.
    Timer1 = new GameTimer(s.scheduler(), QStringLiteral("Timer1"), 100, true, this);
    connect(Timer1, &GameTimer::tick, this, &frmCircus::blink);
}

void frmCircus::onClose()
{
    // Once the window is closed the lights stop changing.
    Timer1->setEnabled(false);
}

void frmCircus::blink()
{
    // The generator is reseeded from the clock on every tick. Each light then takes three draws in
    // turn, for red, green and blue, each scaled by 255 and rounded.
    s.random().seedFromClock();
    const auto channel = [this] { return int(std::lround(s.random().next() * 255)); };
    for (CircusLight* light : Shape) {
        const int red = channel();
        const int green = channel();
        const int blue = channel();
        light->setFill(QColor(red, green, blue));
    }
}
