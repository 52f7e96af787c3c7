#pragma once
// A widget's event: listeners are owned by a component, an object or a Lifetime, and are skipped
// and dropped once their owner is destroyed, so a callback never reaches a dead screen. Listeners
// may add or remove listeners, or destroy their owner, while the event runs; a listener added
// during a run is called from the next run on. An exception thrown by a listener is logged and the
// remaining listeners still run.
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Lifetime.h"
#include "engine/Log.h"

namespace engine {

template <class... Args>
class UiEvent {
  public:
    using Handler = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent&) = delete;
    UiEvent& operator=(const UiEvent&) = delete;

    // `owner` is anything with Watch(): a Component, a GameObject, a Lifetime. Returns an id for
    // RemoveListener.
    template <class Owner>
    int AddListener(const Owner& owner, Handler handler) {
        return AddListener(owner.Watch(), std::move(handler));
    }
    int AddListener(LifetimeWatch owner, Handler handler) {
        if (!handler) return 0;
        auto entry = std::make_shared<Entry>(Entry{nextId_++, std::move(owner), std::move(handler), false});
        entries_.push_back(entry);
        return entry->id;
    }
    void RemoveListener(int id) {
        for (auto& e : entries_)
            if (e->id == id) e->removed = true;
        Prune();
    }
    template <class Owner>
    void RemoveListeners(const Owner& owner) {
        LifetimeWatch watch = owner.Watch();
        for (auto& e : entries_)
            if (e->owner.SameOwner(watch)) e->removed = true;
        Prune();
    }
    void RemoveAllListeners() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }
    // Listeners whose owners are alive.
    std::size_t listenerCount() const {
        std::size_t n = 0;
        for (auto& e : entries_)
            if (!e->removed && e->owner.Alive()) ++n;
        return n;
    }

    void Invoke(Args... args) {
        Prune();
        auto snapshot = entries_;
        std::weak_ptr<const char> self = alive_;
        for (auto& e : snapshot) {
            // A listener may destroy the widget that holds this event.
            if (self.expired()) return;
            if (e->removed || !e->owner.Alive()) continue;
            try {
                e->handler(args...);
            } catch (const std::exception& ex) {
                Log::Error(std::string("UI listener threw: ") + ex.what());
            } catch (...) {
                Log::Error("UI listener threw");
            }
        }
        if (!self.expired()) Prune();
    }

  private:
    struct Entry {
        int id;
        LifetimeWatch owner;
        Handler handler;
        bool removed;
    };
    void Prune() {
        std::erase_if(entries_,
                      [](const std::shared_ptr<Entry>& e) { return e->removed || !e->owner.Alive(); });
    }
    std::vector<std::shared_ptr<Entry>> entries_;
    int nextId_ = 1;
    std::shared_ptr<const char> alive_ = std::make_shared<const char>(0);
};

}  // namespace engine
