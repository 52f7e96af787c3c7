#pragma once
// The draw pile of card backs beside the battle board. The pile keeps its shown height while more
// cards remain than it shows: draws then fly the top cards off its top; once the remaining count
// reaches the shown count each draw takes the top-most shown pile card away. The tweens are
// built, not played: the board plays them.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/TweenFlow.h"
#include "engine/Vector.h"

class DeckDisplay : public engine::Component {
  public:
    // Card backs that fly off while the pile keeps its height.
    std::vector<engine::Handle<engine::GameObject>> TopCards;
    // The pile's card backs; the shown ones are always the last of the array.
    std::vector<engine::Handle<engine::GameObject>> Cards;

    void Start() override;

    void Initialize(int numCards, int commanderTypeID);
    std::shared_ptr<engine::TweenFlow> DeckDropInTween();
    // Played at the player's battle speed.
    std::shared_ptr<engine::TweenFlow> DrawCardsTween(int numCardsToDraw, bool forOpponent);

    int numCardsRemaining() const { return numCardsRemaining_; }
    int numVisibleCards() const { return numVisibleCards_; }
    const std::vector<engine::Vector3>& originalCardPositions() const { return originalCardPositions_; }

    // A pile of that many card backs and top cards under the object, laid one above the other.
    static void Build(DeckDisplay& display, int pileCards, int topCards);

  private:
    // The pile as laid out in the scene: remembered once, before the first use.
    void RememberPile();
    int PileSize() const { return static_cast<int>(Cards.size()); }
    engine::Vector3 Original(int index) const;

    std::vector<engine::Vector3> originalCardPositions_;
    int numCardsRemaining_ = 0;
    int numVisibleCards_ = 0;
    bool remembered_ = false;
};
