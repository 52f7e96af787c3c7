/*
 * Runs the items popup. Refresh rebuilds the tiles from the player's items and highlights one of
 * them, whose click handler fills the detail panel through ShowItemDetails. That call also stores
 * the selected record, which UseItem and the info button act on. Init and each inventory broadcast
 * lead back to Refresh, so tiles are replaced often, and callbacks that wait for a server, a video
 * or another popup hold ids and handles instead of raw pointers. A pending stone tutorial found by
 * Refresh is announced later, in OnAfterShow.
 */
#include "rewards/ItemsPopup.h"

#include <algorithm>

#include "cardviews/CardListPopup.h"
#include "core/AbstractManagers.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "core/VyxDebug.h"
#include "engine/Templates.h"
#include "engine/UiSpriteView.h"
#include "net/TimeManager.h"
#include "records/Card.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceItemData.h"
#include "records/ServiceStoreItemData.h"
#include "records/ServiceUserData.h"
#include "records/StoreOfferContents.h"
#include "responses/CardResponses.h"
#include "rewards/ItemsNeighbours.h"
#include "rewards/RewardNeighbours.h"
#include "state/CardManager.h"
#include "state/ItemManager.h"
#include "state/ItemNeighbours.h"
#include "state/PlayerManager.h"
#include "state/TutorialVocabulary.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/ScreenNeighbours.h"
#include "ui/SliderPopup.h"

using Quobbly::Data::Card;
using Quobbly::Utils::LocalizationUtil;

namespace {

constexpr const char* kHighlightTag = "TutorialHighlightable";
constexpr const char* kSelectedFrame = "btn_yellow";
constexpr const char* kFrame = "btn_blue";

// Without a progress source a tutorial counts as not done, so StoneTutorial treats it as pending.
bool TutorialDone(int tutorialID) {
    const ITutorialProgress* tutorials = ITutorialProgress::Current();
    return tutorials && tutorials->IsTutorialComplete(tutorialID);
}

bool Holds(int itemID) {
    const ItemManager* items = Managers::Items();
    return items && items->GetNumItem(itemID) >= 1;
}

void TutorialEventTriggered(const char* name) {
    if (ITutorialNavigation* tutorials = ITutorialNavigation::Current()) tutorials->EventTriggered(name);
}

// The store item of the first pack's feature record; none when the store or the item is missing.
const ServiceStoreFeatureData* PackFeature(const ServiceItemData& item,
                                           std::shared_ptr<ServiceStoreItemData>& keep) {
    // The returned pointer points into the store item held by keep, so the caller must hold keep
    // for as long as it uses the result. Only the first pack of the item is looked at.
    if (!item.DoesGivePack()) return nullptr;
    const IRewardStore* store = IRewardStore::Current();
    keep = store ? store->GetStoreItemByID(item.GivePackData.front().Id) : nullptr;
    if (!keep || !keep->Contents || !keep->Contents->Feature) return nullptr;
    return &*keep->Contents->Feature;
}

bool InSets(const std::vector<int>& sets, const Card& card) {
    return std::find(sets.begin(), sets.end(), card.CardSet) != sets.end();
}

bool PassesCardFilter(const GiveCardData& give, const Card& card) {
    if (!InSets(give.Sets, card) || card.Rarity != give.Rarity) return false;
    // Power is compared at the card's maximum level, not at the level the player owns. Both limits
    // are inclusive: with a range of 10 to 20, a card of power 20 passes and one of 21 does not.
    const int power = card.getLevel(card.MaxLevel()).Power;
    if (power < give.MinPower || power > give.MaxPower) return false;
    return give.CardsType == CardType::None || card.CardType() == give.CardsType;
}

// Fragments are matched by set and type alone; rarity and power play no part, unlike for cards.
// CardType::None accepts every type.
bool PassesFragmentFilter(const GiveFragmentData& give, const Card& card) {
    return InSets(give.Sets, card) && (give.CardsType == CardType::None || card.CardType() == give.CardsType);
}

// Collects the ids of the cards that pass, in the catalogue's order, skipping null entries.
template <class Filter>
std::vector<int> Filtered(const CardManager& catalogue, Filter pass) {
    std::vector<int> ids;
    for (const auto& card : catalogue.GetAllCards())
        if (card && pass(*card)) ids.push_back(card->ID);
    return ids;
}

// Gives null when there is no popup manager. Callers store the result in a handle, and HideIfAlive
// then does nothing.
LoadingPopup* Processing(const char* key, bool stackable) {
    PopupManager* popups = Managers::Popup();
    return popups ? popups->Loading(LocalizationUtil::LocalizeUI("Processing...", key), {}, {}, stackable)
                  : nullptr;
}

// Also when a popup shown over it (the rewards) has put it away: hiding takes it out of the queue
// it waits in to come back.
template <class T>
void HideIfAlive(const engine::Handle<T>& popup) {
    if (popup) popup->Hide();
}

}  // namespace

