#include "state/PlayerNeighbours.h"

namespace {

template <class I>
struct Registration {
    I* current = nullptr;
    engine::LifetimeWatch owner;

    static Registration& Get() {
        static Registration registration;
        return registration;
    }
    I* Read() const { return current && owner.Alive() ? current : nullptr; }
};

template <class I>
void Register(I* value, engine::LifetimeWatch owner) {
    auto& registration = Registration<I>::Get();
    registration.current = value;
    registration.owner = value ? std::move(owner) : engine::LifetimeWatch{};
}

}  // namespace

IAttributionEvents* IAttributionEvents::Current() {
    return Registration<IAttributionEvents>::Get().Read();
}
void IAttributionEvents::SetCurrent(IAttributionEvents* events, engine::LifetimeWatch owner) {
    Register(events, std::move(owner));
}

ITutorialEvents* ITutorialEvents::Current() {
    return Registration<ITutorialEvents>::Get().Read();
}
void ITutorialEvents::SetCurrent(ITutorialEvents* tutorials, engine::LifetimeWatch owner) {
    Register(tutorials, std::move(owner));
}

IUserMessage* IUserMessage::Current() {
    return Registration<IUserMessage>::Get().Read();
}
void IUserMessage::SetCurrent(IUserMessage* popups, engine::LifetimeWatch owner) {
    Register(popups, std::move(owner));
}

IWeeklyLoginBonus* IWeeklyLoginBonus::Current() {
    return Registration<IWeeklyLoginBonus>::Get().Read();
}
void IWeeklyLoginBonus::SetCurrent(IWeeklyLoginBonus* bonuses, engine::LifetimeWatch owner) {
    Register(bonuses, std::move(owner));
}
