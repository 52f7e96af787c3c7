/*
 * Creates the game's managers from an installed table, starts them stage by stage, passes server
 * replies to them and shuts them down in reverse. SetManagerTable has to be called before Awake,
 * which creates the server, builds the stages through InitializeProperties and launches
 * StartupManagers. Each stage must be fully started before the next begins. The connection
 * listeners and the waiting loop share _connectionFailure: a failure during a stage ends the
 * start-up, and isReady stays false.
 */
#include "core/AbstractManagers.h"

#include <algorithm>
#include <exception>

#include "core/AppInfo.h"
#include "core/AccountPrefs.h"
#include "core/IManager.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefsBatch.h"
#include "engine/SceneManager.h"

namespace VyxCore {

namespace {

// The table is held by plain pointer and read again after Awake, for example by SendBasicEvent, so
// it must outlive the registry.
const ManagerTable* g_table = nullptr;
engine::Handle<AbstractManagers> g_instance;
TimeManager* g_gameTime = nullptr;
engine::LifetimeWatch g_gameTimeOwner;

}  // namespace

void AbstractManagers::SetManagerTable(const ManagerTable* table) {
    g_table = table;
}

AbstractManagers* AbstractManagers::Instance() {
    return g_instance.get();
}

bool AbstractManagers::IsReady() {
    AbstractManagers* registry = Instance();
    return registry && registry->isReady;
}

TimeManager* AbstractManagers::GameTime() {
    // The watch follows the owner's lifetime, so the stored pointer is no longer handed out once
    // the owner is gone.
    return g_gameTimeOwner.Alive() ? g_gameTime : nullptr;
}

void AbstractManagers::SetGameTime(TimeManager* manager, engine::LifetimeWatch owner) {
    g_gameTime = manager;
    g_gameTimeOwner = std::move(owner);
}

void AbstractManagers::DispatchAPIResponse(VyxCore::Data::JSONObject& response) {
    AbstractManagers* registry = Instance();
    if (!registry) return;
    // The managers' preference writes of one reply become durable together.
    const engine::PlayerPrefsBatch preferences;
    // Iterating over a copy keeps the loop valid if a handler changes the registry's list. Index i
    // also selects the name in typeNames_, which is filled in step with allManagers.
    const std::vector<IManager*> managers = registry->allManagers;
    for (std::size_t i = 0; i < managers.size(); ++i) {
        // One manager's fault must not keep the reply from the others.
        try {
            managers[i]->OnAPIResponse(response);
        } catch (const std::exception& ex) {
            SLog::Manager::Exception("OnAPIResponse of " + registry->typeNames_[i] + " failed", ex);
        } catch (...) {
            SLog::Manager::Error("OnAPIResponse of " + registry->typeNames_[i] + " failed");
        }
    }
}

void AbstractManagers::ForceStartup() {
    if (AbstractManagers* registry = Instance()) registry->StartCoroutine(registry->StartupManagers());
}

void AbstractManagers::ForceShutdown() {
    if (AbstractManagers* registry = Instance()) registry->StartCoroutine(registry->ShutdownManagers());
}

void AbstractManagers::Awake() {
    // Set first, so that code called during the rest of Awake can already reach the registry.
    g_instance = engine::Handle<AbstractManagers>(this);
    isReady = false;
    managersStartedCount = 0;
    totalManagersCount = 0;
    if (!g_table) {
        SLog::Manager::Error("No manager table installed; the registry stays empty");
        return;
    }
    // The server must exist before InitializeProperties, which hands it to each manager's PreInit.
    if (g_table->createServer) _server = g_table->createServer();
    AppInfo::instance();
    // The listeners are in place before any manager starts, so a connection failure during the
    // first stage is noticed.
    Messenger::AddListener("CONNECTION_WWW_ERROR", this, &AbstractManagers::OnConnectionWWWError);
    Messenger::AddListener("CONNECTION_BAD_RESPONSE", this, &AbstractManagers::OnConnectionBadResponse);
    BeginPlatformLogins();
    InitializeProperties();
    StartCoroutine(StartupManagers());
}

void AbstractManagers::OnDestroy() {
    Messenger::RemoveListener("CONNECTION_WWW_ERROR", this, &AbstractManagers::OnConnectionWWWError);
    Messenger::RemoveListener("CONNECTION_BAD_RESPONSE", this, &AbstractManagers::OnConnectionBadResponse);
    // The global handle is cleared only if it still refers to this object; a newer registry keeps
    // its place.
    if (g_instance.get() == this) g_instance.Reset();
}

void AbstractManagers::InitializeProperties() {
    std::vector<IManager*> unstaged;
    for (const ManagerTableEntry& entry : g_table->entries) {
        // Counted before the manager is acquired, so an entry that yields none still counts in the
        // total used for the progress percentage.
        ++totalManagersCount;
        IManager* manager = entry.acquire ? entry.acquire(*this) : nullptr;
        if (!manager) {
            SLog::Manager::Error("No manager for the property " + entry.property);
            continue;
        }
        allManagers.push_back(manager);
        typeNames_.push_back(entry.typeName);
        if (entry.attribute.InitStage) {
            // Stage numbers index the list directly and negative ones become 0. If the first entry
            // has stage 2, the list grows to three groups and the first two stay empty until
            // filled; an empty group simply completes at once.
            const auto stage = static_cast<std::size_t>(std::max(0, *entry.attribute.InitStage));
            if (initializationOrder.size() <= stage) initializationOrder.resize(stage + 1);
            initializationOrder[stage].push_back(manager);
        } else {
            unstaged.push_back(manager);
        }
        // PreInit runs in table order, regardless of stage and before any Startup.
        manager->PreInit(_server);
    }
    // Managers without a stage form the last group, so they start after all staged ones and are
    // shut down first.
    initializationOrder.push_back(std::move(unstaged));
}

engine::Routine AbstractManagers::StartupManagers() {
    // Decided before the managers' Startup calls, so a user id stored during start-up does not
    // change the answer.
    isFirstLoad = !AccountPrefs::HasUserID();
    co_yield nullptr;
    for (std::size_t stage = 0; stage < initializationOrder.size(); ++stage) {
        co_yield BatchStartupManagers(initializationOrder[stage]);
        // Reporting readiness after an aborted stage would announce a start-up that failed.
        if (startupAborted_) co_return;
    }
    if (isFirstLoad) {
        SendBasicEvent("tutorial_step_ends", {{"tutorial_type", std::string("Initialize Client")},
                                              {"is_final", 0},
                                              {"description", std::string("Initialize Client")},
                                              {"step_number", 5}});
    }
    isReady = true;
    Messenger::Broadcast("MANAGERS_BECAME_READY");
}

// The stage is taken by value because the coroutine needs its own list across the frames in which
// it is suspended.
engine::Routine AbstractManagers::BatchStartupManagers(std::vector<IManager*> stage) {
    co_yield nullptr;
    for (IManager* manager : stage) {
        manager->Startup();
        if (isFirstLoad) {
            // Each staged manager was also added to allManagers, so the search finds it and the
            // index is valid for typeNames_.
            const auto at = std::find(allManagers.begin(), allManagers.end(), manager) - allManagers.begin();
            SendBasicEvent("init_complete", {{"manager", typeNames_[static_cast<std::size_t>(at)]}});
        }
    }
    co_yield nullptr;
    std::vector<IManager*> waiting = stage;
    while (true) {
        if (waiting.empty()) {
            _connectionFailure = false;
            // The started count rises only when a whole stage is done; until then
            // ProgressPercentage adds the finished part of the running stage itself.
            managersStartedCount += static_cast<int>(stage.size());
            co_return;
        }
        if (_connectionFailure) {
            SLog::Manager::Error("Managers startup aborted due to connection failure");
            startupAborted_ = true;
            co_return;
        }
        // Only the Started status takes a manager off the waiting list. One that never reaches it
        // holds up the stage until a connection failure ends the wait.
        std::erase_if(waiting, [](IManager* m) { return m->Status() == TManagerStatus::Started; });
        Messenger::Broadcast<int>("INIT_PROGRESS", ProgressPercentage(stage.size(), waiting.size()));
        co_yield nullptr;
    }
}

int AbstractManagers::ProgressPercentage(std::size_t stageSize, std::size_t waiting) const {
    if (totalManagersCount == 0) return 0;
    // Single precision, the division first, truncated: the loading bar's numbers depend on it.
    const float started =
        static_cast<float>(managersStartedCount + static_cast<int>(stageSize) - static_cast<int>(waiting));
    // With 8 managers in total, 3 from earlier stages and a stage of 4 with 1 still waiting, 6 / 8
    // gives 75. Truncation shows 2 of 3 as 66, not 67.
    const float share = started / static_cast<float>(totalManagersCount);
    return static_cast<int>(share * 100.0f);
}

engine::Routine AbstractManagers::ShutdownManagers() {
    const auto stages = initializationOrder;
    // Last stage first, and last manager first within a stage, so managers go down before those
    // started ahead of them. Each one must leave the Started status before the next is asked.
    for (auto stage = stages.rbegin(); stage != stages.rend(); ++stage) {
        for (auto it = stage->rbegin(); it != stage->rend(); ++it) {
            IManager* manager = *it;
            if (manager->Status() != TManagerStatus::Started) continue;
            manager->Shutdown();
            while (manager->Status() == TManagerStatus::Started) co_yield nullptr;
        }
    }
    SLog::Manager::Warn("MANAGERS SHUTDOWN");
    Messenger::Broadcast("MANAGERS_SHUTDOWN");
}

engine::Routine AbstractManagers::DestroyAllManagers() {
    // Dropping the global handle first makes IsReady false and stops replies from being dispatched
    // while the managers shut down. The object is destroyed only after the shutdown routine has
    // finished.
    if (g_instance.get() == this) g_instance.Reset();
    co_yield ShutdownManagers();
    engine::Destroy(&gameObject());
}

void AbstractManagers::BeginPlatformLogins() {
    BeginLogin_Android();
}

void AbstractManagers::BeginLogin_iPhone() {
    isWaitingForGameCenterLoginAttempt = true;
    // No platform game-services user exists here: the attempt ends at once, unsuccessful.
    OnGameCenterAuthComplete(false);
}

void AbstractManagers::OnGameCenterAuthComplete(bool) {
    isWaitingForGameCenterLoginAttempt = false;
}

void AbstractManagers::OnConnectionWWWError(std::string msg) {
    OnConnectionFailure("connection www error: " + msg);
}

void AbstractManagers::OnConnectionBadResponse(std::string response) {
    OnConnectionFailure("connection bad response: " + response);
}

void AbstractManagers::OnConnectionFailure(const std::string& line) {
    // While the flag is set, further failures are ignored, so a burst of errors is logged once and
    // loads the scene once. A stage that completes clears it.
    if (_connectionFailure) return;
    engine::Log::Error(line);
    _connectionFailure = true;
    engine::SceneManager::LoadScene("LostConnection");
}

void AbstractManagers::SendBasicEvent(const std::string& eventName, const AnalyticsArgs& args) const {
    // Without a table or an event callback the event is dropped silently.
    if (g_table && g_table->sendBasicEvent) g_table->sendBasicEvent(eventName, args);
}

}  // namespace VyxCore
