// The guild in the running client: the guild chat over the seeded in-process chat service, the
// badge on the home's guild button, the feed request a screen change stops, and the guild popups'
// show operations behind the feature lock.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "DrawnArt.h"
#include "WidgetRects.h"
#include "campaign/AchievementManager.h"
#include "core/Managers.h"
#include "engine/PlayerPrefs.h"
#include "engine/Ui.h"
#include "engine/UiButton.h"
#include "engine/UiSpriteView.h"
#include "guild/ChatManager.h"
#include "guild/ChatPopup.h"
#include "guild/GuildManager.h"
#include "guild/GuildPopups.h"
#include "net/JSONObject.h"
#include "platform/ChatService.h"
#include "platform/RecordingGameServices.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/home/GuildButton.h"

namespace {

constexpr const char* kGuildButton = "/UIContainer/SlidingMenu/Container/InnerFrame/GuildButton";
constexpr const char* kChatButton = "/UIContainer/SlidingMenu/Container/InnerFrame/GuildButton/GuildChatButton";

class GuildChatClient : public ClientFixture {
  protected:
    void SetUp() override {
        ClientFixture::SetUp();
        platform::LocalChatService::Reset();
        platform::LocalChatService::Current().SeedFromFile(std::string(QUOBBLY_REPLIES_DIR) +
                                                           "/chat/guild-history.json");
    }
    void TearDown() override {
        ClientFixture::TearDown();
        platform::LocalChatService::Reset();
    }
    void BootHome() {
        // The finished quest's popup claims and closes itself.
        engine::PlayerPrefs::SetInt("autoCompleteQuests", 1);
        StartProcess();
        ASSERT_TRUE(BootToFirstScreen());
        CloseHomeStartupPopups();
        ASSERT_TRUE(
            RunUntil([] { return !Managers::Popup()->popupIsOpen() && Managers::Screen()->TouchEnabled(); }));
    }
    template <class T>
    static T* Visible() {
        for (Popup* popup : Managers::Popup()->visiblePopups())
            if (auto* typed = dynamic_cast<T*>(popup)) return typed;
        return nullptr;
    }
    void HideAll() {
        for (Popup* popup : Managers::Popup()->visiblePopups()) popup->Hide();
        ASSERT_TRUE(RunUntil([] { return !Managers::Popup()->popupIsOpen(); }));
    }
    static void Reply(const std::string& text) {
        Managers::Player()->OnAPIResponse(*VyxCore::Data::JSONObject::FromText(text, false));
    }
};

TEST_F(GuildChatClient, AfterStartUp_TheChatConnectsAndThePopupShowsTheSeededLines) {
    BootHome();
    ChatManager& chat = *Managers::Chat();
    ASSERT_TRUE(RunUntil([&chat] { return chat.IsConnected() && chat.IsStoredChannelPopulated(); }));
    EXPECT_EQ(chat.StoredChannel()->lastMsgId, 5);
    // The history of the first connection counts as read.
    EXPECT_EQ(chat.LastStoredMessageId(), 5);
    EXPECT_EQ(chat.UnreadCount(), 0);
    // The feed holds no join of this player.
    ASSERT_TRUE(RunUntil([&chat] { return chat.GuildTimestamp != 0; }));
    EXPECT_EQ(chat.GuildTimestamp, 1);
    // The home's guild button shows the guild's badge.
    engine::GameObject* badge = engine::GameObject::FindByPath(std::string(kGuildButton) + "/GuildIcon");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->GetComponent<engine::SpriteView>()->spriteName(), "Owl");

    ASSERT_TRUE(engine::Ui::Click(kChatButton));
    ASSERT_TRUE(RunUntil([] {
        const ChatPopup* popup = Visible<ChatPopup>();
        return popup && popup->Messages().size() == 5;
    }));
    const ChatPopup& popup = *Visible<ChatPopup>();
    EXPECT_EQ(popup._guildName->text(), "Night Owls");
    EXPECT_EQ(popup.Messages().front()->_nameText->text(), "Ada");
    EXPECT_EQ(popup.Messages().front()->_messageText->text(), "Rumble starts tonight, bring your best decks");
    EXPECT_EQ(popup.UserRows().size(), 3u);
}

