/*
 * Builds tweens that read a start value from an object and write blended values back to it. The
 * factories wrap a getter and a setter in a ValueTween, which calls the getter once as it begins
 * and the setter on its moves; Path has no start value to read and uses a plain progress tween
 * instead. The functions hold handles rather than references and test them before touching the
 * object, and each tween is also given the object as its target. Nothing moves until the caller
 * plays the tween or puts it in a composite.
 */
#include "engine/TweenTo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/UiImage.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"

namespace engine {
namespace {

// The result refers into v itself, so callers pass a named copy of the vector and must set that
// copy back on the transform for a write to show.
float& AxisOf(Vector3& v, Axis axis) {
    return axis == Axis::X ? v.x : axis == Axis::Y ? v.y : v.z;
}

// A tween of one of an object's transform's vectors; reads and writes nothing once the object is gone.
std::shared_ptr<ValueTween<Vector3>> TransformTween(Transform& transform, Vector3 to, double duration,
                                                    Ease ease, const Vector3& (Transform::*get)() const,
                                                    void (Transform::*set)(Vector3)) {
    // The transform is reached through its object's handle at each call. A captured Transform
    // reference would dangle if the object were destroyed between two frames.
    Handle<GameObject> object = transform.gameObject().handle();
    auto tween = std::make_shared<ValueTween<Vector3>>(
        duration, ease, [object, get]() { return object ? (object->transform().*get)() : Vector3{}; },
        [object, set](const Vector3& v) {
            if (object) (object->transform().*set)(v);
        },
        to);
    tween->SetTarget(transform.gameObject());
    return tween;
}

template <class Widget>
std::shared_ptr<ValueTween<Color>> ColourTween(Widget& widget, Color to, double duration, Ease ease) {
    // The handle is to the widget, while the target set below is its object. If just the widget
    // goes, the tween runs out its time without writing; if the object goes, the tween ends.
    Handle<Widget> target(&widget);
    auto tween = std::make_shared<ValueTween<Color>>(
        duration, ease, [target]() { return target ? target->color() : Color{}; },
        [target](const Color& c) {
            if (target) target->SetColor(c);
        },
        to);
    tween->SetTarget(widget.gameObject());
    return tween;
}

// A tween through a component's named property; one the component does not offer is logged and
// the tween only takes its time.
template <class V, class Entry>
std::shared_ptr<ValueTween<V>> NamedTween(Component& component, const Entry* entry, const std::string& name,
                                          const char* kind, V to, double duration, Ease ease) {
    if (!entry)
        Log::Error(std::string("No ") + kind + " property \"" + name + "\" to tween on " +
                   component.gameObject().Path());
    Handle<Component> target(&component);
    // The functions are copied out of the entry, so adding the same name again later does not
    // change a tween already made. With no entry both stay empty, and the tests in the lambdas
    // below keep them from being called, as calling an empty std::function throws.
    auto get = entry ? entry->get : decltype(entry->get){};
    auto set = entry ? entry->set : decltype(entry->set){};
    auto tween = std::make_shared<ValueTween<V>>(
        duration, ease, [target, get]() { return target && get ? get() : V{}; },
        [target, set](const V& v) {
            if (target && set) set(v);
        },
        to);
    tween->SetTarget(component.gameObject());
    return tween;
}

}  // namespace

void TweenProperties::AddFloatProperty(std::string name, std::function<float()> get,
                                       std::function<void(float)> set) {
    // Adding a name a second time replaces its getter and setter.
    floats_[std::move(name)] = {std::move(get), std::move(set)};
}

void TweenProperties::AddColorProperty(std::string name, std::function<Color()> get,
                                       std::function<void(const Color&)> set) {
    colors_[std::move(name)] = {std::move(get), std::move(set)};
}

const TweenProperties::FloatProperty* TweenProperties::FindFloat(std::string_view name) const {
    // The map compares with std::less<>, so a string_view is looked up without building a string.
    // The name must match exactly, case included.
    const auto it = floats_.find(name);
    return it == floats_.end() ? nullptr : &it->second;
}

const TweenProperties::ColorProperty* TweenProperties::FindColor(std::string_view name) const {
    const auto it = colors_.find(name);
    return it == colors_.end() ? nullptr : &it->second;
}

std::shared_ptr<ValueTween<Vector3>> TweenTo::LocalPosition(Transform& transform, Vector3 to, double duration,
                                                            Ease ease) {
    return TransformTween(transform, to, duration, ease, &Transform::localPosition,
                          &Transform::SetLocalPosition);
}

std::shared_ptr<ValueTween<float>> TweenTo::LocalPosition(Transform& transform, Axis axis, float to,
                                                          double duration, Ease ease) {
    Handle<GameObject> object = transform.gameObject().handle();
    auto tween = std::make_shared<ValueTween<float>>(
        duration, ease,
        [object, axis]() {
            if (!object) return 0.0f;
            Vector3 p = object->transform().localPosition();
            return AxisOf(p, axis);
        },
        [object, axis](const float& value) {
            if (!object) return;
            // The current position is read again on each write and one axis replaced, so an X
            // tween and a Y tween can run on the same object together. Writing back a position
            // saved at the start would undo the other's movement.
            Vector3 p = object->transform().localPosition();
            AxisOf(p, axis) = value;
            object->transform().SetLocalPosition(p);
        },
        to);
    tween->SetTarget(transform.gameObject());
    return tween;
}

std::shared_ptr<ValueTween<Vector3>> TweenTo::LocalScale(Transform& transform, Vector3 to, double duration,
                                                         Ease ease) {
    return TransformTween(transform, to, duration, ease, &Transform::localScale, &Transform::SetLocalScale);
}

std::shared_ptr<ValueTween<Vector3>> TweenTo::LocalRotation(Transform& transform, Vector3 to, double duration,
                                                            Ease ease) {
    // The angles are blended as plain numbers, not along the shortest turn: from z 350 to z 10 a
    // linear tween passes 180 halfway. To go the short way from 350, give 370.
    return TransformTween(transform, to, duration, ease, &Transform::localEulerAngles,
                          &Transform::SetLocalEulerAngles);
}

Vector3 PathThrough3::At(double progress) const {
    // Progress beyond either end is held there, so an ease that overshoots does not carry the
    // object off the curve.
    const double t = std::clamp(progress, 0.0, 1.0);
    const bool first = t < 0.5;
    // A span runs from p1 to p2 and is shaped by its neighbours p0 and p3. The outer neighbour of
    // an end point does not exist, so it is mirrored: start 0 and middle 10 give p0 = -10.
    const Vector3 p0 = first ? start * 2 - middle : start;
    const Vector3 p1 = first ? start : middle;
    const Vector3 p2 = first ? middle : end;
    const Vector3 p3 = first ? end : end * 2 - middle;
    // Each half is stretched to 0..1: t = 0.25 and t = 0.75 both give u = 0.5, in the first and
    // second span. At t = 0.5 the second span starts with u = 0, which is exactly middle.
    const float u = static_cast<float>(first ? t * 2 : t * 2 - 1);
    const float u2 = u * u, u3 = u2 * u;
    // At u = 0 this reduces to p1 and at u = 1 to p2, so the curve passes through all three
    // points. Both spans have the slope (end - start) / 2 at middle, so the direction does not
    // jump there.
    return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * u3) *
           0.5f;
}

