/*
 * Builds what a confirmed pick granted and reveals it as a carousel. BuildResultItems makes an
 * inactive object per card or item, wires its touch handlers and passes it to AddItem, which
 * parents it to the scroll content and records it in scrollerItems. ResultReveal then activates
 * the items in that order, scrolling to each, while OnScroll sizes them by their distance from the
 * centre. The click handlers use one shared CardInfoPopup for cards and a text message for tokens
 * and items.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardView.h"
#include "cardviews/ComboMasteryToken.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/Templates.h"
#include "engine/Tween.h"
#include "records/ServiceRewardData.h"
#include "rewards/ItemView.h"
#include "rewards/MythicFragmentReward.h"
#include "rewards/RewardChoicePopup.h"
#include "state/CardManager.h"
#include "state/ItemManager.h"
#include "ui/PopupManager.h"
#include "ui/PrefabProxy.h"

using engine::GameObject;

namespace {

// BuildResultItems gives the glow this name, and ResultReveal and ShowCardDetails find it again by
// the name alone, so the three have to agree.
constexpr const char* kRarityEffect = "RarityEffect";
constexpr const char* kHighlightTag = "Highlight";
constexpr double kTweenTime = 0.3;

}  // namespace

// Cards come first, from low to high rarity, followed by the items in the order they were
// received. An entry whose object cannot be made is skipped and takes no place in the carousel.
void RewardChoicePopup::BuildResultItems(const ServiceRewardData& reward) {
    struct Entry {
        // Points into the reward, which is enough because the list does not outlive this call.
        const ServiceRewardUnitData* unit;
        int rarity;
    };
    std::vector<Entry> cards;
    for (const auto& unit : reward.Cards)
        if (unit) cards.push_back({unit.get(), RarityOf(unit->ID)});
    // The stable sort keeps the received order among equals: rarities 3, 1, 3, 0 become 0, 1, 3, 3
    // with the two 3s in their first order.
    std::stable_sort(cards.begin(), cards.end(),
                     [](const Entry& a, const Entry& b) { return a.rarity < b.rarity; });
    // Adds an inactive glow when the rarity is from 0 to 5 and has a prefab. ResultReveal switches
    // it on once the item is in place, so it does not show while the carousel is still moving.
    const auto glowFor = [this](GameObject& item, int rarity, engine::Vector3 at, engine::Vector3 scale) {
        if (rarity < 0 || rarity >= kRarities || CardRarityPrefabs[rarity].empty()) return;
        GameObject* glow = Instantiate(CardRarityPrefabs[rarity], &item);
        if (!glow) return;
        glow->SetName("RarityEffect");
        glow->transform().SetLocalPosition(at);
        glow->transform().SetLocalScale(scale);
        glow->SetActive(false);
    };
    for (const Entry& entry : cards) {
        GameObject* item = Instantiate(CardPrefab, nullptr);
        if (!item) continue;
        auto* proxy = item->GetComponentInChildren<PrefabProxy>(true);
        if (CardView* view = proxy ? proxy->LoadPrefab<CardView>() : nullptr) {
            auto data = std::make_shared<ServiceCardData>(entry.unit->ID, entry.unit->Level, 0, 0, false);
            view->Initialize(data, CardView::CardStatus::offScreen, 0, true, 0, false, false);
            AttachCardHandlers(*view);
        }
        GameObject* card = item->Find("Card");
        glowFor(*item, entry.rarity, {0, 0, -0.1f},
                card ? card->transform().localScale() : engine::Vector3{1, 1, 1});
        AddItem(*item);
    }
    ItemManager* items = Managers::Items();
    const CardManager* catalogue = Managers::Card();
    for (const ServiceUserItemData& entry : reward.Items) {
        const auto definition = items ? items->GetItem(entry.ItemID) : nullptr;
        if (!definition) {
            SLog::Data::Error("Reward item {0} is not in the item catalogue: it is not shown", entry.ItemID);
            continue;
        }
        GameObject* item = nullptr;
        // For a mythic fragment the item id is also the card's id. A mastery shard below needs
        // MASTERY_TOKEN_ID_OFFSET subtracted first.
        if (definition->IsMythicFragment) {
            const auto card = catalogue ? catalogue->GetCardByID(entry.ItemID) : nullptr;
            if (!card || !(item = Instantiate(MythicFragmentPrefab, nullptr))) continue;
            if (auto* view = item->GetComponent<MythicFragmentReward>()) {
                view->Init(card, entry.Number);
                if (CardView* shown = view->Card()) AttachCardHandlers(*shown);
            }
            GameObject* shown = item->Find("Card");
            // The glow follows the x, y and scale of the fragment's "Card" child, or the item's
            // origin and scale 1 if there is none.
            const engine::Vector3 at = shown ? shown->transform().localPosition() : engine::Vector3{};
            glowFor(*item, card->Rarity, {at.x, at.y, -0.1f},
                    shown ? shown->transform().localScale() : engine::Vector3{1, 1, 1});
        } else if (definition->IsMasteryShard) {
            const auto card =
                catalogue ? catalogue->GetCardByID(entry.ItemID - ItemManager::MASTERY_TOKEN_ID_OFFSET)
                          : nullptr;
            if (!card || !(item = Instantiate(ComboMasteryTokenPrefab, nullptr))) continue;
            if (auto* token = item->GetComponentInChildren<ComboMasteryToken>(true))
                engine::Forget(token->initialize(card));
            if (auto* text = item->GetComponentInChildren<engine::Label>(true))
                text->SetText("+" + std::to_string(entry.Number));
            // The listener holds a handle to the item, so a click after the item has been
            // destroyed does nothing.
            if (engine::Button* touch = item->GetComponentInChildren<engine::Button>(true))
                touch->onClick.AddListener(*this, [this, handle = item->handle()](engine::Vector2) {
                    if (handle) OnMasteryClick(*handle);
                });
        } else {
            if (!(item = Instantiate(ItemPrefab, nullptr))) continue;
            if (auto* view = item->GetComponentInChildren<ItemView>(true)) view->initialize(definition);
            SetAmountText(*item, entry.Number);
            if (engine::Button* touch = item->GetComponentInChildren<engine::Button>(true))
                touch->onClick.AddListener(*this, [this, handle = item->handle()](engine::Vector2) {
                    if (handle) OnItemClick(*handle);
                });
        }
        AddItem(*item);
    }
}

// Items start inactive and stacked at the origin; ResultReveal activates and spaces them one by
// one. The layer is set here because views may have been loaded into the item since Instantiate
// set it.
void RewardChoicePopup::AddItem(GameObject& item) {
    item.SetParent(ScrollArea ? ScrollArea->content() : nullptr, false);
    item.SetActive(false);
    item.transform().SetLocalScale({1, 1, 1});
    item.transform().SetLocalPosition({0, 0, -0.1f});
    item.SetLayerRecursively(gameObject().layer());
    scrollerItems.push_back(item.handle());
}

// Reveals the items from revealed_ onwards. The counter advances only when an item is finished, so
// a routine stopped midway repeats that item on the next run, including its scroll and fragment
// animation, and leaves the earlier ones alone.
engine::Routine RewardChoicePopup::ResultReveal() {
    const std::size_t n = scrollerItems.size();
    // The scroll area is set up only when starting from the first item; a resumed reveal keeps its
    // current scroll value.
    if (ScrollArea && revealed_ == 0) {
        ScrollArea->SetContentLength(static_cast<float>(n) * ScrollerItemLength);
        ScrollArea->SetVisibleLength(ScrollerItemLength);
        ScrollArea->SetValue(0, false);
        ScrollArea->SetDraggable(true);
        ScrollArea->SetEnabled(true);
    }
    for (; revealed_ < n; ++revealed_) {
        const std::size_t i = revealed_;
        GameObject* item = scrollerItems[i].get();
        if (!item) continue;
        item->SetActive(true);
        if (n >= 2 && ScrollArea) {
            const float from = ScrollArea->value();
            // Maps the item's index to a scroll value from 0 to 1: with five items, index 2 gives
            // 2 / 4 = 0.5. The n >= 2 test keeps the divisor above zero, and a single item is
            // shown without scrolling.
            const float to = static_cast<float>(i) / static_cast<float>(n - 1);
            engine::Tween::Create(
                kTweenTime,
                [area = ScrollArea, from, to](double p) {
                    if (area) area->SetValue(from + (to - from) * static_cast<float>(p));
                },
                engine::Ease::OutQuad)
                ->Play();
            co_yield engine::WaitForSeconds(kTweenTime);
            // The item may have been destroyed during the wait, so the pointer is read from its
            // handle again before use.
            if (!(item = scrollerItems[i].get())) continue;
        }
        item->transform().SetLocalPosition({static_cast<float>(i) * ScrollerItemLength, 0, -0.5f});
        item->SetName("Reward Item");
        // Tutorial steps find what they may point at by this tag.
        item->SetTag(kHighlightTag);
        // Called once the item is active and placed, because OnScroll skips inactive items and
        // keeps the x position it finds.
        OnScroll();
        if (GameObject* glow = item->Find("RarityEffect")) glow->SetActive(true);
        if (auto* fragment = item->GetComponent<MythicFragmentReward>()) co_yield fragment->AnimateRoutine();
    }
    if (CloseContainer) CloseContainer->SetActive(true);
    revealEnded_ = true;
}

// Gives each active item a scale and depth from d, its distance in items from the scroll centre.
// With three items at value 0.5 the centre is index 1: that item gets 0.7 * 1.1 = 0.77 and z =
// -0.5, and its neighbours at d = 1 get 0.7 and z = -0.4. From d = 5/3 on the scale stays at 0.56.
void RewardChoicePopup::OnScroll() {
    const float v = ScrollArea ? ScrollArea->value() : 0;
    const std::size_t n = scrollerItems.size();
    for (std::size_t i = 0; i < n; ++i) {
        GameObject* item = scrollerItems[i].get();
        if (!item || !item->activeSelf()) continue;
        const float d = std::fabs(static_cast<float>(i) - v * static_cast<float>(n - 1));
        const float scale = 0.7f * std::clamp(1.3f - 0.3f * d, 0.8f, 1.1f);
        item->transform().SetLocalScale({scale, scale, scale});
        engine::Vector3 position = item->transform().localPosition();
        // Rounding d moves the depth in steps of 0.1, and the upper limit of 0 stops distant items
        // from going further back.
        position.z = std::min(std::nearbyint(d) / 10.0f - 0.5f, 0.0f);
        item->transform().SetLocalPosition(position);
    }
}

// Listeners already registered by this popup are removed first, so attaching to the same card
// again does not run each handler twice. Pressing shows the card's traits, releasing hides them,
// and a click opens the details.
void RewardChoicePopup::AttachCardHandlers(CardView& card) {
    engine::Button* touch = card._uiItem.get();
    if (!touch) return;
    touch->onPress.RemoveListeners(*this);
    touch->onRelease.RemoveListeners(*this);
    touch->onClick.RemoveListeners(*this);
    const engine::Handle<engine::Button> handle(touch);
    touch->onPress.AddListener(*this, [this, handle](engine::Vector2) {
        if (handle) OnCardDown(*handle);
    });
    touch->onRelease.AddListener(*this, [this, handle](engine::Vector2) {
        if (handle) OnCardUp(*handle);
    });
    touch->onClick.AddListener(*this, [this, handle](engine::Vector2) {
        if (handle) OnCardClick(*handle);
    });
}

void RewardChoicePopup::OnCardDown(engine::Button& touch) {
    if (CardView* card = touch.gameObject().GetComponentInParent<CardView>()) card->ShowTraits();
}

void RewardChoicePopup::OnCardUp(engine::Button& touch) {
    if (CardView* card = touch.gameObject().GetComponentInParent<CardView>()) card->HideTraits();
}

void RewardChoicePopup::OnCardClick(engine::Button& touch) {
    ShowCardDetails(touch, false);
}

void RewardChoicePopup::OnCardTap(engine::Button& touch) {
    ShowCardDetails(touch, true);
}

// Opens the info popup and keeps the card's rarity glow off while it is up. With hideGlowOnShow
// false the glow goes off before the popup opens; with true it goes off when the popup shows, and
// upgrade boost cards open nothing.
void RewardChoicePopup::ShowCardDetails(engine::Button& touch, bool hideGlowOnShow) {
    CardView* card = touch.gameObject().GetComponentInParent<CardView>();
    if (!card || !card->CardData()) return;
    if (hideGlowOnShow && card->CardData()->IsUpgradeBoost()) return;
    // The glow sits beside the card, at most as far up as the result item.
    const GameObject* content = ScrollArea ? ScrollArea->content() : nullptr;
    GameObject* found = nullptr;
    // Climbs from the touch object's parent and looks among the children at each level. Stopping
    // below the scroll content matters, since the search could otherwise leave the tapped item and
    // reach another one's glow.
    for (GameObject* at = touch.gameObject().parent(); at && at != content && !found; at = at->parent())
        for (GameObject* child : at->Children())
            if (child->name() == kRarityEffect) found = child;
    const engine::Handle<GameObject> glow = found ? found->handle() : engine::Handle<GameObject>();
    if (glow && !hideGlowOnShow) glow->SetActive(false);
    CardInfoPopup* info = InfoPopup();
    if (!info) return;
    info->Init(card->CardData(), card, std::nullopt, std::nullopt, false);
    // The popup is reused, so the show handler of an earlier call has to be cleared when this call
    // sets none.
    info->setOnShow({});
    if (hideGlowOnShow)
        info->setOnShow([glow](Popup&) {
            if (glow) glow->SetActive(false);
        });
    // The handler captures a handle because the glow can be destroyed while the info popup is
    // open.
    info->setOnHide([glow](Popup&) {
        if (glow) glow->SetActive(true);
    });
    info->Show();
}

void RewardChoicePopup::OnItemClick(const GameObject& item) {
    const auto* view = item.GetComponentInChildren<ItemView>(true);
    if (!view || !view->model()) return;
    const ServiceItemData& definition = *view->model();
    Message((definition.Quantity >= 2 ? definition.NamePlural() : definition.Name()) + "\n" +
            definition.Description());
}

void RewardChoicePopup::OnMasteryClick(const GameObject& item) {
    const auto* token = item.GetComponentInChildren<ComboMasteryToken>(true);
    const ItemManager* items = Managers::Items();
    if (!token || !token->model() || !items) return;
    // Adds back the offset that BuildResultItems subtracted, since the token holds the card and
    // the description belongs to the item.
    const auto definition = items->GetItem(token->model()->ID + ItemManager::MASTERY_TOKEN_ID_OFFSET);
    if (definition) Message(definition->Description());
}

// Keeps one instance for both option cards and result cards. If that popup has been destroyed, the
// handle is empty and the next call loads a new one.
CardInfoPopup* RewardChoicePopup::InfoPopup() {
    if (_InfoPopup) return _InfoPopup.get();
    PopupManager* popups = Managers::Popup();
    // Registered before Load, so that the template is there to be loaded.
    CardInfoPopup::RegisterTemplate();
    CardInfoPopup* info = popups ? popups->Load<CardInfoPopup>(CardInfoPopupPrefab) : nullptr;
    if (!info) return nullptr;
    info->DontDestroyOnHide = true;
    _InfoPopup = info;
    return info;
}
