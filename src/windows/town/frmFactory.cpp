/*
 * Sets up the factory as a workplace. Where the others have a shop, it shows a fixed text telling
 * the player to interview with the manager for a job.
 */
#include "frmFactory.h"

#include "windows/base/Controls.h"

// The description's strings are only marked for translation here, in the Workplace context, and
// are passed on untranslated.
frmFactory::frmFactory(Services& services, GameState& game)
    : Workplace(services, game,
                {Window::frmFactory, "FACTORY", QT_TRANSLATE_NOOP("Workplace", " Welcome to THE FACTORY"),
                 QT_TRANSLATE_NOOP("Workplace", "Hello Sir, how can we help you today? If you have any questions don't "
                                                "hesitate to ask me."),
                 "factory", QT_TRANSLATE_NOOP("Workplace", "The factory")})
{
    // Where the others lay out their shop, the factory says why it has none.
    placedText(this, "Label2",
               tr("THE FACTORY does not offer any services it just manufactures confectionary. If you "
                  "would like to apply for a job...you need to have an interview with the Manager."),
               120, 960, 4215, 735);
}
