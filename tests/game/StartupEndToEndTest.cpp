// The whole start-up against the fixture server, frame by frame, as the executable runs it: the boot
// scene, sign-in, "init", every manager started, the registry ready and the first screen. A second
// process on the same data folder signs in with the stored account.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "ClientFixture.h"
#include "core/AbstractManagers.h"
#include "core/AccountPrefs.h"
#include "core/AppInfo.h"
#include "core/IManager.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/Restart.h"
#include "engine/Engine.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "fixture/FixtureServer.h"
#include "game/ClientRoot.h"
#include "game/Startup.h"
#include "platform/QorvaneAPI.h"
#include "support/TempDir.h"
#include "ui/ScreenManager.h"

namespace {

using ::testing::IsEmpty;

using StartupEndToEndTest = ClientFixture;

TEST_F(StartupEndToEndTest, FirstStartup_SignsInLoadsInitStartsEveryManagerAndShowsHome) {
    engine::LogCapture log;
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen()) << "reached: " << ::testing::PrintToString(Messages());

    // Sign-in first, then "init"; each exactly once.
    const std::vector<std::string> messages = Messages();
    const auto account = std::find(messages.begin(), messages.end(), "getUserAccount");
    const auto init = std::find(messages.begin(), messages.end(), "init");
    ASSERT_NE(account, messages.end());
    ASSERT_NE(init, messages.end());
    EXPECT_LT(account - messages.begin(), init - messages.begin());
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "getUserAccount"), 1);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "init"), 1);

    // A new player: no stored account asked for, the new one stored.
    const fixture::RecordedRequest signIn = server_->RequestsFor("getUserAccount").front();
    EXPECT_EQ(signIn.QueryValue("user_id").value_or(""), "");
    EXPECT_FALSE(signIn.FormValue("password").has_value());
    EXPECT_EQ(AccountPrefs::UserID(), "100001");
    EXPECT_FALSE(AccountPrefs::Password().empty());
    // "init" goes out signed in, with the device and the publisher account.
    const fixture::RecordedRequest initRequest = server_->RequestsFor("init").front();
    EXPECT_EQ(initRequest.QueryValue("user_id"), "100001");
    EXPECT_EQ(initRequest.FormValue("password"), AccountPrefs::Password());
    EXPECT_EQ(initRequest.FormValue("platform"), "Droid");
    EXPECT_TRUE(initRequest.FormValue("qorv_vars").has_value());

    ASSERT_TRUE(Managers::IsReady());
    EXPECT_EQ(ReadyCount(), 1);
    for (IManager* manager : Managers::Instance()->AllManagers()) {
        EXPECT_EQ(manager->Status(), TManagerStatus::Started);
    }
    EXPECT_EQ(FirstScreen(), "HomeScreen");
    ASSERT_NE(Managers::Screen(), nullptr);
    EXPECT_EQ(Managers::Screen()->CurrentScreen(), TScreen::Home);
    // Every request was answered and accepted.
    std::vector<std::string> networkErrors;
    for (const engine::LogLine& line : log.Lines())
        if (line.level == engine::LogLevel::Error && line.text.starts_with("[Network]"))
            networkErrors.push_back(line.text);
    EXPECT_THAT(networkErrors, IsEmpty());
}

TEST_F(StartupEndToEndTest, SecondStartup_SignsInWithTheStoredAccountAndSendsTheCacheVersions) {
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    const std::string userId = AccountPrefs::UserID();
    const std::string password = AccountPrefs::Password();
    ASSERT_FALSE(userId.empty());
    EndProcess();

    server_->ClearRequests();
    server_->SetReply("getUserAccount",
                      fixture::FixtureReply::Text(nlohmann::ordered_json::parse(ReplyFile("getUserAccount-existing.json")).dump()));
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());

    const auto signIns = server_->RequestsFor("getUserAccount");
    ASSERT_EQ(signIns.size(), 1u);
    EXPECT_EQ(signIns[0].QueryValue("user_id"), userId);
    EXPECT_EQ(signIns[0].FormValue("password"), password);
    // The data cache subscribes its fields after the account request has gone out.
    EXPECT_FALSE(signIns[0].FormValue("card_data_version").has_value());
    EXPECT_EQ(AccountPrefs::UserID(), userId);
    EXPECT_EQ(AccountPrefs::Password(), password);
    // The blocks the first "init" listed as cached are asked for by version.
    const auto inits = server_->RequestsFor("init");
    ASSERT_EQ(inits.size(), 1u);
    EXPECT_EQ(inits[0].FormValue("card_data_version"), "57");
    EXPECT_EQ(inits[0].FormValue("card_level_data_version"), "12");
    // The common fields in subscription order: the device's before the cache versions.
    const std::vector<std::string> names = inits[0].FormNames();
    const auto at = [&names](const char* name) {
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    EXPECT_LT(at("resolution"), at("card_data_version"));
    EXPECT_EQ(FirstScreen(), "HomeScreen");
}

}  // namespace
