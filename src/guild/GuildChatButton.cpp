/*
 * Shows or hides the button and keeps its two unread displays apart. With the own chat enabled,
 * the button subscribes to ChatManager and UpdateNotifications draws the dot and count; otherwise
 * UpdateDisplay polls the publisher SDK and draws the marker. Start chooses between them, and
 * UpdateDisplay runs again on the guild messages. BuildParts fills the handles when the component
 * comes from a layout, and each use tests them for null.
 */
#include "guild/GuildChatButton.h"

#include "core/AbstractManagers.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/ComponentTypes.h"
#include "engine/PlayerPrefs.h"
#include "engine/UiButton.h"
#include "guild/ChatManager.h"
#include "guild/GuildManager.h"
#include "platform/QorvaneAPI.h"
#include "records/ServiceConfigData.h"
#include "state/PlayerManager.h"
#include "ui/home/TemplateParts.h"

namespace {

// The shared pointer keeps the record alive while a caller reads it. Null without a player, so
// callers test it first.
std::shared_ptr<const ServiceConfigData> Config() {
    const PlayerManager* player = Managers::Player();
    return player ? player->ConfigData() : nullptr;
}

bool ManualConnection() {
    const auto config = Config();
    return config && config->ManualChatConnectionEnabled;
}

bool OwnChat() {
    const ChatManager* chat = Managers::Chat();
    return chat && chat->IsOwnChatEnabled();
}

}  // namespace

void GuildChatButton::Start() {
    UpdateDisplay();
    for (const char* event : {"MY_GUILD_UPDATED", "CHARACTER_TOKEN_UPDATED", "NEW_GUILD_ACTIVITY"})
        Messenger::AddListener<>(event, Watch(), [this] { UpdateDisplay(); });
    ChatManager* chat = Managers::Chat();
    if (chat && chat->IsOwnChatEnabled()) {
        // subscribed_ records that this call was made, so OnDestroy undoes exactly that, even if
        // the own-chat setting has changed by then.
        chat->SuscribeChatButton(*this);
        subscribed_ = true;
        if (NotificationIcon) NotificationIcon->SetActive(false);
        const bool manual = ManualConnection();
        if (_notificationIcon) {
            // With manual connection the dot is a connection light, visible even with nothing
            // unread. Otherwise it starts hidden in the notification colour, and
            // UpdateNotifications shows it once a count arrives.
            _notificationIcon->SetColor(manual ? (chat->IsConnected() ? _connectedColor : _disconnectedColor)
                                               : _notificationColor);
            _notificationIcon->gameObject().SetActive(manual);
        }
    } else {
        if (_notificationIcon) _notificationIcon->gameObject().SetActive(false);
        if (_notificationText) _notificationText->SetText({});
    }
}

void GuildChatButton::OnDestroy() {
    if (!subscribed_) return;
    if (ChatManager* chat = Managers::Chat()) chat->UnsuscribeChatButton(*this);
}

void GuildChatButton::UpdateDisplay() {
    if (!VyxCore::AbstractManagers::IsReady()) return;
    const auto config = Config();
    // A missing age reads as 0 and so counts as young: with the COPPA flag set in the config, the
    // button stays hidden until an age above 13 is stored.
    const bool young = engine::PlayerPrefs::GetInt("user_age", 0) <= 13;
    const GuildManager* guilds = Managers::Guild();
    const bool own = OwnChat();
    // The own chat stands in for the character token: a guild member with an empty token still
    // sees the button when own chat is on.
    const bool shown = !(young && config && config->GuildChatRequiresCoppa) && guilds && guilds->PlayerHasGuild() &&
                       (!guilds->CharacterToken().empty() || own);
    gameObject().SetActive(shown);
    // Under the own chat the unread state belongs to UpdateNotifications, so the SDK must not
    // redraw the marker here.
    if (!shown || own) return;
    platform::QorvaneAPI* sdk = platform::QorvaneAPI::Current();
    const bool unread = sdk && sdk->IsReady() && sdk->Services() && sdk->Services()->HasUnreadGuildMessages();
    if (NotificationIcon) NotificationIcon->SetActive(unread);
    // The SDK reports a yes or no, not a number, so the text is a fixed "1" or "0".
    if (NotificationText) NotificationText->SetText(unread ? "1" : "0");
}

std::string GuildChatButton::CountText(int count) {
    if (count > MAX_NOTIFICATIONS_DISPLAYED) return std::to_string(MAX_NOTIFICATIONS_DISPLAYED) + "+";
    if (count <= 0) return {};
    return std::to_string(count);
}

// A count changes the dot's colour under manual connection and its visibility otherwise. For
// example, 0 gives a dot in the connected colour in the first case and no dot in the second. The
// publisher's marker is switched off each time so that the two never show together.
void GuildChatButton::UpdateNotifications(int count) {
    if (_notificationIcon) {
        if (ManualConnection()) {
            _notificationIcon->SetColor(count <= 0 ? _connectedColor : _notificationColor);
        } else {
            _notificationIcon->gameObject().SetActive(count > 0);
        }
    }
    if (_notificationText) _notificationText->SetText(CountText(count));
    if (NotificationIcon) NotificationIcon->SetActive(false);
}

void GuildChatButton::OnTap() {
    if (ChatManager* chat = Managers::Chat()) chat->OpenChatPopup();
}

void GuildChatButton::BuildParts() {
    engine::GameObject& object = gameObject();
    GuildChatButton& button = *this;
    constexpr engine::Vector2 kSize{0.7f, 0.7f};
    object.AddComponent<engine::SpriteView>("guild_chat_button").SetSize(kSize);
    templateparts::Tappable(object, kSize).onClick.AddListener(button, [&button](engine::Vector2) { button.OnTap(); });
    engine::GameObject& dot = engine::GameObject::Create("ChatNotification", &object);
    dot.transform().SetLocalPosition({0.3f, 0.3f, 0});
    auto& dotSprite = dot.AddComponent<engine::SpriteView>("notification_dot");
    dotSprite.SetSize({0.35f, 0.35f});
    button._notificationIcon = &dotSprite;
    button._notificationText = &templateparts::Text(dot, "Count", {});
    button._notificationText->SetFontSize(0.6f);
    engine::GameObject& marker = engine::GameObject::Create("NotificationIcon", &object);
    marker.transform().SetLocalPosition({-0.3f, 0.3f, 0});
    marker.AddComponent<engine::SpriteView>("notification_dot").SetSize({0.35f, 0.35f});
    button.NotificationIcon = &marker;
    button.NotificationText = &templateparts::Text(marker, "Text", "0");
    marker.SetActive(false);
}

void GuildChatButton::RegisterComponentType() {
    // Makes repeated calls harmless: the type is registered once under its name.
    if (engine::ComponentTypes::IsRegistered(kComponentType)) return;
    engine::ComponentTypes::Register<GuildChatButton>(
        kComponentType, [](GuildChatButton& button, const nlohmann::json&) { button.BuildParts(); });
}
