// Countdown texts, layers, sorting and shaders of ScreenUtil.
#include "core/ScreenUtil.h"

#include <functional>
#include <optional>

#include "core/LocalizationUtil.h"
#include "core/SLog.h"
#include "core/StringFormat.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/SortingLayer.h"
#include "engine/UiLabel.h"

namespace Quobbly::Utils {

namespace {

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kHour = 3600;

// Visits the object before its children, depth first.
void ForTree(engine::GameObject& object, bool withChildren,
             const std::function<void(engine::GameObject&)>& f) {
    f(object);
    if (!withChildren) return;
    for (engine::GameObject* child : object.Children()) ForTree(*child, true, f);
}

// The first layer met in depth-first order wins: the object's renderer, then its label, then the
// children. A tree with neither at any depth gives no value.
std::optional<std::string> SortingLayerOf(const engine::GameObject& object) {
    if (const auto* renderer = object.GetComponent<engine::Renderer>()) return renderer->sortingLayerName();
    if (const auto* text = object.GetComponent<engine::Label>())
        return engine::SortingLayer::IDToName(text->sortingLayerID());
    for (const engine::GameObject* child : object.Children())
        if (auto name = SortingLayerOf(*child)) return name;
    return std::nullopt;
}

}  // namespace

void ScreenUtil::ShowCountdown(engine::Label* TimerText, std::int64_t timeRemaining,
                               std::string_view expiredText, std::string_view prefix, bool longFormat,
                               bool useColor) {
    if (!TimerText) return;
    // Read before any change, so that the colours set below keep the label's present transparency.
    const float alpha = TimerText->color().a;
    if (timeRemaining <= 0) {
        TimerText->SetText(std::string(expiredText));
        if (useColor) TimerText->SetColor(kRed.WithAlpha(alpha));
        return;
    }
    const std::int64_t days = timeRemaining / kDay;
    // Remainders split the time into units: 93784 seconds become 1 day, 2 hours, 3 minutes and 4
    // seconds.
    const std::int64_t hours = timeRemaining % kDay / kHour;
    const std::int64_t minutes = timeRemaining % kHour / 60;
    const std::int64_t seconds = timeRemaining % 60;
    std::string text;
    // Under a day the clock form is used, 7384 seconds giving "02:03:04". From one day on, minutes
    // and seconds are dropped, so 89999 seconds, a day and 59:59, read as one day without hours.
    if (days == 0) {
        text = StringFormat::Format("{0:D2}:{1:D2}:{2:D2}", hours, minutes, seconds);
    } else if (hours == 0) {
        const char* format = days == 1 ? (longFormat ? "{0} day left" : "{0} day")
                                       : (longFormat ? "{0} days left" : "{0} days");
        // The text is localized with {0} still in it and filled afterwards, so the lookup does not
        // vary with the number of days beyond one or several.
        text = StringFormat::Format(LocalizationUtil::LocalizeUI(format), days);
    } else if (longFormat) {
        text = StringFormat::Format("{0}d {1}h ", days, hours) + LocalizationUtil::LocalizeUI("left");
    } else {
        text = StringFormat::Format("{0}d {1}h", days, hours);
    }
    if (!prefix.empty()) text = std::string(prefix) + " " + text;
    TimerText->SetText(std::move(text));
    if (!useColor) return;
    // Each limit belongs to the calmer colour: 7199 is red, 7200 yellow, 43199 yellow and 43200
    // white.
    const engine::Color colour = timeRemaining < 2 * kHour    ? kRed
                                 : timeRemaining < 12 * kHour ? kYellow
                                                              : kWhite;
    TimerText->SetColor(colour.WithAlpha(alpha));
}

void ScreenUtil::SetLayer(engine::GameObject* object, std::string_view layerName, bool withChildren) {
    if (!object) return;
    const int layer = engine::LayerMask::NameToLayer(layerName);
    // A negative index means the engine knows no such name; the object then keeps its layer.
    if (layer < 0) {
        SLog::Default::Warn("ScreenUtil | SetLayer | no layer named \"" + std::string(layerName) + "\"");
        return;
    }
    SetLayer(object, layer, withChildren);
}

// An index outside 0 to 31 is ignored without a warning, unlike an unknown name.
void ScreenUtil::SetLayer(engine::GameObject* object, int layer, bool withChildren) {
    if (!object || layer < 0 || layer > 31) return;
    if (withChildren)
        object->SetLayerRecursively(layer);
    else
        object->SetLayer(layer);
}

void ScreenUtil::SetSortingLayer(engine::GameObject* object, std::string_view layerName, bool withChildren) {
    if (!object) return;
    const int id = engine::SortingLayer::NameToID(layerName);
    ForTree(*object, withChildren, [id](engine::GameObject& o) {
        if (auto* renderer = o.GetComponent<engine::Renderer>())
            renderer->SetSortingLayerID(id);
        else if (auto* text = o.GetComponent<engine::Label>())
            text->SetSortingLayerID(id);
    });
}

std::string ScreenUtil::GetSortingLayer(const engine::GameObject* object, std::string_view def) {
    if (!object) return std::string(def);
    return SortingLayerOf(*object).value_or(std::string(def));
}

// Numbers the tree depth first and returns the last order used, from which the next sibling
// continues. With order 5 and incrementChildren, a first child gets 6, its own child 7 and the
// second child 8, and 8 is returned; without incrementChildren all stay at 5. Children that draw
// nothing use up a number too.
int ScreenUtil::SetSortingOrder(engine::GameObject* object, int order, bool withChildren,
                                bool incrementChildren) {
    if (!object) return order;
    if (auto* renderer = object->GetComponent<engine::Renderer>())
        renderer->SetSortingOrder(order);
    else if (auto* text = object->GetComponent<engine::Label>())
        text->SetSortingOrder(order);
    if (!withChildren) return order;
    for (engine::GameObject* child : object->Children()) {
        if (incrementChildren) ++order;
        order = SetSortingOrder(child, order, true, incrementChildren);
    }
    return order;
}

// Holds replacement materials by shader name, then by the material replaced; shared by the whole
// process until ClearCustomMaterials.
ScreenUtil::CustomMaterials& ScreenUtil::_customMaterials() {
    static CustomMaterials materials;
    return materials;
}

// Swaps the renderer's material for a cached copy under the other shader. The source itself is not
// changed, so other renderers that share it keep their look, and renderers with the same source
// and shader get the same copy.
void ScreenUtil::SetShader(engine::Renderer* renderer, std::string_view shaderName) {
    if (!renderer) return;
    const engine::MaterialPtr source = renderer->sharedMaterial();
    if (!source) {
        engine::Log::Warning("Can't set shader: missing material in " + renderer->gameObject().name());
        return;
    }
    const std::string current = source->shader() ? source->shader()->name() : std::string();
    if (source->shader() && current == shaderName) return;
    CustomMaterials& custom = _customMaterials();
    MaterialMap& under = custom[std::string(shaderName)];
    engine::MaterialPtr& copy = under[source];
    if (!copy) {
        copy = std::make_shared<engine::Material>(*source);
        copy->SetShader(engine::Shader::Find(shaderName));
    }
    // The copy leads back to its source under the source's shader.
    const engine::MaterialPtr replacement = copy;
    // Setting material M from shader A to B stores M's copy under B, and M under A with that copy
    // as its key. Setting A later thus restores M instead of making another copy.
    custom[current].try_emplace(replacement, source);
    renderer->SetSharedMaterial(replacement);
}

void ScreenUtil::SetGreyShader(engine::Renderer* renderer) {
    SetShader(renderer, engine::Shader::kSpriteGreyscale);
}

void ScreenUtil::SetHitFlashShader(engine::Renderer* renderer) {
    SetShader(renderer, engine::Shader::kSpriteHitFlash);
}

void ScreenUtil::SetAdditiveShader(engine::Renderer* renderer) {
    SetShader(renderer, engine::Shader::kSpriteAdditive);
}

void ScreenUtil::SetBlendShader(engine::Renderer* renderer) {
    SetShader(renderer, engine::Shader::kSpriteBlend);
}

// Drops the ways back as well: a renderer that still has a copy gets a further copy, not its first
// material, when its old shader is set again.
void ScreenUtil::ClearCustomMaterials() {
    _customMaterials().clear();
}

}  // namespace Quobbly::Utils
