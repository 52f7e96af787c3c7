#pragma once
// What the state fixtures share: the fixture server on loopback as the game server, the transport's
// refusal messages recorded, the scenes a lost connection or a restart would load, and steppers that
// wait on the network between frames. Each fixture installs its own table of managers.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/AbstractManagers.h"
#include "core/AppInfo.h"
#include "engine/HttpClient.h"
#include "engine/SceneManager.h"
#include "fixture/FixtureServer.h"
#include "net/JsonConverter.h"
#include "net/ServerMessageHandler.h"
#include "support/EngineTest.h"

namespace statetest {

inline std::shared_ptr<ServerMessageHandler> MakeServer() {
    return std::make_shared<ServerMessageHandler>();
}

class LoopbackRegistryFixture : public testsupport::EngineTest {
  protected:
    using Reply = fixture::FixtureReply;

    void SetUp() override {
        JsonConverterSetup::RegisterCustomConverters();
        server_ = std::make_unique<fixture::FixtureServer>(fixture::FixtureServerConfig::Defaults());
        ASSERT_TRUE(server_->Start()) << server_->StartError();
        AppInfo::SetServerUrlOverride(server_->BaseUrl());
        ServerMessageHandler::SetMessagePopup(
            [this](const std::string& text, float, float, float, float) { refusalPopups.push_back(text); });
        for (const char* scene : {"LostConnection", "RestartScreen", "BootLoader"})
            engine::SceneManager::Register(scene, [](engine::Scene&) {});
    }

    void TearDown() override {
        ServerMessageHandler::SetMessagePopup({});
        VyxCore::AbstractManagers::SetManagerTable(nullptr);
        AppInfo::SetServerUrlOverride("");
        testsupport::EngineTest::TearDown();
        server_.reset();
    }

    // Steps frames, waiting on the network between them, until `done`.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            Step();
            if (!done()) engine::HttpClient::Shared().WaitForActivity(std::chrono::milliseconds(10));
        }
        EXPECT_TRUE(done()) << "not done within " << maxFrames << " frames";
        return done();
    }
    // Steps until no transfer is left and a few frames more, so that replies have been handed on.
    void RunUntilIdle() {
        RunUntil([] { return engine::HttpClient::Shared().ActiveCount() == 0; });
        StepFrames(3);
    }
    // Steps until the server has seen `count` requests of the message and no transfer is left, then
    // a few frames more so that the send routines have handed their replies on.
    bool RunUntilAnswered(const std::string& message, std::size_t count) {
        const bool answered = RunUntil([&] {
            return server_->RequestsFor(message).size() >= count &&
                   engine::HttpClient::Shared().ActiveCount() == 0;
        });
        StepFrames(3);
        return answered;
    }
    // The named form fields of every request of the message, "name=value&...".
    std::vector<std::string> Sent(const std::string& message, const std::vector<std::string>& fields) const {
        std::vector<std::string> out;
        for (const auto& request : server_->RequestsFor(message)) {
            std::string line;
            for (const auto& field : fields) {
                if (!line.empty()) line += "&";
                line += field + "=" + request.FormValue(field).value_or("<none>");
            }
            out.push_back(line);
        }
        return out;
    }

    std::unique_ptr<fixture::FixtureServer> server_;
    // The messages of refused requests, as the transport would show them.
    std::vector<std::string> refusalPopups;
};

}  // namespace statetest
