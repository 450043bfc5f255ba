#include "frmCleaner.h"

#include "core/Controls.h"
#include "core/Twips.h"

frmCleaner::frmCleaner(Services& services)
    : Workplace(services, {Window::frmCleaner, "CLEANER", " Welcome to EZI CLEANING SERVICE",
                           "Hello! Welcome to EZI CLEANING SERVICE. We have house cleaning solution "
                           "for only $17.95!",
                           "sponge", "Cleaning sponge"})
{
    // The note may use the row up to the window's right margin.
    QLabel* note = textLabel(this, QStringLiteral("Home Service cleans your home without fuss!"), false, "Label6");
    place(note, 720, 1440, ClientWidth - 720 - 120, 255);
    fitText(note);
}
