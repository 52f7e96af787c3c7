#include "net/IVersionCheck.h"

namespace {
struct Registration {
    IVersionCheck* check = nullptr;
    engine::LifetimeWatch owner;
};

Registration& Registered() {
    static Registration registration;
    return registration;
}
}  // namespace

IVersionCheck* IVersionCheck::Current() {
    const Registration& r = Registered();
    return r.check != nullptr && r.owner.Alive() ? r.check : nullptr;
}

void IVersionCheck::SetCurrent(IVersionCheck* check, engine::LifetimeWatch owner) {
    Registered() = {check, std::move(owner)};
}
