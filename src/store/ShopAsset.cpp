/*
 * Loads the prefab of a store item and fills it with the cards or tokens the offer contains. Init
 * sorts the item into one kind, registers a callback for it and starts the load; the callback
 * hands the loaded object to the handler of that kind, which finds its places by child name, child
 * position or component. A missing place or an unknown card leaves that spot unfilled. A chance
 * pack without a chase card also stores an animator and a state name, which PlayCycle uses
 * whenever the component starts or is enabled.
 */
#include "store/ShopAsset.h"

#include <algorithm>
#include <vector>

#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardView.h"
#include "cardviews/ComboMasteryToken.h"
#include "core/Managers.h"
#include "core/VyxDebug.h"
#include "engine/Physics.h"
#include "records/Card.h"
#include "records/ServiceCardData.h"
#include "records/ServiceItemData.h"
#include "records/ServiceStoreItemData.h"
#include "records/StoreOfferContents.h"
#include "state/CardManager.h"
#include "state/ItemManager.h"
#include "ui/PopupManager.h"

using engine::GameObject;

namespace {

constexpr const char* kChaseCardIDsCount =
    "The amount of ChaseCardIDs being sent is different than two, which is the currently supported amount.";
constexpr const char* kNoChaseCardID =
    "Tried to handle a generic box without a valid ChaseCardID for the store item data. This field is "
    "needed.";
constexpr const char* kNoChaseCard =
    "Tried to handle a generic box without a valid ChaseCard for the store item data. This field is needed.";
constexpr const char* kChaseCardsCount =
    "The amount of ChaseCards being sent is different than two, which is the currently supported amount.";

std::shared_ptr<const Quobbly::Data::Card> CardOf(int cardID) {
    const CardManager* catalogue = Managers::Card();
    return catalogue ? catalogue->GetCardByID(cardID) : nullptr;
}

// Passes a null parent through, so lookups can be nested and only the final result needs a test.
GameObject* Child(GameObject* parent, const char* name) {
    return parent ? parent->Find(name) : nullptr;
}

// The card view of "Prefabs/Card" under the parent, at rest, without taps.
CardView* PlaceCard(GameObject& parent, int cardID, int foilID, bool isFoil) {
    // Looked up before anything is created, so an unknown id leaves no empty card object under the
    // parent.
    const auto card = CardOf(cardID);
    if (!card) return nullptr;
    GameObject* object = CardView::instantiateCard(&parent);
    CardView* view = object ? object->GetComponent<CardView>() : nullptr;
    if (!view) return nullptr;
    view->Initialize(card, 1, false, false, false, false, 0, foilID, isFoil);
    if (auto* collider = object->GetComponent<engine::BoxCollider>()) collider->SetEnabled(false);
    object->transform().SetLocalPosition({0, 0, 0});
    object->transform().SetLocalEulerAngles({});
    object->transform().SetLocalScale({1, 1, 1});
    return view;
}

// The slot of chase card k on a two-card box: the first child of the first child of child k.
GameObject* SlotOf(GameObject& box, std::size_t k) {
    // The child index is not checked here; callers keep k below the box's child count, as OnBox
    // does with its slots helper.
    GameObject* holder = box.GetChild(k);
    GameObject* inner = holder && holder->childCount() > 0 ? holder->GetChild(0) : nullptr;
    return inner && inner->childCount() > 0 ? inner->GetChild(0) : nullptr;
}

}  // namespace

void ShopAsset::Init(std::shared_ptr<const ServiceStoreItemData> item) {
    if (!item || !item->AssetPrefab || !Loader) return;
    enum class Kind { None, ChancePack, Box, MasteryToken, Adventure };
    const StoreOfferContents* contents = item->Contents.get();
    const bool hasInventory = contents && contents->InventoryItems && !contents->InventoryItems->empty();
    Kind kind = Kind::None;
    // The order of the tests matters, because an item can meet several. A generic box listed under
    // "featured" that also grants inventory items is dressed as a box, not as a mastery token. An
    // item for which IsBGEItem holds counts as a box even without contents.
    if (contents && contents->IsChancePack)
        kind = Kind::ChancePack;
    else if ((contents && contents->IsGenericBox) || item->IsBGEItem())
        kind = Kind::Box;
    else if ((item->InShopTab("mastery") || item->InShopTab("featured")) && hasInventory)
        kind = Kind::MasteryToken;
    else if (item->InShopTab("adventure"))
        kind = Kind::Adventure;
    if (kind == Kind::None) {
        // Clears the callback of an earlier Init, which would otherwise dress this item's prefab
        // with the previous item's cards.
        Loader->SetCallback(nullptr);
    } else {
        // The load may finish after this component is gone, so the callback tests the watch before
        // it touches any member. The item is captured as a shared pointer and lives as long as the
        // callback does.
        const engine::LifetimeWatch alive = Watch();
        Loader->SetCallback([this, alive, item, kind](GameObject* loaded) {
            if (!alive.Alive() || !loaded) return;
            switch (kind) {
                case Kind::ChancePack:
                    OnChancePack(*item, loaded);
                    break;
                case Kind::Box:
                    OnBox(*item, loaded);
                    break;
                case Kind::MasteryToken:
                    OnMasteryToken(*item, loaded);
                    break;
                case Kind::Adventure:
                    OnAdventure(*item, loaded);
                    break;
                case Kind::None:
                    break;
            }
        });
    }
    // Started only after the callback is set, so a load that completes at once still reaches its
    // handler.
    Loader->LoadAsset(item->AssetPrefab, std::string(AssetPrefab::DefaultPrefix),
                      std::string(AssetPrefab::DefaultLoadingPath));
}

