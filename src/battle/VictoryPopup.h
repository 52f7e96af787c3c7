#pragma once
// The first popup after a won battle: the leader's victory picture, the show's fanfare and at most
// one score tile (arena rating, top-league rating, event points or guild war points). It hides
// itself 2 s after its continue button appears, unless a tutorial holds it: a running tutorial
// makes it wait for the tutorial's "tapVictory" action or its end.
#include <memory>
#include <optional>
#include <vector>

#include "assets/AssetPrefab.h"
#include "battle/RatingReward.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiSpriteView.h"
#include "records/SpriteData.h"
#include "ui/Popup.h"

namespace Quobbly::Data {
class TutorialAction;
}
class ServiceRewardData;

class VictoryPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/VictoryPopup";
    // The tutorial that introduces the top league.
    static constexpr int PVP_TUTORIAL_4_ID = 103;

    engine::Handle<engine::GameObject> ContinueButton;
    engine::Handle<engine::SpriteView> CommanderPortrait;
    engine::Handle<::RatingReward> RatingReward;
    // Children "Text" (label) and "Asset" (loader).
    engine::Handle<engine::GameObject> EventPoints;
    // Child "Text".
    engine::Handle<engine::GameObject> PlatinumRatingReward;
    // By card IP; empty entries allowed.
    std::vector<engine::Handle<engine::GameObject>> IPFanfare;
    engine::Handle<AssetPrefab> _platinumRatingRewardIcon;

    VictoryPopup& Init(std::shared_ptr<const ServiceRewardData> rewardData);

    void OnAfterShow() override;
    void OnHide() override;

    bool isPlatinumBattle() const { return _isPlatinumBattle; }
    // The picture Init asked for; none without a leader.
    const std::optional<SpriteData>& requestedPortrait() const { return _requestedPortrait; }

    // Registers the template unless one is registered.
    static void RegisterTemplate();

  private:
    engine::Routine ShowRoutine();
    void ChooseTile(const ServiceRewardData& reward);
    void OnTutorialActivated();
    void OnTutorialDeactivated();
    void OnTutorialAction(const Quobbly::Data::TutorialAction& action);

    bool _isPlatinumBattle = false;
    std::optional<SpriteData> _requestedPortrait;
};
