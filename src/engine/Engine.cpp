/*
 * Runs the game frame by frame: a step moves the clocks, then calls services, component hooks,
 * routines and tasks, and then destroys what was queued. Components sit as raw pointers in four
 * lists, and each remembers its own position in them, so removal only nulls a slot and the holes
 * are squeezed out when the frame ends. Queued destruction carries a lifetime watch, so an object
 * that died earlier is skipped. A file-level pointer names the current engine; Step and the
 * destructor aim it at their own engine while they run, so hooks reach the engine that is calling
 * them.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <ctime>

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneManager.h"
#include "engine/TaskScheduler.h"
#include "engine/Templates.h"

namespace engine {
namespace {

// Does not own the engine; null while none is alive.
Engine* g_current = nullptr;

// Engines alive, oldest first: the newest is current, whatever order they end in.
std::vector<Engine*>& Alive() {
    static std::vector<Engine*> alive;
    return alive;
}

std::unique_ptr<Engine>& Fallback() {
    static std::unique_ptr<Engine> engine;
    return engine;
}

// 2025-01-15 12:00:00 UTC.
constexpr std::int64_t kFakeEpochSeconds = 1736942400;

// Real clocks cap one frame's game time, so a stall does not jump the game forward.
constexpr double kMaxRealDelta = 1.0 / 3.0;

// The cast truncates to the system clock's tick: with nanosecond ticks, 1/60 s becomes 16,666,666
// of them.
template <class D>
Engine::WallClock::duration ToWall(D d) {
    return std::chrono::duration_cast<Engine::WallClock::duration>(d);
}

}  // namespace

// The scene registry is made last, in the body: it receives this engine, which by then is current
// and has its other parts. lastFrame_ copies realStart_, so the first measured delta counts from
// construction.
Engine::Engine(EngineOptions options)
    : options_(options),
      fixedDelta_(options.deltaTime),
      realStart_(std::chrono::steady_clock::now()),
      lastFrame_(realStart_),
      fakeUtc_(WallClock::time_point(std::chrono::seconds(kFakeEpochSeconds))),
      input_(std::make_unique<InputState>()),
      application_(std::make_unique<ApplicationState>()),
      random_(std::make_unique<RandomSource>(options.randomSeed)),
      routines_(std::make_unique<RoutineScheduler>()),
      tasks_(std::make_unique<TaskScheduler>()),
      templates_(std::make_unique<TemplateRegistry>()) {
    Alive().push_back(this);
    g_current = this;
    scenes_ = std::make_unique<SceneRegistry>(*this);
}

Engine::~Engine() {
    // Teardown runs OnDisable/OnDestroy hooks, which may reach Engine::Current(): stay current.
    Engine* saved = g_current;
    g_current = this;
    // Scenes go first, while the schedulers and component lists still exist for the hooks and
    // unregistering that this sets off.
    scenes_->DestroyAll();
    routines_->StopAll();
    tasks_->DestroyAll();
    auto& alive = Alive();
    alive.erase(std::remove(alive.begin(), alive.end(), this), alive.end());
    // With A and then B constructed, ending A leaves B current, while ending B hands over to A.
    g_current = saved != this ? saved : (alive.empty() ? nullptr : alive.back());
}

Engine& Engine::Current() {
    // The right side is evaluated first, so the constructor sets g_current and creates the Alive
    // list before the Fallback static exists. Statics die in reverse order, so that list is still
    // there when the fallback engine ends at exit.
    if (!g_current) Fallback() = std::make_unique<Engine>();
    return *g_current;
}

bool Engine::HasCurrent() {
    return g_current != nullptr;
}

void Engine::Step() {
    Engine* saved = g_current;
    g_current = this;
    AdvanceClocks();
    input_->BeginFrame();
    // Services may add or remove services as they run, so the pass walks a copy of the ids and
    // looks each one up again. One removed meanwhile is skipped; one added waits for the next
    // frame.
    std::vector<int> ids;
    ids.reserve(frameServices_.size());
    for (auto& s : frameServices_) ids.push_back(s.id);
    for (int id : ids) {
        auto it = std::find_if(frameServices_.begin(), frameServices_.end(),
                               [id](const FrameService& s) { return s.id == id; });
        if (it == frameServices_.end()) continue;
        // Called through a copy, because a service that removes itself or adds another could
        // destroy or move the stored function during its own call.
        auto run = it->run;
        run();
    }
    RunStarts();
    RunUpdates();
    routines_->StepAll();
    tasks_->StepAll(frameCount_, time_);
    RunLateUpdates();
    inEndOfFrame_ = true;
    routines_->StepEndOfFrame();
    tasks_->StepAll(frameCount_, time_, true);
    inEndOfFrame_ = false;
    RunDeferredDestruction();
    scenes_->CompleteDueLoads(frameCount_);
    // Comes last, so holes left by destruction and scene loading are closed before the next frame.
    CompactComponents();
    g_current = saved;
}

void Engine::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

// Fills in the frame's deltas. With real clocks, a 2 s stall gives dt = 2 but gameDt = 1/3; at
// time scale 0.5, unscaled time then gains 1/3 s and game time 1/6 s. Fake clocks have no cap, and
// their real time ignores the time scale.
void Engine::AdvanceClocks() {
    ++frameCount_;
    double dt = fixedDelta_;
    double gameDt = dt;
    if (options_.realClocks) {
        auto now = std::chrono::steady_clock::now();
        dt = std::chrono::duration<double>(now - lastFrame_).count();
        lastFrame_ = now;
        gameDt = std::min(dt, kMaxRealDelta);
    } else {
        realtime_ += dt;
        fakeUtc_ += ToWall(std::chrono::duration<double>(dt));
    }
    unscaledDeltaTime_ = gameDt;
    unscaledTime_ += gameDt;
    deltaTime_ = gameDt * timeScale_;
    time_ += deltaTime_;
}

// Real clocks are read at the moment of the call, so the value moves within a frame and includes
// stalls that game time leaves out.
double Engine::realtimeSinceStartup() const {
    if (options_.realClocks)
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart_).count();
    return realtime_;
}

// A negative scale becomes 0, which halts game time. The current frame's delta stays as it is; the
// new scale counts from the next step.
void Engine::SetTimeScale(double scale) {
    timeScale_ = scale < 0 ? 0 : scale;
}

void Engine::SetFixedDeltaTime(double seconds) {
    fixedDelta_ = seconds > 0 ? seconds : fixedDelta_;
}

void Engine::AdvanceRealtime(double seconds) {
    if (options_.realClocks) {
        Log::Warning("AdvanceRealtime needs fake clocks");
        return;
    }
    // Game and unscaled time stay put, and the next step still adds just one fixed delta.
    realtime_ += seconds;
    fakeUtc_ += ToWall(std::chrono::duration<double>(seconds));
}

Engine::WallClock::time_point Engine::NowUtc() const {
    auto base = options_.realClocks ? WallClock::now() : fakeUtc_;
    return base + wallShift_;
}

// An offset set by hand wins. Otherwise fake clocks report 0, and real clocks ask the system for
// the offset in force at that moment, so a daylight-saving change shows up by itself.
std::chrono::seconds Engine::UtcOffset() const {
    if (utcOffsetSet_ || !options_.realClocks) return utcOffset_;
    std::time_t now = WallClock::to_time_t(NowUtc());
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

void Engine::SetNowUtc(WallClock::time_point now) {
    if (options_.realClocks) {
        // The system clock itself is left alone; the difference is kept, cut to whole seconds, and
        // added on each read.
        wallShift_ = std::chrono::duration_cast<std::chrono::seconds>(now - WallClock::now());
    } else {
        fakeUtc_ = now;
        // Cleared, or an earlier AdvanceWallClock would be added on top of the time just set.
        wallShift_ = {};
    }
}

void Engine::SetNowLocal(WallClock::time_point local) {
    // If UTC reads 12:00 and local is to read 14:00, the offset becomes 7200 s and UTC does not
    // move.
    SetUtcOffset(std::chrono::duration_cast<std::chrono::seconds>(local - NowUtc()));
}

void Engine::SetUtcOffset(std::chrono::seconds offset) {
    utcOffset_ = offset;
    utcOffsetSet_ = true;
}

void Engine::AdvanceWallClock(std::chrono::seconds by) {
    wallShift_ += by;
}

int Engine::AddFrameService(std::function<void()> service) {
    int id = nextServiceId_++;
    frameServices_.push_back({id, std::move(service)});
    return id;
}

void Engine::RemoveFrameService(int id) {
    frameServices_.erase(std::remove_if(frameServices_.begin(), frameServices_.end(),
                                        [id](const FrameService& s) { return s.id == id; }),
                         frameServices_.end());
}

void Engine::SetPaused(bool paused) {
    // Stored before the broadcast, so hooks that read the state see the new value.
    application_->isPaused = paused;
    ForEachComponent([paused](Component& c) {
        if (c.awoken_) detail::CallHook(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); });
    });
}

void Engine::SetFocused(bool focused) {
    application_->isFocused = focused;
    ForEachComponent([focused](Component& c) {
        if (c.awoken_) detail::CallHook(c, "OnApplicationFocus", [&] { c.OnApplicationFocus(focused); });
    });
}

void Engine::BroadcastQuit() {
    if (quitBroadcast_) return;
    // Set before the hooks run, so one that calls BroadcastQuit again returns at once.
    quitBroadcast_ = true;
    ForEachComponent([](Component& c) {
        if (c.awoken_) detail::CallHook(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); });
    });
}

void Engine::SetSceneLoadDelayFrames(int frames) {
    scenes_->SetLoadDelayFrames(frames);
}

namespace {

// Appends to one of the engine's lists, recording the position in the component.
void Enlist(std::vector<Component*>& list, Component* c, std::uint32_t& index) {
    index = static_cast<std::uint32_t>(list.size());
    list.push_back(c);
}

// Leaves a hole where the component was.
void Unlist(std::vector<Component*>& list, Component* c, std::uint32_t& index) {
    if (index == Component::kNotListed) return;
    // The slot is cleared only if it still holds this component, so a stale index cannot knock out
    // another one.
    if (index < list.size() && list[index] == c) list[index] = nullptr;
    index = Component::kNotListed;
}

// Drops the holes (and whatever `drop` says goes), renumbering what stays.
template <class Drop>
void CompactList(std::vector<Component*>& list, std::uint32_t Component::*index, Drop drop) {
    // Works in place, since the write position never passes the read position. From [A, null, B,
    // C] with B dropped, A stays at 0, C moves to 1 and the size becomes 2.
    std::size_t out = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c) continue;
        if (drop(*c)) {
            c->*index = Component::kNotListed;
            continue;
        }
        c->*index = static_cast<std::uint32_t>(out);
        list[out++] = c;
    }
    list.resize(out);
}

}  // namespace

void Engine::RegisterComponent(Component* component, bool update, bool lateUpdate) {
    component->engine_ = this;
    Enlist(components_, component, component->engineIndex_);
    if (update) Enlist(updaters_, component, component->updateIndex_);
    if (lateUpdate) Enlist(lateUpdaters_, component, component->lateUpdateIndex_);
    Enlist(pendingStart_, component, component->pendingStartIndex_);
}

void Engine::UnregisterComponent(Component* component) {
    // A second call, or a call on the wrong engine, does nothing, because engine_ is cleared on
    // the first.
    if (component->engine_ != this) return;
    component->engine_ = nullptr;
    Unlist(components_, component, component->engineIndex_);
    Unlist(updaters_, component, component->updateIndex_);
    Unlist(lateUpdaters_, component, component->lateUpdateIndex_);
    Unlist(pendingStart_, component, component->pendingStartIndex_);
    componentsDirty_ = true;
}

void Engine::QueueDestroy(GameObject* object) {
    // The watch is kept beside the pointer because the object may be destroyed directly, or queued
    // twice, before the queue runs.
    destroyObjects_.emplace_back(object, object->Watch());
}

void Engine::QueueDestroy(Component* component) {
    destroyComponents_.emplace_back(component, component->Watch());
}

void Engine::QueueDestroyAt(GameObject* object, double due) {
    destroyLater_.push_back({due, object, object->Watch()});
}

void Engine::RunStarts() {
    // Start runs before a component's first Update; one that is not active and enabled waits.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        // The size is read again on each turn, so a component added by a Start hook can start in
        // this same pass. Those skipped here stay listed for later frames.
        Component* c = pendingStart_[i];
        if (!c || c->started_ || !c->awoken_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        detail::CallHook(*c, "Start", [c] { c->Start(); });
    }
    // Entries of destroyed components were nulled on the way.
    CompactList(pendingStart_, &Component::pendingStartIndex_, [](Component& c) { return c.started_; });
}

template <class Hook>
void Engine::RunHookPass(std::vector<Component*>& list, const char* name, Hook hook) {
    // Components added during the pass wait for the next frame.
    const std::size_t n = list.size();
    // Components lie far apart once there are many: each is fetched a few calls ahead, its
    // hook's own fields (past the base) with it.
    constexpr std::size_t kAhead = 16;
    // Goes by index because hooks can append and so reallocate the list. Removal only nulls slots,
    // so positions hold during the pass.
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) {
            if (const Component* ahead = list[i + kAhead]) {
                __builtin_prefetch(ahead);
                __builtin_prefetch(reinterpret_cast<const char*>(ahead) + sizeof(Component));
            }
        }
        Component* c = list[i];
        if (c && c->started_ && c->enabled_ && c->objectActive_)
            detail::CallHook(*c, name, [c, &hook] { hook(*c); });
    }
}

void Engine::RunUpdates() {
    RunHookPass(updaters_, "Update", [](Component& c) { c.Update(); });
}

void Engine::RunLateUpdates() {
    RunHookPass(lateUpdaters_, "LateUpdate", [](Component& c) { c.LateUpdate(); });
}

void Engine::RunDeferredDestruction() {
    // Due ones join this frame's queue; gone ones drop out.
    std::erase_if(destroyLater_, [this](const LaterDestroy& later) {
        if (!later.watch.Alive()) return true;
        // The small tolerance absorbs rounding in the summed deltas: a due time of 1.0 still
        // counts when sixty steps of 1/60 land just below it.
        if (time_ + 1e-9 < later.due) return false;
        Destroy(later.object);
        return true;
    });
    // OnDestroy may destroy more; go on until nothing is queued.
    while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
        // Each queue is moved out before it is walked, since hooks may queue more; those land in
        // the emptied member and are taken on the next turn.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& [c, w] : components)
            if (w.Alive()) DestroyImmediate(c);
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& [o, w] : objects)
            if (w.Alive()) DestroyImmediate(o);
    }
}

void Engine::CompactComponents() {
    // Only UnregisterComponent sets this flag, so frames without removals skip the walk over the
    // lists.
    if (!componentsDirty_) return;
    componentsDirty_ = false;
    auto none = [](Component&) { return false; };
    CompactList(components_, &Component::engineIndex_, none);
    CompactList(updaters_, &Component::updateIndex_, none);
    CompactList(lateUpdaters_, &Component::lateUpdateIndex_, none);
    CompactList(pendingStart_, &Component::pendingStartIndex_, none);
}

}  // namespace engine
