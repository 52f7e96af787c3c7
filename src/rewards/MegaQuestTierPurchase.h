#pragma once
// The offer, inside the current milestone panel, to buy the milestone in progress with gems: the
// points it stands for, its cost and a buy button; and the confirmation it asks first. The
// purchase ("purchaseMqTier") goes through the quest manager and its rewards through the reward
// popup.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "records/ServiceMegaQuestData.h"
#include "ui/Popup.h"

class ServiceRewardData;

class MegaQuestTierPurchase : public engine::Component {
  public:
    engine::Handle<engine::Button> _uiItem;
    engine::Handle<engine::Label> _tierPurchaseCostText;
    engine::Handle<engine::Label> _tierPointCountText;

    // Reads the current mega quest and fills the offer; again at every re-population.
    void Init();
    void OnClick();
    // Opens the confirmation.
    void PurchaseTier();
    int purchaseCost() const { return _purchaseCost; }

  private:
    void OnConfirmed(bool confirmed);

    ServiceMegaQuestData _megaQuest;
    int _purchaseCost = 0;
};

class MegaQuestTierPurchaseConfirmPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/MegaQuestTierPurchaseConfirmPopup";
    using ConfirmCallback = std::function<void(bool)>;

    // Its text carries "{a}" where the cost goes.
    engine::Handle<engine::Label> _message;
    engine::Handle<engine::Button> _buyButton;
    std::vector<engine::Handle<engine::Label>> _buyButtonTexts;

    using Popup::Init;
    MegaQuestTierPurchaseConfirmPopup& Init(int cost, ConfirmCallback callback);
    void OnBuy();
    // Reports the outcome once: a hide while hiding reports nothing more.
    void Hide() override;
    bool triggered() const { return _triggered; }

    static void RegisterTemplate();

  private:
    ConfirmCallback _callback;
    bool _triggered = false;
};
