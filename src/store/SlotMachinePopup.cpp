/*
 * Shows the slot machine and runs its paid, ad and free pulls. UpdateDisplay redraws the popup
 * from the manager's current record; it runs on show, after a refresh and after a pull reply.
 * Update ticks the countdowns about once a second and asks for a new record when one runs out.
 * Both kinds of pull put up a loading popup and meet again in OnPullReply, which removes it,
 * redraws and opens the rewards. The builder functions at the end create the object tree and fill
 * the handles and lists that UpdateDisplay switches on and off.
 */
#include "store/SlotMachinePopup.h"

#include <algorithm>
#include <string>

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "core/ScreenUtil.h"
#include "engine/HandleActive.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/SlicedArt.h"
#include "net/TimeManager.h"
#include "records/IAdEligibility.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceRewardData.h"
#include "records/ServiceSlotMachineData.h"
#include "records/ServiceStoreItemData.h"
#include "responses/CardResponses.h"
#include "responses/StoreResponses.h"
#include "rewards/PrizePoolPopup.h"
#include "rewards/RewardPopup.h"
#include "state/PlayerManager.h"
#include "store/AdManager.h"
#include "store/ShopPopup.h"
#include "store/SlotMachineManager.h"
#include "store/StoreManager.h"
#include "ui/CallToActionPopup.h"
#include "ui/LoadingPopup.h"
#include "ui/PopupManager.h"
#include "ui/ShopCostDisplay.h"
#include "ui/StoreNavigationData.h"
#include "ui/home/TemplateParts.h"

using Quobbly::Utils::LocalizationUtil;
using Quobbly::Utils::ScreenUtil;

namespace {

std::int64_t Now() {
    const TimeManager* clock = Managers::GameTime();
    return clock ? clock->seconds() : 0;
}

// Callers fetch the record anew each time, because the manager replaces it. The shared pointer
// keeps the fetched one alive even if a reply arrives meanwhile.
std::shared_ptr<const ServiceSlotMachineData> Info() {
    const SlotMachineManager* slots = Managers::SlotMachine();
    return slots ? slots->SlotInfo() : nullptr;
}

std::shared_ptr<const ServiceConfigData> Config() {
    const PlayerManager* player = Managers::Player();
    return player ? player->ConfigData() : nullptr;
}

int Gems() {
    const PlayerManager* player = Managers::Player();
    return player ? player->HardCurrency() : 0;
}

void SetAllActive(const std::vector<engine::Handle<engine::GameObject>>& parts, bool active) {
    for (const auto& part : parts) SetActive(part, active);
}

// Seconds left, negative once the moment has passed: with the clock at 1000, a time of 1090 gives
// 90 and 990 gives -10.
std::int32_t Until(std::int64_t time) {
    return static_cast<std::int32_t>(time - Now());
}

}  // namespace

void SlotMachinePopup::Awake() {
    if (PopupManager* popups = Managers::Popup()) {
        PrizePoolPopup* pool = popups->Load<PrizePoolPopup>(PrizePoolPopupPrefab);
        // The pool is loaded once here and shown again on later taps, so hiding it must not
        // destroy it.
        if (pool) pool->DontDestroyOnHide = true;
        prizePoolPopup_ = pool;
    }
    // The three buttons share one handler, which decides between video and free pull by itself.
    // UpdateDisplay only chooses which of them is visible.
    for (const auto& button : {_freePullButton, _bonusAdWatchButton, _bonusFreeWatchButton})
        if (button) button->onClick.AddListener(*this, [this](engine::Vector2) { OnAdPullSlotMachine(); });
    Messenger::AddListener("PLAYER_CURRENCY_UPDATED", this, &SlotMachinePopup::RefreshCurrency);
}

void SlotMachinePopup::OnDestroy() {
    // Pairs with the AddListener in Awake; the messenger must not keep calling a destroyed popup.
    Messenger::RemoveListener("PLAYER_CURRENCY_UPDATED", this, &SlotMachinePopup::RefreshCurrency);
    Popup::OnDestroy();
}

