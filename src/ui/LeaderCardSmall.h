#pragma once
// A leader's small card: its HUD portrait and, where the layout has one, its name.
#include <memory>
#include <optional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "records/Card.h"

class LeaderCardSmall : public engine::Component {
  public:
    engine::Handle<engine::SpriteView> Portrait;
    engine::Handle<engine::Label> NameText;

    void Init(std::shared_ptr<const Quobbly::Data::Card> card, int level);

    const std::shared_ptr<const Quobbly::Data::Card>& Card() const { return card_; }
    int Level() const { return level_; }
    const std::optional<Quobbly::Data::CardLevelStats>& Stats() const { return stats_; }

  private:
    std::shared_ptr<const Quobbly::Data::Card> card_;
    int level_ = 1;
    std::optional<Quobbly::Data::CardLevelStats> stats_;
};
