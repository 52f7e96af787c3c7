#pragma once
// The age question. An age button stores the age, sends it to the server and calls the accept
// handler at once; the question closes when the server has answered. The link buttons open the
// code of conduct in the browser, or the publisher's own window on the privacy or terms page.
#include <functional>
#include <string>

#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "ui/LoadingPopup.h"
#include "ui/Popup.h"

class COPPACompliancePopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/COPPACompliancePopup";
    static constexpr const char* kAgePref = "user_age";

    engine::Handle<engine::Label> MessageText;
    std::string trackOrigin;

    using Popup::Init;
    COPPACompliancePopup& Init(const std::string& origin);
    void setOnAcceptAction(std::function<void(int)> handler) { onAccept_ = std::move(handler); }
    void setOnLinkAction(std::function<void(const std::string&)> handler) { onLink_ = std::move(handler); }

    void OnAge1() { SetAge(10); }
    void OnAge2() { SetAge(20); }
    void OnAge3() { SetAge(35); }
    void OnAge4() { SetAge(50); }
    void SetAge(int age);

    void OnEULAClick() { OnLinkAction("eula"); }
    void OnPrivacyClick() { OnLinkAction("privacy"); }
    void OnTermsClick() { OnLinkAction("terms"); }
    void OnLinkAction(const std::string& type);

    static void RegisterTemplate();

  private:
    std::function<void(int)> onAccept_;
    std::function<void(const std::string&)> onLink_;
};