PrizePoolPopup* SlotMachinePopup::prizePoolPopup() const {
    // Gives null when the handle is empty or holds some other type, so callers have to check the
    // result.
    return dynamic_cast<PrizePoolPopup*>(prizePoolPopup_.get());
}

SlotMachinePopup& SlotMachinePopup::Init() {
    Popup::Init();
    RefreshCurrency();
    return *this;
}

void SlotMachinePopup::OnShow() {
    Popup::OnShow();
    RefreshCurrency();
    UpdateDisplay();
    // Opening the popup is what counts as seeing the jackpot. UpdateDisplay leaves the mark alone,
    // so a redraw with a new jackpot does not set it.
    if (SlotMachineManager* slots = Managers::SlotMachine()) slots->MarkJackpotAsSeen();
}

void SlotMachinePopup::RefreshCurrency() {
    if (PremiumBalance) PremiumBalance->SetText(std::to_string(Gems()));
}

void SlotMachinePopup::ComputeTimes() {
    const auto info = Info();
    // Without a record both times are 0, which also keeps Update idle.
    timeRemaining_ = info ? Until(info->NextResetTime) : 0;
    nextJackpotTimeRemaining_ = info ? Until(info->NextJackpotResetTime) : 0;
}

void SlotMachinePopup::UpdateDisplay() {
    const auto info = Info();
    if (!info) {
        SLog::Default::Warn("SlotMachinePopup | UpdateDisplay | no slot machine record yet");
        return;
    }
    ComputeTimes();
    // Remembers whether a jackpot countdown was running at this redraw. Update needs it to tell a
    // countdown that has just ended from a machine that had none, which would otherwise ask for a
    // refresh on each tick.
    hasJackpotRefreshTime_ = nextJackpotTimeRemaining_ > 0;
    ShowTimeRemaining();

    if (DescriptionText) DescriptionText->SetText(info->Desc);
    if (TitleText) {
        TitleText->SetText(info->Name);
        const float width = TitleText->preferredWidth();
        const auto rect = TitleText->rect();
        // The title and its frame grow with the text but never fall below 5 units: a preferred
        // width of 3.2 gives 5, and 7.4 stays 7.4.
        TitleText->SetSize({std::max(width, 5.0f), rect.height});
        if (TitleFrame) TitleFrame->SetSize({std::max(width, 5.0f), TitleFrame->size().y});
    }

    // The first non-null jackpot entry wins. If the pool has none, the cell keeps what it showed
    // before.
    for (const auto& prize : info->SlotPrizePool) {
        if (!prize || !prize->IsJackpot) continue;
        if (JackpotReward) JackpotReward->init(prize, PrizeKind(*prize), 0);
        break;
    }

    const std::string opened =
        LocalizationUtil::LocalizeUI("Opened:") + " " + std::to_string(info->PullsToday);
    for (const auto& text : BoxesOpenedTexts)
        if (text) text->SetText(opened);

    // A temporary item that carries just the gem price lets the cost displays draw it as they
    // would any store item.
    ServiceStoreItemData price;
    price.PremiumCost = info->NextPullCost;
    for (const auto& display : CostDisplays)
        if (display) display->ShowCost(price);

    // The long tab has a paid pull beside the ad or free one, the short tab only the paid pull.
    // Without a configuration the short tab is used.
    const auto config = Config();
    if (config && config->MysteryBoxFreePullAvailable()) {
        SetActive(_longTab, true);
        SetActive(_shortTab, false);
        const auto state = info->AdPullState;
        const bool vip = AdEligibility::HasVIPPass();
        // The five buttons below share one spot, so their conditions must not overlap. Available
        // uses one button for everybody, and its texts tell the two cases apart. Unavailable and
        // Bonus each have a separate button for VIP pass holders: Bonus with the pass shows only
        // _bonusFreeWatchButton, and Unavailable without it only _disabledAdPullButton.
        SetActive(_freePullButton, state == SlotMachineAdPullState::Available);
        SetActive(_disabledAdPullButton, state == SlotMachineAdPullState::Unavailable && !vip);
        SetActive(_disabledFreePullButton, state == SlotMachineAdPullState::Unavailable && vip);
        SetActive(_bonusAdWatchButton, state == SlotMachineAdPullState::Bonus && !vip);
        SetActive(_bonusFreeWatchButton, state == SlotMachineAdPullState::Bonus && vip);
        SetActive(_bonusActiveGlow, state == SlotMachineAdPullState::Bonus);
        // These lists hold the texts and icons of all three active buttons, so one call sets them
        // together. In the Unavailable state those buttons are hidden and need no change.
        if (state != SlotMachineAdPullState::Unavailable) {
            SetAllActive(_freePullTexts, vip);
            SetAllActive(_adPullTexts, !vip);
            SetAllActive(_watchAdIcons, !vip);
        }
    } else {
        SetActive(_longTab, false);
        SetActive(_shortTab, true);
        SetActive(_freePullButton, false);
        SetActive(_disabledAdPullButton, false);
        SetActive(_disabledFreePullButton, false);
        SetActive(_bonusActiveGlow, false);
    }

    const bool stamps = config && config->SlotMachineStampsEnabled;
    SetActive(_stampPanel, stamps);
    if (stamps)
        for (std::size_t i = 0; i < _collectedStamps.size(); ++i)
            SetActive(_collectedStamps[i], info->StampsCollected >= static_cast<int>(i) + 1);
}

