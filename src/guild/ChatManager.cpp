/*
 * Keeps the player connected to the chat channel of their guild and tracks which messages are
 * unread. A loaded screen or regained focus leads through CheckConnection to Connect, which starts
 * ConnectRoutine; that waits for a guild, opens a client and waits for the channel to arrive. The
 * client's callbacks move the connection state and report new messages, which go to the chat popup
 * when it is visible and otherwise to the buttons as a count. The last read message ID lives in
 * PlayerPrefs, so the count carries over between runs.
 */
#include "guild/ChatManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/AppInfo.h"
#include "core/DateTimeUtils.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "guild/ChatPopup.h"
#include "guild/GuildChatButton.h"
#include "guild/GuildManager.h"
#include "platform/QorvaneAPI.h"
#include "records/IPlayerIdentity.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceGuildActivityData.h"
#include "responses/GuildResponses.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"

namespace {

// Shared by the waiting routine, the request's wrapper and the reply callback, so it lives until
// the last of them lets go.
struct FeedState {
    bool ended = false;
    std::vector<std::shared_ptr<ServiceGuildActivityData>> feed;
};

// Runs the feed request; `ended` stays false when a screen change stops it first.
engine::Routine FetchFeed(engine::Routine request, std::shared_ptr<FeedState> state) {
    // An invalid request is not waited on and counts as ended with an empty feed.
    if (request.IsValid()) co_yield std::move(request);
    state->ended = true;
}

// Falls back to the static identity while there is no player manager.
int PlayerUserId() {
    if (const PlayerManager* player = Managers::Player()) return player->UserID();
    return PlayerIdentity::UserID();
}

bool HasGuild() {
    const GuildManager* guilds = Managers::Guild();
    return guilds && guilds->PlayerHasGuild();
}

}  // namespace

void ChatManager::Startup() {
    // The guard keeps a second Startup from adding a second listener.
    if (!_screenListener)
        _screenListener = Messenger::AddListener<>("SCREEN_LOADED", Watch(), [this] { CheckConnection(); });
    _status = TManagerStatus::Started;
}

void ChatManager::Shutdown() {
    EndAttempt();
    if (_screenListener) Messenger::RemoveListener("SCREEN_LOADED", _screenListener);
    _screenListener = {};
    _status = TManagerStatus::Shutdown;
}

void ChatManager::Update() {
    if (_client) _client->Service();
}

void ChatManager::OnApplicationFocus(bool focused) {
    if (focused) CheckConnection();
}

void ChatManager::OnApplicationQuit() {
    if (_client) _client->Disconnect(platform::ChatDisconnectCause::ClientLogic);
}

// Disconnects while the client still exists, then stops the attempt before the client is released,
// and leaves the base class for last.
void ChatManager::OnDestroy() {
    if (_client) _client->Disconnect(platform::ChatDisconnectCause::ClientLogic);
    EndAttempt();
    _client.reset();
    GameManager::OnDestroy();
}

// Requires a player, COPPA compliance and the config's switch; while the player or config is
// missing the answer is no. It decides between this chat and the platform's own window.
bool ChatManager::IsOwnChatEnabled() const {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    return player && player->IsCOPPAcompliant() && config && config->PhotonChatEnabled;
}

// Looks the channel up by name on each call, so no pointer into the client is kept. Null means no
// client, no stored name or a channel the client does not hold.
const platform::ChatChannel* ChatManager::StoredChannel() const {
    return _client && _storedChannel ? _client->TryGetChannel(*_storedChannel) : nullptr;
}

// Loads the popup on first use and keeps a handle to it. If the popup has been destroyed, the
// handle tests false and the next call loads a new one.
ChatPopup* ChatManager::GetChatPopup() {
    if (_chatPopup) return _chatPopup.get();
    PopupManager* popups = Managers::Popup();
    ::ChatPopup* popup = popups ? popups->Load<::ChatPopup>() : nullptr;
    if (!popup) return nullptr;
    popup->Init();
    // Keeps the popup alive when hidden, so the handle stays good and the popup can be updated
    // while out of sight.
    popup->DontDestroyOnHide = true;
    _chatPopup = popup;
    return popup;
}

bool ChatManager::ChatPopupActive() {
    ::ChatPopup* popup = GetChatPopup();
    return popup && popup->IsVisible();
}

