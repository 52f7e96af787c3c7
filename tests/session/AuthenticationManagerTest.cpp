// Sign-in against the fixture server: the first run's new account, the stored account of the next
// run, the choice between two accounts, the resets, and no secret in any log line or crash key.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/AppInfo.h"
#include "core/ErrorReporting.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/CrashReports.h"
#include "engine/GameObject.h"
#include "engine/HttpClient.h"
#include "engine/Lifetime.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "fixture/FixtureServer.h"
#include "net/ServerMessageHandler.h"
#include "platform/QorvaneAPI.h"
#include "services/AnalyticsManager.h"
#include "session/AuthenticationManager.h"
#include "state/PlayerManager.h"
#include "support/EngineTest.h"

namespace {

using ::testing::ElementsAre;
using Reply = fixture::FixtureReply;

// The first two must match the reply files: one is what the server gives account 100001, the other
// what getUserAccount-other gives 100002. The third is planted by the tests, so finding it in the
// store afterwards shows that no reply overwrote it.
constexpr const char* kFirstPassword = "fx7Kp2Qw9Lm3";
constexpr const char* kOtherPassword = "Hq4Zt8Vn2Rc6";
constexpr const char* kStoredPassword = "St0red-Pa55";

// A reply file as the server sends it: compact.
nlohmann::ordered_json ReplyJson(const std::string& name) {
    std::ifstream in(std::filesystem::path(QUOBBLY_REPLIES_DIR) / (name + ".json"));
    // A missing or broken file makes parse throw, which fails the test at once. The ordered type
    // keeps the keys in file order when a test edits a reply and writes it out again.
    return nlohmann::ordered_json::parse(in);
}
std::string ReplyFile(const std::string& name) {
    return ReplyJson(name).dump();
}

// Start brings up a manager as a new run would, the frame loop carries its requests to a real
// local server, and the recorded requests, broadcasts and popups are then checked. Stored
// preferences survive from one Start to the next, which is how a test plays several runs in a row.
class AuthenticationManagerTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        server_ = std::make_unique<fixture::FixtureServer>(fixture::FixtureServerConfig::Defaults());
        ASSERT_TRUE(server_->Start()) << server_->StartError();
        AppInfo::SetServerUrlOverride(server_->BaseUrl());
        // Crash keys and reports are global, so those of an earlier test have to be cleared before
        // secrets are searched for in them.
        engine::CrashReports::Reset();
        auto sdk = std::make_unique<platform::LocalQorvaneAPI>();
        sdk_ = sdk.get();
        // A wait of 0 makes the SDK available from the first frame; the first-run test replaces it
        // with a slower one.
        platform::QorvaneAPI::SetCurrent(std::move(sdk), 0);
        // This popup only records that it was asked and gives no answer. The sign-in stays open
        // until the test plays the player by calling OnConfirmYes or OnConfirmNo.
        AuthenticationManager::SetConfirmSyncPopup(
            [this](AuthenticationManager& manager, const GetUserAccountResponse& reply, bool hasQorvId) {
                // A reply without new-user data is recorded as id 0, so a missing proposal shows
                // up in the checks and does not crash the test.
                popups.push_back({&manager, reply.NewUserData ? reply.NewUserData->UserID : 0, hasQorvId});
            });
        for (const char* message : {"recordEvent", "setUserFlag"})
            server_->SetReply(message, Reply::Text(R"({"result":true})"));
        // The listeners capture this fixture, so they are tied to owner_ and stop when it ends.
        Messenger::AddListener<>("CREDENTIALS_UPDATED", owner_.Watch(), [this] { ++credentialsUpdated; });
        Messenger::AddListener<std::string>("LOADING_EVENT", owner_.Watch(),
                                            [this](std::string text) { loading.push_back(text); });
    }

    void TearDown() override {
        // The listeners end before anything else is torn down, so a late broadcast can no longer
        // write into the fixture.
        owner_.End();
        AuthenticationManager::SetConfirmSyncPopup({});
        platform::QorvaneAPI::SetCurrent(nullptr, platform::QorvaneAPI::kDefaultFrames);
        AppInfo::SetServerUrlOverride("");
        // Collected errors are global too; emptying them keeps the failed sign-ins of one test out
        // of the next.
        VyxCore::ErrorReporting::PopErrors();
        testsupport::EngineTest::TearDown();
        // The server goes last, once the engine side that might still be talking to it has been
        // torn down.
        server_.reset();
    }

    // A start-up of the manager on a transport of its own, as a new run of the game.
    AuthenticationManager& Start() {
        // A fresh transport keeps the form fields and handlers registered by an earlier run's
        // managers out of this one.
        transport_ = std::make_shared<ServerMessageHandler>();
        engine::GameObject& object = engine::GameObject::Create("Authentication");
        AuthenticationManager& auth = object.AddComponent<AuthenticationManager>();
        auth.PreInit(transport_);
        // The player manager that takes the tutorial setting.
        PlayerManager& player = object.AddComponent<PlayerManager>();
        player.PreInit(transport_);
        Managers::SetPlayer(&player, player.Watch());
        // The analytics manager that logs the sign-in's server events.
        AnalyticsManager& analytics = object.AddComponent<AnalyticsManager>();
        analytics.PreInit(transport_);
        Managers::SetAnalytics(&analytics, analytics.Watch());
        // Startup comes last because the sign-in reaches for the player and analytics managers
        // registered above. It returns before the sign-in is finished, so callers have to run
        // frames until the status is Started.
        auth.Startup();
        return auth;
    }

    // The wait is limited by the default of RunUntil, so a sign-in that hangs ends as a failed
    // assertion and not as a hung test.
    bool RunUntilStarted(AuthenticationManager& auth) {
        return RunUntil([&] { return auth.Status() == TManagerStatus::Started; });
    }
    // Steps frames, waiting for the network between them so the loop does not spin.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 1000) {
        // The condition is tested again after the step, so no time is spent waiting once it holds.
        // With 1000 frames and at most 10 ms each, the network waits add up to about 10 s at
        // worst.
        for (int i = 0; i < maxFrames && !done(); ++i) {
            Step();
            if (!done()) engine::HttpClient::Shared().WaitForActivity(std::chrono::milliseconds(10));
        }
        return done();
    }
    // Started does not mean that the network is quiet: the closing event may still be on its way.
    // Tests drain before they count requests.
    void Drain() {
        RunUntil([] { return engine::HttpClient::Shared().ActiveCount() == 0; });
    }

    // Storing through the manager's own setter puts the pair under the same keys that the sign-in
    // reads.
    void StoreAccount(const std::string& id, const std::string& password) {
        AuthenticationManager::SetCredentials(id, password);
    }

    std::vector<fixture::RecordedRequest> AccountRequests() const {
        return server_->RequestsFor("getUserAccount");
    }

    // No line of the log and no crash key carries a secret.
    void ExpectNoSecretIn(const std::vector<std::string>& secrets) {
        // The search is for substrings, so a secret buried in a longer URL, form or JSON text is
        // found as well. Log lines, crash key values and non-fatal reports are covered.
        for (const std::string& secret : secrets) {
            SCOPED_TRACE(secret);
            EXPECT_FALSE(log.Contains(secret));
            for (const auto& [key, value] : engine::CrashReports::CustomKeys())
                EXPECT_EQ(value.find(secret), std::string::npos) << key;
            for (const std::string& report : engine::CrashReports::NonFatalReports())
                EXPECT_EQ(report.find(secret), std::string::npos);
        }
    }

    // The arguments of one popup call, kept for the checks. The manager pointer is borrowed and
    // outlives its object only as a value to compare.
    struct Popup {
        AuthenticationManager* manager;
        int proposedUserId;
        bool hasQorvId;
    };

    std::unique_ptr<fixture::FixtureServer> server_;
    std::shared_ptr<ServerMessageHandler> transport_;
    platform::LocalQorvaneAPI* sdk_ = nullptr;
    std::vector<Popup> popups;
    int credentialsUpdated = 0;
    std::vector<std::string> loading;

  private:
    // Declared last and therefore destroyed first, before the counters and lists its listeners
    // write to.
    engine::Lifetime owner_;
};

