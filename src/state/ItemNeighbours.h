#pragma once
// What the item manager asks of the layers above its folder: the screen and popup checks and the
// two popups it opens, and the tutorial's progress. The popup side and the tutorial manager each
// register an implementation; one that is not registered, or whose owner is gone, reads as absent.
#include <functional>
#include <memory>
#include <string>

#include "core/InterfaceSlots.h"
#include "engine/Lifetime.h"

class ServiceRewardChoiceData;
class ServiceRewardData;

class IItemPopups : public Neighbour<IItemPopups, "IItemPopups"> {
  public:
    virtual ~IItemPopups() = default;

    // False on the start and intro screens, where the home screen shows the choices later.
    virtual bool RewardChoicesAllowedOnScreen() const = 0;
    // True while at least one popup is visible.
    virtual bool PopupIsOpen() const = 0;
    // Loads, initialises and shows the reward-choice popup for the choice; false when it could not.
    virtual bool ShowRewardChoice(std::shared_ptr<ServiceRewardChoiceData> choice) = 0;
    // Loads and shows the reward presentation with a reward box, closing on continue and the open
    // effect shown; onHide runs when it hides. False when nothing could be shown.
    virtual bool ShowReward(std::shared_ptr<ServiceRewardData> reward, const std::string& sound,
                            const std::string& title, std::function<void()> onHide) = 0;
};

class ITutorialProgress : public Neighbour<ITutorialProgress, "ITutorialProgress"> {
  public:
    virtual ~ITutorialProgress() = default;
    virtual bool IsTutorialComplete(int tutorialID) const = 0;
};