void ItemsPopup::Awake() {
    Listen();
}

void ItemsPopup::Listen() {
    // A template's popup wakes only when first shown; Init may come first.
    if (_listening) return;
    // Awake and Init both call this, in either order. Without the flag one inventory update would
    // rebuild the tiles twice.
    _listening = true;
    Messenger::AddListener<>("ITEM_INVENTORY_UPDATED", Watch(), [this] { Refresh(); });
}

ItemsPopup& ItemsPopup::Init() {
    Popup::Init();
    Listen();
    // Cleared before Refresh, so a reopened popup starts from the tutorial or default highlight
    // and not from the previous selection.
    _selectedItemData = nullptr;
    Refresh();
    return *this;
}

// Returns the first rule whose stone is held and whose tutorial is pending, so the order of the
// table is the priority. A player who holds both a mythic and an epic stone, with neither tutorial
// done, gets the mythic one. stoneItemID is written only when a rule matches.
ItemsPopup::TutorialToShow ItemsPopup::StoneTutorial(int* stoneItemID) const {
    struct Rule {
        int item;
        bool pending;
        TutorialToShow tutorial;
    };
    // The super mythic rule also needs the plain mythic tutorial to be undone, so finishing either
    // of the two silences it. The other rules depend on their own tutorial alone.
    const Rule rules[] = {
        {MYTHIC_STONE_ITEM_ID, !TutorialDone(MYTHIC_STONE_TUTORIAL_ID), TutorialToShow::MythicStone},
        {SUPER_MYTHIC_STONE_ITEM_ID,
         !TutorialDone(MYTHIC_STONE_TUTORIAL_ID) && !TutorialDone(SUPER_MYTHIC_STONE_TUTORIAL_ID),
         TutorialToShow::SuperMythicStone},
        {EPIC_STONE_ITEM_ID, !TutorialDone(EPIC_STONE_TUTORIAL_ID), TutorialToShow::EpicStone},
        {LEGENDARY_STONE_ITEM_ID, !TutorialDone(LEGENDARY_STONE_TUTORIAL_ID), TutorialToShow::LegendaryStone},
        {SUPER_LEGENDARY_STONE_ITEM_ID, !TutorialDone(SUPER_LEGENDARY_STONE_TUTORIAL_ID),
         TutorialToShow::SuperLegendaryStone},
    };
    for (const Rule& rule : rules) {
        if (Holds(rule.item) && rule.pending) {
            *stoneItemID = rule.item;
            return rule.tutorial;
        }
    }
    return TutorialToShow::None;
}

