#pragma once
// A reward tile of mythic card fragments: the card (uncrafted at level 1 when the player has none)
// with its fragment icon, and a bar of the fragments held against the cost of the next crafting or
// upgrade step. Init shows the count before the gain, AnimateRoutine fills it and pulses the bar
// when the step can now be taken.
#include <memory>

#include "cardviews/CardFragment.h"
#include "cardviews/CardView.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "records/Card.h"
#include "records/ServiceCardData.h"
#include "ui/PrefabProxy.h"
#include "ui/UIProgressBar.h"

class MythicFragmentReward : public engine::Component {
  public:
    using CardPtr = std::shared_ptr<const Quobbly::Data::Card>;

    engine::Handle<PrefabProxy> CardProxy;
    engine::Handle<CardFragment> Fragment;
    // The template's scale is expected to be 1.5: the pulse ends there.
    engine::Handle<UIProgressBar> Progress;
    engine::Handle<engine::Label> Text;

    CardView* Card() const { return _card.get(); }
    void Card(CardView* card) { _card = card; }

    void Init(CardPtr card, int quantity);
    void InitWithoutAnimation(CardPtr card, int quantity);
    void Initialize(CardPtr card, int quantity);
    engine::Routine AnimateRoutine();

    const std::shared_ptr<ServiceCardData>& cardData() const { return _cardData; }
    int numFragments() const { return _numFragments; }

  private:
    engine::Handle<CardView> _card;
    std::shared_ptr<ServiceCardData> _cardData;
    int _numFragments = 0;
};
