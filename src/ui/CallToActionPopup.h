#pragma once
// The call-to-action dialog: a title, a text, an action button (with an optional picture or
// template beside the text), an optional cancel button and an optional close button. Without a
// picture and without a template the frame closes in by half a unit at top and bottom.
#include <functional>
#include <string>
#include <vector>

#include "assets/AssetPrefab.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiSpriteView.h"
#include "ui/Popup.h"

class CallToActionPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/CallToActionPopup";
    // Where the action button sits with and without the cancel button beside it.
    static constexpr float kActionXWithCancel = 1.7f;
    static constexpr float kActionXAlone = 3.0f;
    using ActionHandler = std::function<void(CallToActionPopup&)>;

    engine::Handle<engine::Button> ActionButton;
    engine::Handle<engine::Label> Title;
    engine::Handle<engine::Label> Message;
    std::vector<engine::Handle<engine::Label>> ActionTexts;
    engine::Handle<engine::SpriteView> ActionImage;
    engine::Handle<AssetPrefab> ActionPrefab;
    engine::Handle<engine::GameObject> Panel;
    engine::Handle<engine::LayoutContainer> Frame;
    engine::Handle<engine::GameObject> CancelButton;
    std::vector<engine::Handle<engine::Label>> CancelTexts;
    engine::Handle<engine::GameObject> CloseButton;
    engine::Handle<engine::GameObject> QorvButton;
    bool DontHideOnAction = false;

    using Popup::Init;
    CallToActionPopup& Init(const std::string& title, const std::string& message,
                            const std::string& actionText, const std::string& imageName,
                            const std::string& templateName, bool dontHideOnAction, bool showCancelButton,
                            const std::string& cancelText, bool showCloseButton);
    void setOnAction(ActionHandler handler) { onAction_ = std::move(handler); }
    void OnAction();
    // Opens the publisher's panel (the publisher bridge listens) and closes.
    void ShowQorvPopup();

    static void RegisterTemplate();

  private:
    ActionHandler onAction_;
    int actionListener_ = 0;
};
