/*
 * Opens the guild chat, fills it and keeps it current. Show either goes straight to
 * OnConnectedShow or enters a retry loop through TryConnecting and RetryLater. Once connected, the
 * popup sets itself up once, lists the members, and starts a routine that waits for the player's
 * join time before asking the chat manager for the stored lines. UpdateChat picks the unseen
 * messages from each batch and hands them to AddMessageToScroller, which holds them until the join
 * time is known and then turns them into rows. The member rows and the lines share one colour per
 * user id, set when the member's row is made.
 */
#include "guild/ChatPopup.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "core/DateTimeUtils.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/PlayerText.h"
#include "core/SLog.h"
#include "engine/Input.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "guild/ChatManager.h"
#include "guild/GuildManager.h"
#include "platform/ChatService.h"
#include "records/ServiceGuildIconData.h"

namespace {

engine::Color Faded(engine::Color color) {
    color.a = 0.3f;
    return color;
}

double Now() {
    return ChatManager::DateTimeToUnixTimestamp(engine::Time::NowLocal());
}

// The sender id "<name>{#}<user id>", split at its last separator so that a name holding the
// separator cannot pose as another user id. False for any other form.
bool SplitSender(const std::string& sender, std::string& name, int& userId) {
    // With "Ann{#}7{#}42" the last separator wins, which gives the name "Ann{#}7" and the user id
    // 42.
    const auto at = sender.rfind(ChatManager::CHAT_CODE);
    if (at == std::string::npos) return false;
    const std::string id = sender.substr(at + std::char_traits<char>::length(ChatManager::CHAT_CODE));
    // The digits are checked first because std::stoi would accept leading spaces, a sign, or
    // trailing text after a number. The lambda takes unsigned char because std::isdigit is
    // undefined for negative values.
    if (id.empty() || !std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isdigit(c); }))
        return false;
    // A run of digits too long for an int still passes the check above, and std::stoi then throws
    // out_of_range. The sender is then refused like any other malformed id.
    try {
        userId = std::stoi(id);
    } catch (const std::exception&) {
        return false;
    }
    name = sender.substr(0, at);
    return true;
}

}  // namespace

// Fills a new row or refills a recycled one, so every label is set again. The texts go in first
// because the sizes below are measured from them.
void ChatMessage::Init(const std::string& name, const std::string& message, double timestamp, engine::Color color) {
    if (_timeText) _timeText->SetText({});
    if (_nameText) {
        _nameText->SetText(PlayerText::Neutralise(name));
        _nameText->SetColor(color);
    }
    if (_messageText) _messageText->SetText(PlayerText::Neutralise(message));
    // RefreshTime subtracts this field from the current time, so it has to be set before the call.
    Timestamp = timestamp;
    RefreshTime(Now());
    if (!_messageText || !_nameText) return;
    const float messageHeight = _messageText->preferredHeight();
    // The width stays fixed and only the height follows the text, so a long message grows
    // downwards instead of sideways.
    _messageText->SetSize({_messageText->size().x, messageHeight});
    const float nameWidth = _nameText->preferredWidth();
    _nameText->SetSize({nameWidth, _nameText->size().y});
    if (_timeText) {
        const engine::Vector3 namePos = _nameText->transform().localPosition();
        const engine::Vector3 timePos = _timeText->transform().localPosition();
        // The name label's position is its centre, so half the width is taken off to find its left
        // edge. A name at x = -2 with width 3 starts at -3.5 and ends at -0.5, which puts the time
        // at 0.5.
        const float left = namePos.x - nameWidth / 2;
        _timeText->transform().SetLocalPosition({left + nameWidth + TIME_TEXT_OFFSET, timePos.y, timePos.z});
    }
    if (_layout) _layout->Reshape({0, 0}, {0, messageHeight - LAYOUT_OFFSET}, false);
}

void ChatMessage::RefreshTime(double now) {
    if (_timeText) _timeText->SetText(DateTimeUtils::DaysHoursAndMinutesInTimestamp(now - Timestamp));
}

