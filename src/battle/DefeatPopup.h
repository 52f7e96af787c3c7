#pragma once
// The first popup after a lost battle: the leader's defeat picture, at most one score tile (arena
// rating, top-league rating, event points or guild war points) and a looping series of three
// explosions with camera shakes. It continues by itself 2 s after its continue button appears;
// hiding it stops the explosions and brings the default music back.
#include <memory>
#include <optional>
#include <vector>

#include "assets/AssetPrefab.h"
#include "battle/RatingReward.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiSpriteView.h"
#include "records/SpriteData.h"
#include "ui/CameraShake.h"
#include "ui/Popup.h"

class ServiceRewardData;

class DefeatPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/DefeatPopup";
    // The state each explosion's animator plays when shown.
    static constexpr const char* kExplosionState = "Explode";
    static constexpr float kShakeAmount = 0.2f;

    engine::Handle<engine::GameObject> ContinueButton;
    engine::Handle<engine::SpriteView> Portrait;
    engine::Handle<::RatingReward> RatingReward;
    engine::Handle<engine::GameObject> PlatinumRatingReward;
    engine::Handle<engine::GameObject> EventPoints;
    engine::Handle<AssetPrefab> _platinumRatingRewardIcon;
    // Three are used.
    std::vector<engine::Handle<engine::Animator>> Explosions;

    DefeatPopup& Init(std::shared_ptr<const ServiceRewardData> rewardData, bool CloseOnContinue);
    // The continue button's action, also run by the show routine: hides the popup when it closes on
    // continue, else runs only the hide handling and stays.
    void OnContinue();
    // Shakes the main camera; nothing without its shake component.
    void Shake(float duration);

    void OnAfterShow() override;
    void OnHide() override;

    // The explosions, repeated every 4.75 s until the popup stops its routines; begun by the show.
    engine::Routine ExplosionRoutine();

    bool closeOnContinue() const { return _closeOnContinue; }
    const std::optional<SpriteData>& requestedPortrait() const { return _requestedPortrait; }

    static void RegisterTemplate();

  private:
    engine::Routine ShowRoutine();
    void ChooseTile(const ServiceRewardData& reward);
    void ShowExplosion(std::size_t index);
    void HideExplosions();

    bool _closeOnContinue = false;
    engine::Handle<CameraShake> _cameraShake;
    std::optional<SpriteData> _requestedPortrait;
};
