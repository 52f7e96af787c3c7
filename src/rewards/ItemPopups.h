#pragma once
// The popup side of the item manager: the screen and popup checks, the reward-choice popup and the
// reward presentation, through the screen and popup managers. Registers itself while enabled; the
// composition root puts it on the registry object.
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "state/ItemNeighbours.h"

class ItemPopups : public engine::Component, public IItemPopups {
  public:
    void OnEnable() override;
    void OnDisable() override;

    bool RewardChoicesAllowedOnScreen() const override;
    bool PopupIsOpen() const override;
    bool ShowRewardChoice(std::shared_ptr<ServiceRewardChoiceData> choice) override;
    bool ShowReward(std::shared_ptr<ServiceRewardData> reward, const std::string& sound,
                    const std::string& title, std::function<void()> onHide) override;
};
