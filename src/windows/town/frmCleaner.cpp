/*
 * Sets up the cleaning service as a workplace from its name, greetings and picture, and adds one
 * line of text about the home service.
 */
#include "frmCleaner.h"

#include "windows/base/Controls.h"
#include "windows/base/Twips.h"

frmCleaner::frmCleaner(Services& services, GameState& game)
    : Workplace(
          services, game,
          {Window::frmCleaner, "CLEANER", QT_TRANSLATE_NOOP("Workplace", " Welcome to EZI CLEANING SERVICE"),
           QT_TRANSLATE_NOOP("Workplace", "Hello! Welcome to EZI CLEANING SERVICE. We have house cleaning solution "
                                          "for only $17.95!"),
           "sponge", QT_TRANSLATE_NOOP("Workplace", "Cleaning sponge")})
{
    // The note may use the row up to the window's right margin.
    QLabel* note = textLabel(this, tr("Home Service cleans your home without fuss!"), false, "Label6");
    // The note starts at 720 and stops 120 short of the window's right side.
    place(note, 720, 1440, ClientWidth - 720 - 120, 255);
    fitText(note);
}