// Rebuilds the whole list instead of patching it. Tiles and indexes from before the call are
// invalid afterwards, while the selection survives by item id.
void ItemsPopup::Refresh() {
    const ItemManager* manager = Managers::Items();
    std::vector<ItemManager::ItemPtr> held =
        manager ? manager->GetAllUserItems() : std::vector<ItemManager::ItemPtr>{};
    // Nulls have to go before the sort, because its comparison dereferences both records.
    std::erase(held, nullptr);
    // The stable sort keeps items of equal Order in the sequence the manager gave them, so they
    // don't swap places between refreshes.
    std::stable_sort(
        held.begin(), held.end(),
        [](const ItemManager::ItemPtr& a, const ItemManager::ItemPtr& b) { return a->Order < b->Order; });
    if (NoItemsMessage) NoItemsMessage->SetActive(held.empty());

    for (const engine::Handle<ItemView>& tile : _items) {
        if (!tile) continue;
        // Taken out of the container first, so that the layout doesn't hold on to an object about
        // to be destroyed.
        if (ItemsContainer) ItemsContainer->Remove(tile->gameObject());
        engine::Destroy(&tile->gameObject());
    }
    _items.clear();
    _itemToHighlighIndex.reset();

    // The same for every tile: a pending stone tutorial wins over the selection.
    int stoneItemID = 0;
    const TutorialToShow stone = StoneTutorial(&stoneItemID);
    std::optional<int> highlightID;
    if (stone != TutorialToShow::None) {
        // Kept for OnAfterShow, which raises the matching tutorial event.
        _tutorialToShow = stone;
        highlightID = stoneItemID;
    } else if (_selectedItemData) {
        // Compared by id, since the new tiles may carry a different record object for the same
        // item.
        highlightID = _selectedItemData->ItemID;
    }

    engine::GameObject* parent = ItemsContainer ? &ItemsContainer->gameObject() : &gameObject();
    for (const ItemManager::ItemPtr& item : held) {
        // Fragments and shards are held like other items but get no tile here.
        if (item->IsMythicFragment || item->IsMasteryShard) continue;
        engine::GameObject* object = engine::Templates::Instantiate(ItemPrefab, parent);
        ItemView* tile = object ? object->GetComponent<ItemView>() : nullptr;
        if (!tile) {
            SLog::Default::Error("ItemsPopup | Refresh | the item template " + ItemPrefab +
                                 " holds no ItemView");
            if (object) engine::Destroy(object);
            continue;
        }
        tile->initialize(item);
        const int itemID = item->ItemID;
        // The handler receives a plain reference, while ShowItemDetails needs shared ownership of
        // the record. It therefore finds the tile by id at click time and passes on the pointer
        // from its model.
        tile->SetOnShowInfo([this, itemID](const ServiceItemData&) {
            for (const engine::Handle<ItemView>& shown : _items)
                if (shown && shown->model() && shown->model()->ItemID == itemID)
                    ShowItemDetails(shown->model());
        });
        object->SetName("Item " + std::to_string(itemID));
        object->SetTag(kHighlightTag);
        if (ItemsContainer) ItemsContainer->AddFixedSize(*object, kTileSize);
        // Must come before the tile is appended: the current size is the index the tile is about
        // to get. With two tiles in the list, the third one gets index 2.
        if (highlightID && *highlightID == itemID) _itemToHighlighIndex = _items.size();
        _items.emplace_back(tile);
    }
    if (ItemsContainer) ItemsContainer->Refresh();
    // The height is read after the container's Refresh, so that the scroller's length belongs to
    // the new set of tiles.
    if (ItemsScroller && ItemsContainer) ItemsScroller->SetContentLength(ItemsContainer->innerHeight());

    if (_items.empty()) {
        ShowItemDetails(nullptr);
        return;
    }
    // Unset when the highlighted item has no tile, for example because its last piece was just
    // used. The choice by screen below then applies.
    if (_itemToHighlighIndex) {
        ScrollToElementAndHighlight(*_itemToHighlighIndex);
        return;
    }
    const ScreenManager* screens = Managers::Screen();
    const TScreen screen = screens ? screens->CurrentScreen() : TScreen::None;
    // The default is the first tile, unless the current screen has a refill that suits it: the
    // first arena refill on the PvP screen, or the first energy refill on the map.
    std::size_t first = 0;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        const auto& model = _items[i]->model();
        const bool fits = (screen == TScreen::PvP && model->IsArenaRefill()) ||
                          (screen == TScreen::Map && model->IsEnergyRefill());
        if (fits) {
            first = i;
            break;
        }
    }
    ScrollToElementAndHighlight(first);
}

void ItemsPopup::ScrollToElementAndHighlight(std::size_t index) {
    if (index >= _items.size() || !_items[index]) return;
    ItemView& tile = *_items[index];
    // Runs the handler set in Refresh, which selects the item and fills the detail panel. It comes
    // before the scroller checks, so the selection happens even when nothing can scroll.
    tile.ShowInfo();
    if (!_scroller) return;
    const float length = _scroller->contentLength();
    const float visible = _scroller->visibleLength();
    // A list that fits its view has nowhere to scroll; the ratio below would divide by zero or
    // by a negative length.
    if (length <= visible) return;
    const float spacing = _scrollerContainer ? _scrollerContainer->spacing : 0.0f;
    const float k = static_cast<float>(index);
    // The value is the tile's offset as a share of the distance the list can scroll. With tiles
    // 100 high, spacing 10 and index 3 the offset is 330; a list 1000 long in a view of 400 gives
    // 330 / 600 = 0.55.
    _scroller->SetValue((kTileSize.y * k + spacing * k) / (length - visible), false);
}

