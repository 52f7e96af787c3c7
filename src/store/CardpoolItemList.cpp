/*
 * Builds the strip of tiles that shows what a card pool holds, and fills each tile with a card, an
 * item's art or a mastery token. SetItems starts the Build coroutine, which removes the old tiles,
 * makes the new ones hidden while art loads, then reveals them together and sets the scroll
 * length. Each tile is filled by CardpoolItem::initialize, which also decides whether its progress
 * bar shows. Taps on a card go out as a SHOW_CARD_INFO message, while taps on an item open a text
 * message.
 */
#include "store/CardpoolItemList.h"

#include "cardviews/CardView.h"
#include "cardviews/ComboMasteryToken.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "engine/Physics.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "engine/UiSpriteView.h"
#include "records/Card.h"
#include "records/ServiceBoxPoolData.h"
#include "records/ServiceCardData.h"
#include "records/ServiceItemData.h"
#include "state/CardManager.h"
#include "state/ItemManager.h"
#include "assets/AssetBundleManager.h"
#include "ui/PopupManager.h"
#include "ui/UIProgressBar.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;

void CardpoolItem::Current(int value) {
    current_ = value;
    Redraw();
}

void CardpoolItem::Max(int value) {
    max_ = value;
    Redraw();
}

// The bar is optional; the setters have stored their numbers by now, so Current and Max stay right
// without one.
void CardpoolItem::Redraw() {
    if (!ProgressBar) return;
    ProgressBar->MaxValue(static_cast<float>(max_));
    ProgressBar->Value(static_cast<float>(current_));
}

// Scale and position are reset so that the container alone sets the size and place; BuildTile
// scales it to 0.4. Without a container the object stays where it was made.
void CardpoolItem::Place(GameObject& shown) {
    if (!ItemContainer) return;
    shown.SetParent(ItemContainer.get(), false);
    shown.SetLayerRecursively(ItemContainer->layer());
    shown.transform().SetLocalScale({1, 1, 1});
    shown.transform().SetLocalPosition({0, 0, 0});
}

// Fills the tile by the first case that fits: a mastery token for a shard, then the item's own
// object template, then its sprite, or a card view when the entry is no item. An item missing from
// the catalogue leaves a blank tile that ignores taps.
void CardpoolItem::initialize(const ServiceBoxPoolData& entry, int current, int max, bool showProgress) {
    if (entry.IsItem) {
        const ItemManager* catalogue = Managers::Items();
        item = catalogue ? catalogue->GetItem(entry.ID) : nullptr;
        if (!item) {
            SLog::Data::Warn("The card pool has an item " + std::to_string(entry.ID) + " that is not in the catalogue");
        } else if (item->IsMasteryShard) {
            // A shard's item ID is the card's ID plus kMasteryShardBase, so item 2000123 belongs
            // to card 123.
            const CardManager* cards = Managers::Card();
            auto card = cards ? cards->GetCardByID(item->ItemID - kMasteryShardBase) : nullptr;
            if (GameObject* token = engine::Templates::Instantiate(kMasteryTokenTemplate)) {
                Place(*token);
                MasteryToken = token->GetComponent<ComboMasteryToken>();
                if (MasteryToken && card) MasteryToken->initialize(card);
            }
        } else if (Prefab && item->AssetPrefab) {
            Prefab->LoadAsset(item->AssetPrefab, std::string(AssetPrefab::DefaultPrefix),
                              std::string(AssetPrefab::DefaultLoadingPath));
        } else if (Icon && !item->Icon.empty()) {
            Icon->SetSpriteName(item->Icon);
            // The icon object starts inactive in the template, so setting the sprite name alone
            // would show nothing.
            Icon->gameObject().SetActive(true);
        }
    } else {
        auto record = std::make_shared<ServiceCardData>(entry.ID, entry.Level, 0, 0, false);
        if (CardView* view = CardView::instantiateCard(record, CardView::CardStatus::inHand, 0)) {
            Place(view->gameObject());
            // The tile's own button handles the touches, so the card's collider is switched off.
            if (auto* collider = view->gameObject().GetComponent<engine::BoxCollider>()) collider->SetEnabled(false);
            CardSprite = view;
        }
    }
    Current(current);
    Max(max);
    // A pool maximum of 0 hides the bar even when progress is asked for.
    if (ProgressContainer) ProgressContainer->SetActive(showProgress && max > 0);
}

// The card case comes first because a card tile has no item. An item without a description falls
// back to the mastery text.
void CardpoolItem::OnTap() {
    if (CardSprite) {
        Messenger::Broadcast<CardView*>("SHOW_CARD_INFO", CardSprite.get());
        return;
    }
    if (!item) return;
    const std::string description = item->Description();
    if (PopupManager* popups = Managers::Popup())
        popups->Message(description.empty() ? std::string("Combo Mastery +1") : description, {}, {}, 4, 0, 600, 208);
}

void CardpoolItem::OnDown() {
    if (CardSprite) CardSprite->ShowTraits();
}

void CardpoolItem::OnUp() {
    if (CardSprite) CardSprite->HideTraits();
}

// Falls back to the list's own object when there is no scroll pane or it has no content.
GameObject& CardpoolItemList::TileParent() {
    GameObject* content = ScrollPane ? ScrollPane->content() : nullptr;
    return content ? *content : gameObject();
}