void ShopAsset::OnEnable() {
    PlayCycle();
}

void ShopAsset::Start() {
    PlayCycle();
}

// Does nothing until OnChancePack has stored both the animator and the state name, so it can be
// called before the prefab has loaded.
void ShopAsset::PlayCycle() {
    if (_chancePackAnimator && !_chancePackState.empty()) _chancePackAnimator->Play(_chancePackState);
}

void ShopAsset::OnChancePack(const ServiceStoreItemData& item, GameObject* loaded) {
    // Needs no null test because Init picks this handler only for items whose contents are
    // present.
    const StoreOfferContents& contents = *item.Contents;
    GameObject* pack = Child(Child(loaded, "Chance_Pack_Parent"), "Pack");
    if (!pack) return;
    // A chase card takes the place of the cycling tokens: it goes into "CardContainer", and no
    // animator or state is stored.
    if (contents.ChaseCardID > 0) {
        if (GameObject* holder = Child(pack, "CardContainer"))
            PlaceCard(*holder, contents.ChaseCardID, 0, false);
        return;
    }
    GameObject* cycler = Child(Child(pack, "Box"), "Cycler");
    if (!cycler) return;
    std::vector<std::shared_ptr<const Quobbly::Data::Card>> cards;
    const ItemManager* items = Managers::Items();
    for (const auto& entry : contents.BoxPool) {
        // The limit counts cards found, not pool entries read, so skipped entries do not use up a
        // place.
        if (static_cast<int>(cards.size()) >= kMaxCycledCards) break;
        if (!entry || !entry->IsItem) continue;
        const auto definition = items ? items->GetItem(entry->ID) : nullptr;
        if (!definition || !definition->IsMasteryShard) continue;
        // A shard of a card the catalogue does not know (logged by the catalogue) fills no token.
        if (auto card = CardOf(entry->ID - kMasteryShardBase)) cards.push_back(std::move(card));
    }
    // Tokens sit in children named "Card0", "Card1" and so on. A missing child is passed over
    // without moving the later cards up.
    for (std::size_t k = 0; k < cards.size(); ++k) {
        GameObject* slot = Child(cycler, ("Card" + std::to_string(k)).c_str());
        if (auto* token = slot ? slot->GetComponent<ComboMasteryToken>() : nullptr)
            token->initialize(cards[k]);
    }
    _chancePackAnimator = cycler->GetComponent<engine::Animator>();
    // The state is chosen by the number of cards: three cards give the state prefix followed by
    // "3". The animator needs a state for each count that can occur.
    _chancePackState = kCycleState + std::to_string(cards.size());
}

GameObject* ShopAsset::SetChaseCardContainer(GameObject& parent, int cardID, int layer, int foilID,
                                             bool isFoil) {
    GameObject& container = GameObject::Create("CardContainer", &parent);
    container.transform().SetLocalPosition({0, 0, 0.1f});
    container.transform().SetLocalEulerAngles({});
    container.transform().SetLocalScale({0.35f, 0.35f, 1});
    PlaceCard(container, cardID, foilID, isFoil);
    // Done after the card is placed, so that the card's own objects are moved to the layer as
    // well.
    container.SetLayerRecursively(layer);
    return &container;
}