// Makes the item the current selection and brings the panel, buttons and tile frames in line with
// it. Null clears the selection and hides both buttons. The parameter is taken by value, so the
// record stays alive even if the tile it came from is destroyed.
void ItemsPopup::ShowItemDetails(std::shared_ptr<const ServiceItemData> item) {
    _selectedItemData = std::move(item);
    if (!_selectedItemData) {
        if (SelectedItemView) SelectedItemView->initialize(std::shared_ptr<const ServiceItemData>());
        if (UseItemButton) UseItemButton->SetActive(false);
        if (InfoButton) InfoButton->SetActive(false);
        return;
    }
    const ServiceItemData& selected = *_selectedItemData;
    if (SelectedItemView) SelectedItemView->initialize(_selectedItemData);
    const auto& link = selected.ItemLink();
    // An item that can't be used itself still gets the button if it has a link; the label below
    // then shows the link's name.
    if (UseItemButton) UseItemButton->SetActive(selected.IsUsable || link.has_value());
    std::shared_ptr<ServiceStoreItemData> pack;
    // The pack check comes last, so the store is asked only when the item gives no card, fragment
    // or choice. The same order decides the pool in ChancePoolCards.
    const bool gives = selected.DoesGiveCard() || selected.DoesGiveFragment() || selected.DoesGiveChoices() ||
                       PackFeature(selected, pack) != nullptr;
    if (InfoButton) InfoButton->SetActive(!selected.HideChancePool && gives);
    const std::string label = link ? LocalizationUtil::LocalizeUI(link->Name.value_or(""))
                                   : LocalizationUtil::LocalizeUI("Use Item");
    for (const engine::Handle<engine::Label>& text : UseItemTexts)
        if (text) text->SetText(label);
    // Goes over all tiles and not just the new selection, so the previously selected frame returns
    // to its normal look.
    for (const engine::Handle<ItemView>& tile : _items) {
        if (!tile || !tile->Frame) continue;
        if (auto* sprite = tile->Frame->GetComponent<engine::SpriteView>())
            sprite->SetSpriteName(tile->itemID() == selected.ItemID ? kSelectedFrame : kFrame);
    }
}

// Works from the id alone and touches no popup instance, because it can be reached from a message
// that outlives the items popup.
void ItemsPopup::OpenAdCrate(int itemID) {
    engine::Handle<LoadingPopup> loading = Processing("Processing", false);
    ItemManager* items = Managers::Items();
    if (!items) {
        HideIfAlive(loading);
        return;
    }
    items->UseAdLockedItem(itemID, [loading](UseItemResponse&) {
        HideIfAlive(loading);
        Messenger::Broadcast("AD_LOOT_CRATE_OPENED");
    });
}

