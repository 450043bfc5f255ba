#include "frmPlay.h"

#include "core/WindowRegistry.h"

void registerPlayWindows(WindowRegistry& w, Services& s)
{
    w.define(QStringLiteral("frmPlay"), [&s] { return new frmPlay(s); });
}
