/*
 * Hands out objects by resource name and takes them back for reuse. getMesh takes an object from
 * the idle list or makes one and records its name in reservedMeshes; releaseMesh uses that record
 * to return it to the right idle list. Neither calls resetMesh, so a reused object keeps its last
 * transform unless the caller resets it.
 */
#include "assets/MeshPool.h"

#include "core/ResourceCache.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"

std::string MeshPool::Resolve(const std::string& name, const std::string& defaultName) {
    if (Quobbly::Utils::ResourceCache::Load<engine::TemplateBuilder>(name)) return name;
    engine::Log::Warning("Mesh missing: " + name);
    if (Quobbly::Utils::ResourceCache::Load<engine::TemplateBuilder>(defaultName)) return defaultName;
    return {};
}

std::string MeshPool::getMeshResource(const std::string& name, const std::string& defaultName) {
    auto it = resourceLookup.find(name);
    // An empty result is cached too, so the default passed on the first call for a name settles
    // the later answers.
    if (it == resourceLookup.end()) it = resourceLookup.emplace(name, Resolve(name, defaultName)).first;
    return it->second;
}

const std::deque<engine::Handle<engine::GameObject>>& MeshPool::getMeshList(const std::string& name) {
    return hashtable[name];
}

engine::GameObject* MeshPool::getMesh(const std::string& name, const std::string& defaultName) {
    auto& idle = hashtable[name];
    while (!idle.empty()) {
        engine::GameObject* instance = idle.front().get();
        idle.pop_front();
        // The handle is empty when the object was destroyed while idle; it is dropped and the next
        // one tried.
        if (!instance) continue;
        instance->SetActive(true);
        reserveMesh(*instance, name);
        return instance;
    }
    // Straight from the resources, not through resourceLookup.
    const std::string path = Resolve(name, defaultName);
    if (path.empty()) return nullptr;
    engine::GameObject* instance = engine::Templates::Instantiate(path);
    // Reserved under the requested name even when the default's template was used, so it later
    // serves that name again.
    if (instance) reserveMesh(*instance, name);
    return instance;
}

void MeshPool::reserveMesh(engine::GameObject& instance, const std::string& name) {
    reservedMeshes.insert_or_assign(&instance, name);
}

void MeshPool::releaseMesh(engine::GameObject& instance) {
    instance.SetActive(false);
    auto it = reservedMeshes.find(&instance);
    // A second release finds no record, so the object cannot enter the idle list twice.
    if (it == reservedMeshes.end()) return;
    hashtable[it->second].push_back(engine::Handle<engine::GameObject>(&instance));
    reservedMeshes.erase(it);
}

void MeshPool::resetMesh(engine::GameObject& instance) {
    instance.transform().SetLocalPosition({0, 0, 0});
    instance.transform().SetLocalScale({1, 1, 1});
    instance.transform().SetLocalEulerAngles({0, 0, 0});
}
