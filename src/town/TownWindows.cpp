#include "frmCircus.h"
#include "frmWork.h"
#include "Workplace.h"

#include "core/WindowRegistry.h"

class Services;

void registerTownWindows(WindowRegistry& w, Services& s)
{
    w.define(QStringLiteral("frmWork"), [&s] { return new frmWork(s); });
    w.define(QStringLiteral("frmCleaner"), [&s] { return new frmCleaner(s); });
    w.define(QStringLiteral("frmStore"), [&s] { return new frmStore(s); });
    w.define(QStringLiteral("frmFactory"), [&s] { return new frmFactory(s); });
    w.define(QStringLiteral("frmElectric"), [&s] { return new frmElectric(s); });
    w.define(QStringLiteral("frmCircus"), [&s] { return new frmCircus(s); });
}