void ChatManager::OpenChatPopup() {
    if (IsOwnChatEnabled()) {
        if (::ChatPopup* popup = GetChatPopup()) popup->Show();
        // Opening the popup counts as reading everything received so far.
        if (StoredChannel()) StoreLastMessageID();
        return;
    }
    platform::QorvaneAPI* sdk = platform::QorvaneAPI::Current();
    if (sdk && sdk->IsReady() && sdk->Mobile()) sdk->Mobile()->OpenQorvaneWindow("guild_chat");
}

void ChatManager::CheckConnection() {
    // Runs on each screen load and focus gain, so it must do nothing while an attempt is under way
    // or the chat is online.
    if (_connection == ConnectionStatus::Offline && IsOwnChatEnabled()) Connect();
}

void ChatManager::Connect() {
    ++_connectRequests;
    if (_connection != ConnectionStatus::Offline) return;
    EndAttempt();
    // Set before the routine starts, so that another call during the attempt returns at the check
    // above.
    _connection = ConnectionStatus::Connecting;
    _attempt = std::make_unique<engine::CancellationTokenSource>();
    _attemptRoutine = StartCoroutine(ConnectRoutine(_attempt->Token()));
}

// Stops the routine and cancels its token, so that anything still holding the token also sees the
// end. Can be called with no attempt running.
void ChatManager::EndAttempt() {
    if (_attemptRoutine.IsRunning()) StopCoroutine(_attemptRoutine);
    _attemptRoutine = {};
    if (_attempt) {
        _attempt->Cancel();
        _attempt->Dispose();
        _attempt.reset();
    }
}

void ChatManager::DropClient() {
    if (!_client) return;
    _client->Disconnect(platform::ChatDisconnectCause::ClientLogic);
    _client.reset();
    // The stored name refers to a channel of the client just released, so it goes too.
    _storedChannel.reset();
}

// Brings one attempt from waiting for a guild to a stored channel. Cancellation, a failed start, a
// lost connection or a timeout sets the state back to Offline, so a later CheckConnection can try
// again.
engine::Routine ChatManager::ConnectRoutine(engine::CancellationToken token) {
    // Has no time limit, because the channel is named after the guild and there is nothing to join
    // without one. Cancelling the token also ends the wait.
    engine::WaitUntil guildKnown([token] { return token.IsCancellationRequested() || HasGuild(); });
    co_yield guildKnown;
    if (token.IsCancellationRequested()) {
        _connection = ConnectionStatus::Offline;
        co_return;
    }
    // Runs beside the connection attempt, which does not wait for it.
    StartCoroutine(PopulateGuildTimestamp());

    // An earlier client (a failed attempt's) is let go, so that it cannot hold this attempt up.
    DropClient();
    _client = platform::ChatClient::Create(*this, platform::ChatTransport::Udp);
    _client->SetBackgroundSending(true);
    _client->SetAuthUserId(GetUsername());
    platform::ChatConnectSettings settings;
    settings.appId = AppIdFor(static_cast<int>(AppInfo::TargetServer()));
    if (!_client->Connect(settings)) {
        SLog::Manager::Error("ChatManager | the chat connection could not start");
        DropClient();
        _connection = ConnectionStatus::Offline;
        co_return;
    }

    const std::string channel = GetChannel();
    const double deadline = engine::Time::time() + kChannelTimeoutSeconds;
    // Ends on the first of four events: cancellation, a drop to Offline through OnDisconnected,
    // the channel's arrival, or the deadline.
    engine::WaitUntil arrived([this, token, channel, deadline] {
        return token.IsCancellationRequested() || _connection == ConnectionStatus::Offline ||
               (_client && _client->TryGetChannel(channel)) || engine::Time::time() >= deadline;
    });
    co_yield arrived;
    if (token.IsCancellationRequested() || _connection == ConnectionStatus::Offline ||
        !_client->TryGetChannel(channel)) {
        // Only a timeout is worth a warning; a cancelled attempt or a lost connection ends
        // quietly.
        if (!token.IsCancellationRequested() && _connection != ConnectionStatus::Offline)
            SLog::Manager::Warn("ChatManager | the guild channel did not arrive in time");
        DropClient();
        _connection = ConnectionStatus::Offline;
        co_return;
    }
    _storedChannel = channel;
    // The history present at the first connection counts as read.
    if (LastStoredMessageId() == 0) StoreLastMessageID();
    UpdateNotifications();
}

