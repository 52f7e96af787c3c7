#pragma once
// A running registry of a few managers (two reply recorders around the data cache, the clock) with
// its transport, talking to the fixture server on loopback.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/AbstractManagers.h"
#include "core/AppInfo.h"
#include "core/ErrorReporting.h"
#include "core/GameManager.h"
#include "core/ManagerTable.h"
#include "core/Messenger.h"
#include "engine/CrashReports.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/HttpClient.h"
#include "engine/HttpForm.h"
#include "engine/Lifetime.h"
#include "engine/SceneManager.h"
#include "fixture/FixtureServer.h"
#include "net/DataCacheManager.h"
#include "net/JSONObject.h"
#include "net/ServerMessageHandler.h"
#include "net/TimeManager.h"
#include "platform/GameServices.h"
#include "support/EngineTest.h"

namespace transporttest {

// The top-level keys of each reply a manager received, joined by ",", in order.
template <int N>
class Recorder : public GameManager {
  public:
    static constexpr const char* kField = N == 0 ? "common_a" : "common_b";
    void Startup() override {
        if (Server)
            Server->AddCommonFormFields(Watch(), [](engine::HttpForm& form) { form.AddField(kField, "1"); });
        _status = TManagerStatus::Started;
    }
    void Shutdown() override { _status = TManagerStatus::Shutdown; }
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override {
        std::string keys;
        for (std::string_view key : response.keys()) keys += (keys.empty() ? "" : ",") + std::string(key);
        replies.push_back(keys);
    }
    std::vector<std::string> replies;
};

// A reply type shaped like the game's typed responses: a header with Result and ResultMessage.
struct TestResponse {
    struct Header {
        bool Result = true;
        std::string message;
        std::string ResultMessage() const { return message; }
    };
    explicit TestResponse(const VyxCore::Data::JSONObjectPtr& tree) {
        tree->FieldValue("result", Response.Result, true);
        tree->FieldValue("result_message", Response.message);
        tree->FieldValue("value", value);
    }
    Header Response;
    std::string value;
};

template <class T>
IManager* Take(VyxCore::AbstractManagers& registry) {
    return &registry.gameObject().GetOrAddComponent<T>();
}

inline IManager* TakeClock(VyxCore::AbstractManagers& registry) {
    auto& clock = registry.gameObject().GetOrAddComponent<TimeManager>();
    VyxCore::AbstractManagers::SetGameTime(&clock, clock.Watch());
    return &clock;
}

inline std::shared_ptr<ServerMessageHandler> MakeServer() {
    return std::make_shared<ServerMessageHandler>();
}

class TransportTest : public testsupport::EngineTest {
  protected:
    using Reply = fixture::FixtureReply;

    void SetUp() override {
        server_ = std::make_unique<fixture::FixtureServer>(fixture::FixtureServerConfig::Defaults());
        ASSERT_TRUE(server_->Start()) << server_->StartError();
        AppInfo::SetServerUrlOverride(server_->BaseUrl());
        ServerMessageHandler::currentNodeType.reset();
        ServerMessageHandler::SetMessagePopup(
            [this](const std::string& text, float seconds, float y, float w, float h) {
                popups.push_back(text + "|" + std::to_string(int(seconds)) + "|" + std::to_string(int(y)) +
                                 "|" + std::to_string(int(w)) + "x" + std::to_string(int(h)));
            });
        VyxCore::ErrorReporting::PopErrors();
        engine::CrashReports::Reset();
        platform::GameServices::SetCurrent(nullptr);
        table_.entries = {{"A", "Recorder0", ManagerAttribute(0), &Take<Recorder<0>>},
                          {"DataCache", "DataCacheManager", ManagerAttribute(2), &Take<DataCacheManager>},
                          {"B", "Recorder1", ManagerAttribute(3), &Take<Recorder<1>>},
                          {"GameTime", "TimeManager", ManagerAttribute(), &TakeClock}};
        table_.createServer = &MakeServer;
        VyxCore::AbstractManagers::SetManagerTable(&table_);
        for (const char* scene : {"LostConnection", "RestartScreen", "BootLoader"})
            engine::SceneManager::Register(scene, [](engine::Scene&) {});
        for (const char* event : {"CONNECTION_WWW_ERROR", "CONNECTION_BAD_RESPONSE"}) {
            Messenger::AddListener<std::string>(event, owner_.Watch(), [this, event](std::string text) {
                broadcasts.push_back(std::string(event) + ":" + text);
            });
        }
    }

    void TearDown() override {
        owner_.End();
        ServerMessageHandler::SetMessagePopup({});
        VyxCore::AbstractManagers::SetManagerTable(nullptr);
        AppInfo::SetServerUrlOverride("");
        platform::GameServices::SetCurrent(nullptr);
        testsupport::EngineTest::TearDown();
        server_.reset();
    }

    // Builds the registry and steps until it is ready.
    // A registry left from before (a failure opens the lost-connection screen) goes first.
    void StartRegistry() {
        if (registryObject_.get()) StepFrames(3);  // lets a scene load it asked for complete
        if (engine::GameObject* old = registryObject_.get()) engine::DestroyImmediate(old);
        registryObject_ = engine::GameObject::Create("Managers").handle();
        registryObject_->AddComponent<VyxCore::AbstractManagers>();
        ASSERT_TRUE(StepUntil([] { return VyxCore::AbstractManagers::IsReady(); }));
    }

    ServerMessageHandler& Transport() { return *VyxCore::AbstractManagers::Instance()->Server(); }
    template <class T>
    T& Manager() {
        return *registryObject_->template GetComponent<T>();
    }

    // Runs a send routine on the registry object until it ends, stepping frames (and waiting for the
    // network between them, so the loop does not spin).
    void Run(engine::Routine routine) {
        engine::RoutineHandle handle =
            registryObject_->GetComponent<VyxCore::AbstractManagers>()->StartCoroutine(std::move(routine));
        RunUntil([&] { return !handle.IsRunning(); });
    }
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            Step();
            if (!done()) engine::HttpClient::Shared().WaitForActivity(std::chrono::milliseconds(10));
        }
        EXPECT_TRUE(done()) << "not done within " << maxFrames << " frames";
        return done();
    }

    fixture::RecordedRequest LastRequest() const {
        auto all = server_->Requests();
        return all.empty() ? fixture::RecordedRequest{} : all.back();
    }

    std::unique_ptr<fixture::FixtureServer> server_;
    engine::Handle<engine::GameObject> registryObject_;
    std::vector<std::string> broadcasts;
    std::vector<std::string> popups;

  private:
    ManagerTable table_;
    engine::Lifetime owner_;
};

}  // namespace transporttest
