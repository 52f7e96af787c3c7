/*
 * Shows a message with an optional progress bar and converts between the caller's units and the
 * bar's fraction. Init stores the maximum that both Value methods scale by, so it has to run
 * before progress is set.
 */
#include "ui/LoadingPopup.h"

#include <algorithm>

#include "core/SLog.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"

LoadingPopup& LoadingPopup::Init(const std::string& text, bool showProgress, float maximum) {
    Popup::Init();
    // In the template the progress text is a child of the bar's object, so it is hidden along with
    // the bar.
    if (ProgressBar) ProgressBar->gameObject().SetActive(showProgress);
    maximum_ = maximum;
    PopAnimation = TPopAnimation::None;
    if (Message) Message->SetText(text);
    return *this;
}

float LoadingPopup::Value() const {
    // A bar at 0.5 with a maximum of 50 reads as 25; without a bar the result is 0.
    return ProgressBar ? ProgressBar->value() * maximum_ : 0.0f;
}

void LoadingPopup::Value(float value) {
    // A maximum of 0 would divide by zero, so the bar is set to 0 instead. For 60 out of 50 the
    // bar is handed 1.2, while the text below is capped at 50.
    if (ProgressBar) ProgressBar->SetValue(maximum_ != 0 ? value / maximum_ : 0.0f);
    if (ProgressText)
        ProgressText->SetText(logtext::ToText(std::min(maximum_, value)) + "/" + logtext::ToText(maximum_));
}

void LoadingPopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        LoadingPopup& popup = root.AddComponent<LoadingPopup>();
        popup.LoadingWheel =
            &engine::GameObject::Create("LoadingWheel", &root).AddComponent<engine::SpriteView>("load_wheel");
        popup.Message = &engine::GameObject::Create("Message", &root).AddComponent<engine::Label>();
        engine::GameObject& bar = engine::GameObject::Create("ProgressBar", &root);
        bar.transform().SetLocalPosition({0, -1.2f, 0});
        popup.ProgressBar = &bar.AddComponent<engine::ProgressBar>();
        popup.ProgressBar->SetSize({4, 0.4f});
        popup.ProgressText = &engine::GameObject::Create("Text", &bar).AddComponent<engine::Label>();
    });
}
