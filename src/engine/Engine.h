#pragma once
// The engine: one instance drives the frame loop. Engine::Step() runs one frame in this order:
//   1. clocks advance (frame count, frame delta, game/unscaled/real time, wall clocks)
//   2. input of the frame is applied (what tests injected since the last step)
//   3. frame services (AddFrameService), in the order added
//   4. Start of every component not started yet, then Update of every active, enabled component
//   5. routines, then asynchronous tasks
//   6. LateUpdate, then routines and tasks waiting for the end of the frame
//   7. deferred destruction (Destroy called during the frame or between frames, or delayed and due)
//   8. scene loads that are due complete
// Engine::Current() is the engine constructed last (and still alive); game code reaches it from
// anywhere through it or through the static facades (Time, Input, Application, SceneManager...).
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Lifetime.h"

namespace engine {

class Component;
class GameObject;
class Scene;
class SceneRegistry;
class TemplateRegistry;
class RoutineScheduler;
class TaskScheduler;
class InputState;
class ApplicationState;
class RandomSource;

struct EngineOptions {
    // Real clocks: the frame delta is measured (the executable). Otherwise the delta is fixed and
    // every clock is fake and settable (tests).
    bool realClocks = false;
    double deltaTime = 1.0 / 60.0;
    std::uint32_t randomSeed = 20240601u;
};

class Engine {
  public:
    using WallClock = std::chrono::system_clock;

    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine. When none was made, a default one (fake clocks) is made on first use.
    static Engine& Current();
    static bool HasCurrent();

    void Step();
    void StepFrames(int frames);

    // Clocks. Game time advances by delta * timeScale; unscaled and real time by delta.
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double realtimeSinceStartup() const;
    double deltaTime() const { return deltaTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double timeScale() const { return timeScale_; }
    std::int64_t frameCount() const { return frameCount_; }
    // True during the end-of-frame stage (after LateUpdate).
    bool inEndOfFrame() const { return inEndOfFrame_; }
    void SetTimeScale(double scale);
    // Fixed frame delta (fake clocks only).
    void SetFixedDeltaTime(double seconds);
    double fixedDeltaTime() const { return fixedDelta_; }
    // Real time jumps without a frame (the process stalled or slept). Fake clocks only; the wall
    // clocks jump with it.
    void AdvanceRealtime(double seconds);

    // Device wall clocks. Local = UTC + offset; both advance with real time. Fake clocks start at
    // 2025-01-15 12:00:00 UTC, offset 0.
    WallClock::time_point NowUtc() const;
    WallClock::time_point NowLocal() const { return NowUtc() + UtcOffset(); }
    std::chrono::seconds UtcOffset() const;
    const std::string& TimeZoneId() const { return timeZoneId_; }
    void SetNowUtc(WallClock::time_point now);
    // Moves the local clock alone (a time-zone or daylight-saving change): changes the offset.
    void SetNowLocal(WallClock::time_point local);
    void SetUtcOffset(std::chrono::seconds offset);
    void SetTimeZoneId(std::string id) { timeZoneId_ = std::move(id); }
    // Both wall clocks jump (the user changed the device clock).
    void AdvanceWallClock(std::chrono::seconds by);

    // Work run every frame right after input, before Update (transport polling).
    int AddFrameService(std::function<void()> service);
    void RemoveFrameService(int id);

    // Application events, broadcast at once to every awake component of every scene.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    // Broadcasts OnApplicationQuit once (the executable calls it before exiting).
    void BroadcastQuit();

    // Frames between a scene load request and its completion (default 1: the next step).
    void SetSceneLoadDelayFrames(int frames);

    InputState& input() { return *input_; }
    ApplicationState& application() { return *application_; }
    RandomSource& random() { return *random_; }
    SceneRegistry& scenes() { return *scenes_; }
    TemplateRegistry& templates() { return *templates_; }
    RoutineScheduler& routines() { return *routines_; }
    TaskScheduler& tasks() { return *tasks_; }

    // Every live component, in creation order (engine-internal bookkeeping). Components whose
    // type has no Update (LateUpdate) of its own are left out of that pass.
    void RegisterComponent(Component* component, bool update = true, bool lateUpdate = true);
    void UnregisterComponent(Component* component);
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    // Queued for destruction at the end of the first frame whose game time is at or past `due`.
    void QueueDestroyAt(GameObject* object, double due);
    template <class F>
    void ForEachComponent(F&& f) {
        for (std::size_t i = 0; i < components_.size(); ++i)
            if (components_[i]) f(*components_[i]);
    }

  private:
    void AdvanceClocks();
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunDeferredDestruction();
    void CompactComponents();
    template <class Hook>
    void RunHookPass(std::vector<Component*>& list, const char* name, Hook hook);

    EngineOptions options_;
    double time_ = 0, unscaledTime_ = 0, realtime_ = 0;
    double deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1, fixedDelta_ = 1.0 / 60.0;
    std::int64_t frameCount_ = 0;
    std::chrono::steady_clock::time_point realStart_, lastFrame_;
    WallClock::time_point fakeUtc_;
    std::chrono::seconds wallShift_{0};
    std::chrono::seconds utcOffset_{0};
    bool utcOffsetSet_ = false;
    std::string timeZoneId_ = "UTC";
    bool quitBroadcast_ = false;
    bool inEndOfFrame_ = false;

    struct FrameService {
        int id;
        std::function<void()> run;
    };
    std::vector<FrameService> frameServices_;
    int nextServiceId_ = 1;

    // Lists with holes (null) where components went; compacted at the end of the frame.
    std::vector<Component*> components_;
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    std::vector<Component*> pendingStart_;
    bool componentsDirty_ = false;
    std::vector<std::pair<GameObject*, LifetimeWatch>> destroyObjects_;
    std::vector<std::pair<Component*, LifetimeWatch>> destroyComponents_;
    struct LaterDestroy {
        double due;
        GameObject* object;
        LifetimeWatch watch;
    };
    std::vector<LaterDestroy> destroyLater_;

    std::unique_ptr<InputState> input_;
    std::unique_ptr<ApplicationState> application_;
    std::unique_ptr<RandomSource> random_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<TaskScheduler> tasks_;
    std::unique_ptr<TemplateRegistry> templates_;
    std::unique_ptr<SceneRegistry> scenes_;
};

}  // namespace engine
