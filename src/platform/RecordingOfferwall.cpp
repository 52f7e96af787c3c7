/*
 * Keeps a small connection and placement state and answers each request through Raise before the
 * call returns. Content becomes ready only after a connection, a CreatePlacement and a
 * RequestContent for the same placement. State is changed before the matching event is raised, so
 * a handler sees the new state.
 */
#include "platform/RecordingOfferwall.h"

#include "engine/Log.h"

namespace platform {

void RecordingOfferwall::Connect(const std::string& key, const std::map<std::string, std::string>& options) {
    key_ = key;
    ++connectAttempts_;
    std::string shown;
    // The map iterates in key order, so options b=2 and a=1 are recorded as "a=1,b=2" however they
    // were added.
    for (const auto& [name, value] : options) shown += (shown.empty() ? "" : ",") + name + "=" + value;
    calls_.push_back("Connect " + shown);
    if (failConnects_ > 0) {
        // After FailConnects(2) the first two attempts fail and the third connects. A failure
        // leaves connected_ as it was.
        --failConnects_;
        Raise([](const Events& events) {
            if (events.connectFailure) events.connectFailure(OfferwallError{1, "no connection"});
        });
        return;
    }
    connected_ = true;
    Raise([](const Events& events) {
        if (events.connectSuccess) events.connectSuccess();
    });
}

void RecordingOfferwall::SetUserId(const std::string& userId) {
    calls_.push_back("SetUserId " + userId);
}

void RecordingOfferwall::SetPrivacy(const std::string& consent, bool belowAgeOfConsent) {
    calls_.push_back("SetPrivacy consent=" + consent + " belowAgeOfConsent=" +
                     (belowAgeOfConsent ? "true" : "false"));
}

void RecordingOfferwall::CreatePlacement(const std::string& placement) {
    calls_.push_back("CreatePlacement " + placement);
    placements_.insert(placement);
}

void RecordingOfferwall::RequestContent(const std::string& placement) {
    calls_.push_back("RequestContent " + placement);
    // A placement that was never created fails like one without content. Readiness from an earlier
    // request is not withdrawn.
    if (contentFails_ || !connected_ || !placements_.contains(placement)) {
        Raise([&placement](const Events& events) {
            if (events.placementRequestFailure)
                events.placementRequestFailure(placement, OfferwallError{2, "no content"});
        });
        return;
    }
    // Marked first, so a contentReady handler can show the content straight away.
    ready_.insert(placement);
    Raise([&placement](const Events& events) {
        if (events.placementRequestSuccess) events.placementRequestSuccess(placement);
        if (events.contentReady) events.contentReady(placement);
    });
}

bool RecordingOfferwall::IsContentReady(const std::string& placement) const {
    return ready_.contains(placement);
}

void RecordingOfferwall::ShowContent(const std::string& placement) {
    calls_.push_back("ShowContent " + placement);
    engine::Log::Info("Offerwall: " + placement + " shown");
    // One show uses up the readiness. Erasing before the event keeps the readiness of a new
    // request made by a contentShow handler.
    ready_.erase(placement);
    Raise([&placement](const Events& events) {
        if (events.contentShow) events.contentShow(placement);
    });
}

void RecordingOfferwall::Dismiss(const std::string& placement) {
    calls_.push_back("Dismiss " + placement);
    Raise([&placement](const Events& events) {
        if (events.contentDismiss) events.contentDismiss(placement);
    });
}

}  // namespace platform
