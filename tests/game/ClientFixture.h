#pragma once
// The running client against the fixture server, frame by frame, as the executable runs it: a fresh
// engine with what the composition root installs, the boot scene, the publisher SDK arriving a few
// frames after launch, and a record of which first screen loaded.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/AppInfo.h"
#include "core/Messenger.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"  // Scene.h needs it complete
#include "engine/HttpClient.h"
#include "engine/Lifetime.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "fixture/FixtureServer.h"
#include "game/ClientRoot.h"
#include "game/Startup.h"
#include "platform/QorvaneAPI.h"
#include "support/TempDir.h"

class ClientFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::PlayerPrefs::Close();
        savedDataDir_ = engine::Paths::PersistentDataDir();
        savedResourcesDir_ = engine::Paths::ResourcesDir();
        engine::Paths::SetPersistentDataDir(dataDir_.path());
        engine::Paths::SetResourcesDir(QUOBBLY_RESOURCES_DIR);
        server_ = std::make_unique<fixture::FixtureServer>(fixture::FixtureServerConfig::Defaults());
        ASSERT_TRUE(server_->Start()) << server_->StartError();
        AppInfo::SetServerUrlOverride(server_->BaseUrl());
        // The event log answers with a bare header; the fixture has no reply file of its own for it.
        server_->SetReply("recordEvent",
                          fixture::FixtureReply::Text(R"({"result":true,"message":"recordEvent"})"));
    }

    void TearDown() override {
        EndProcess();
        AppInfo::SetServerUrlOverride("");
        server_->Stop();
        engine::Paths::SetPersistentDataDir(savedDataDir_);
        engine::Paths::SetResourcesDir(savedResourcesDir_);
    }

    // A fresh process: a new engine with what the executable installs, the publisher SDK arriving a
    // few frames after launch. The first of the screens it may reach first is recorded.
    void StartProcess() {
        engine_ = std::make_unique<engine::Engine>();
        firstScreen.clear();
        readyCount = 0;
        platform::QorvaneAPI::SetCurrent(std::make_unique<platform::LocalQorvaneAPI>(), 3);
        ClientRoot::Install();
        engine::SceneManager::AddSceneLoaded([this](engine::Scene& scene, engine::LoadSceneMode) {
            const std::string& name = scene.name();
            if (firstScreen.empty() &&
                (name == "HomeScreen" || name == "IntroScreen" || name == "CombatScreen"))
                firstScreen = name;
        });
        Messenger::AddListener<>("MANAGERS_BECAME_READY", owner_->Watch(), [this]() { ++readyCount; });
        engine::SceneManager::LoadScene(Startup::kSceneName);
    }

    // Ends the process as the executable does: quit broadcast, preferences saved and closed.
    void EndProcess() {
        if (!engine_) return;
        engine_->BroadcastQuit();
        engine::PlayerPrefs::Save();
        owner_ = std::make_unique<engine::Lifetime>();
        engine_.reset();
        engine::PlayerPrefs::Close();
    }

    // Steps frames; while a request is in flight the next frame waits for the sockets, not a timer.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 5000) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            engine_->Step();
            if (!done() && engine::HttpClient::Shared().ActiveCount() > 0)
                engine::HttpClient::Shared().WaitForActivity(std::chrono::milliseconds(10));
        }
        return done();
    }

    bool BootToFirstScreen() {
        return RunUntil([this] { return !firstScreen.empty(); });
    }

    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const auto& request : server_->Requests())
            if (!request.message.empty()) out.push_back(request.message);
        return out;
    }

    // The data folder as a fresh installation finds it; only between processes.
    void ClearDataDir() {
        for (const auto& entry : std::filesystem::directory_iterator(dataDir_.path()))
            std::filesystem::remove_all(entry.path());
    }

    static std::string ReplyFile(const std::string& name) {
        std::ifstream in(std::filesystem::path(QUOBBLY_REPLIES_DIR) / name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::unique_ptr<fixture::FixtureServer> server_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::Lifetime> owner_ = std::make_unique<engine::Lifetime>();
    std::string firstScreen;
    int readyCount = 0;

  private:
    testsupport::TempDir dataDir_;
    std::filesystem::path savedDataDir_;
    std::filesystem::path savedResourcesDir_;
};