// Redraws only what depends on the clock, so the tick in Update need not rebuild the whole popup.
// It reads the stored times, so ComputeTimes has to run before it.
void SlotMachinePopup::ShowTimeRemaining() {
    const std::string resets = LocalizationUtil::LocalizeUI("Resets in:");
    for (const auto& text : TimeRemainingTexts)
        ScreenUtil::ShowCountdown(text.get(), timeRemaining_, "", resets, false, false);
    ScreenUtil::ShowCountdown(NextJackpotTimeRemainingText.get(), nextJackpotTimeRemaining_, "",
                              LocalizationUtil::LocalizeUI("New Jackpot in:"), false, false);
    SetActive(NextJackpotTimeRemainingFrame, nextJackpotTimeRemaining_ > 0);
    if (JackpotReward)
        if (engine::GameObject* container = JackpotReward->gameObject().Find("Frame/RewardContainer"))
            container->transform().SetLocalPosition(
                {0, nextJackpotTimeRemaining_ > 0 ? 0.05f : -0.2f, -0.01f});
}

void SlotMachinePopup::Update() {
    // Once the main countdown has ended, ticking stops until UpdateDisplay computes a positive
    // time from a new record. This keeps an expired timer from asking again every second.
    if (timeRemaining_ <= 0) return;
    elapsedTime_ += static_cast<float>(engine::Time::deltaTime());
    if (elapsedTime_ <= 1.0f) return;
    ComputeTimes();
    // Taking off one second instead of resetting keeps the remainder: 1.02 leaves 0.02 for the
    // next tick. The times themselves come from the clock, so an uneven frame rate only affects
    // when the text changes.
    elapsedTime_ -= 1.0f;
    // Either countdown can trigger the refresh. The jackpot one counts only if it was running at
    // the last redraw.
    if (timeRemaining_ < 1 || (nextJackpotTimeRemaining_ <= 0 && hasJackpotRefreshTime_))
        UpdateSlotInfo();
    else
        ShowTimeRemaining();
}

