/*
 * Shows a running research with its two cards, a countdown, the price to finish now, tiles for the
 * speed-up items and the offer of a rewarded video. The base class holds the countdown, the tiles
 * and the item flow, and asks the derived popup for the time left and for the actual use of an
 * item. Refresh rebuilds the cards and tiles and marks the stored time as unknown; the next Update
 * reads it afresh and then counts down locally. Requests are covered by a loading popup, and their
 * callbacks hold handles because the popup may be gone when the reply comes.
 */
#include "heroes/ResearchProgressPopup.h"

#include <algorithm>
#include <cmath>

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/ScreenUtil.h"
#include "core/SLog.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "heroes/LeaderTrainingProgressPopup.h"
#include "records/Combo.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceItemData.h"
#include "responses/StoreResponses.h"
#include "state/CardManager.h"
#include "state/ComboManager.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "store/AdManager.h"
#include "store/StoreManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenNeighbours.h"
#include "ui/SliderPopup.h"

using Quobbly::Utils::LocalizationUtil;
using Quobbly::Utils::ScreenUtil;

namespace {

bool TutorialActive() {
    const ITutorialNavigation* tutorials = ITutorialNavigation::Current();
    return tutorials && tutorials->IsActive();
}

// The result is null without a popup manager. Callers store it in a handle, and HideLoading
// accepts an empty one.
Popup* ShowLoading(const char* key) {
    PopupManager* popups = Managers::Popup();
    return popups ? popups->Loading(LocalizationUtil::LocalizeUI("Processing...", key), {}, {}, true) : nullptr;
}

// Clears the handle as well, so a second call does nothing.
void HideLoading(engine::Handle<Popup>& loading) {
    if (loading) loading->Hide();
    loading = nullptr;
}

// Shows a level-1 card of the id in the view, made from the proxy on first use.
void ShowCard(engine::Handle<CardView>& view, const engine::Handle<engine::GameObject>& proxy, int cardID) {
    // The view is created once and reused by later refreshes. With neither a view nor a proxy
    // there is nothing to show.
    if (!view && proxy) {
        view = CardView::instantiateCard(nullptr, CardView::CardStatus::offScreen, 0, proxy.get());
    }
    if (!view) return;
    const CardManager* cards = Managers::Card();
    const auto card = cards ? cards->GetCardByID(cardID) : nullptr;
    // An unknown id leaves the view as it was, so a reused view keeps its previous card.
    if (!card) {
        SLog::Manager::Warn("The research popup has no card {0}", cardID);
        return;
    }
    view->Initialize(card, 1);
    view->Status(CardView::CardStatus::offScreen);
}

void MoveGemIcons(const std::vector<engine::Handle<engine::GameObject>>& icons, float x) {
    for (const auto& icon : icons) {
        if (!icon) continue;
        engine::Vector3 at = icon->transform().localPosition();
        at.x = x;
        icon->transform().SetLocalPosition(at);
    }
}

// A move along x by the amount, from wherever the object is when the step begins.
std::shared_ptr<engine::Tween> ByX(engine::Transform& transform, float by, double seconds, engine::Ease ease) {
    auto tween = engine::TweenTo::LocalPosition(transform, engine::Axis::X, by, seconds, ease);
    // Makes the amount an offset. Without this, -12 would be taken as the coordinate to move to.
    tween->SetRelative(true);
    return tween;
}

}  // namespace

// A quantity of 0 still shows the tile, reading "x0", with its button disabled and Down displayed
// in place of Up. A null item gives an empty name.
void ResearchSpeedUpTile::Init(std::shared_ptr<const ServiceItemData> item, int quantity) {
    Item = std::move(item);
    if (NameText) NameText->SetText(Item ? Item->Name() : std::string());
    for (const auto& text : QuantityTexts)
        if (text) text->SetText("x" + std::to_string(quantity));
    const bool enabled = quantity > 0;
    if (Button) Button->SetEnabled(enabled);
    if (Down) Down->SetActive(!enabled);
    if (Up) Up->SetActive(enabled);
}

