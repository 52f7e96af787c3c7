#pragma once
// Owns the battle's card objects: idle ones wait inactive under the pool and are handed out again,
// so no card object is destroyed during a battle. The pool has no upper bound.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class CardObjectPool : public engine::Component {
  public:
    using ObjectHandle = engine::Handle<engine::GameObject>;

    // The card object template: a card widget with its touch item and collider; the pool gives
    // each new object a fader and a drag item (off) when the template has none.
    std::string cardPrefab = "Prefabs/Card";

    // Takes the pool's own children in as idle objects.
    void Start() override;

    engine::GameObject* GetAvailableCard();
    // An object the pool does not own is ignored.
    void ReturnCard(engine::GameObject* card);

    std::size_t fullCount() const { return fullCardPool.size(); }
    std::size_t availableCount() const { return availableCardList.size(); }
    bool Owns(const engine::GameObject* card) const;

  private:
    engine::GameObject& Instantiate();

    std::vector<ObjectHandle> fullCardPool;
    std::vector<ObjectHandle> availableCardList;
};
