#pragma once
// The running research of a pod: its two cards, the countdown, the finish-now price, the row of
// speed-up items (used one at a time or through the quantity slider) and the rewarded-video
// speed-ups. The item logic lives in the base, which the mastery progress popup shares.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "cardviews/CardView.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "heroes/ResearchSlot.h"
#include "records/ServiceAdRecords.h"
#include "ui/Popup.h"

class ServiceItemData;
class SliderPopup;

// One speed-up tile: the item, its quantity and the tap.
class ResearchSpeedUpTile : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/Research/SpeedUpTile";
    engine::Handle<engine::Label> NameText;
    std::vector<engine::Handle<engine::Label>> QuantityTexts;
    engine::Handle<engine::Button> Button;
    engine::Handle<engine::GameObject> Up;
    engine::Handle<engine::GameObject> Down;
    std::shared_ptr<const ServiceItemData> Item;
    std::function<void(ResearchSpeedUpTile&)> OnTap;

    void Init(std::shared_ptr<const ServiceItemData> item, int quantity);
    bool Tappable() const { return Button && Button->enabled(); }
};

class ResearchProgressPopupBase : public Popup {
  public:
    engine::Handle<engine::ScrollArea> ItemsScroller;
    engine::Handle<engine::LayoutContainer> ItemsContainer;
    std::string ItemPrefab = ResearchSpeedUpTile::kTemplate;
    std::string SliderPopupPrefab;
    engine::Handle<CardView> Card1;
    engine::Handle<CardView> Card2;
    engine::Handle<engine::GameObject> Card1Proxy;
    engine::Handle<engine::GameObject> Card2Proxy;
    engine::Handle<engine::GameObject> Timer;
    engine::Handle<engine::GameObject> CompleteText;
    engine::Handle<engine::Label> TimerText;
    engine::Handle<engine::GameObject> FinishNowButton;
    std::vector<engine::Handle<engine::Label>> CostTexts;
    std::vector<engine::Handle<engine::GameObject>> CostIcons;
    engine::Handle<engine::GameObject> Character;
    engine::Handle<engine::GameObject> Chalkboard;

    virtual int GetResearchTimeRemaining() = 0;
    virtual void UseSpeedupItem(int itemId, std::function<void()> callback, int quantity) = 0;
    virtual void Refresh() = 0;

    // Items that finish the timer, capped by what the player holds; 1 for an item of no boost.
    int CalculateMaxSliderValue(const ServiceItemData& item);
    virtual void OnBoostTap(ResearchSpeedUpTile& tile);
    void OnSliderUseItem(SliderPopup& slider, const ServiceItemData& useItem, int quantity);
    virtual void OnResearchSpeedUpItemUsed(SliderPopup& slider);
    // The slider last opened, for as long as it lives.
    SliderPopup* Slider() const { return _slider.get(); }
    std::vector<ResearchSpeedUpTile*> Tiles() const;

  protected:
    // The boost items' tiles, in catalogue order.
    void FillItems(bool (ServiceItemData::*isBoost)() const);
    // Called after one item was used without the slider.
    virtual void OnSingleItemUsed() {}
    // The scientist and the chalkboard sliding in and out, ending where they started.
    static std::shared_ptr<engine::Tween> FiguresIn(engine::Handle<engine::GameObject> character,
                                                    engine::Handle<engine::GameObject> chalkboard);
    static std::shared_ptr<engine::Tween> FiguresOut(engine::Handle<engine::GameObject> character,
                                                     engine::Handle<engine::GameObject> chalkboard);
    // One frame of the countdown: reloads a time below 0, counts down, swaps the timer for the
    // complete text at 0, writes the time and the price with the gem icons at the x for one digit
    // or more. Returns the price (0 in a tutorial).
    int Tick(float& remaining, float oneDigitX, float moreDigitsX);

    engine::Handle<SliderPopup> _slider;
    int _sliderListener = 0;
    engine::Handle<Popup> _loading;
};

class ResearchProgressPopup : public ResearchProgressPopupBase {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/ResearchProgressPopup";
    static constexpr const char* kSwipeSound = "UI/quobbly_swipe";

    engine::Handle<engine::GameObject> _speedUpFinishNow;
    engine::Handle<engine::GameObject> _finishNow;
    std::vector<engine::Handle<engine::Label>> _speedUpTimeTexts;
    std::vector<engine::Handle<AdPodSpeedBonus>> _adPodSpeedBonuses;

    int Index() const { return _index; }
    void Index(int index) { _index = index; }
    float researchTimeRemaining() const { return _researchTimeRemaining; }
    int finishNowCost() const { return _finishNowCost; }
    const std::optional<ServiceAdSpeedUpsData>& adSpeedUpsData() const { return _adSpeedUpsData; }

    using Popup::Init;
    ResearchProgressPopup& Init(int index);
    void setOnFinishNow(std::function<void(int)> action) { _onFinishNow = std::move(action); }
    void AddWatchedAdListener(std::function<void()> callback) { _onAdWatched.push_back(std::move(callback)); }
    void OnFinishNow();
    void BoostAdResearch();
    void ShowAdBoostPopUp();
    void RefreshSpeedUpData();

    int GetResearchTimeRemaining() override;
    void UseSpeedupItem(int itemId, std::function<void()> callback, int quantity) override;
    void Refresh() override;
    void OnResearchSpeedUpItemUsed(SliderPopup& slider) override;

    void OnShow() override;
    void Update() override;
    std::shared_ptr<engine::Tween> PopInAnimation() override;
    std::shared_ptr<engine::Tween> PopOutAnimation() override;


  protected:
    void OnSingleItemUsed() override;

  private:
    void WriteSpeedUpTimes();
    void OnResearchAdReply();

    int _index = 1;
    std::function<void(int)> _onFinishNow;
    std::vector<std::function<void()>> _onAdWatched;
    float _researchTimeRemaining = -1;
    int _finishNowCost = 0;
    std::optional<ServiceAdSpeedUpsData> _adSpeedUpsData;
};

class AdBoostPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/AdBoostPopup";

    engine::Handle<AdPodSpeedBonus> _adPodSpeedBonus;
    engine::Handle<engine::Label> _descriptionMessage;
    engine::Handle<engine::Label> _remainingAdsMessage;
    std::vector<engine::Handle<engine::Label>> _watchAdButtonMessage;

    using Popup::Init;
    AdBoostPopup& Init(ResearchProgressPopup* researchProgressPopup, int AdsRemaining);
    void BoostAdResearch();
    void Show() override;
    void OnShow() override;

    static std::string RemainingAdsText(int adsRemaining);

  private:
    engine::Handle<ResearchProgressPopup> _researchProgressPopup;
};
