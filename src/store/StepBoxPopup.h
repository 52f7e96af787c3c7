#pragma once
// The purchase popup of a step box: the current tier's price, banner and contents, the tier bar,
// the chase reward, two previews cycling through the card and item pools, and the countdown to
// the offer's end. A purchase's reply carries the offer at its next tier; the next showing redraws
// for it and slides the bar from the tier shown last.
#include <memory>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SpriteKinds.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"
#include "ui/StoreNavigationData.h"

class BundleContentScroller;
class CardInfoPopup;
class CardView;
class ServiceStoreItemData;
class ShopCostDisplay;
class StepBoxItemView;
class UIProgressBar;

class StepBoxPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/StepBoxPopup";
    static constexpr float TITLE_WIDTH_MIN = 300;
    static constexpr float TITLE_HORIZONTAL_PADDING = 50;
    static constexpr double kCycleSeconds = 4;
    static constexpr std::size_t kChaseCards = 2;

    std::string CardInfoPopupPrefab = "Prefabs/Popups/CardInfoPopup";
    engine::Handle<engine::SlicedSprite> TitleBackground;
    engine::Handle<engine::Label> PopupTitleLabel, TimeRemainingLabel, ChaseLabel;
    std::vector<engine::Handle<ShopCostDisplay>> CostDisplays;
    engine::Handle<UIProgressBar> TierBarProgress;
    engine::Handle<CardView> ChaseCard;
    engine::Handle<engine::GameObject> ChaseCardsParent;
    std::vector<engine::Handle<CardView>> ChaseCards;
    engine::Handle<CardView> CyclingCard;
    engine::Handle<StepBoxItemView> ChaseItem, CyclingItem;
    engine::Handle<BundleContentScroller> ContentScroller;

    using Popup::Init;
    StepBoxPopup& Init(std::shared_ptr<ServiceStoreItemData> item, StoreNavigationData navigation);
    void RefreshData();
    void RefreshDynamicDisplayElements();
    void OnShow() override;
    void OnHide() override;

    void OnClickBuyButton();
    void OnClickInfoButton();
    void OnClickCyclingCard();
    void OnClickCyclingItem();
    void OnCardClick(CardView& view);
    void OnItemClick();

    const std::shared_ptr<ServiceStoreItemData>& Item() const { return model; }
    int LatestTier() const { return latestTier; }
    int CardIndex() const { return cardIndex_; }
    int ItemIndex() const { return itemIndex_; }
    bool TimerRunning() const { return timer_.IsRunning(); }
    // Times the redraw ran, for telling a redraw from none.
    int Redraws() const { return redraws_; }

    static void RegisterTemplate();

  private:
    engine::Routine TimerRoutine();
    engine::Routine CardCycleRoutine();
    engine::Routine ItemCycleRoutine();
    void DrawChaseCard(CardView& view, int cardID, int level, int foilID, bool isFoil);
    void StopRoutines();

    int latestTier = 0;
    engine::Handle<CardInfoPopup> InfoPopup;
    std::shared_ptr<ServiceStoreItemData> model;
    StoreNavigationData navigation_;
    engine::RoutineHandle timer_, cardCycle_, itemCycle_, tierTween_;
    int cardIndex_ = 0, itemIndex_ = 0;
    int redraws_ = 0;
};
