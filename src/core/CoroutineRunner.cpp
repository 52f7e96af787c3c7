#include "core/CoroutineRunner.h"

#include "engine/GameObject.h"

engine::Handle<CoroutineRunner>& CoroutineRunner::_instance() {
    // Reads empty once the runner (or the engine that held it) is gone.
    static engine::Handle<CoroutineRunner> instance;
    return instance;
}

CoroutineRunner& CoroutineRunner::Instance() {
    auto& instance = _instance();
    if (!instance) {
        engine::GameObject& object = engine::GameObject::Create(kObjectName);
        engine::DontDestroyOnLoad(&object);
        instance = engine::Handle<CoroutineRunner>(&object.AddComponent<CoroutineRunner>());
    }
    return *instance;
}
