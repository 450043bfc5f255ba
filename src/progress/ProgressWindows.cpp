#include "MilestoneWindows.h"

#include "core/WindowRegistry.h"

void registerProgressWindows(WindowRegistry& w, Services& s)
{
    w.define(QStringLiteral("frmYear"), [&s] { return new frmYear(s); });
    w.define(QStringLiteral("frmWOW"), [&s] { return new frmWOW(s); });
    w.define(QStringLiteral("frmRob"), [&s] { return new frmRob(s); });
    w.define(QStringLiteral("frmFinish"), [&s] { return new frmFinish(s); });
    w.define(QStringLiteral("frmEnd"), [&s] { return new frmEnd(s); });
    w.define(QStringLiteral("frmReset"), [&s] { return new frmReset(s); });
}
