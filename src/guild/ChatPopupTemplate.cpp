// The built-in templates of the guild chat: the popup, one line row and one member row.
#include "core/LocalizationUtil.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "engine/UiSpriteView.h"
#include "engine/UiTextInput.h"
#include "engine/SlicedArt.h"
#include "guild/ChatPopup.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using Quobbly::Utils::LocalizationUtil;
using templateparts::Child;
using templateparts::RegisterOnce;
using templateparts::Tappable;
using templateparts::Text;

namespace {

constexpr float kListWidth = 7.2f;
// Centred on kListY, the lists reach from -2.2 to 2.6. The badge's lower edge is at 2.65 and the
// input line's upper edge at -2.45, so a change of height has to fit between those two.
constexpr float kListHeight = 4.8f;
// The lists' middle: their top stays under the header's badge and name.
constexpr float kListY = 0.2f;
// Centred at x = 4.0, the member list covers 2.7 to 5.3 and clears the message list, which ends at
// 2.2.
constexpr float kUsersWidth = 2.6f;
// A name line over one line of message; a longer message grows the row.
constexpr float kRowHeight = 1.1f;
constexpr float kSmall = 0.7f;

// Builds an empty row; ChatMessage::Init supplies the texts and the final sizes.
void BuildMessage(GameObject& root) {
    auto& row = root.AddComponent<ChatMessage>();
    auto& layout = root.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Vertical);
    layout.SetSize({kListWidth, kRowHeight});
    row._layout = &layout;
    row._nameText = &Text(root, "NameText", {}, {-kListWidth / 2 + 0.8f, 0.18f, 0});
    row._nameText->SetFontSize(row._nameText->fontSize() * kSmall);
    row._nameText->SetAlignment(engine::TextAlignment::Left);
    // The x given here is only a starting place, since Init moves the label to the right of the
    // measured name. The height of 0.18 matches the name's and is kept.
    row._timeText = &Text(root, "TimeText", {}, {-kListWidth / 2 + 2.4f, 0.18f, 0});
    row._timeText->SetFontSize(row._timeText->fontSize() * 0.55f);
    row._timeText->SetColor({0.7f, 0.7f, 0.7f, 1});
    row._messageText = &Text(root, "MessageText", {}, {0.2f, -0.14f, 0});
    row._messageText->SetFontSize(row._messageText->fontSize() * kSmall);
    // The width set here is the one Init keeps when it fits the height to the text, so it decides
    // how wide a message can be.
    row._messageText->SetSize({kListWidth - 0.4f, 0.4f});
    row._messageText->SetAlignment(engine::TextAlignment::Left);
}

// The label's colour is left alone here because ChatUser::Init sets it from the member's colour
// and status.
void BuildUser(GameObject& root) {
    auto& user = root.AddComponent<ChatUser>();
    user._nameText = &Text(root, "NameText");
    user._nameText->SetFontSize(user._nameText->fontSize() * kSmall);
}

