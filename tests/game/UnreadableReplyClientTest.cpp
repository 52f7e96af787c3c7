// Replies the client cannot read, in the running client: an unreadable "init" during start-up and
// an unreadable claim while playing each end on the lost-connection screen with its message, and
// the client starts again once the server answers; nothing waits for ever, nothing reads as done.
#include <gtest/gtest.h>

#include <string>

#include "ClientFixture.h"
#include "core/AbstractManagers.h"
#include "core/LostConnectionScene.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/UiLabel.h"
#include "rewards/MailboxManager.h"

namespace {

class UnreadableReplyClient : public ClientFixture {
  protected:
    ConnectionLostSceneController* LostConnection() {
        return engine::GameObject::FindObjectOfType<ConnectionLostSceneController>();
    }
    // The lost-connection screen with its message and, once the managers are down, its button.
    // The managers may be down within the frame the screen is built in, before the controller has
    // started and chosen its texts, so both are waited for.
    std::string WaitForLostConnection() {
        EXPECT_TRUE(RunUntil(
            [this] {
                ConnectionLostSceneController* scene = LostConnection();
                return scene && scene->RetryButton && scene->RetryButton->activeSelf() && scene->MessageText &&
                       !scene->MessageText->text().empty();
            },
            600));
        ConnectionLostSceneController* scene = LostConnection();
        return scene && scene->MessageText ? scene->MessageText->text() : std::string("<none>");
    }
    // The player taps the button; the server answers again and the game starts anew.
    void Reconnect() {
        server_->ClearReplies();
        server_->SetReply("recordEvent",
                          fixture::FixtureReply::Text(R"({"result":true,"message":"recordEvent"})"));
        ConnectionLostSceneController* scene = LostConnection();
        ASSERT_NE(scene, nullptr);
        scene->OnRetry();
        EXPECT_TRUE(RunUntil([] { return engine::SceneManager::activeSceneName() == "HomeScreen"; }, 3000));
    }
};

TEST_F(UnreadableReplyClient, UnreadableInit_ShowsNoServerConnectionInsteadOfStalling) {
    struct Case {
        const char* what;
        std::string body;
    };
    for (const Case& c : {
             Case{"HTML with status 200", "<html><body>Maintenance</body></html>"},
             Case{"cut short", R"({"result":true,"time":1767225601,"user":{"id")"},
         }) {
        SCOPED_TRACE(c.what);
        server_->SetReply("init", fixture::FixtureReply::Text(c.body));
        engine::PlayerPrefs::SetInt("autoCompleteQuests", 1);
        StartProcess();
        EXPECT_EQ(WaitForLostConnection(), "Oops... No Server Connection");
        EXPECT_FALSE(VyxCore::AbstractManagers::IsReady());
        Reconnect();
        EndProcess();
    }
}

TEST_F(UnreadableReplyClient, UnreadableClaim_ShowsServerConnectionLostAndNoClaimIsReported) {
    BootHome();
    server_->SetReply(
        "claimMessageRewards",
        fixture::FixtureReply::Text(R"({"result":true,"message":"claimMessageRewards","rewards":{"gold")"));
    int claimed = 0;
    Managers::Mailbox()->ClaimMessageRewards(1, 0, [&claimed](MailboxRewardsResponse&) { ++claimed; });
    EXPECT_EQ(WaitForLostConnection(), "Oops... Server Connection Lost");
    EXPECT_EQ(claimed, 0) << "no callback: the claim is not taken for done";
    Reconnect();
}

}  // namespace
