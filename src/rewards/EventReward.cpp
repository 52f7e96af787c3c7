/*
 * Turns one entry of a reward bundle, picked by kind and index, into a description, an art name
 * and a count, then shows them. init stores the choice, lets Describe work out the three strings,
 * and calls PlaceCard, which may put a real card view in the cell. Only then are the icon and the
 * count label set, since a placed card replaces the icon. Empty strings carry the "nothing to
 * show" result through all these steps.
 */
#include "rewards/EventReward.h"

#include <cstddef>
#include <utility>

#include "cardviews/CardView.h"
#include "core/LocalizationUtil.h"
#include "core/SLog.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "records/Card.h"
#include "records/ICardCatalog.h"
#include "records/IItemCatalog.h"
#include "records/IStoreCatalog.h"
#include "records/ServiceItemData.h"
#include "records/ServiceStoreItemData.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

constexpr int kMasteryShardOffset = 2000000;

// Starts empty, and the helpers below leave it so when a lookup fails. Empty art hides the icon
// and an empty count hides the label.
struct Part {
    std::string description;
    std::string art;
    std::string count;
};

// The negative test comes before the cast to an unsigned type. For a list of three, indices 0 to 2
// pass, while -1 and 3 fail.
template <class List>
bool Holds(const List& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

std::string Plus(int n) { return "+" + std::to_string(n); }

std::shared_ptr<const ServiceItemData> Item(int id) {
    IItemCatalog* items = IItemCatalog::Current();
    return items ? items->GetItemDefinition(id) : nullptr;
}

// Sets no count, so cards and foils show no number. An index past the list, a null entry or an
// unknown card returns before anything is written.
void CardPart(const ServiceEventRewardData::UnitList& list, int index, const char* word, Part& part) {
    if (!Holds(list, index) || !list[index]) return;
    const auto card = CardCatalog::GetCardByID(list[index]->ID);
    if (!card) return;
    part.description = LocalizationUtil::LocalizeUI(card->RarityDescriptionCamelCase()) + " " +
                       LocalizationUtil::LocalizeUI(word);
    part.art = card->Picture().Name.value_or("icon_card_001");
    // value_or covers only a missing name; a name that is present but empty needs this second
    // fallback, or the card would count as having no art.
    if (part.art.empty()) part.art = "icon_card_001";
}

// Once the item is found the art is never empty, which lets the caller use the art to tell whether
// the lookup worked. The mythic flag is tested first and wins over the mastery one.
void ItemPart(int itemID, int number, Part& part) {
    const auto item = Item(itemID);
    if (!item) return;
    part.description = item->NamePlural() + " " + Plus(number) + "\n\n" + item->Description();
    if (item->IsMythicFragment)
        part.art = "reward_mythic_fragment";
    else if (item->IsMasteryShard)
        part.art = "mastery_token";
    else
        part.art = item->Icon.empty() ? std::string("reward_item") : item->Icon;
    part.count = Plus(number);
}

Part Describe(const ServiceEventRewardData& r, EventRewardType kind, int index) {
    Part part;
    switch (kind) {
        case EventRewardType::Card:
            CardPart(r.Cards, index, "Card", part);
            break;
        case EventRewardType::Foil:
            CardPart(r.Foils, index, "Foil", part);
            break;
        case EventRewardType::Pack: {
            if (!Holds(r.Packs, index)) break;
            const ServiceRewardPackData& pack = r.Packs[index];
            IStoreCatalog* store = IStoreCatalog::Current();
            const auto item = store ? store->GetStoreItemByID(pack.ItemID) : nullptr;
            if (item) {
                std::string name = item->Name;
                // Removes every " Pack" (five characters) so the word is not doubled: "Gold Pack"
                // becomes "Gold" and then "Gold Card Pack". Each pass shortens the name, so the
                // loop ends.
                for (std::size_t at; (at = name.find(" Pack")) != std::string::npos;) name.erase(at, 5);
                part.description = name + " " + LocalizationUtil::LocalizeUI("Card Pack");
            }
            // An unknown pack still gets the default picture, but its description stays empty.
            part.art = item && !item->Icon.empty() ? item->Icon : std::string("icon_pack1");
            if (pack.Number > 1) part.count = "x" + std::to_string(pack.Number);
            break;
        }
        case EventRewardType::Salvage:
            part.description = LocalizationUtil::LocalizeUI("Salvage") + " " + Plus(r.SalvagePoints);
            // The description is written even for 0, but art and count need at least 1. An amount
            // of 0 therefore counts as nothing to show; the same holds for coins and gems.
            if (r.SalvagePoints >= 1) part = {part.description, "reward_salvage", Plus(r.SalvagePoints)};
            break;
        case EventRewardType::Coins:
            part.description = LocalizationUtil::LocalizeUI("Coins") + " " + Plus(r.SoftCurrency);
            if (r.SoftCurrency >= 1) part = {part.description, "reward_coins", Plus(r.SoftCurrency)};
            break;
        case EventRewardType::Gems:
            part.description = LocalizationUtil::LocalizeUI("Gems") + " " + Plus(r.HardCurrency);
            if (r.HardCurrency >= 1) part = {part.description, "reward_gems", Plus(r.HardCurrency)};
            break;
        case EventRewardType::LeaderToken: {
            if (r.LeaderXP < 1) break;
            // One point is left out of the description but still counted: 1 shows "+1" under the
            // art only, 5 adds " +5" to the text as well.
            const std::string xp = r.LeaderXP > 1 ? " " + Plus(r.LeaderXP) : std::string();
            // An id of -1 stands for a random hero and needs no card lookup; any other id that is
            // not found leaves the part empty.
            if (r.LeaderTokenID == -1) {
                part = {LocalizationUtil::LocalizeUI("Random Hero Token") + xp, "hero_token_random",
                        Plus(r.LeaderXP)};
            } else if (const auto leader = CardCatalog::GetCardByID(r.LeaderTokenID)) {
                part = {leader->Name() + " " + LocalizationUtil::LocalizeUI("Token") + xp, "hero_token",
                        Plus(r.LeaderXP)};
            }
            break;
        }
        case EventRewardType::Item:
            if (Holds(r.Items, index)) ItemPart(r.Items[index].ItemID, r.Items[index].Number, part);
            break;
        case EventRewardType::XP:
            break;
        case EventRewardType::MythicFragment:
            if (r.MythicFragmentQuantity >= 1) ItemPart(r.MythicFragmentID, r.MythicFragmentQuantity, part);
            // Puts the fragment picture in place whatever the item's own flags say, but only if
            // ItemPart found the item, so an unknown one stays without art.
            if (!part.art.empty()) part.art = "reward_mythic_fragment";
            break;
        default:
            SLog::Data::Error("EventReward | init | unknown reward kind {0}", static_cast<int>(kind));
            break;
    }
    return part;
}

}  // namespace

