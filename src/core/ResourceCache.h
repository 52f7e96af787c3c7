#pragma once
// A cache over the resources built into the application (engine::Resources), keyed by path. Only
// found objects are cached: a missing path is asked of the resources again on the next call. The
// screen navigator empties the cache on every screen change (Flush).
//
//   auto setup = Quobbly::Utils::ResourceCache::Load<engine::JsonAsset>("Config/Setup");
//
// T is any type engine::Resources::Load<T> knows (engine::TextAsset, engine::JsonAsset). A path
// cached as another type gives none and stays cached as it was.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/Resources.h"

namespace Quobbly::Utils {

class ResourceCache {
  public:
    template <class T>
    static std::shared_ptr<const T> Load(std::string_view path) {
        auto& objects = Objects();
        const std::string key(path);
        if (auto it = objects.find(key); it != objects.end()) {
            if (it->second.type != std::type_index(typeid(T))) return nullptr;
            return std::static_pointer_cast<const T>(it->second.object);
        }
        std::shared_ptr<const T> loaded = engine::Resources::Load<T>(path);
        if (loaded) objects.emplace(key, Entry{std::type_index(typeid(T)), loaded});
        return loaded;
    }

    // A new copy of Load<T>(path) that the caller may change; none when Load gives none.
    template <class T>
    static std::shared_ptr<T> Instantiate(std::string_view path) {
        auto original = Load<T>(path);
        return original ? std::make_shared<T>(*original) : nullptr;
    }

    static void Flush() { Objects().clear(); }

  private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<const void> object;
    };

    // _objects: made on first use, shared by the process.
    static std::unordered_map<std::string, Entry>& Objects() {
        static std::unordered_map<std::string, Entry> objects;
        return objects;
    }
};

}  // namespace Quobbly::Utils
