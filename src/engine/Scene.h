#pragma once
// A loaded scene: a name and its root objects, in order. The persistent scene holds the objects
// marked to survive scene loads.
#include <memory>
#include <string>
#include <vector>

#include "engine/ObjectList.h"

namespace engine {

class GameObject;
void DontDestroyOnLoad(GameObject* object);

class Scene {
  public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    // Root objects in order, inactive ones included.
    std::vector<GameObject*> GetRootGameObjects() const;
    std::size_t rootCount() const { return roots_.size(); }

  private:
    friend class GameObject;
    friend class SceneRegistry;
    friend void DontDestroyOnLoad(GameObject*);
    std::string name_;
    bool loaded_ = true;
    ObjectList roots_;
};

}  // namespace engine
