#include "ui/COPPACompliancePopup.h"

#include "core/AppInfo.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/PlatformUtil.h"
#include "core/SLog.h"
#include "engine/Templates.h"
#include "platform/QorvaneAPI.h"
#include "responses/HeaderResponses.h"
#include "state/PlayerManager.h"
#include "ui/DialogParts.h"
#include "ui/PopupManager.h"

using Quobbly::Utils::LocalizationUtil;

COPPACompliancePopup& COPPACompliancePopup::Init(const std::string& origin) {
    Popup::Init();
    trackOrigin = origin;
    return *this;
}

void COPPACompliancePopup::SetAge(int age) {
    PopupManager* popups = Managers::Popup();
    engine::Handle<LoadingPopup> loading =
        popups ? popups->Loading(LocalizationUtil::LocalizeUI("Processing...", "Processing"), {}, {}, true,
                                 false, 100)
               : nullptr;
    PlayerManager* player = Managers::Player();
    if (player) {
        player->SaveIntPlayerPref(kAgePref, age);
        engine::Handle<COPPACompliancePopup> self(this);
        player->SetPlayerAge(age, [loading, self](SetUserAgeResponse&) {
            if (loading) loading->Hide();
            if (self) self->Hide();
        });
    } else {
        SLog::Default::Error("No player manager to send the age to");
    }
    const std::function<void(int)> accept = onAccept_;
    if (accept) accept(age);
}

void COPPACompliancePopup::OnLinkAction(const std::string& type) {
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
        popup.MessageText = &dialogparts::Text(root, "MessageText");
        const struct {
            const char* name;
            float x;
            void (COPPACompliancePopup::*click)();
        } ages[] = {{"Age1", -4.5f, &COPPACompliancePopup::OnAge1},
                    {"Age2", -1.5f, &COPPACompliancePopup::OnAge2},
                    {"Age3", 1.5f, &COPPACompliancePopup::OnAge3},
                    {"Age4", 4.5f, &COPPACompliancePopup::OnAge4}};
        for (const auto& age : ages)
            dialogparts::Button(root, age.name, {age.x, -0.5f, 0}, popup,
                                [&popup, click = age.click] { (popup.*click)(); });
        const struct {
            const char* name;
            float x;
            void (COPPACompliancePopup::*click)();
        } links[] = {{"EULA", -3.0f, &COPPACompliancePopup::OnEULAClick},
                     {"Privacy", 0, &COPPACompliancePopup::OnPrivacyClick},
                     {"Terms", 3.0f, &COPPACompliancePopup::OnTermsClick}};
        for (const auto& link : links)
            dialogparts::Button(root, link.name, {link.x, -2.5f, 0}, popup,
                                [&popup, click = link.click] { (popup.*click)(); });
    });
}
