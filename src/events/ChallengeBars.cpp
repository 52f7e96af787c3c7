/*
 * Draws a challenge's energy, a held currency and the rewards of one battle, and loads their
 * icons. Each initialize hides what it cannot show yet, and icon callbacks reveal it later, after
 * checking through a LifetimeWatch that the component still exists. Afterwards the displays follow
 * broadcast messages: the energy bar and the rewards listen to EVENTS_UPDATED while enabled, the
 * currency bar to ITEM_INVENTORY_UPDATED from Awake on. The energy bar also redraws itself once a
 * second from the clock.
 */
#include "events/ChallengeBars.h"

#include <string>

#include "campaign/ChallengeManager.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "engine/HandleActive.h"
#include "engine/PlayerPrefs.h"
#include "engine/UiSpriteView.h"
#include "events/EventViewMath.h"
#include "events/LTEManager.h"
#include "net/TimeManager.h"
#include "records/ServiceItemData.h"
#include "state/ItemManager.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// Without a time manager the time is 0, so with real timestamps a refill counts as still ahead and
// the stored energy is shown.
std::int64_t Now() {
    const TimeManager* clock = Managers::GameTime();
    return clock ? clock->seconds() : 0;
}

std::string Prefix() { return std::string(AssetPrefab::DefaultPrefix); }
std::string Loading() { return std::string(AssetPrefab::DefaultLoadingPath); }

}  // namespace

// Takes one of two routes. An own asset needs no sprite change, so `shown` runs before the load is
// even requested. Otherwise the sprite can only be set on the loaded template, so `shown` waits
// for the callback, and it runs there even if nothing was loaded. It may run after the caller is
// gone, so callers must guard what they capture.
void eventviews::LoadItemIcon(AssetPrefab& icon, const ServiceItemData& item, const std::optional<ServiceAssetPrefabData>& own,
                  const char* templateName, const std::string& suffix, std::function<void()> shown) {
    if (own) {
        shown();
        icon.LoadAsset(own, Prefix(), Loading());
        return;
    }
    const std::string sprite = item.Icon + suffix;
    // Set before LoadAsset so that a load finishing at once still finds the callback.
    icon.SetCallback([sprite, shown = std::move(shown)](engine::GameObject* loaded) {
        if (loaded)
            if (auto* view = loaded->GetComponentInChildren<engine::SpriteView>(true)) view->SetSpriteName(sprite);
        shown();
    });
    icon.LoadAsset(templateName, item.IconBundleID, Prefix(), Loading());
}

using eventviews::LoadItemIcon;

// --- Energy bar ---

void ChallengeEnergyBar::initialize(std::shared_ptr<ServiceChallengeData> challenge) {
    model_ = std::move(challenge);
    gameObject().SetActive(false);
    if (!model_) return;
    if (model_->EnergyAsset && IconAsset) {
        const engine::LifetimeWatch alive = Watch();
        IconAsset->LoadAsset(model_->EnergyAsset, [this, alive](engine::GameObject*) {
            if (alive.Alive()) gameObject().SetActive(true);
        });
    }
    MaxValue(static_cast<float>(model_->MaxEnergy));
    Value(static_cast<float>(model_->Energy));
    // While the bar is still inactive, DisplayStep sets the value directly, so it does not animate
    // up from an old value when the icon reveals it.
    DisplayStep();
}

// Swaps model_ for the current record, since an update may have replaced the one given to
// initialize. A challenge that is gone leaves model_ null, and DisplayStep then does nothing.
void ChallengeEnergyBar::Reload() {
    if (!model_ || model_->ChallengeID == 0) return;
    const ChallengeManager* challenges = Managers::Challenge();
    const auto event = challenges ? challenges->GetChallenge(model_->ChallengeID) : nullptr;
    model_ = event ? event->ChallengeData : nullptr;
    if (!model_) return;
    MaxValue(static_cast<float>(model_->MaxEnergy));
    Value(static_cast<float>(model_->Energy));
}

void ChallengeEnergyBar::DisplayStep() {
    if (!model_) return;
    // The refill is due EnergyRechargeTime seconds after EnergyUpdateTime. With an update at 1000
    // and a recharge of 600, time 1500 leaves 100 and shows the stored energy; at 1600 nothing is
    // left and the bar shows MaxEnergy.
    std::int64_t left = model_->EnergyRechargeTime + model_->EnergyUpdateTime - Now();
    const int shown = left < 1 ? model_->MaxEnergy : model_->Energy;
    if (Value() != static_cast<float>(shown)) {
        if (gameObject().activeInHierarchy()) {
            StartCoroutine(ValueTo(static_cast<float>(shown), 1, 0.1f));
            // Keeps the record in step with the bar. The record is shared, so its other holders
            // see the new energy too.
            model_->Energy = shown;
        } else {
            Value(static_cast<float>(shown));
        }
    }
    if (!TimeText) return;
    // Full energy needs no countdown, even if the recharge time has not run out.
    if (shown >= model_->MaxEnergy) left = 0;
    if (left < 1) {
        TimeText->SetText({});
        if (TimeFrame) TimeFrame->SetActive(false);
        return;
    }
    TimeText->SetText(eventviews::RefillCountdown(left));
}

