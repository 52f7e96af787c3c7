#pragma once
// The strip of leader tiles in the leader select popup: one tile for every leader that can be had,
// in the leader store's order, each unlocked, buyable or locked, the current deck's leader
// highlighted. Taps are reported by tile index.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UiScrollArea.h"
#include "portraits/LeaderCard.h"

namespace Quobbly::Data {
class Card;
}

class LeaderList : public engine::Component {
  public:
    using CardPtr = std::shared_ptr<const Quobbly::Data::Card>;
    using TileBuilder = std::function<LeaderCard*(engine::GameObject& parent)>;

    engine::Handle<engine::ScrollArea> ScrollPane;
    float ItemWidth = 1.9f;
    float ItemSpacing = 0.2f;
    // Makes one tile under the given parent; the popup's template sets it.
    TileBuilder TileTemplate;

    // The attainable leader cards in the store's order (stable for equal orders).
    static std::vector<CardPtr> OrderedLeaderCards();
    // Destroys any tiles and makes one per leader; then the lock states and the scroll.
    void Build();

    int SelectedIndex() const { return _selectedIndex; }
    void SelectedIndex(int index) { SetSelectedIndex(index); }
    void SetSelectedIndex(int index);
    LeaderCard* SelectedLeader() const { return GetLeader(_selectedIndex); }
    std::vector<LeaderCard*> Leaders() const;
    // None past the end (or before the start).
    LeaderCard* GetLeader(int index) const;
    int FindLeaderIndex(const Quobbly::Data::Card& card) const;
    // The unit index of the player's unlocked record of the tile's leader; -1 for none.
    int UnitIndexOf(int index) const {
        return index >= 0 && index < static_cast<int>(_uids.size()) ? _uids[index] : -1;
    }
    // Lock state, level and selection of every tile.
    void UpdateLeaders();

    void SetOnSelect(std::function<void(int)> action) { _OnSelect = std::move(action); }
    void SetOnPurchase(std::function<void(int)> action) { _OnPurchase = std::move(action); }
    // An index outside the strip is ignored with a log line.
    void OnSelect(int index);
    void OnPurchase(int index);

    // Where a tile sits along the strip.
    float TileX(int index) const;

  private:
    bool ValidIndex(int index, const char* what) const;

    int _selectedIndex = 0;
    std::function<void(int)> _OnSelect, _OnPurchase;
    std::vector<engine::Handle<LeaderCard>> _leaders;
    std::vector<int> _uids;
};
