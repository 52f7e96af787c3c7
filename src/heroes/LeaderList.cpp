/*
 * Fills a scrolling strip with one tile per attainable leader and keeps lock state, level and
 * selection in step with the player's decks. Build creates and places the tiles, then calls
 * UpdateLeaders, which can also run alone to refresh the existing ones. A tile's index ties
 * everything together: its place in the strip, its entry in _uids, the selection and the value
 * handed to the select and purchase callbacks. Those indices hold only until the next Build.
 */
#include "heroes/LeaderList.h"

#include <algorithm>

#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/GameObject.h"
#include "records/Card.h"
#include "state/CardManager.h"
#include "state/CardNeighbours.h"
#include "state/DeckManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/Popup.h"

namespace {

// Without a tutorial manager this counts as no tutorial.
bool TutorialActive() {
    const TutorialManager* tutorials = Managers::Tutorial();
    return tutorials && tutorials->IsActive();
}

}  // namespace

std::vector<LeaderList::CardPtr> LeaderList::OrderedLeaderCards() {
    const CardManager* cards = Managers::Card();
    if (!cards) return {};
    std::vector<CardPtr> leaders = cards->GetAttainableCommanderCards();
    // A leader without an unlock entry counts as order 0. The stable sort keeps ties in the card
    // manager's order, so orders 2, none, 1 become none, 1, 2.
    const auto order = [cards](const CardPtr& card) {
        const ServiceCommanderUnlockData* entry = cards->GetCommanderUnlockData(card->ID);
        return entry ? entry->Order : 0;
    };
    std::stable_sort(leaders.begin(), leaders.end(),
                     [&order](const CardPtr& a, const CardPtr& b) { return order(a) < order(b); });
    return leaders;
}

// Gives the tile's centre, with one spacing before the first tile. For a width of 2 and a spacing
// of 0.5, tiles 0 and 1 sit at 1.5 and 4.
float LeaderList::TileX(int index) const {
    return ItemSpacing + ItemWidth / 2 + static_cast<float>(index) * (ItemSpacing + ItemWidth);
}

// Replaces all tiles, so pointers from GetLeader or Leaders must not be kept across a call.
void LeaderList::Build() {
    for (const auto& tile : _leaders)
        if (tile) engine::Destroy(&tile->gameObject());
    _leaders.clear();
    const DeckManager* decks = Managers::Deck();
    const std::vector<CardPtr> cards = OrderedLeaderCards();
    engine::GameObject* content = ScrollPane && ScrollPane->content() ? ScrollPane->content() : &gameObject();
    TutorialManager* tutorials = Managers::Tutorial();
    const bool tutorial = TutorialActive();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const int index = static_cast<int>(i);
        const ServiceDeckCommanderData* owned = decks ? decks->GetCommander(cards[i]->ID) : nullptr;
        LeaderCard* tile = TileTemplate ? TileTemplate(*content) : nullptr;
        if (!tile) {
            SLog::Default::Error("LeaderList: no tile template");
            return;
        }
        // A leader the player does not own is shown at level 1.
        tile->Init(cards[i], owned ? owned->Level : 1);
        engine::GameObject& object = tile->gameObject();
        object.SetName("Leader " + std::to_string(index));
        object.SetLayerRecursively(Popup::kEnabledLayer);
        if (tutorial && tutorials) tutorials->SetHighlightable(object);
        object.transform().SetLocalPosition({TileX(index), 0, 0});
        // The index is captured by value, as the loop variable is gone by the time of a tap.
        tile->SetOnSelect([this, index](LeaderCard&) { OnSelect(index); });
        tile->SetOnPurchase([this, index](LeaderCard&) { OnPurchase(index); });
        _leaders.emplace_back(tile);
    }
    if (ScrollPane) {
        // Adds a closing spacing after the last tile: three tiles of width 2 with spacing 0.5 give
        // 7.5 + 0.5 = 8. A short strip is stretched to the visible length.
        const float measured = static_cast<float>(cards.size()) * (ItemSpacing + ItemWidth);
        ScrollPane->SetContentLength(std::max(ScrollPane->visibleLength(), measured + ItemSpacing));
    }
    // Must come before the check below, since it sets the lock state that IsLocked reads.
    UpdateLeaders();
    LeaderCard* second = GetLeader(1);
    if (!second || second->IsLocked() || tutorial || !ScrollPane) return;
    // Searches from the end, so the last tile marked new wins. Tile 5 of 8 scrolls to 6 / 8 =
    // 0.75.
    for (int i = static_cast<int>(_leaders.size()) - 1; i >= 0; --i) {
        const LeaderCard* tile = _leaders[i].get();
        if (tile && tile->NewNotification && tile->NewNotification->activeSelf()) {
            ScrollPane->SetValue(static_cast<float>(i + 1) / static_cast<float>(_leaders.size()));
            return;
        }
    }
}

