#pragma once
// The operations every manager offers to the registry, in slot order.
#include <memory>

class ServerMessageHandler;
namespace VyxCore::Data {
class JSONObject;
}

enum class TManagerStatus { Uninitialized = 0, Started = 1, Initializing = 2, Shutdown = 3 };

class IManager {
  public:
    virtual ~IManager() = default;

    virtual TManagerStatus Status() const = 0;
    // Receives the one transport of the application, shared with the registry.
    virtual void PreInit(std::shared_ptr<ServerMessageHandler> server) = 0;
    // Begins the start; the manager reports Started when it is done, at once or later.
    virtual void Startup() = 0;
    // Ends the work; the manager leaves Started when it is done.
    virtual void Shutdown() = 0;
    // Every server reply; a manager reads the top-level keys it owns.
    virtual void OnAPIResponse(VyxCore::Data::JSONObject& response) = 0;
};
