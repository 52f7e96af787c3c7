#include "engine/Component.h"

#include <algorithm>
#include <exception>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RoutineScheduler.h"

namespace engine {

namespace detail {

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

Component::~Component() {
    CancelDestroyToken();
    for (auto& r : routines_) r->Stop();
    if (engine_) engine_->UnregisterComponent(this);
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
    routines_.erase(
        std::remove_if(routines_.begin(), routines_.end(),
                       [](const std::shared_ptr<detail::RoutineCore>& r) { return r->Finished(); }),
        routines_.end());
    routines_.push_back(core);
    return Engine::Current().routines().Start(std::move(core));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    auto core = handle.Core().lock();
    if (!core) return;
    auto it = std::find(routines_.begin(), routines_.end(), core);
    if (it == routines_.end()) return;
    routines_.erase(it);
    core->Stop();
}

void Component::StopAllCoroutines() {
    StopRoutinesNow();
}

CancellationToken Component::destroyCancellationToken() {
    if (!destroyCts_) {
        destroyCts_ = std::make_unique<CancellationTokenSource>();
        if (destroying_ || IsDestroyed()) destroyCts_->Cancel();
    }
    return destroyCts_->Token();
}

void Component::CancelDestroyToken() {
    if (destroyCts_ && !destroyCts_->IsCancellationRequested()) destroyCts_->Cancel();
}

void Component::StopRoutinesNow() {
    // Stopping runs destructors of the routines' locals, which may start new routines here.
    auto routines = std::move(routines_);
    routines_.clear();
    for (auto& r : routines) r->Stop();
}

void Component::RegisterMessage(std::string method, std::function<void(const MessageArg&)> handler) {
    messages_[std::move(method)] = std::move(handler);
}

bool Component::HandlesMessage(std::string_view method) const {
    return messages_.find(method) != messages_.end();
}

bool Component::Receives(std::string_view method, const MessageArg& arg) {
    auto it = messages_.find(method);
    if (it == messages_.end()) return false;
    auto handler = it->second;
    detail::CallHook(*this, "SendMessage", [&] { handler(arg); });
    return true;
}

}  // namespace engine