TEST_F(AuthenticationManagerTest, FirstRun_WaitsForTheSdkThenStoresTheNewAccount) {
    auto sdk = std::make_unique<platform::LocalQorvaneAPI>();
    // The SDK installed by SetUp is replaced here, so sdk_ must be pointed at the new one before
    // the move.
    sdk_ = sdk.get();
    sdk_->SetGameAuthToken(std::nullopt);
    platform::QorvaneAPI::SetCurrent(std::move(sdk), 3);
    ASSERT_FALSE(AuthenticationManager::HasUserID());

    AuthenticationManager& auth = Start();
    // The loading text is broadcast by Startup itself, since no frame has been stepped yet.
    EXPECT_THAT(loading, ElementsAre("Authenticating user..."));
    EXPECT_EQ(credentialsUpdated, 0);
    // No SDK instance for three frames, then no token: nothing is asked of the server.
    StepFrames(10);
    // The ten frames cover both waits: the first three have no instance, and the rest have one
    // that gives no token.
    EXPECT_TRUE(AccountRequests().empty());
    EXPECT_NE(auth.Status(), TManagerStatus::Started);
    // Nothing else changes here, so it is the token that releases the request.
    sdk_->SetGameAuthToken("tok-3141592653");
    ASSERT_TRUE(RunUntilStarted(auth));
    Drain();

    const auto sent = AccountRequests();
    ASSERT_EQ(sent.size(), 1u);
    // The id travels in the query and the password in the form. On a first run the id is empty and
    // the password field is absent altogether.
    EXPECT_EQ(sent[0].QueryValue("user_id").value_or(""), "");
    EXPECT_TRUE(sent[0].FormValues("password").empty());
    EXPECT_TRUE(sent[0].FormValues("no_sync").empty());
    EXPECT_EQ(AuthenticationManager::UserID(), "100001");
    EXPECT_EQ(AuthenticationManager::Password(), kFirstPassword);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(AuthenticationManager::UserIdPref()));
    // The key name depends on the target server, so a development account and a live one can sit
    // side by side in the same preferences.
    EXPECT_EQ(AuthenticationManager::UserIdPref().ends_with("_debug"),
              AppInfo::TargetServer() == GameServer::Development);
    // Once only: with no stored account there is nothing to announce at the start, so just the new
    // account at the end counts.
    EXPECT_EQ(credentialsUpdated, 1);
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(engine::CrashReports::CustomKey("user_id"), "100001");  // through the analytics manager
    // Only the closing event goes out: the opening one had no account to send with.
    const auto events = server_->RequestsFor("recordEvent");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].FormValue("item_id"), "5");
    EXPECT_EQ(events[0].QueryValue("user_id"), "100001");
    // A new install keeps its tutorial.
    EXPECT_TRUE(server_->RequestsFor("setUserFlag").empty());
    ExpectNoSecretIn({kFirstPassword, "tok-3141592653"});
}

