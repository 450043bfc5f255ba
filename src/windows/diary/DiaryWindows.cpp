/*
 * Registers a factory that builds the diary window over the given services and diary.
 */
#include "DiaryWindows.h"

#include "frmDiary.h"

#include "windows/base/WindowRegistry.h"

void registerDiaryWindows(WindowRegistry& windows, Services& services, Diary& diary)
{
    windows.define(Window::frmDiary, [&services, &diary] { return new frmDiary(services, diary); });
}
