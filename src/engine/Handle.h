#pragma once
// A weak reference to an engine object or component: reads as empty once the target has been
// destroyed, so a stale reference can never be used.
#include <cstddef>

#include "engine/Lifetime.h"

namespace engine {

template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    // T must expose Watch() (every GameObject and Component does).
    Handle(T* target) : target_(target) {
        if (target) watch_ = target->Watch();
    }
    template <class U>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}

    T* get() const { return target_ && watch_.Alive() ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    void Reset() { *this = Handle(); }

  private:
    T* target_ = nullptr;
    LifetimeWatch watch_;
};

}  // namespace engine
