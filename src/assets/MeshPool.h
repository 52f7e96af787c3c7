#pragma once
// A small pool of reusable objects keyed by resource name (object templates of the resources).
// Released instances are deactivated and handed out again before new ones are made.
#include <deque>
#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

class MeshPool : public engine::Component {
  public:
    // The template path cached under the name: the name's own, or the default's when the name has
    // none ("Mesh missing: " + name). Empty when neither exists.
    std::string getMeshResource(const std::string& name, const std::string& defaultName);
    // The idle instances of the name.
    const std::deque<engine::Handle<engine::GameObject>>& getMeshList(const std::string& name);
    // An idle instance of the name, activated, or a new one; reserved under the name. None when
    // neither the name nor the default has a template.
    engine::GameObject* getMesh(const std::string& name, const std::string& defaultName);
    void reserveMesh(engine::GameObject& instance, const std::string& name);
    // Deactivates the instance; a reserved one goes back to the idle list of its name.
    void releaseMesh(engine::GameObject& instance);
    // Local position zero, scale one, rotation identity.
    static void resetMesh(engine::GameObject& instance);

  private:
    // The template path of the name, or of the default when the name has none.
    static std::string Resolve(const std::string& name, const std::string& defaultName);

    std::map<std::string, std::string> resourceLookup;
    std::map<std::string, std::deque<engine::Handle<engine::GameObject>>> hashtable;
    std::map<const engine::GameObject*, std::string> reservedMeshes;
};
