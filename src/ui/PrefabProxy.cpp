/*
 * Swaps a placeholder for the template it names. The new object is built first, what must carry
 * over is copied onto it, and the placeholder is destroyed last because all of it is read from
 * there.
 */
#include "ui/PrefabProxy.h"

#include "core/SLog.h"
#include "engine/Templates.h"

engine::GameObject* PrefabProxy::LoadPrefab() {
    engine::GameObject& placeholder = gameObject();
    engine::Transform* parent = placeholder.transform().parent();
    engine::GameObject* object =
        engine::Templates::Instantiate(Prefab, parent ? &parent->gameObject() : nullptr);
    // The placeholder stays in place when there is nothing to replace it with.
    if (!object) {
        SLog::Default::Error("PrefabProxy '{0}' has no template '{1}'", placeholder.name(), Prefab);
        return nullptr;
    }
    object->SetName(Name.empty() ? placeholder.name() : Name);
    const engine::Transform& from = placeholder.transform();
    engine::Transform& to = object->transform();
    to.SetLocalScale(from.localScale());
    to.SetLocalPosition(from.localPosition());
    to.SetLocalEulerAngles(from.localEulerAngles());
    object->SetLayerRecursively(placeholder.layer());
    object->SetTag(placeholder.tag());
    engine::Destroy(&placeholder);
    return object;
}

void PrefabProxy::Start() {
    if (AutoLoad) LoadPrefab();
}
