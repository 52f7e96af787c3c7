#pragma once
// One transparency over a hierarchy of mixed elements: each child (and the fader's own object) gets
// its recorded alpha times the fader's alpha, keeping its colour; a child with a fader of its own
// passes the value on; a mesh child is shown only while the fader is fully opaque. The children are
// the editor's list, or the object's direct children with autoPopulateChildren; they are read again
// when the number of children changes (autoUpdateChildren) or on Initialize. The coloured parts
// below a child (down to, not into, a fader of their own) fade with it, since a widget's visible
// parts sit deeper than its top objects: each from the alpha it had while the fader was last fully
// opaque, so the looks their widget gives them come back; their meshes keep their own active
// state. "alpha" can be tweened by name.
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/TweenTo.h"

enum class FaderObjectType {
    unsupported = 0,
    fader = 1,
    sprite = 2,
    image = 3,
    text = 4,
    text3d = 5,
    textPro = 6,
    text3dPro = 7,
    tkAnimationAdapter = 8,
    tkSprite = 9,
    tkSlicedSprite = 10,
    meshRenderer = 11,
};

class Fader : public engine::Component, public engine::TweenProperties {
  public:
    Fader();

    std::vector<engine::Handle<engine::GameObject>> children;
    bool autoPopulateChildren = false;
    bool autoUpdateChildren = false;
    bool preserveOriginalAlphaOfChildren = false;

    float alpha() const { return alpha_; }
    void SetAlpha(float value);

    // Reads the children, their kinds and recorded alphas again.
    void Initialize();

    FaderObjectType ownType() const { return ownType_; }
    // The kind and recorded alpha of the child at the index (unsupported and 1 past the end).
    FaderObjectType childType(std::size_t index) const;
    float recordedAlpha(std::size_t index) const;
    // -1 for a name no child has.
    int IndexOfChild(const std::string& name) const;

    // The kind of element on an object, in the order of the tests.
    static FaderObjectType FindType(const engine::GameObject& object, bool ownObject);
    // The element's alpha by its kind; 1 for kinds without one.
    static float CurrentAlpha(const engine::GameObject& object, FaderObjectType type);

    void Awake() override;
    void Update() override;

  private:
    static void Apply(engine::GameObject& object, FaderObjectType type, float recorded, float alpha);
    // Reads the coloured parts below the object (not below a fader of their own).
    void AddPartsBelow(const engine::GameObject& object);

    struct Part {
        engine::Handle<engine::GameObject> object;
        FaderObjectType type;
        float recorded;
    };

    float alpha_ = 1;
    FaderObjectType ownType_ = FaderObjectType::unsupported;
    std::vector<FaderObjectType> types_;
    std::vector<float> recorded_;
    std::map<std::string, int> index_;
    std::vector<Part> parts_;
};
