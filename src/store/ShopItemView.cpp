/*
 * Fills a shop tile from one store item and keeps its lock and time limit current. An object is
 * made from a template, the view on it gets the item through Init, and a failure on the way is
 * reported and the object destroyed. Init stores the item in Model, which the later steps read:
 * Update refreshes the countdown about once a second, an EVENTS_UPDATED message works out the lock
 * again, and BuyClicked chooses between a locked message, a store error and the purchase prompt.
 * The last part builds the template and wires its parts to the view.
 */
#include "store/ShopItemView.h"
#include "store/AdWatchCostView.h"

#include <algorithm>
#include <exception>

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/ResourceCache.h"
#include "core/SLog.h"
#include "core/ScreenUtil.h"
#include "engine/CrashReports.h"
#include "records/StoreOfferContents.h"
#include "engine/Physics.h"
#include "engine/Time.h"
#include "engine/UiButton.h"
#include "engine/SlicedArt.h"
#include "net/TimeManager.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceEventData.h"
#include "records/ServiceStoreItemData.h"
#include "state/PlayerManager.h"
#include "store/IapManager.h"
#include "store/OfferStyleSkinner.h"
#include "store/PurchasePrompt.h"
#include "store/ShopAsset.h"
#include "store/ShopCostDisplayVariants.h"
#include "store/StoreManager.h"
#include "ui/PopupManager.h"
#include "ui/ShopCostDisplay.h"
#include "ui/home/HomeSceneNeighbours.h"
#include "ui/home/TemplateParts.h"

using Quobbly::Utils::LocalizationUtil;
using Quobbly::Utils::ResourceCache;
using Quobbly::Utils::ScreenUtil;

namespace {

std::int64_t Now() {
    const TimeManager* clock = Managers::GameTime();
    return clock ? clock->seconds() : 0;
}

// The item's event requirement, when it names an event with a minimum of points.
std::shared_ptr<const ServiceEventData> RequiredEvent(const ServiceStoreItemData& item, bool logMissing) {
    // Only the EventID decides here; comparing the points is left to the callers.
    if (!item.Requirements || item.Requirements->EventID == 0) return nullptr;
    IHomeEventNews* events = IHomeEventNews::Current();
    auto event = events ? events->GetEvent(item.Requirements->EventID) : nullptr;
    // Init asks for the log entry and UpdateLockDisplay does not, so a missing event is not
    // reported again on each EVENTS_UPDATED.
    if (!event && logMissing)
        SLog::Default::Error("Data inconsistency: store item " + std::to_string(item.ItemID) +
                             " requires event " + std::to_string(item.Requirements->EventID) +
                             " which is not held; shown unlocked");
    return event;
}

}  // namespace

engine::GameObject* ShopItemView::InstantiateObject(const std::string& path, engine::GameObject* parent) {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    // With the variant setting on, "Prefabs/ShopItem" is first tried as "Prefabs/ShopItemVariant";
    // a template without such a twin falls through to the plain path.
    if (config && config->UseOfferUIVariant)
        if (engine::GameObject* variant = ResourceCache::Instantiate<engine::GameObject>(path + "Variant", parent))
            return variant;
    return ResourceCache::Instantiate<engine::GameObject>(path, parent);
}

// Gathers every failure into one text so that all of them take the same way out: reported twice,
// object destroyed, false returned. After false the view pointer must not be used, which is why
// Instantiate then returns null.
bool ShopItemView::InitOrDestroy(engine::GameObject* object, ShopItemView* view,
                                 std::shared_ptr<ServiceStoreItemData> item, const StoreNavigationData& navigation) {
    // Read now because the item is moved into Init, and the ID is still needed for the report if
    // Init throws.
    const int itemID = item ? item->ItemID : 0;
    std::string failure;
    if (!object) {
        failure = "no template";
    } else if (!view) {
        failure = "the template holds no view";
    } else if (!item) {
        failure = "no item";
    } else {
        try {
            view->Init(std::move(item), navigation);
            return true;
        } catch (const std::exception& e) {
            failure = e.what();
        }
    }
    engine::CrashReports::LogNonFatal("Exception when instantiating store item " + std::to_string(itemID) +
                                      ". Message: " + failure);
    SLog::IAP::Error("Exception when instantiating store item " + std::to_string(itemID) + ". Message: " + failure);
    if (object) engine::Destroy(object);
    return false;
}

