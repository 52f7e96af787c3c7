#pragma once
// Every tier of a step box side by side: name, gem price, guaranteed cards and contents, with the
// tiers already bought greyed. Nothing here can be bought; a button opens the card and item pools.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/SpriteKinds.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "engine/UiSpriteView.h"
#include "records/SpriteData.h"
#include "ui/Popup.h"

class BundleContentScroller;
class CardInfoPopup;
class CardView;
class ServiceStoreItemData;
class ShopCostDisplay;
class StepBoxTierData;

namespace stepbox {

// The tier record for a 1-based tier number; a number outside the list is reported and the
// nearest tier drawn. Null for an empty list.
const StepBoxTierData* TierAt(const ServiceStoreItemData& item, int tier);
// Opens the card list with the step box's card pool (cards at the given level, or each at its
// own when the level is 0) and item pool.
void ShowPools(const ServiceStoreItemData& item, int level, bool cardsFirst);

}  // namespace stepbox

class StepBoxTierView : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/StepBoxTierView";
    static constexpr engine::Vector2 kSize{3.2f, 5.6f};
    static constexpr std::size_t kMultipleCards = 2;

    engine::Handle<CardView> GuaranteedCardView;
    engine::Handle<engine::GameObject> GuaranteedMultipleCardsParent;
    std::vector<engine::Handle<CardView>> GuaranteedMultipleCardViews;
    engine::Handle<engine::Label> TierTitleLabel;
    engine::Handle<engine::SlicedSprite> TitlePanel, MainPanel;
    engine::Handle<BundleContentScroller> FullContentScroller, HalfContentScroller;
    engine::Handle<ShopCostDisplay> CostDisplay;
    std::string GreyPanelTexture = "panel_grey";

    void Init(std::shared_ptr<ServiceStoreItemData> item, int tier, bool surpassed);
    SpriteData GreyPanelSpriteData() const { return SpriteData(GreyPanelTexture, 0); }
    void OnCardClick(CardView& view);

    void OnDestroy() override;

    static void RegisterTemplate();

  private:
    std::shared_ptr<ServiceStoreItemData> model;
    engine::Handle<CardInfoPopup> infoPopup;
};

class StepBoxTiersPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/StepBoxTiersPopup";
    static constexpr float TITLE_WIDTH_MIN = 300;
    static constexpr float TITLE_HORIZONTAL_PADDING = 50;

    std::string TierViewPrefab = StepBoxTierView::kTemplate;
    engine::Handle<engine::Label> TitleLabel;
    engine::Handle<engine::SlicedSprite> TitleBackground;
    engine::Handle<engine::ScrollArea> ContentScroller;
    engine::Handle<engine::LayoutContainer> ContentContainer;

    using Popup::Init;
    StepBoxTiersPopup& Init(std::shared_ptr<ServiceStoreItemData> item);
    void RefreshContent();
    void OnClickInfoButton();

    const std::vector<engine::Handle<StepBoxTierView>>& Views() const { return views_; }

    static void RegisterTemplate();

  private:
    std::shared_ptr<ServiceStoreItemData> model;
    std::vector<engine::Handle<StepBoxTierView>> views_;
};
