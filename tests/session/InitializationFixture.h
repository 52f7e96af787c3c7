/*
 * Puts a test in charge of a whole client start-up: SetUp starts the server, points the client at
 * it and installs a table of manager entries, and CreateRegistry then builds the registry from
 * that table. Start-up, requests and replies advance while one of the Run helpers steps frames and
 * lets the HTTP client work. What the client shows or broadcasts lands in the vectors that the
 * tests read. Those callbacks hold the fixture's address, so TearDown detaches them before the
 * fixture goes away.
 */
#pragma once
// A small registry against the fixture server on loopback: screens, popups, a gate that holds the
// start-up before the initialization manager's stage until opened, the initialization manager, the
// player and the clock. Frames are stepped by hand; scenes the start-up may load are stand-ins that record
// their names.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/AbstractManagers.h"
#include "core/AppInfo.h"
#include "core/GameManager.h"
#include "core/ManagerTable.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/HttpClient.h"
#include "engine/Lifetime.h"
#include "engine/SceneManager.h"
#include "fixture/FixtureServer.h"
#include "net/ServerMessageHandler.h"
#include "net/TimeManager.h"
#include "services/AnalyticsManager.h"
#include "session/DelayedServerMessageHandler.h"
#include "session/InitializationManager.h"
#include "state/PlayerManager.h"
#include "support/EngineTest.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace initializationtest {

// Reports Started only once the test opens it.
class StartGate : public GameManager {
  public:
    // An open gate starts at once. A closed one still records that it was asked, which lets a test
    // wait until the start-up has arrived here before acting.
    void Startup() override {
        if (open) _status = TManagerStatus::Started;
        asked = true;
    }
    void Shutdown() override { _status = TManagerStatus::Shutdown; }
    // Opening the gate late takes effect on the next frame, but not before Startup has run, so
    // opening it early cannot skip the stage.
    void Update() override {
        if (asked && open) _status = TManagerStatus::Started;
    }
    bool open = true;
    bool asked = false;
};

// One instantiation per manager gives the table a plain function pointer. A component already on
// the registry object is reused, and the setter receives the manager's own watch along with the
// pointer.
template <class T, void (*Set)(T*, engine::LifetimeWatch)>
IManager* Acquire(VyxCore::AbstractManagers& registry) {
    T& manager = registry.gameObject().GetOrAddComponent<T>();
    Set(&manager, manager.Watch());
    return &manager;
}

// The gate has no static setter to fill. It relies on finding the component that CreateRegistry
// has already added and configured.
inline IManager* AcquireGate(VyxCore::AbstractManagers& registry) {
    return &registry.gameObject().GetOrAddComponent<StartGate>();
}

inline std::shared_ptr<ServerMessageHandler> MakeServer() {
    return std::make_shared<ServerMessageHandler>();
}

class InitializationTest : public testsupport::EngineTest {
  protected:
    using Reply = fixture::FixtureReply;

    // The server must be running before its base URL is read. A failed ASSERT here makes
    // GoogleTest skip the test body.
    void SetUp() override {
        server_ = std::make_unique<fixture::FixtureServer>(fixture::FixtureServerConfig::Defaults());
        ASSERT_TRUE(server_->Start()) << server_->StartError();
        AppInfo::SetServerUrlOverride(server_->BaseUrl());
        ServerMessageHandler::SetMessagePopup(
            [this](const std::string& text, float, float, float, float) { refusals.push_back(text); });
        // The gate's 3 puts it ahead of the initialization manager's 4, so a closed gate keeps
        // "init" from being sent while the earlier managers are already up.
        table_.entries = {
            {"Screen", "ScreenManager", ManagerAttribute(0), &Acquire<ScreenManager, &Managers::SetScreen>},
            {"Popup", "PopupManager", ManagerAttribute(0), &Acquire<PopupManager, &Managers::SetPopup>},
            {"Analytics", "AnalyticsManager", ManagerAttribute(0),
             &Acquire<AnalyticsManager, &Managers::SetAnalytics>},
            {"Gate", "StartGate", ManagerAttribute(3), &AcquireGate},
            {"Initialization", "InitializationManager", ManagerAttribute(4),
             &Acquire<InitializationManager, &Managers::SetInitialization>},
            {"Player", "PlayerManager", ManagerAttribute(6), &Acquire<PlayerManager, &Managers::SetPlayer>},
            {"GameTime", "TimeManager", ManagerAttribute(),
             &Acquire<TimeManager, &VyxCore::AbstractManagers::SetGameTime>}};
        table_.createServer = &MakeServer;
        // The registry is given the address of a member, so TearDown has to clear it before the
        // fixture is destroyed.
        VyxCore::AbstractManagers::SetManagerTable(&table_);
        for (const char* scene :
             {"LostConnection", "RestartScreen", "BootLoader", "HomeScreen", "CombatScreen"}) {
            // The scene name is captured by value; it points at a string literal, so it stays
            // valid after the loop.
            engine::SceneManager::Register(scene, [this, scene](engine::Scene&) { scenes.push_back(scene); });
        }
        for (const char* event : {"CONNECTION_WWW_ERROR", "CONNECTION_BAD_RESPONSE"}) {
            Messenger::AddListener<std::string>(event, owner_.Watch(),
                                                [this, event](std::string) { broadcasts.push_back(event); });
        }
        Messenger::AddListener<>("MANAGERS_BECAME_READY", owner_.Watch(), [this]() { ++readyBroadcasts; });
    }

