/*
 * Builds a dialog once as a registered template and then fills each instance through Init. The
 * template creates the parts and stores handles to them on the popup; Init writes the texts,
 * decides which parts are visible, fits the frame to its content and wires the action button.
 * Cancel and close only hide the popup, while the action button runs the caller's handler first
 * and hides afterwards unless told to stay. Handles are tested before use in Init, so a layout
 * that lacks some parts still works.
 */
#include "ui/CallToActionPopup.h"

#include "core/Messenger.h"
#include "engine/SlicedArt.h"
#include "engine/Templates.h"
#include "engine/UiSpriteView.h"
#include "ui/DialogParts.h"

namespace {

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Writes one text to a whole group of labels, skipping handles that are empty.
void SetTexts(const std::vector<engine::Handle<engine::Label>>& labels, const std::string& text) {
    for (const auto& label : labels)
        if (label) label->SetText(text);
}

// The picture row above the message, which the frame drops when there is no picture.
constexpr engine::Vector3 kPictureAt{0, 0.75f, 0};
constexpr float kMessageY = -0.45f;

// The large currency pictures callers name as an action's picture.
void RegisterCurrencyPicture(const char* name, const char* sprite) {
    // Makes repeated registration harmless. The builder keeps the bare `sprite` pointer, so
    // callers must pass text that outlives the template, such as a literal.
    if (engine::Templates::IsRegistered(name)) return;
    engine::Templates::Register(name, [sprite](engine::GameObject& root) {
        root.AddComponent<engine::SpriteView>(sprite).SetSize({1.1f, 1.1f});
    });
}

// A button's shape, the size of its rectangle, under its text.
void Face(engine::Button& button, const char* sprite) {
    // Reads the button's size at this moment, so any SetSize on the button has to come before this
    // call.
    engine::Sliced(button.gameObject().AddComponent<engine::SpriteView>(sprite)).SetSize(button.size());
}

}  // namespace

// Can run again on the same popup: the click listener is replaced, and the texts and the
// visibility of the optional parts are set anew from the arguments.
CallToActionPopup& CallToActionPopup::Init(const std::string& title, const std::string& message,
                                           const std::string& actionText, const std::string& imageName,
                                           const std::string& templateName, bool dontHideOnAction,
                                           bool showCancelButton, const std::string& cancelText,
                                           bool showCloseButton) {
    Popup::Init();
    if (Title) Title->SetText(title);
    if (Message) Message->SetText(message);
    SetTexts(ActionTexts, actionText);
    SetTexts(CancelTexts, cancelText);
    // Hidden on each Init, so whoever wants this button must activate it afterwards.
    SetShown(QorvButton.get(), false);

    if (ActionImage) {
        SetShown(&ActionImage->gameObject(), !imageName.empty());
        // A sprite of the image's own collection; the name alone until a collection is set.
        if (!imageName.empty() && !ActionImage->SetSprite(imageName)) ActionImage->SetSpriteName(imageName);
    }
    if (ActionPrefab) {
        // The template is loaded into a holder at the same spot as the picture, so a caller
        // normally names one or the other.
        SetShown(&ActionPrefab->gameObject(), !templateName.empty());
        if (!templateName.empty())
            ActionPrefab->LoadAsset(templateName, 0, std::string(AssetPrefab::DefaultPrefix),
                                    std::string(AssetPrefab::DefaultLoadingPath));
    }
    // Only with neither picture nor template is the row above the message given up.
    if (imageName.empty() && templateName.empty() && Frame) {
        if (ActionImage) SetShown(&ActionImage->gameObject(), false);
        Frame->Reshape({0, 0.5f}, {0, -0.5f}, true);
    }
    // Must follow the reshape, because the background is sized from the frame: 0.3 units of border
    // on each side. An untouched 9 by 5 frame gives 9.6 by 5.6, the size the template starts with.
    if (Frame)
        if (auto* face = Frame->gameObject().GetComponent<engine::SpriteView>())
            face->SetSize({Frame->size().x + 0.6f, Frame->size().y + 0.6f});

    if (ActionButton) {
        // Drops the listener of an earlier Init; otherwise one click would run OnAction twice.
        ActionButton->onClick.RemoveListener(actionListener_);
        actionListener_ = ActionButton->onClick.AddListener(*this, [this](engine::Vector2) { OnAction(); });
        engine::Transform& at = ActionButton->transform();
        const engine::Vector3 p = at.localPosition();
        // Only x moves, to 1.7 beside the cancel button or 3.0 without it; the height and depth of
        // the layout are kept.
        at.SetLocalPosition({showCancelButton ? kActionXWithCancel : kActionXAlone, p.y, p.z});
    }
    DontHideOnAction = dontHideOnAction;
    SetShown(CancelButton.get(), showCancelButton);
    SetShown(CloseButton.get(), showCloseButton);
    return *this;
}