// Builds the object tree and connects each part to the field through which ChatPopup reaches it.
// What belongs to a working chat sits under Content, so that Show can switch it all with one call.
void BuildPopup(GameObject& root) {
    auto& popup = root.AddComponent<ChatPopup>();
    auto& frame = engine::Sliced(root.AddComponent<engine::SpriteView>("guild_chat_frame"));
    frame.SetSize({11.2f, 7.6f});
    frame.SetSliced(true);
    // RefreshUsers reads the number of colours once, on its first run, so the list has to be
    // filled here, before any member row exists.
    popup._userColors = {{0.95f, 0.55f, 0.25f, 1}, {0.45f, 0.8f, 0.95f, 1}, {0.6f, 0.9f, 0.45f, 1},
                         {0.95f, 0.8f, 0.3f, 1},   {0.85f, 0.5f, 0.9f, 1}};

    // The badge sits in the header inside the frame's border, above the lines.
    popup._badgeIcon = &Child("BadgeIcon", root, {-4.55f, 2.95f, 0}).AddComponent<engine::SpriteView>("guildNone");
    // The sprite is a placeholder until StartUp puts in the guild's own icon. The name label below
    // starts empty for the same reason.
    popup._badgeIcon->SetSize({0.6f, 0.6f});
    popup._guildName = &Text(root, "GuildName", {}, {-1.0f, 3.1f, 0});
    GameObject& close = Child("CloseButton", root, {4.75f, 2.95f, 0});
    Tappable(close, {0.6f, 0.6f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
    Text(close, "Label", "X");

    GameObject& connecting = Child("ConnectingLabel", root, {0, 0, 0});
    // Sits beside Content and not inside it, because the two are shown in turn: the label while
    // there is no connection, the content once there is. TryConnecting also reuses it for the
    // error text.
    popup._connectingLabel = &connecting.AddComponent<engine::Label>(LocalizationUtil::LocalizeUI("Connecting..."));

    GameObject& content = Child("Content", root);
    popup._content = &content;

    // The lines on the left.
    GameObject& scrollerObject = Child("Scroller", content, {-1.4f, kListY, 0});
    auto& scroller = scrollerObject.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Vertical);
    scroller.SetSize({kListWidth, kListHeight});
    scroller.SetVisibleLength(kListHeight);
    // Rows beyond the visible length would otherwise be drawn over the header and the input line.
    scroller.SetClipsContent(true);
    GameObject& linesObject = Child("Container", scrollerObject);
    auto& lines = linesObject.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Vertical);
    lines.SetSize({kListWidth, kListHeight});
    lines.spacing = 0.05f;
    // The scroll area moves this object, while the popup adds rows to the layout on it.
    // AddMessageToScroller passes the layout's inner height back as the content length after each
    // new row.
    scroller.SetContent(&linesObject);
    popup._scrollableArea = &scroller;
    popup._container = &lines;

    // The members on the right.
    GameObject& usersDisplay = Child("ChatUsersDisplay", content, {4.0f, kListY, 0});
    // The toggle button switches this object, so the scroll area and all member rows below it
    // appear and vanish together.
    popup._chatUsersDisplay = &usersDisplay;
    auto& usersScroller = Child("UsersScroller", usersDisplay).AddComponent<engine::ScrollArea>(engine::ScrollAxis::Vertical);
    usersScroller.SetSize({kUsersWidth, kListHeight});
    usersScroller.SetVisibleLength(kListHeight);
    GameObject& usersObject = Child("UserContainer", usersScroller.gameObject());
    auto& users = usersObject.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Vertical);
    users.SetSize({kUsersWidth, kListHeight});
    usersScroller.SetContent(&usersObject);
    popup._scrollableAreaUsers = &usersScroller;
    // Rows are taken out of this container and put back in a new order whenever a member's status
    // changes.
    popup._userContainer = &users;

    // The input line and its buttons.
    GameObject& inputObject = Child("TextInput", content, {-1.4f, -2.8f, 0});
    popup._textInput = &inputObject.AddComponent<engine::TextInput>();
    popup._textInput->SetSize({kListWidth, 0.7f});
    popup._textInput->SetPlaceholder(LocalizationUtil::LocalizeUI("Say something..."));
    auto& inputFrame = engine::Sliced(inputObject.AddComponent<engine::SpriteView>("guild_chat_input_frame"));
    inputFrame.SetSize({kListWidth, 0.7f});
    inputFrame.SetSliced(true);
    // Send and Members side by side between the input line and the frame's right edge.
    GameObject& send = Child("SendButton", content, {3.0f, -2.8f, 0});
    // Send covers 2.35 to 3.65 and Members 3.75 to 5.05. That leaves gaps after the input line,
    // which ends at 2.2, and before the frame's edge at 5.6.
    send.AddComponent<engine::SpriteView>("guild_chat_send").SetSize({1.3f, 0.7f});
    // Calls the same method as the Enter key in ChatPopup::Update, so both ways of sending treat
    // blank text alike.
    Tappable(send, {1.3f, 0.7f}).onClick.AddListener(popup, [&popup](engine::Vector2) {
        popup.SendMessage();
    });
    Text(send, "Label", LocalizationUtil::LocalizeUI("Send"));
    GameObject& toggle = Child("UsersButton", content, {4.4f, -2.8f, 0});
    // The button is a child of Content and not of the member list, so it stays in place to bring
    // the list back after hiding it.
    Tappable(toggle, {1.3f, 0.7f}).onClick.AddListener(popup, [&popup](engine::Vector2) {
        popup.ToggleUserDisplayVisibility();
    });
    engine::Sliced(toggle.AddComponent<engine::SpriteView>("btn_blue")).SetSize({1.3f, 0.7f});
    engine::Label& members = Text(toggle, "Label", LocalizationUtil::LocalizeUI("Members"));
    members.SetFontSize(members.fontSize() * 0.8f);
}

}  // namespace

// Ties each template name to its builder. AddMessageToScroller and AddUser create their rows by
// the first two names and add nothing if no object with the expected component comes back.
void ChatPopup::RegisterTemplates() {
    RegisterOnce(kMessageTemplate, &BuildMessage);
    RegisterOnce(kUserTemplate, &BuildUser);
    RegisterOnce(kTemplate, &BuildPopup);
}
