/*
 * Sources and tokens share one state, so a token stays usable after its source is gone. Cancelling
 * sets a flag once and then runs the registered actions within the call; a linked source is an
 * action registered with each parent. Parent and child refer to each other weakly, so neither
 * keeps the other alive. Nothing here locks, so one state must not be used from several threads at
 * once.
 */
#include "engine/CancellationToken.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"

namespace engine {

namespace detail {

struct CancelState {
    bool cancelled = false;
    bool disposed = false;
    int nextId = 1;
    std::vector<std::pair<int, std::function<void()>>> actions;
    // Registrations on the parents of a linked source.
    std::vector<std::pair<std::weak_ptr<CancelState>, int>> links;
};

namespace {

void CancelNow(const std::shared_ptr<CancelState>& state) {
    if (state->cancelled || state->disposed) return;
    state->cancelled = true;
    // The actions are taken out first, so one that registers or unregisters does not disturb this
    // loop. An action already taken out still runs even if it is unregistered meanwhile.
    auto actions = std::move(state->actions);
    state->actions.clear();
    for (auto& [id, action] : actions) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::Error(std::string("Cancellation callback failed: ") + e.what());
        } catch (...) {
            Log::Error("Cancellation callback failed");
        }
    }
}

void Unlink(CancelState& state) {
    for (auto& [parent, id] : state.links) {
        if (auto p = parent.lock()) {
            auto& a = p->actions;
            a.erase(std::remove_if(a.begin(), a.end(), [id = id](const auto& e) { return e.first == id; }),
                    a.end());
        }
    }
    state.links.clear();
}

}  // namespace
}  // namespace detail

bool CancellationToken::IsCancellationRequested() const {
    return state_ && state_->cancelled;
}

int CancellationToken::Register(std::function<void()> action) const {
    if (!state_ || !action) return 0;
    // Checked before disposal, so a token cancelled and then disposed still runs the action at
    // once. An exception from it reaches the caller, unlike one thrown during CancelNow.
    if (state_->cancelled) {
        action();
        return 0;
    }
    if (state_->disposed) return 0;
    int id = state_->nextId++;
    state_->actions.emplace_back(id, std::move(action));
    return id;
}

void CancellationToken::Unregister(int id) const {
    if (!state_ || id == 0) return;
    auto& a = state_->actions;
    a.erase(std::remove_if(a.begin(), a.end(), [id](const auto& e) { return e.first == id; }), a.end());
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<detail::CancelState>()) {}

// Destruction does not cancel: tokens left behind keep their last state. Unlinking removes the
// callbacks from parents that may live longer.
CancellationTokenSource::~CancellationTokenSource() {
    if (state_) detail::Unlink(*state_);
}

// Parent callbacks point to the state, not to this object, so links survive the move. The emptied
// source counts as disposed, and tokens taken from it are never cancelled.
CancellationTokenSource::CancellationTokenSource(CancellationTokenSource&& o) noexcept
    : state_(std::move(o.state_)) {}

CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& o) noexcept {
    if (this != &o) {
        if (state_) detail::Unlink(*state_);
        state_ = std::move(o.state_);
    }
    return *this;
}

std::unique_ptr<CancellationTokenSource> CancellationTokenSource::CreateLinkedTokenSource(
    const CancellationToken& a, const CancellationToken& b) {
    auto linked = std::make_unique<CancellationTokenSource>();
    std::weak_ptr<detail::CancelState> weak = linked->state_;
    for (const CancellationToken* parent : {&a, &b}) {
        if (!parent->state_) continue;
        if (parent->state_->cancelled) {
            // No action can be registered on the new source yet, so setting the flag is enough.
            linked->state_->cancelled = true;
            continue;
        }
        int id = parent->Register([weak] {
            if (auto s = weak.lock()) detail::CancelNow(s);
        });
        if (id) linked->state_->links.emplace_back(parent->state_, id);
    }
    return linked;
}

bool CancellationTokenSource::IsCancellationRequested() const {
    return state_ && state_->cancelled;
}

bool CancellationTokenSource::IsDisposed() const {
    return !state_ || state_->disposed;
}

void CancellationTokenSource::Cancel() {
    if (!state_) return;
    if (state_->disposed) {
        Log::Warning("CancellationTokenSource cancelled after Dispose");
        return;
    }
    detail::CancelNow(state_);
}

void CancellationTokenSource::Dispose() {
    if (!state_ || state_->disposed) return;
    detail::Unlink(*state_);
    state_->disposed = true;
    state_->actions.clear();
}

}  // namespace engine