// A build still running is stopped first; otherwise two coroutines would append to the same items.
// The arguments are moved into the coroutine, which takes them by value because it outlives this
// call.
void CardpoolItemList::SetItems(std::vector<std::shared_ptr<ServiceBoxPoolData>> entries,
                                std::optional<Counts> currentProgresses, std::optional<Counts> maxProgresses) {
    if (building_.IsRunning()) StopCoroutine(building_);
    building_ = StartCoroutine(Build(std::move(entries), std::move(currentProgresses), std::move(maxProgresses)));
}

engine::Routine CardpoolItemList::Build(std::vector<std::shared_ptr<ServiceBoxPoolData>> entries,
                                        std::optional<Counts> currentProgresses, std::optional<Counts> maxProgresses) {
    // Tiles are recorded as they are made, so this also removes the hidden ones left by a build
    // that was stopped midway.
    for (const auto& tile : items)
        if (tile) engine::Destroy(&tile->gameObject());
    items.clear();
    if (Loading) Loading->SetActive(true);
    co_yield engine::WaitForSeconds(kFirstWait);
    const bool showProgress = currentProgresses.has_value() && maxProgresses.has_value();
    float x = 0;
    Ostrolux::AssetBundleManager* assets = Managers::Assets();
    const CardManager* cards = Managers::Card();
    for (const auto& entry : entries) {
        if (!entry) {
            SLog::Data::Warn("The card pool has an empty entry");
            continue;
        }
        // An ID absent from a table counts as 0, so a card with 4 in the pool and no progress
        // entry reads 0 of 4.
        int current = 0, max = 0;
        if (showProgress) {
            const auto got = currentProgresses->find(entry->ID);
            const auto held = maxProgresses->find(entry->ID);
            current = got != currentProgresses->end() ? got->second : 0;
            max = held != maxProgresses->end() ? held->second : 0;
        }
        GameObject* object = engine::Templates::Instantiate(CardpoolItemPrefab, &TileParent());
        CardpoolItem* tile = object ? object->GetComponent<CardpoolItem>() : nullptr;
        if (!tile) continue;
        object->SetLayerRecursively(gameObject().layer());
        tile->initialize(*entry, current, max, showProgress);
        const float width = entry->IsItem ? _ItemWidth : _CardWidth;
        // Positions are tile centres, so half the width goes before and half after. A card
        // followed by an item lands at 1.16 and 3.43, and x ends at 4.54, which includes a
        // trailing gap of 0.1.
        x += width / 2;
        object->transform().SetLocalPosition({x, 0, 0});
        x += width / 2 + _ItemSpacing;
        items.emplace_back(tile);
        object->SetActive(false);
        // Items wait for loading each time; a card waits only if it is in the catalogue and its
        // bundle is not loaded yet.
        bool wait = entry->IsItem;
        if (!wait) {
            auto card = cards ? cards->GetCardByID(entry->ID) : nullptr;
            wait = card && assets && !assets->IsBundleLoaded(card->BundleID);
        }
        if (wait && assets) {
            co_yield assets->WaitForLoading(true);
        }
    }
    if (assets) {
        co_yield assets->WaitForLoading(true);
    }
    // Tiles may have been destroyed during the waits, so each handle is checked again before the
    // reveal.
    for (const auto& tile : items)
        if (tile) tile->gameObject().SetActive(true);
    if (Loading) Loading->SetActive(false);
    // Set only at the end, so ContentLength keeps the previous strip's length while a build runs.
    contentLength_ = x;
    if (ScrollPane) ScrollPane->SetContentLength(x);
}

namespace {

void BuildTile(GameObject& root) {
    using templateparts::Child;
    auto& tile = root.AddComponent<CardpoolItem>();
    tile.ItemContainer = Child("ItemContainer", root, {0, 0.2f, 0}).handle();
    tile.ItemContainer->transform().SetLocalScale({0.4f, 0.4f, 0.4f});
    tile.Prefab = &tile.ItemContainer->AddComponent<AssetPrefab>();
    GameObject& icon = Child("Icon", root, {0, 0.2f, -0.01f});
    tile.Icon = &icon.AddComponent<engine::SpriteView>();
    tile.Icon->SetSize({1.2f, 1.2f});
    icon.SetActive(false);
    GameObject& progress = Child("ProgressContainer", root, {0, -1.5f, 0});
    tile.ProgressContainer = progress.handle();
    auto& bar = progress.AddComponent<UIProgressBar>();
    auto& fill = Child("Fill", progress).AddComponent<engine::SlicedSprite>();
    fill.SetSpriteName("progress_fill");
    // The fill art is white, for its tint.
    fill.SetColor({0.3f, 0.65f, 0.95f, 1});
    bar.slicedSpriteBar = &fill;
    bar.progressText = &templateparts::Text(progress, "ProgressText");
    tile.ProgressBar = &bar;
    auto& button = templateparts::Tappable(root, {2.0f, 3.0f});
    button.onClick.AddListener(tile, [&tile](engine::Vector2) { tile.OnTap(); });
    button.onPress.AddListener(tile, [&tile](engine::Vector2) { tile.OnDown(); });
    button.onRelease.AddListener(tile, [&tile](engine::Vector2) { tile.OnUp(); });
}

void BuildMasteryToken(GameObject& root) {
    auto& token = root.AddComponent<ComboMasteryToken>();
    token.Picture = &templateparts::Child("Picture", root).AddComponent<engine::SpriteView>();
}

}  // namespace

// The card and token templates are registered along with the tile because initialize makes both
// while filling one.
void CardpoolItem::RegisterTemplate() {
    CardView::RegisterTemplates();
    templateparts::RegisterOnce(kTemplate, &BuildTile);
    templateparts::RegisterOnce(kMasteryTokenTemplate, &BuildMasteryToken);
}
