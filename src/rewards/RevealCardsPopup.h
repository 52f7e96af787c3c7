#pragma once
// A short announcement (a title and a message) that, as it is dismissed, hands its card ids to a
// reward popup shown next, where the cards are revealed as level-1 cards; the owner hears back once
// the player has closed that reward popup.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "records/ServiceStoreItemData.h"
#include "ui/Popup.h"

class RewardPopup;

class RevealCardsPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/RevealCardsPopup";
    // Called with this popup, or null when it is gone by the time the reward popup closes (it
    // closes before the reveal starts, so that is the usual case).
    using AfterRewards = std::function<void(RevealCardsPopup*)>;

    // --- References set on the template ---
    engine::Handle<engine::Label> TitleText;
    engine::Handle<engine::Label> MessageText;
    // Scaled by the pop-out.
    engine::Handle<engine::GameObject> Contents;

    using Popup::Init;
    RevealCardsPopup& Init(const std::string& title, const std::string& message, std::vector<int> cardIDs,
                           std::shared_ptr<ServiceStoreItemData> item);
    void setOnAfterRewards(AfterRewards onAfterRewards) { _onAfterRewards = std::move(onAfterRewards); }

    void OnShow() override;
    void OnAfterShow() override;
    std::shared_ptr<engine::Tween> PopOutAnimation() override;

    const std::vector<int>& CardIDs() const { return _cardIDs; }
    const std::shared_ptr<ServiceStoreItemData>& StoreItem() const { return _storeItem; }
    // The reward popup that the dismissal showed; none before.
    RewardPopup* Rewards() const;

    static void RegisterTemplate();

  private:
    void ShowRewards();

    std::shared_ptr<ServiceStoreItemData> _storeItem;
    std::vector<int> _cardIDs;
    AfterRewards _onAfterRewards;
    engine::Handle<RewardPopup> _rewardPopup;
};
