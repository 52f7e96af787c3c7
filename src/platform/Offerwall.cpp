/*
 * Keeps the current offerwall and the event subscribers in two separate statics, each built on
 * first use. Replacing the service therefore leaves the subscriptions alone.
 */
#include "platform/Offerwall.h"

#include <utility>

#include "platform/RecordingOfferwall.h"
#include "platform/ServiceSubscribers.h"

namespace platform {
namespace {

std::unique_ptr<Offerwall>& Held() {
    static std::unique_ptr<Offerwall> offerwall = std::make_unique<RecordingOfferwall>();
    return offerwall;
}

ServiceSubscribers<Offerwall::Events>& Subscribers() {
    static ServiceSubscribers<Offerwall::Events> subscribers;
    return subscribers;
}

}  // namespace

Offerwall& Offerwall::Current() {
    return *Held();
}

void Offerwall::SetCurrent(std::unique_ptr<Offerwall> offerwall) {
    // The assignment destroys the previous service, so a reference taken from Current must not be
    // used after it.
    Held() = offerwall ? std::move(offerwall) : std::make_unique<RecordingOfferwall>();
}

void Offerwall::Subscribe(const void* owner, Events events) {
    Subscribers().Subscribe(owner, std::move(events));
}

void Offerwall::Unsubscribe(const void* owner) {
    Subscribers().Unsubscribe(owner);
}

void Offerwall::Raise(const std::function<void(const Events&)>& each) {
    Subscribers().Raise(each);
}

}  // namespace platform
