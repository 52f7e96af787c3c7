#pragma once
// An explanatory message of the rumble with a link to a web page (a forum post) that opens in the
// system browser. No dimmed background and no sounds of its own.
#include <string>

#include "engine/Handle.h"
#include "engine/SpriteKinds.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"

class GuildWarInfoPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/GuildWarInfoPopup";

    engine::Handle<engine::SlicedSprite> Frame;
    engine::Handle<engine::Label> Message;
    engine::Handle<engine::Label> LinkText;

    using Popup::Init;
    GuildWarInfoPopup& Init(const std::string& msg, const std::string& linkText, const std::string& linkURL);
    // The link's tap. Only http and https links open; any other, or none, opens nothing.
    void GoToForumPost();
    const std::string& linkURL() const { return _linkURL; }

    static void RegisterTemplate();

  private:
    std::string _linkURL;
};
