#pragma once
// A placeholder in a template that turns into an instance of another template, in its place: same
// parent, local position, rotation and scale, its layer on the whole new hierarchy and its tag on
// the new object. With AutoLoad it loads itself when it starts.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"

class PrefabProxy : public engine::Component {
  public:
    // The template's registered name.
    std::string Prefab;
    // The new object's name; the placeholder's own when empty.
    std::string Name;
    bool AutoLoad = false;

    // The new object (null when the template is missing); the placeholder goes at the end of the
    // frame.
    engine::GameObject* LoadPrefab();
    template <class T>
    T* LoadPrefab() {
        engine::GameObject* object = LoadPrefab();
        return object ? object->GetComponent<T>() : nullptr;
    }

    void Start() override;
};
