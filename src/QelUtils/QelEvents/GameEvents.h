#pragma once
// GameEvents: the game's named event keys on GlobalEvent, each constant named after its key text.
// Argument types are noted where a key carries one; other keys carry none.

#include <string_view>

namespace zeph::GameEvents {

inline constexpr std::string_view Game_Start = "Game_Start";
inline constexpr std::string_view GameOver = "GameOver";
inline constexpr std::string_view GameShowResult = "GameShowResult";
inline constexpr std::string_view RefreshLanguage = "RefreshLanguage";
inline constexpr std::string_view PropData_Dirty = "PropData_Dirty";
inline constexpr std::string_view ShowTip = "ShowTip";
inline constexpr std::string_view Data_StarProgress_Dirty = "Data_StarProgress_Dirty";  // int
inline constexpr std::string_view Data_Score_Dirty = "Data_Score_Dirty";
inline constexpr std::string_view Game_Map = "Game_Map";
inline constexpr std::string_view Refresh_BallNum = "Refresh_BallNum";
inline constexpr std::string_view Use_Prop_Evt = "Use_Prop_Evt";  // the prop kind
inline constexpr std::string_view Use_PropEnd_Evt = "Use_PropEnd_Evt";
inline constexpr std::string_view ShowPropRootMoveTween = "ShowPropRootMoveTween";
inline constexpr std::string_view ShowEditor = "ShowEditor";
inline constexpr std::string_view ShowGuidePanel = "ShowGuidePanel";  // bool
inline constexpr std::string_view UIComboTip = "UIComboTip";
inline constexpr std::string_view Refresh_TaskTip = "Refresh_TaskTip";
inline constexpr std::string_view Refresh_SignInTip = "Refresh_SignInTip";
inline constexpr std::string_view OnRefreshLanguage = "OnRefreshLanguage";
inline constexpr std::string_view OnRefreshProp_Box = "OnRefreshProp_Box";  // bool: the box button shows

}  // namespace zeph::GameEvents