void SlotMachinePopup::UpdateSlotInfo() {
    SlotMachineManager* slots = Managers::SlotMachine();
    if (!slots) return;
    // The refresh already asked for answers this one too: no second request, no second notice.
    if (slots->IsUpdatingSlotMachineData()) return;
    PopupManager* popups = Managers::Popup();
    engine::Handle<LoadingPopup> loading =
        popups ? popups->Loading(LocalizationUtil::LocalizeUI("Loading..."), {}, {}, true, false) : nullptr;
    // The reply may come after either popup has been destroyed. The handles then test false and
    // that step is skipped, where a raw pointer would dangle.
    engine::Handle<SlotMachinePopup> self(this);
    slots->UpdateSlotMachineData([self, loading] {
        if (loading) loading->Hide();
        if (self) self->UpdateDisplay();
    });
}

void SlotMachinePopup::OnPullSlotMachine() {
    const auto info = Info();
    SlotMachineManager* slots = Managers::SlotMachine();
    if (!info || !slots) return;
    PopupManager* popups = Managers::Popup();
    // An exact balance is enough: at a cost of 50, 50 gems go on to the pull and 49 lead to the
    // offer. No request is sent on the offer path.
    if (Gems() < info->NextPullCost) {
        CallToActionPopup* offer = popups ? popups->Load<CallToActionPopup>() : nullptr;
        if (!offer) return;
        offer->Init(
            LocalizationUtil::LocalizeMessage("Not Enough Gems", "Not Enough Gems"),
            LocalizationUtil::LocalizeMessage("Get more gems to buy this item.", "Not Enough Gems Message"),
            LocalizationUtil::LocalizeUI("Get Gems"), "", "HardCurrencyIconLarge", false, false, "", true);
        offer->setOnAction([](CallToActionPopup& popup) {
            // The hide handler is set only when the player takes the action, so closing the offer
            // in another way does not lead to the shop. Opening the shop from the hide and not
            // from the action lets the offer go first.
            popup.setOnHide([](Popup&) {
                PopupManager* manager = Managers::Popup();
                if (!manager) return;
                const StoreNavigationData navigation("slot_machine_popup", "", -1);
                if (Popup* shop = manager->Shop(navigation, ShopTab::Currency, false, nullptr, true))
                    shop->Show();
            });
        });
        offer->Show();
        return;
    }
    // Kept in a member, unlike the one in UpdateSlotInfo, because OnPullReply hides it for both
    // kinds of pull.
    loading_ = popups ? popups->Loading(LocalizationUtil::LocalizeUI("Processing..."), {}, {}, true, false)
                      : nullptr;
    engine::Handle<SlotMachinePopup> self(this);
    slots->PullSlotMachine([self](SlotMachinePullResponse& reply) {
        if (self) self->OnPullReply(reply);
    });
}

void SlotMachinePopup::OnPullReply(SlotMachinePullResponse& reply) {
    if (loading_) loading_->Hide();
    loading_ = nullptr;
    // Redraws before looking at the result, so price, pull count and button state follow the
    // current record even when the pull was refused.
    UpdateDisplay();
    const bool result = reply.Response && reply.Response->Result;
    // A missing response, a false result and a reply without rewards all end here, with the
    // loading popup already gone and the display redrawn.
    if (!result || !reply.rewards) return;
    const auto info = Info();
    // The effect is taken from the slot machine record and must be set before Init passes the
    // rewards on. Without a record the rewards keep their own value.
    if (info) reply.rewards->OpenEffect = info->OpenEffect;
    PopupManager* popups = Managers::Popup();
    RewardPopup* popup = popups ? popups->Load<RewardPopup>() : nullptr;
    if (!popup) return;
    popup->Init(reply.rewards, nullptr, true, "", LocalizationUtil::LocalizeUI(reply.rewards->Title), true,
                true, std::nullopt);
    popup->Show();
}

