/*
 * Fades a hierarchy of different element kinds with one alpha value. Initialize finds the kind of
 * each child and deeper part and records its alpha; SetAlpha then multiplies those recorded values
 * by the new alpha and writes them through Apply. Kinds and children are matched by index, so
 * Initialize must run after the child list changes. Nested faders receive the product as their own
 * alpha and spread it further themselves.
 */
#include "ui/Fader.h"

#include "engine/ColorAdapter.h"
#include "engine/Renderer.h"
#include "engine/TextMesh.h"
#include "engine/UiImage.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"

namespace {

template <class T>
void SetAlphaOf(engine::GameObject& object, float alpha) {
    if (T* element = object.GetComponent<T>()) element->SetColor(element->color().WithAlpha(alpha));
}

// Plain and sliced sprites share one component class, so the sliced flag tells them apart.
engine::SpriteView* ToolkitSprite(const engine::GameObject& object, bool sliced) {
    engine::SpriteView* sprite = object.GetComponent<engine::SpriteView>();
    return sprite && sprite->sliced() == sliced ? sprite : nullptr;
}

}  // namespace

Fader::Fader() {
    // Tweening the property goes through SetAlpha, so each step reaches the whole hierarchy.
    AddFloatProperty(
        "alpha", [this] { return alpha_; }, [this](float value) { SetAlpha(value); });
}

void Fader::Awake() {
    Initialize();
}

FaderObjectType Fader::FindType(const engine::GameObject& object, bool ownObject) {
    using T = FaderObjectType;
    // The first match wins, so a child with a fader is left to that fader whatever else it
    // carries. The own object skips this test: typed as a fader, it would make SetAlpha call
    // itself through Apply without end.
    if (!ownObject && object.GetComponent<Fader>()) return T::fader;
    if (object.GetComponent<engine::SpriteRenderer>()) return T::sprite;
    if (object.GetComponent<engine::Image>()) return T::image;
    if (object.GetComponent<engine::Text>()) return T::text;
    if (object.GetComponent<engine::TextMesh>()) return T::text3d;
    if (object.GetComponent<engine::Label>()) return T::text3dPro;
    if (object.GetComponent<engine::ColorAdapter>()) return T::tkAnimationAdapter;
    if (ToolkitSprite(object, false)) return T::tkSprite;
    if (ToolkitSprite(object, true)) return T::tkSlicedSprite;
    // Tested last, so an object that also has a coloured element is faded rather than switched
    // off. The own object is left out, because a partial alpha would deactivate it and its
    // children with it.
    if (!ownObject && object.GetComponent<engine::MeshRenderer>()) return T::meshRenderer;
    return T::unsupported;
}

// The type must come from FindType for the same object, since the components are used without a
// null test.
float Fader::CurrentAlpha(const engine::GameObject& object, FaderObjectType type) {
    using T = FaderObjectType;
    switch (type) {
        case T::fader:
            return object.GetComponent<Fader>()->alpha();
        case T::sprite:
            return object.GetComponent<engine::SpriteRenderer>()->color().a;
        case T::image:
            return object.GetComponent<engine::Image>()->color().a;
        case T::text:
            return object.GetComponent<engine::Text>()->color().a;
        case T::text3d:
            return object.GetComponent<engine::TextMesh>()->color().a;
        case T::text3dPro:
            return object.GetComponent<engine::Label>()->color().a;
        case T::tkAnimationAdapter:
            return object.GetComponent<engine::ColorAdapter>()->color().a;
        case T::tkSprite:
        case T::tkSlicedSprite:
            return object.GetComponent<engine::SpriteView>()->color().a;
        default:
            return 1;
    }
}

// Reads the hierarchy without writing any colour. With preserveOriginalAlphaOfChildren it should
// run while the elements show their full look: an alpha of 0.8 already faded to 0.4 would be
// recorded as 0.4.
void Fader::Initialize() {
    if (autoPopulateChildren) {
        children.clear();
        for (engine::GameObject* child : gameObject().Children()) children.emplace_back(child);
    }
    // Both lists run parallel to children. An empty handle keeps its place as unsupported with
    // alpha 1, so the indexes still match.
    types_.assign(children.size(), FaderObjectType::unsupported);
    recorded_.assign(children.size(), 1.0f);
    index_.clear();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const engine::GameObject* child = children[i].get();
        if (!child) continue;
        types_[i] = FindType(*child, false);
        recorded_[i] = preserveOriginalAlphaOfChildren ? CurrentAlpha(*child, types_[i]) : 1.0f;
        // When two children share a name, the later one takes the entry.
        index_[child->name()] = static_cast<int>(i);
    }
    if (!children.empty()) {
        const engine::GameObject* first = children.front().get();
        if (preserveOriginalAlphaOfChildren) {
            // The recorded alphas stand for the fully shown state, so the fader starts at 1.
            // Otherwise it takes over the first child's alpha, or keeps its own if that handle is
            // empty.
            alpha_ = 1;
        } else if (first) {
            alpha_ = CurrentAlpha(*first, types_.front());
        }
    }
    ownType_ = FindType(gameObject(), true);
    // Parts are gathered after index_ is complete, because AddPartsBelow looks there for listed
    // children. Children with their own fader are passed over, as that fader handles what lies
    // below them.
    parts_.clear();
    for (std::size_t i = 0; i < children.size(); ++i)
        if (const engine::GameObject* child = children[i].get(); child && types_[i] != FaderObjectType::fader)
            AddPartsBelow(*child);
}

