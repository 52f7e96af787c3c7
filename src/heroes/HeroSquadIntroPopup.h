#pragma once
// The introduction to hero squads that the tutorial shows and steps through: a strip of steps that
// slides one step on each "advanceHeroSquadIntro", the event's image and the ingredient's icon, and
// the tutorial's message with the event's and the ingredient's names filled in.
#include <string>

#include "assets/AssetPrefab.h"
#include "engine/Handle.h"
#include "ui/Popup.h"

namespace Quobbly::Data {
class TutorialAction;
}

class HeroSquadIntroPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/HeroSquadIntroPopup";
    static constexpr float kStepLength = 6.0f;

    engine::Handle<engine::GameObject> StepScroller;
    engine::Handle<AssetPrefab> ImageAsset;
    engine::Handle<AssetPrefab> ItemIconAsset;

    HeroSquadIntroPopup& Init() override;
    void Awake() override;
    void OnTutorialAction(const Quobbly::Data::TutorialAction& action);
    const std::string& eventName() const { return _eventName; }
    const std::string& currencyName() const { return _currencyName; }

    static void RegisterTemplate();

  private:
    void RewriteTutorialMessage();

    std::string _eventName;
    std::string _currencyName;
};
