#include "frmTalk.h"

#include "core/WindowRegistry.h"

void registerChatWindows(WindowRegistry& w, Services& s)
{
    w.define(QStringLiteral("frmTalk"), [&s] { return new frmTalk(s); });
}
