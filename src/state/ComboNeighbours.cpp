#include "state/ComboNeighbours.h"

namespace {

struct Registration {
    IComboPopups* popups = nullptr;
    engine::LifetimeWatch owner;
};

Registration& Registered() {
    static Registration registration;
    return registration;
}

}  // namespace

IComboPopups* IComboPopups::Current() {
    const Registration& r = Registered();
    return r.popups != nullptr && r.owner.Alive() ? r.popups : nullptr;
}

void IComboPopups::SetCurrent(IComboPopups* popups, engine::LifetimeWatch owner) {
    Registered() = {popups, std::move(owner)};
}
