/*
 * Runs a component's side of its lifetime: enable and disable hooks, coroutines, named messages
 * and the token cancelled on destruction. The last three live in an Extras block allocated on
 * first use, so code that merely reads checks extras_ for null and allocates nothing.
 */
#include "engine/Component.h"

#include <algorithm>
#include <exception>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectMemory.h"
#include "engine/RoutineScheduler.h"

namespace engine {

namespace detail {

// Call it from inside a catch block: the bare throw rethrows the exception being handled, and
// without one the program terminates.
void ReportHookException(const Component& component, const char* hook) {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error(std::string("Exception in ") + hook + " of '" + component.name() + "': " + what);
}

}  // namespace detail

void* Component::operator new(std::size_t size) {
    return detail::AllocateObjectMemory(size);
}

void Component::operator delete(void* memory, std::size_t size) noexcept {
    detail::FreeObjectMemory(memory, size);
}

Component::~Component() {
    CancelDestroyToken();
    if (extras_)
        for (auto& r : extras_->routines) r->Stop();
    if (engine_) engine_->UnregisterComponent(this);
}

Component::Extras& Component::extras() {
    if (!extras_) extras_ = std::make_unique<Extras>();
    return *extras_;
}

Transform& Component::transform() const {
    return gameObject_->transform();
}

const std::string& Component::name() const {
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The new value is kept even when no hook can run yet. enabledCalled_ pairs the hooks, and it
    // changes before each call so that a nested SetEnabled sees the current state.
    if (!awoken_ || destroying_ || !gameObject_->activeInHierarchy()) return;
    if (enabled && !enabledCalled_) {
        enabledCalled_ = true;
        detail::CallHook(*this, "OnEnable", [this] { OnEnable(); });
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        detail::CallHook(*this, "OnDisable", [this] { OnDisable(); });
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroying_) {
        Log::Error("Coroutine couldn't be started because the game object '" + name() + "' is inactive!");
        return {};
    }
    auto core = routine.TakeCore();
    if (!core) return {};
    core->SetDescription(name());
    auto& routines = extras().routines;
    // Finished routines are swept out here, so the list does not grow with each start.
    std::erase_if(routines, [](const std::shared_ptr<detail::RoutineCore>& r) { return r->Finished(); });
    routines.push_back(core);
    return Engine::Current().routines().Start(std::move(core));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    auto core = handle.Core().lock();
    if (!core || !extras_) return;
    auto& routines = extras_->routines;
    auto it = std::find(routines.begin(), routines.end(), core);
    if (it == routines.end()) return;
    // Removed before stopping, because Stop can run destructors that change the list. A routine of
    // another component is not found above and keeps running.
    routines.erase(it);
    core->Stop();
}

void Component::StopAllCoroutines() {
    StopRoutinesNow();
}

CancellationToken Component::destroyCancellationToken() {
    auto& cts = extras().destroyCts;
    if (!cts) {
        cts = std::make_unique<CancellationTokenSource>();
        // A token first asked for during destruction comes back already cancelled, since
        // CancelDestroyToken may have run before the source existed.
        if (destroying_ || IsDestroyed()) cts->Cancel();
    }
    return cts->Token();
}

void Component::CancelDestroyToken() {
    if (extras_ && extras_->destroyCts && !extras_->destroyCts->IsCancellationRequested())
        extras_->destroyCts->Cancel();
}

void Component::StopRoutinesNow() {
    // Stopping runs destructors of the routines' locals, which may start new routines here.
    if (!extras_) return;
    // Routines started while these stop go into the emptied list and are not stopped by this call.
    auto routines = std::move(extras_->routines);
    extras_->routines.clear();
    for (auto& r : routines) r->Stop();
}

void Component::RegisterMessage(std::string method, std::function<void(const MessageArg&)> handler) {
    // A second handler for the same name replaces the first.
    extras().messages[std::move(method)] = std::move(handler);
}

bool Component::HandlesMessage(std::string_view method) const {
    return extras_ && extras_->messages.find(method) != extras_->messages.end();
}

bool Component::Receives(std::string_view method, const MessageArg& arg) {
    if (!extras_) return false;
    auto it = extras_->messages.find(method);
    if (it == extras_->messages.end()) return false;
    // Copied, as the handler may register a new one under its own name and so replace the stored
    // function while it runs.
    auto handler = it->second;
    detail::CallHook(*this, "SendMessage", [&] { handler(arg); });
    return true;
}

}  // namespace engine