// Finds how many of the item are worth using: enough to cover the time left, but no more than the
// player holds. With 18000 seconds left and a 2-hour item, 18000 / 7200 = 2.5 rounds up to 3;
// holding only 2 makes the result 2. An item that is neither kind of boost gives 1.
int ResearchProgressPopupBase::CalculateMaxSliderValue(const ServiceItemData& item) {
    const int left = GetResearchTimeRemaining();
    int hours = 0;
    if (item.IsResearchBoost())
        hours = item.ResearchSpeedUpTime;
    else if (item.IsMasteryBoost())
        hours = item.MasterySpeedUpTime;
    else
        return 1;
    // Keeps a zero or negative duration out of the division below.
    if (hours <= 0) return 1;
    // The factor 3600.0 forces a floating-point division. An integer one would drop the remainder
    // before ceil could round it up.
    const int needed = static_cast<int>(std::ceil(std::max(0, left) / (hours * 3600.0)));
    return std::min(needed, item.Quantity);
}

// The pointers are borrowed. Do not keep them across FillItems, which destroys the tiles and
// builds new ones.
std::vector<ResearchSpeedUpTile*> ResearchProgressPopupBase::Tiles() const {
    std::vector<ResearchSpeedUpTile*> tiles;
    if (!ItemsContainer) return tiles;
    for (const auto& item : ItemsContainer->items())
        if (item.object)
            if (auto* tile = item.object->GetComponent<ResearchSpeedUpTile>()) tiles.push_back(tile);
    return tiles;
}

// The member function pointer picks which kind of boost is listed, so popups for different kinds
// can share this code. The old tiles are removed first, otherwise every refresh would add a second
// set.
void ResearchProgressPopupBase::FillItems(bool (ServiceItemData::*isBoost)() const) {
    if (!ItemsContainer) return;
    for (const auto& item : ItemsContainer->items())
        if (item.object) engine::Destroy(item.object.get());
    ItemsContainer->Clear();
    const ItemManager* items = Managers::Items();
    if (!items) return;
    for (const auto& item : items->Items()) {
        if (!item || !((*item).*isBoost)()) continue;
        engine::GameObject* object = engine::Templates::Instantiate(ItemPrefab, &ItemsContainer->gameObject());
        auto* tile = object ? object->GetComponent<ResearchSpeedUpTile>() : nullptr;
        if (!tile) continue;
        object->SetActive(true);
        ItemsContainer->AddFixedSize(*object, {1.6f, 1.8f});
        tile->Init(item, items->GetNumItem(item->ItemID));
        // The tile's callback holds a handle and not a bare pointer, so a tap does nothing once
        // the popup is gone.
        engine::Handle<ResearchProgressPopupBase> self(this);
        tile->OnTap = [self](ResearchSpeedUpTile& tapped) {
            if (self) self->OnBoostTap(tapped);
        };
    }
    // Measured after the loop because the container's width depends on the tiles just added.
    if (ItemsScroller) ItemsScroller->SetContentLength(ItemsContainer->innerWidth());
}

// Offers a slider when more than one item would be useful, and otherwise spends one at once. Taps
// are ignored when no time is left.
void ResearchProgressPopupBase::OnBoostTap(ResearchSpeedUpTile& tile) {
    if (GetResearchTimeRemaining() <= 0 || !tile.Item) return;
    const ItemManager* items = Managers::Items();
    // The limit is worked out from the player's own holding, since its Quantity caps the slider.
    const auto held = items ? items->GetUserItem(tile.Item->ItemID) : nullptr;
    if (!held) {
        SLog::Manager::Warn("The player holds no speed-up item {0}", tile.Item->ItemID);
        return;
    }
    const int maximum = CalculateMaxSliderValue(*held);
    PopupManager* popups = Managers::Popup();
    // If the slider is not wanted or cannot be loaded, control falls through to the single use
    // below.
    if (maximum > 1 && held->ShowSlider && popups) {
        SliderPopup* slider = popups->Load<SliderPopup>(SliderPopupPrefab);
        if (slider) {
            _slider = slider;
            slider->Init(held, 1, maximum, maximum);
            slider->Show();
            engine::Handle<ResearchProgressPopupBase> self(this);
            // The listener's id is kept so that OnSliderUseItem can remove it after the first use.
            _sliderListener = slider->OnUseItem.AddListener(
                *this, [self](SliderPopup& used, const ServiceItemData& item, int quantity) {
                    if (self) self->OnSliderUseItem(used, item, quantity);
                });
            return;
        }
    }
    // Touch stays off until the reply, so a second tap cannot spend another item while the first
    // request is running.
    IsTouchEnabled(false);
    _loading = ShowLoading("Processing...");
    engine::Handle<ResearchProgressPopupBase> self(this);
    UseSpeedupItem(held->ItemID, [self] {
        if (!self) return;
        HideLoading(self->_loading);
        self->IsTouchEnabled(true);
        // Refresh comes before the hook, which may hide the popup if this item ended the research.
        self->Refresh();
        self->OnSingleItemUsed();
    }, 1);
}

