#pragma once
// The player's corner of the HUD: name, level and XP, the current deck's leader portrait and the
// VIP rank. It redraws on player and deck changes; a tap opens the player's own profile unless an
// action is set.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "ui/home/VIPRankBarPlayer.h"
#include "ui/home/XPProgressBar.h"

class PlayerHUD : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/HUD/PlayerHUD";

    engine::Handle<engine::Label> NameText;
    engine::Handle<engine::SpriteView> Portrait;
    engine::Handle<engine::Label> LevelText;
    engine::Handle<XPProgressBar> ProgressBar;
    // The template the profile popup is made from.
    std::string PlayerProfilePrefab = "Prefabs/Popups/PlayerProfilePopup";
    engine::Handle<VIPRankBarPlayer> _vipRankBar;

    void SetOnTap(std::function<void()> action) { _OnTap = std::move(action); }
    void OnTap();

    // Name, level and XP; animated only while the HUD is active in the scene.
    void Redraw(bool animated);
    void LoadPortrait();

    void Awake() override;
    void Start() override;

  private:
    void OnPlayerDataUpdated() { Redraw(true); }
    void OnDeckUpdated() { LoadPortrait(); }

    std::function<void()> _OnTap;
};