// The item must not be null, as it is dereferenced without a test; InitOrDestroy rules that out
// before calling. The widgets are optional and tested one by one, so a template may leave some
// out.
void ShopItemView::Init(std::shared_ptr<ServiceStoreItemData> item, const StoreNavigationData& navigation) {
    _navigationData = navigation;
    Model = std::move(item);
    const ServiceStoreItemData& model = *Model;
    if (ItemNameText) {
        ItemNameText->SetText(model.Name);
        if (ItemNameFrame) {
            // The frame's present width is the upper limit. In a frame 280 wide, a preferred width
            // of 1.5 gives 150, 0.8 gives 80 and is raised to 105, and 4 gives 400 and is cut to
            // 280. With min outermost, a frame narrower than 105 keeps its own width.
            const engine::Vector2 size = ItemNameFrame->dimensions();
            const float wanted = ItemNameText->preferredWidth() * kNameFrameMultiplier;
            ItemNameFrame->SetDimensions({std::min(std::max(wanted, kMinNameFrameWidth), size.x), size.y});
        }
    }
    // Has to come before RefreshCountdown, which overwrites the mask's width with a share of this
    // one.
    if (TimeBarMask) _maskInitialWidth = TimeBarMask->dimensions().x;
    if (ShopItemAsset) {
        ShopItemAsset->Init(Model);
        ScreenUtil::SetLayer(&ShopItemAsset->gameObject(), "Popups", true);
    }
    if (ItemDescription) ItemDescription->SetText(model.Desc);
    if (AdDisplay) AdDisplay->SetActive(model.IsAdWatch);
    if (AdWatchCostView* adCost = model.IsAdWatch && AdDisplay ? AdDisplay->GetComponent<AdWatchCostView>() : nullptr)
        adCost->Init(Model);
    if (CostDisplay) {
        // Price and ad cost exclude each other; the built template puts both at the same spot on
        // the buy button.
        CostDisplay->gameObject().SetActive(!model.IsAdWatch);
        if (!model.IsAdWatch) CostDisplay->ShowCost(model);
    }
    _lockedMessage.clear();
    if (model.Requirements && model.Requirements->EventID > 0 && model.Requirements->EventMinPoints > 0) {
        const auto event = RequiredEvent(model, true);
        const std::string challenge = event && event->ChallengeData ? event->ChallengeData->Name : std::string();
        _lockedMessage = LocalizationUtil::LocalizeMessage("Reach level {0} in the {1} to unlock this item.",
                                                           "Challenge Reward Level Requirement Message");
        // Replaces every occurrence, so a translation may repeat or reorder the placeholders. With
        // 5 points and a challenge named "Spring" the English text becomes "Reach level 5 in the
        // Spring to unlock this item." An event that is not held leaves the name empty.
        const auto replace = [this](const std::string& key, const std::string& value) {
            for (auto at = _lockedMessage.find(key); at != std::string::npos; at = _lockedMessage.find(key))
                _lockedMessage.replace(at, key.size(), value);
        };
        replace("{0}", std::to_string(model.Requirements->EventMinPoints));
        replace("{1}", challenge);
    }
    UpdateLockDisplay();
    if (InfoButton) InfoButton->SetActive(!model.PromoDesc.empty());
    if (LimitedBanner) LimitedBanner->SetActive(model.LimitedQuantity());
    if (LimitedText) {
        std::string text = LocalizationUtil::LocalizeMessage("Limit {x} Per Player", "Quantity Available Message");
        // A translation without "{x}" is shown as it is.
        if (const auto at = text.find("{x}"); at != std::string::npos)
            text.replace(at, 3, std::to_string(model.NumAvailable));
        LimitedText->SetText(text);
    }
    // Zero keeps Update idle for an item without an end time, and clears what an earlier item
    // left.
    _remainingTime = 0;
    _timer = 0;
    if (model.EndTime != 0) {
        // Switched on before the refresh, because RefreshCountdown switches it off again for an
        // item that has already ended.
        if (TimePanel) TimePanel->SetActive(true);
        RefreshCountdown();
    } else if (TimePanel) {
        TimePanel->SetActive(false);
    }
    // Reads whether the time panel is active, so it must follow the block that settles that.
    RefreshCostTimerOffset();
    const bool ribbon = model.HasRibbon();
    if (RibbonAsset) {
        RibbonAsset->gameObject().SetActive(ribbon);
        if (ribbon) RibbonAsset->LoadAsset(model.RibbonData->AssetPrefab, "Prefabs/", std::string(AssetPrefab::DefaultLoadingPath));
    }
    if (RibbonLabelText) {
        RibbonLabelText->gameObject().SetActive(ribbon);
        if (ribbon) {
            const std::string label = model.RibbonData->Label.value_or("");
            RibbonLabelText->SetText(LocalizationUtil::LocalizeString(label, label));
        }
    }
    if (OfferStyle) OfferStyle->Init(model.OfferStyle());
}

