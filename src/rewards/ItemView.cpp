/*
 * Fills a tile from one item record: initialize writes the texts, count, countdown and level
 * restriction and then the icon load delivers its object separately. Display parts that the
 * template lacks are skipped. A loaded icon is announced through OnAssetLoaded, where the tile's
 * own listener scales it to ItemTargetSize. Update then keeps the countdown in step with the game
 * clock. A tile can be filled again at any time, and a null record switches it to the empty state.
 */
#include "rewards/ItemView.h"

#include <algorithm>
#include <string>

#include "core/AbstractManagers.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/ScreenUtil.h"
#include "core/SpriteUtils.h"
#include "engine/Templates.h"
#include "engine/UiSpriteView.h"
#include "net/TimeManager.h"
#include "state/ItemManager.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

void SetText(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void ShowParentOf(const engine::Handle<engine::Label>& label, bool shown) {
    if (label && label->gameObject().parent()) label->gameObject().parent()->SetActive(shown);
}

}  // namespace

// A missing item manager is treated like an unknown id: the null record leads to the empty state.
void ItemView::initialize(int ItemID) {
    const ItemManager* items = Managers::Items();
    initialize(items ? std::shared_ptr<const ServiceItemData>(items->GetItem(ItemID)) : nullptr);
}

void ItemView::initialize(std::shared_ptr<const ServiceItemData> data) {
    if (_adjustSprite) {
        // Subscribed once, however often the tile is filled.
        if (_fitSubscribed) OnAssetLoaded.RemoveListener(_fitListener);
        // The listener must be in place before LoadIcon runs further down, so that an icon
        // delivered during the load call is still fitted.
        _fitListener = OnAssetLoaded.AddListener(*this, [this](engine::GameObject* icon) { FitIcon(icon); });
        _fitSubscribed = true;
    }
    _model = std::move(data);
    if (!_model) {
        ShowEmpty();
        return;
    }
    const ServiceItemData& item = *_model;
    _itemID = item.ItemID;
    if (TimerFrame) {
        // A DecayTime of 1000 at clock 940 leaves 60 seconds. A DecayTime of 0 means the item does
        // not expire: the frame is hidden, and the remainder of zero or less keeps Update idle.
        _timeRemaining = item.DecayTime - Now();
        TimerFrame->SetActive(item.DecayTime > 0);
        if (item.DecayTime > 0) WriteCountdown();
    }
    if (IconAsset) LoadIcon(item);
    SetText(TitleText, item.Name());
    std::string description = item.Description();
    if (!item.ActivatedDate.empty())
        description += LocalizationUtil::LocalizeUI("\n\nActivated") + ": " + item.ActivatedDate;
    SetText(DescriptionText, description);
    // A cap of 0 means no cap: 3 held with a cap of 10 reads "3/10", without a cap just "3".
    SetText(QuantityText, item.QuantityCap != 0
                              ? std::to_string(item.Quantity) + "/" + std::to_string(item.QuantityCap)
                              : std::to_string(item.Quantity));
    ShowParentOf(QuantityText, true);
    if (QuantityProgress) {
        // A positive ConsumeQuantity replaces the count's frame with the bar. With 3 held of 10
        // needed the bar stands at 3 of 10 and the badge is off; at 10 or more the badge comes on.
        if (item.ConsumeQuantity <= 0) {
            QuantityProgress->gameObject().SetActive(false);
            ShowParentOf(QuantityText, true);
        } else {
            QuantityProgress->MaxValue(static_cast<float>(item.ConsumeQuantity));
            QuantityProgress->Value(static_cast<float>(item.Quantity));
            QuantityProgress->gameObject().SetActive(true);
            ShowParentOf(QuantityText, false);
            if (_notificationBadge) _notificationBadge->SetActive(item.Quantity >= item.ConsumeQuantity);
        }
    }
    if (RestrictionText) {
        if (item.LevelReq > 0) {
            std::string text =
                LocalizationUtil::LocalizeMessage("Must be Level {x} to use.", "Item Level Message");
            const std::size_t at = text.find("{x}");
            // A translation without the placeholder is shown as it stands.
            if (at != std::string::npos) text.replace(at, 3, std::to_string(item.LevelReq));
            RestrictionText->SetText(text);
        }
        RestrictionText->gameObject().SetActive(item.LevelReq > 0);
    }
}

void ItemView::ShowEmpty() {
    if (TimerFrame) TimerFrame->SetActive(false);
    // No load follows in the empty state, so nothing else would replace the previous item's icon.
    if (IconAsset)
        for (engine::GameObject* child : IconAsset->gameObject().Children()) engine::Destroy(child);
    if (QuantityProgress) {
        QuantityProgress->gameObject().SetActive(false);
        if (QuantityText) QuantityText->gameObject().SetActive(false);
    }
    if (RestrictionText) RestrictionText->gameObject().SetActive(false);
    SetText(TitleText, LocalizationUtil::LocalizeUI("No Items"));
    SetText(DescriptionText,
            LocalizationUtil::LocalizeMessage("Play the game to earn new items.", "No Item Message"));
}

