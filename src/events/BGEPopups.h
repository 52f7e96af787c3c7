#pragma once
// The announcement of a newly started battleground effect with its store offer, and the popup of
// the cards an effect affects (a two-row grid of recycled card views).
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiScrollArea.h"
#include "engine/UiSpriteView.h"
#include "ui/Popup.h"
#include "ui/StoreNavigationData.h"

class CardCycler;
class CardInfoPopup;
class CardView;
class ServiceCombatBattlegroundEffectData;
class ServiceEventData;
class ServiceStoreItemData;
class ShopAsset;
class ShopCostDisplay;
class TimeTicker;

class BGEAnnouncementPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/BGEAnnouncementPopup";

    engine::Handle<engine::Label> bgeDescription;
    engine::Handle<TimeTicker> ticker;
    engine::Handle<engine::SpriteView> bgeTraitSprite;
    // The store item's art, loaded from its object template.
    engine::Handle<ShopAsset> storeItemPrefab;
    engine::Handle<CardCycler> cardCycler;
    engine::Handle<ShopCostDisplay> costDisplay;
    engine::Handle<engine::Button> buyButton;
    engine::Handle<engine::Button> infoButton;
    engine::Handle<engine::Button> closeButton;

    using Popup::Init;
    BGEAnnouncementPopup& Init(std::shared_ptr<ServiceEventData> event, std::shared_ptr<ServiceStoreItemData> storeItem,
                               StoreNavigationData navigation);
    // The offer's purchase prompt.
    void OpenOffer();
    // Hides itself when neither the event's store item nor an effect offer exists.
    void OnShow() override;

    const std::shared_ptr<const ServiceCombatBattlegroundEffectData>& Effect() const { return effect_; }
    const std::shared_ptr<ServiceStoreItemData>& StoreItem() const { return storeItem_; }

    static void RegisterTemplate();

  private:
    std::shared_ptr<ServiceEventData> event_;
    std::shared_ptr<const ServiceCombatBattlegroundEffectData> effect_;
    std::shared_ptr<ServiceStoreItemData> storeItem_;
    StoreNavigationData navigation_;
};

class BGEAffectedCardsPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/BGEAffectedCardsPopup";
    static constexpr int kCardViews = 12;

    engine::Handle<engine::GameObject> Loading;
    engine::Handle<engine::ScrollArea> CardScroller;
    engine::Handle<engine::SpriteView> BGEIcon;
    engine::Handle<engine::Label> DescriptionLabel;
    std::string CardPrefab = "Prefabs/CardView";
    std::string CardInfoPopupPrefab = "Prefabs/Popups/CardInfoPopup";

    using Popup::Init;
    BGEAffectedCardsPopup& Init(std::shared_ptr<const ServiceCombatBattlegroundEffectData> effect);
    // Lays out the views the content's position shows.
    void OnScrollCardScroller();
    void OnCardClick(CardView& view);

    void OnAfterShow() override;
    void OnHide() override;

    const std::vector<int>& cardIds() const { return cardIds_; }
    const std::vector<engine::Handle<CardView>>& cardViews() const { return cardViews_; }
    CardInfoPopup* InfoPopup() const { return infoPopup_.get(); }

    static void RegisterTemplate();

  private:
    void LoadScroller();

    std::shared_ptr<const ServiceCombatBattlegroundEffectData> effect_;
    std::vector<int> cardIds_;
    std::vector<engine::Handle<CardView>> cardViews_;
    std::vector<int> shownIds_;
    engine::Handle<CardInfoPopup> infoPopup_;
};
