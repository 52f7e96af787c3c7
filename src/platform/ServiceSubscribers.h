#pragma once
// The subscribers of an outside service's events: one set of handlers per owner (a second
// subscription replaces the first), raised in subscription order. A handler may subscribe or
// unsubscribe while it runs; one unsubscribed meanwhile is not called.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

template <class Events>
class ServiceSubscribers {
  public:
    void Subscribe(const void* owner, Events events) {
        Unsubscribe(owner);
        entries_.emplace_back(owner, std::move(events));
    }
    void Unsubscribe(const void* owner) {
        std::erase_if(entries_, [owner](const auto& entry) { return entry.first == owner; });
    }
    bool Contains(const void* owner) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [owner](const auto& entry) { return entry.first == owner; });
    }
    void Raise(const std::function<void(const Events&)>& each) const {
        const auto entries = entries_;
        for (const auto& entry : entries)
            if (Contains(entry.first)) each(entry.second);
    }

  private:
    std::vector<std::pair<const void*, Events>> entries_;
};

}  // namespace platform