void SlotMachinePopup::OnAdPullSlotMachine() {
    // VIP pass holders go straight to the pull. For others it is sent from the video's callback,
    // so there is no pull until that callback runs.
    if (AdEligibility::HasVIPPass()) {
        UseFreePull();
        return;
    }
    AdManager* ads = Managers::Ads();
    if (!ads) return;
    engine::Handle<SlotMachinePopup> self(this);
    ads->StartRewardVideo("Mystery Popup", "mysteryBoxAd", [self](RecordAdBoostResponse&) {
        if (self) self->UseFreePull();
    });
}

// Sends the same request for a watched ad and for the VIP pass, and its reply is treated like that
// of a paid pull.
void SlotMachinePopup::UseFreePull() {
    SlotMachineManager* slots = Managers::SlotMachine();
    if (!slots) return;
    PopupManager* popups = Managers::Popup();
    loading_ = popups ? popups->Loading(LocalizationUtil::LocalizeUI("Processing..."), {}, {}, true, false)
                      : nullptr;
    engine::Handle<SlotMachinePopup> self(this);
    slots->AdPullSlotMachine([self](SlotMachinePullResponse& reply) {
        if (self) self->OnPullReply(reply);
    });
}

void SlotMachinePopup::ShowPrizePool() {
    PrizePoolPopup* pool = prizePoolPopup();
    if (!pool) return;
    // The same pool instance is reused, so it is initialised again before each show.
    pool->Init();
    pool->Show();
}

void SlotMachinePopup::ShowDropRates() {
    const auto info = Info();
    // With no drop-rate text to show, the button falls back to the prize pool, so a tap before the
    // first record still leads somewhere.
    if (!info || info->DropRateData.empty()) {
        ShowPrizePool();
        return;
    }
    if (PopupManager* popups = Managers::Popup())
        popups->Message(info->DropRateData, {}, {}, 4.0f, 0.0f, 600.0f, 208.0f);
}

// Only loads and initialises the popup; showing it is left to the caller. The result is null
// without a popup manager or when loading fails.
Popup* StoreManager::LoadSlotMachinePopup() {
    PopupManager* popups = Managers::Popup();
    SlotMachinePopup* popup = popups ? popups->Load<SlotMachinePopup>() : nullptr;
    if (popup) popup->Init();
    return popup;
}