void EventReward::init(std::shared_ptr<const ServiceEventRewardData> reward, EventRewardType kind,
                       int index) {
    model_ = std::move(reward);
    kind_ = kind;
    index_ = index;
    const Part part = model_ ? Describe(*model_, kind, index) : Part{};
    // XP has no art by design of Describe, so it is kept out of the warning.
    if (part.art.empty() && kind != EventRewardType::XP)
        SLog::Data::Warn("EventReward | init | nothing to show for kind {0} at index {1}",
                            static_cast<int>(kind), index);
    description_ = part.description;
    art_ = part.art;
    count_ = part.count;
    PlaceCard();
    if (Icon) {
        Icon->SetSpriteName(art_);
        Icon->gameObject().SetActive(!art_.empty() && !card_);
    }
    if (Text) {
        Text->SetText(count_);
        Text->gameObject().SetActive(!count_.empty());
    }
}

// Removes the card of an earlier init first, so a cell can be bound again without stacking views.
// Cells without a container keep card_ null and fall back to the icon.
void EventReward::PlaceCard() {
    if (card_) engine::Destroy(&card_->gameObject());
    card_ = nullptr;
    if (!CardContainer || !model_ || art_.empty()) return;
    if (kind_ != EventRewardType::Card && kind_ != EventRewardType::Foil) return;
    const auto& list = kind_ == EventRewardType::Card ? model_->Cards : model_->Foils;
    if (!Holds(list, index_) || !list[index_]) return;
    const ServiceRewardUnitData& unit = *list[index_];
    const auto definition = CardCatalog::GetCardByID(unit.ID);
    engine::GameObject* made = definition ? CardView::instantiateCard(CardContainer.get()) : nullptr;
    CardView* view = made ? made->GetComponent<CardView>() : nullptr;
    if (!view) return;
    made->transform().SetLocalPosition({0, 0, 0});
    // The new card and its children take the container's layer, so they are drawn with the cell.
    made->SetLayerRecursively(CardContainer->layer());
    view->Initialize(definition, unit.Level, false, false, false, false, 0, unit.FoilID, unit.IsFoil);
    // The cell takes the taps.
    if (auto* collider = made->GetComponentInChildren<engine::BoxCollider>(true)) collider->SetEnabled(false);
    card_ = view;
}

void EventReward::SetOnTap(TapHandler handler) {
    onTap_ = std::move(handler);
    // The cell's own component is looked up only when none was assigned.
    if (!TapFeedback) TapFeedback = gameObject().GetComponent<engine::PressFeedback>();
    if (TapFeedback) TapFeedback->SetEnabled(true);
}

void EventReward::OnTap() {
    if (onTap_) onTap_(model_);
}
