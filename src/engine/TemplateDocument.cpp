/*
 * Converts object trees between JSON, TemplateDocument and live GameObjects. FromJson has ReadNode
 * check and copy the tree recursively, and hands out a document only if every node reads. ToJson
 * writes the same shape back, leaving out default values. Instantiate and Fill call each other
 * down the children to build the objects, and component types are looked up by name only at that
 * point, not while reading.
 */
#include "engine/TemplateDocument.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/JsonNumber.h"

namespace engine {
namespace {

// On failure `out` may be partly filled; FromJson discards it. The innermost failure sets `error`,
// and the callers above pass it on unchanged.
bool ReadNode(const nlohmann::json& json, TemplateDocument& out, int depth, std::string& error) {
    // The root is depth 1, so 64 levels are accepted and a node at depth 65 is refused before it
    // is read.
    if (depth > TemplateDocument::kMaxDepth) {
        error = "the object tree is deeper than " + std::to_string(TemplateDocument::kMaxDepth);
        return false;
    }
    if (!json.is_object()) {
        error = "an object is not a JSON object";
        return false;
    }
    auto name = json.find("name");
    if (name == json.end() || !name->is_string() || name->get_ref<const std::string&>().empty()) {
        error = "an object has no name";
        return false;
    }
    // Taken first, so that the errors below can name the object.
    out.name = name->get<std::string>();
    // The JSON accessors throw on a value of the wrong type or a missing element; the catch turns
    // that into an error text.
    try {
        out.active = json.value("active", true);
        out.tag = json.value("tag", std::string());
        out.layer = JsonValueOrThrow(json, "layer", 0);
        // Two numbers suffice: [3, 4] reads as (3, 4, 0). With fewer, at() throws and the object
        // is refused.
        if (auto p = json.find("position"); p != json.end()) {
            out.position = {JsonNumberOrThrow<float>(p->at(0)), JsonNumberOrThrow<float>(p->at(1)),
                            p->size() > 2 ? JsonNumberOrThrow<float>(p->at(2)) : 0.f};
        }
        if (auto list = json.find("components"); list != json.end()) {
            // get_ref throws unless the value is an array, so an object here is refused rather
            // than iterated by its values.
            for (const nlohmann::json& item : list->get_ref<const nlohmann::json::array_t&>()) {
                ComponentDocument component;
                component.type = item.at("type").get<std::string>();
                // Without "fields" the component keeps its default, an empty object.
                if (auto fields = item.find("fields"); fields != item.end()) {
                    if (!fields->is_object()) throw std::invalid_argument("fields of " + component.type);
                    component.fields = *fields;
                }
                out.components.push_back(std::move(component));
            }
        }
    } catch (const std::exception& e) {
        error = "object '" + out.name + "': " + e.what();
        return false;
    }
    if (auto list = json.find("children"); list != json.end()) {
        if (!list->is_array()) {
            error = "the children of '" + out.name + "' are not a list";
            return false;
        }
        for (const nlohmann::json& item : *list) {
            TemplateDocument child;
            if (!ReadNode(item, child, depth + 1, error)) return false;
            out.children.push_back(std::move(child));
        }
    }
    return true;
}

}  // namespace

std::optional<TemplateDocument> TemplateDocument::FromJson(const nlohmann::json& json, std::string& error) {
    TemplateDocument document;
    if (!ReadNode(json, document, 1, error)) return std::nullopt;
    return document;
}

nlohmann::json TemplateDocument::ToJson() const {
    nlohmann::json json = {{"name", name}};
    // Omitted members read back as the defaults that ReadNode uses, so leaving them out loses
    // nothing.
    if (!active) json["active"] = false;
    if (!tag.empty()) json["tag"] = tag;
    if (layer != 0) json["layer"] = layer;
    if (!(position == Vector3::zero())) json["position"] = {position.x, position.y, position.z};
    if (!components.empty()) {
        nlohmann::json list = nlohmann::json::array();
        for (const ComponentDocument& c : components)
            list.push_back({{"type", c.type}, {"fields", c.fields}});
        json["components"] = std::move(list);
    }
    if (!children.empty()) {
        nlohmann::json list = nlohmann::json::array();
        for (const TemplateDocument& child : children) list.push_back(child.ToJson());
        json["children"] = std::move(list);
    }
    return json;
}

bool TemplateDocument::HasComponent(std::string_view typeName) const {
    // Looks at this node's own list, not at the children, and compares names exactly.
    for (const ComponentDocument& c : components) {
        if (c.type == typeName) return true;
    }
    return false;
}

// Does not set the object's name; Instantiate gives it to Create. Layer and position are written
// even at their defaults, replacing what the root had, whereas an active document leaves the
// root's active flag alone.
void TemplateDocument::Fill(GameObject& root) const {
    // Inactive before its components arrive, so that they wake only once it is activated.
    if (!active) root.SetActive(false);
    if (!tag.empty()) root.SetTag(tag);
    root.SetLayer(layer);
    root.transform().SetLocalPosition(position);
    // Components are added in document order, before any child exists.
    for (const ComponentDocument& c : components) ComponentTypes::AddTo(root, c.type, c.fields);
    for (const TemplateDocument& child : children) child.Instantiate(&root);
}

GameObject* TemplateDocument::Instantiate(GameObject* parent) const {
    GameObject& root = GameObject::Create(name, parent);
    Fill(root);
    return &root;
}

}  // namespace engine
