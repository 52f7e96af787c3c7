#pragma once
// A leader's small card: its HUD portrait and, where the layout has one, its name.
#include <functional>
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

    static constexpr const char* kTemplate = "Prefabs/LeaderCardSmall";

    // A new head from the template, drawn for the card; none when the template is missing.
    static LeaderCardSmall* Instantiate(std::shared_ptr<const Quobbly::Data::Card> card, int level,
                                        engine::GameObject* parent = nullptr);
    void Init(std::shared_ptr<const Quobbly::Data::Card> card, int level);
    void SetOnClick(std::function<void(LeaderCardSmall&)> action) { _OnClick = std::move(action); }
    void OnClick() {
        if (_OnClick) _OnClick(*this);
    }

    const std::shared_ptr<const Quobbly::Data::Card>& Card() const { return card_; }
    int Level() const { return level_; }
    const std::optional<Quobbly::Data::CardLevelStats>& Stats() const { return stats_; }

  private:
    std::shared_ptr<const Quobbly::Data::Card> card_;
    int level_ = 1;
    std::optional<Quobbly::Data::CardLevelStats> stats_;
    std::function<void(LeaderCardSmall&)> _OnClick;
};
