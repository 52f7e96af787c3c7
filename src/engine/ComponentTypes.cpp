/*
 * Turns a component name and a JSON object into a component on a GameObject. One map per process
 * pairs each name with its C++ type and a function that adds the component and then reads its
 * fields. The engine's own widgets go in when the map is first asked for, so a later registration
 * under the same name replaces them. AddTo looks the name up, runs the function and takes the
 * component off again when a field throws.
 */
#include "engine/ComponentTypes.h"

#include <map>

#include "engine/JsonNumber.h"
#include "engine/Log.h"
#include "engine/SpriteKinds.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"

namespace engine {
namespace {

struct Registry {
    // The type serves the reverse lookup in NameOf; AddTo needs only the function.
    struct Entry {
        std::type_index type;
        std::function<Component*(GameObject&, const nlohmann::json&)> add;
    };
    // std::less<> lets find take a string_view without building a string first.
    std::map<std::string, Entry, std::less<>> byName;
};

// An absent key leaves the widget as it was. A key that is present must read: at() throws on a
// value that is no array or is too short, and AddTo catches that.
void ReadWidgetFields(Widget& widget, const nlohmann::json& fields) {
    if (auto size = fields.find("size"); size != fields.end()) {
        widget.SetSize({JsonNumberOrThrow<float>(size->at(0)), JsonNumberOrThrow<float>(size->at(1))});
    }
    if (auto depth = fields.find("depth"); depth != fields.end())
        widget.SetDepth(JsonNumberOrThrow<int>(*depth));
}

// Shared by the four sprite types. A key given as null counts as present, so get<bool>() or
// get<std::string>() throws on it.
void ReadSpriteFields(SpriteView& sprite, const nlohmann::json& fields) {
    ReadWidgetFields(sprite, fields);
    if (auto name = fields.find("sprite"); name != fields.end())
        sprite.SetSpriteName(name->get<std::string>());
    if (auto flip = fields.find("flip_x"); flip != fields.end()) sprite.SetFlipX(flip->get<bool>());
}

void RegisterEngineTypes(Registry& registry) {
    auto put = [&registry](std::string name, std::type_index type, auto add) {
        registry.byName.insert_or_assign(std::move(name), Registry::Entry{type, std::move(add)});
    };
    put("Label", typeid(Label), [](GameObject& object, const nlohmann::json& fields) -> Component* {
        // The component is added before its fields are read, so on an active object Awake runs
        // first and sees the defaults, not the document's values.
        Label& label = object.AddComponent<Label>();
        ReadWidgetFields(label, fields);
        if (auto text = fields.find("text"); text != fields.end()) label.SetText(text->get<std::string>());
        if (auto size = fields.find("font_size"); size != fields.end())
            label.SetFontSize(JsonNumberOrThrow<float>(*size));
        return &label;
    });
    put("SpriteView", typeid(SpriteView), [](GameObject& object, const nlohmann::json& fields) -> Component* {
        SpriteView& sprite = object.AddComponent<SpriteView>();
        ReadSpriteFields(sprite, fields);
        if (auto sliced = fields.find("sliced"); sliced != fields.end())
            sprite.SetSliced(sliced->get<bool>());
        return &sprite;
    });
    put("SlicedSprite", typeid(SlicedSprite),
        [](GameObject& object, const nlohmann::json& fields) -> Component* {
            SlicedSprite& sprite = object.AddComponent<SlicedSprite>();
            ReadSpriteFields(sprite, fields);
            if (auto d = fields.find("dimensions"); d != fields.end())
                sprite.SetDimensions(
                    {JsonNumberOrThrow<float>(d->at(0)), JsonNumberOrThrow<float>(d->at(1))});
            if (auto b = fields.find("borders"); b != fields.end()) {
                // The four numbers are read before SetBorders is called, so a bad one leaves the
                // borders unset rather than half set.
                sprite.SetBorders({JsonNumberOrThrow<float>(b->at(0)), JsonNumberOrThrow<float>(b->at(1)),
                                   JsonNumberOrThrow<float>(b->at(2)), JsonNumberOrThrow<float>(b->at(3))});
            }
            return &sprite;
        });
    put("ClippedSprite", typeid(ClippedSprite),
        [](GameObject& object, const nlohmann::json& fields) -> Component* {
            ClippedSprite& sprite = object.AddComponent<ClippedSprite>();
            ReadSpriteFields(sprite, fields);
            if (auto c = fields.find("clip_top_right"); c != fields.end())
                sprite.SetClipTopRight(
                    {JsonNumberOrThrow<float>(c->at(0)), JsonNumberOrThrow<float>(c->at(1))});
            return &sprite;
        });
    put("TiledSprite", typeid(TiledSprite),
        [](GameObject& object, const nlohmann::json& fields) -> Component* {
            TiledSprite& sprite = object.AddComponent<TiledSprite>();
            ReadSpriteFields(sprite, fields);
            if (auto d = fields.find("dimensions"); d != fields.end())
                sprite.SetDimensions(
                    {JsonNumberOrThrow<float>(d->at(0)), JsonNumberOrThrow<float>(d->at(1))});
            return &sprite;
        });
    put("Button", typeid(Button), [](GameObject& object, const nlohmann::json& fields) -> Component* {
        Button& button = object.AddComponent<Button>();
        ReadWidgetFields(button, fields);
        return &button;
    });
}

// Component types are facts of the program, not state of one engine: one registry per process.
Registry& Types() {
    // Filled through the local r and not through RegisterType, which would call Types() again
    // while this static is still being initialised.
    static Registry registry = [] {
        Registry r;
        RegisterEngineTypes(r);
        return r;
    }();
    return registry;
}

}  // namespace

void ComponentTypes::RegisterType(std::string name, std::type_index type, Add add) {
    Types().byName.insert_or_assign(std::move(name), Registry::Entry{type, std::move(add)});
}

bool ComponentTypes::IsRegistered(std::string_view name) {
    const auto& byName = Types().byName;
    return byName.find(name) != byName.end();
}

// Scans the whole map for the exact type; a derived type does not match its base. A type
// registered under two names gives the first in string order, "Card" before "CardView".
std::optional<std::string> ComponentTypes::NameOf(const std::type_info& type) {
    for (const auto& [name, entry] : Types().byName) {
        if (entry.type == std::type_index(type)) return name;
    }
    return std::nullopt;
}

Component* ComponentTypes::AddTo(GameObject& object, std::string_view name, const nlohmann::json& fields) {
    const auto& byName = Types().byName;
    auto it = byName.find(name);
    if (it == byName.end()) {
        Log::Error("Component type '" + std::string(name) + "' is not registered; left out of " +
                   object.name());
        return nullptr;
    }
    // Tells afterwards whether the failed function got as far as adding its component.
    const std::size_t before = object.AllComponents().size();
    try {
        // Fields that are no object (null, an array, a number) become an empty object, so each
        // lookup misses and the component keeps its defaults.
        return it->second.add(object, fields.is_object() ? fields : nlohmann::json::object());
    } catch (const std::exception& e) {
        Log::Error("Component '" + std::string(name) + "' of " + object.name() +
                   " did not read its fields: " + e.what());
        auto all = object.AllComponents();
        // An unchanged count means nothing was added; without the test a component the object
        // already had would be removed.
        if (all.size() > before) DestroyImmediate(all.back());
        return nullptr;
    }
}

}  // namespace engine