void ResearchProgressPopupBase::OnSliderUseItem(SliderPopup& slider, const ServiceItemData& useItem, int quantity) {
    // Removed before the request is sent, so one slider triggers one use. The id 0 stands for no
    // listener.
    slider.OnUseItem.RemoveListener(_sliderListener);
    _sliderListener = 0;
    IsTouchEnabled(false);
    slider.HideValue();
    _loading = ShowLoading("Processing...");
    engine::Handle<ResearchProgressPopupBase> self(this);
    // The slider has a handle of its own because either popup can be gone by the reply. Loading
    // and touch are restored before the slider is tested, so they do not depend on it.
    engine::Handle<SliderPopup> used(&slider);
    UseSpeedupItem(useItem.ItemID, [self, used] {
        if (!self) return;
        HideLoading(self->_loading);
        self->IsTouchEnabled(true);
        if (!used) return;
        if (used->Slider) used->Slider->ShowValue();
        self->OnResearchSpeedUpItemUsed(*used);
    }, quantity);
}

void ResearchProgressPopupBase::OnResearchSpeedUpItemUsed(SliderPopup& slider) {
    Refresh();
    slider.Hide();
    if (GetResearchTimeRemaining() <= 0) Hide();
}

// The index must be stored before Refresh, which looks up the recipe by it. The figures are hidden
// here because FiguresIn moves them aside before activating them. The custom animation setting
// goes with the two animation overrides below.
ResearchProgressPopup& ResearchProgressPopup::Init(int index) {
    Popup::Init();
    PopAnimation = TPopAnimation::Custom;
    ShowSound = kSwipeSound;
    HideSound = kSwipeSound;
    _index = index;
    if (Character) Character->SetActive(false);
    if (Chalkboard) Chalkboard->SetActive(false);
    Refresh();
    return *this;
}

// Without a combo manager the result is 0, which the rest of the popup treats as finished.
int ResearchProgressPopup::GetResearchTimeRemaining() {
    const ComboManager* combos = Managers::Combo();
    return combos ? static_cast<int>(combos->GetResearchTimeLeft(_index)) : 0;
}

void ResearchProgressPopup::UseSpeedupItem(int itemId, std::function<void()> callback, int quantity) {
    ItemManager* items = Managers::Items();
    if (!items) {
        // The callback runs even without a manager, because the caller relies on it to remove the
        // loading popup and turn touch back on.
        if (callback) callback();
        return;
    }
    items->UseResearchSpeedUpItem(itemId, _index, [callback](GameServiceResponse&) {
        if (callback) callback();
    }, quantity);
}

void ResearchProgressPopup::Refresh() {
    // A negative value means unknown and makes the next Tick ask for the time again. Without it
    // the countdown would run on from the time before the item was used.
    _researchTimeRemaining = -1;
    const ComboManager* combos = Managers::Combo();
    const auto recipe = combos ? combos->GetResearchedCombo(_index) : nullptr;
    if (recipe) {
        ShowCard(Card1, Card1Proxy, recipe->comboCard1ID());
        ShowCard(Card2, Card2Proxy, recipe->comboCard2ID());
    } else {
        SLog::Manager::Warn("Research slot {0} has no research to show", _index);
    }
    FillItems(&ServiceItemData::IsResearchBoost);
    WriteSpeedUpTimes();
}