TEST_F(AuthenticationManagerTest, UserIdWithoutItsPassword_IsNoAccount) {
    // As a process that ended between two separate writes would have left it.
    for (const std::optional<std::string>& password :
         {std::optional<std::string>(""), std::optional<std::string>()}) {
        SCOPED_TRACE(password ? "empty password" : "no password");
        engine::PlayerPrefs::DeleteAll();
        server_->ClearRequests();
        engine::PlayerPrefs::SetString(AuthenticationManager::UserIdPref(), "100007");
        if (password) engine::PlayerPrefs::SetString(AuthenticationManager::PasswordPref(), *password);
        // Both halves are needed. The key still holds 100007, yet UserID answers with an empty
        // text, so half an account cannot get into a request.
        EXPECT_FALSE(AuthenticationManager::HasCredentials());
        EXPECT_EQ(AuthenticationManager::UserID(), "");

        AuthenticationManager& auth = Start();
        ASSERT_TRUE(RunUntilStarted(auth));
        Drain();
        const auto sent = AccountRequests();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].QueryValue("user_id").value_or(""), "") << "signed in as a first run";
        EXPECT_TRUE(sent[0].FormValues("password").empty());
        EXPECT_EQ(AuthenticationManager::UserID(), "100001");
        EXPECT_EQ(AuthenticationManager::Password(), kFirstPassword);
        auth.Shutdown();
        // The old manager must really be gone before the next pass starts another, and the step
        // that follows carries out the destruction.
        engine::Destroy(&auth.gameObject());
        Step();
    }
}

