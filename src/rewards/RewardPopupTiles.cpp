// The tiles of the reward popup: which are built, in which order, with what, and their taps.
#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <tuple>

#include "cardviews/ComboMasteryToken.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "core/ScreenUtil.h"
#include "engine/Templates.h"
#include "records/IPlayerState.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceEventData.h"
#include "rewards/EventPointsView.h"
#include "rewards/ItemView.h"
#include "rewards/LeaderTokenReward.h"
#include "rewards/MythicFragmentReward.h"
#include "rewards/RewardNeighbours.h"
#include "rewards/RewardPopup.h"
#include "rewards/XPReward.h"
#include "state/CardManager.h"
#include "state/DeckManager.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "ui/PrefabProxy.h"
#include "ui/WidgetMarkers.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

constexpr const char* kRarityEffect = "RarityEffect";

// Looks for the label below the tile as well as on it. A tile without one keeps its look and shows
// no number.
void SetAmountText(engine::GameObject& tile, int amount) {
    if (auto* text = tile.GetComponentInChildren<engine::Label>(true))
        text->SetText("+" + std::to_string(amount));
}

// Looks on the tile's root object only and gives null when there is no button there, so each
// caller checks the result before adding a listener.
engine::Button* TouchOf(engine::GameObject& tile) {
    return tile.GetComponent<engine::Button>();
}

void LogUnknownItem(int itemID) {
    SLog::Data::Error("Reward item {0} is not in the item catalogue: it gets no tile", itemID);
}

}  // namespace

const char* RewardPopup::KindName(TileKind kind) {
    switch (kind) {
        case TileKind::XP:
            return "XP";
        case TileKind::Energy:
            return "Energy";
        case TileKind::Coins:
            return "Coins";
        case TileKind::Gems:
            return "Gems";
        case TileKind::Salvage:
            return "Salvage";
        case TileKind::EventPoints:
            return "Event points";
        case TileKind::LeaderTokens:
            return "Leader tokens";
        case TileKind::MythicFragments:
            return "Mythic fragments";
        case TileKind::MasteryTokens:
            return "Mastery tokens";
        case TileKind::Item:
            return "Item";
        case TileKind::Foil:
            return "Foil card";
        case TileKind::Card:
            return "Card";
    }
    // Reached only by a value outside the listed kinds. The switch has no default, so a compiler
    // that checks enum switches can point at a kind added without a name.
    return "";
}

// Writes one line per tile, in tile order. Coins of 50 titled Daily read "Coins +50 (Daily)", and
// card 12 of level 3 reads "Card 12 level 3 (Daily)".
std::vector<std::string> RewardPopup::DescribeTiles() const {
    std::vector<std::string> lines;
    for (const Tile& tile : _tiles) {
        std::string line = KindName(tile.kind);
        // Id 0 stands for kinds that have no id, such as XP and the currencies, so no number is
        // written for them.
        if (tile.id != 0) line += " " + std::to_string(tile.id);
        // For card tiles the amount field holds the level, not a count, hence the different
        // wording.
        const bool card = tile.kind == TileKind::Foil || tile.kind == TileKind::Card;
        line += (card ? " level " : " +") + std::to_string(tile.amount);
        if (!tile.title.empty()) line += " (" + tile.title + ")";
        lines.push_back(std::move(line));
    }
    return lines;
}

