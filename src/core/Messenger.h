#pragma once
// The event bus: one process-wide table from event name to the listeners of that name, all of
// one signature. Delivery is synchronous: a broadcast calls every listener before it returns.
//
// A listener belongs to an owner (an engine::LifetimeWatch; GameObjects and Components expose
// Watch()). Once the owner is destroyed its listeners are gone and are never called again. An
// unbound watch is a listener without owner, which stays until removed.
//
// Two ways to subscribe, both returning a ListenerId:
//   Messenger::AddListener("DECK_UPDATED", this, &PlayerHUD::OnDeckUpdated);   // target + method
//   Messenger::RemoveListener("DECK_UPDATED", this, &PlayerHUD::OnDeckUpdated);
// The listener's identity is (target, method), so adding it twice calls it twice and one removal
// takes out the last occurrence. The target's Watch() is the owner (or pass an owner first).
//   auto id = Messenger::AddListener<int>("SHOW_CHALLENGES", Watch(), [this](int eventId) {...});
//   Messenger::RemoveListener("SHOW_CHALLENGES", id);
// A callable has no identity of its own: keep the id to remove it.
//
// Broadcasting names the argument types unless there are none:
//   Messenger::Broadcast("DECK_UPDATED");
//   Messenger::Broadcast<int, std::string>("MAP_SCROLL_TO_CAMPAIGN", 4, "track");
//   Messenger::Broadcast<int>("SHOW_CHALLENGES", MessengerMode::REQUIRE_LISTENER, 0);
//
// A signature mismatch (adding, removing or broadcasting with other argument types than the
// stored listeners) is a programming fault: it is logged as an error and the call is refused,
// leaving the table unchanged. Exceptions thrown by listeners pass to the broadcaster.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/Lifetime.h"

enum class MessengerMode { DONT_REQUIRE_LISTENER = 0, REQUIRE_LISTENER = 1 };

struct ListenerId {
    std::uint64_t value = 0;
    // False for a refused subscription.
    explicit operator bool() const { return value != 0; }
    bool operator==(const ListenerId&) const = default;
};

// The shared table and checks behind the front ends of every arity.
class MessengerInternal {
  public:
    static constexpr MessengerMode DEFAULT_MODE = MessengerMode::DONT_REQUIRE_LISTENER;

    // Identity of a target + method listener.
    struct Key {
        virtual ~Key() = default;
        virtual bool Equals(const Key& other) const = 0;
    };
    struct Callable {
        virtual ~Callable() = default;
    };
    template <class... Args>
    struct TypedCallable : Callable {
        explicit TypedCallable(std::function<void(const Args&...)> f) : fn(std::move(f)) {}
        std::function<void(const Args&...)> fn;
    };

    struct Listener {
        ListenerId id;
        engine::LifetimeWatch owner;
        std::shared_ptr<const Key> key;  // empty for a callable subscribed by id
        std::shared_ptr<const Callable> callable;
    };

    // A listener type is its arity and argument types.
    struct Signature {
        std::type_index type;
        std::string name;  // "Callback", "Callback<int, std::string>"
    };

    template <class... Args>
    static const Signature& SignatureOf() {
        static const Signature signature{typeid(TypedCallable<Args...>), SignatureName({&typeid(Args)...})};
        return signature;
    }

    static ListenerId Add(std::string_view eventType, const Signature& signature, engine::LifetimeWatch owner,
                          std::shared_ptr<const Key> key, std::shared_ptr<const Callable> callable);
    static void RemoveByKey(std::string_view eventType, const Signature& signature, const Key& key);
    static void RemoveById(std::string_view eventType, ListenerId id);
    // The listeners to call, as the list stands now; empty when nothing is to be called (no
    // entry, a refused broadcast). Reports the mode and signature failures.
    static std::vector<Listener> OnBroadcasting(std::string_view eventType, const Signature& signature,
                                                MessengerMode mode);

    // Listeners of the name whose owners are alive (for tests and diagnostics).
    static std::size_t ListenerCount(std::string_view eventType);

  private:
    static std::string SignatureName(std::initializer_list<const std::type_info*> args);
};

template <class C>
concept HasLifetimeWatch = requires(const C& c) {
    { c.Watch() } -> std::convertible_to<engine::LifetimeWatch>;
};

class Messenger {
  public:
    Messenger() = delete;

    template <class... Args>
    static ListenerId AddListener(std::string_view eventType, engine::LifetimeWatch owner,
                                  std::function<void(std::type_identity_t<Args>...)> callback) {
        return MessengerInternal::Add(eventType, MessengerInternal::SignatureOf<std::decay_t<Args>...>(),
                                      std::move(owner), nullptr, Wrap<Args...>(std::move(callback)));
    }

    template <HasLifetimeWatch C, class... P>
    static ListenerId AddListener(std::string_view eventType, C* target, void (C::*method)(P...)) {
        return AddListener(eventType, target->Watch(), target, method);
    }

    template <class C, class... P>
    static ListenerId AddListener(std::string_view eventType, engine::LifetimeWatch owner, C* target,
                                  void (C::*method)(P...)) {
        using Sig = std::function<void(const std::decay_t<P>&...)>;
        Sig call = [target, method](const std::decay_t<P>&... args) { (target->*method)(args...); };
        return MessengerInternal::Add(
            eventType, MessengerInternal::SignatureOf<std::decay_t<P>...>(), std::move(owner),
            std::make_shared<MethodKey<C, P...>>(target, method),
            std::make_shared<MessengerInternal::TypedCallable<std::decay_t<P>...>>(std::move(call)));
    }

    // Takes out the last occurrence of (target, method); nothing when it is not subscribed.
    template <class C, class... P>
    static void RemoveListener(std::string_view eventType, C* target, void (C::*method)(P...)) {
        MessengerInternal::RemoveByKey(eventType, MessengerInternal::SignatureOf<std::decay_t<P>...>(),
                                       MethodKey<C, P...>(target, method));
    }

    static void RemoveListener(std::string_view eventType, ListenerId id) {
        MessengerInternal::RemoveById(eventType, id);
    }

    template <class... Args>
    static void Broadcast(std::string_view eventType, const std::type_identity_t<Args>&... args) {
        Broadcast<Args...>(eventType, MessengerInternal::DEFAULT_MODE, args...);
    }

    template <class... Args>
    static void Broadcast(std::string_view eventType, MessengerMode mode,
                          const std::type_identity_t<Args>&... args) {
        using Typed = MessengerInternal::TypedCallable<std::decay_t<Args>...>;
        const auto listeners = MessengerInternal::OnBroadcasting(
            eventType, MessengerInternal::SignatureOf<std::decay_t<Args>...>(), mode);
        for (const auto& listener : listeners) {
            // An earlier listener may have destroyed this one's owner.
            if (!listener.owner.Alive()) continue;
            static_cast<const Typed&>(*listener.callable).fn(args...);
        }
    }

  private:
    template <class C, class... P>
    struct MethodKey : MessengerInternal::Key {
        MethodKey(C* t, void (C::*m)(P...)) : target(t), method(m) {}
        bool Equals(const Key& other) const override {
            auto* same = dynamic_cast<const MethodKey*>(&other);
            return same && same->target == target && same->method == method;
        }
        C* target;
        void (C::*method)(P...);
    };

    template <class... Args>
    static std::shared_ptr<const MessengerInternal::Callable> Wrap(std::function<void(Args...)> callback) {
        if (!callback) return nullptr;
        return std::make_shared<MessengerInternal::TypedCallable<std::decay_t<Args>...>>(std::move(callback));
    }
};
