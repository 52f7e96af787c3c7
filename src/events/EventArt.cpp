/*
 * Dresses a loaded pack or box model with the cards its store item promises. A chase card, when
 * the item has one, is put into the model as a real card view; a chance pack without one instead
 * cycles through mastery tokens picked from its box pool. The pack model must contain the named
 * child objects, and a part that is not found is skipped.
 */
#include "events/EventArt.h"

#include "cardviews/CardView.h"
#include "cardviews/ComboMasteryToken.h"
#include "core/Managers.h"
#include "core/ScreenUtil.h"
#include "core/VyxDebug.h"
#include "engine/Physics.h"
#include "records/ServiceItemData.h"
#include "records/ServiceStoreItemData.h"
#include "records/StoreOfferContents.h"
#include "state/CardManager.h"
#include "state/ItemManager.h"

using Quobbly::Utils::ScreenUtil;

namespace {

// The distance between a mastery shard's item id and its card's id: item 2000123 belongs to card
// 123.
constexpr int kMasteryTokenOffset = 2000000;

// A card view of the chase card at level 1, untouchable, at the parent's origin.
void PlaceChaseCard(engine::GameObject& parent, int cardID) {
    engine::GameObject* object = CardView::instantiateCard(&parent);
    auto* view = object ? object->GetComponent<CardView>() : nullptr;
    if (!view) return;
    const CardManager* cards = Managers::Card();
    if (const auto card = cards ? cards->GetCardByID(cardID) : nullptr) view->Initialize(card, 1);
    if (auto* collider = object->GetComponent<engine::BoxCollider>()) collider->SetEnabled(false);
    object->transform().SetLocalPosition({0, 0, 0});
    object->transform().SetLocalEulerAngles({0, 0, 0});
    object->transform().SetLocalScale({1, 1, 1});
}

int ChaseCardOf(const ServiceStoreItemData& item) { return item.Contents ? item.Contents->ChaseCardID : 0; }

}  // namespace

namespace eventart {

// Walks the box pool in its own order and keeps the mastery shards, up to kMaxCycledCards.
// Duplicates are kept. Without contents or an item manager the list is empty.
std::vector<int> CycledCards(const ServiceStoreItemData& item) {
    std::vector<int> cards;
    const ItemManager* items = Managers::Items();
    if (!item.Contents) return cards;
    for (const auto& entry : item.Contents->BoxPool) {
        if (static_cast<int>(cards.size()) >= kMaxCycledCards) break;
        if (!entry || !entry->IsItem) continue;
        const auto catalogued = items ? items->GetItem(entry->ID) : nullptr;
        if (catalogued && catalogued->IsMasteryShard) cards.push_back(entry->ID - kMasteryTokenOffset);
    }
    return cards;
}

engine::GameObject* ChancePackCycler(engine::GameObject* loaded) {
    return loaded ? loaded->Find("Chance_Pack_Parent/Pack/Box/Cycler") : nullptr;
}

// A chase card takes precedence over the cycle and gives an empty string, even when the model has
// no container for it. Otherwise the result names the cycle by its number of cards, so three cards
// give "ChancePackCycle3".
std::string ChancePackArt(engine::GameObject* loaded, const ServiceStoreItemData& item) {
    if (!loaded) return {};
    if (const int chase = ChaseCardOf(item); chase > 0) {
        if (engine::GameObject* container = loaded->Find("Chance_Pack_Parent/Pack/CardContainer")) {
            PlaceChaseCard(*container, chase);
            ScreenUtil::SetLayer(container, "Popups", true);
        }
        return {};
    }
    const std::vector<int> cards = CycledCards(item);
    engine::GameObject* cycler = ChancePackCycler(loaded);
    const CardManager* catalogue = Managers::Card();
    for (std::size_t i = 0; i < cards.size() && cycler; ++i) {
        // Slots are numbered from 0 in list order: the first card goes to "Card0". A missing slot
        // drops its card but does not change the count in the returned name.
        engine::GameObject* slot = cycler->Find("Card" + std::to_string(i));
        auto* token = slot ? slot->GetComponent<ComboMasteryToken>() : nullptr;
        if (!token) continue;
        engine::Forget(token->initialize(catalogue ? catalogue->GetCardByID(cards[i]) : nullptr));
    }
    return "ChancePackCycle" + std::to_string(cards.size());
}

void GenericBoxArt(engine::GameObject* loaded, const ServiceStoreItemData& item) {
    if (!loaded) return;
    const int chase = ChaseCardOf(item);
    VyxDebug::Assert(chase > 0, "Tried to handle a generic box without a valid ChaseCardID for the store item data. "
                                "This field is needed.");
    // The container goes under the model's first child, or under the model itself when it has no
    // children.
    engine::GameObject* first = loaded->childCount() > 0 ? loaded->GetChild(0) : loaded;
    engine::GameObject& container = engine::GameObject::Create("CardContainer", first);
    container.transform().SetLocalPosition({0, 0, 0.012f});
    container.transform().SetLocalEulerAngles({0, 0, 0});
    // The size is set on the container because PlaceChaseCard resets the card's own scale to 1.
    container.transform().SetLocalScale({0.35f, 0.35f, 1});
    PlaceChaseCard(container, chase);
    // Comes after the card is placed, so that the card takes on the model's layer along with the
    // container.
    ScreenUtil::SetLayer(&container, loaded->layer(), true);
}

}  // namespace eventart