// Picks the icon source in order: the large prefab if the tile wants it and the record has one,
// then the normal prefab, then the generic template. The prefabs go straight to OnAssetLoaded; the
// generic icon first needs its sprite set in OnGenericIconLoaded.
void ItemView::LoadIcon(const ServiceItemData& item) {
    const std::string prefix(AssetPrefab::DefaultPrefix);
    const std::string loading(AssetPrefab::DefaultLoadingPath);
    // The load can finish after the tile is gone, so the callbacks ask this watch before they
    // touch any member.
    const engine::LifetimeWatch alive = Watch();
    const auto raise = [this, alive](engine::GameObject* icon) {
        if (alive.Alive()) OnAssetLoaded.Invoke(icon);
    };
    if (ShowLargeVersion && item.AssetPrefabLarge) {
        IconAsset->SetCallback(raise);
        IconAsset->LoadAsset(item.AssetPrefabLarge, prefix, loading);
    } else if (item.AssetPrefab) {
        IconAsset->SetCallback(raise);
        IconAsset->LoadAsset(item.AssetPrefab, prefix, loading);
    } else {
        IconAsset->SetCallback([this, alive](engine::GameObject* icon) {
            if (alive.Alive()) OnGenericIconLoaded(icon);
        });
        IconAsset->LoadAsset(kGenericIcon, item.IconBundleID, prefix, loading);
    }
}

void ItemView::OnGenericIconLoaded(engine::GameObject* icon) {
    if (icon && _model) {
        if (auto* sprite = icon->GetComponentInChildren<engine::SpriteView>(true)) {
            // An Icon of "gem" becomes "gem_large" in a large tile. Only the branch with a
            // collection uses this name; the other two take the plain one.
            const std::string name = ShowLargeVersion ? _model->Icon + "_large" : _model->Icon;
            // The built-in icon's sprite names no collection: it takes the application's collection
            // that holds the icon, so that its size is known and the icon can be fitted.
            if (sprite->collection())
                Quobbly::Utils::SpriteUtils::SetSprite(*sprite, name, _model->Icon);
            else if (const auto art = engine::SpriteView::FindArtByName(_model->Icon))
                sprite->SetSprite(art, _model->Icon);
            else
                sprite->SetSpriteName(_model->Icon);
        }
        icon->SetActive(true);
    }
    // Raised for a null icon too, so listeners have to accept null, as FitIcon does.
    OnAssetLoaded.Invoke(icon);
}

void ItemView::FitIcon(engine::GameObject* icon) {
    if (!icon) return;
    auto* sprite = icon->GetComponentInChildren<engine::SpriteView>(true);
    if (!sprite) return;
    // An icon known by its name alone has no bounds to scale from: it takes the target size itself,
    // rather than its art's full size over the tiles around it.
    const engine::Rect bounds = sprite->GetBounds();
    if (!(std::max(bounds.width, bounds.height) > 0)) {
        sprite->SetSize({ItemTargetSize, ItemTargetSize});
        return;
    }
    Quobbly::Utils::SpriteUtils::AdjustSpriteToTargetSize(*sprite, ItemTargetSize);
}

void ItemView::ShowInfo() {
    if (_OnShowInfo && _model) _OnShowInfo(*_model);
}

// Runs each frame but rewrites the label only when the whole second changes. Once the remainder is
// 0 or less it is written one last time, and from then on the first check returns early.
void ItemView::Update() {
    if (!_model || _timeRemaining <= 0) return;
    const std::int64_t now = _model->DecayTime - Now();
    if (now == _timeRemaining) return;
    _timeRemaining = now;
    WriteCountdown();
}

void ItemView::WriteCountdown() {
    if (!TimerText) return;
    Quobbly::Utils::ScreenUtil::ShowCountdown(TimerText.get(), _timeRemaining,
                                              LocalizationUtil::LocalizeUI("Expired"), {}, false, true);
}

// Without a game clock the time is 0, so the remainder equals the full DecayTime.
std::int64_t ItemView::Now() {
    const TimeManager* clock = VyxCore::AbstractManagers::GameTime();
    return clock ? clock->seconds() : 0;
}

void ItemView::RegisterTemplates() {
    const std::string path = std::string(AssetPrefab::DefaultPrefix) + kGenericIcon;
    // Repeated calls register the template once. The path joins the same prefix and name that
    // LoadIcon passes for the generic icon.
    if (engine::Templates::IsRegistered(path)) return;
    engine::Templates::Register(path,
                                [](engine::GameObject& root) { root.AddComponent<engine::SpriteView>(); });
}
