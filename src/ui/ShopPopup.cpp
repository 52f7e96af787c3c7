/*
 * Prepares the shop popup and registers the template that builds it with a title and a close
 * button. Init stores what the caller asked for in fields, and a reminder shared by the shop
 * popups runs after one has been shown.
 */
#include "ui/ShopPopup.h"

#include "core/LocalizationUtil.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "engine/UiSpriteView.h"
#include "ui/home/TemplateParts.h"

// Apart from the title this just records the request; no tab is switched and no scrolling starts
// here. Returning the popup lets the caller chain further calls.
ShopPopup& ShopPopup::Init(const StoreNavigationData& navigation, ShopTab tab, bool fullScreen,
                           std::shared_ptr<const ServiceStoreItemData> scrollTo, bool animateScroll) {
    Popup::Init();
    Navigation = navigation;
    Tab = tab;
    FullScreen = fullScreen;
    ScrollTo = std::move(scrollTo);
    AnimateScroll = animateScroll;
    if (Title) Title->SetText(Quobbly::Utils::LocalizationUtil::LocalizeUI("Shop"));
    return *this;
}

namespace {

// A local static is built on first use, so the reminder can be set at any point of start-up.
std::function<void()>& AfterShowReminder() {
    static std::function<void()> reminder;
    return reminder;
}

}  // namespace

// Replaces the previous reminder; an empty function turns it off.
void ShopPopup::SetAfterShowReminder(std::function<void()> reminder) { AfterShowReminder() = std::move(reminder); }

void ShopPopup::OnAfterShow() {
    Popup::OnAfterShow();
    if (AfterShowReminder()) AfterShowReminder()();
}

void ShopPopup::RegisterTemplate() {
    // Makes a repeated registration do nothing.
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        ShopPopup& popup = root.AddComponent<ShopPopup>();
        popup.Title = &engine::GameObject::Create("Title", &root).AddComponent<engine::Label>();
        // Until the shop's tabs fill it, the player closes it again.
        engine::GameObject& close = templateparts::Child("CloseButton", root, {3.0f, 1.5f, -0.1f});
        close.AddComponent<engine::SpriteView>("btn_red").SetSize({0.6f, 0.6f});
        templateparts::Text(close, "Label", "X");
        templateparts::Tappable(close, {0.6f, 0.6f}).onClick.AddListener(popup, [&popup](engine::Vector2) {
            popup.Hide();
        });
    });
}