void ResearchProgressPopup::WriteSpeedUpTimes() {
    // On the first Init the data has not been loaded yet; RefreshSpeedUpData fills it when the
    // popup is shown and then calls this again.
    if (!_adSpeedUpsData) return;
    const std::string finished = LocalizationUtil::LocalizeUI("Research Already Finished");
    for (const auto& text : _speedUpTimeTexts)
        ScreenUtil::ShowCountdown(text.get(), _adSpeedUpsData->NextSpeedUp, finished, "-", false, false);
}

void ResearchProgressPopup::RefreshSpeedUpData() {
    const PlayerManager* player = Managers::Player();
    _adSpeedUpsData = player ? player->GetAdSpeedUpByIndex(_index) : std::nullopt;
    const auto config = player ? player->ConfigData() : nullptr;
    // The video offer needs the feature switched on, data for this slot and views left over. With
    // 3 of 3 views used, the plain finish button appears instead; exactly one of the two is
    // active.
    const bool offer = config && config->ResearchAdSpeedUpAvailable() && _adSpeedUpsData &&
                       _adSpeedUpsData->Views != _adSpeedUpsData->MaxViews;
    if (_speedUpFinishNow) _speedUpFinishNow->SetActive(offer);
    if (_finishNow) _finishNow->SetActive(!offer);
    WriteSpeedUpTimes();
}

void ResearchProgressPopup::OnShow() {
    Popup::OnShow();
    RefreshSpeedUpData();
    if (TutorialActive())
        if (ITutorialNavigation* tutorials = ITutorialNavigation::Current())
            tutorials->EventTriggered("researchProgressOpened");
    for (const auto& bar : _adPodSpeedBonuses)
        if (bar) bar->Slot(_index);
}

// The two numbers are the x positions of the gem icon for a one-digit price and for a longer one.
void ResearchProgressPopup::Update() {
    _finishNowCost = Tick(_researchTimeRemaining, 0.85f, 0.65f);
}

// Counts down by frame time and returns the current price. The manager is asked only when the
// stored time is negative. After reaching 0 the value stays there, so the finished state holds
// until Refresh resets it.
int ResearchProgressPopupBase::Tick(float& remaining, float oneDigitX, float moreDigitsX) {
    if (remaining < 0) remaining = static_cast<float>(std::max(0, GetResearchTimeRemaining()));
    if (remaining > 0) {
        remaining = std::max(0.0f, remaining - static_cast<float>(engine::Time::deltaTime()));
        if (Timer) Timer->SetActive(true);
        if (FinishNowButton) FinishNowButton->SetActive(true);
        if (CompleteText) CompleteText->SetActive(false);
    }
    // Tested separately and not as an else, because the subtraction above can reach zero in this
    // very frame: 0.01 left minus a 0.02 frame is clamped to 0, and the finished state shows at
    // once.
    if (remaining <= 0) {
        if (Timer) Timer->SetActive(false);
        if (FinishNowButton) FinishNowButton->SetActive(false);
        if (CompleteText) CompleteText->SetActive(true);
        return 0;
    }
    // The label rounds while the price below truncates: with 59.7 seconds left it shows 60 and the
    // price is asked for 59.
    ScreenUtil::ShowCountdown(TimerText.get(), static_cast<std::int64_t>(std::nearbyint(remaining)), {}, {}, false,
                              false);
    const StoreManager* store = Managers::Store();
    // Finishing costs 0 during a tutorial, and also when there is no store to ask.
    const int cost = TutorialActive() || !store ? 0 : store->GetFinishNowCost(static_cast<int>(remaining));
    for (const auto& text : CostTexts)
        if (text) text->SetText(std::to_string(cost));
    MoveGemIcons(CostIcons, cost < 10 ? oneDigitX : moreDigitsX);
    return cost;
}

