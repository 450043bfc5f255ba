/*
 * Registers a factory that makes frmDiary windows from the services and diary it captures by
 * reference.
 */
#include "DiaryWindows.h"

#include "frmDiary.h"

#include "core/WindowRegistry.h"

void registerDiaryWindows(WindowRegistry& windows, Services& services, Diary& diary)
{
    windows.define(Window::frmDiary, [&services, &diary] { return new frmDiary(services, diary); });
}