// Closes the connection and destroys the popup, so the next use loads a fresh one. The client
// object itself stays until the next attempt replaces it.
void ChatManager::Disconnect() {
    ++_disconnectRequests;
    if (!IsOwnChatEnabled() || !_client) return;
    _client->Disconnect(platform::ChatDisconnectCause::ClientLogic);
    if (_chatPopup) {
        engine::Destroy(&_chatPopup->gameObject());
        _chatPopup = {};
    }
    _storedChannel.reset();
}

void ChatManager::SendChatMessage(const std::string& text) {
    if (text.empty() || !_client) return;
    // Local time goes in because DateTimeToUnixTimestamp treats its argument as local; the two
    // must change together.
    const auto now = static_cast<std::int64_t>(DateTimeToUnixTimestamp(engine::Time::NowLocal()));
    _client->Publish(GetChannel(), ChatMessageFormat(text, now), false);
}

void ChatManager::SetOnlineStatus(int status) {
    if (_client) _client->SetOnlineStatus(status);
}

void ChatManager::AddFriends(const std::vector<std::string>& users) {
    if (_client) _client->AddFriends(users);
}

void ChatManager::SuscribeChatButton(GuildChatButton& button) {
    _buttons.emplace_back(&button);
    // Gives the new button its count at once if a channel is already stored.
    UpdateNotifications();
}

void ChatManager::UnsuscribeChatButton(GuildChatButton& button) {
    // Also sweeps out handles whose buttons have been destroyed.
    _buttons.erase(std::remove_if(_buttons.begin(), _buttons.end(),
                                  [&button](const auto& held) { return !held || held.get() == &button; }),
                   _buttons.end());
}

// Changes only what the buttons show. The stored message ID stays, so the next UpdateNotifications
// works out the count again.
void ChatManager::ClearNotifications() {
    for (const auto& button : _buttons)
        if (button) button->UpdateNotifications(0);
}

void ChatManager::UpdateNotifications() {
    const platform::ChatChannel* channel = StoredChannel();
    if (!channel) return;
    // Messages that arrive while the popup is visible count as read, and the buttons are left
    // alone.
    if (ChatPopupActive()) {
        StoreLastMessageID();
        return;
    }
    // With a last message 42 and a stored 37 there are 5 unread. A stored ID above the channel's
    // last one would give a negative count, so it is cut to 0.
    _unread = std::max(0, channel->lastMsgId - LastStoredMessageId());
    for (const auto& button : _buttons)
        if (button) button->UpdateNotifications(_unread);
}

void ChatManager::StoreLastMessageID() {
    if (const platform::ChatChannel* channel = StoredChannel()) SetLastStoredMessageId(channel->lastMsgId);
}

void ChatManager::ResetLastStoredMessageId() {
    // Zero stands for nothing read yet; the next successful connection then takes the history it
    // finds as read.
    SetLastStoredMessageId(0);
}

int ChatManager::LastStoredMessageId() const {
    return engine::PlayerPrefs::GetInt(LAST_MSG_STORED, 0);
}

void ChatManager::SetLastStoredMessageId(int id) {
    engine::PlayerPrefs::SetInt(LAST_MSG_STORED, id);
}

void ChatManager::LoadStoredMessages() {
    const platform::ChatChannel* channel = StoredChannel();
    if (!channel) {
        SLog::Manager::Error("Can't load Messages without a stored channel");
        return;
    }
    if (::ChatPopup* popup = GetChatPopup()) popup->UpdateChat(channel->senders, channel->messages, channel->lastMsgId);
}

// Looks in the guild feed for the player's own join entry and raises GuildTimestamp to its time.
engine::Routine ChatManager::PopulateGuildTimestamp() {
    auto state = std::make_shared<FeedState>();
    GuildManager* guilds = Managers::Guild();
    if (guilds) {
        // The callback holds the shared state and nothing of this object, so a late reply still
        // has somewhere to write. An unsuccessful reply leaves the feed empty.
        GuildManager::Callback<GetGuildFeedResponse> take = [state](GetGuildFeedResponse& reply) {
            if (reply.Response && reply.Response->Result) state->feed = reply.Feed;
        };
        engine::Routine request = guilds->GetGuildFeed(std::move(take));
        PopupManager* popups = Managers::Popup();
        engine::RoutineHandle running = popups ? popups->StartCoroutine(FetchFeed(std::move(request), state), false)
                                               : StartCoroutine(FetchFeed(std::move(request), state));
        co_yield running;
        // A screen change stopped the request: the chat popup asks again.
        if (!state->ended) co_return;
    }
    const int player = PlayerUserId();
    for (const auto& entry : state->feed) {
        // Takes the first matching entry later than the time already known, then stops.
        if (entry && entry->UserID == player && entry->Type == ServiceGuildActivityData::TYPE_JOIN &&
            entry->Timestamp > GuildTimestamp) {
            GuildTimestamp = entry->Timestamp;
            break;
        }
    }
    // Marks a finished search that found no join entry, as opposed to the 0 that a stopped request
    // leaves in place.
    if (GuildTimestamp == 0) GuildTimestamp = 1;
}

