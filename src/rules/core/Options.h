#pragma once

#include <QPoint>
#include <QPointF>
#include <QString>

#include <optional>

class Services;

// What the player sets for the main window, kept under "Startup": its title and where it stands
// (twips, single precision, as "Left" and "Top"). Where the desktop places windows itself
// (Wayland), where it stands is neither read nor written.
namespace Options {

// The stored title, or the caption the window has.
QString title(Services& s, const QString& caption);
// The title as the player typed it, kept with its leading blank; returns the caption to show.
QString setTitle(Services& s, const QString& typed);

// Where the main window is to stand: the stored place, else the centre given. Nothing where the
// desktop places windows.
std::optional<QPointF> position(Services& s, QPoint centre);
// Where the main window stands now; remembered for the end of the run as well.
void storePosition(Services& s, QPoint twips);
// Back to the centre of the screen: the stored place is forgotten.
void forgetPosition(Services& s);

} // namespace Options
