#pragma once
// Map lookups with a default.
#include <utility>

class CollectionUtil {
  public:
    // The value stored under key, or defaultValue when the key is absent; the map is never changed.
    template <class Map, class Key, class Value>
    static typename Map::mapped_type GetOrDefault(const Map& map, const Key& key, Value&& defaultValue) {
        auto it = map.find(key);
        if (it == map.end()) return typename Map::mapped_type(std::forward<Value>(defaultValue));
        return it->second;
    }
};
