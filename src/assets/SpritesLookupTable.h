#pragma once
// Data assets of sprite names: the built-in lookup table (sprite name to collection name, for the
// sprites of bundle id 0, "SpritesData/SpritesLookupTable" of the resources) and the tools'
// collections list. Both are stored as key and value pairs sorted by key and read back into the map
// in order; a key given twice is an error of the asset (logged, the later pair wins).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/JsonConverter.h"

struct KeyValue {
    std::string Key;
    std::string Value;

    QUOBBLY_JSON_FIELDS(KeyValue, (Key, "Key"), (Value, "Value"))
};

class KeyValueTable {
  public:
    // The pairs rebuilt from the map, sorted by key.
    void OnBeforeSerialize();
    // The map rebuilt from the pairs, in order.
    void OnAfterDeserialize();

    std::map<std::string, std::string> dict;
    std::vector<KeyValue> _pairs;

    QUOBBLY_JSON_FIELDS(KeyValueTable, (_pairs, "_pairs"))
};

class SpritesLookupTable : public KeyValueTable {
  public:
    static constexpr std::string_view ResourcePath = "SpritesData/SpritesLookupTable";
    // None when the resources have no table (or it does not read).
    static std::shared_ptr<const SpritesLookupTable> Load();
    const std::map<std::string, std::string>& lookupDict() const { return dict; }
};

// The tools' map of collections; the running client never reads it.
class CollectionsList : public KeyValueTable {
  public:
    const std::map<std::string, std::string>& collectionsDict() const { return dict; }
};
