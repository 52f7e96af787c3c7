#pragma once
// Object templates registered by name (a builder that fills a fresh root object, or a data document
// of engine/TemplateDocument.h) and instantiated into object trees. Names may be resource-like paths
// ("Prefabs/Card").
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
struct TemplateDocument;

using TemplateBuilder = std::function<void(GameObject&)>;

class TemplateRegistry {
  public:
    void Register(std::string name, TemplateBuilder builder);
    bool IsRegistered(std::string_view name) const;
    const TemplateBuilder* Find(std::string_view name) const;

  private:
    std::map<std::string, TemplateBuilder, std::less<>> builders_;
};

class Templates {
  public:
    static void Register(std::string name, TemplateBuilder builder);
    static void Register(std::string name, TemplateDocument document);
    static bool IsRegistered(std::string_view name);
    // A new object named after the template's last path segment, under `parent` (or a root of the
    // active scene) with identity local placement, filled by the builder. Unregistered: logs an
    // error and returns nullptr.
    static GameObject* Instantiate(std::string_view name, GameObject* parent = nullptr);
};

}  // namespace engine
