// The siege screen in the running client against the fixture's running-siege variant: the
// home's siege entry opens it, the status it asks for draws both guilds' islands, defending sends
// the slot, and once the battle begins a rival island offers the attack.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ClientFixture.h"
#include "core/AbstractManagers.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Ui.h"
#include "guild/GuildSiegeIslandPopup.h"
#include "guild/GuildSiegeSceneController.h"
#include "guild/GuildSiegeViews.h"
#include "net/TimeManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {
constexpr const char* kPanel = "/V2Container/GuildSiegeIslandPopup/CameraAnchor/Panel";


class SiegeScreenClient : public ClientFixture {
  protected:
    void SetUp() override {
        ClientFixture::SetUp();
        server_->Stop();
        auto config = fixture::FixtureServerConfig::Defaults();
        config.repliesDir = std::filesystem::path(QUOBBLY_REPLIES_DIR).parent_path() / "replies-siege";
        server_ = std::make_unique<fixture::FixtureServer>(config);
        ASSERT_TRUE(server_->Start()) << server_->StartError();
        AppInfo::SetServerUrlOverride(server_->BaseUrl());
        server_->SetReply("recordEvent", fixture::FixtureReply::Text(R"({"result":true,"message":"recordEvent"})"));
    }
    static GuildSiegeSceneController* Screen() {
        return engine::GameObject::FindObjectOfType<GuildSiegeSceneController>();
    }
    // Taps once, as soon as the control shows and takes taps.
    bool Tap(const std::string& path) {
        bool tapped = false;
        return RunUntil([&path, &tapped] {
            if (!tapped && engine::Ui::IsShown(path)) tapped = engine::Ui::Click(path);
            return tapped;
        });
    }
    std::size_t Sent(const char* message) const { return server_->RequestsFor(message).size(); }
};

TEST_F(SiegeScreenClient, HomeEntryOpensTheSiegeWhereDefendingIsSent) {
    BootHome();
    server_->ClearRequests();
    // The home's siege entry, which the guild events' siege row asks for.
    Messenger::Broadcast("GO_TO_GUILD_SIEGE");
    ASSERT_TRUE(RunUntil([this] {
        const GuildSiegeSceneController* screen = Screen();
        return screen && Sent("getGuildSiegeStatus") == 1 && screen->eventPhase() == TSiegePhase::Prep &&
               screen->CurrentMatchDisplay->gameObject().activeInHierarchy() && !Managers::Popup()->popupIsOpen() &&
               Managers::Screen()->TouchEnabled();
    }));
    EXPECT_EQ(Sent("getGuildSiegeStatus"), 1u);
    GuildSiegeSceneController& screen = *Screen();
    EXPECT_EQ(screen.eventPhase(), TSiegePhase::Prep);
    EXPECT_TRUE(screen.PlayerIslandsContainer->activeInHierarchy());
    EXPECT_TRUE(screen.OpponentIslandsContainer->activeInHierarchy());
    EXPECT_TRUE(screen.ChangeButton->activeInHierarchy());
    EXPECT_EQ(screen.CurrentMatchDisplay->MessageText->text(), "Siege Battle Starts in:");
    EXPECT_TRUE(screen.PlayerIslands[0]->AnimatorBool("youAreHere"));

    // Defending the second island sends its slot; the popup and the screen follow the new status.
    ASSERT_TRUE(Tap("/GuildSiegeSceneController/PlayerIslandsContainer/Island2"));
    ASSERT_TRUE(RunUntil([&screen] { return screen.islandPopup()->State == Popup::TState::Visible; }));
    ASSERT_TRUE(Tap(std::string(kPanel) + "/DefendButton"));
    ASSERT_TRUE(RunUntil([&screen] { return screen.islandPopup()->DefendButtonText[0]->text() == "Defending"; }));
    ASSERT_EQ(Sent("selectUserGuildSiegeLocation"), 1u);
    EXPECT_EQ(server_->RequestsFor("selectUserGuildSiegeLocation")[0].FormValue("slot_id"), "2");
    EXPECT_FALSE(screen.islandPopup()->DefendButton.enabled());
    EXPECT_TRUE(screen.PlayerIslands[1]->AnimatorBool("youAreHere"));
    EXPECT_FALSE(screen.PlayerIslands[0]->AnimatorBool("youAreHere"));
    screen.islandPopup()->Hide();
    ASSERT_TRUE(RunUntil([] { return !Managers::Popup()->popupIsOpen(); }));

    // The battle begins: a rival island is attacked.
    Managers::GameTime()->updateTime(Managers::GameTime()->seconds() + 7300);
    ASSERT_EQ(Managers::GuildSiege()->GetSiegePhase(), TSiegePhase::Battle);
    screen.OnIslandClick(*screen.OpponentIslands[0]);
    ASSERT_TRUE(RunUntil([&screen] { return screen.islandPopup()->IsVisible(); }));
    EXPECT_TRUE(screen.islandPopup()->AttackButtonGroup->activeSelf());
    EXPECT_FALSE(screen.islandPopup()->DefendButton.Object->activeSelf());
}

}  // namespace
