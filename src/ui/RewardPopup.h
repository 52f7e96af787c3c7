#pragma once
// The presentation of granted rewards: a title over the reward, with a reward box and the item's
// opening effect and sound when asked. Closes on continue when asked; once hidden it lets the deck
// manager present a leader that the reward unlocked.
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"

class ServiceRewardData;

class RewardPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/RewardPopup";

    engine::Handle<engine::Label> Title;
    engine::Handle<engine::GameObject> RewardBox;
    engine::Handle<engine::GameObject> OpenEffect;
    engine::Handle<engine::GameObject> ContinueButton;

    using Popup::Init;
    RewardPopup& Init(std::shared_ptr<ServiceRewardData> reward, bool spawnBox, std::string openSound,
                      std::string title, bool closeOnContinue, bool showOpenEffect);
    void OnHide() override;

    // Hides the popup when it closes on continue.
    void OnContinue();

    const std::shared_ptr<ServiceRewardData>& Reward() const { return reward_; }
    const std::string& OpenSound() const { return openSound_; }
    bool CloseOnContinue() const { return closeOnContinue_; }

    // Registers the template (title, reward box, open effect, continue button) unless one is there.
    static void RegisterTemplate();

  private:
    std::shared_ptr<ServiceRewardData> reward_;
    std::string openSound_;
    bool closeOnContinue_ = true;
};
