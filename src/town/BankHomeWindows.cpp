#include "frmBank.h"
#include "frmHome.h"

#include "core/WindowRegistry.h"

class Services;

void registerBankHomeWindows(WindowRegistry& w, Services& s)
{
    w.define(QStringLiteral("frmBank"), [&s] { return new frmBank(s); });
    w.define(QStringLiteral("frmHome"), [&s] { return new frmHome(s); });
}