void Fader::AddPartsBelow(const engine::GameObject& object) {
    for (engine::GameObject* part : object.Children()) {
        // A listed child is faded as a child already.
        if (index_.contains(part->name()) && children[static_cast<std::size_t>(index_[part->name()])].get() == part)
            continue;
        const FaderObjectType type = FindType(*part, false);
        // A mesh is not recorded as a part and so keeps its active state, but the search still
        // goes on below it.
        if (type != FaderObjectType::unsupported && type != FaderObjectType::meshRenderer)
            parts_.push_back({part, type, CurrentAlpha(*part, type)});
        // A nested fader is itself a part, yet its contents are not; they would otherwise be faded
        // twice.
        if (type != FaderObjectType::fader) AddPartsBelow(*part);
    }
}

FaderObjectType Fader::childType(std::size_t index) const {
    return index < types_.size() ? types_[index] : FaderObjectType::unsupported;
}

float Fader::recordedAlpha(std::size_t index) const {
    return index < recorded_.size() ? recorded_[index] : 1.0f;
}

int Fader::IndexOfChild(const std::string& name) const {
    const auto it = index_.find(name);
    return it == index_.end() ? -1 : it->second;
}

void Fader::Apply(engine::GameObject& object, FaderObjectType type, float recorded, float alpha) {
    using T = FaderObjectType;
    // A recorded 0.8 at a fader alpha of 0.5 gives 0.4.
    const float value = recorded * alpha;
    switch (type) {
        case T::fader:
            if (Fader* fader = object.GetComponent<Fader>()) fader->SetAlpha(value);
            break;
        case T::sprite:
            SetAlphaOf<engine::SpriteRenderer>(object, value);
            break;
        case T::image:
            SetAlphaOf<engine::Image>(object, value);
            break;
        case T::text:
            SetAlphaOf<engine::Text>(object, value);
            break;
        case T::text3d:
            SetAlphaOf<engine::TextMesh>(object, value);
            break;
        case T::text3dPro:
            SetAlphaOf<engine::Label>(object, value);
            break;
        case T::tkAnimationAdapter:
            SetAlphaOf<engine::ColorAdapter>(object, value);
            break;
        case T::tkSprite:
        case T::tkSlicedSprite:
            SetAlphaOf<engine::SpriteView>(object, value);
            break;
        case T::meshRenderer:
            // Tests the fader's alpha and not the product, so the recorded value has no say in
            // whether a mesh shows.
            object.SetActive(alpha >= 1);
            break;
        case T::unsupported:
        // FindType does not return textPro; it is listed here beside unsupported as a kind with
        // nothing to write.
        case T::textPro:
            break;
    }
}

void Fader::SetAlpha(float value) {
    // While fully shown the parts' alphas belong to their widget; a fade starts from them.
    if (alpha_ >= 1)
        for (Part& part : parts_)
            if (const engine::GameObject* object = part.object.get()) part.recorded = CurrentAlpha(*object, part.type);
    alpha_ = value;
    // The own object has no recorded alpha and takes the value as it is.
    Apply(gameObject(), ownType_, 1, value);
    // The list is public and can change after Initialize, so the loop also stops at the end of the
    // known types.
    for (std::size_t i = 0; i < children.size() && i < types_.size(); ++i)
        if (engine::GameObject* child = children[i].get()) Apply(*child, types_[i], recorded_[i], value);
    for (const Part& part : parts_)
        if (engine::GameObject* object = part.object.get()) Apply(*object, part.type, part.recorded, value);
}

void Fader::Update() {
    // Only a change in number is noticed; replacing one child by another needs a call to
    // Initialize.
    if (autoUpdateChildren && gameObject().childCount() != children.size()) Initialize();
}
