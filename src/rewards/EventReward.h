#pragma once
// One reward cell: the part of a reward bundle named by its kind and index (a card, an item, an
// amount of coins ...), shown as its art with a count, and the description a tap shows.
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "engine/UiPressFeedback.h"
#include "engine/UiSpriteView.h"
#include "records/ServiceEventRewardData.h"

class CardView;

class EventReward : public engine::Component {
  public:
    using TapHandler = std::function<void(const std::shared_ptr<const ServiceEventRewardData>&)>;

    engine::Handle<engine::SpriteView> Icon;
    // Where a card or foil reward places its card view; a cell without one shows the card's
    // picture as its icon.
    engine::Handle<engine::GameObject> CardContainer;
    // The count under the art ("+800", "x3"); hidden when the kind shows none.
    engine::Handle<engine::Label> Text;
    // The press tween of a cell that answers taps; off until a tap handler is set. The cell's own
    // when unset.
    engine::Handle<engine::PressFeedback> TapFeedback;

    // A part the reward does not hold (an index past its list, an unknown card or item) leaves
    // the cell without art, logged.
    void init(std::shared_ptr<const ServiceEventRewardData> reward, EventRewardType kind, int index);

    // Also switches the tap feedback on.
    void SetOnTap(TapHandler handler);
    void OnTap();

    const std::shared_ptr<const ServiceEventRewardData>& model() const { return model_; }
    EventRewardType kind() const { return kind_; }
    int index() const { return index_; }
    // What a tap on the cell shows, e.g. "Coins +800" or "Rare Card".
    const std::string& description() const { return description_; }
    // The sprite of the art placed; empty when none.
    const std::string& art() const { return art_; }
    // The count text; empty when hidden.
    const std::string& count() const { return count_; }
    // The card view placed under CardContainer; none for other kinds.
    CardView* card() const { return card_.get(); }

  private:
    std::shared_ptr<const ServiceEventRewardData> model_;
    EventRewardType kind_ = EventRewardType::Card;
    int index_ = 0;
    std::string description_;
    std::string art_;
    std::string count_;
    TapHandler onTap_;
    engine::Handle<CardView> card_;

    void PlaceCard();
};