// The order of the calls here is the order of the tiles, since each builder appends through
// AddItem. Nothing is cleared first, so a further record continues the same row. Amounts of zero
// or less give no tile for XP, the currencies and event points.
void RewardPopup::BuildTiles(ServiceRewardData& record, bool callerRecord) {
    const std::string& title = record.Title;
    if (record.XP > 0) {
        if (engine::GameObject* tile = InstantiateTile(_XPPrefab)) {
            if (auto* xp = tile->GetComponent<XPReward>()) {
                const PlayerManager* player = Managers::Player();
                // Without a player manager the view gets null user data, which XPReward::init
                // replaces with level 1 and no XP.
                xp->init(record.XP, player ? player->UserData() : nullptr);
            }
            if (engine::Button* touch = TouchOf(*tile))
                touch->onClick.AddListener(*this, [this](engine::Vector2) { OnXPClick(); });
            // The title in the description is left empty because AddItem fills it in, after
            // choosing between the given and the default title.
            AddItem(*tile, title, {TileKind::XP, 0, record.XP, {}});
        }
    }
    BuildAmountTile(_energyPrefab, TileKind::Energy, record.Energy, title, &RewardPopup::OnEnergyClick);
    BuildAmountTile(_softCurrencyPrefab, TileKind::Coins, record.SoftCurrency, title,
                    &RewardPopup::OnCoinClick);
    BuildAmountTile(_hardCurrencyPrefab, TileKind::Gems, record.HardCurrency, title,
                    &RewardPopup::OnGemClick);
    BuildAmountTile(_salvagePrefab, TileKind::Salvage, record.SalvagePoints, title,
                    &RewardPopup::OnSalvagePointsClick);
    BuildEventPointsTile(record);
    // Only a record passed with callerRecord set decides the banner. Other records must not touch
    // it, or one without a banner would hide the one already chosen.
    if (callerRecord) SetBanner(record.BannerPrefab);
    BuildLeaderTokenTiles(record);
    BuildItemTiles(record);
    BuildCardTiles(record.Foils, true, title);
    BuildCardTiles(record.Cards, false, title);
}

// Shared by the four currencies, which differ only in template, kind and tap handler. The handler
// comes as a member pointer and is copied into the listener, as it has to outlast this call.
void RewardPopup::BuildAmountTile(const std::string& prefab, TileKind kind, int amount,
                                  const std::string& title, void (RewardPopup::*onClick)()) {
    if (amount <= 0) return;
    engine::GameObject* tile = InstantiateTile(prefab);
    if (!tile) return;
    SetAmountText(*tile, amount);
    if (engine::Button* touch = TouchOf(*tile))
        touch->onClick.AddListener(*this, [this, onClick](engine::Vector2) { (this->*onClick)(); });
    AddItem(*tile, title, {kind, 0, amount, {}});
}

void RewardPopup::BuildEventPointsTile(const ServiceRewardData& record) {
    const auto& points = record.EventPoints;
    if (!points || points->Number <= 0) return;
    const IRewardEvents* events = IRewardEvents::Current();
    // The conditional covers the whole test: with no event service, or for a challenge event, the
    // result is null. An event that is not active must also end without a tile, because the view
    // and the tap message need the event's data.
    const auto event =
        events && !events->IsChallengeEvent(points->ID) ? events->GetActiveEvent(points->ID) : nullptr;
    if (!event) return;
    engine::GameObject* tile = InstantiateTile(_eventPointsPrefab);
    if (!tile) return;
    if (auto* view = tile->GetComponent<EventPointsView>()) view->initialize(event, points->Number);
    // The listener keeps a handle instead of the raw pointer and tests it on the tap, since the
    // tile can be destroyed earlier. The item and mastery tiles do the same.
    if (engine::Button* touch = TouchOf(*tile))
        touch->onClick.AddListener(*this, [this, tile = tile->handle()](engine::Vector2) {
            if (tile) OnEventPointsClick(*tile);
        });
    AddItem(*tile, record.Title, {TileKind::EventPoints, points->ID, points->Number, {}});
}

