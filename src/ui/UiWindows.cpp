#include "frmAbout.h"
#include "frmHelp.h"
#include "frmMaker.h"
#include "frmOptions.h"
#include "frmWeb.h"

#include "core/WindowRegistry.h"

void registerUiWindows(WindowRegistry& w, Services& s)
{
    w.define(QStringLiteral("frmOptions"), [&s] { return new frmOptions(s); });
    w.define(QStringLiteral("frmAbout"), [&s] { return new frmAbout(s); });
    w.define(QStringLiteral("frmHelp"), [&s] { return new frmHelp(s); });
    w.define(QStringLiteral("frmWeb"), [&s] { return new frmWeb(s); });
    w.define(QStringLiteral("frmMaker"), [&s] { return new frmMaker(s); });
}
