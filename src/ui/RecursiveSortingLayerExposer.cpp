/*
 * Gives a whole hierarchy one sorting layer and its root a sorting order. Awake or the first
 * setter call lists the objects with their kinds, and both setters then work from that list
 * through ApplyLayer and ApplyOrder. The list holds handles, so an object may be destroyed while
 * it is still listed.
 */
#include "ui/RecursiveSortingLayerExposer.h"

#include "core/SLog.h"
#include "engine/Renderer.h"
#include "engine/SortingLayer.h"
#include "engine/UiLabel.h"

namespace {

using Type = RecursiveSortingLayerExposer::SortingLayerObjectType;

// The specific renderers are tested before engine::Renderer, through which ApplyLayer reaches them
// too. An object with both a renderer and a label counts as a renderer, so its label is not given
// the layer.
Type TypeOf(engine::GameObject& object) {
    if (object.GetComponent<engine::MeshRenderer>()) return Type::mesh;
    if (object.GetComponent<engine::SpriteRenderer>()) return Type::sprite;
    if (object.GetComponent<engine::Renderer>()) return Type::renderer;
    if (object.GetComponent<engine::Label>()) return Type::text;
    return Type::unsupported;
}

// Parents come before their children, so the root is the first entry; ApplyOrder depends on that.
void Collect(engine::GameObject& object, bool recursive, std::vector<engine::GameObject*>& out) {
    out.push_back(&object);
    if (!recursive) return;
    for (std::size_t i = 0; i < object.childCount(); ++i) Collect(*object.GetChild(i), true, out);
}

}  // namespace

void RecursiveSortingLayerExposer::Awake() {
    Initialise();
}

void RecursiveSortingLayerExposer::Initialise() {
    std::vector<engine::GameObject*> objects;
    Collect(gameObject(), Recursive, objects);
    listed_.clear();
    for (engine::GameObject* object : objects) listed_.push_back({object->handle(), TypeOf(*object)});
    initialised_ = true;
    ApplyLayer();
    ApplyOrder();
}

void RecursiveSortingLayerExposer::InitialiseIfNeeded() {
    if (!initialised_) {
        Initialise();
        return;
    }
    if (!AutoUpdateTransformList) return;
    std::vector<engine::GameObject*> objects;
    Collect(gameObject(), Recursive, objects);
    // Only the counts are compared: going from 4 objects to 5 rebuilds the list.
    if (objects.size() != listed_.size()) Initialise();
}

void RecursiveSortingLayerExposer::sortingLayerName(const std::string& name) {
    InitialiseIfNeeded();
    layerName_ = name;
    ApplyLayer();
}

void RecursiveSortingLayerExposer::sortingOrder(int order) {
    InitialiseIfNeeded();
    order_ = order;
    ApplyOrder();
}

void RecursiveSortingLayerExposer::ApplyLayer() {
    for (const Listed& entry : listed_) {
        engine::GameObject* object = entry.object.get();
        if (!object) {
            // A destroyed object is reported and skipped, so the rest still get the layer.
            SLog::Default::Warn("transform disappeared");
            continue;
        }
        if (entry.type == Type::text) {
            if (auto* label = object->GetComponent<engine::Label>())
                label->SetSortingLayerID(engine::SortingLayer::NameToID(layerName_));
        } else if (entry.type != Type::unsupported) {
            if (auto* renderer = object->GetComponent<engine::Renderer>())
                renderer->SetSortingLayerName(layerName_);
        }
    }
}

// Children keep their own order; only the first entry, the root, is changed. A renderer is
// preferred to a label there.
void RecursiveSortingLayerExposer::ApplyOrder() {
    if (listed_.empty() || !listed_.front().object) return;
    engine::GameObject& root = *listed_.front().object;
    if (auto* renderer = root.GetComponent<engine::Renderer>()) {
        renderer->SetSortingOrder(order_);
    } else if (auto* label = root.GetComponent<engine::Label>()) {
        label->SetSortingOrder(order_);
    }
}
