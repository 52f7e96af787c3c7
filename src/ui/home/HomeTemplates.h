#pragma once
// The built-in templates of the home screen's side menu and buttons ("Prefabs/Home/..."); the
// composition root registers them once.
#include "engine/GameObject.h"

namespace HomeTemplates {
constexpr const char* kSlidingMenu = "Prefabs/Home/SlidingMenu";
constexpr const char* kLTEButton = "Prefabs/Home/LTEButton";
constexpr const char* kLimitedAdventureButton = "Prefabs/Home/LimitedAdventureButton";
constexpr const char* kMysteryBoxButton = "Prefabs/Home/MysteryBoxButton";
constexpr const char* kLeaderboardButton = "Prefabs/Home/LeaderboardButton";
constexpr const char* kAchievementsButton = "Prefabs/Home/AchievementsButton";
constexpr const char* kMainMenuIsland = "Prefabs/Home/MainMenuIsland";
constexpr const char* kMainMenuCharacter = "Prefabs/Home/MainMenuCharacter";
constexpr const char* kEventIslandButton = "Prefabs/Home/EventIslandButton";

// The side menu's buttons, right to left as they stand in its inner frame.
constexpr const char* kMenuButtons[] = {"Mailbox Button",    "DailyRewardsButton", "GuildButton",
                                        "Inventory Button",  "SlotMachineButton",  "WatchAdsButton",
                                        "LootBoosterButton", "AutoBattleButton"};

// Also registers the component types the home bundle's templates name: "HomeScreenBackground",
// "CameraAnchor" ("anchor": a place name) and "Animator" ("states": name -> seconds).
void Register();
// The guild button's badge, event marker and countdown frame, on the side menu's button or the
// guild island.
void AddGuildButtonParts(engine::GameObject& object, float badgeSize, float timerY);
}  // namespace HomeTemplates
