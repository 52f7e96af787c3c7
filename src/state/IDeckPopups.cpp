#include "state/IDeckPopups.h"

namespace {
struct Registration {
    IDeckPopups* popups = nullptr;
    engine::LifetimeWatch owner;
};

Registration& Registered() {
    static Registration registration;
    return registration;
}
}  // namespace

IDeckPopups* IDeckPopups::Current() {
    const Registration& r = Registered();
    return r.popups != nullptr && r.owner.Alive() ? r.popups : nullptr;
}

void IDeckPopups::SetCurrent(IDeckPopups* popups, engine::LifetimeWatch owner) {
    Registered() = {popups, std::move(owner)};
}