// Locked only while the required event is held and its points fall short: with a minimum of 10, 9
// points lock and 10 unlock. An event that is not held leaves the item unlocked. The result also
// steers BuyClicked and the badge.
void ShopItemView::UpdateLockDisplay() {
    IsLocked = false;
    if (Model && Model->Requirements && Model->Requirements->EventID != 0) {
        const auto event = RequiredEvent(*Model, false);
        IsLocked = event && event->Points < Model->Requirements->EventMinPoints;
    }
    if (Lock) Lock->SetActive(IsLocked);
}

void ShopItemView::RefreshCountdown() {
    if (!Model) return;
    _remainingTime = Model->EndTime - Now();
    if (TimeRemainingText)
        ScreenUtil::ShowCountdown(TimeRemainingText.get(), _remainingTime, LocalizationUtil::LocalizeUI("Ended"), "",
                                  false, false);
    // A remaining time of zero or less also stops Update, so the ended state is reached once and
    // then left alone.
    if (_remainingTime <= 0) {
        if (TimePanel) TimePanel->SetActive(false);
        RefreshCostTimerOffset();
        return;
    }
    // For a start of 1000, an end of 2000 and a present time of 1750, 250 remain and the elapsed
    // share is 0.75, which sets a 260 wide mask to 195. A span of zero counts as fully elapsed,
    // avoiding a division by zero. Before the start the share is negative, and the clamp below
    // makes the width 0.
    const double span = static_cast<double>(Model->EndTime - Model->StartTime);
    const double elapsed = span != 0 ? (span - static_cast<double>(_remainingTime)) / span : 1.0;
    if (TimeBarMask) {
        const float width = static_cast<float>(std::clamp(elapsed, 0.0, 1.0)) * _maskInitialWidth;
        TimeBarMask->SetDimensions({width, TimeBarMask->dimensions().y});
    }
    // A share of 0 is the server's own: critical only once the time has run out.
    const bool isCritical = 1.0 - elapsed <= static_cast<double>(Model->CriticalTimePercentage);
    // CriticalTimePercentage is compared as a share of 1, not of 100: with 0.25 of the time left,
    // 0.3 gives the critical colour and 0.2 does not.
    const engine::Color& colour = isCritical ? _timerTextColorCritical : _timerTextColor;
    // Each part keeps its own alpha, so recolouring does not undo its transparency.
    const auto withAlpha = [&colour](engine::Color own) { return engine::Color{colour.r, colour.g, colour.b, own.a}; };
    if (TimeBarFillSprite) TimeBarFillSprite->SetColor(withAlpha(TimeBarFillSprite->color()));
    if (TimeRemainingText) TimeRemainingText->SetColor(withAlpha(TimeRemainingText->color()));
}

void ShopItemView::RefreshCostTimerOffset() {
    if (!_costAndTimerSingleLine) return;
    if (!_offsetsRecorded) {
        _offsetsRecorded = true;
        if (CostDisplay) _costDisplayTimerOffset = CostDisplay->transform().localPosition().x;
        if (AdDisplay) _adDisplayTimerOffset = AdDisplay->transform().localPosition().x;
    }
    // While the time panel is on, price and ad display keep their places; without it they move to
    // x 0, with height and depth unchanged.
    if (TimePanel && TimePanel->activeSelf()) return;
    for (engine::Transform* moved : {CostDisplay ? &CostDisplay->transform() : nullptr,
                                     AdDisplay ? &AdDisplay->transform() : nullptr}) {
        if (!moved) continue;
        const engine::Vector3 at = moved->localPosition();
        moved->SetLocalPosition({0, at.y, at.z});
    }
}

