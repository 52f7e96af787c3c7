#pragma once
// The pick-one choice between reward options: one option slot per option, a reroll while rerolls
// are left, and the pick sent to the server, after which the popup closes.
#include <memory>
#include <vector>

#include "engine/CancellationToken.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"

class RewardChoiceResponse;
class ServiceRewardChoiceData;

class RewardChoicePopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/RewardChoicePopup";

    engine::Handle<engine::GameObject> Options;
    engine::Handle<engine::Label> RerollCost;
    engine::Handle<engine::GameObject> RerollButton;

    using Popup::Init;
    RewardChoicePopup& Init(std::shared_ptr<ServiceRewardChoiceData> choice);
    void OnDestroy() override;

    // Sends the pick of the option with that ID; the popup hides on the reply.
    void Select(int optionID);
    // Asks for new options; the popup shows the first new choice when they arrive.
    void Reroll();

    const std::shared_ptr<ServiceRewardChoiceData>& Choice() const { return choice_; }
    bool RerollAvailable() const;
    bool Rerolling() const { return rerolling_; }

    static void RegisterTemplate();

  private:
    void Fill();
    engine::Routine AwaitReroll();

    std::shared_ptr<ServiceRewardChoiceData> choice_;
    engine::CancellationTokenSource rerollCancel_;
    bool rerolling_ = false;
};