void RewardPopup::BuildLeaderTokenTiles(const ServiceRewardData& record) {
    const DeckManager* decks = Managers::Deck();
    const CardManager* cards = Managers::Card();
    for (const auto& unit : record.LeaderTokens) {
        if (!unit) continue;
        // A commander in the player's decks takes precedence. The card catalogue is asked only
        // when there is none, and an id found in neither place gets no tile.
        const ServiceDeckCommanderData* owned = decks ? decks->GetCommander(unit->ID) : nullptr;
        const auto card = owned || !cards ? nullptr : cards->GetCardByID(unit->ID);
        if (!owned && !card) continue;
        engine::GameObject* tile = InstantiateTile(_leaderTokenPrefab);
        if (!tile) continue;
        if (auto* view = tile->GetComponent<LeaderTokenReward>()) {
            // Exactly one of the two sources is set here: the check above rules out neither, and
            // the card is looked up only without an owned commander.
            if (owned)
                view->init(*owned, unit->Number);
            else
                view->init(*card, unit->Number);
        }
        AddItem(*tile, record.Title, {TileKind::LeaderTokens, unit->ID, unit->Number, {}});
    }
}

void RewardPopup::BuildItemTiles(const ServiceRewardData& record) {
    const ItemManager* items = Managers::Items();
    const auto config = PlayerState::ConfigData();
    // Without a loaded configuration the flag takes the default of a fresh ServiceConfigData, so
    // the default is kept in one place.
    const bool hideEmptyTokens =
        config ? config->HideEmptyMasteryTokenRewards : ServiceConfigData().HideEmptyMasteryTokenRewards;
    for (const ServiceUserItemData& entry : record.Items) {
        const auto item = items ? items->GetItem(entry.ItemID) : nullptr;
        if (!item) {
            LogUnknownItem(entry.ItemID);
            continue;
        }
        // Hides only mastery shards with a count of 0. Other items with 0 still get a tile reading
        // "+0". The test comes before the choice of builder, so it also holds for an item flagged
        // as both shard and fragment.
        if (hideEmptyTokens && entry.Number == 0 && item->IsMasteryShard) continue;
        // The fragment flag is tested first and therefore wins when both flags are set. Items with
        // neither flag get the plain tile.
        if (item->IsMythicFragment)
            BuildFragmentTile(entry, record.Title);
        else if (item->IsMasteryShard)
            BuildMasteryTile(entry, record.Title);
        else
            BuildItemTile(entry, item, record.Title);
    }
    // Has to follow the loop, because BuildItemTile adds to _megaQuestPoints while the tiles are
    // made. With no such points the quest panel is left untouched.
    if (_megaQuestPoints > 0 && _megaQuest) {
        const IRewardQuests* quests = IRewardQuests::Current();
        const ServiceMegaQuestData* megaQuest = quests ? quests->MegaQuest() : nullptr;
        _megaQuest->Populate(megaQuest);
        if (_megaQuestProgressBar) _megaQuestProgressBar->Init();
    }
}

void RewardPopup::BuildItemTile(const ServiceUserItemData& entry,
                                const std::shared_ptr<ServiceItemData>& item, const std::string& title) {
    engine::GameObject* tile = InstantiateTile(_itemPrefab);
    if (!tile) return;
    if (auto* view = tile->GetComponentInChildren<ItemView>(true)) view->initialize(item);
    SetAmountText(*tile, entry.Number);
    if (engine::Button* touch = TouchOf(*tile))
        touch->onClick.AddListener(*this, [this, tile = tile->handle()](engine::Vector2) {
            if (tile) OnItemClick(*tile);
        });
    // Adds up the amounts of mega quest items: starting from 0, two entries of 5 and 10 leave 15
    // for the check at the end of BuildItemTiles.
    if (item->IsMegaQuest()) _megaQuestPoints += entry.Number;
    AddItem(*tile, title, {TileKind::Item, entry.ItemID, entry.Number, {}});
}

// The item id of a fragment is used directly as the card id, unlike a mastery token, whose id is
// shifted. The card gives the view its picture data and the glow its rarity, so without it there
// is no tile.
void RewardPopup::BuildFragmentTile(const ServiceUserItemData& entry, const std::string& title) {
    const CardManager* cards = Managers::Card();
    const auto card = cards ? cards->GetCardByID(entry.ItemID) : nullptr;
    if (!card) return;
    engine::GameObject* tile = InstantiateTile(_mythicFragmentPrefab);
    if (!tile) return;
    if (auto* view = tile->GetComponent<MythicFragmentReward>()) {
        view->Init(card, entry.Number);
        if (CardView* shown = view->Card()) {
            // The card inside the fragment view gets the same press, release and click behaviour
            // as a card reward.
            AttachCardHandlers(*shown);
            AddRarityGlow(*tile, *shown, card->Rarity, true);
        }
    }
    AddItem(*tile, title, {TileKind::MythicFragments, entry.ItemID, entry.Number, {}});
}