void ShopItemView::Update() {
    if (_remainingTime <= 0) return;
    // Unscaled time keeps the countdown going when the game's time scale is slowed or set to zero.
    _timer += static_cast<float>(engine::Time::unscaledDeltaTime());
    if (_timer >= 1.0f) {
        // The fraction above one second can be dropped because RefreshCountdown works from the
        // clock and not from a sum of ticks, so no error builds up.
        _timer = 0;
        RefreshCountdown();
    }
}

void ShopItemView::OnEnable() {
    // The flag pairs each registration with one removal, even if the engine's calls repeat.
    if (_listening) return;
    _listening = true;
    Messenger::AddListener("EVENTS_UPDATED", this, &ShopItemView::OnEventsUpdated);
}

void ShopItemView::OnDisable() {
    if (!_listening) return;
    _listening = false;
    Messenger::RemoveListener("EVENTS_UPDATED", this, &ShopItemView::OnEventsUpdated);
}

void ShopItemView::OnEventsUpdated() { UpdateLockDisplay(); }

void ShopItemView::BuyClicked() {
    if (!Model) return;
    PopupManager* popups = Managers::Popup();
    if (IsLocked) {
        // A locked item whose contents carry a HeroXPID is offered to ShowLeaderSale first; other
        // locked items only get the message.
        const bool leader = Model->Contents && Model->Contents->HeroXPID > 0;
        if (!leader) {
            if (popups) popups->Message(_lockedMessage, {}, {}, 4.0f, 0.0f, 600.0f, 208.0f);
            return;
        }
        // The sale is tried before popups is tested, so it can open even without a popup manager.
        // The message is the fallback when it returns false.
        if (!PurchasePrompt::ShowLeaderSale(Model, _navigationData, _lockedMessage, OnBuyClick) && popups)
            popups->Message(_lockedMessage, {}, {}, 4.0f, 0.0f, 600.0f, 208.0f);
        return;
    }
    const IapManager* purchases = Managers::IAP();
    // Checked before the item is marked and OnBuyClick runs, so an attempt that cannot reach the
    // store changes neither.
    if (Model->IsIAP() && !(purchases && purchases->IsInitialized)) {
        if (popups) popups->Message("Can't connect to the store right now, try again later");
        return;
    }
    StoreManager::SetNotifiedStoreItem(Model->ItemID);
    if (OnBuyClick) OnBuyClick(Model);
    if (StoreManager* store = Managers::Store())
        store->ShowPurchasePrompt(Model, _navigationData);
    else
        PurchasePrompt::ShowPurchasePrompt(Model, _navigationData);
}

void ShopItemView::ShowPromoDescription() {
    if (PopupManager* popups = Managers::Popup(); popups && Model)
        popups->Message(Model->PromoDesc, {}, {}, 0.0f, 0.0f, 600.0f, 540.0f);
}

// Uses the IsLocked value last worked out by UpdateLockDisplay, which does not refresh the badge
// itself; call this again after the lock changes.
void ShopItemView::RefreshNotificationBadge(bool forceHide) {
    if (!_notificationBadge) return;
    _notificationBadge->SetActive(!forceHide && !IsLocked && Model && !StoreManager::HasNotifiedStoreItem(Model->ItemID));
}

// The path must equal "Prefabs/" plus PrefabName, which is what Instantiate asks for.
void ShopItemView::RegisterTemplate() {
    templateparts::RegisterOnce("Prefabs/ShopItem",
                                [](engine::GameObject& root) { BuildTemplate(root, root.AddComponent<ShopItemView>()); });
}

