#pragma once
// The guild chat button: opens the guild chat and shows its unread state, the own chat's count or
// the publisher window's unread marker.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiColor.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"

class GuildChatButton : public engine::Component {
  public:
    static constexpr int MAX_NOTIFICATIONS_DISPLAYED = 99;
    static constexpr const char* kComponentType = "GuildChatButton";

    // The publisher window's unread marker and its text.
    engine::Handle<engine::GameObject> NotificationIcon;
    engine::Handle<engine::Label> NotificationText;
    // The own chat's dot and its count.
    engine::Handle<engine::SpriteView> _notificationIcon;
    engine::Handle<engine::Label> _notificationText;
    engine::Color _disconnectedColor{0.6f, 0.6f, 0.6f, 1};
    engine::Color _connectedColor{0.3f, 0.8f, 0.3f, 1};
    engine::Color _notificationColor{0.9f, 0.2f, 0.2f, 1};

    void Start() override;
    void OnDestroy() override;
    // Also on "MY_GUILD_UPDATED", "CHARACTER_TOKEN_UPDATED" and "NEW_GUILD_ACTIVITY".
    void UpdateDisplay();
    // Own chat: the unread count.
    void UpdateNotifications(int count);
    void OnTap();

    // "99+" above 99, empty at 0 or less.
    static std::string CountText(int count);
    // Builds the button's art, dot and marker on its object (a layout adds the type by name).
    void BuildParts();
    static void RegisterComponentType();

  private:
    bool subscribed_ = false;
};
