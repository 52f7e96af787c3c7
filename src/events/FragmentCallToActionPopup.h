#pragma once
// Where a mythic card's fragments are found: the fragment icon and one button per source the
// server lists for the card (an event, a store item, the mystery box), each taking the player there.
#include <functional>
#include <memory>
#include <vector>

#include "cardviews/CardFragment.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "records/ServiceCallToActionData.h"
#include "records/ServiceCardData.h"
#include "records/SpriteData.h"
#include "ui/Popup.h"

class FragmentCallToActionPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/FragmentCallToActionPopup";
    static constexpr const char* kNavigationElement = "fragment_call_to_action_popup";
    static constexpr const char* kUnhandledWarning = "FragmentCallToActionPopup: Fragment source not handled.";

    engine::Handle<CardFragment> Fragment;
    // Each with the children "Text" (a label) and "Sprite".
    std::vector<engine::Handle<engine::GameObject>> ActionButtons;
    engine::Handle<engine::GameObject> CancelButton;
    engine::Handle<engine::GameObject> EmptyMessage;
    SpriteData ChallengesSprite{"Challenges", 0};
    SpriteData GuildWarSprite{"mm_guildWar", 0};
    SpriteData ShopSprite{"Shop", 0};
    SpriteData MysteryBoxSprite{"MysteryBox", 0};

    using Popup::Init;
    // DontHideOnAction has no effect.
    FragmentCallToActionPopup& Init(const ServiceCardData& mythicCard, bool DontHideOnAction, bool ShowCancelButton);
    void setOnAction(std::function<void()> callback) { _onAction = std::move(callback); }
    // What the source button of that index does.
    void OnAction(int sourceIndex);

    const std::vector<std::shared_ptr<ServiceCallToActionData>>& whereToFind() const { return _whereToFind; }
    // The source each button was filled with; -1 for a button left as it was.
    const std::vector<int>& ButtonSources() const { return _buttonSources; }

    static void RegisterTemplate();

  private:
    std::vector<std::shared_ptr<ServiceCallToActionData>> _whereToFind;
    std::vector<int> _buttonSources;
    std::function<void()> _onAction;
};
