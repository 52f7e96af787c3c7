#pragma once
// A leader standing on a small floating island: name and level plates, lock look, expressions
// and an optional fight pose. Art loads never block the caller, and a new Init drops whatever an
// earlier one was still loading.
#include <functional>
#include <memory>
#include <string>

#include "assets/AssetPrefab.h"
#include "engine/CancellationToken.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Physics.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "records/ServiceCommanderUnlockData.h"
#include "ui/PVPTierBar.h"

namespace Quobbly::Data {
class Card;
}

class LeaderIsland : public engine::Component {
  public:
    enum class Expression { Idle = 0, Victory = 1, Defeat = 2 };
    static constexpr const char* kIslandPrefix = "character_island_";
    static constexpr const char* kPlaceholder = "placeholder_dialog";
    // The name plate's smallest width.
    static constexpr float kMinNameFrameWidth = 1.59f;

    engine::Handle<engine::SpriteView> Portrait;
    engine::Handle<AssetPrefab> FightPose;
    engine::Handle<engine::SpriteView> Island;
    engine::Handle<engine::Label> LevelText;
    engine::Handle<engine::SpriteView> LevelFrame;
    engine::Handle<engine::Label> NameText;
    engine::Handle<engine::SpriteView> NameFrame;
    engine::Handle<engine::Label> UnlockText;
    engine::Handle<engine::SpriteView> UnlockFrame;
    engine::Handle<PVPTierBar> LockedReq;
    engine::Handle<engine::SpriteView> XPIcon;
    bool Flipped = false;
    bool ShowFightPose = false;

    // Island number 0 draws one of 1 to 3.
    void Init(std::shared_ptr<const Quobbly::Data::Card> card, int level, int islandNumber);
    bool IsLocked() const { return _isLocked; }
    void IsLocked(bool locked) { SetLocked(locked); }
    void SetLocked(bool locked);
    void SetLockedMessage(const std::string& text);
    void UpdateLevel(int level);
    void UpdateUID(int id) { _uid = id; }
    // Duration 0 keeps the expression until the next one or the next Init.
    void ShowExpression(Expression expression, float durationSeconds);
    void LoadFightPose();

    void SetOnClick(std::function<void()> action) { _OnClick = std::move(action); }
    void SetOnDown(std::function<void()> action) { _OnDown = std::move(action); }
    void SetOnUp(std::function<void()> action) { _OnUp = std::move(action); }
    void OnClick() { if (_OnClick) _OnClick(); }
    void OnDown() { if (_OnDown) _OnDown(); }
    void OnUp() { if (_OnUp) _OnUp(); }

    const std::shared_ptr<const Quobbly::Data::Card>& model() const { return _model; }
    int level() const { return _level; }
    int uid() const { return _uid; }
    int island() const { return _island; }
    const ServiceCommanderUnlockData& unlockData() const { return _unlockData; }
    // The portrait load of the latest Init is still running.
    bool PortraitLoading() const { return _portraitLoading; }
    // The touch item's collider, on the portrait or else on its parent; none when neither has one.
    engine::BoxCollider* uiItemCollider() const { return _uiItemCollider.get(); }

    void OnEnable() override;
    void OnDestroy() override;

  private:
    engine::Routine LoadPortrait(int generation);
    engine::Routine ExpressionRoutine(Expression expression, float durationSeconds, int generation);
    void LoadDialogArt();
    void ApplyShading();
    // The click collider covers the portrait as loaded.
    void FitCollider();

    std::shared_ptr<const Quobbly::Data::Card> _model;
    int _level = 0;
    int _uid = -1;
    int _island = 1;
    ServiceCommanderUnlockData _unlockData;
    bool _isLocked = false;
    std::function<void()> _OnClick, _OnDown, _OnUp;
    bool _portraitLoading = false;
    std::unique_ptr<engine::CancellationTokenSource> _cancellation;
    int _generation = 0;
    bool _portraitPending = false;
    engine::Handle<engine::BoxCollider> _uiItemCollider;
};