namespace {

using engine::GameObject;
using templateparts::Child;
using templateparts::Tappable;
using templateparts::Text;

constexpr engine::Vector2 kButtonSize{2.6f, 0.8f};

GameObject& Frame(GameObject& parent, const char* name, const char* sprite, engine::Vector2 size,
                  engine::Vector3 at) {
    GameObject& object = Child(name, parent, at);
    // Frames and buttons stretch their bordered art; plain icons draw as they are.
    engine::Sliced(object.AddComponent<engine::SpriteView>(sprite)).SetSize(size);
    return object;
}

engine::Button& LabelButton(GameObject& parent, const char* name, const char* label, engine::Vector3 at) {
    GameObject& object = Frame(parent, name, "button_frame", kButtonSize, at);
    Text(object, "Label", LocalizationUtil::LocalizeUI(label));
    return Tappable(object, kButtonSize);
}

// A price under a pull button of the tab.
void PaidPull(GameObject& tab, SlotMachinePopup& popup, engine::Vector3 at) {
    engine::Button& pull = LabelButton(tab, "PullButton", "Open", at);
    pull.onClick.AddListener(popup, [&popup](engine::Vector2) { popup.OnPullSlotMachine(); });
    GameObject& cost = Child("Cost", pull.gameObject(), {0, -0.7f, 0});
    auto& display = cost.AddComponent<ShopCostDisplay>();
    display.CostText = &Text(cost, "CostText");
    display.HardCurrencyIcon =
        &Frame(cost, "HardCurrencyIcon", "icon_hardCurrency", {0.4f, 0.4f}, {-0.6f, 0, 0});
    // PaidPull runs once for each tab, so the list ends up with two displays. UpdateDisplay prices
    // both, whichever tab is visible.
    popup.CostDisplays.emplace_back(&display);
}

// One ad-pull button with its free-pull text, ad text and ad icon.
engine::Button& AdButton(GameObject& tab, SlotMachinePopup& popup, const char* name, engine::Vector3 at) {
    engine::Button& button = Tappable(Frame(tab, name, "button_frame", kButtonSize, at), kButtonSize);
    GameObject& free = Child("FreePullText", button.gameObject());
    free.AddComponent<engine::Label>(LocalizationUtil::LocalizeUI("Free Pull"));
    GameObject& ad = Child("AdPullText", button.gameObject(), {0.3f, 0, 0});
    ad.AddComponent<engine::Label>(LocalizationUtil::LocalizeUI("Watch"));
    // Each call adds one entry to each of the three lists, which is how UpdateDisplay can switch
    // the wording of all ad buttons without knowing them by name.
    popup._freePullTexts.emplace_back(&free);
    popup._adPullTexts.emplace_back(&ad);
    popup._watchAdIcons.emplace_back(
        &Frame(button.gameObject(), "WatchAdIcon", "icon_watch_ad", {0.5f, 0.5f}, {-0.8f, 0, 0}));
    return button;
}

void BuildPopup(GameObject& root) {
    auto& popup = root.AddComponent<SlotMachinePopup>();
    // Awake loads the prize pool by this name, so it has to be the key under which PrizePoolPopup
    // registers its template.
    popup.PrizePoolPopupPrefab = PrizePoolPopup::kTemplate;
    engine::Sliced(root.AddComponent<engine::SpriteView>("popup_frame")).SetSize({12.0f, 8.4f});

    GameObject& titleFrame = Frame(root, "TitleFrame", "title_frame", {5.0f, 0.9f}, {0, 3.7f, 0});
    popup.TitleFrame = titleFrame.GetComponent<engine::SpriteView>();
    popup.TitleText = &Text(titleFrame, "TitleText");
    popup.DescriptionText = &Text(root, "DescriptionText", {}, {0, 2.9f, 0});
    GameObject& balance = Child("Balance", root, {4.4f, 2.9f, 0});
    Frame(balance, "Icon", "icon_hardCurrency", {0.5f, 0.5f}, {-0.6f, 0, 0});
    popup.PremiumBalance = &Text(balance, "PremiumBalance");

    // The jackpot: its art moves up while the next jackpot's countdown shows above it.
    GameObject& jackpot = Child("JackpotReward", root, {-3.0f, 0.9f, 0});
    auto& cell = jackpot.AddComponent<EventReward>();
    // "Frame" and the "RewardContainer" below it form the path that ShowTimeRemaining looks up;
    // renaming either stops the art from moving.
    GameObject& frame = Frame(jackpot, "Frame", "mail_reward_frame", {2.2f, 2.4f}, {});
    GameObject& content = Child("RewardContainer", frame, {0, 0.05f, -0.01f});
    cell.Icon = &Child("Icon", content, {0, 0.2f, 0}).AddComponent<engine::SpriteView>();
    GameObject& card = Child("Card", content, {0, 0.2f, -0.01f});
    card.transform().SetLocalScale({0.5f, 0.5f, 1});
    cell.CardContainer = card.handle();
    cell.Text = &Text(content, "Text", {}, {0, -0.7f, 0});
    Tappable(jackpot, {2.2f, 2.4f}).onClick.AddListener(cell, [&cell](engine::Vector2) { cell.OnTap(); });
    Text(jackpot, "Label", LocalizationUtil::LocalizeUI("Jackpot"), {0, 1.5f, 0});
    popup.JackpotReward = &cell;
    GameObject& nextJackpot = Child("NextJackpotTimeRemainingFrame", jackpot, {0, -1.55f, 0});
    popup.NextJackpotTimeRemainingFrame = &nextJackpot;
    popup.NextJackpotTimeRemainingText = &Text(nextJackpot, "NextJackpotTimeRemainingText");

    popup.TimeRemainingTexts.emplace_back(&Text(root, "TimeRemainingText", {}, {2.4f, 1.7f, 0}));
    popup.BoxesOpenedTexts.emplace_back(&Text(root, "BoxesOpenedText", {}, {2.4f, 1.1f, 0}));

    GameObject& stamps = Child("StampPanel", root, {2.4f, 0.2f, 0});
    popup._stampPanel = &stamps;
    constexpr int kStampSlots = 5;
    for (int i = 0; i < kStampSlots; ++i) {
        // Slots are 0.8 apart and centred on the panel: i = 0 sits at -1.6, i = 2 at 0 and i = 4
        // at 1.6. Another slot count needs another starting offset to stay centred.
        const engine::Vector3 at{-1.6f + 0.8f * static_cast<float>(i), 0, 0};
        GameObject& slot = Frame(stamps, "StampSlot", "stamp_slot", {0.6f, 0.6f}, at);
        // The order of insertion matters, as UpdateDisplay compares the index in this list with
        // the number of stamps collected.
        popup._collectedStamps.emplace_back(&Frame(slot, "Stamp", "stamp_collected", {0.5f, 0.5f}, {}));
    }

    GameObject& longTab = Child("LongTab", root, {0, -2.0f, 0});
    popup._longTab = &longTab;
    PaidPull(longTab, popup, {-2.0f, 0, 0});
    popup._bonusActiveGlow = &Frame(longTab, "BonusActiveGlow", "bonus_glow", {3.0f, 1.2f}, {2.0f, 0, 0.01f});
    // The three ad buttons and the two disabled ones are stacked at the same position, and
    // UpdateDisplay picks the one to show.
    popup._freePullButton = &AdButton(longTab, popup, "FreePullButton", {2.0f, 0, 0});
    popup._bonusAdWatchButton = &AdButton(longTab, popup, "BonusAdWatchButton", {2.0f, 0, 0});
    popup._bonusFreeWatchButton = &AdButton(longTab, popup, "BonusFreeWatchButton", {2.0f, 0, 0});
    GameObject& disabledAd =
        Frame(longTab, "DisabledAdPullButton", "button_disabled", kButtonSize, {2.0f, 0, 0});
    Text(disabledAd, "Label", LocalizationUtil::LocalizeUI("Watch"));
    popup._disabledAdPullButton = &disabledAd;
    GameObject& disabledFree =
        Frame(longTab, "DisabledFreePullButton", "button_disabled", kButtonSize, {2.0f, 0, 0});
    Text(disabledFree, "Label", LocalizationUtil::LocalizeUI("Free Pull"));
    popup._disabledFreePullButton = &disabledFree;

    GameObject& shortTab = Child("ShortTab", root, {0, -2.0f, 0});
    popup._shortTab = &shortTab;
    PaidPull(shortTab, popup, {0, 0, 0});

    LabelButton(root, "DropRateButton", "Drop Rates", {-4.2f, -3.5f, 0})
        .onClick.AddListener(popup, [&popup](engine::Vector2) { popup.ShowDropRates(); });
    LabelButton(root, "PrizePoolButton", "Prize Pool", {4.2f, -3.5f, 0})
        .onClick.AddListener(popup, [&popup](engine::Vector2) { popup.ShowPrizePool(); });
    GameObject& close = Child("CloseButton", root, {5.6f, 3.8f, 0});
    // The listeners hold the popup by reference and are added with it as their owner, as for the
    // other buttons here.
    Tappable(close, {0.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
    Text(close, "Label", "X");
}

}  // namespace

void SlotMachinePopup::RegisterTemplate() {
    // The prize pool's template goes first, since Awake of this popup loads it.
    PrizePoolPopup::RegisterTemplate();
    templateparts::RegisterOnce(kTemplate, BuildPopup);
}
