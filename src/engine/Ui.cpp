/*
 * Resolves scene paths to objects, then drives or reads the widgets on them. The path overloads of
 * Tap and LabelText only look the object up and hand it to the object overloads, which log and
 * fail when the component they need is missing. Tap and PressBack go through the current engine's
 * input, so their effect comes in later frames, while Click has done its work when it returns.
 */
#include "engine/Ui.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiWidget.h"

namespace engine {

namespace {
// Finds inactive objects as well, unlike IsShown, so a hidden button is still found by Click and
// it is the button's own checks that turn the click down.
GameObject* FindLogged(std::string_view path, const char* what) {
    GameObject* object = GameObject::FindByPath(path, true);
    if (!object) Log::Error(std::string(what) + ": no object at " + std::string(path));
    return object;
}
}  // namespace

bool Ui::Tap(std::string_view path) {
    GameObject* object = FindLogged(path, "Tap");
    return object && Tap(*object);
}

bool Ui::Tap(const GameObject& object) {
    Widget* widget = nullptr;
    // The first widget that takes raycasts wins, so with a plain label ahead of a button on the
    // same object the tap aims at the button's rectangle.
    for (Widget* w : object.GetComponents<Widget>())
        if (w->raycastTarget()) {
            widget = w;
            break;
        }
    if (!widget) widget = object.GetComponent<Widget>();
    if (!widget) {
        Log::Error("Tap: no widget on " + object.Path());
        return false;
    }
    if (widget->rect().width <= 0 || widget->rect().height <= 0) {
        Log::Error("Tap: the widget on " + object.Path() + " has an empty rectangle");
        return false;
    }
    Engine::Current().input().Tap(UICamera::WorldToTouch(widget->gameObject(), widget->WorldCenter()));
    return true;
}

bool Ui::Click(std::string_view path) {
    GameObject* object = FindLogged(path, "Click");
    if (!object) return false;
    Button* button = object->GetComponent<Button>();
    if (!button) {
        Log::Error("Click: no button on " + object->Path());
        return false;
    }
    // A refusal by the button comes back as false with no log line from here, unlike the two
    // failures above.
    return button->Click();
}

std::optional<std::string> Ui::LabelText(std::string_view path) {
    GameObject* object = FindLogged(path, "LabelText");
    if (!object) return std::nullopt;
    return LabelText(*object);
}

std::optional<std::string> Ui::LabelText(const GameObject& object) {
    Label* label = object.GetComponent<Label>();
    if (!label) label = object.GetComponentInChildren<Label>();
    if (!label) {
        Log::Error("LabelText: no label on " + object.Path());
        return std::nullopt;
    }
    return label->text();
}

void Ui::PressBack() {
    Engine::Current().input().PressBack();
}

bool Ui::IsShown(std::string_view path) {
    // Absence is an ordinary answer here, so the lookup bypasses FindLogged and writes no error.
    return GameObject::FindByPath(path, false) != nullptr;
}

}  // namespace engine
