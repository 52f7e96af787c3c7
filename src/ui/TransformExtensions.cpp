/*
 * Resets a transform, and walks parent links up to the root to build an object's path or multiply
 * its scales. It also checks component type names against the engine's registry.
 */
#include "ui/TransformExtensions.h"

#include <vector>

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"

void TransformExtensions::Identity(engine::Transform& transform) {
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalEulerAngles({0, 0, 0});
    transform.SetLocalScale({1, 1, 1});
}

std::string TransformExtensions::GetPath(const engine::Transform& transform) {
    std::string path;
    GetPath(transform, path);
    return path;
}

void TransformExtensions::GetPath(const engine::Transform& transform, std::string& builder) {
    builder.clear();
    // Parents are met from the object upward, so they are collected first and written in reverse:
    // Item in Panel in Root gives "/Root/Panel/Item".
    std::vector<const engine::Transform*> chain;
    for (const engine::Transform* at = &transform; at; at = at->parent()) chain.push_back(at);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        builder += '/';
        builder += (*it)->gameObject().name();
    }
}

engine::Vector3 TransformUtils::GetWorldScale(const engine::Transform& transform) {
    engine::Vector3 scale{1, 1, 1};
    for (const engine::Transform* at = &transform; at; at = at->parent()) {
        const engine::Vector3 local = at->localScale();
        // Example for one axis: 2 under 0.5 under 3 gives 3. Rotations between the levels are not
        // taken into account.
        scale = {scale.x * local.x, scale.y * local.y, scale.z * local.z};
    }
    return scale;
}

std::optional<std::string> InternalsHelper::GetRuntimeType(const std::string& fullName) {
    if (!engine::ComponentTypes::IsRegistered(fullName)) return std::nullopt;
    return fullName;
}