engine::Routine ChallengeEnergyBar::Tick() {
    while (true) {
        DisplayStep();
        co_yield engine::WaitForSeconds(1);
    }
}

void ChallengeEnergyBar::OnEnable() {
    if (!listener_) listener_ = Messenger::AddListener<>("EVENTS_UPDATED", Watch(), [this] { Reload(); });
    // The listener is removed while disabled, so updates sent in that time are caught up here.
    Reload();
    StartCoroutine(Tick());
}

void ChallengeEnergyBar::OnDisable() {
    if (!listener_) return;
    Messenger::RemoveListener("EVENTS_UPDATED", listener_);
    listener_ = {};
}

// --- Currency bar ---

void ChallengeCurrencyBar::Awake() {
    Messenger::AddListener<>("ITEM_INVENTORY_UPDATED", Watch(), [this] { DrawQuantity(); });
}

// There are three ways to become visible: at once with a small asset of the item's own, after the
// template has loaded when there is only an icon name ("gem" becomes the sprite "gem_small"), or
// at once without an icon when ItemAsset is not set.
void ChallengeCurrencyBar::initialize(int itemID) {
    itemID_ = itemID;
    gameObject().SetActive(false);
    if (itemID_ == 0) return;
    const ItemManager* items = Managers::Items();
    const auto item = items ? items->GetItem(itemID_) : nullptr;
    if (!item) return;
    if (item->AssetPrefabSmall) {
        gameObject().SetActive(true);
        if (ItemAsset) ItemAsset->LoadAsset(item->AssetPrefabSmall, Prefix(), Loading());
    } else if (ItemAsset) {
        const engine::LifetimeWatch alive = Watch();
        LoadItemIcon(*ItemAsset, *item, std::nullopt, "ChallengeItemIcon", "_small", [this, alive] {
            if (alive.Alive()) gameObject().SetActive(true);
        });
    } else {
        gameObject().SetActive(true);
    }
    DrawQuantity();
}

void ChallengeCurrencyBar::DrawQuantity() {
    if (itemID_ == 0 || !QuantityText) return;
    const ItemManager* items = Managers::Items();
    const auto item = items ? items->GetItem(itemID_) : nullptr;
    if (!item) return;
    // `items` needs no test here, because a found item implies that the manager exists.
    std::string text = std::to_string(items->GetNumItem(itemID_));
    if (item->QuantityCap != 0) text += "/" + std::to_string(item->QuantityCap);
    QuantityText->SetText(std::move(text));
}

// --- Reward display ---

void ChallengeRewardDisplay::ShowItem(std::size_t entry, const engine::Handle<engine::GameObject>& display,
                                      const engine::Handle<AssetPrefab>& icon) {
    SetActive(display, false);
    const auto& list = model_->ChallengeData->BattleRewardsItems;
    if (list.size() <= entry || list[entry].ItemID == 0) return;
    const ItemManager* items = Managers::Items();
    const auto item = items ? items->GetItem(list[entry].ItemID) : nullptr;
    if (!item) return;
    // The second slot prefers the large asset and falls back to the normal one; the first slot
    // takes the normal one.
    const auto& own = entry == 0 ? item->AssetPrefab : (item->AssetPrefabLarge ? item->AssetPrefabLarge : item->AssetPrefab);
    if (!icon) {
        SetActive(display, true);
        return;
    }
    const engine::LifetimeWatch alive = Watch();
    // The callback may run after this call has returned, so it holds its own copy of the handle
    // and not the reference.
    engine::Handle<engine::GameObject> target = display;
    LoadItemIcon(*icon, *item, own, "ItemIcon", "", [this, alive, target] {
        if (!alive.Alive()) return;
        SetActive(target, true);
        // One more display is visible now, so the row has to be spaced again.
        UpdateLevel();
    });
}

void ChallengeRewardDisplay::initialize(std::shared_ptr<const ServiceEventData> event) {
    model_ = std::move(event);
    if (!model_) return;
    isHeroSquadChallenge_ = LTEManager::IsHeroSquadChallengeEvent(model_.get());
    SetActive(PointsDisplay, false);
    SetActive(ItemDisplay, false);
    SetActive(ItemDisplay2, false);
    if (!model_->ChallengeData) return;
    if (model_->ChallengeData->BattleRewardPoints != 0 && model_->PointsRewardAsset) {
        if (PointsIconAsset) PointsIconAsset->LoadAsset(model_->PointsRewardAsset, Prefix(), Loading());
        SetActive(PointsDisplay, true);
    }
    ShowItem(0, ItemDisplay, ItemIconAsset);
    ShowItem(1, ItemDisplay2, ItemIconAsset2);
    UpdateLevel();
    UpdateRewardQuantity();
}

