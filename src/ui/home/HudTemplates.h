#pragma once
// The built-in templates of the HUD's views ("Prefabs/HUD/...") and of the popups they open; the
// composition root registers them once.
namespace HudTemplates {
constexpr const char* kTopBar = "Prefabs/HUD/TopBar";
constexpr const char* kPvEBar = "Prefabs/HUD/PvEBar";
constexpr const char* kPvPBar = "Prefabs/HUD/PvPBar";
constexpr const char* kHardCurrencyBar = "Prefabs/HUD/HardCurrencyBar";
constexpr const char* kSoftCurrencyBar = "Prefabs/HUD/SoftCurrencyBar";
constexpr const char* kMetaCurrencyBar = "Prefabs/HUD/MetaCurrencyBar";
constexpr const char* kXPProgressBar = "Prefabs/HUD/XPProgressBar";
constexpr const char* kEnergyTimerView = "Prefabs/HUD/EnergyTimerView";

void Register();
}  // namespace HudTemplates
