/*
 * Keeps the process's one SDK instance in a lazily built holder and implements the local instance
 * that stands in for the SDK. Current() gives null until enough engine frames have passed or
 * Initialize has run, and SetCurrent starts that wait again. The local instance logs calls as text
 * or stores what it was given, and its setters compare old and new state to decide whether to
 * raise an event. Those events go straight to the one listener, while guild broadcasts take a
 * separate, process-wide path.
 */
#include "platform/QorvaneAPI.h"

#include "engine/Engine.h"

namespace platform {
namespace {

// Reads 0 while no engine exists, so a wait longer than 0 frames cannot end then and only
// Initialize opens the instance.
std::int64_t Frame() {
    return engine::Engine::HasCurrent() ? engine::Engine::Current().frameCount() : 0;
}

// The process's one instance and when it becomes available.
struct Holder {
    std::unique_ptr<QorvaneAPI> api;
    std::int64_t fromFrame = 0;
    int afterFrames = QorvaneAPI::kDefaultFrames;
    bool initialized = false;

    bool Available() {
        if (initialized) return true;
        const std::int64_t now = Frame();
        // A new engine counts its frames from zero again.
        if (now < fromFrame) fromFrame = now;
        // Started at frame 10 with a wait of 2, frames 10 and 11 answer false and frame 12 true.
        // The answer is computed anew each time: if a new engine is then seen at frame 1, the
        // start moves to 1 and the instance is available from frame 3.
        return now - fromFrame >= afterFrames;
    }
};

// The default wait counts from the first use of the holder, because the start frame is taken when
// the local instance is built.
Holder& Instance() {
    static Holder holder;
    if (!holder.api) {
        holder.api = std::make_unique<LocalQorvaneAPI>();
        holder.fromFrame = Frame();
    }
    return holder;
}

// Two fields give {a=1,b=2} and none give {}. Names and values are not escaped.
std::string FieldsText(const QorvaneFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) out += (out.empty() ? "" : ",") + name + "=" + value;
    return "{" + out + "}";
}

}  // namespace

QorvaneSettings& QorvaneAPI::Settings() {
    static QorvaneSettings settings;
    return settings;
}

QorvaneAPI* QorvaneAPI::Initialize(const std::string& gameId, const std::string& apiKey) {
    Holder& holder = Instance();
    if (!holder.initialized) {
        // Set before the call below, so Current() already answers with the instance from inside
        // Initialized. Later calls skip the block, and their arguments are ignored.
        holder.initialized = true;
        holder.api->Initialized(gameId, apiKey);
    }
    return holder.api.get();
}

QorvaneAPI* QorvaneAPI::Current() {
    Holder& holder = Instance();
    return holder.Available() ? holder.api.get() : nullptr;
}

// The previous instance is destroyed here, so pointers obtained earlier from Current() or
// Initialize must not be used afterwards.
void QorvaneAPI::SetCurrent(std::unique_ptr<QorvaneAPI> api, int availableAfterFrames) {
    Holder& holder = Instance();
    holder.api = api ? std::move(api) : std::make_unique<LocalQorvaneAPI>();
    holder.fromFrame = Frame();
    holder.afterFrames = availableAfterFrames;
    // Lets the next Initialize reach the new instance, and makes the frame wait count again.
    holder.initialized = false;
}

void LocalQorvaneAPI::Initialized(const std::string& gameId, const std::string& /*apiKey*/) {
    // The API key is a secret of the build: it is not kept.
    gameId_ = gameId;
    // A copy: changes made to the shared settings later do not show in it.
    settingsAtInitialize_ = Settings();
    calls_.push_back("Initialize(" + gameId + ")");
}

void LocalQorvaneAPI::SetEventListener(const std::string& objectName, const std::string& methodName,
                                       EventHandler handler) {
    listener_ = std::move(handler);
    calls_.push_back("SetEventListener(" + objectName + "," + methodName + ")");
    // A new listener has not heard READY yet, so the next resume may announce it again.
    readyAnnounced_ = false;
}

void LocalQorvaneAPI::MessageReceived(const std::string& eventName) {
    received_.push_back(eventName);
}

void LocalQorvaneAPI::OnPause() {
    paused_ = true;
    calls_.push_back("OnPause");
}

