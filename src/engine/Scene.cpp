/*
 * Names a scene and lists its roots, leaving out destroyed ones, so the result can be shorter than
 * rootCount().
 */
#include "engine/Scene.h"

#include "engine/GameObject.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    roots_.ForEach([&out](GameObject& r) {
        if (!r.IsDestroyed()) out.push_back(&r);
    });
    return out;
}

}  // namespace engine
