/*
 * Keeps the listeners of each event name and decides whether an add, removal or broadcast may go
 * ahead. These operations start from LiveEntry, which prunes dead owners first, so signature
 * checks and counts see only live listeners. The first listener of an entry sets its signature,
 * and losing the last one frees the name for another. The type check made here is what lets the
 * broadcasting template in the header cast each callable to its typed form with a plain
 * static_cast.
 */
#include "core/Messenger.h"

#include <algorithm>
#include <unordered_map>

#include "core/SLog.h"
#include "engine/Log.h"

namespace {

struct Entry {
    // Points at the function-local static made by SignatureOf, so it outlives the entry.
    const MessengerInternal::Signature* signature = nullptr;
    std::vector<MessengerInternal::Listener> listeners;
};

// Together with std::equal_to<>, the transparent hash lets find take a string_view without
// building a std::string.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

struct Table {
    std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> entries;
    // Starts at 1 because an id of 0 means a refused subscription. Ids are shared by all event
    // names and not reused after a removal.
    std::uint64_t nextId = 1;
};

// Process-wide: outlives scene loads and game restarts.
Table& eventTable() {
    static Table table;
    return table;
}

// Drops the listeners whose owners are gone and the entry when none is left, so that a name whose
// listeners all died may take another signature. Returns the entry, or null.
Entry* LiveEntry(std::string_view eventType) {
    auto& entries = eventTable().entries;
    auto it = entries.find(eventType);
    if (it == entries.end()) return nullptr;
    auto& list = it->second.listeners;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const MessengerInternal::Listener& l) { return !l.owner.Alive(); }),
               list.end());
    // Erasing here leaves Entry pointers from earlier calls for this name dangling, so callers
    // fetch the entry anew each time.
    if (list.empty()) {
        entries.erase(it);
        return nullptr;
    }
    return &it->second;
}

// Last step of a removal: it may destroy the entry, after which the caller's Entry pointer and
// list reference must not be used.
void OnListenerRemoved(std::string_view eventType) {
    auto& entries = eventTable().entries;
    auto it = entries.find(eventType);
    if (it != entries.end() && it->second.listeners.empty()) entries.erase(it);
}

}  // namespace

std::string MessengerInternal::SignatureName(std::initializer_list<const std::type_info*> args) {
    std::string name = "Callback";
    if (args.size() == 0) return name;
    name += '<';
    bool first = true;
    for (const auto* arg : args) {
        if (!first) name += ", ";
        first = false;
        name += logtext::TypeName(*arg);
    }
    name += '>';
    return name;
}

ListenerId MessengerInternal::Add(std::string_view eventType, const Signature& signature,
                                  engine::LifetimeWatch owner, std::shared_ptr<const Key> key,
                                  std::shared_ptr<const Callable> callable) {
    // Wrap passes null for an empty std::function; stored, it would be dereferenced at the next
    // broadcast.
    if (!callable) {
        engine::Log::Error(
            logtext::Format("Attempting to add an empty listener for event type {0}", eventType));
        return {};
    }
    Entry* entry = LiveEntry(eventType);
    if (entry && entry->signature->type != signature.type) {
        engine::Log::Error(
            logtext::Format("Attempting to add listener with inconsistent signature for event type {0}. "
                            "Current listeners have "
                            "type {1} and listener being added has type {2}",
                            eventType, entry->signature->name, signature.name));
        return {};
    }
    if (!entry) {
        // Reached for a new name and for one whose listeners have all died, so the signature is
        // set afresh.
        entry = &eventTable().entries[std::string(eventType)];
        entry->signature = &signature;
    }
    ListenerId id{eventTable().nextId++};
    entry->listeners.push_back({id, std::move(owner), std::move(key), std::move(callable)});
    return id;
}

void MessengerInternal::RemoveByKey(std::string_view eventType, const Signature& signature, const Key& key) {
    Entry* entry = LiveEntry(eventType);
    if (!entry) return;
    if (entry->signature->type != signature.type) {
        engine::Log::Error(logtext::Format(
            "Attempting to remove listener with inconsistent signature for event type {0}. Current listeners "
            "have type {1} and listener being removed has type {2}",
            eventType, entry->signature->name, signature.name));
        return;
    }
    auto& list = entry->listeners;
    auto last = std::find_if(list.rbegin(), list.rend(),
                             [&key](const Listener& l) { return l.key && l.key->Equals(key); });
    if (last == list.rend()) return;
    // base() of a reverse iterator lies one past its element, hence the std::next. With listeners
    // A, B, A, removing A erases index 2 and leaves A, B.
    list.erase(std::next(last).base());
    OnListenerRemoved(eventType);
}

// No signature is needed, since an id names one listener. A zero or unknown id removes nothing,
// though dead owners are still pruned.
void MessengerInternal::RemoveById(std::string_view eventType, ListenerId id) {
    Entry* entry = LiveEntry(eventType);
    if (!entry || !id) return;
    auto& list = entry->listeners;
    auto it = std::find_if(list.begin(), list.end(), [id](const Listener& l) { return l.id == id; });
    if (it == list.end()) return;
    list.erase(it);
    OnListenerRemoved(eventType);
}

std::vector<MessengerInternal::Listener> MessengerInternal::OnBroadcasting(std::string_view eventType,
                                                                           const Signature& signature,
                                                                           MessengerMode mode) {
    Entry* entry = LiveEntry(eventType);
    if (!entry) {
        if (mode == MessengerMode::REQUIRE_LISTENER) {
            engine::Log::Error(logtext::Format("Broadcasting message {0} but no listener found.", eventType));
        }
        return {};
    }
    if (entry->signature->type != signature.type) {
        engine::Log::Error(logtext::Format(
            "Broadcasting message {0} but listeners have a different signature than the broadcaster.",
            eventType));
        return {};
    }
    // The copy lets listeners add or remove during the broadcast without disturbing its loop. One
    // added meanwhile waits for the next broadcast; one removed meanwhile is still called if its
    // owner lives.
    return entry->listeners;
}

std::size_t MessengerInternal::ListenerCount(std::string_view eventType) {
    Entry* entry = LiveEntry(eventType);
    return entry ? entry->listeners.size() : 0;
}
