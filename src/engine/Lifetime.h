#pragma once
// Liveness without raw pointers: an owner holds a Lifetime, others keep a LifetimeWatch that
// reads as not alive once the owner has ended or been destroyed. An unbound watch (no owner)
// is always alive.
#include <memory>

#include "engine/ObjectMemory.h"

namespace engine {

class LifetimeWatch {
  public:
    LifetimeWatch() = default;
    explicit LifetimeWatch(std::weak_ptr<const char> token) : token_(std::move(token)), bound_(true) {}

    bool IsBound() const { return bound_; }
    bool Alive() const { return !bound_ || !token_.expired(); }
    // Same owner: used to find a listener's entries by owner.
    bool SameOwner(const LifetimeWatch& other) const {
        return bound_ == other.bound_ && !token_.owner_before(other.token_) &&
               !other.token_.owner_before(token_);
    }

  private:
    std::weak_ptr<const char> token_;
    bool bound_ = false;
};

class Lifetime {
  public:
    // Every object and component has one: its shared block comes from the engine's object memory.
    Lifetime() : token_(std::allocate_shared<const char>(detail::ObjectAllocator<char>(), 0)) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    LifetimeWatch Watch() const { return LifetimeWatch(token_); }
    bool Alive() const { return token_ != nullptr; }
    // Ends the lifetime before destruction (an object marked destroyed reads as gone at once).
    void End() { token_.reset(); }

  private:
    std::shared_ptr<const char> token_;
};

}  // namespace engine