// Only passes on the slot number. Whoever set the handler carries out the purchase.
void ResearchProgressPopup::OnFinishNow() {
    if (_onFinishNow) _onFinishNow(_index);
}

void ResearchProgressPopup::OnSingleItemUsed() {
    if (GetResearchTimeRemaining() <= 0) Hide();
}

void ResearchProgressPopup::OnResearchSpeedUpItemUsed(SliderPopup& slider) {
    ResearchProgressPopupBase::OnResearchSpeedUpItemUsed(slider);
}

// After the video the popup hides behind a loading popup while the speed-up is requested, and
// OnResearchAdReply decides whether it returns.
void ResearchProgressPopup::BoostAdResearch() {
    AdManager* ads = Managers::Ads();
    if (!ads) return;
    engine::Handle<ResearchProgressPopup> self(this);
    ads->StartRewardVideo("Research Popup", "researchSpeedup", [self](RecordAdBoostResponse&) {
        if (!self) return;
        self->_loading = ShowLoading("Processing");
        ComboManager* combos = Managers::Combo();
        self->Hide();
        if (!combos) {
            // Called directly when no request can be made, since the reply handler is what removes
            // the loading popup.
            self->OnResearchAdReply();
            return;
        }
        combos->TriggerResearchAd([self](RecordAdBoostResponse&) {
            if (self) self->OnResearchAdReply();
        });
    });
}

void ResearchProgressPopup::OnResearchAdReply() {
    HideLoading(_loading);
    for (const auto& listener : _onAdWatched)
        if (listener) listener();
    // Reopens only if the research outlasts the wait for the next video: a wait of 600 against
    // 1800 left brings the popup back, against 300 left it does not. Init must come before Show so
    // that the cards, tiles and timer are current.
    if (_adSpeedUpsData && _adSpeedUpsData->NextSpeedUp < GetResearchTimeRemaining()) {
        Init(_index);
        Show();
    }
}

void ResearchProgressPopup::ShowAdBoostPopUp() {
    PopupManager* popups = Managers::Popup();
    AdBoostPopup* offer = popups ? popups->Load<AdBoostPopup>() : nullptr;
    if (!offer) return;
    // Without data the count is 0, and the offer then says that no videos remain.
    const int remaining = _adSpeedUpsData ? _adSpeedUpsData->MaxViews - _adSpeedUpsData->Views : 0;
    offer->Init(this, remaining);
    offer->Show();
}

std::shared_ptr<engine::Tween> ResearchProgressPopup::PopInAnimation() {
    return FiguresIn(Character, Chalkboard);
}

std::shared_ptr<engine::Tween> ResearchProgressPopup::PopOutAnimation() {
    return FiguresOut(Character, Chalkboard);
}

// Slides both figures in with an overshoot of 1 and brings them to rest where they began. The
// character is shifted by -4, then moves +5 and -1; the board is shifted by +11, then moves -12
// and +1. A change to one of these numbers needs a matching change in the others.
std::shared_ptr<engine::Tween> ResearchProgressPopupBase::FiguresIn(engine::Handle<engine::GameObject> character,
                                                                    engine::Handle<engine::GameObject> chalkboard) {
    using engine::Ease;
    auto flow = engine::TweenFlow::Create();
    if (!character || !chalkboard) return flow;
    // The shift waits for the flow to start. The relative moves then begin from the shifted
    // places.
    flow->InsertCallback(0, [character, chalkboard] {
        if (!character || !chalkboard) return;
        engine::Vector3 c = character->transform().localPosition();
        engine::Vector3 b = chalkboard->transform().localPosition();
        character->transform().SetLocalPosition({c.x - 4, c.y, c.z});
        chalkboard->transform().SetLocalPosition({b.x + 11, b.y, b.z});
        character->SetActive(true);
        chalkboard->SetActive(true);
    });
    auto board = engine::TweenChain::Create();
    board->Append(ByX(chalkboard->transform(), -12, 0.25, Ease::InQuad))
        .Append(ByX(chalkboard->transform(), 1, 0.1, Ease::OutQuad));
    auto figure = engine::TweenChain::Create();
    figure->Append(ByX(character->transform(), 5, 0.15, Ease::InQuad))
        .Append(ByX(character->transform(), -1, 0.1, Ease::OutQuad));
    flow->Insert(0, board);
    // Starts 0.1 later but takes 0.25 against the board's 0.35, so both arrive together at 0.35.
    flow->Insert(0.1, figure);
    return flow;
}