TEST_F(AuthenticationManagerTest, NextRun_SignsInWithTheStoredAccountAndKeepsIt) {
    // The account is made by a real first run here and not planted, so the test covers what that
    // run writes as well as what the next one reads.
    AuthenticationManager& first = Start();
    ASSERT_TRUE(RunUntilStarted(first));
    Drain();
    first.Shutdown();
    EXPECT_EQ(first.Status(), TManagerStatus::Shutdown);
    engine::Destroy(&first.gameObject());
    Step();
    // Reset after the first run so that the total at the end covers only the two runs in the loop.
    credentialsUpdated = 0;
    server_->ClearRequests();

    // The shipped reply names the same account again; a server that knows the credentials may
    // also leave "new_user" out.
    for (const char* reply : {"getUserAccount", "getUserAccount-existing"}) {
        SCOPED_TRACE(reply);
        server_->ClearRequests();
        // The second reply names no new user. Since the stored pair was accepted, it must be kept
        // and not replaced by nothing.
        server_->ScriptReplies("getUserAccount", {Reply::Text(ReplyFile(reply))});
        AuthenticationManager& next = Start();
        ASSERT_TRUE(RunUntilStarted(next));
        Drain();
        const auto sent = AccountRequests();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].QueryValue("user_id"), "100001");
        EXPECT_EQ(sent[0].FormValue("password"), kFirstPassword);
        EXPECT_EQ(AuthenticationManager::UserID(), "100001");
        EXPECT_EQ(AuthenticationManager::Password(), kFirstPassword);
        EXPECT_TRUE(popups.empty());
        next.Shutdown();
        engine::Destroy(&next.gameObject());
        Step();
    }
    // Once at start for the stored account and once at the end, on each run.
    EXPECT_EQ(credentialsUpdated, 4);
    // The SDK's default token was in use on these runs, so it is searched for along with the
    // password.
    ExpectNoSecretIn({kFirstPassword, platform::LocalQorvaneAPI::kDefaultToken});
}