std::string ChatManager::FormatMemberId(const std::string& name, int userId) {
    // For the name "Ann" and ID 42 this gives "Ann", then CHAT_CODE, then "42".
    return name + CHAT_CODE + std::to_string(userId);
}

std::string ChatManager::GetUsername() const {
    const PlayerManager* player = Managers::Player();
    return FormatMemberId(player ? player->PlayerName() : std::string(), PlayerUserId());
}

// The channel name is the guild's ID in decimal, so guild 815 talks in "815". Without a loaded
// guild it is empty.
std::string ChatManager::GetChannel() const {
    const GuildManager* guilds = Managers::Guild();
    return guilds && guilds->Guild ? std::to_string(guilds->Guild->GuildID) : std::string();
}

// Produces {"msg":"hi","timestamp":1700000000}, with the keys in the order they are set. The
// library escapes quotes and line breaks and throws on text that is not valid UTF-8.
std::string ChatManager::ChatMessageFormat(const std::string& text, std::int64_t timestamp) {
    nlohmann::ordered_json line;
    line["msg"] = text;
    line["timestamp"] = timestamp;
    return line.dump();
}

// Maps 0 to development and 1 to staging; any other number gets the live ID.
std::string ChatManager::AppIdFor(int targetServer) {
    if (targetServer == 0) return kAppIdDevelopment;
    if (targetServer == 1) return kAppIdStaging;
    return kAppIdLive;
}

double ChatManager::DateTimeToUnixTimestamp(std::chrono::system_clock::time_point time) {
    return DateTimeUtils::DateTimeToUnixTimestamp(time, DateTimeKind::Local);
}

void ChatManager::OnConnected() {
    // Subscribing here is what makes the channel appear that ConnectRoutine is waiting for.
    if (_client) _client->Subscribe(GetChannel(), 0, -1);
    _connection = ConnectionStatus::Online;
}

void ChatManager::OnDisconnected() {
    SetOnlineStatus(platform::kChatOffline);
    // Ends a wait in ConnectRoutine and allows CheckConnection to start a new attempt.
    _connection = ConnectionStatus::Offline;
}

// Ignores the delivered lists, because the client's channel holds the whole history that the popup
// is given below.
void ChatManager::OnGetMessages(const std::string& channel, const std::vector<std::string>& /*senders*/,
                                const std::vector<std::string>& /*messages*/) {
    if (channel.empty() || !_client || !_client->TryGetChannel(channel)) return;
    // Stored before UpdateNotifications, which finds the channel through this name.
    _storedChannel = channel;
    UpdateNotifications();
    if (ChatPopupActive()) {
        const platform::ChatChannel* held = StoredChannel();
        // ChatPopupActive has just filled _chatPopup, so it can be used directly here.
        _chatPopup->UpdateChat(held->senders, held->messages, held->lastMsgId);
    }
}

void ChatManager::OnStatusUpdate(const std::string& user, int status, bool /*gotMessage*/,
                                 const std::string& /*message*/) {
    // Loads the popup if needed, so a member's status reaches it even before the player first
    // opens it.
    if (::ChatPopup* popup = GetChatPopup()) popup->UpdateMembersStatus(user, status);
}

void ChatManager::OnUserSubscribed(const std::string& /*channel*/, const std::string& /*user*/) {
    if (::ChatPopup* popup = GetChatPopup()) popup->RefreshUsers();
}

void ChatManager::OnUserUnsubscribed(const std::string& /*channel*/, const std::string& /*user*/) {
    if (::ChatPopup* popup = GetChatPopup()) popup->RefreshUsers();
}
