#pragma once
// The running client against the fixture server, frame by frame, as the executable runs it
// (testsupport::ClientRun): a fresh engine with what the composition root installs, the boot scene,
// the publisher SDK arriving a few frames after launch, and a record of which first screen loaded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/AppInfo.h"
#include "core/Managers.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "engine/Ui.h"
#include "fixture/FixtureServer.h"
#include "rewards/DailyRewardsPopup.h"
#include "rewards/RewardPopup.h"
#include "support/ClientRun.h"
#include "support/TempDir.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/home/HomeSceneController.h"

class ClientFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::PlayerPrefs::Close();
        savedDataDir_ = engine::Paths::PersistentDataDir();
        savedResourcesDir_ = engine::Paths::ResourcesDir();
        engine::Paths::SetPersistentDataDir(dataDir_.path());
        engine::Paths::SetResourcesDir(QUOBBLY_RESOURCES_DIR);
        StartServer(fixture::FixtureServerConfig::Defaults());
    }
    void StartServer(const fixture::FixtureServerConfig& config) {
        server_ = std::make_unique<fixture::FixtureServer>(config);
        ASSERT_TRUE(server_->Start()) << server_->StartError();
        AppInfo::SetServerUrlOverride(server_->BaseUrl());
        // The event log answers with a bare header; the fixture has no reply file of its own for it.
        server_->SetReply("recordEvent",
                          fixture::FixtureReply::Text(R"({"result":true,"message":"recordEvent"})"));
    }
    // A picture of the screen after a few frames; QUOBBLY_KEEP_SHOTS names a folder to keep it in.
    void Picture(const std::string& name) {
        RunUntil([] { return false; }, 20);
        EXPECT_TRUE(engine::Display::Capture(pictures_.path() / name));
        if (const char* keep = std::getenv("QUOBBLY_KEEP_SHOTS")) {
            std::filesystem::create_directories(keep);
            std::filesystem::copy_file(pictures_.path() / name, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
    // The fixture server answers from the named folder of replies beside the default one.
    void UseVariant(const char* variant) {
        server_->Stop();
        auto config = fixture::FixtureServerConfig::Defaults();
        config.repliesDir = std::filesystem::path(QUOBBLY_REPLIES_DIR).parent_path() / variant;
        StartServer(config);
    }

    void TearDown() override {
        EndProcess();
        AppInfo::SetServerUrlOverride("");
        server_->Stop();
        engine::Paths::SetPersistentDataDir(savedDataDir_);
        engine::Paths::SetResourcesDir(savedResourcesDir_);
    }

    // A fresh process: a new engine with what the executable installs (testsupport::ClientRun).
    void StartProcess() { run_.Start(); }
    // Ends the process as the executable does: quit broadcast, preferences saved and closed.
    void EndProcess() { run_.End(); }
    // Steps frames; while a request is in flight the next frame waits for the sockets, not a timer.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 5000) {
        return run_.RunUntil(done, maxFrames);
    }
    bool BootToFirstScreen() { return run_.RunToFirstScreen(); }
    // The first screen scene loaded ("HomeScreen", "IntroScreen" or "CombatScreen"), empty before.
    const std::string& FirstScreen() const { return run_.FirstScreen(); }
    int ReadyCount() const { return run_.ReadyCount(); }
    engine::Engine& Engine() { return run_.Engine(); }
    // Steps until the home screen's start-up queue is ready, closing each start-up popup it waits
    // on (a finished quest's popup closes itself on its claim); adds their names, in order.
    void CloseHomeStartupPopups(std::vector<std::string>& closed) {
        const auto home = [] { return engine::GameObject::FindObjectOfType<HomeSceneController>(); };
        for (int i = 0; i < 10; ++i) {
            std::string waiting;
            const bool settled = RunUntil([&home, &waiting] {
                HomeSceneController* scene = home();
                if (!scene) return false;
                waiting = scene->StartupWaitingPopup();
                return scene->SceneReady() || !waiting.empty();
            });
            EXPECT_TRUE(settled);
            if (!settled) return;
            if (home()->SceneReady()) {
                CloseLoginCalendar(closed);
                return;
            }
            if (waiting == "QuestCompletePopup") {
                // Unless quests complete themselves, the player taps the popup to claim.
                constexpr const char* kTapArea = "/V2Container/QuestCompletePopup/TapArea";
                bool tapped = engine::PlayerPrefs::GetInt("autoCompleteQuests") != 0;
                EXPECT_TRUE(RunUntil([&home, &tapped] {
                    if (!tapped && engine::Ui::IsShown(kTapArea)) tapped = engine::Ui::Click(kTapArea);
                    return home()->StartupWaitingPopup() != "QuestCompletePopup";
                }));
                continue;
            }
            closed.push_back(waiting);
            EXPECT_TRUE(FinishRewardReveals());
            Managers::Popup()->HideTopPopup();
        }
    }
    // Steps until no visible reward popup is still revealing its tiles: a reward popup takes
    // touches, so closes, once its reveal has ended.
    bool FinishRewardReveals() {
        return RunUntil([] {
            const PopupManager* popups = Managers::Popup();
            if (!popups) return true;
            for (Popup* popup : popups->visiblePopups())
                if (auto* reward = dynamic_cast<RewardPopup*>(popup); reward && reward->Revealing())
                    return false;
            return true;
        });
    }
    // The login-bonus calendar that the queue opened without waiting for it, when still open.
    void CloseLoginCalendar(std::vector<std::string>& closed) {
        const auto calendar = [] {
            for (Popup* popup : Managers::Popup()->visiblePopups())
                if (dynamic_cast<DailyRewardsPopup*>(popup)) return popup;
            return static_cast<Popup*>(nullptr);
        };
        Popup* open = calendar();
        if (!open) return;
        closed.push_back("DailyRewardsPopup");
        open->Hide();
        EXPECT_TRUE(RunUntil([&calendar] { return calendar() == nullptr; }));
    }
    // Hides each popup as it opens until none has opened for `quietFrames` frames: a screen's
    // queue shows its news one popup at a time.
    void HidePopupsUntilQuiet(int quietFrames = 60) {
        for (int quiet = 0; quiet < quietFrames;) {
            RunUntil([] { return false; }, 1);
            if (Managers::Popup()->popupIsOpen()) {
                Managers::Popup()->HideTopPopup();
                quiet = 0;
            } else {
                ++quiet;
            }
        }
    }
    void CloseHomeStartupPopups() {
        std::vector<std::string> closed;
        CloseHomeStartupPopups(closed);
    }
    // A settled home screen: quests complete themselves, the start-up popups are closed, the
    // screen has finished loading and takes taps again.
    void BootHome() {
        engine::PlayerPrefs::SetInt("autoCompleteQuests", 1);
        StartProcess();
        ASSERT_TRUE(BootToFirstScreen());
        CloseHomeStartupPopups();
        ASSERT_TRUE(RunUntil([] {
            return !Managers::Screen()->IsLoading() && !Managers::Popup()->popupIsOpen() &&
                   Managers::Screen()->TouchEnabled();
        }));
    }
    // Empties the persistent data folder, as on a fresh installation.
    void ClearDataDir() {
        for (const auto& entry : std::filesystem::directory_iterator(dataDir_.path()))
            std::filesystem::remove_all(entry.path());
    }

    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const auto& request : server_->Requests())
            if (!request.message.empty()) out.push_back(request.message);
        return out;
    }

    static std::string ReplyFile(const std::string& name) {
        std::ifstream in(std::filesystem::path(QUOBBLY_REPLIES_DIR) / name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::unique_ptr<fixture::FixtureServer> server_;

  private:
    testsupport::TempDir dataDir_;
    testsupport::TempDir pictures_;
    testsupport::ClientRun run_;
    std::filesystem::path savedDataDir_;
    std::filesystem::path savedResourcesDir_;
};
