#pragma once
// The data form of an object template: an object tree whose components are named by their
// registered types (engine/ComponentTypes.h), read from and written to JSON:
//
//   {"name": "CardHit", "active": true, "tag": "Effect", "layer": 5, "position": [0, 1, 0],
//    "components": [{"type": "SpriteView", "fields": {"sprite": "hit_01"}}],
//    "children": [{"name": "Glow", "components": [...]}]}
//
// Only "name" is required. A document is plain data: instantiating it adds only registered
// component types, and nothing in it is run.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/Vector.h"

namespace engine {

class GameObject;

struct ComponentDocument {
    std::string type;
    nlohmann::json fields = nlohmann::json::object();
};

struct TemplateDocument {
    // Deeper trees are refused, so that a hostile document cannot exhaust the stack.
    static constexpr int kMaxDepth = 64;

    std::string name;
    bool active = true;
    std::string tag;  // empty: untagged
    int layer = 0;
    Vector3 position;
    std::vector<ComponentDocument> components;
    std::vector<TemplateDocument> children;

    // None, with the reason in `error`, for a document that does not read.
    static std::optional<TemplateDocument> FromJson(const nlohmann::json& json, std::string& error);
    nlohmann::json ToJson() const;

    // The root object carries a component of that registered type name.
    bool HasComponent(std::string_view typeName) const;
    template <class T>
    bool HasComponent() const;

    // Builds the document's tree into `root` (its name, flags, placement, components and children).
    void Fill(GameObject& root) const;
    // A new object tree under `parent` (or a root of the active scene).
    GameObject* Instantiate(GameObject* parent = nullptr) const;
};

// An object template taken from an asset bundle.
struct TemplateAsset : Asset {
    static constexpr AssetType kType = AssetType::Template;
    AssetType type() const override { return kType; }
    TemplateDocument document;
};

}  // namespace engine

#include "engine/ComponentTypes.h"

template <class T>
bool engine::TemplateDocument::HasComponent() const {
    auto typeName = ComponentTypes::NameOf<T>();
    return typeName && HasComponent(*typeName);
}
