#pragma once
// A cache over the resources built into the application (engine::Resources), keyed by path. Only
// found objects are cached: a missing path is asked of the resources again on the next call. The
// screen navigator empties the cache on every screen change (Flush).
//
//   auto setup = Quobbly::Utils::ResourceCache::Load<engine::JsonAsset>("Config/Setup");
//
// T is any type engine::Resources::Load<T> knows (engine::TextAsset, engine::JsonAsset), or
// engine::TemplateBuilder for the object templates registered with the engine ("Prefabs/Card"); an
// object template is instantiated with Instantiate<engine::GameObject>(path, parent). A path cached
// as another type gives none and stays cached as it was.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Templates.h"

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
        std::shared_ptr<const T> loaded = LoadUncached<T>(path);
        if (loaded) objects.emplace(key, Entry{std::type_index(typeid(T)), loaded});
        return loaded;
    }

    // A new copy of Load<T>(path) that the caller may change; none when Load gives none. For
    // T = engine::GameObject: a new object from the template at the path, under `parent` (or a root of
    // the active scene), owned by the scene like any object; none when no template is registered.
    template <class T>
    static auto Instantiate(std::string_view path, engine::GameObject* parent = nullptr) {
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            if (!Load<engine::TemplateBuilder>(path)) return static_cast<engine::GameObject*>(nullptr);
            return engine::Templates::Instantiate(path, parent);
        } else {
            (void)parent;
            auto original = Load<T>(path);
            return original ? std::make_shared<T>(*original) : std::shared_ptr<T>();
        }
    }

    static void Flush() { Objects().clear(); }

  private:
    template <class T>
    static std::shared_ptr<const T> LoadUncached(std::string_view path) {
        if constexpr (std::is_same_v<T, engine::TemplateBuilder>) {
            const engine::TemplateBuilder* found = engine::Engine::Current().templates().Find(path);
            return found ? std::make_shared<const engine::TemplateBuilder>(*found) : nullptr;
        } else {
            return engine::Resources::Load<T>(path);
        }
    }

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