void ChallengeRewardDisplay::UpdateLevel() {
    if (!model_ || !model_->ChallengeData) return;
    const ServiceChallengeData& challenge = *model_->ChallengeData;
    const int chosen = engine::PlayerPrefs::GetInt("ChallengeLevel_" + std::to_string(model_->EventID), 0);
    // A chosen level of 0 means that none is stored and counts as the highest. With Level 5, a
    // choice of 0 or 5 shows the points and 3 hides them. This must come before the visible
    // displays are collected below.
    if (challenge.BattleRewardPoints != 0 && PointsDisplay && model_->PointsRewardAsset)
        PointsDisplay->SetActive(!(chosen != 0 && chosen < challenge.Level));
    if (LevelUnlockMessageText) {
        LevelUnlockMessageText->gameObject().SetActive(isHeroSquadChallenge_);
        std::string message = LocalizationUtil::LocalizeMessage("Beat level {x} to unlock the next level.",
                                                                "Unlock Next Challenge Level Message");
        if (const auto at = message.find("{x}"); at != std::string::npos)
            message.replace(at, 3, std::to_string(challenge.Level));
        LevelUnlockMessageText->SetText(std::move(message));
    }
    std::vector<engine::GameObject*> shown;
    // Only active displays get a slot, in the order points, first item, second item, so a hidden
    // one leaves no gap.
    for (const auto* display : {&PointsDisplay, &ItemDisplay, &ItemDisplay2})
        if (*display && (*display)->activeSelf()) shown.push_back(display->get());
    // The frame is measured in pixels and positions are in units: 450 pixels give a width of 4.5.
    const float width = RewardFrame ? RewardFrame->dimensions().x / kUiPixelsPerUnit : 0;
    const int count = static_cast<int>(shown.size());
    for (int i = 0; i < count; ++i)
        shown[i]->transform().SetLocalPosition({eventviews::RewardSlotX(i, count, width), 0, 0});
    if (Scroller) {
        Scroller->SetContentLength(count < 3 ? Scroller->visibleLength() : Scroller->contentLength() + 0.5f);
        if (engine::GameObject* content = Scroller->content()) {
            engine::Vector3 at = content->transform().localPosition();
            // Scrolls back to the start and keeps the other two coordinates.
            at.x = 0;
            content->transform().SetLocalPosition(at);
        }
    }
}

// Takes the event's current record when the manager has one and otherwise keeps the old one, so
// the amounts stay readable after the event is gone.
void ChallengeRewardDisplay::UpdateRewardQuantity() {
    if (!model_) return;
    if (const LTEManager* events = Managers::Events())
        if (auto fresh = events->GetEvent(model_->EventID)) model_ = std::move(fresh);
    if (!model_->ChallengeData) return;
    const ServiceChallengeData& challenge = *model_->ChallengeData;
    const auto& items = challenge.BattleRewardsItems;
    const auto amount = [](const ServiceRewardPackData& entry) {
        return entry.IsChanceItem ? LocalizationUtil::LocalizeUI("Chance") : "x" + std::to_string(entry.Number);
    };
    if (!items.empty() && ItemQuantityText) ItemQuantityText->SetText(amount(items[0]));
    if (items.size() > 1 && ItemQuantityText2) ItemQuantityText2->SetText(amount(items[1]));
    if (!PointsQuantityText) return;
    std::string points = "+" + std::to_string(challenge.BattleRewardPoints);
    // With 100 points and a bonus of up to 50 the text is "+100-150", a range from the least to
    // the most; without a bonus it is "+100". Events without rankings get the localized word for
    // "Level" in front.
    if (challenge.BattleRewardMaxBonusPoints > 0)
        points += "-" + std::to_string(challenge.BattleRewardPoints + challenge.BattleRewardMaxBonusPoints);
    if (!model_->HasRankings) points = LocalizationUtil::LocalizeUI("Level") + points;
    PointsQuantityText->SetText(std::move(points));
}

void ChallengeRewardDisplay::OnEnable() {
    if (!listener_) listener_ = Messenger::AddListener<>("EVENTS_UPDATED", Watch(), [this] { UpdateRewardQuantity(); });
}

void ChallengeRewardDisplay::OnDisable() {
    if (!listener_) return;
    Messenger::RemoveListener("EVENTS_UPDATED", listener_);
    listener_ = {};
}
