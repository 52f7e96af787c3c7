#pragma once
// The purchase popup of a card pool: title and banner, the collection strip with the copies the
// player has received, the total progress, the time left, the price with the buy, multi-buy and
// discount buttons, the help text and the completion bonus. A pool that highlights a mythic card
// shows that card and the player's fragments towards its next level instead of the full strip.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetPrefab.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/SpriteKinds.h"
#include "engine/UiLabel.h"
#include "engine/UiToggleGroup.h"
#include "ui/Popup.h"
#include "ui/StoreNavigationData.h"

class CardFragment;
class CardInfoPopup;
class CardView;
class CardpoolItemList;
class ServiceItemData;
class ServiceStoreItemData;
class ShopCostDisplay;
class UIProgressBar;

struct CardpoolDisplay {
    bool _showHighlightCard = false;
    engine::Handle<engine::GameObject> _fullDisplayRoot;
    engine::Handle<CardpoolItemList> _fullCardPool;
    engine::Handle<engine::GameObject> _highlightDisplayRoot;
    engine::Handle<CardpoolItemList> _highlightCardPool;
    engine::Handle<CardFragment> _fragmentIcon;
    engine::Handle<UIProgressBar> _progressBar;
    engine::Handle<CardView> _highlightCard;

    CardpoolItemList* CurrentPool() const;
    CardView* HighlightCard() const { return _highlightCard.get(); }
    void SetHighlightItem(const std::shared_ptr<ServiceItemData>& fragmentItem);
};

class CardpoolPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/CardpoolPopup";
    static constexpr const char* kNotEnoughTickets =
        "Not enough tickets to buy this. Complete challenges to earn more.";
    static constexpr float kDiscountBuyX = 0.55f;
    // Opens the prize card popup with a card, title and message; installed by the composition root.
    using PrizeCardOpener = std::function<void(int cardID, const std::string& title, const std::string& message)>;
    static void SetPrizeCardOpener(PrizeCardOpener opener);

    engine::Handle<engine::GameObject> BuyButton;
    std::vector<engine::Handle<ShopCostDisplay>> CostDisplays;
    engine::Handle<engine::GameObject> DiscountButton, MultiBuyButton;
    std::vector<engine::Handle<engine::Label>> MultiBuyText;
    std::vector<engine::Handle<ShopCostDisplay>> MultiBuyCostDisplays;
    engine::Handle<engine::SlicedSprite> TitleFrame;
    engine::Handle<engine::Label> TitleText, TotalProgressText, TimeRemainingText;
    engine::Handle<engine::ToggleGroup> Tabs;
    std::vector<engine::Handle<engine::GameObject>> Scrollers;
    engine::Handle<AssetPrefab> Prefab;
    std::string CardInfoPopupPrefab = "Prefabs/Popups/CardInfoPopup";
    CardpoolDisplay _cardPool;

    using Popup::Init;
    CardpoolPopup& Init(std::shared_ptr<ServiceStoreItemData> item, StoreNavigationData navigationData);
    void SetItem(std::shared_ptr<ServiceStoreItemData> item);
    void OnAfterShow() override;
    void OnHide() override;
    void updateItem(const std::shared_ptr<ServiceStoreItemData>& item);
    void OnTabChange();

    void OnBuyItem();
    void OnMultiBuyItem();
    void ShowDiscountBoxPopup();
    void ShowBonusCardPopup();
    void ShowHelpMessage();
    void HidePopup();
    void ShowHighlightCardDetails();
    void ShowInfoPopup(CardView* view);

    const std::shared_ptr<ServiceStoreItemData>& Item() const { return model; }
    std::int32_t TimeRemaining() const { return timeRemaining; }
    bool LoadCards() const { return loadCards; }
    // The help button's text.
    std::string HelpMessage() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void RegisterTemplate();

  private:
    void showTimeRemaining();
    void loadCardPool();
    // False, with the message shown, when the player holds too few of the item currency.
    bool CanAfford(const ServiceStoreItemData& item);
    void Buy(std::shared_ptr<ServiceStoreItemData> item, bool multiple);

    std::shared_ptr<ServiceStoreItemData> model;
    StoreNavigationData _navigationData;
    std::int32_t timeRemaining = 0;
    float elapsedTime = 0;
    bool loadCards = true;
    engine::Handle<CardInfoPopup> cardInfoPopup;
    ListenerId purchaseListener_{}, cardInfoListener_{};
};
