#pragma once
// A fresh engine with clocks stepped by hand, an empty preferences store in a temporary folder,
// the game's registry table installed, stand-ins for the scenes the registry may load and the
// fixture server on loopback answering the start-up's sign-in and "init".
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/AppInfo.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HttpClient.h"
#include "engine/Lifetime.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "fixture/FixtureServer.h"
#include "game/CardLevelsFeed.h"
#include "game/ClientRoot.h"
#include "game/RegistryTable.h"
#include "platform/QorvaneAPI.h"

class RegistryFixture : public ::testing::Test {
  protected:
    struct Progress {
        std::int64_t frame;
        int percent;
    };

    void SetUp() override {
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("quobbly-registry-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                    "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        engine::Paths::SetPersistentDataDir(dataDir_);
        engine_ = std::make_unique<engine::Engine>();
        engine::PlayerPrefs::DeleteAll();
        fixtureServer_ = std::make_unique<fixture::FixtureServer>(fixture::FixtureServerConfig::Defaults());
        ASSERT_TRUE(fixtureServer_->Start()) << fixtureServer_->StartError();
        AppInfo::SetServerUrlOverride(fixtureServer_->BaseUrl());
        ClientRoot::Install();
        for (const char* scene : {"LostConnection", "RestartScreen", "BootLoader"}) {
            engine::SceneManager::Register(scene,
                                           [this, scene](engine::Scene&) { loadedScenes.push_back(scene); });
        }
        Messenger::AddListener<int>("INIT_PROGRESS", owner_.Watch(), [this](int percent) {
            progress.push_back({engine_->frameCount(), percent});
        });
        Messenger::AddListener<>("MANAGERS_BECAME_READY", owner_.Watch(),
                                 [this]() { readyFrames.push_back(engine_->frameCount()); });
        Messenger::AddListener<>("MANAGERS_SHUTDOWN", owner_.Watch(), [this]() { ++shutdownBroadcasts; });
        CardLevelsFeed{owner_.Watch()};
    }

    void TearDown() override {
        owner_.End();
        engine_.reset();
        fixtureServer_.reset();
        AppInfo::SetServerUrlOverride("");
        // A fresh publisher SDK without this test's sign-in.
        platform::QorvaneAPI::SetCurrent(nullptr);
        engine::PlayerPrefs::Close();
        std::filesystem::remove_all(dataDir_);
    }

    // The registry object; managers already on it (test doubles) are taken instead of new ones.
    engine::GameObject& RegistryObject() {
        if (!registryObject_) registryObject_ = engine::GameObject::Create("Managers").handle();
        return *registryObject_;
    }

    Managers& CreateRegistry() {
        Managers& registry = RegistryObject().AddComponent<Managers>();
        creationFrame = engine_->frameCount();
        return registry;
    }

    // One frame; while requests are on the wire it first waits for the socket (not a fixed time).
    void StepFrame() {
        if (engine::HttpClient::Shared().ActiveCount() > 0)
            engine::HttpClient::Shared().WaitForActivity(std::chrono::milliseconds(10));
        engine_->Step();
    }

    // Steps until the registry is ready, at most `limit` frames; false when it never got there.
    bool StepUntilReady(int limit = 1000) {
        for (int i = 0; i < limit && !Managers::IsReady(); ++i) StepFrame();
        return Managers::IsReady();
    }

    // Steps until done, at most maxFrames frames, waiting on the network between frames.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            engine_->Step();
            if (!done()) engine::HttpClient::Shared().WaitForActivity(std::chrono::milliseconds(10));
        }
        return done();
    }

    std::vector<int> Percentages() const {
        std::vector<int> out;
        for (const auto& p : progress) out.push_back(p.percent);
        return out;
    }

    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<fixture::FixtureServer> fixtureServer_;
    std::int64_t creationFrame = 0;
    std::vector<Progress> progress;
    std::vector<std::int64_t> readyFrames;
    int shutdownBroadcasts = 0;
    std::vector<std::string> loadedScenes;

  private:
    std::filesystem::path dataDir_;
    engine::Lifetime owner_;
    engine::Handle<engine::GameObject> registryObject_;
};
