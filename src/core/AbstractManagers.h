#pragma once
// The manager registry: the main component of one persistent object that carries every manager.
// On creation it builds the registry from the table the composition root installed, then starts
// the managers stage by stage; it fans every server reply out to them and shuts them down in
// reverse order.
#include <memory>
#include <string>
#include <vector>

#include "core/ManagerTable.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

class IManager;
class ServerMessageHandler;
class TimeManager;
namespace VyxCore::Data {
class JSONObject;
}

namespace VyxCore {

class AbstractManagers : public engine::Component {
  public:
    // The table every registry is built from; installed once by the composition root.
    static void SetManagerTable(const ManagerTable* table);

    static bool IsReady();
    static TimeManager* GameTime();
    static void SetGameTime(TimeManager* manager, engine::LifetimeWatch owner);
    // The registry that exists now; empty once it is being destroyed.
    static AbstractManagers* Instance();

    // Hands the reply to every manager in table order, whatever its status. A manager that fails
    // is logged and the others still receive the reply.
    static void DispatchAPIResponse(VyxCore::Data::JSONObject& response);

    static void ForceStartup();
    static void ForceShutdown();

    engine::Routine StartupManagers();
    engine::Routine BatchStartupManagers(std::vector<IManager*> stage);
    engine::Routine ShutdownManagers();
    // Run by the caller on its own component: clears the instance at once, shuts the managers
    // down and then destroys the registry object.
    engine::Routine DestroyAllManagers();

    void BeginPlatformLogins();
    virtual void BeginLogin_iPhone();
    virtual void BeginLogin_Android() {}
    virtual void BeginLogin_Webplayer() {}
    virtual bool IsWaitingForLogins() const { return isWaitingForGameCenterLoginAttempt; }

    void Awake() override;
    void OnDestroy() override;

    // Read by the boot scene, tests and diagnostics.
    const std::vector<IManager*>& AllManagers() const { return allManagers; }
    const std::vector<std::vector<IManager*>>& InitializationOrder() const { return initializationOrder; }
    int ManagersStartedCount() const { return managersStartedCount; }
    int TotalManagersCount() const { return totalManagersCount; }
    bool IsFirstLoad() const { return isFirstLoad; }
    const std::shared_ptr<ServerMessageHandler>& Server() const { return _server; }

  protected:
    void OnGameCenterAuthComplete(bool success);

  private:
    void InitializeProperties();
    void OnConnectionWWWError(std::string msg);
    void OnConnectionBadResponse(std::string response);
    void OnConnectionFailure(const std::string& line);
    void SendBasicEvent(const std::string& eventName, const AnalyticsArgs& args) const;
    int ProgressPercentage(std::size_t stageSize, std::size_t waiting) const;

    int managersStartedCount = 0;
    int totalManagersCount = 0;
    bool isFirstLoad = false;
    bool isReady = false;
    std::vector<IManager*> allManagers;
    std::vector<std::string> typeNames_;  // full type name per entry of allManagers
    std::vector<std::vector<IManager*>> initializationOrder;
    std::shared_ptr<ServerMessageHandler> _server;
    bool isWaitingForGameCenterLoginAttempt = false;
    bool _connectionFailure = false;
    // Our own decision: a stage that ended on a connection failure ends the whole start-up.
    bool startupAborted_ = false;
};

}  // namespace VyxCore
