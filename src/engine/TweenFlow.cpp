/*
 * Runs several tweens on one shared clock. Insert keeps the items sorted by start; a move of the
 * composite walks that list, gives each unfinished item it has reached its own local time, and
 * reports begins and completions through two hooks. A chain is a flow that tracks its running end
 * and appends there.
 */
#include "engine/TweenFlow.h"

#include <algorithm>

namespace engine {
namespace {

std::shared_ptr<Tween> Instant(Tween::Callback callback) {
    auto tween = Tween::Create(0, nullptr);
    tween->OnComplete(std::move(callback));
    return tween;
}

}  // namespace

std::shared_ptr<TweenFlow> TweenFlow::Create() {
    return std::make_shared<TweenFlow>();
}

TweenFlow& TweenFlow::Insert(double at, std::shared_ptr<Tween> item) {
    if (!item) return *this;
    at = std::max(0.0, at);
    // upper_bound lands after items of equal start, so a callback and a step both at 0.1 run in
    // the order they were added.
    const auto after = std::upper_bound(items_.begin(), items_.end(), at,
                                        [](double time, const Item& i) { return time < i.at; });
    items_.insert(after, Item{at, std::move(item), items_.size()});
    return *this;
}

TweenFlow& TweenFlow::InsertCallback(double at, Callback callback) {
    return Insert(at, Instant(std::move(callback)));
}

double TweenFlow::duration() const {
    double end = 0;
    for (const Item& item : items_) end = std::max(end, item.at + item.tween->duration());
    return end;
}

bool TweenFlow::Involves(const GameObject& object) const {
    if (Tween::Involves(object)) return true;
    return std::any_of(items_.begin(), items_.end(),
                       [&object](const Item& item) { return item.tween->Involves(object); });
}

void TweenFlow::OnMove(double time) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        // A copy, since a callback run below may insert into items_ and move its storage.
        const Item item = items_[i];
        if (time + kTimeEpsilon < item.at) break;
        if (item.tween->finished()) continue;
        if (!item.tween->begun()) ItemBegins(item.index);
        if (state_ == TweenState::Destroyed) return;
        // With two 0.1 s steps and the clock at 0.15, the first is given 0.15 and ends, the second
        // gets 0.05.
        item.tween->MoveTo(time - item.at);
        if (item.tween->finished()) ItemCompleted(item.index);
        if (state_ == TweenState::Destroyed) return;
    }
}

void TweenFlow::Rewind() {
    Tween::Rewind();
    // OnMove skips finished items, so without this a replay would pass over them.
    for (Item& item : items_) item.tween->Rewind();
}

std::shared_ptr<TweenChain> TweenChain::Create() {
    return std::make_shared<TweenChain>();
}

TweenChain& TweenChain::Append(std::shared_ptr<Tween> step) {
    if (!step) return *this;
    // Read before the move empties step. Build a nested chain fully first: length it gains later
    // does not shift end_.
    const double length = step->duration();
    Insert(end_, std::move(step));
    end_ += length;
    return *this;
}

TweenChain& TweenChain::AppendInterval(double seconds) {
    return Append(Tween::Create(std::max(0.0, seconds), nullptr));
}

TweenChain& TweenChain::AppendCallback(Callback callback) {
    return Append(Instant(std::move(callback)));
}

TweenChain& TweenChain::OnStepBegin(std::function<void(int)> callback) {
    onStepBegin_ = std::move(callback);
    return *this;
}

TweenChain& TweenChain::OnStepComplete(std::function<void(int)> callback) {
    onStepComplete_ = std::move(callback);
    return *this;
}

void TweenChain::ItemBegins(std::size_t index) {
    if (onStepBegin_) {
        // Copied so that the callback may replace onStepBegin_ while it runs.
        const auto callback = onStepBegin_;
        callback(static_cast<int>(index));
    }
}

void TweenChain::ItemCompleted(std::size_t index) {
    if (onStepComplete_) {
        const auto callback = onStepComplete_;
        callback(static_cast<int>(index));
    }
}

}  // namespace engine