// The order of the branches matters: ad crates, boosts and linked items each return before the
// ordinary use at the end, which is the part that spends the item through ItemManager::UseItem.
void ItemsPopup::UseItem() {
    VyxDebug::Assert(_selectedItemData != nullptr,
                     "Error on ItemsPopup.UseItem(), _selectedItemData cannot be null");
    if (!_selectedItemData) return;
    const ServiceItemData& selected = *_selectedItemData;
    const int itemID = selected.ItemID;
    PlayerManager* player = Managers::Player();
    ScreenManager* screens = Managers::Screen();
    if (selected.IsAdCrate()) {
        const auto user = player ? player->UserData() : nullptr;
        // An active loot boost opens the crate at once, without a video.
        if (user && user->LootBoostActive) {
            OpenAdCrate(itemID);
            return;
        }
        IItemsAds* ads = IItemsAds::Current();
        if (!ads) {
            SLog::Default::Warn("ItemsPopup | UseItem | no ad manager to show the crate's video");
            return;
        }
        // The path after a watched video is: reply, thank-you message, then OpenAdCrate from the
        // message's callback. The lambdas capture only the id, since this popup may be gone by
        // then.
        ads->StartRewardVideo(
            "Items Popup", "AdRewardCrate",
            [itemID](RecordAdBoostResponse&) {
                PopupManager* popups = Managers::Popup();
                if (!popups) return;
                popups->Message(
                    LocalizationUtil::LocalizeMessage("Thanks for watching! Your reward has been unlocked!",
                                                      "Ad Crate Unlocked Message"),
                    {}, [itemID](Popup&) { OpenAdCrate(itemID); }, 0.0f, 0.0f, 600.0f, 208.0f);
            },
            {}, {},
            // Nothing here waits on the video and touch was never taken: the crate just stays closed.
            [itemID]() {
                SLog::Default::Info("ItemsPopup | UseItem | crate " + std::to_string(itemID) +
                                    " stays closed: its video ended without reward");
            });
        return;
    }
    // Boosts are not spent here; the player is taken to the research screen instead.
    if (selected.IsResearchBoost() || selected.IsMasteryBoost()) {
        IsTouchEnabled(false);
        if (screens) screens->NavigateTo(TScreen::Research);
        return;
    }
    if (const auto& link = selected.ItemLink()) {
        if (screens)
            screens->GoToLink(StoreNavigationData{"items_popup", screens->GetNavigationOrigin(), -1},
                              link->Id, link->Parameter, -1);
        return;
    }
    ItemManager* items = Managers::Items();
    const auto owned = items ? items->GetUserItem(itemID) : nullptr;
    if (!owned) {
        // Spent elsewhere since it was selected; nothing is left to use.
        SLog::Default::Warn("ItemsPopup | UseItem | item " + std::to_string(itemID) + " is no longer held");
        return;
    }
    // From here on the player's own record is the selection, and its Quantity sets the limit
    // below. The assignment may release the record that the reference selected points to, so the
    // code after it uses owned.
    _selectedItemData = owned;
    const int most = CalculateMaxSliderValue(*owned);
    // With a limit of 1 or less there is no amount to choose, so the slider is skipped and a
    // single piece is requested.
    if (most > 1 && owned->ShowSlider) {
        PopupManager* popups = Managers::Popup();
        SliderPopup* slider = popups ? popups->Load<SliderPopup>(SliderPopupPrefab) : nullptr;
        if (!slider) return;
        slider->Init(owned, 1, most, 1);
        slider->Show();
        slider->OnUseItem.AddListener(*this,
                                      [this](SliderPopup& popup, const ServiceItemData& item, int quantity) {
                                          OnSliderUseItem(popup, item, quantity);
                                      });
        return;
    }
    // Touch stays off until the reply arrives, so a second tap can't send a second request.
    IsTouchEnabled(false);
    engine::Handle<LoadingPopup> loading = Processing("Processing", false);
    // A handle instead of this, because the popup may be destroyed before the reply; the callback
    // checks it before it turns touch on again.
    engine::Handle<ItemsPopup> self = this;
    items->UseItem(itemID, 1, [loading, self](UseItemResponse&) {
        HideIfAlive(loading);
        if (self) self->IsTouchEnabled(true);
    });
}

// Continues UseItem once the player has confirmed an amount in the slider.
void ItemsPopup::OnSliderUseItem(SliderPopup& slider, const ServiceItemData& item, int quantity) {
    // Dropped first, so that one slider can report only one use to this popup.
    slider.OnUseItem.RemoveListeners(*this);
    IsTouchEnabled(false);
    slider.HideValue();
    engine::Handle<LoadingPopup> loading = Processing("Processing...", true);
    // The slider stays open until the reply, which hides it after the loading popup. Either may
    // already be gone by then, hence the handles.
    engine::Handle<SliderPopup> shownSlider = &slider;
    engine::Handle<ItemsPopup> self = this;
    ItemManager* items = Managers::Items();
    if (!items) return;
    items->UseItem(item.ItemID, quantity, [loading, shownSlider, self](UseItemResponse&) {
        HideIfAlive(loading);
        HideIfAlive(shownSlider);
        if (self) self->IsTouchEnabled(true);
    });
}

// Ordinary items are limited by the amount held alone. Refills are also limited by the room left,
// counted in whole items. With 80 of 100 energy and an overflow of 50 the room is 70; at 30 per
// item that makes 2, so 5 held gives 2 and 1 held gives 1.
int ItemsPopup::CalculateMaxSliderValue(const ServiceItemData& item) {
    const int held = item.Quantity;
    if (!item.IsEnergyRefill() && !item.IsArenaRefill()) return held;
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    // Without a config no overflow is allowed, and a refill may only fill up to the normal
    // maximum.
    const int overflow = config ? config->MaxEnergyOverflow : 0;
    if (item.IsEnergyRefill()) {
        const int room = (player ? player->MaxEnergy() - player->Energy() : 0) + overflow;
        return std::min(room / item.EnergyRefill(), held);
    }
    // Arena refills follow the same sum with stamina, and share the overflow limit read from
    // MaxEnergyOverflow.
    const int room = (player ? player->MaxStamina() - player->Stamina() : 0) + overflow;
    return std::min(room / item.StaminaRefill(), held);
}

