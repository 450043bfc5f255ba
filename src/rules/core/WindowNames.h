#pragma once

#include <QLatin1String>

// Every window of the game by the one name it is opened and found by.
namespace Window {
inline constexpr QLatin1String frmSplash{"frmSplash"};
inline constexpr QLatin1String frmMain{"frmMain"};
// The pause: a box of the main window's, found by its name but not opened by it.
inline constexpr QLatin1String frmPause{"frmPause"};
// The town and its places.
inline constexpr QLatin1String frmWork{"frmWork"};
inline constexpr QLatin1String frmBank{"frmBank"};
inline constexpr QLatin1String frmHome{"frmHome"};
inline constexpr QLatin1String frmStore{"frmStore"};
inline constexpr QLatin1String frmCleaner{"frmCleaner"};
inline constexpr QLatin1String frmElectric{"frmElectric"};
inline constexpr QLatin1String frmFactory{"frmFactory"};
inline constexpr QLatin1String frmCircus{"frmCircus"};
// Progress, milestones and endings.
inline constexpr QLatin1String frmStatistics{"frmStatistics"};
inline constexpr QLatin1String frmInfo{"frmInfo"};
inline constexpr QLatin1String frmYear{"frmYear"};
inline constexpr QLatin1String frmWOW{"frmWOW"};
inline constexpr QLatin1String frmRob{"frmRob"};
inline constexpr QLatin1String frmFinish{"frmFinish"};
inline constexpr QLatin1String frmEnd{"frmEnd"};
inline constexpr QLatin1String frmReset{"frmReset"};
inline constexpr QLatin1String frmDiary{"frmDiary"};
// The chat, playtime, options and information.
inline constexpr QLatin1String frmTalk{"frmTalk"};
inline constexpr QLatin1String frmPlay{"frmPlay"};
inline constexpr QLatin1String frmOptions{"frmOptions"};
inline constexpr QLatin1String frmAbout{"frmAbout"};
inline constexpr QLatin1String frmHelp{"frmHelp"};
inline constexpr QLatin1String frmWeb{"frmWeb"};
inline constexpr QLatin1String frmMaker{"frmMaker"};
// The first steps, at the very first start.
inline constexpr QLatin1String frmWelcome{"frmWelcome"};
} // namespace Window
