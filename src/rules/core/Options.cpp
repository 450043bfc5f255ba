/*
 * Reads and writes the start-up title and the main window position in the settings store. Position
 * calls do nothing in the store unless the services place windows.
 */
#include "Options.h"

#include "NumberText.h"
#include "Services.h"

namespace Options {

QString title(Services& s, const QString& caption)
{
    return s.store().GetSetting(Section::Startup, Key::Title, caption);
}

QString setTitle(Services& s, const QString& typed)
{
    // A leading blank is put before the typed text. That blank is both stored and returned.
    const QString title = QLatin1Char(' ') + typed;
    s.store().SaveSetting(Section::Startup, Key::Title, title);
    return title;
}

std::optional<QPointF> position(Services& s, QPoint centre)
{
    if (!s.placesWindows)
        return std::nullopt;
    // Stored values that do not parse read as 0 for that axis.
    return QPointF(toNumber(s.store().GetSetting(Section::Startup, Key::Left, double(centre.x()))),
                   toNumber(s.store().GetSetting(Section::Startup, Key::Top, double(centre.y()))));
}

void storePosition(Services& s, QPoint twips)
{
    // The position is kept in the services even when the store is left alone.
    s.mainPosition = twips;
    if (!s.placesWindows)
        return;
    // Each coordinate passes through float before numberText writes it.
    s.store().SaveSetting(Section::Startup, Key::Left, numberText(float(twips.x())));
    s.store().SaveSetting(Section::Startup, Key::Top, numberText(float(twips.y())));
}

void forgetPosition(Services& s)
{
    // A key that is not stored is simply not there to delete.
    s.store().DeleteSetting(Section::Startup, Key::Left);
    s.store().DeleteSetting(Section::Startup, Key::Top);
}

} // namespace Options
