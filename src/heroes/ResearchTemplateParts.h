#pragma once
// The pieces the research and mastery layouts are built of: pictures, captions, buttons, gem
// prices and card placeholders.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/SlicedArt.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "ui/home/TemplateParts.h"

namespace researchtemplates::parts {

using engine::GameObject;
using templateparts::Child;
using templateparts::Tappable;
using templateparts::Text;

constexpr engine::Color kPanelTint{0.55f, 0.65f, 1.0f, 0.97f};

inline engine::SpriteView& Picture(GameObject& object, const char* sprite, engine::Vector2 size) {
    auto& view = engine::Sliced(object.AddComponent<engine::SpriteView>(sprite));
    view.SetSize(size);
    return view;
}

inline engine::Label& Caption(GameObject& parent, const char* name, std::string text, engine::Vector3 at,
                       float fontSize = 0) {
    engine::Label& label = Text(parent, name, std::move(text), at);
    if (fontSize > 0) label.SetFontSize(fontSize);
    return label;
}

// A button with its art and caption; the click runs `press`.
template <class Owner>
GameObject& Pressable(GameObject& parent, const char* name, engine::Vector3 at, engine::Vector2 size,
                      const char* sprite, const char* caption, Owner& owner, void (Owner::*press)()) {
    GameObject& button = Child(name, parent, at);
    Picture(button, sprite, size);
    if (caption && *caption) Caption(button, "Label", caption, {0, 0, -0.05f});
    Tappable(button, size).onClick.AddListener(owner, [&owner, press](engine::Vector2) { (owner.*press)(); });
    return button;
}

// A gem price: the text and the gem icon beside it, in a holder placed so that the icon's x (the
// popups move it by the price's digits) lands on the button.
inline void Price(GameObject& parent, std::vector<engine::Handle<engine::Label>>& texts,
           std::vector<engine::Handle<engine::GameObject>>& icons, float holderX, float textX, float iconX) {
    GameObject& holder = Child("Price", parent, {holderX, 0, -0.05f});
    texts.emplace_back(&Caption(holder, "Cost", "0", {textX, 0, 0}, 2.4f));
    GameObject& icon = Child("GemIcon", holder, {iconX, 0, 0});
    Picture(icon, "HardCurrencyIcon", {0.4f, 0.4f});
    icons.emplace_back(&icon);
}

inline GameObject& Proxy(GameObject& parent, const char* name, engine::Vector3 at, float scale) {
    GameObject& proxy = Child(name, parent, at);
    proxy.transform().SetLocalScale({scale, scale, 1});
    return proxy;
}

}  // namespace researchtemplates::parts
