#pragma once
// A pool of objects made by a factory: Put parks an object (detached, inactive), Get hands back the
// oldest parked one, or a new one when none is parked.
#include <deque>
#include <functional>

#include "engine/GameObject.h"
#include "engine/Handle.h"

class GameObjectPool {
  public:
    using Factory = std::function<engine::GameObject*()>;

    void Initialize(int size, Factory factory);
    void Put(engine::GameObject* object);
    engine::GameObject* Get();
    // Destroys every parked object.
    void Clear();
    std::size_t count() const { return queue_.size(); }

  private:
    std::deque<engine::Handle<engine::GameObject>> queue_;
    Factory factory_;
};
