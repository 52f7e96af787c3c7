/*
 * Recycles objects through a first-in, first-out queue of handles, falling back on the factory
 * given to Initialize when the queue runs dry.
 */
#include "ui/GameObjectPool.h"

void GameObjectPool::Initialize(int size, Factory factory) {
    queue_.clear();
    factory_ = std::move(factory);
    // An empty factory ends the loop at once, and a null object from it is dropped by Put.
    for (int i = 0; i < size && factory_; ++i) Put(factory_());
}

void GameObjectPool::Put(engine::GameObject* object) {
    if (!object) return;
    object->SetParent(nullptr);
    object->SetActive(false);
    queue_.emplace_back(object);
}

engine::GameObject* GameObjectPool::Get() {
    engine::GameObject* object = nullptr;
    // Objects destroyed while parked are skipped.
    while (!object && !queue_.empty()) {
        object = queue_.front().get();
        queue_.pop_front();
    }
    // With no factory set, a drained pool returns null, so callers must test the result.
    if (!object && factory_) object = factory_();
    if (object) object->SetActive(true);
    return object;
}

void GameObjectPool::Clear() {
    for (const auto& object : queue_) engine::Destroy(object.get());
    queue_.clear();
}