TEST_F(AuthenticationManagerTest, OtherAccountProposed_ThePlayerChooses) {
    // One row is one answer to a proposed second account. The optional accept has three states:
    // yes, no, and no question asked. The remaining fields are what the store and the server
    // should show afterwards.
    struct Case {
        const char* name;
        bool noSyncBefore;
        std::optional<bool> accept;  // none: no popup expected
        const char* storedId;
        const char* storedPassword;
        bool noSyncAfter;
        bool tutorialOn;  // an account taken over from another install skips the tutorial
    };
    // Accepting takes over 100002 with its password and leaves sync on. Refusing keeps 100001 and
    // turns sync off, and that stored refusal is what spares the player the question in the third
    // row, where the same reply arrives.
    const Case cases[] = {
        {"accepted", false, true, "100002", kOtherPassword, false, true},
        {"refused", false, false, "100001", kStoredPassword, true, false},
        {"refused before", true, std::nullopt, "100001", kStoredPassword, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::DeleteAll();
        StoreAccount("100001", kStoredPassword);
        // This has to follow DeleteAll, which would wipe the mark of the earlier refusal.
        if (c.noSyncBefore) AccountPrefs::StopSync();
        popups.clear();
        server_->ClearRequests();
        server_->ScriptReplies("getUserAccount", {Reply::Text(ReplyFile("getUserAccount-other"))});

        AuthenticationManager& auth = Start();
        if (c.accept) {
            // An assertion and not an expectation, because the lines below read popups[0].
            ASSERT_TRUE(RunUntil([&] { return !popups.empty(); }));
            // The start-up holds on the player's choice.
            StepFrames(5);
            // The reply has arrived but the answer has not, so the manager must not count as
            // started and let the others go on with an undecided account.
            EXPECT_NE(auth.Status(), TManagerStatus::Started);
            ASSERT_EQ(popups.size(), 1u);
            EXPECT_EQ(popups[0].manager, &auth);
            EXPECT_EQ(popups[0].proposedUserId, 100002);
            EXPECT_FALSE(popups[0].hasQorvId);
            *c.accept ? auth.OnConfirmYes() : auth.OnConfirmNo();
        }
        ASSERT_TRUE(RunUntilStarted(auth));
        Drain();
        EXPECT_EQ(popups.size(), c.accept ? 1u : 0u);
        EXPECT_EQ(AuthenticationManager::UserID(), c.storedId);
        EXPECT_EQ(AuthenticationManager::Password(), c.storedPassword);
        EXPECT_EQ(AuthenticationManager::NoSync(), c.noSyncAfter);
        const auto flags = server_->RequestsFor("setUserFlag");
        ASSERT_EQ(flags.size(), c.tutorialOn ? 1u : 0u);
        if (c.tutorialOn) {
            EXPECT_EQ(flags[0].FormValue("flag"), "tutorial");
            EXPECT_EQ(flags[0].FormValue("value"), "1");
            // The flag goes out under the new id, so the accepted credentials must already be
            // stored when it is sent. Sent earlier, it would have marked the old account.
            EXPECT_EQ(flags[0].QueryValue("user_id"), "100002");
        }

        // From then on every request says whether sync is off.
        server_->SetReply("getBoostLevel", Reply::Text(R"({"result":true})"));
        // The message itself does not matter; it is sent only to see the fields added to an
        // ordinary request. The handle tells when the reply has been dealt with.
        engine::RoutineHandle probe =
            auth.StartCoroutine(transport_->SendMessage<APIResponse>("getBoostLevel"));
        ASSERT_TRUE(RunUntil([&] { return !probe.IsRunning(); }));
        const auto sent = server_->RequestsFor("getBoostLevel");
        ASSERT_EQ(sent.size(), 1u);
        // With sync on the field is absent, not empty. With sync off it carries its own name as
        // its value.
        EXPECT_EQ(sent[0].FormValue("no_sync"),
                  c.noSyncAfter ? std::optional<std::string>("no_sync") : std::nullopt);
        auth.Shutdown();
        engine::Destroy(&auth.gameObject());
        Step();
        ExpectNoSecretIn({kStoredPassword, kOtherPassword});
    }
}

TEST_F(AuthenticationManagerTest, StoredAccountWithQorvaneLink_IsToldToThePopup) {
    StoreAccount("100001", kStoredPassword);
    nlohmann::ordered_json reply = ReplyJson("getUserAccount-other");
    // The flag is set under user_data, which describes the stored account, and not on the account
    // being proposed.
    reply["user_data"]["has_qorv_id"] = 1;
    server_->ScriptReplies("getUserAccount", {Reply::Text(reply.dump())});
    AuthenticationManager& auth = Start();
    ASSERT_TRUE(RunUntil([&] { return !popups.empty(); }));
    EXPECT_TRUE(popups[0].hasQorvId);
    auth.OnConfirmNo();
    // No frame is stepped after the refusal, so OnConfirmNo has to complete the start-up within
    // the call.
    EXPECT_EQ(auth.Status(), TManagerStatus::Started);
}

TEST_F(AuthenticationManagerTest, NoPopupInstalled_KeepsTheStoredAccountWithoutStoppingSync) {
    // An empty function means that no popup is installed, so nobody can be asked.
    AuthenticationManager::SetConfirmSyncPopup({});
    StoreAccount("100001", kStoredPassword);
    server_->ScriptReplies("getUserAccount", {Reply::Text(ReplyFile("getUserAccount-other"))});
    AuthenticationManager& auth = Start();
    ASSERT_TRUE(RunUntilStarted(auth));
    EXPECT_EQ(AuthenticationManager::UserID(), "100001");
    EXPECT_EQ(AuthenticationManager::Password(), kStoredPassword);
    // The result is that of a refusal except for this: the player was never asked, so sync must
    // not be switched off on their behalf.
    EXPECT_FALSE(AuthenticationManager::NoSync());
}

TEST_F(AuthenticationManagerTest, FailedRequest_NeverStarts) {
    // Three ways to fail: an HTTP error status, an empty reply and a dropped connection. None of
    // them may be taken for a sign-in.
    for (Reply reply : {Reply::Status(500), Reply::Empty(), Reply::Drop()}) {
        server_->ScriptReplies("getUserAccount", {reply});
        server_->ClearRequests();
        AuthenticationManager& auth = Start();
        // Waiting for the request to arrive matters, since a manager that had not asked yet would
        // pass the checks below for the wrong reason.
        ASSERT_TRUE(RunUntil([&] { return !AccountRequests().empty(); }));
        Drain();
        // A few more frames give the manager time to act on the failed reply before its status is
        // read.
        StepFrames(5);
        EXPECT_NE(auth.Status(), TManagerStatus::Started);
        EXPECT_FALSE(AuthenticationManager::HasUserID());
        engine::Destroy(&auth.gameObject());
        Step();
    }
}

TEST_F(AuthenticationManagerTest, ResetCredentials_EmptiesTheStoreSoTheNextStartIsAFirstRun) {
    StoreAccount("100001", kStoredPassword);
    AccountPrefs::StopSync();
    // An unrelated setting, which shows below that the reset empties all preferences and not just
    // the account keys.
    engine::PlayerPrefs::SetInt("music", 1);
    // Neither PreInit nor Startup is called: the reset works on the stored preferences and needs
    // no server.
    AuthenticationManager& auth = engine::GameObject::Create("A").AddComponent<AuthenticationManager>();
    auth.ResetCredentials();
    EXPECT_FALSE(AuthenticationManager::HasUserID());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(AuthenticationManager::PasswordPref()));
    EXPECT_FALSE(AuthenticationManager::NoSync());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("music"));
    EXPECT_EQ(credentialsUpdated, 1);

    AuthenticationManager::SetCredentials("", "");
    EXPECT_TRUE(AuthenticationManager::HasUserID());  // the key exists, even empty
    // HasUserID asks only whether the key exists, HasCredentials whether there is an account to
    // sign in with. After storing two empty texts the first is true and the second false, so the
    // choice between a first and a later run must rest on the second.
    EXPECT_FALSE(AuthenticationManager::HasCredentials());
}

