#pragma once

#include <QString>

// Whether the game may place its windows on a desktop run by this Qt platform. A Wayland
// compositor places every window itself and tells no program where its window stands; X11
// and the platforms without a desktop (offscreen) let the game place them.
bool platformPlacesWindows(const QString& platformName);
