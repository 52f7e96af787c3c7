/*
 * Keeps the store adapters in one process-wide map that owns them, while lookups hand out plain
 * pointers for callers to borrow.
 */
#include "platform/StoreAdapter.h"

namespace platform {

std::map<std::string, std::unique_ptr<StoreAdapter>>& StoreRegistry::Stores() {
    static std::map<std::string, std::unique_ptr<StoreAdapter>> stores;
    return stores;
}

void StoreRegistry::Register(const std::string& name, std::unique_ptr<StoreAdapter> store) {
    // Registering a name again destroys its earlier adapter, so a pointer Find returned for that
    // name must not be kept across this call or Clear.
    Stores()[name] = std::move(store);
}

bool StoreRegistry::IsRegistered(const std::string& name) {
    return Stores().count(name) != 0;
}

StoreAdapter* StoreRegistry::Find(const std::string& name) {
    const auto found = Stores().find(name);
    return found == Stores().end() ? nullptr : found->second.get();
}

void StoreRegistry::Clear() {
    Stores().clear();
}

}  // namespace platform