    // Listeners and the popup callback go first because they capture this fixture. The server goes
    // last, so it is still there while the engine is torn down.
    void TearDown() override {
        owner_.End();
        ServerMessageHandler::SetMessagePopup({});
        VyxCore::AbstractManagers::SetManagerTable(nullptr);
        AppInfo::SetServerUrlOverride("");
        testsupport::EngineTest::TearDown();
        server_.reset();
    }

    // Creates the registry; the gate holds it before stage 4 when closed.
    void CreateRegistry(bool gateOpen = true) {
        registryObject_ = engine::GameObject::Create("Managers").handle();
        // Added before Managers so that AcquireGate finds this gate with its flag already set, and
        // not a new one that is open by default.
        registryObject_->AddComponent<StartGate>().open = gateOpen;
        registryObject_->AddComponent<Managers>();
    }
    StartGate& Gate() { return *registryObject_->GetComponent<StartGate>(); }
    InitializationManager& Init() { return *registryObject_->GetComponent<InitializationManager>(); }
    ServerMessageHandler& Transport() { return *VyxCore::AbstractManagers::Instance()->Server(); }

    // Steps frames, letting the network work between them, until `done`.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        // The condition is tested before each step and again before each wait, so it must be
        // harmless to evaluate repeatedly. With waits of 10 ms, 3000 frames limit a failing wait
        // to roughly 30 s plus the frames' own work.
        for (int i = 0; i < maxFrames && !done(); ++i) {
            Step();
            if (!done()) engine::HttpClient::Shared().WaitForActivity(std::chrono::milliseconds(10));
        }
        return done();
    }
    bool RunUntilReady() {
        return RunUntil([] { return VyxCore::AbstractManagers::IsReady(); });
    }
    // Runs until the server has seen `count` requests of the message and the client has handled
    // their replies (a few frames more).
    bool RunUntilRequests(std::string_view message, std::size_t count) {
        // The count is a running total, not the number of new requests: a test that sends the same
        // message three times waits for 1, then 2, then 3.
        const bool seen = RunUntil([&] { return server_->RequestsFor(message).size() >= count; });
        for (int i = 0; i < 30; ++i) {
            Step();
            engine::HttpClient::Shared().WaitForActivity(std::chrono::milliseconds(2));
        }
        return seen;
    }
    // Steps a fixed number of frames with the network served between them.
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            engine::HttpClient::Shared().WaitForActivity(std::chrono::milliseconds(2));
        }
    }

    // The texts of the visible message popups.
    std::vector<std::string> MessageTexts() const {
        // Other popup types are filtered out by the cast, and a missing popup manager gives an
        // empty list.
        std::vector<std::string> out;
        if (PopupManager* popups = Managers::Popup()) {
            for (Popup* popup : popups->visiblePopups()) {
                if (auto* message = dynamic_cast<MessagePopup*>(popup); message && message->Message)
                    out.push_back(message->Message->text());
            }
        }
        return out;
    }

    std::unique_ptr<fixture::FixtureServer> server_;
    // A handle does not keep the object alive, so a test may destroy the registry and create
    // another one.
    engine::Handle<engine::GameObject> registryObject_;
    std::vector<std::string> refusals;
    std::vector<std::string> broadcasts;
    std::vector<std::string> scenes;
    int readyBroadcasts = 0;

  private:
    ManagerTable table_;
    engine::Lifetime owner_;
};

}  // namespace initializationtest
