/*
 * Fills a small message popup and hands its link to the browser when the link line is tapped. Init
 * stores the address that GoToForumPost later opens, so it has to run before the popup is shown.
 */
#include "guild/war/GuildWarInfoPopup.h"

#include "core/PlatformUtil.h"
#include "engine/Log.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "ui/home/TemplateParts.h"

GuildWarInfoPopup& GuildWarInfoPopup::Init(const std::string& msg, const std::string& linkText,
                                           const std::string& linkURL) {
    // The base Init comes first, so the background and sound settings below hold whatever it sets.
    Popup::Init();
    Background = engine::Color(0, 0, 0, 0);
    ShowSound.clear();
    HideSound.clear();
    if (Message) Message->SetText(msg);
    if (LinkText) LinkText->SetText(linkText);
    _linkURL = linkURL;
    return *this;
}

void GuildWarInfoPopup::GoToForumPost() {
    engine::Log::Info("Go to forum post: " + _linkURL);
    // Refuses, with a warning, any link that is not http or https; an empty one is ignored.
    PlatformUtil::OpenWebLinkInBrowser(_linkURL);
}

void GuildWarInfoPopup::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, [](engine::GameObject& root) {
        using engine::GameObject;
        using templateparts::Child;
        using templateparts::Tappable;
        using templateparts::Text;
        auto& popup = root.AddComponent<GuildWarInfoPopup>();
        popup.Stackable = true;
        auto& frame = Child("Frame", root, {0, 0, 1}).AddComponent<engine::SlicedSprite>();
        frame.SetSpriteName("dialog_blue");
        // These are pixels, 100 to a world unit: 8 by 4.4 units. The close button at 3.7, 1.9
        // therefore sits at the top right corner, which is at 4, 2.2.
        frame.SetDimensions({800, 440});
        popup.Frame = &frame;
        popup.Message = &Text(root, "Message", {}, {0, 0.7f, 0});
        popup.Message->SetFontSize(2.6f);
        GameObject& link = Child("Link", root, {0, -1.1f, -0.1f});
        popup.LinkText = &Text(link, "LinkText", {}, {0, 0, 0});
        popup.LinkText->SetColor(engine::Color(0.4f, 0.7f, 1, 1));
        // The tap area has a fixed size on the parent object, so it does not depend on the length
        // of the link text.
        Tappable(link, {5.0f, 0.7f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.GoToForumPost(); });
        GameObject& close = Child("CloseButton", root, {3.7f, 1.9f, -0.5f});
        engine::Sliced(close.AddComponent<engine::SpriteView>("btn_red")).SetSize({0.7f, 0.7f});
        Text(close, "Label", "X", {0, 0, -0.01f});
        Tappable(close, {0.7f, 0.7f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
    });
}