// The old highlight goes first, so selecting the same tile again leaves it lit. An index outside
// the strip is stored but lights nothing.
void LeaderList::SetSelectedIndex(int index) {
    if (LeaderCard* previous = GetLeader(_selectedIndex)) previous->IsHighlighted(false);
    _selectedIndex = index;
    if (LeaderCard* tile = GetLeader(index)) tile->IsHighlighted(true);
}

std::vector<LeaderCard*> LeaderList::Leaders() const {
    std::vector<LeaderCard*> tiles;
    for (const auto& tile : _leaders) tiles.push_back(tile.get());
    return tiles;
}

LeaderCard* LeaderList::GetLeader(int index) const {
    if (index < 0 || index >= static_cast<int>(_leaders.size())) return nullptr;
    return _leaders[index].get();
}

// Compares IDs, not pointers, so another object for the same card still matches.
int LeaderList::FindLeaderIndex(const Quobbly::Data::Card& card) const {
    for (std::size_t i = 0; i < _leaders.size(); ++i)
        if (_leaders[i] && _leaders[i]->model() && _leaders[i]->model()->ID == card.ID) return static_cast<int>(i);
    return -1;
}

void LeaderList::UpdateLeaders() {
    const DeckManager* decks = Managers::Deck();
    if (!decks) return;
    const std::vector<ServiceDeckCommanderData> unlocked = decks->GetUnlockedCommanders();
    const auto current = decks->CurrentDeckCommander();
    // -1 marks a leader without a player record; resizing here keeps _uids parallel to the tiles.
    _uids.assign(_leaders.size(), -1);
    const IArenaStanding* arena = IArenaStanding::Current();
    // Without a standing the level is 0, so any positive requirement locks.
    const int pvpLevel = arena ? arena->PlayerArenaLevel() : 0;
    for (std::size_t i = 0; i < _leaders.size(); ++i) {
        LeaderCard* tile = _leaders[i].get();
        if (!tile || !tile->model()) continue;
        const int cardID = tile->model()->ID;
        const auto record = std::find_if(unlocked.begin(), unlocked.end(),
                                         [cardID](const ServiceDeckCommanderData& leader) { return leader.CardID == cardID; });
        if (record != unlocked.end()) {
            tile->SetLocked(false);
            tile->UpdateLevel(record->Level);
            _uids[i] = record->UnitIndex.RawValue();
            // If no unlocked tile matches the deck's leader, the previous selection stays.
            if (current && current->CardID == cardID) SetSelectedIndex(static_cast<int>(i));
            continue;
        }
        const ServiceCommanderUnlockData& terms = tile->unlockData();
        // With a requirement of 3, level 2 locks and level 3 opens the tile for purchase; a reward
        // leader stays locked at any level.
        tile->SetLocked(pvpLevel < terms.PVPLevelReq || terms.IsReward);
    }
}

bool LeaderList::ValidIndex(int index, const char* what) const {
    if (index >= 0 && index < static_cast<int>(_leaders.size())) return true;
    SLog::Default::Warn("LeaderList: {0} of tile {1} ignored, the strip has {2}", what, index, _leaders.size());
    return false;
}

// Only forwards the tap; moving the highlight is up to the receiver, through SetSelectedIndex.
void LeaderList::OnSelect(int index) {
    if (ValidIndex(index, "select") && _OnSelect) _OnSelect(index);
}

void LeaderList::OnPurchase(int index) {
    if (ValidIndex(index, "purchase") && _OnPurchase) _OnPurchase(index);
}