void ShopItemView::BuildTemplate(engine::GameObject& root, ShopItemView& view) {
    {
        using templateparts::Child;
        using templateparts::Tappable;
        using templateparts::Text;
        auto& background = engine::Sliced(root.AddComponent<engine::SpriteView>("quest_reward_tile"));
        background.SetSize({3.0f, 4.6f});
        root.AddComponent<engine::BoxCollider>().SetSize({3.0f, 4.6f, 0});
        auto& nameFrame = Child("ItemNameFrame", root, {0, 1.95f, 0}).AddComponent<engine::SlicedSprite>();
        nameFrame.SetSpriteName("btn_blue");
        nameFrame.SetSize({2.8f, 0.5f});
        // A hundred units for each unit of size, the same ratio as kNameFrameMultiplier; 280
        // becomes the widest frame Init allows.
        nameFrame.SetDimensions({280, 50});
        view.ItemNameFrame = &nameFrame;
        view.ItemNameText = &Text(root, "ItemNameText", {}, {0, 1.95f, -0.01f});
        view.ItemNameText->SetFontSize(view.ItemNameText->fontSize() * 0.6f);
        engine::GameObject& asset = Child("ShopItemAsset", root, {0, 0.75f, 0});
        view.ShopItemAsset = &asset.AddComponent<ShopAsset>();
        view.ShopItemAsset->Loader = &asset.AddComponent<AssetPrefab>();
        view.ItemDescription = &Text(root, "ItemDescription", {}, {0, -0.55f, 0});
        view.ItemDescription->SetFontSize(view.ItemDescription->fontSize() * 0.5f);
        view.ItemDescription->SetSize({2.7f, 0.7f});
        engine::GameObject& limited = Child("LimitedBanner", root, {0, -1.0f, 0});
        view.LimitedBanner = limited.handle();
        view.LimitedText = &Text(limited, "LimitedText");
        view.LimitedText->SetFontSize(view.LimitedText->fontSize() * 0.5f);
        engine::GameObject& time = Child("TimePanel", root, {0, -1.45f, 0});
        view.TimePanel = time.handle();
        auto& mask = Child("TimeBarMask", time, {0, -0.2f, 0}).AddComponent<engine::SlicedSprite>();
        mask.SetSpriteName("mq_bar_fill");
        mask.SetSize({2.6f, 0.12f});
        mask.SetDimensions({260, 12});
        view.TimeBarMask = &mask;
        // Mask and fill are the same sprite here, so the countdown changes both the width and the
        // colour of one object.
        view.TimeBarFillSprite = &mask;
        view.TimeRemainingText = &Text(time, "TimeRemainingText", {}, {0, 0.05f, 0});
        view.TimeRemainingText->SetFontSize(view.TimeRemainingText->fontSize() * 0.5f);
        engine::GameObject& buy = Child("BuyButton", root, {0, -1.95f, 0});
        engine::Sliced(buy.AddComponent<engine::SpriteView>("btn_green")).SetSize({2.4f, 0.6f});
        Tappable(buy, {2.4f, 0.6f}).onClick.AddListener(view, [&view](engine::Vector2) { view.BuyClicked(); });
        engine::GameObject& cost = Child("CostDisplay", buy, {0, 0, -0.01f});
        view.CostDisplay = &ShopCostDisplay::AddTo<ShopItemCostDisplay>(cost);
        engine::GameObject& ad = Child("AdDisplay", buy, {0, 0, -0.01f});
        AdWatchCostView::AddTo(ad);
        // Starts hidden; Init shows it for items paid for by watching an ad.
        ad.SetActive(false);
        view.AdDisplay = ad.handle();
        engine::GameObject& info = Child("InfoButton", root, {1.2f, 1.3f, -0.02f});
        Text(info, "Label", "i");
        Tappable(info, {0.5f, 0.5f}).onClick.AddListener(view, [&view](engine::Vector2) {
            view.ShowPromoDescription();
        });
        view.InfoButton = info.handle();
        engine::GameObject& lock = Child("Lock", root, {0, 0.75f, -0.03f});
        lock.AddComponent<engine::SpriteView>("quest_lock").SetSize({0.8f, 0.8f});
        lock.SetActive(false);
        view.Lock = lock.handle();
        engine::GameObject& ribbon = Child("RibbonAsset", root, {-1.1f, 2.1f, -0.02f});
        view.RibbonAsset = &ribbon.AddComponent<AssetPrefab>();
        view.RibbonLabelText = &Text(root, "RibbonLabelText", {}, {-0.9f, 2.35f, -0.03f});
        view.RibbonLabelText->SetFontSize(view.RibbonLabelText->fontSize() * 0.45f);
        engine::GameObject& badge = Child("NotificationBadge", root, {1.35f, 2.15f, -0.03f});
        engine::Sliced(badge.AddComponent<engine::SpriteView>("badge_new")).SetSize({0.4f, 0.4f});
        // Stays hidden until RefreshNotificationBadge is called, as Init does not touch it.
        badge.SetActive(false);
        view._notificationBadge = badge.handle();
        auto& skinner = root.AddComponent<OfferStyleSkinner>();
        skinner.background = &background;
        skinner.header = &nameFrame;
        view.OfferStyle = &skinner;
    }
}
