#pragma once
// The purchase popup of a single store item: its name, description (or the caller's replacement),
// quantity and price, with the item's object template, card or picture, its offer style and its
// drop rates; buying goes through the store with the popup's touch off until the reply. The
// place the player came from is kept for the purchase and reported on showing and leaving.
// An item marked for the newer display with a card filter shows instead one of the matching cards,
// changing every 2 s while the popup is shown, with a NEW tag for recent cards, the whole list on a
// tap and the countdown to the next rotation of the featured cards.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetPrefab.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "ui/Popup.h"
#include "ui/StoreNavigationData.h"

class CardView;
namespace Quobbly::Data {
class Card;
}
class OfferStyleSkinner;
class ServiceStoreItemData;
class ShopCostDisplayAutoSizeIAP;

class SaleItemPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/SaleItemPopup";
    static constexpr const char* kConfirmMessage = "Are you sure?";
    static constexpr const char* kFallbackPicture = "pack1";
    static constexpr const char* kRotationPrefix = "Cards will rotate in:";
    static constexpr std::int64_t kNewCardSeconds = 1209600;
    static constexpr double kFeatureCycleSeconds = 2.0;

    engine::Handle<engine::Label> ItemNameText;
    engine::Handle<engine::Label> ItemDescription;
    engine::Handle<engine::Label> ItemQuantity;
    engine::Handle<engine::Label> ItemPrice;
    std::vector<engine::Handle<ShopCostDisplayAutoSizeIAP>> CostDisplays;
    // The classic display: the item's object template, a single card, or its picture.
    engine::Handle<engine::GameObject> Content;
    engine::Handle<engine::SpriteView> ItemImage;
    engine::Handle<AssetPrefab> Prefab;
    engine::Handle<CardView> _singleCardPreview;
    engine::Handle<OfferStyleSkinner> OfferStyle;
    engine::Handle<engine::GameObject> DropRateButton;
    // The feature display: one card of the filter at a time.
    engine::Handle<engine::GameObject> ContentV2;
    engine::Handle<AssetPrefab> PackAsset;
    engine::Handle<engine::Label> PackDescription;
    engine::Handle<engine::Label> PackDescription2;
    engine::Handle<engine::Label> RotationTimeText;
    engine::Handle<engine::GameObject> NewTag;
    engine::Handle<OfferStyleSkinner> OfferStyleV2;
    engine::Handle<engine::GameObject> DropRateButtonV2;
    engine::Handle<engine::GameObject> Frame;

    using Popup::Init;
    // A non-empty description replaces the item's own. The caller shows the popup.
    SaleItemPopup& Init(std::shared_ptr<ServiceStoreItemData> item, StoreNavigationData navigation,
                        const std::string& descOverride);
    const std::shared_ptr<ServiceStoreItemData>& Item() const { return model_; }
    const StoreNavigationData& Navigation() const { return navigationData_; }

    // With the item's confirmation asked first when it requires one.
    void OnBuyItem();
    void OnDropRateButtonPressed();
    // The list of every card the filter matches.
    void OnFeatureClick();

    bool UsesFeatureDisplay() const { return featureDisplay_; }
    const std::vector<std::shared_ptr<const Quobbly::Data::Card>>& FeatureCards() const { return _featureCards; }
    // The card the feature display shows now.
    const std::shared_ptr<const Quobbly::Data::Card>& FeaturedCard() const { return featured_; }
    CardView* FeatureCardView() const { return _featureCard.get(); }
    bool FeatureCycleRunning() const { return cycle_.IsRunning(); }

    // The price as the item is paid: the platform's price text, the item-currency amount, or the
    // gems or coins.
    static std::string PriceText(const ServiceStoreItemData& item);

    static void RegisterTemplate();

    void OnShow() override;
    void OnHide() override;

  private:
    void Buy();
    void ShowClassic();
    // False, leaving the classic display to be shown, when the filter matches no card.
    bool ShowFeature();
    void ShowFeatureCard(std::shared_ptr<const Quobbly::Data::Card> card);
    void OnFeatureLoaded(engine::GameObject* loaded);
    engine::Routine FeatureCycle(engine::Handle<SaleItemPopup> popup);
    engine::Routine RotationCountdown(engine::Handle<SaleItemPopup> popup);
    void WriteRotation();
    void PrepareLoaded(engine::GameObject* loaded);

    std::shared_ptr<ServiceStoreItemData> model_;
    StoreNavigationData navigationData_;
    bool featureDisplay_ = false;
    std::vector<std::shared_ptr<const Quobbly::Data::Card>> _featureCards;
    std::shared_ptr<const Quobbly::Data::Card> featured_;
    engine::Handle<CardView> _featureCard;
    engine::RoutineHandle cycle_;
    engine::RoutineHandle rotation_;
};
