#pragma once

#include <string>

// Every key of the preference store the game uses, spelled exactly as stored. Scenes exchange data
// only through these; an absent key reads as 0, 0.0 or "".
namespace core::keys {

// Level being played and its copy used for best times.
inline constexpr const char* CurrentLevel = "CurrentLevel";
inline constexpr const char* LevelNow = "LevelNow";
// Levels completed in order; buttons 0..LevelCount are playable.
inline constexpr const char* LevelCount = "LevelCount";
inline constexpr const char* Skip = "Skip";
inline constexpr const char* World1C = "World1C";
inline constexpr const char* World2C = "World2C";
inline constexpr const char* World3C = "World3C";
inline constexpr const char* SecondArena = "SecondArena";
inline constexpr const char* Certificate = "Certificate";
inline constexpr const char* World = "World";
inline constexpr const char* BackFromGame = "BackFromGame";
inline constexpr const char* PlayerDeadCounter = "PlayerDeadCounter";
inline constexpr const char* TotalCoin = "TotalCoin";
inline constexpr const char* RemoveAds = "RemoveAds";
inline constexpr const char* StoreMarker = "StoreMarker";
inline constexpr const char* isads = "isads";
inline constexpr const char* Language = "Language";
inline constexpr const char* Music = "Music";
inline constexpr const char* Sounds = "Sounds";
inline constexpr const char* Vibration = "Vibration";
inline constexpr const char* DailyRewardDay = "DailyRewardDay";
inline constexpr const char* DailyReardCounter = "DailyReardCounter";
inline constexpr const char* IsDailyRewardClaimable = "IsDailyRewardClaimable";
inline constexpr const char* AppCount = "AppCount";
inline constexpr const char* Tutorial = "Tutorial";
inline constexpr const char* TutorialS = "TutorialS";
inline constexpr const char* bWorldForest = "bWorldForest";
inline constexpr const char* bWorldIce = "bWorldIce";
inline constexpr const char* isSkipLevel = "isSkipLevel";
inline constexpr const char* AnalyticsID = "AnalyticsID";
inline constexpr const char* IDsent = "IDsent";
inline constexpr const char* PlayerId = "PlayerId";
inline constexpr const char* World2Complete = "World2Complete";

/// "LevelTime" followed by the level index: best time of that level in whole seconds, 0 = none.
inline std::string LevelTime(int levelIndex) { return "LevelTime" + std::to_string(levelIndex); }
/// The level index alone: 1 = last completed by a skip, 0 = played to the end, absent = never.
inline std::string LevelCompletion(int levelIndex) { return std::to_string(levelIndex); }
/// "CompleteWorld" W "Level" N: a menu level template marked complete.
inline std::string CompleteWorldLevel(int world, int index) {
    return "CompleteWorld" + std::to_string(world) + "Level" + std::to_string(index);
}
/// "World1Level" N "Time" (or World2…): a menu level template's time.
inline std::string WorldLevelTime(int world, int index) {
    return "World" + std::to_string(world) + "Level" + std::to_string(index) + "Time";
}

} // namespace core::keys