void RewardPopup::BuildMasteryTile(const ServiceUserItemData& entry, const std::string& title) {
    // A mastery token's item id is the card id plus a fixed offset, so subtracting it gives the
    // card. OnMasteryClick adds the offset back to find the item, and both must use the same
    // constant.
    const int cardID = entry.ItemID - ItemManager::MASTERY_TOKEN_ID_OFFSET;
    const CardManager* cards = Managers::Card();
    const auto card = cards ? cards->GetCardByID(cardID) : nullptr;
    if (!card) return;
    engine::GameObject* tile = InstantiateTile(_comboMasteryTokenPrefab);
    if (!tile) return;
    if (auto* token = tile->GetComponentInChildren<ComboMasteryToken>(true))
        engine::Forget(token->initialize(card));
    SetAmountText(*tile, entry.Number);
    if (engine::Button* touch = TouchOf(*tile))
        touch->onClick.AddListener(*this, [this, tile = tile->handle()](engine::Vector2) {
            if (tile) OnMasteryClick(*tile);
        });
    // The description stores the card id, not the item id of the entry, so DescribeTiles prints
    // the card's number.
    AddItem(*tile, title, {TileKind::MasteryTokens, cardID, entry.Number, {}});
}

namespace {

// The card of a tile shows how many copies the tile stands for (its stack count).
void ShowCopies(engine::GameObject& container, const ServiceRewardUnitData& unit, int copies) {
    CardView* card = container.GetComponentInChildren<CardView>(true);
    if (!card) return;
    auto data = std::make_shared<ServiceCardData>(unit.ID, unit.Level, 0, unit.FoilID, unit.IsFoil);
    // Repeats the initialisation done in BuildCardTile with the same card data, but passes the
    // number of copies where that method passes 0.
    card->Initialize(data, CardView::CardStatus::offScreen, 0, true, copies, false, false);
}

}  // namespace

void RewardPopup::BuildCardTiles(const ServiceRewardData::UnitList& units, bool foils,
                                 const std::string& title) {
    // Each definition is looked up once: a card the catalogue lacks gets no tile (the lookup logs it),
    // and the sorts read only known rarities.
    struct Entry {
        // Points into the caller's list, which owns the unit and must stay unchanged while the
        // tiles are built.
        const ServiceRewardUnitData* unit;
        int rarity;
    };
    std::vector<Entry> entries;
    const CardManager* cards = Managers::Card();
    for (const auto& unit : units) {
        if (!unit) continue;
        const auto card = cards ? cards->GetCardByID(unit->ID) : nullptr;
        if (card) entries.push_back({unit.get(), card->Rarity});
    }
    // Foils go by rarity alone, other cards by foil id and then rarity. As pairs of foil id and
    // rarity, (0,3), (1,1), (0,2) become (0,2), (0,3), (1,1). Stable sorting keeps the record's
    // order among equals.
    if (foils)
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& a, const Entry& b) { return a.rarity < b.rarity; });
    else
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            if (a.unit->FoilID != b.unit->FoilID) return a.unit->FoilID < b.unit->FoilID;
            return a.rarity < b.rarity;
        });
    // Copies of one card (same id, level and foil) share one tile with their count, at the place
    // of the first: a reward of thousands of cards costs as many tiles as it has different ones.
    struct Group {
        // Points into the entries vector, so that vector must not be sorted or extended once
        // grouping has begun.
        const Entry* first;
        int copies;
    };
    std::vector<Group> groups;
    // Maps each key to an index in groups. An index stays valid when the vector grows, where a
    // pointer to a group would not.
    std::map<std::tuple<int, int, int, bool>, std::size_t> groupOf;
    for (const Entry& entry : entries) {
        const ServiceRewardUnitData& unit = *entry.unit;
        // The current size is the index the next group will get, and try_emplace stores it only
        // for a new key. For cards A, B, A the groups become A with 2 copies and B with 1.
        const auto [at, fresh] =
            groupOf.try_emplace({unit.ID, unit.Level, unit.FoilID, unit.IsFoil}, groups.size());
        // The count stops at the largest int, since going past it would be signed overflow.
        if (fresh)
            groups.push_back({&entry, 1});
        else if (groups[at->second].copies < std::numeric_limits<int>::max())
            ++groups[at->second].copies;
    }
    for (const Group& group : groups) {
        // BuildCardTile returns nothing, so growth of _items is the sign that a tile was kept.
        // Without this check, a failed tile would put its copy count on the last tile built before
        // it.
        const std::size_t before = _items.size();
        BuildCardTile(*group.first->unit, group.first->rarity, foils, title);
        if (group.copies < 2 || _items.size() == before) continue;
        if (engine::GameObject* container = _items.back().get())
            ShowCopies(*container, *group.first->unit, group.copies);
    }
}

