/*
 * Builds the age question popup and handles its answers and links. An answer goes through SetAge,
 * which stores the age, sends it through the player's manager and tells the accept callback; the
 * response to that request hides the popup. Links go through OnLinkAction, which opens a page
 * where it can and then tells the link callback.
 */
#include "ui/COPPACompliancePopup.h"

#include "core/AppInfo.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/PlatformUtil.h"
#include "core/SLog.h"
#include "engine/SlicedArt.h"
#include "engine/Templates.h"
#include "engine/UiSpriteView.h"
#include "platform/QorvaneAPI.h"
#include "responses/HeaderResponses.h"
#include "state/PlayerManager.h"
#include "ui/DialogParts.h"
#include "ui/PopupManager.h"

using Quobbly::Utils::LocalizationUtil;

COPPACompliancePopup& COPPACompliancePopup::Init(const std::string& origin) {
    Popup::Init();
    trackOrigin = origin;
    // Returning the popup lets the caller chain further setup onto Init.
    return *this;
}

void COPPACompliancePopup::SetAge(int age) {
    PopupManager* popups = Managers::Popup();
    // With no popup manager the handle stays empty, which is why it is tested before Hide.
    engine::Handle<LoadingPopup> loading =
        popups ? popups->Loading(LocalizationUtil::LocalizeUI("Processing...", "Processing"), {}, {}, true,
                                 false, 100)
               : nullptr;
    PlayerManager* player = Managers::Player();
    if (player) {
        // Stored before the request goes out, so the saved age does not depend on the response.
        player->SaveIntPlayerPref(kAgePref, age);
        // The response can come after the popup is gone, so the callback holds handles and tests
        // each one.
        engine::Handle<COPPACompliancePopup> self(this);
        player->SetPlayerAge(age, [loading, self](SetUserAgeResponse&) {
            if (loading) loading->Hide();
            if (self) self->Hide();
        });
    } else {
        SLog::Default::Error("No player manager to send the age to");
    }
    // Calls a local copy: the callback may replace onAccept_ or bring down the popup while it
    // runs. It does not wait for the response.
    const std::function<void(int)> accept = onAccept_;
    if (accept) accept(age);
}

void COPPACompliancePopup::OnLinkAction(const std::string& type) {
    // "eula" opens the code of conduct in the browser; other types need the mobile interface.
    // Without it no window opens, yet the link callback still hears of the click.
    if (type == "eula") {
        PlatformUtil::OpenWebLinkInBrowser(AppInfo::CodeOfConductUrl());
    } else if (platform::QorvaneAPI* api = platform::QorvaneAPI::Current(); api && api->Mobile()) {
        api->Mobile()->OpenQorvaneWindow(type);
    }
    const std::function<void(const std::string&)> link = onLink_;
    if (link) link(type);
}

void COPPACompliancePopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        COPPACompliancePopup& popup = root.AddComponent<COPPACompliancePopup>();
        // The panel behind the question, its four answers and the three links.
        engine::GameObject& panel = engine::GameObject::Create("Panel", &root);
        panel.transform().SetLocalPosition({0, 0, 0.5f});
        engine::Sliced(panel.AddComponent<engine::SpriteView>("popup_frame")).SetSize({13.0f, 6.4f});
        popup.MessageText = &dialogparts::Text(root, "MessageText", LocalizationUtil::LocalizeUI("How old are you?"));
        popup.MessageText->gameObject().transform().SetLocalPosition({0, 1.6f, 0});
        const auto caption = [](engine::Button& button, const char* sprite, const char* text) {
            // Takes the button's own size, so the art matches the area that can be clicked.
            engine::Sliced(button.gameObject().AddComponent<engine::SpriteView>(sprite)).SetSize(button.size());
            dialogparts::Text(button.gameObject(), "Text", LocalizationUtil::LocalizeUI(text))
                .gameObject()
                .transform()
                .SetLocalPosition({0, 0, -0.1f});
        };
        // The answers stand 3 units apart and centred on 0, from -4.5 to 4.5; a fifth would need
        // new x values for all of them.
        const struct {
            const char* name;
            const char* text;
            float x;
            void (COPPACompliancePopup::*click)();
        } ages[] = {{"Age1", "Under 13", -4.5f, &COPPACompliancePopup::OnAge1},
                    {"Age2", "13 to 24", -1.5f, &COPPACompliancePopup::OnAge2},
                    {"Age3", "25 to 44", 1.5f, &COPPACompliancePopup::OnAge3},
                    {"Age4", "45 or older", 4.5f, &COPPACompliancePopup::OnAge4}};
        // `click` is copied into the handler because the table is local to the builder and gone by
        // the time anyone clicks.
        for (const auto& age : ages)
            caption(dialogparts::Button(root, age.name, {age.x, -0.3f, 0}, popup,
                                        [&popup, click = age.click] { (popup.*click)(); }),
                    "btn_green", age.text);
        const struct {
            const char* name;
            const char* text;
            float x;
            void (COPPACompliancePopup::*click)();
        } links[] = {{"EULA", "Conduct", -3.0f, &COPPACompliancePopup::OnEULAClick},
                     {"Privacy", "Privacy", 0, &COPPACompliancePopup::OnPrivacyClick},
                     {"Terms", "Terms", 3.0f, &COPPACompliancePopup::OnTermsClick}};
        for (const auto& link : links)
            caption(dialogparts::Button(root, link.name, {link.x, -2.2f, 0}, popup,
                                        [&popup, click = link.click] { (popup.*click)(); }),
                    "btn_blue", link.text);
    });
}