void LocalQorvaneAPI::OnResume() {
    paused_ = false;
    calls_.push_back("OnResume");
    // The first resume after a listener was set tells it that the SDK is ready.
    if (ready_ && listener_ && !readyAnnounced_) {
        // Set before raising, so a listener that resumes again from its handler does not get a
        // second READY.
        readyAnnounced_ = true;
        RaiseEvent("READY");
    }
}

void LocalQorvaneAPI::LogWarn(const std::string& text) {
    calls_.push_back("LogWarn(" + text + ")");
}

void LocalQorvaneAPI::SetCharacterToken(const std::string& token) {
    characterToken_ = token;
    calls_.emplace_back("SetCharacterToken");
}

void LocalQorvaneAPI::Start() {
    calls_.push_back("Analytics.Start");
}

// Replaces the whole earlier set and leaves no line in the call log.
void LocalQorvaneAPI::SetCommonProperties(const QorvaneFields& properties) {
    commonProperties_ = properties;
}

void LocalQorvaneAPI::AddEvent(const std::string& name, const QorvaneFields& parameters) {
    events_.push_back({name, parameters});
}

void LocalQorvaneAPI::StartPurchase(const std::string& productId, int quantity, const QorvaneFields& fields) {
    calls_.push_back("StartPurchase(" + productId + "," + std::to_string(quantity) + "," +
                     FieldsText(fields) + ")");
}

void LocalQorvaneAPI::FinishPurchase(const std::string& result, const std::string& transaction,
                                     const QorvaneFields& fields) {
    calls_.push_back("FinishPurchase(" + result + "," + transaction + "," + FieldsText(fields) + ")");
}

void LocalQorvaneAPI::FinishPurchaseWithProductId(const std::string& result, const std::string& productId,
                                                  const std::optional<std::string>& transaction,
                                                  const QorvaneFields& fields) {
    calls_.push_back("FinishPurchaseWithProductId(" + result + "," + productId + "," +
                     transaction.value_or("null") + "," + FieldsText(fields) + ")");
}

void LocalQorvaneAPI::ButtonSetNativeRendering(bool native) {
    calls_.push_back(std::string("ButtonSetNativeRendering(") + (native ? "true" : "false") + ")");
}

void LocalQorvaneAPI::OpenQorvaneWindow(const std::string& panel) {
    calls_.push_back("OpenQorvaneWindow(" + panel + ")");
}

void LocalQorvaneAPI::HideFloatingButton() {
    calls_.push_back("HideFloatingButton");
}

void LocalQorvaneAPI::Submit(const std::string& name, std::int64_t value) {
    calls_.push_back("Submit(" + name + "," + std::to_string(value) + ")");
}

void LocalQorvaneAPI::SetReady(bool ready) {
    // Only the step from false to true raises READY. The instance starts out ready, so
    // SetReady(true) on a fresh one is silent.
    const bool became = ready && !ready_;
    ready_ = ready;
    if (became) RaiseEvent("READY");
}

void LocalQorvaneAPI::SetGameAuthToken(std::optional<std::string> token) {
    // Compared before the move below. Going from a token to none, or back, counts as a change.
    const bool changed = token != token_;
    token_ = std::move(token);
    if (changed) RaiseEvent("GAME_AUTH_TOKEN_CHANGED");
}

void LocalQorvaneAPI::SetUser(std::int64_t userId, std::string userName) {
    // Only the id decides: a new name under the same id is stored without an event.
    const bool changed = userId != userId_;
    userId_ = userId;
    userName_ = std::move(userName);
    if (changed) RaiseEvent("USER_CHANGED");
}

namespace {

// One function for the whole process, so replacing the local instance keeps the bridge connected.
std::function<void(const std::string&)>& BridgeBroadcast() {
    static std::function<void(const std::string&)> broadcast;
    return broadcast;
}

}  // namespace

void LocalQorvaneAPI::SetBridge(std::function<void(const std::string&)> broadcast) {
    BridgeBroadcast() = std::move(broadcast);
}

void LocalQorvaneAPI::Bridge(const std::string& event) {
    if (BridgeBroadcast()) BridgeBroadcast()(event);
}

void LocalQorvaneAPI::SetGuildNotificationCount(int count) {
    // From 0, setting 3 broadcasts once and setting 3 again is silent. The event carries no count.
    const bool changed = count != guildNotifications_;
    guildNotifications_ = count;
    if (changed) Bridge("NEW_GUILD_ACTIVITY");
}

void LocalQorvaneAPI::RaiseEvent(const std::string& suffix) {
    if (listener_) listener_(kEventPrefix + suffix);
}

}  // namespace platform
