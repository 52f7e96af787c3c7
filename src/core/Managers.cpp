/*
 * Expands the manager list from the header into one file-local slot per property, with its
 * accessor and its setter. The slots belong to the process, not to a registry object, which is why
 * the static accessors can read them. A setter replaces the pointer and the owner's watch
 * together, so the two always describe the same registration.
 */
#include "core/Managers.h"

#include "core/LoginReport.h"
#include "engine/GameObject.h"

namespace {

template <class T>
struct ManagerSlot {
    T* manager = nullptr;
    engine::LifetimeWatch owner;

    // The owner's watch decides, so nobody has to clear the slot when the registry goes away.
    T* Get() const { return manager && owner.Alive() ? manager : nullptr; }
};

#define QUOBBLY_MANAGER_SLOT(Property, Type, Attribute) ManagerSlot<Type> g_##Property;
QUOBBLY_MANAGERS(QUOBBLY_MANAGER_SLOT)
#undef QUOBBLY_MANAGER_SLOT

}  // namespace

#define QUOBBLY_MANAGER_ACCESSOR(Property, Type, Attribute) \
    Type* Managers::Property() {                            \
        return g_##Property.Get();                          \
    }
QUOBBLY_MANAGERS(QUOBBLY_MANAGER_ACCESSOR)
#undef QUOBBLY_MANAGER_ACCESSOR

#define QUOBBLY_MANAGER_SETTER(Property, Type, Attribute)                      \
    void Managers::Set##Property(Type* manager, engine::LifetimeWatch owner) { \
        g_##Property = {manager, std::move(owner)};                            \
    }
QUOBBLY_MANAGERS(QUOBBLY_MANAGER_SETTER)
#undef QUOBBLY_MANAGER_SETTER

void Managers::OnEnable() {
    engine::DontDestroyOnLoad(&gameObject());
    // The lost-connection screen finds the registry by this tag.
    gameObject().SetTag("Managers");
}

void Managers::BeginLogin_iPhone() {
    AbstractManagers::BeginLogin_iPhone();
}

void Managers::BeginLogin_Android() {
    AbstractManagers::BeginLogin_Android();
}

void Managers::BeginLogin_Webplayer() {}

namespace {
// The function-local static is built on first use, so LoginReport::Set works even during static
// initialisation.
std::function<bool()>& Report() {
    static std::function<bool()> report;
    return report;
}
}  // namespace

void LoginReport::Set(std::function<bool()> hasLogged) {
    Report() = std::move(hasLogged);
}

// The publisher bridge's report of a finished login; nothing reads this.
bool Managers::IsWaitingForLogins() const {
    return Report() ? Report()() : false;
}
