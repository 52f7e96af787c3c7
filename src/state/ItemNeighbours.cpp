#include "state/ItemNeighbours.h"

namespace {

template <class T>
struct Registration {
    T* implementation = nullptr;
    engine::LifetimeWatch owner;

    T* Get() const { return implementation != nullptr && owner.Alive() ? implementation : nullptr; }
};

template <class T>
Registration<T>& Registered() {
    static Registration<T> registration;
    return registration;
}

}  // namespace

IItemPopups* IItemPopups::Current() {
    return Registered<IItemPopups>().Get();
}

void IItemPopups::SetCurrent(IItemPopups* popups, engine::LifetimeWatch owner) {
    Registered<IItemPopups>() = {popups, std::move(owner)};
}

ITutorialProgress* ITutorialProgress::Current() {
    return Registered<ITutorialProgress>().Get();
}

void ITutorialProgress::SetCurrent(ITutorialProgress* tutorials, engine::LifetimeWatch owner) {
    Registered<ITutorialProgress>() = {tutorials, std::move(owner)};
}