// The chat's body as drawn: the lines, the input and its buttons, and the member list each inside
// the frame, and the member list clear of the lines, the input and the buttons.
TEST_F(GuildChatClient, ThePopupsPartsStandInsideItsFrame_TheMemberListClearOfTheRest) {
    BootHome();
    ASSERT_TRUE(engine::Ui::Click(kChatButton));
    ASSERT_TRUE(RunUntil([] {
        const ChatPopup* popup = Visible<ChatPopup>();
        return popup && popup->State == Popup::TState::Visible && popup->UserRows().size() == 3u &&
               popup->Messages().size() == 5;
    }));
    const ChatPopup& popup = *Visible<ChatPopup>();
    const auto* frame = popup.gameObject().GetComponent<engine::SpriteView>();
    ASSERT_NE(frame, nullptr);
    const engine::Rect inside = widgetrects::World(*frame);
    ASSERT_TRUE(popup._content && popup._content->activeInHierarchy());
    const engine::Rect members = widgetrects::World(*popup._scrollableAreaUsers);
    EXPECT_TRUE(widgetrects::Inside(members, inside));
    std::vector<std::pair<std::string, engine::Rect>> rest{
        {"lines", widgetrects::World(*popup._scrollableArea)},
        {"input", widgetrects::World(*popup._textInput)}};
    for (const char* button : {"SendButton", "UsersButton"})
        rest.emplace_back(button,
                          widgetrects::World(*popup._content->Find(button)->GetComponent<engine::Button>()));
    for (const auto& [name, rect] : rest) {
        EXPECT_TRUE(widgetrects::Inside(rect, inside)) << name;
        EXPECT_FALSE(widgetrects::Overlap(rect, members)) << name;
    }
    // Every member row stands in the member list.
    for (const ChatUser* user : popup.UserRows()) {
        const engine::Vector3 at = user->transform().position();
        EXPECT_TRUE(at.x > members.x && at.x < members.x + members.width) << user->GetUserName();
    }
    // The guild's badge and the close button stand inside the frame's drawn border, the badge clear
    // of the lines and the button, the button clear of the member list.
    const std::optional<engine::SpriteDefinition> art = drawnart::Of(*frame);
    ASSERT_TRUE(art.has_value());
    const float scale = inside.width / frame->rect().width;
    const float w = static_cast<float>(art->width) * art->texelWidth * scale;
    const float h = static_cast<float>(art->height) * art->texelWidth * scale;
    const engine::Rect within{inside.x + art->borders[0] * w, inside.y + art->borders[3] * h,
                              inside.width - (art->borders[0] + art->borders[1]) * w,
                              inside.height - (art->borders[2] + art->borders[3]) * h};
    ASSERT_TRUE(popup._badgeIcon && popup._badgeIcon->gameObject().activeInHierarchy());
    const engine::Rect badge = widgetrects::World(*popup._badgeIcon);
    EXPECT_TRUE(widgetrects::Inside(badge, within));
    EXPECT_FALSE(widgetrects::Overlap(badge, widgetrects::World(*popup._scrollableArea)));
    const engine::Rect close =
        widgetrects::World(*popup.gameObject().Find("CloseButton")->GetComponent<engine::Button>());
    EXPECT_FALSE(widgetrects::Overlap(badge, close));
    EXPECT_TRUE(widgetrects::Inside(close, within));
    EXPECT_FALSE(widgetrects::Overlap(close, members));
}

