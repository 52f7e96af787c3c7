/*
 * Fills one offer tile from a reward and decides what a tap on it opens. Init first clears what an
 * earlier reward left, then picks a single picture source, sets the texts and ends by installing
 * the tap action, which OnTap runs later. The card or filter behind a reward sits in its ExtraData
 * variant; CardOf and FilterOf turn either record kind into one plain struct and give none for
 * anything else. The tap functions hold copies of what they need, so the reward itself need not
 * outlive Init.
 */
#include "store/StoreBundleContentView.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "assets/SpriteManager.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardListPopup.h"
#include "cardviews/CardView.h"
#include "core/Managers.h"
#include "engine/Task.h"
#include "records/Card.h"
#include "records/ServiceCardData.h"
#include "records/ServiceItemData.h"
#include "records/ServiceStoreBundleItemData.h"
#include "records/ServiceStoreItemCardData.h"
#include "records/SkillType.h"
#include "state/CardManager.h"
#include "state/ComboManager.h"
#include "ui/PopupManager.h"

using engine::GameObject;

namespace {

// A handle that is not set is skipped, so a tile may leave out any of its optional views.
template <class C>
void SetShown(const engine::Handle<C>& component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

void SetShown(const engine::Handle<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The card a Card reward names: a bundle's card entry or a store card drop.
struct CardSource {
    int CardID = 0, CardLevel = 1, FoilID = 0;
    bool IsFoil = false;
};

// A bundle entry is held by its base type, so the cast decides whether it is a card; another kind
// of entry, or a null one, ends in nullopt.
std::optional<CardSource> CardOf(const StoreItemReward::Extra& extra) {
    if (const auto* bundle = std::get_if<std::shared_ptr<const ServiceStoreBundleItemData>>(&extra)) {
        if (const auto* card = dynamic_cast<const ServiceStoreBundleItemCardData*>(bundle->get()))
            return CardSource{card->CardID, card->CardLevel, card->FoilID, card->IsFoil};
    } else if (const auto* drop = std::get_if<std::shared_ptr<const ServiceStoreItemCardData>>(&extra)) {
        if (*drop)
            return CardSource{(*drop)->CardID(), (*drop)->CardLevel(), (*drop)->FoilID(), (*drop)->IsFoil()};
    }
    return std::nullopt;
}

// Empty text counts as blank, since all_of holds for an empty range. The unsigned char parameter
// matters: isspace is undefined for negative char values, which bytes of non-ASCII text can be.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// The sizes are compared first because this form of std::equal takes no end for the second range
// and would read past a shorter b.
bool EqualIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

void ShowMessage(const std::string& text) {
    if (PopupManager* popups = Managers::Popup()) popups->Message(text, {}, {}, 4, 0, 600, 208);
}

// The filter of a random-card line, from either kind of record.
struct LineFilter {
    // Zero or empty means no limit for the maxima, the trait, the IP and the sets. FoilID and
    // IsFoil do not filter; they are passed on to the resulting cards.
    int MinRarity = 0, MaxRarity = 0, MinPower = 0, MaxPower = 0, FoilID = 0;
    bool IsFoil = false;
    std::string Trait, IP;
    std::vector<int> Sets;
};

// Both record kinds end in the same struct, so ChancePoolCards has one set of tests. A null record
// or a bundle entry of another kind gives none, which becomes an empty pool.
std::optional<LineFilter> FilterOf(const StoreItemReward::Extra& extra) {
    if (const auto* bundle = std::get_if<std::shared_ptr<const ServiceStoreBundleItemData>>(&extra)) {
        const auto* line = dynamic_cast<const ServiceStoreBundleItemRandomCardData*>(bundle->get());
        if (!line) return std::nullopt;
        return LineFilter{line->MinRarity, line->MaxRarity, line->MinPower, line->MaxPower, line->FoilID,
                          line->IsFoil,    line->Trait,     line->IP,       line->Sets};
    }
    if (const auto* drop = std::get_if<std::shared_ptr<const ServiceStoreItemCardData>>(&extra)) {
        if (!*drop) return std::nullopt;
        const ServiceStoreItemCardData& line = **drop;
        return LineFilter{line.MinRarity, line.MaxRarity, line.MinPower, line.MaxPower, line.FoilID(),
                          line.IsFoil(),  line.Trait,     line.IP,       line.Sets};
    }
    return std::nullopt;
}

}  // namespace

// Walks the whole catalogue and keeps a card only if it passes each test that the line switches
// on. Without a filter or a card manager the list is empty.
std::vector<CardId> StoreBundleContentView::ChancePoolCards(const StoreItemReward::Extra& line) {
    std::vector<CardId> ids;
    const std::optional<LineFilter> filter = FilterOf(line);
    const CardManager* catalogue = Managers::Card();
    if (!filter || !catalogue) return ids;
    // A trait the catalogue does not know switches the trait test off instead of emptying the
    // pool. The IP test below differs: a name that matches no card's IP leaves nothing.
    const bool traitFound = !filter->Trait.empty() && catalogue->GetTraitByID(filter->Trait) != nullptr;
    for (const auto& card : catalogue->GetAllCards()) {
        if (!card) continue;
        // Power is compared at the card's highest level, although the pool lists the cards at
        // level 1. Both bounds are inclusive: with 10 to 20, a card that peaks at 20 stays and one
        // that peaks at 21 goes. A MaxPower of 0 skips the lower bound too.
        if (filter->MaxPower != 0) {
            const int power = card->getLevel(card->MaxLevel()).Power;
            if (power < filter->MinPower || power > filter->MaxPower) continue;
        }
        if (card->Rarity < filter->MinRarity) continue;
        // With MinRarity 3 and MaxRarity 0, rarity 3 and everything above it passes.
        if (filter->MaxRarity != 0 && card->Rarity > filter->MaxRarity) continue;
        if (traitFound &&
            std::find(card->Traits.begin(), card->Traits.end(), filter->Trait) == card->Traits.end())
            continue;
        // The card stores an IP id while the line stores a display name, so the id is resolved
        // before comparing. A card whose IP has no record or no name is left out.
        if (!filter->IP.empty()) {
            const Quobbly::Data::UnitIP* show = catalogue->GetUnitIPByID(card->IP);
            if (!show || !show->Name || !EqualIgnoringCase(filter->IP, *show->Name)) continue;
        }
        if (!filter->Sets.empty() &&
            std::find(filter->Sets.begin(), filter->Sets.end(), card->CardSet) == filter->Sets.end())
            continue;
        ids.emplace_back(card->ID, 1, filter->FoilID, filter->IsFoil);
    }
    return ids;
}

void StoreBundleContentView::Init(const StoreItemReward& reward) {
    if (NameLabel) NameLabel->SetText(reward.Name);
    if (QuantityLabel) QuantityLabel->SetText(reward.Quantity);
    // All four pictures are hidden and the old action dropped before one is chosen, so a tile
    // filled again does not keep showing or opening its previous reward.
    SetShown(Icon, false);
    SetShown(IconAsset, false);
    SetShown(Leader, false);
    SetShown(cardView, false);
    tapAction_ = nullptr;

    // Once this branch is taken there is no fallback to the icon: a card missing from the
    // catalogue leaves the tile with its texts only. A card reward on a tile without UseCardView
    // goes on to the other picture sources.
    if (reward.Type == RewardType::Card && cardView && UseCardView) {
        const std::optional<CardSource> source = CardOf(reward.ExtraData);
        const CardManager* catalogue = Managers::Card();
        const auto card = source && catalogue ? catalogue->GetCardByID(source->CardID) : nullptr;
        if (card) {
            SetShown(cardView, true);
            cardView->Initialize(card, source->CardLevel, false, false, false, false, 0, source->FoilID,
                                 source->IsFoil);
            cardView->TouchEnabled(false);
        }
    } else if (reward.Prefab) {
        SetShown(IconAsset, true);
        if (IconAsset) {
            // The load can finish after this tile is destroyed, so the callback asks the watch
            // before it touches the tile. It is set before LoadAsset so that a load that completes
            // at once is still resized.
            const engine::LifetimeWatch alive = Watch();
            IconAsset->SetCallback([this, alive](GameObject* loaded) {
                if (alive.Alive()) resizeIconAsset(loaded);
            });
            IconAsset->LoadAsset(reward.Prefab, std::string(AssetPrefab::DefaultPrefix),
                                 std::string(AssetPrefab::DefaultLoadingPath));
        }
    } else if (reward.Leader) {
        SetShown(Leader, true);
        if (SpriteManager* sprites = Managers::Sprite(); sprites && LeaderImage)
            engine::Forget(sprites->LoadSprite(
                LeaderImage.get(), std::optional<SpriteData>(reward.Leader->LeaderPictureToken())));
    } else if (!reward.IconName.empty()) {
        ShowIcon(reward.IconName);
    }

    if (descriptorLabel) {
        if (reward.Descriptor.empty()) {
            SetShown(descriptorLabel, false);
            // With no descriptor, name and quantity move to the height of the icon's parent and
            // keep their x and z. If that parent stands at y 1.5, both labels end at y 1.5.
            const GameObject* iconParent = Icon ? Icon->gameObject().parent() : nullptr;
            if (realignIfMissingDescriptor && iconParent) {
                const float height = iconParent->transform().position().y;
                for (const auto& label : {NameLabel, QuantityLabel}) {
                    if (!label) continue;
                    engine::Vector3 at = label->transform().position();
                    at.y = height;
                    label->transform().SetPosition(at);
                }
            }
        } else {
            descriptorLabel->SetText(reward.Descriptor);
            SetShown(descriptorLabel, true);
        }
    }
    InstallTapAction(reward);
}

void StoreBundleContentView::ShowIcon(const std::string& iconName) {
    if (!Icon) return;
    engine::Transform& placement = Icon->transform();
    // The scale is read once, with 0 meaning not read yet. A later call would otherwise pick up
    // the scale that an earlier icon was shrunk to.
    if (iconBaseScaleY_ == 0) iconBaseScaleY_ = placement.localScale().y;
    SetShown(Icon, true);
    // The scale goes back to 1 before the bounds are measured, so the previous icon's shrinking
    // does not distort the new height.
    placement.SetLocalScale({1, 1, 1});
    Icon->SetSpriteName(iconName);
    if (const auto art = engine::SpriteView::FindArtByName(iconName)) Icon->SetSprite(art, iconName);
    const float height = Icon->GetBounds().height;
    // An icon without height stays at scale 1; this also keeps the division below from dividing by
    // zero.
    if (height <= 0) return;
    const float f = MAX_HEIGHT / height;
    // Icons are only ever shrunk. A height of 0.9 gives f = 0.45 / 0.9 = 0.5, while a height of
    // 0.3 gives 1.5 and leaves the scale alone.
    if (f < 1) placement.SetLocalScale({f * iconBaseScaleY_, f * iconBaseScaleY_, 1});
}

// Fits a loaded object by its tallest single sprite, not by the height of all sprites together.
// Sprites of 0.3 and 0.6 give f = 0.45 / 0.6 = 0.75, set on the root so that the parts keep their
// proportions.
void StoreBundleContentView::resizeIconAsset(GameObject* loaded) {
    if (!loaded) return;
    float tallest = 0;
    for (const engine::SpriteView* sprite : loaded->GetComponentsInChildren<engine::SpriteView>())
        tallest = std::max(tallest, sprite->GetBounds().height);
    if (tallest <= 0) return;
    const float f = MAX_HEIGHT / tallest;
    if (f < 1) loaded->transform().SetLocalScale({f, f, 1});
}

void StoreBundleContentView::InstallTapAction(const StoreItemReward& reward) {
    switch (reward.Type) {
        case RewardType::RandomCard: {
            // The copy shares ownership of the record, which keeps it alive for the tap. The pool
            // is worked out at the tap, from the catalogue as it is then.
            const StoreItemReward::Extra line = reward.ExtraData;
            SetOnTap([line] {
                PopupManager* popups = Managers::Popup();
                CardListPopup* list = popups ? popups->Load<CardListPopup>() : nullptr;
                if (!list) return;
                list->Init(ChancePoolCards(line));
                list->Show();
            });
            return;
        }
        case RewardType::Card: {
            const std::optional<CardSource> source = CardOf(reward.ExtraData);
            // A card reward without a card record gets no tap action.
            if (!source) return;
            const CardSource card = *source;
            SetOnTap([card] {
                PopupManager* popups = Managers::Popup();
                CardInfoPopup* info = popups ? popups->GetOrLoadPopup<CardInfoPopup>() : nullptr;
                if (!info) return;
                info->Init(std::make_shared<ServiceCardData>(card.CardID, card.CardLevel, 0, card.FoilID,
                                                             card.IsFoil),
                           nullptr, std::nullopt, std::nullopt, false);
                info->Show();
            });
            return;
        }
        case RewardType::Item: {
            std::shared_ptr<const Quobbly::Data::Card> shard;
            // Item ids above the base stand for a card's mastery shard: 2000123 leads to card 123.
            // The base itself, 2000000, is not a shard.
            if (const auto* item = std::get_if<std::shared_ptr<const ServiceItemData>>(&reward.ExtraData);
                item && *item && (*item)->ItemID > kMasteryShardBase) {
                if (const CardManager* catalogue = Managers::Card())
                    shard = catalogue->GetCardByID((*item)->ItemID - kMasteryShardBase);
            }
            if (shard) {
                // Copied by value, so the tap does not depend on the catalogue still holding this
                // card. If the id led to no card, the tile falls through to the tooltip instead.
                const Quobbly::Data::Card card = *shard;
                // Capturing this is sound because the function is stored in the tile itself and
                // goes away with it.
                SetOnTap([this, card] {
                    if (ComboManager* combos = Managers::Combo())
                        StartCoroutine(combos->LoadComboGridPopup(card, false));
                });
                return;
            }
            const std::string tooltip = reward.DefaultTooltip;
            SetOnTap([tooltip] { ShowMessage(tooltip); });
            return;
        }
        default: {
            // With nothing to show, no action is set, so HasTapAction stays false after Init.
            if (IsBlank(reward.DefaultTooltip)) return;
            const std::string tooltip = reward.DefaultTooltip;
            SetOnTap([tooltip] { ShowMessage(tooltip); });
            return;
        }
    }
}

// Replaces whatever action Init installed. A caller that wants its own action has to set it after
// Init, which clears the stored one.
void StoreBundleContentView::SetOnTap(std::function<void()> action) {
    if (pressTween) pressTween->SetEnabled(true);
    tapAction_ = std::move(action);
}

void StoreBundleContentView::OnTap() {
    if (tapAction_) tapAction_();
}
