#pragma once
// The celebration of a newly unlocked leader: its title, then the continue button, then the popup
// closes by itself. No sound and no dimmer sound of its own.
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"

namespace Quobbly::Data {
class Card;
}

class LeaderUnlockPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/LeaderUnlockPopup";
    static constexpr const char* kTitleText = "You Unlocked {x}!";
    static constexpr const char* kTitleKey = "Leader Unlocked Message";
    // How long the continue button shows before the popup closes.
    static constexpr double kCloseDelaySeconds = 2.0;

    engine::Handle<engine::Label> Title;
    engine::Handle<engine::GameObject> ContinueButton;
    engine::Handle<engine::GameObject> Lock;

    using Popup::Init;
    LeaderUnlockPopup& Init(const Quobbly::Data::Card& card, int level);
    void OnShow() override;

    int CardID() const { return cardID_; }
    int Level() const { return level_; }

    // Registers the template (title, lock, continue button) unless one is registered already.
    static void RegisterTemplate();

  private:
    engine::Routine Celebrate();

    int cardID_ = 0;
    int level_ = 1;
};
