#pragma once
// The icon of a card's combo-mastery token: the card's art, its traits dressed by rarity, and an
// optional bar of the tokens held against the next mastery level's cost. A new card cancels the
// fill still running for the previous one.
#include <memory>
#include <vector>

#include "cardviews/CardFragment.h"
#include "engine/CancellationToken.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Task.h"
#include "engine/UiSpriteView.h"
#include "records/Card.h"
#include "ui/UIProgressBar.h"

class ComboMasteryToken : public engine::Component {
  public:
    engine::Handle<engine::SpriteView> Picture;
    std::vector<engine::Handle<engine::SpriteView>> _traits;
    std::vector<engine::Handle<engine::SpriteView>> _traitsIcon;
    engine::Handle<UIProgressBar> _masteryTokensProgress;

    // Starts the fill and returns at once; the task ends when the fill has (or was cancelled).
    engine::Task<void> initialize(std::shared_ptr<const Quobbly::Data::Card> card);
    void RefreshProgressBar();
    const std::shared_ptr<const Quobbly::Data::Card>& model() const { return model_; }

    void OnDestroy() override;

  private:
    static engine::Task<void> FillTraits(engine::Handle<ComboMasteryToken> self,
                                         engine::CancellationToken cancel);

    std::shared_ptr<const Quobbly::Data::Card> model_;
    SpritePlaceholder placeholder_;
    std::unique_ptr<engine::CancellationTokenSource> _cancelationSource;
};
