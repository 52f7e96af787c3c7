#pragma once
// Tweens of a property: the local position (whole, or one axis), scale and rotation of a transform,
// the colour of a sprite, an image or a text, and a named number or colour property that a component offers
// through TweenProperties. The start value is read when the tween begins (for an item of a chain,
// when its step begins); a relative tween ends at start + the given value. Each tween's target is
// the object it changes, so Tween::StopAll and Tween::IsTweening find it, and it ends once that
// object is gone.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Tween.h"
#include "engine/UiColor.h"
#include "engine/Vector.h"

namespace engine {

class Component;
class Image;
class Label;
class SpriteView;
class Transform;

template <class V>
class ValueTween : public Tween {
  public:
    using Getter = std::function<V()>;
    using Setter = std::function<void(const V&)>;

    ValueTween(double duration, Ease ease, Getter get, Setter set, V to)
        : Tween(duration, ease), get_(std::move(get)), set_(std::move(set)), to_(to), end_(to) {}

    // The end value is added to the start value.
    ValueTween& SetRelative(bool relative) {
        relative_ = relative;
        return *this;
    }
    const V& from() const { return from_; }
    // The value the tween ends at (known once it has begun when relative).
    const V& end() const { return end_; }

  protected:
    void OnBeginValues() override {
        if (!get_) return;
        from_ = get_();
        end_ = relative_ ? from_ + to_ : to_;
    }
    void OnMove(double time) override {
        if (!set_) return;
        const float p = static_cast<float>(EasedProgress(time));
        set_(from_ + (end_ - from_) * p);
    }

  private:
    Getter get_;
    Setter set_;
    V to_;
    V from_{};
    V end_;
    bool relative_ = false;
};

// Colours add, subtract and scale channel by channel in tweens.
inline Color operator+(const Color& a, const Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline Color operator-(const Color& a, const Color& b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
inline Color operator*(const Color& c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}

enum class Axis { X, Y, Z };

// A curve through three points: a Catmull-Rom spline, the ends' outer controls mirrored, each
// half of the progress covering one span.
struct PathThrough3 {
    Vector3 start, middle, end;
    Vector3 At(double progress) const;
};

enum class PathSpace { World, Local };

// The named properties a component offers to tweens (the names a tween engine finds by reflection:
// "Value", "Color"), each written through its setter. A component derives from it beside Component
// and adds its properties when it is made.
class TweenProperties {
  public:
    virtual ~TweenProperties() = default;
    void AddFloatProperty(std::string name, std::function<float()> get, std::function<void(float)> set);
    void AddColorProperty(std::string name, std::function<Color()> get,
                          std::function<void(const Color&)> set);

  private:
    friend class TweenTo;
    struct FloatProperty {
        std::function<float()> get;
        std::function<void(float)> set;
    };
    struct ColorProperty {
        std::function<Color()> get;
        std::function<void(const Color&)> set;
    };
    const FloatProperty* FindFloat(std::string_view name) const;
    const ColorProperty* FindColor(std::string_view name) const;
    std::map<std::string, FloatProperty, std::less<>> floats_;
    std::map<std::string, ColorProperty, std::less<>> colors_;
};

class TweenTo {
  public:
    static std::shared_ptr<ValueTween<Vector3>> LocalPosition(Transform& transform, Vector3 to,
                                                              double duration, Ease ease = Ease::Linear);
    static std::shared_ptr<ValueTween<float>> LocalPosition(Transform& transform, Axis axis, float to,
                                                            double duration, Ease ease = Ease::Linear);
    static std::shared_ptr<ValueTween<Vector3>> LocalScale(Transform& transform, Vector3 to, double duration,
                                                           Ease ease = Ease::Linear);
    // Euler angles in degrees.
    static std::shared_ptr<ValueTween<Vector3>> LocalRotation(Transform& transform, Vector3 to,
                                                              double duration, Ease ease = Ease::Linear);
    static std::shared_ptr<ValueTween<Color>> Colour(SpriteView& sprite, Color to, double duration,
                                                     Ease ease = Ease::Linear);
    static std::shared_ptr<ValueTween<Color>> Colour(Label& label, Color to, double duration,
                                                     Ease ease = Ease::Linear);
    static std::shared_ptr<ValueTween<Color>> Colour(Image& image, Color to, double duration,
                                                     Ease ease = Ease::Linear);
    // Along the path (in world or parent space); facing: the z angle follows the path's direction.
    static std::shared_ptr<Tween> Path(Transform& transform, PathThrough3 path, PathSpace space,
                                       double duration, Ease ease = Ease::Linear, bool facing = false);
    // A property the component does not offer logs an error; the tween then only takes its time.
    static std::shared_ptr<ValueTween<float>> Property(Component& component, const std::string& name,
                                                       float to, double duration, Ease ease = Ease::Linear);
    static std::shared_ptr<ValueTween<Color>> Property(Component& component, const std::string& name,
                                                       Color to, double duration, Ease ease = Ease::Linear);
};

}  // namespace engine