TEST_F(GuildChatClient, TheJoinTimeComesFromTheFeedUnlessAScreenChangeStopsIt) {
    BootHome();
    ChatManager& chat = *Managers::Chat();
    ASSERT_TRUE(RunUntil([&chat] { return chat.GuildTimestamp != 0; }));
    // The player's own join in the feed.
    server_->SetReply("getGuildFeed", fixture::FixtureReply::Text(
                                          R"({"result":true,"message":"getGuildFeed","guild_feed":[)"
                                          R"({"faction_id":41,"time":1767211201,"type":3,"user_id":100001},)"
                                          R"({"faction_id":41,"time":1767214801,"type":1,"user_id":100001},)"
                                          R"({"faction_id":41,"time":1767218401,"type":1,"user_id":100001}]})"));
    chat.GuildTimestamp = 0;
    chat.StartCoroutine(chat.PopulateGuildTimestamp());
    ASSERT_TRUE(RunUntil([&chat] { return chat.GuildTimestamp != 0; }));
    // The first join entry after the one known.
    EXPECT_EQ(chat.GuildTimestamp, 1767214801);

    // A feed that has not answered yet, and the player leaves the screen meanwhile.
    server_->SetReply("getGuildFeed",
                      fixture::FixtureReply::File().HeldBy(std::make_shared<fixture::ReplyGate>()));
    server_->ClearRequests();
    chat.GuildTimestamp = 0;
    auto running = chat.StartCoroutine(chat.PopulateGuildTimestamp());
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("getGuildFeed").empty(); }));
    ASSERT_TRUE(Managers::Screen()->NavigateTo(TScreen::EditDeck, true));
    ASSERT_TRUE(RunUntil([&running] { return !running.IsRunning(); }));
    EXPECT_EQ(chat.GuildTimestamp, 0);
}

TEST_F(GuildChatClient, ShowOperationsStopAtTheFeatureLockAndOpenTheGuildsPopups) {
    BootHome();
    GuildManager& guilds = *Managers::Guild();
    // Unlocked, with a guild: the first click is recorded and the guild's own popups open.
    engine::PlayerPrefs::SetInt("tutorial_click", 0);
    Managers::Player()->SetTutorialSetting(0);
    guilds.ShowGuildPopup();
    ASSERT_TRUE(RunUntil([] { return Visible<GuildPopup>() != nullptr; }));
    EXPECT_EQ(Visible<GuildPopup>()->Title->text(), "Night Owls");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("tutorial_click", 0), 1);
    HideAll();
    guilds.ShowGuildEventsPopup();
    ASSERT_TRUE(RunUntil([] { return Visible<GuildEventsPopup>() != nullptr; }));
    HideAll();

    // Locked: every show operation shows the lock message only.
    Reply(R"({"config_data":{"feature_lock":[{"feature":"guilds","level":99}]}})");
    const std::pair<const char*, std::function<void()>> operations[] = {
        {"guild", [&guilds] { guilds.ShowGuildPopup(); }},
        {"join", [&guilds] { guilds.ShowJoinGuildPopup(); }},
        {"events", [&guilds] { guilds.ShowGuildEventsPopup(); }},
    };
    for (const auto& [name, show] : operations) {
        SCOPED_TRACE(name);
        show();
        ASSERT_TRUE(RunUntil([] { return Managers::Popup()->popupIsOpen(); }));
        EXPECT_EQ(Visible<GuildTitledPopup>(), nullptr);
        HideAll();
    }
}

TEST_F(GuildChatClient, JoiningFromTheJoinPopupOpensTheGuildAndRecordsTheAchievement) {
    BootHome();
    auto recording = std::make_unique<platform::RecordingGameServices>();
    platform::RecordingGameServices* services = recording.get();
    services->SetLocalUser({"player", "Player", true});
    platform::GameServices::SetCurrent(std::move(recording));
    GuildManager& guilds = *Managers::Guild();
    // Guildless: the guild popup's place is taken by the join popup.
    guilds.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(R"({"faction":{"faction_id":0}})", false));
    guilds.ShowGuildPopup();
    ASSERT_TRUE(RunUntil([] { return Visible<JoinGuildPopup>() != nullptr; }));
    JoinGuildPopup& join = *Visible<JoinGuildPopup>();
    EXPECT_TRUE(join.DontDestroyOnHide);
    // Back in a guild, joined from the popup.
    guilds.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(
        R"({"faction":{"faction_id":41,"name":"Night Owls","members":[{"user_id":100001,"member_role":0}]}})", false));
    join.OnJoined();
    EXPECT_FALSE(join.DontDestroyOnHide);
    ASSERT_TRUE(RunUntil([] { return Visible<GuildPopup>() != nullptr; }));
    ASSERT_EQ(services->ProgressReports().size(), 1u);
    EXPECT_EQ(services->ProgressReports()[0].id, AchievementManager::ACHIEVEMENT_GUILD_JOINED);
    EXPECT_EQ(services->ProgressReports()[0].percent, 100);
}

}  // namespace