// The handler is called through a local copy, so it may replace the stored one or destroy the
// popup while it runs. For the same reason the watch is asked before any member is read again.
void CallToActionPopup::OnAction() {
    const engine::LifetimeWatch self = Watch();
    const ActionHandler handler = onAction_;
    if (handler) handler(*this);
    if (self.Alive() && !DontHideOnAction) Hide();
}

void CallToActionPopup::ShowQorvPopup() {
    Messenger::Broadcast<>("DISPLAY_QORV_PANEL");
    Hide();
}

// The two pictures are registered before the early return, each with its own check, so they don't
// depend on whether the dialog is already known.
void CallToActionPopup::RegisterTemplate() {
    RegisterCurrencyPicture("Prefabs/SoftCurrencyIconLarge", "coin_icon");
    RegisterCurrencyPicture("Prefabs/HardCurrencyIconLarge", "gem_icon");
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        CallToActionPopup& popup = root.AddComponent<CallToActionPopup>();
        engine::GameObject& panel = engine::GameObject::Create("Panel", &root);
        popup.Panel = panel.handle();
        engine::GameObject& frameObject = engine::GameObject::Create("Frame", &panel);
        auto& frame = frameObject.AddComponent<engine::LayoutContainer>();
        frame.SetSize({9.0f, 5.0f});
        popup.Frame = &frame;
        engine::Sliced(frameObject.AddComponent<engine::SpriteView>("dialog_blue")).SetSize({9.6f, 5.6f});
        engine::GameObject& title = engine::GameObject::Create("Title", &frameObject);
        title.transform().SetLocalPosition({0, 2.0f, 0});
        popup.Title = &title.AddComponent<engine::Label>();
        popup.Message = &dialogparts::Text(frameObject, "Message");
        popup.Message->transform().SetLocalPosition({0, kMessageY, 0});
        popup.Message->SetSize({8.2f, 1.8f});
        engine::GameObject& image = engine::GameObject::Create("ActionImage", &frameObject);
        image.transform().SetLocalPosition(kPictureAt);
        popup.ActionImage = &image.AddComponent<engine::SpriteView>();
        engine::GameObject& prefab = engine::GameObject::Create("ActionPrefab", &frameObject);
        prefab.transform().SetLocalPosition(kPictureAt);
        popup.ActionPrefab = &prefab.AddComponent<AssetPrefab>();
        // The click does nothing yet; Init attaches OnAction.
        auto& action =
            dialogparts::Button(frameObject, "ActionButton", {kActionXWithCancel, -2.0f, 0}, popup, [] {});
        popup.ActionButton = &action;
        Face(action, "btn_green");
        popup.ActionTexts.push_back(&dialogparts::Text(action.gameObject(), "Text"));
        // Placed at -1.7, the mirror of the action button's x when both are shown.
        auto& cancel = dialogparts::Button(frameObject, "CancelButton", {-1.7f, -2.0f, 0}, popup,
                                           [&popup] { popup.Hide(); });
        popup.CancelButton = cancel.gameObject().handle();
        Face(cancel, "btn_blue");
        popup.CancelTexts.push_back(&dialogparts::Text(cancel.gameObject(), "Text"));
        auto& close = dialogparts::Button(frameObject, "CloseButton", {4.2f, 2.2f, 0}, popup,
                                          [&popup] { popup.Hide(); });
        // Shrunk before Face, which copies this size to the sprite.
        close.SetSize({0.8f, 0.8f});
        Face(close, "btn_blue");
        dialogparts::Text(close.gameObject(), "Text", "X");
        popup.CloseButton = close.gameObject().handle();
        auto& qorv = dialogparts::Button(frameObject, "QorvButton", {0, -2.0f, 0}, popup,
                                         [&popup] { popup.ShowQorvPopup(); });
        popup.QorvButton = qorv.gameObject().handle();
        Face(qorv, "btn_blue");
    });
}