// Takes the cards from the first source that has any: the ChaseCardIDs list, then the ChaseCards
// list, then the single ChaseCardID. Only ChaseCards carries foil data; the other two place plain
// cards. One card goes straight onto the prefab's first child, while lists for two use the nested
// slots of SlotOf.
void ShopAsset::OnBox(const ServiceStoreItemData& item, GameObject* loaded) const {
    const StoreOfferContents* contents = item.Contents.get();
    const int layer = loaded->layer();
    // Bounds the loops by the prefab's children: two cards on a prefab with one child fill one
    // slot.
    const auto slots = [loaded](std::size_t count) { return std::min(count, loaded->childCount()); };
    const std::vector<int> ids = contents ? contents->ChaseCardIDs : std::vector<int>{};
    if (!ids.empty()) {
        VyxDebug::Assert(ids.size() == 2, kChaseCardIDsCount);
        VyxDebug::Assert(std::all_of(ids.begin(), ids.end(), [](int id) { return id > 0; }), kNoChaseCardID);
        for (std::size_t k = 0; k < slots(ids.size()); ++k)
            if (GameObject* slot = SlotOf(*loaded, k)) SetChaseCardContainer(*slot, ids[k], layer, 0, false);
        return;
    }
    const int chaseCardID = contents ? contents->ChaseCardID : 0;
    // The conditional yields a temporary list, which the const reference keeps alive to the end of
    // the method.
    const auto& chase =
        contents ? contents->ChaseCards : StoreOfferContents::List<ServiceStoreItemCardData>{};
    GameObject* first = loaded->childCount() > 0 ? loaded->GetChild(0) : nullptr;
    if (chase.empty()) {
        VyxDebug::Assert(chaseCardID > 0, kNoChaseCardID);
        if (first) SetChaseCardContainer(*first, chaseCardID, layer, 0, false);
        return;
    }
    if (chase.size() == 1) {
        const auto& card = chase.front();
        VyxDebug::Assert(card && card->CardID() > 0, kNoChaseCard);
        // A null entry is tested here as well, so filling the slot does not depend on what the
        // assertion above does.
        if (first && card)
            SetChaseCardContainer(*first, card->CardID(), layer, card->FoilID(), card->IsFoil());
        return;
    }
    VyxDebug::Assert(chase.size() == 2, kChaseCardsCount);
    VyxDebug::Assert(
        std::all_of(chase.begin(), chase.end(), [](const auto& c) { return c && c->CardID() > 0; }),
        kNoChaseCard);
    for (std::size_t k = 0; k < slots(chase.size()); ++k) {
        const auto& card = chase[k];
        if (GameObject* slot = SlotOf(*loaded, k); slot && card)
            SetChaseCardContainer(*slot, card->CardID(), layer, card->FoilID(), card->IsFoil());
    }
}

// Shows the card of the first grant that resolves to one, even if the offer grants several.
void ShopAsset::OnMasteryToken(const ServiceStoreItemData& item, GameObject* loaded) const {
    auto* token = loaded->GetComponentInChildren<ComboMasteryToken>(true);
    if (!token) return;
    std::shared_ptr<const Quobbly::Data::Card> card;
    const CardManager* catalogue = Managers::Card();
    if (catalogue && item.Contents && item.Contents->InventoryItems) {
        for (const auto& grant : *item.Contents->InventoryItems) {
            if (!grant) continue;
            const int cardID = grant->InventoryId - kMasteryShardBase;
            // Only ids that name a card are looked up, so other items log nothing.
            if (cardID > 0 && (card = catalogue->GetCardByID(cardID))) break;
        }
    }
    VyxDebug::Assert(card != nullptr, "Could not find a mastery token item in the rewards for store item {0}",
                     item.ItemID);
    if (card) token->initialize(card);
}

// Shows only the first card drop, at the drop's own level and foil, on the card view already in
// the prefab. Without a drop, a view or a known card, the prefab stays as loaded.
void ShopAsset::OnAdventure(const ServiceStoreItemData& item, GameObject* loaded) const {
    const StoreOfferContents* contents = item.Contents.get();
    if (!contents || contents->CardDrops.empty() || !contents->CardDrops.front()) return;
    auto* view = loaded->GetComponentInChildren<CardView>(true);
    if (!view) return;
    const auto& drop = contents->CardDrops.front();
    const auto card = CardOf(drop->CardID());
    if (!card) return;
    view->Initialize(card, drop->CardLevel(), false, false, false, false, 0, drop->FoilID(), drop->IsFoil());
    engine::Button* button = view->UIItem();
    if (!button) return;
    // The listener holds a handle, not the raw pointer, so a tap handled after the card is gone
    // can be detected and ignored.
    const engine::Handle<CardView> source(view);
    button->onClick.AddListener(*view, [source](engine::Vector2) {
        PopupManager* popups = Managers::Popup();
        CardInfoPopup* info = popups ? popups->GetOrLoadPopup<CardInfoPopup>() : nullptr;
        if (!info || !source) return;
        auto record = source->CardData();
        // The popup needs a card record; when the view holds none, one is built from its card id
        // and level.
        if (!record) record = std::make_shared<ServiceCardData>(source->CardID(), source->Level());
        info->Init(record, source.get(), std::nullopt, std::nullopt, false);
        info->Show();
    });
}