// A template without a proxy, or a proxy that loads no card, still yields a tile, only without
// handlers and glow. The level goes into the description as its amount.
void RewardPopup::BuildCardTile(const ServiceRewardUnitData& unit, int rarity, bool foil,
                                const std::string& title) {
    engine::GameObject* tile = InstantiateTile(_cardPrefab);
    if (!tile) return;
    auto* proxy = tile->GetComponentInChildren<PrefabProxy>(true);
    CardView* card = proxy ? proxy->LoadPrefab<CardView>() : nullptr;
    if (card) {
        auto data = std::make_shared<ServiceCardData>(unit.ID, unit.Level, 0, unit.FoilID, unit.IsFoil);
        card->Initialize(data, CardView::CardStatus::offScreen, 0, true, 0, false, false);
        AttachCardHandlers(*card);
        AddRarityGlow(*tile, *card, rarity, false);
    }
    AddItem(*tile, title, {foil ? TileKind::Foil : TileKind::Card, unit.ID, unit.Level, {}});
}

// Pressing shows the traits panel, releasing hides it, and a click opens the details.
void RewardPopup::AttachCardHandlers(CardView& card) {
    card.ScaleCardOnPress = true;
    engine::Button* touch = card._uiItem.get();
    if (!touch) return;
    // This popup's earlier listeners are removed first, so preparing the same card twice does not
    // make it react twice to one touch.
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

void RewardPopup::AddRarityGlow(engine::GameObject& tile, const CardView& card, int rarity,
                                bool atCardPosition) {
    // The rarity is an index into _cardRarityPrefabs and must lie from 0 to kRarities - 1. The
    // range test has to come before the array is read. A rarity with no template name simply has
    // no glow.
    if (rarity < 0 || rarity >= kRarities || _cardRarityPrefabs[rarity].empty()) return;
    engine::GameObject* glow = engine::Templates::Instantiate(_cardRarityPrefabs[rarity], &tile);
    if (!glow) return;
    // ShowCardDetails finds the glow again by this name, so the two must use the same constant.
    glow->SetName(kRarityEffect);
    glow->SetParent(&tile, false);
    // A fragment's glow follows the card's place within its view, while a card tile's glow sits at
    // the tile's origin. Both take the card's scale and the same depth of -0.1.
    const engine::Vector3 cardPosition = card.transform().localPosition();
    glow->transform().SetLocalPosition(atCardPosition ? engine::Vector3{cardPosition.x, cardPosition.y, -0.1f}
                                                      : engine::Vector3{0, 0, -0.1f});
    glow->transform().SetLocalScale(card.transform().localScale());
    // The glow starts switched off. In this code it is switched on when the card details close.
    glow->SetActive(false);
}

// Banner and title text replace each other: showing one hides the other. Without a banner widget
// the title stays as it was.
void RewardPopup::SetBanner(const std::optional<ServiceAssetPrefabData>& banner) {
    if (!_bannerAsset) return;
    if (banner) {
        _bannerAsset->LoadAsset(banner->assetName.value_or(""), banner->assetBundleID,
                                std::string(AssetPrefab::DefaultPrefix),
                                std::string(AssetPrefab::DefaultLoadingPath));
        _bannerAsset->gameObject().SetActive(true);
        if (_title) _title->gameObject().SetActive(false);
    } else {
        _bannerAsset->gameObject().SetActive(false);
        if (_title) _title->gameObject().SetActive(true);
    }
}

// An empty template name is not passed on to the engine but logged like a failed one. The result
// can be null, and callers must then leave out the tile.
engine::GameObject* RewardPopup::InstantiateTile(const std::string& prefab) {
    engine::GameObject* tile = prefab.empty() ? nullptr : engine::Templates::Instantiate(prefab);
    if (!tile) SLog::Default::Error("RewardPopup: no tile template {0}", prefab);
    return tile;
}

// Puts the finished tile into the first slot of a new drop container and records it. The method
// takes charge of the tile: if there is no slot, it destroys the tile and any container and
// records nothing, so callers must not use the tile afterwards.
void RewardPopup::AddItem(engine::GameObject& tile, const std::string& title, Tile description) {
    engine::GameObject* container = engine::Templates::Instantiate(_itemDropPrefab);
    auto* slots = container ? container->GetComponentInChildren<SkeletonObjectContainer>(true) : nullptr;
    engine::GameObject* slot = slots && !slots->Objects.empty() ? slots->Objects.front().get() : nullptr;
    if (!slot) {
        SLog::Default::Error("RewardPopup: the drop container {0} has no slot", _itemDropPrefab);
        engine::Destroy(&tile);
        if (container) engine::Destroy(container);
        return;
    }
    tile.SetParent(slot, false);
    tile.SetActive(true);
    tile.transform().SetLocalScale({1, 1, 1});
    tile.transform().SetLocalPosition({0, 0, -0.1f});
    // The tile itself is active but stays unseen as long as its container is switched off.
    container->SetActive(false);
    // Side by side along the carousel; the reveal moves and scales them around the centred one.
    container->transform().SetLocalPosition({_itemLength * static_cast<float>(_items.size()), 0, 0});
    Quobbly::Utils::ScreenUtil::SetLayer(container, gameObject().layer(), true);
    if (_scrollArea && _scrollArea->content())
        container->SetParent(_scrollArea->content(), false);
    else
        container->SetParent(&gameObject(), false);
    // The three lists grow together, so one index names the container, title and description of
    // the same tile. The offset above uses the size before this push: the first tile is at 0, the
    // third at twice _itemLength.
    _items.push_back(container->handle());
    _itemTitles.push_back(title.empty() ? _defaultTitle : title);
    // Copied from the list rather than the parameter, so the description also has the default
    // title when the record has none.
    description.title = _itemTitles.back();
    _tiles.push_back(std::move(description));
}

// --- Taps ---

void RewardPopup::OnXPClick() {
    Message(LocalizationUtil::LocalizeUI("XP"));
}

void RewardPopup::OnEnergyClick() {
    Message(LocalizationUtil::LocalizeUI("Energy"));
}

void RewardPopup::OnCoinClick() {
    Message(LocalizationUtil::LocalizeUI("Coins"));
}

void RewardPopup::OnGemClick() {
    Message(LocalizationUtil::LocalizeUI("Gems"));
}

void RewardPopup::OnSalvagePointsClick() {
    Message(LocalizationUtil::LocalizeUI("Salvage"));
}

// Reads the event from the tile's view at the time of the tap. A tile whose view has no model
// shows no message.
void RewardPopup::OnEventPointsClick(const engine::GameObject& tile) {
    const auto* view = tile.GetComponentInChildren<EventPointsView>(true);
    if (!view || !view->model()) return;
    Message(view->model()->Name() + " " + LocalizationUtil::LocalizeUI("Points"));
}

void RewardPopup::OnItemClick(const engine::GameObject& tile) {
    const auto* view = tile.GetComponentInChildren<ItemView>(true);
    if (!view || !view->model()) return;
    const ServiceItemData& item = *view->model();
    // The item data's own Quantity picks the noun: 1 uses the singular name, 2 or more the plural.
    // The description follows on a new line.
    Message((item.Quantity >= 2 ? item.NamePlural() : item.Name()) + "\n" + item.Description());
}

void RewardPopup::OnMasteryClick(const engine::GameObject& tile) {
    const auto* token = tile.GetComponentInChildren<ComboMasteryToken>(true);
    const ItemManager* items = Managers::Items();
    if (!token || !token->model() || !items) return;
    const auto item = items->GetItem(token->model()->ID + ItemManager::MASTERY_TOKEN_ID_OFFSET);
    if (item) Message(item->Description());
}

void RewardPopup::OnLeaderTokenClick(const engine::GameObject& tile) {
    const auto* view = tile.GetComponentInChildren<LeaderTokenReward>(true);
    if (!view || !view->LeaderData()) return;
    Message(CardCatalog::getCardName(view->LeaderData()->CardID) + " " +
            LocalizationUtil::LocalizeUI("Hero Tokens"));
}

void RewardPopup::OnCardDown(engine::Button& touch) {
    // The button may sit below the card in the object tree, so the card is looked for upwards from
    // it.
    CardView* card = touch.gameObject().GetComponentInParent<CardView>();
    if (card && card->TraitsPanel) card->TraitsPanel->SetActive(true);
}

void RewardPopup::OnCardUp(engine::Button& touch) {
    CardView* card = touch.gameObject().GetComponentInParent<CardView>();
    if (card && card->TraitsPanel) card->TraitsPanel->SetActive(false);
}

void RewardPopup::OnCardClick(engine::Button& touch) {
    ShowCardDetails(touch, false);
}

void RewardPopup::OnCardTap(engine::Button& touch) {
    ShowCardDetails(touch, true);
}

// Opens the info popup for the touched card and handles its glow around it. With hideGlowOnShow
// false the glow goes off at once. With true it goes off when the popup shows, and upgrade boost
// cards are ignored.
void RewardPopup::ShowCardDetails(engine::Button& touch, bool hideGlowOnShow) {
    CardView* card = touch.gameObject().GetComponentInParent<CardView>();
    if (!card || !card->CardData()) return;
    if (hideGlowOnShow && card->CardData()->IsUpgradeBoost()) return;
    engine::GameObject* parent = card->gameObject().parent();
    engine::GameObject* found = nullptr;
    if (parent)
        for (engine::GameObject* child : parent->Children())
            if (child->name() == kRarityEffect) found = child;
    // The callbacks below run after this method has returned, so they copy a handle and test it
    // again in case the glow is gone by then.
    const engine::Handle<engine::GameObject> glow =
        found ? found->handle() : engine::Handle<engine::GameObject>();
    if (glow && !hideGlowOnShow) glow->SetActive(false);
    CardInfoPopup* info = InfoPopup();
    if (!info) return;
    info->Init(card->CardData(), card, std::nullopt, std::nullopt, false);
    if (hideGlowOnShow)
        info->setOnShow([glow](Popup&) {
            if (glow) glow->SetActive(false);
        });
    info->setOnHide([glow](Popup&) {
        if (!glow) return;
        glow->SetActive(true);
        // Switching the glow on is not enough, as its children have their own states: only those
        // whose name ends in "_cardGlow" are turned on, the others off.
        for (engine::GameObject* child : glow->Children())
            child->SetActive(child->name().ends_with("_cardGlow"));
    });
    info->Show();
}
