/*
 * Keeps scene builders by name and a queue of pending loads. LoadSceneAsync only adds to the
 * queue; CompleteDueLoads later takes entries from the front and Complete swaps the scenes.
 * Handlers and builders run inside that swap and may call back into the registry, so lists and
 * builders are copied before use. A std::exception from one of them is logged and the load carries
 * on. The static functions at the end forward to the current engine's registry.
 */
#include "engine/SceneManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

// The unnamed first scene lets active() be dereferenced before anything is loaded.
SceneRegistry::SceneRegistry(Engine& engine)
    : engine_(engine),
      active_(std::make_unique<Scene>("")),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneRegistry::~SceneRegistry() = default;

// A repeated name replaces the builder in place. Builders are looked up when a load completes, so
// a replacement also serves loads already queued.
void SceneRegistry::Register(std::string name, SceneBuilder builder) {
    auto it =
        std::find_if(builders_.begin(), builders_.end(), [&](const auto& b) { return b.first == name; });
    if (it != builders_.end())
        it->second = std::move(builder);
    else
        builders_.emplace_back(std::move(name), std::move(builder));
}

bool SceneRegistry::IsRegistered(std::string_view name) const {
    return std::any_of(builders_.begin(), builders_.end(), [&](const auto& b) { return b.first == name; });
}

AsyncOperation SceneRegistry::LoadSceneAsync(std::string_view name) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered");
        return AsyncOperation(Task<void>::CompletedTask(), true);
    }
    // At frame count 10 with the default delay of 1, the load is due on frame 11.
    loads_.push_back({std::string(name), engine_.frameCount() + delayFrames_, {}});
    return AsyncOperation(loads_.back().done.task());
}

// Both kinds of callback draw ids from one counter, but an id removes only from the list it was
// added to.
int SceneRegistry::AddSceneLoaded(SceneLoadedCallback callback) {
    int id = nextId_++;
    loaded_.emplace_back(id, std::move(callback));
    return id;
}

void SceneRegistry::RemoveSceneLoaded(int id) {
    std::erase_if(loaded_, [id](const auto& e) { return e.first == id; });
}

int SceneRegistry::AddSceneUnloaded(SceneUnloadedCallback callback) {
    int id = nextId_++;
    unloaded_.emplace_back(id, std::move(callback));
    return id;
}

void SceneRegistry::RemoveSceneUnloaded(int id) {
    std::erase_if(unloaded_, [id](const auto& e) { return e.first == id; });
}

void SceneRegistry::CompleteDueLoads(std::int64_t frame) {
    // Only the front is tested, so loads finish in request order. A load due on frame 15 holds
    // back a later request due on 12 until 15.
    while (!loads_.empty() && loads_.front().dueFrame <= frame) {
        PendingLoad load = std::move(loads_.front());
        // Popped before completing, because callbacks may queue further loads; during the last
        // load's callbacks IsLoading() is already false.
        loads_.pop_front();
        Complete(load);
    }
}

void SceneRegistry::Complete(PendingLoad& load) {
    // The old scene stays active while its objects go, so objects made by their hooks go too.
    while (GameObject* root = active_->roots_.Front()) DestroyImmediate(root);
    // The old scene is held here to the end of the function, so unloaded handlers can still read
    // it while the new, still empty scene is already active.
    std::unique_ptr<Scene> old = std::move(active_);
    old->loaded_ = false;
    active_ = std::make_unique<Scene>(load.name);
    // Iterating a copy lets handlers add or remove callbacks; such changes count from the next
    // announcement, so one removed now may still be called.
    auto unloaded = unloaded_;
    for (auto& [id, callback] : unloaded) {
        try {
            callback(*old);
        } catch (const std::exception& e) {
            Log::Error(std::string("sceneUnloaded handler failed: ") + e.what());
        }
    }
    auto it =
        std::find_if(builders_.begin(), builders_.end(), [&](const auto& b) { return b.first == load.name; });
    if (it != builders_.end()) {
        // Copied because a running builder may call Register, which could overwrite or move the
        // stored one.
        auto builder = it->second;
        try {
            builder(*active_);
        } catch (const std::exception& e) {
            Log::Error("Building scene '" + load.name + "' failed: " + e.what());
        }
    }
    // Reached even when the builder threw; handlers then see the scene as far as it was built.
    auto loaded = loaded_;
    for (auto& [id, callback] : loaded) {
        try {
            callback(*active_, LoadSceneMode::Single);
        } catch (const std::exception& e) {
            Log::Error(std::string("sceneLoaded handler failed: ") + e.what());
        }
    }
    // Completed last, so whoever waits on the operation finds the scene built and the loaded
    // handlers already called.
    load.done.TrySetResult();
}

void SceneRegistry::DestroyAll() {
    loads_.clear();
    Scene* scenes[] = {active_.get(), persistent_.get()};
    // The front root is read afresh each round, so roots that destroy hooks add to the scene being
    // emptied go as well.
    for (Scene* scene : scenes)
        while (GameObject* root = scene->roots_.Front()) DestroyImmediate(root);
}

void SceneManager::Register(std::string name, SceneBuilder builder) {
    Engine::Current().scenes().Register(std::move(name), std::move(builder));
}
bool SceneManager::IsRegistered(std::string_view name) {
    return Engine::Current().scenes().IsRegistered(name);
}
AsyncOperation SceneManager::LoadSceneAsync(std::string_view name) {
    return Engine::Current().scenes().LoadSceneAsync(name);
}
Scene& SceneManager::GetActiveScene() {
    return Engine::Current().scenes().active();
}
const std::string& SceneManager::activeSceneName() {
    return GetActiveScene().name();
}
Scene& SceneManager::PersistentScene() {
    return Engine::Current().scenes().persistent();
}
int SceneManager::AddSceneLoaded(SceneLoadedCallback callback) {
    return Engine::Current().scenes().AddSceneLoaded(std::move(callback));
}
void SceneManager::RemoveSceneLoaded(int id) {
    Engine::Current().scenes().RemoveSceneLoaded(id);
}
int SceneManager::AddSceneUnloaded(SceneUnloadedCallback callback) {
    return Engine::Current().scenes().AddSceneUnloaded(std::move(callback));
}
void SceneManager::RemoveSceneUnloaded(int id) {
    Engine::Current().scenes().RemoveSceneUnloaded(id);
}

}  // namespace engine
