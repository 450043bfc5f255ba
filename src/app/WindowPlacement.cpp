/*
 * Decides from the Qt platform's name alone whether the game places windows.
 */
#include "WindowPlacement.h"

bool platformPlacesWindows(const QString& platformName)
{
    // "wayland", "wayland-egl", "wayland-xcomposite-glx"...
    return !platformName.startsWith(QLatin1String("wayland"), Qt::CaseInsensitive);
}