std::shared_ptr<Tween> TweenTo::Path(Transform& transform, PathThrough3 path, PathSpace space,
                                     double duration, Ease ease, bool facing) {
    Handle<GameObject> object = transform.gameObject().handle();
    auto tween = Tween::Create(
        duration,
        [object, path, space, facing](double p) {
            if (!object) return;
            Transform& t = object->transform();
            const Vector3 at = path.At(p);
            space == PathSpace::World ? t.SetPosition(at) : t.SetLocalPosition(at);
            if (!facing) return;
            // Toward the next point of the path; at the end, along the last stretch.
            constexpr double kLookAhead = 0.01;
            // Past 0.99 there is no room to look ahead, so the direction is fixed as the one from
            // At(0.99) to end. Otherwise the two points would meet at progress 1 and leave no
            // direction.
            const Vector3 from = p + kLookAhead <= 1 ? at : path.At(1 - kLookAhead);
            const Vector3 to = p + kLookAhead <= 1 ? path.At(p + kLookAhead) : path.end;
            const Vector3 d = to - from;
            // With no movement in x and y there is no angle to take, so the last one is kept.
            if (d.x == 0 && d.y == 0) return;
            Vector3 angles = t.localEulerAngles();
            // Degrees counted from the x axis: d = (1, 1) gives 45 and (0, 1) gives 90. The x and
            // y angles stay as they were.
            angles.z = static_cast<float>(std::atan2(d.y, d.x) * 180 / std::numbers::pi);
            t.SetLocalEulerAngles(angles);
        },
        ease);
    tween->SetTarget(transform.gameObject());
    return tween;
}

std::shared_ptr<ValueTween<Color>> TweenTo::Colour(SpriteView& sprite, Color to, double duration, Ease ease) {
    return ColourTween(sprite, to, duration, ease);
}

std::shared_ptr<ValueTween<Color>> TweenTo::Colour(Label& label, Color to, double duration, Ease ease) {
    return ColourTween(label, to, duration, ease);
}

std::shared_ptr<ValueTween<Color>> TweenTo::Colour(Image& image, Color to, double duration, Ease ease) {
    return ColourTween(image, to, duration, ease);
}

std::shared_ptr<ValueTween<float>> TweenTo::Property(Component& component, const std::string& name, float to,
                                                     double duration, Ease ease) {
    // A cast across to a sibling base, null when the component does not derive from
    // TweenProperties. That case is then handled like an unknown name: logged, with a tween that
    // writes nothing.
    auto* host = dynamic_cast<TweenProperties*>(&component);
    return NamedTween(component, host ? host->FindFloat(name) : nullptr, name, "number", to, duration, ease);
}

std::shared_ptr<ValueTween<Color>> TweenTo::Property(Component& component, const std::string& name, Color to,
                                                     double duration, Ease ease) {
    auto* host = dynamic_cast<TweenProperties*>(&component);
    return NamedTween(component, host ? host->FindColor(name) : nullptr, name, "colour", to, duration, ease);
}

}  // namespace engine