// Lists the card ids the item can yield. The first matching kind decides, in the order card,
// fragment, choice, pack, and only the first entry of that kind is read. An empty result means
// there is no pool to show.
std::vector<int> ItemsPopup::ChancePoolCards(const ServiceItemData& item) {
    const CardManager* catalogue = Managers::Card();
    if (!catalogue) return {};
    const auto byCard = [&](const GiveCardData& give) {
        return Filtered(*catalogue, [&give](const Card& card) { return PassesCardFilter(give, card); });
    };
    const auto byFragment = [&](const GiveFragmentData& give) {
        return Filtered(*catalogue, [&give](const Card& card) { return PassesFragmentFilter(give, card); });
    };
    if (item.DoesGiveCard()) return byCard(item.GiveCard.front());
    if (item.DoesGiveFragment()) return byFragment(item.GiveFragment.front());
    if (item.DoesGiveChoices()) {
        // Within a choice a card entry wins over a fragment entry, and a choice with neither gives
        // an empty pool without trying the pack.
        const ItemChoiceData& choice = item.GiveChoices.front();
        if (!choice.GiveCard.empty()) return byCard(choice.GiveCard.front());
        if (!choice.GiveFragment.empty()) return byFragment(choice.GiveFragment.front());
        return {};
    }
    // Has to stay in scope until the cards are collected, because feature points into the store
    // item it keeps alive.
    std::shared_ptr<ServiceStoreItemData> pack;
    const ServiceStoreFeatureData* feature = PackFeature(item, pack);
    if (!feature) return {};
    const TimeManager* clock = VyxCore::AbstractManagers::GameTime();
    std::vector<int> ids;
    // The current time goes into the lookup along with the feature; without a game clock it is 0.
    for (const auto& card : catalogue->GetAllCardsByFeature(*feature, clock ? clock->seconds() : 0))
        if (card) ids.push_back(card->ID);
    return ids;
}

void ItemsPopup::OnClickInfoButton() {
    VyxDebug::Assert(_selectedItemData != nullptr,
                     "Error on ItemsPopup.OnClickInfoButton(), _selectedItemData cannot be null");
    if (!_selectedItemData) return;
    const std::vector<int> cards = ChancePoolCards(*_selectedItemData);
    // An empty pool opens nothing, so the player never sees an empty card list.
    if (cards.empty()) return;
    PopupManager* popups = Managers::Popup();
    CardListPopup* list = popups ? popups->Load<CardListPopup>() : nullptr;
    if (!list) return;
    std::vector<CardId> entries;
    for (int id : cards) entries.emplace_back(id, 1, 0, false);
    list->Init(entries);
    list->Show();
}

// None maps to an empty string; OnAfterShow tests for None first and raises no event for it.
const char* ItemsPopup::TutorialEvent(TutorialToShow tutorial) {
    switch (tutorial) {
        case TutorialToShow::EpicStone:
            return TutorialEvents::INVENTORY_HAS_EPIC_STONES;
        case TutorialToShow::LegendaryStone:
            return TutorialEvents::INVENTORY_HAS_LEGENDARY_STONES;
        case TutorialToShow::MythicStone:
            return TutorialEvents::INVENTORY_HAS_MYTHIC_STONES;
        case TutorialToShow::SuperLegendaryStone:
            return TutorialEvents::INVENTORY_HAS_SUPER_LEGENDARY_STONES;
        case TutorialToShow::SuperMythicStone:
            return TutorialEvents::INVENTORY_HAS_SUPER_MYTHIC_STONES;
        case TutorialToShow::None:
            break;
    }
    return "";
}

void ItemsPopup::OnAfterShow() {
    Popup::OnAfterShow();
    if (ItemManager* items = Managers::Items()) {
        // The manager's list is read again here and may hold nulls, which Refresh removes only
        // from its own copy. The viewed notice is sent only if at least one stone is held.
        const auto& held = items->GetAllUserItems();
        if (std::any_of(held.begin(), held.end(),
                        [](const ItemManager::ItemPtr& item) { return item && item->IsStone; }))
            items->OnItemInventoryViewed();
    }
    // The general event goes out before the one for the stone. The stone's tutorial was chosen by
    // Refresh, so Init has to run before the popup is shown.
    TutorialEventTriggered(TutorialEvents::INVENTORY_OPENED);
    if (_tutorialToShow != TutorialToShow::None) TutorialEventTriggered(TutorialEvent(_tutorialToShow));
}