// A member starts as offline, in the faded colour, until a status update for this id arrives.
void ChatUser::Init(const std::string& name, const std::string& id, engine::Color color) {
    name_ = name;
    id_ = id;
    if (_nameText) _nameText->SetText(PlayerText::Neutralise(name));
    online_ = false;
    onlineColor_ = color;
    offlineColor_ = Faded(color);
    current_ = offlineColor_;
    if (_nameText) _nameText->SetColor(current_);
}

// Only kChatOnline counts as online; any other status shows the member as offline.
void ChatUser::UpdateMembersStatus(int status) {
    online_ = status == platform::kChatOnline;
    current_ = online_ ? onlineColor_ : offlineColor_;
    if (_nameText) _nameText->SetColor(current_);
}

void ChatPopup::Show() {
    ChatManager* chat = Managers::Chat();
    const bool connected = chat && chat->IsConnected();
    if (_content) _content->SetActive(connected);
    if (_connectingLabel) _connectingLabel->gameObject().SetActive(!connected);
    // Shown first: the retry waits on this object, which is inactive until then.
    Popup::Show();
    if (connected) {
        OnConnectedShow();
    } else {
        TryConnecting();
    }
}

// Reached from Show when the connection is already up, or from TryConnecting once a retry finds it
// up. StartUp has to run before RefreshUsers, which does nothing until the popup is initialised.
void ChatPopup::OnConnectedShow() {
    ChatManager* chat = Managers::Chat();
    // The attempts are counted per outage: a later one gets its own ten.
    _connectionAttempts = 0;
    if (!_initialized) StartUp();
    RefreshUsers();
    if (chat) {
        chat->SetOnlineStatus(platform::kChatOnline);
        chat->ClearNotifications();
    }
    _pendingStoredMessages = true;
    StartPendingRoutines();
}

void ChatPopup::OnShow() {
    Popup::OnShow();
    StartPendingRoutines();
}

// The popup manager may show this popup a few frames after Show (another one still hiding); its
// routines start once it is active.
void ChatPopup::StartPendingRoutines() {
    // The flags stay set when the popup is not active yet, and OnShow calls this again to pick
    // them up.
    if (!gameObject().activeInHierarchy()) return;
    if (_pendingStoredMessages) {
        _pendingStoredMessages = false;
        // Showing the popup again while an earlier load still waits would leave two routines
        // delivering the stored messages, so the older one is stopped.
        if (_storedMessages.IsRunning()) StopCoroutine(_storedMessages);
        _storedMessages = StartCoroutine(LoadStoredMessagesRoutine());
    }
    if (_pendingRetry) {
        _pendingRetry = false;
        StartCoroutine(RetryLater());
    }
}

// Runs once per popup object, on the first connected show. The counter set to 0 here is what
// UpdateChat compares message ids with, so the first batch counts as new.
void ChatPopup::StartUp() {
    const GuildManager* guilds = Managers::Guild();
    _guild = guilds ? guilds->Guild : nullptr;
    if (_textInput) _textInput->SetText({}, false);
    if (_guildName) _guildName->SetText(_guild ? PlayerText::Neutralise(_guild->Name) : std::string());
    if (_badgeIcon && guilds && _guild) _badgeIcon->SetSpriteName(guilds->GetIcon(_guild->Icon)->Name + LARGE_SUBFIX);
    _lastMsgDisplayed = 0;
    _initialized = true;
}

// One step of the retry loop. It runs at once on Show and then every kRetrySeconds: the calls at
// 0, 3, ... 27 seconds each ask for a connection, and the eleventh, at about 30 seconds, finds the
// limit of ten reached and shows the error instead.
void ChatPopup::TryConnecting() {
    ChatManager* chat = Managers::Chat();
    if (chat && chat->IsConnected()) {
        if (_content) _content->SetActive(true);
        if (_connectingLabel) _connectingLabel->gameObject().SetActive(false);
        OnConnectedShow();
        return;
    }
    if (_connectionAttempts >= MAX_CONNECTION_ATTEMPTS) {
        if (_connectingLabel) _connectingLabel->SetText(Quobbly::Utils::LocalizationUtil::LocalizeUI("Connection Error"));
        return;
    }
    ++_connectionAttempts;
    if (chat) chat->Connect();
    // The retry goes through a flag because the popup may not be active yet, in which case OnShow
    // starts the wait.
    _pendingRetry = true;
    StartPendingRoutines();
}