TEST_F(AuthenticationManagerTest, RemoveQorvaneCredentials_EmptiesTheSdkLoginOnlyWhenThere) {
    AuthenticationManager& auth = engine::GameObject::Create("A").AddComponent<AuthenticationManager>();
    const auto file = engine::Paths::PersistentDataDir() / AuthenticationManager::kQorvaneLoginFile;
    // An output stream does not create missing directories, so the folder must exist before the
    // file is written below.
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::remove(file);
    auth.RemoveQorvaneCredentials();
    // With no login file there is nothing to empty, and the call must not create one.
    EXPECT_FALSE(std::filesystem::exists(file));

    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the manager looks at it.
    std::ofstream(file) << R"({"token":"abc","user":77})";
    auth.RemoveQorvaneCredentials();
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file stays but is cut down to an empty JSON object, with nothing of the longer old text
    // left behind it.
    EXPECT_EQ(text, "{}");
}

TEST_F(AuthenticationManagerTest, GetDevPassword_AsksForTheUserAndKeepsThePasswordOutOfTheLog) {
    StoreAccount("100001", kStoredPassword);
    server_->SetReply("userPassword", Reply::Text(R"({"result":true,"password":"Dev-Pa55-77"})"));
    AuthenticationManager& auth = Start();
    ASSERT_TRUE(RunUntilStarted(auth));
    engine::Task<GetDevPasswordResponse> task = auth.GetDevPassword(100077);
    ASSERT_TRUE(RunUntil([&] { return task.IsDone(); }));
    // Done can also mean failed, so completion is asserted before the result is read.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result().password, "Dev-Pa55-77");
    const auto sent = server_->RequestsFor("userPassword");
    ASSERT_EQ(sent.size(), 1u);
    // The form names the user whose password is wanted, 100077, and not the signed-in 100001.
    EXPECT_EQ(sent[0].FormValue("user_id"), "100077");
    // The password arrives inside a server reply, so logging that reply as it came would show up
    // here.
    ExpectNoSecretIn({"Dev-Pa55-77", kStoredPassword});
}

}  // namespace
