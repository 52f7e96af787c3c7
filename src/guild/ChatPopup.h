#pragma once
// The own guild chat: the guild's name and badge, the lines with their authors, colours and ages,
// an input line and the member list with who is online. Kept by the chat manager, which feeds it
// new lines and status changes; while not connected it retries the connection itself.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiColor.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "engine/UiSpriteView.h"
#include "engine/UiTextInput.h"
#include "records/ServiceGuildData.h"
#include "ui/Popup.h"

// One line of the chat.
class ChatMessage : public engine::Component {
  public:
    static constexpr float LAYOUT_OFFSET = 0.7f;
    static constexpr float TIME_TEXT_OFFSET = 1.0f;

    engine::Handle<engine::Label> _nameText;
    engine::Handle<engine::Label> _messageText;
    engine::Handle<engine::Label> _timeText;
    engine::Handle<engine::LayoutContainer> _layout;
    double Timestamp = 0;

    // `line` is the line as read: "msg" and "timestamp".
    void Init(const std::string& name, const std::string& message, double timestamp, engine::Color color);
    void RefreshTime(double now);
};

// One member of the guild in the member list.
class ChatUser : public engine::Component {
  public:
    engine::Handle<engine::Label> _nameText;

    void Init(const std::string& name, const std::string& id, engine::Color color);
    void UpdateMembersStatus(int status);
    const std::string& Id() const { return id_; }
    const std::string& GetUserName() const { return name_; }
    bool GetOnlineStatus() const { return online_; }
    const engine::Color& CurrentColor() const { return current_; }

  private:
    engine::Color onlineColor_;
    engine::Color offlineColor_;
    engine::Color current_;
    std::string name_;
    std::string id_;
    bool online_ = false;
};

class ChatPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/ChatPopup";
    static constexpr const char* kMessageTemplate = "Prefabs/Popups/GuildChatMessage";
    static constexpr const char* kUserTemplate = "Prefabs/Popups/GuildChatUser";
    static constexpr int MAX_MESSAGES = 100;
    static constexpr int MIN_MESSAGES_TO_SCROLL = 2;
    static constexpr float AUTO_SCROLL_TOLERANCE = 0.8f;
    static constexpr float MAX_SCROLL_PERCENT = 1.0f;
    static constexpr int MAX_CONNECTION_ATTEMPTS = 10;
    static constexpr double REFRESH_TIME_FOR_MESSAGES = 60.0;
    static constexpr double kRetrySeconds = 3.0;
    static constexpr const char* LARGE_SUBFIX = "_lrg";

    engine::Handle<engine::GameObject> _content;
    engine::Handle<engine::Label> _connectingLabel;
    engine::Handle<engine::LayoutContainer> _container;
    engine::Handle<engine::ScrollArea> _scrollableArea;
    engine::Handle<engine::LayoutContainer> _userContainer;
    engine::Handle<engine::ScrollArea> _scrollableAreaUsers;
    engine::Handle<engine::GameObject> _chatUsersDisplay;
    engine::Handle<engine::TextInput> _textInput;
    engine::Handle<engine::Label> _guildName;
    engine::Handle<engine::SpriteView> _badgeIcon;
    std::vector<engine::Color> _userColors;

    static void RegisterTemplates();

    void Show() override;
    void Hide() override;
    void Update() override;
    void OnShow() override;
    void TryConnecting();
    void SendMessage();
    void ToggleUserDisplayVisibility();

    // From the chat manager.
    void UpdateChat(const std::vector<std::string>& senders, const std::vector<std::string>& messages,
                    int lastMessageId);
    void UpdateMembersStatus(const std::string& userId, int status);
    void RefreshUsers();

    // What the popup shows.
    const std::vector<engine::Handle<ChatMessage>>& Messages() const { return _currentChatMessages; }
    // The member rows in list order.
    std::vector<ChatUser*> UserRows() const;
    int ConnectionAttempts() const { return _connectionAttempts; }
    std::int64_t JoinTimestamp() const { return _guildTimestamp; }
    std::size_t HeldLineCount() const { return _heldLines.size(); }

  private:
    struct Line {
        std::string sender;
        std::string msg;
        double timestamp = 0;
    };

    void StartUp();
    void StartPendingRoutines();
    void OnConnectedShow();
    void RefreshMessageTimes();
    void AddMessageToScroller(const Line& line);
    engine::Routine RetryLater();
    engine::Routine LoadStoredMessagesRoutine();
    void AddUser(const ServiceGuildMemberData& member);
    void TakeJoinTime(std::int64_t timestamp);

    std::shared_ptr<const ServiceGuildData> _guild;
    bool _initialized = false;
    int _lastMsgDisplayed = 0;
    std::int64_t _guildTimestamp = 0;
    std::vector<engine::Handle<ChatMessage>> _currentChatMessages;
    std::vector<engine::Handle<ChatUser>> _chatUsers;
    bool _usersCreated = false;
    std::map<int, engine::Handle<ChatUser>> _usersByGuildMembers;
    std::map<int, engine::Color> _colorById;
    std::size_t _colorIndex = 0;
    std::size_t _maxAmountOfColors = 0;
    std::vector<std::string> _friendsIds;
    int _connectionAttempts = 0;
    double _currentRefreshTimeForMessages = 0;
    // Lines that came before the join time was known; shown once it is.
    std::vector<Line> _heldLines;
    engine::RoutineHandle _storedMessages;
    bool _pendingStoredMessages = false;
    bool _pendingRetry = false;
};