engine::Routine ChatPopup::RetryLater() {
    co_yield engine::WaitForSeconds(kRetrySeconds);
    TryConnecting();
}

void ChatPopup::Hide() {
    if (_textInput) _textInput->Blur();
    if (ChatManager* chat = Managers::Chat()) chat->SetOnlineStatus(platform::kChatOffline);
    Popup::Hide();
}

void ChatPopup::Update() {
    if (!IsVisible()) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Return) || engine::Input::GetKeyDown(engine::KeyCode::KeypadEnter))
        SendMessage();
    if (_currentRefreshTimeForMessages > REFRESH_TIME_FOR_MESSAGES) {
        RefreshMessageTimes();
    } else {
        _currentRefreshTimeForMessages += engine::Time::deltaTime();
    }
}

// One reading of the clock serves all rows, so their ages agree. Resetting the counter also makes
// a call from outside Update restart the 60-second wait.
void ChatPopup::RefreshMessageTimes() {
    _currentRefreshTimeForMessages = 0;
    const double now = Now();
    for (const auto& row : _currentChatMessages)
        if (row) row->RefreshTime(now);
}

void ChatPopup::SendMessage() {
    if (!_textInput) return;
    const std::string typed = _textInput->text();
    // An empty text counts as blank too, since std::all_of is true for an empty range. A text with
    // other characters is sent as typed, with its outer spaces.
    const bool blank = std::all_of(typed.begin(), typed.end(), [](unsigned char c) { return std::isspace(c); });
    if (!blank) {
        if (ChatManager* chat = Managers::Chat()) chat->SendChatMessage(typed);
    }
    _textInput->SetText({});
}

void ChatPopup::ToggleUserDisplayVisibility() {
    if (_chatUsersDisplay) _chatUsersDisplay->SetActive(!_chatUsersDisplay->activeSelf());
}

// Works in three waits: until the popup is visible, until the join time is known, and until the
// stored channel exists. The manager is fetched again after each wait because it may have gone in
// the meantime; the wait conditions also end when it is null, so the routine cannot hang on a
// missing manager.
engine::Routine ChatPopup::LoadStoredMessagesRoutine() {
    engine::WaitUntil visible([this] { return IsVisible(); });
    co_yield visible;
    ChatManager* chat = Managers::Chat();
    if (!chat) co_return;
    // 0 means the join time has not been read yet. The value 1, used when the feed holds no join,
    // passes the wait below and lets every line with a real timestamp through.
    if (chat->GuildTimestamp == 0) {
        SLog::Manager::Error("Failed to obtain the correct Guild Timestamp, forcing a refresh.");
        StartCoroutine(chat->PopulateGuildTimestamp());
    }
    engine::WaitUntil joinKnown([] {
        const ChatManager* manager = Managers::Chat();
        return !manager || manager->GuildTimestamp != 0;
    });
    co_yield joinKnown;
    chat = Managers::Chat();
    if (!chat) co_return;
    // Has to come before LoadStoredMessages, so that the stored lines are filtered at once instead
    // of being held.
    TakeJoinTime(chat->GuildTimestamp);
    engine::WaitUntil populated([] {
        const ChatManager* manager = Managers::Chat();
        return !manager || manager->IsStoredChannelPopulated();
    });
    co_yield populated;
    chat = Managers::Chat();
    if (!chat) co_return;
    chat->LoadStoredMessages();
    RefreshMessageTimes();
}

void ChatPopup::TakeJoinTime(std::int64_t timestamp) {
    _guildTimestamp = timestamp;
    std::vector<Line> held;
    // The held lines are moved out first, because AddMessageToScroller may append to _heldLines
    // while this loop runs. They are replayed in the order they came.
    held.swap(_heldLines);
    for (const Line& line : held) AddMessageToScroller(line);
}

