/*
 * Gives a text object its renderer and material, and passes the text's colour through to that
 * material. The component stores no colour itself, so SetColor has no effect while the object has
 * no renderer or no material.
 */
#include "engine/TextMesh.h"

#include "engine/GameObject.h"
#include "engine/Renderer.h"

namespace engine {

void TextMesh::Awake() {
    MeshRenderer& renderer = gameObject().GetOrAddComponent<MeshRenderer>();
    // A material set beforehand is kept.
    if (!renderer.sharedMaterial()) renderer.SetSharedMaterial(std::make_shared<Material>());
}

Color TextMesh::color() const {
    Renderer* renderer = gameObject().GetComponent<Renderer>();
    const MaterialPtr material = renderer ? renderer->material() : nullptr;
    return material ? material->color() : Color::white();
}

void TextMesh::SetColor(Color color) {
    Renderer* renderer = gameObject().GetComponent<Renderer>();
    if (const MaterialPtr material = renderer ? renderer->material() : nullptr) material->SetColor(color);
}

}  // namespace engine
