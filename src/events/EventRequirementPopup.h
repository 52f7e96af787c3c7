#pragma once
// A challenge that wants a particular leader, or a leader from a particular show: the required
// leader (or the show's logo) and a button that opens the leader choice once this popup has hidden.
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "portraits/LeaderCard.h"
#include "ui/Popup.h"

class EventRequirementPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/EventRequirementPopup";

    engine::Handle<engine::Label> Message;
    std::vector<engine::Handle<engine::Label>> ButtonTexts;
    engine::Handle<LeaderCard> LeaderImage;
    engine::Handle<engine::SpriteView> IPImage;
    engine::Handle<engine::Label> Title;
    engine::Handle<engine::GameObject> EditDeckButton;
    engine::Handle<engine::GameObject> CloseButton;

    using Popup::Init;
    // restrictionID names a show when isIPRestriction is set, else a leader card.
    EventRequirementPopup& Init(const std::string& message, int restrictionID, bool isIPRestriction);
    void OnEditDeckClick();

    // Loads, initialises and shows the leader select popup; set by the composition root.
    using LeaderSelectOpener = std::function<void()>;
    static void SetLeaderSelectOpener(LeaderSelectOpener opener);

    static void RegisterTemplate();

  private:
    std::function<void()> _OnEditDeckClick;
};