// Mirrors FiguresIn: a step of 1 inwards, then out by 5 for the character and 12 for the board,
// for net moves of -4 and +11.
std::shared_ptr<engine::Tween> ResearchProgressPopupBase::FiguresOut(engine::Handle<engine::GameObject> character,
                                                                     engine::Handle<engine::GameObject> chalkboard) {
    using engine::Ease;
    auto flow = engine::TweenFlow::Create();
    if (!character || !chalkboard) return flow;
    auto figure = engine::TweenChain::Create();
    figure->Append(ByX(character->transform(), 1, 0.1, Ease::OutQuad))
        .Append(ByX(character->transform(), -5, 0.15, Ease::InQuad));
    auto board = engine::TweenChain::Create();
    board->Append(ByX(chalkboard->transform(), -1, 0.1, Ease::OutQuad))
        .Append(ByX(chalkboard->transform(), 12, 0.25, Ease::InQuad));
    flow->Insert(0, figure);
    flow->Insert(0, board);
    // Runs at 0.35, when the longer board chain (0.1 + 0.25) ends. It undoes the net moves so that
    // the next FiguresIn starts from the rest positions; otherwise the figures would drift further
    // with every opening.
    flow->InsertCallback(0.35, [character, chalkboard] {
        if (!character || !chalkboard) return;
        engine::Vector3 c = character->transform().localPosition();
        engine::Vector3 b = chalkboard->transform().localPosition();
        // Both are deactivated before being moved back, so they do not flash up at their rest
        // positions.
        character->SetActive(false);
        chalkboard->SetActive(false);
        character->transform().SetLocalPosition({c.x + 4, c.y, c.z});
        chalkboard->transform().SetLocalPosition({b.x - 11, b.y, b.z});
    });
    return flow;
}

// The count selects the wording: 1 gives "Watch up to 1 more time", 3 gives "Watch up to 3 more
// times".
std::string AdBoostPopup::RemainingAdsText(int adsRemaining) {
    if (adsRemaining == 0) return LocalizationUtil::LocalizeUI("There are no more Ads to watch");
    return LocalizationUtil::LocalizeUI("Watch up to") + " " + std::to_string(adsRemaining) + " " +
           LocalizationUtil::LocalizeUI(adsRemaining == 1 ? "more time" : "more times");
}

AdBoostPopup& AdBoostPopup::Init(ResearchProgressPopup* researchProgressPopup, int AdsRemaining) {
    Popup::Init();
    // Kept because this offer has no slot or video logic of its own; both come from the progress
    // popup, which is tested before each use.
    _researchProgressPopup = researchProgressPopup;
    if (_descriptionMessage)
        _descriptionMessage->SetText(LocalizationUtil::LocalizeUI("Watch a short video to decrease research times!"));
    if (_remainingAdsMessage) _remainingAdsMessage->SetText(RemainingAdsText(AdsRemaining));
    for (const auto& label : _watchAdButtonMessage)
        if (label) label->SetText(LocalizationUtil::LocalizeUI("Watch!"));
    return *this;
}

void AdBoostPopup::Show() {
    // Set ahead of the base call so that the flag is already in place when Show runs.
    Stackable = true;
    Popup::Show();
}

void AdBoostPopup::OnShow() {
    Popup::OnShow();
    if (_adPodSpeedBonus && _researchProgressPopup) _adPodSpeedBonus->Slot(_researchProgressPopup->Index());
}

void AdBoostPopup::BoostAdResearch() {
    // Only starts the video. The offer then hides without waiting for it, and the progress popup
    // handles the outcome.
    if (_researchProgressPopup) _researchProgressPopup->BoostAdResearch();
    Hide();
}
