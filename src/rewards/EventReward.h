#pragma once
// One reward cell: the part of a reward bundle named by its kind and index (a card, an item, an
// amount of coins ...), shown as an icon and a line of text.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "records/ServiceEventRewardData.h"

class EventReward : public engine::Component {
  public:
    engine::Handle<engine::SpriteView> Icon;
    engine::Handle<engine::Label> Text;

    // A part the reward does not hold (an index past its list) leaves the cell empty, logged.
    void init(std::shared_ptr<const ServiceEventRewardData> reward, EventRewardType kind, int index);

    const std::shared_ptr<const ServiceEventRewardData>& model() const { return model_; }
    EventRewardType kind() const { return kind_; }
    int index() const { return index_; }
    // What the cell says, e.g. "Coins +800" or "Item 1001 x2".
    const std::string& description() const { return description_; }

  private:
    std::shared_ptr<const ServiceEventRewardData> model_;
    EventRewardType kind_ = EventRewardType::Card;
    int index_ = 0;
    std::string description_;
};
