#pragma once
// What the composition root hands the registry: every manager in declaration order, and the
// services of higher folders that the start-up needs (the transport, the analytics events).
#include <memory>
#include <string>
#include <vector>

#include "core/AnalyticsArgs.h"
#include "core/ManagerAttribute.h"

class IManager;
class ServerMessageHandler;
namespace VyxCore {
class AbstractManagers;
}

struct ManagerTableEntry {
    std::string property;  // "Card"
    std::string typeName;  // with its namespace: "Ostrolux.AssetBundleManager"
    ManagerAttribute attribute;
    // Takes the manager of the property's type already on the registry object, or adds one, and
    // stores it in the property.
    IManager* (*acquire)(VyxCore::AbstractManagers& registry) = nullptr;
};

struct ManagerTable {
    std::vector<ManagerTableEntry> entries;
    std::shared_ptr<ServerMessageHandler> (*createServer)() = nullptr;
    // Reaches the analytics manager of the registry being started.
    void (*sendBasicEvent)(const std::string& eventName, const AnalyticsArgs& args) = nullptr;
};
