/*
 * Converts a name table between the map used for lookups and the pair list that is stored, and
 * reads the built-in table from the resources.
 */
#include "assets/SpritesLookupTable.h"

#include <algorithm>

#include "core/SLog.h"
#include "engine/Resources.h"

void KeyValueTable::OnBeforeSerialize() {
    _pairs.clear();
    for (const auto& [key, value] : dict) _pairs.push_back({key, value});
    // Culture-aware comparison of the invariant culture orders these names as the bytes do.
    std::sort(_pairs.begin(), _pairs.end(),
              [](const KeyValue& a, const KeyValue& b) { return a.Key < b.Key; });
}

void KeyValueTable::OnAfterDeserialize() {
    dict.clear();
    for (const KeyValue& pair : _pairs) {
        // False means the key was already there, with its value now replaced.
        if (!dict.insert_or_assign(pair.Key, pair.Value).second)
            SLog::Sprite::Error("Key " + pair.Key + " occurs twice in the lookup table");
    }
}

std::shared_ptr<const SpritesLookupTable> SpritesLookupTable::Load() {
    const auto asset = engine::Resources::Load<engine::TextAsset>(ResourcePath);
    if (!asset) return nullptr;
    auto table = std::make_shared<SpritesLookupTable>();
    if (!JsonConvert::DeserializeObject(asset->text, static_cast<KeyValueTable&>(*table))) return nullptr;
    // Deserializing fills only _pairs, the one field named for JSON, so without this call the map
    // behind lookupDict() would stay empty.
    table->OnAfterDeserialize();
    return table;
}
