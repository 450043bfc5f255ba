#pragma once

class Diary;
class Services;
class WindowRegistry;

// Defines the diary's window, reading the given diary.
void registerDiaryWindows(WindowRegistry& windows, Services& services, Diary& diary);
