/*
 * Declares a tile whose public handles are filled from outside and whose private state follows the
 * calls made on it. Init gives it a leader; level, lock and highlight then change separately, and
 * the accessors return what those calls left behind.
 */
#pragma once
// A leader card tile: portrait, name, level and frame, the rank plate of a locked leader and the
// "new" badge of a leader that never drops in PvP until the player taps it once.
#include <functional>
#include <memory>
#include <optional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "records/Card.h"
#include "records/ServiceCommanderUnlockData.h"
#include "ui/PVPTierBar.h"

class LeaderCard : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/LeaderCard";
    // Followed by the card ID, which gives each leader a seen flag of its own.
    static constexpr const char* kSeenPrefix = "HeroSeen_";
    static constexpr const char* kFrameYellow = "leaderCard_hud_frame_clickable_yellow";
    static constexpr const char* kLevelYellow = "leaderCard_hud_lvl_yellow";
    static constexpr const char* kFrameBlue = "leaderCard_hud_frame_clickable_blue";
    static constexpr const char* kLevelBlue = "leaderCard_hud_lvl_blue";

    engine::Handle<engine::SpriteView> Frame;
    engine::Handle<engine::SpriteView> LevelFrame;
    engine::Handle<engine::SpriteView> Portrait;
    engine::Handle<engine::Label> LevelText;
    engine::Handle<engine::Label> NameText;
    engine::Handle<PVPTierBar> LockedReq;
    engine::Handle<engine::GameObject> NewNotification;

    // A null card hides the name and level texts and keeps the earlier model.
    void Init(std::shared_ptr<const Quobbly::Data::Card> card, int level);
    // Looks the stats up again for the new level, provided a model is set; the model and unlock
    // terms stay.
    void UpdateLevel(int level);
    bool IsLocked() const { return _isLocked; }
    void IsLocked(bool locked) { SetLocked(locked); }
    void SetLocked(bool locked);
    bool IsHighlighted() const { return _IsHighlighted; }
    void IsHighlighted(bool highlighted);

    // Runs on a click only while no click action is set.
    void SetOnSelect(std::function<void(LeaderCard&)> action) { _OnSelect = std::move(action); }
    void SetOnPurchase(std::function<void(LeaderCard&)> action) { _OnPurchase = std::move(action); }
    void SetOnClick(std::function<void(LeaderCard&)> action) { _OnClick = std::move(action); }
    // Marks the leader seen, then runs the click action, else the select action.
    void OnClick();

    // Null until Init has received a card.
    const std::shared_ptr<const Quobbly::Data::Card>& model() const { return _model; }
    int level() const { return _level; }
    // Empty when there is no card manager or it has no stats for this card and level.
    const std::optional<Quobbly::Data::CardLevelStats>& stats() const { return _stats; }
    const ServiceCommanderUnlockData& unlockData() const { return _unlockData; }

  private:
    std::shared_ptr<const Quobbly::Data::Card> _model;
    int _level = 1;
    std::optional<Quobbly::Data::CardLevelStats> _stats;
    ServiceCommanderUnlockData _unlockData;
    // Survives Init, which applies it to the new leader.
    bool _isLocked = false;
    bool _IsHighlighted = false;
    std::function<void(LeaderCard&)> _OnClick, _OnSelect, _OnPurchase;
};
