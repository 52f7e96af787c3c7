#pragma once
// Scenes registered by name with a builder; loading replaces the active scene on a later frame:
// the objects of the old scene are destroyed (persistent ones stay), scene-unloaded is announced,
// the new scene is made active and built, then scene-loaded is announced.
// SceneManager is the static facade over the running engine's SceneRegistry.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scene.h"
#include "engine/Task.h"

namespace engine {

class Engine;

enum class LoadSceneMode { Single };

using SceneBuilder = std::function<void(Scene&)>;
using SceneLoadedCallback = std::function<void(Scene&, LoadSceneMode)>;
using SceneUnloadedCallback = std::function<void(Scene&)>;

class SceneRegistry {
  public:
    explicit SceneRegistry(Engine& engine);
    ~SceneRegistry();

    void Register(std::string name, SceneBuilder builder);
    bool IsRegistered(std::string_view name) const;
    AsyncOperation LoadSceneAsync(std::string_view name);

    Scene& active() { return *active_; }
    Scene& persistent() { return *persistent_; }
    bool IsLoading() const { return !loads_.empty(); }

    int AddSceneLoaded(SceneLoadedCallback callback);
    void RemoveSceneLoaded(int id);
    int AddSceneUnloaded(SceneUnloadedCallback callback);
    void RemoveSceneUnloaded(int id);

    void SetLoadDelayFrames(int frames) { delayFrames_ = frames < 1 ? 1 : frames; }
    // Engine: completes loads that are due.
    void CompleteDueLoads(std::int64_t frame);
    // Engine teardown: destroys every object of both scenes.
    void DestroyAll();

  private:
    struct PendingLoad {
        std::string name;
        std::int64_t dueFrame;
        TaskCompletionSource<void> done;
    };
    void Complete(PendingLoad& load);

    Engine& engine_;
    std::vector<std::pair<std::string, SceneBuilder>> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::deque<PendingLoad> loads_;
    int delayFrames_ = 1;
    std::vector<std::pair<int, SceneLoadedCallback>> loaded_;
    std::vector<std::pair<int, SceneUnloadedCallback>> unloaded_;
    int nextId_ = 1;
};

class SceneManager {
  public:
    static void Register(std::string name, SceneBuilder builder);
    static bool IsRegistered(std::string_view name);
    // Unregistered: logs an error, changes nothing and returns a failed, done operation.
    static AsyncOperation LoadSceneAsync(std::string_view name);
    static void LoadScene(std::string_view name) { LoadSceneAsync(name); }
    static Scene& GetActiveScene();
    static const std::string& activeSceneName();
    static Scene& PersistentScene();

    static int AddSceneLoaded(SceneLoadedCallback callback);
    static void RemoveSceneLoaded(int id);
    static int AddSceneUnloaded(SceneUnloadedCallback callback);
    static void RemoveSceneUnloaded(int id);
};

}  // namespace engine