// Takes the whole message list of the channel and shows only its tail. With 40 shown last, a last
// id of 43 and five messages, fresh is 3 and first is 2, so indexes 2 to 4 are added. An unchanged
// id gives fresh 0 and adds nothing; if fewer messages are held than are new, all of them are
// taken.
void ChatPopup::UpdateChat(const std::vector<std::string>& senders, const std::vector<std::string>& messages,
                           int lastMessageId) {
    const std::size_t count = std::min(senders.size(), messages.size());
    int fresh = lastMessageId - _lastMsgDisplayed;
    // A channel whose numbering restarted: everything it holds is new.
    if (fresh < 0) fresh = static_cast<int>(count);
    const std::size_t first = count >= static_cast<std::size_t>(fresh) ? count - fresh : 0;
    for (std::size_t i = first; i < count; ++i) {
        const std::string& message = messages[i];
        if (message.empty()) continue;
        // With exceptions switched off, text that is not JSON gives a discarded value, which is
        // not an object and so is skipped below.
        const nlohmann::json read = nlohmann::json::parse(message, nullptr, false);
        if (!read.is_object() || !read.contains("msg") || !read["msg"].is_string()) {
            SLog::Manager::Warn("ChatPopup | a chat line that does not read was skipped");
            continue;
        }
        const auto stamp = read.find("timestamp");
        // A line without a numeric timestamp gets 0, which is earlier than any known join time, so
        // AddMessageToScroller drops it.
        const double timestamp = stamp != read.end() && stamp->is_number() ? stamp->get<double>() : 0.0;
        AddMessageToScroller({senders[i], read["msg"].get<std::string>(), timestamp});
    }
    // Moves on even when lines were skipped, so an unreadable line is not tried again with the
    // next batch.
    _lastMsgDisplayed = lastMessageId;
}

void ChatPopup::AddMessageToScroller(const Line& line) {
    std::string name;
    int userId = 0;
    if (!SplitSender(line.sender, name, userId)) {
        SLog::Manager::Warn("ChatPopup | a chat line from a sender id without a user id was skipped");
        return;
    }
    // Senders are checked before this point, so only lines that can be shown take up room in the
    // held list.
    if (_guildTimestamp == 0) {
        _heldLines.push_back(line);
        return;
    }
    // Messages from before the player joined the guild are left out.
    if (line.timestamp < static_cast<double>(_guildTimestamp)) return;
    if (!_container) return;

    engine::Handle<ChatMessage> row;
    if (static_cast<int>(_currentChatMessages.size()) <= MAX_MESSAGES) {
        engine::GameObject* made = engine::Templates::Instantiate(kMessageTemplate, &_container->gameObject());
        row = made ? made->GetComponent<ChatMessage>() : nullptr;
    } else {
        // Past MAX_MESSAGES the oldest row is taken out of the container and refilled, so the
        // number of row objects stops growing. It is added again at the end as the newest line.
        row = _currentChatMessages.front();
        _currentChatMessages.erase(_currentChatMessages.begin());
        if (row) _container->Remove(row->gameObject());
    }
    if (!row) return;
    if (_currentChatMessages.size() < static_cast<std::size_t>(MIN_MESSAGES_TO_SCROLL) && _scrollableArea)
        _scrollableArea->SetValue(MAX_SCROLL_PERCENT, false);
    // Lines that all fit count as read to the bottom, so the view follows once they no longer fit.
    const float position = _scrollableArea && _scrollableArea->scrollableLength() > 0 ? _scrollableArea->value()
                                                                                      : MAX_SCROLL_PERCENT;

    const auto colour = _colorById.find(userId);
    // The row is initialised before its height is read, because Init reshapes the layout to fit
    // the message. An author without a member row gets white.
    row->Init(name, line.msg, line.timestamp, colour != _colorById.end() ? colour->second : engine::Color{1, 1, 1, 1});
    const float height = row->_layout ? row->_layout->size().y : 0.6f;
    _container->AddFixedSize(row->gameObject(), {_container->size().x, height});
    _container->Refresh();
    _currentChatMessages.push_back(row);

    if (_scrollableArea) {
        _scrollableArea->SetContentLength(_container->innerHeight());
        // The position was read before the row was added, since the longer content changes what it
        // means. A reader at 0.8 or further down is taken to the new line; one who has scrolled up
        // stays put.
        if (position >= AUTO_SCROLL_TOLERANCE) _scrollableArea->SetValue(MAX_SCROLL_PERCENT, false);
    }
}

