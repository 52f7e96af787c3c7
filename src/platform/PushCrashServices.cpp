/*
 * Holds the current push and crash service and implements the local one. Analytics calls are
 * recorded at any time, while crash-report calls pass through Accepting, which counts and drops
 * them until a dependency check has finished as Available. Token and message events go straight to
 * the single handler of their kind.
 */
#include "platform/PushCrashServices.h"

#include <utility>

namespace platform {
namespace {

std::unique_ptr<PushCrashServices>& Held() {
    static std::unique_ptr<PushCrashServices> services = std::make_unique<LocalPushCrashServices>();
    return services;
}

// A free routine, so that a service replaced meanwhile is not touched: only the shared flag is.
engine::Task<DependencyStatus> AnswerAfter(DependencyStatus status, int frames, std::shared_ptr<bool> app) {
    // Zero frames skips the loop, so the answer comes without waiting for a frame.
    for (int i = 0; i < frames; ++i) {
        co_await engine::NextFrame{};
    }
    // The flag is only ever raised, so a later check with another status leaves an existing
    // default app in place.
    if (status == DependencyStatus::Available) *app = true;
    co_return status;
}

}  // namespace

std::string DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, which is reported as the general failure.
    return "UnavailableOther";
}

PushCrashServices& PushCrashServices::Current() {
    return *Held();
}

void PushCrashServices::SetCurrent(std::unique_ptr<PushCrashServices> services) {
    Held() = services ? std::move(services) : std::make_unique<LocalPushCrashServices>();
}

engine::Task<DependencyStatus> LocalPushCrashServices::CheckAndFixDependenciesAsync() {
    calls_.emplace_back("CheckAndFixDependenciesAsync");
    // Status and frame count are passed by value, so AnswerChecksWith affects later checks and not
    // one already begun.
    return AnswerAfter(status_, checkFrames_, app_);
}

void LocalPushCrashServices::SetAnalyticsCollectionEnabled(bool enabled) {
    collection_ = enabled;
    calls_.push_back(std::string("SetAnalyticsCollectionEnabled(") + (enabled ? "true" : "false") + ")");
}

void LocalPushCrashServices::SetUserProperty(const std::string& name, const std::string& value) {
    userProperties_[name] = value;
    calls_.push_back("SetUserProperty(" + name + "," + value + ")");
}

void LocalPushCrashServices::SetTokenReceived(TokenHandler handler) {
    tokenHandler_ = std::move(handler);
    // The device token is issued once, and only when a handler and a token are both present. A
    // token set after the handler waits for the next SetTokenReceived call with a handler.
    if (!tokenHandler_ || !deviceToken_ || deviceTokenIssued_) return;
    // Marked before the handler runs, so a handler that subscribes another one does not cause a
    // second issue.
    deviceTokenIssued_ = true;
    RaiseTokenReceived(*deviceToken_);
}

// Has a side effect: each refusal adds to the dropped count, so a crash-report method must call it
// exactly once.
bool LocalPushCrashServices::Accepting() {
    if (*app_) return true;
    ++dropped_;
    return false;
}

void LocalPushCrashServices::SetCustomKey(const std::string& key, const std::string& value) {
    if (!Accepting()) return;
    customKeys_[key] = value;
}

void LocalPushCrashServices::SetUserId(const std::string& id) {
    if (!Accepting()) return;
    userId_ = id;
    // Recorded without the id, unlike SetUserProperty, which records its value.
    calls_.emplace_back("SetUserId");
}

void LocalPushCrashServices::LogNonFatal(const std::string& report) {
    if (!Accepting()) return;
    nonFatal_.push_back(report);
}

// Raising a token here does not mark the device token as issued, so that one can still reach a
// later subscriber.
bool LocalPushCrashServices::RaiseTokenReceived(const std::string& token) {
    if (!tokenHandler_) return false;
    // Copied: the handler may replace itself.
    const TokenHandler handler = tokenHandler_;
    handler(TokenReceivedEvent{token});
    return true;
}

bool LocalPushCrashServices::RaiseMessageReceived(const PushMessageEvent& message) {
    if (!messageHandler_) return false;
    // Copied for the same reason as the token handler: assigning messageHandler_ during the call
    // would destroy the function being run.
    const MessageHandler handler = messageHandler_;
    handler(message);
    return true;
}

}  // namespace platform
