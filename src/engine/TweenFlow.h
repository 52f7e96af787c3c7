#pragma once
// Composite tweens. A flow places items (tweens, chains, flows, callbacks) at absolute start times
// of its own; a chain places each appended step right after the previous one. The composite's time
// moves as one tween's does (with its own time scale, pause and stop); each item moves on it
// (item time = composite time - start), so a frame that passes the end of one step carries the
// rest into the next. An item begins in the first frame in which the composite's time reaches its
// start (within 1e-9 s), in start order and then insertion order; a 0-length item (a callback)
// begins and completes at once. Build a composite before playing it; its items are not played
// themselves, and their own time scales are not used.
//   auto chain = TweenChain::Create();
//   chain->Append(TweenTo::LocalScale(t, {1.1f, 1.1f, 1}, 0.1, Ease::InQuad))
//        .Append(TweenTo::LocalScale(t, {1, 1, 1}, 0.075, Ease::OutQuad));
//   chain->Play();
#include <functional>
#include <memory>
#include <vector>

#include "engine/Tween.h"

namespace engine {

class TweenFlow : public Tween {
  public:
    static std::shared_ptr<TweenFlow> Create();
    TweenFlow() = default;

    TweenFlow& Insert(double at, std::shared_ptr<Tween> item);
    TweenFlow& InsertCallback(double at, Callback callback);

    double duration() const override;
    bool Involves(const GameObject& object) const override;
    std::size_t itemCount() const { return items_.size(); }

  protected:
    void OnMove(double time) override;
    void Rewind() override;
    // Item `index` (in insertion order) begins, or has completed.
    virtual void ItemBegins(std::size_t /*index*/) {}
    virtual void ItemCompleted(std::size_t /*index*/) {}

  private:
    struct Item {
        double at;
        std::shared_ptr<Tween> tween;
        std::size_t index;
    };
    std::vector<Item> items_;  // by start time, then insertion
};

class TweenChain : public TweenFlow {
  public:
    static std::shared_ptr<TweenChain> Create();
    TweenChain() = default;

    TweenChain& Append(std::shared_ptr<Tween> step);
    // A hold: a step that changes nothing for `seconds`.
    TweenChain& AppendInterval(double seconds);
    TweenChain& AppendCallback(Callback callback);
    // With the step's index (0 first), when it begins and when it completes.
    TweenChain& OnStepBegin(std::function<void(int)> callback);
    TweenChain& OnStepComplete(std::function<void(int)> callback);

  protected:
    void ItemBegins(std::size_t index) override;
    void ItemCompleted(std::size_t index) override;

  private:
    double end_ = 0;
    std::function<void(int)> onStepBegin_;
    std::function<void(int)> onStepComplete_;
};

}  // namespace engine