// Can run on every connected show: rows are made only for user ids not yet listed, while the
// friend list is rebuilt in full.
void ChatPopup::RefreshUsers() {
    if (!_initialized) return;
    if (!_usersCreated) {
        _usersCreated = true;
        _colorIndex = 0;
        _maxAmountOfColors = _userColors.size();
    }
    if (!_guild || !_guild->Members()) return;
    _friendsIds.clear();
    for (const ServiceGuildMemberData& member : *_guild->Members()) {
        if (!_usersByGuildMembers.count(member.UserID)) AddUser(member);
        // Uses the same id format as the member rows, because UpdateMembersStatus finds a row by
        // comparing the complete id.
        _friendsIds.push_back(ChatManager::FormatMemberId(member.Name.value_or(""), member.UserID));
    }
    if (ChatManager* chat = Managers::Chat()) chat->AddFriends(_friendsIds);
}

void ChatPopup::AddUser(const ServiceGuildMemberData& member) {
    if (!_userContainer) return;
    engine::GameObject* made = engine::Templates::Instantiate(kUserTemplate, &_userContainer->gameObject());
    ChatUser* row = made ? made->GetComponent<ChatUser>() : nullptr;
    if (!row) return;
    // The colours are dealt out in turn and start over at the end, so with five colours the sixth
    // member shares the first one's.
    if (_colorIndex >= _maxAmountOfColors) _colorIndex = 0;
    const engine::Color colour = _maxAmountOfColors > 0 ? _userColors[_colorIndex] : engine::Color{1, 1, 1, 1};
    _colorById[member.UserID] = colour;
    const std::string name = member.Name.value_or("");
    row->Init(name, ChatManager::FormatMemberId(name, member.UserID), colour);
    ++_colorIndex;
    _chatUsers.emplace_back(row);
    _usersByGuildMembers[member.UserID] = row;
    _userContainer->AddFixedSize(*made, {_userContainer->size().x, 0.5f});
    _userContainer->Refresh();
    if (_scrollableAreaUsers) _scrollableAreaUsers->SetContentLength(_userContainer->innerHeight());
}

// Rebuilds the list order on each status change: all rows leave the container and return with the
// online members first, each group sorted by name. With Bob and Cy online and Ann offline, the
// order is Bob, Cy, Ann.
void ChatPopup::UpdateMembersStatus(const std::string& userId, int status) {
    if (_chatUsers.empty() || !_userContainer) return;
    std::vector<ChatUser*> online;
    std::vector<ChatUser*> offline;
    for (const auto& handle : _chatUsers) {
        ChatUser* row = handle.get();
        if (!row) continue;
        _userContainer->Remove(row->gameObject());
        if (row->Id() == userId) row->UpdateMembersStatus(status);
        (row->GetOnlineStatus() ? online : offline).push_back(row);
    }
    const auto byName = [](const ChatUser* a, const ChatUser* b) { return a->GetUserName() < b->GetUserName(); };
    std::stable_sort(online.begin(), online.end(), byName);
    std::stable_sort(offline.begin(), offline.end(), byName);
    for (auto* part : {&online, &offline})
        for (ChatUser* row : *part) _userContainer->AddFixedSize(row->gameObject(), {_userContainer->size().x, 0.5f});
    _userContainer->Refresh();
}

// Reads the container rather than _chatUsers, which keeps the order of creation and not the order
// on screen.
std::vector<ChatUser*> ChatPopup::UserRows() const {
    std::vector<ChatUser*> rows;
    if (!_userContainer) return rows;
    for (const auto& item : _userContainer->items())
        if (item.object)
            if (ChatUser* row = item.object->GetComponent<ChatUser>()) rows.push_back(row);
    return rows;
}
