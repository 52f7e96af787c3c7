// The guild chat popup: which lines it shows and how, the row limit, following new lines, the
// authors' colours, the input, the member list's order and the connection retries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChatFixture.h"
#include "core/PlayerText.h"
#include "engine/Input.h"

namespace guildtest {
namespace {

class ChatPopupTest : public ChatTest {
  protected:
    // Connected, with the join time given, the popup shown and the channel's lines loaded.
    ChatPopup& OpenAt(std::int64_t joinTime) {
        // This helper returns a reference, so it cannot use ASSERT, which needs a void function; a
        // failed connection is recorded and the code goes on.
        EXPECT_TRUE(ConnectOnline());
        // Zero stands for a join time not known yet, so pass a non-zero value. It is set before
        // the popup opens because the wait below ends once the popup has taken it over.
        chat->GuildTimestamp = joinTime;
        chat->OpenChatPopup();
        ChatPopup* popup = chat->GetChatPopup();
        EXPECT_TRUE(StepUntil([popup] { return popup->JoinTimestamp() != 0; }));
        StepFrames(2);
        return *popup;
    }
    static std::vector<std::string> Texts(const ChatPopup& popup) {
        std::vector<std::string> texts;
        // A row that no longer exists becomes "<gone>", so a comparison of texts fails with a
        // readable difference instead of dereferencing an empty handle.
        for (const auto& row : popup.Messages()) texts.push_back(row ? row->_messageText->text() : "<gone>");
        return texts;
    }
    static std::vector<std::string> Names(const ChatPopup& popup) {
        std::vector<std::string> names;
        for (const ChatUser* row : popup.UserRows()) names.push_back(row->GetUserName());
        return names;
    }
    // A line as it stands, from another user.
    void Post(const std::string& sender, const std::string& message) {
        Service().Post("41", sender, message);
        // The id is read from the service's own channel, then the wait runs until the chat's
        // stored copy has caught up. Checking rows straight after posting would look at the list
        // before the line arrived.
        const int id = Service().Channel("41")->lastMsgId;
        ASSERT_TRUE(StepUntil([this, id] { return chat->StoredChannel()->lastMsgId == id; }));
    }
};

TEST_F(ChatPopupTest, ShowsTheGuildAndTheLinesWrittenSinceTheJoin) {
    // Seeded before connecting, so these lines arrive as history. With a join time of 1000 the
    // line at 900 is dropped while those at 1000 and 1500 stay: the limit itself counts as after
    // the join.
    Service().Seed("41", "Zed{#}5", Line("before the join", 900));
    Service().Seed("41", "Zed{#}5", Line("at the join", 1000));
    Service().Seed("41", "Bo{#}9", Line("<color=red>after</color>", 1500));
    ChatPopup& popup = OpenAt(1000);
    EXPECT_EQ(popup._guildName->text(), "Night Owls");
    // Guild icon 3 is named "Owl" in the guild JSON, and the badge sprite is that name with "_lrg"
    // added.
    EXPECT_EQ(popup._badgeIcon->spriteName(), "Owl_lrg");
    ASSERT_EQ(Texts(popup), (std::vector<std::string>{"at the join", PlayerText::Neutralise("<color=red>after</color>")}));
    EXPECT_EQ(popup.Messages()[1]->_nameText->text(), "Bo");
    // Opening marks the player online and tells the service about every member.
    EXPECT_EQ(CallsStartingWith("SetOnlineStatus(2)"), 1);
    EXPECT_EQ(CallsStartingWith("AddFriends(Ann{#}42;Zed{#}5;Bo{#}9;Cy{#}11)"), 1);
    popup.Hide();
    EXPECT_EQ(Service().Calls().back(), "SetOnlineStatus(0)");
}

TEST_F(ChatPopupTest, LinesBeforeTheJoinTimeIsKnownAreHeldAndShownLater) {
    ASSERT_TRUE(ConnectOnline());
    // Fetched but not opened, so the popup has no join time yet. It cannot tell whether the line
    // at 1200 belongs to the player's time in the guild, and holds it until 1000 becomes known.
    ChatPopup& popup = *chat->GetChatPopup();
    popup.UpdateChat({"Zed{#}5"}, {Line("early", 1200)}, 1);
    EXPECT_EQ(popup.HeldLineCount(), 1u);
    EXPECT_TRUE(popup.Messages().empty());
    chat->GuildTimestamp = 1000;
    chat->OpenChatPopup();
    ASSERT_TRUE(StepUntil([&popup] { return popup.JoinTimestamp() == 1000; }));
    EXPECT_EQ(popup.HeldLineCount(), 0u);
    EXPECT_EQ(Texts(popup), (std::vector<std::string>{"early"}));
}

TEST_F(ChatPopupTest, LinesThatDoNotReadAreSkippedWithALogLine) {
    // A join time of 1 lies before the timestamps of 5 used below, so a missing row cannot be put
    // down to the join filter.
    ChatPopup& popup = OpenAt(1);
    struct Case {
        const char* name;
        std::string sender;
        std::string message;
    };
    const Case cases[] = {
        {"not JSON", "Zed{#}5", "hello there"},
        {"no msg", "Zed{#}5", R"({"timestamp":5})"},
        {"sender without a user id", "Zed", Line("who?", 5)},
        {"sender id not a number", "Zed{#}five", Line("who?", 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, as the log line left by an earlier one would satisfy the check
        // below.
        log.Clear();
        Post(c.sender, c.message);
        EXPECT_TRUE(popup.Messages().empty());
        EXPECT_TRUE(log.Contains("ChatPopup | a chat line")) << c.name;
    }
    // A name holding the separator stays the name; the user id is the part after the last one.
    Post("Ev{#}5{#}9", Line("mine", 5));
    // Stops the test here if the row is missing, since the next lines index it.
    ASSERT_EQ(popup.Messages().size(), 1u);
    EXPECT_EQ(popup.Messages()[0]->_nameText->text(), "Ev{#}5");
    // Bo's colour (user id 9), not Zed's (5).
    EXPECT_EQ(popup.Messages()[0]->_nameText->color(), popup._userColors[2]);
}

TEST_F(ChatPopupTest, TheListKeepsAtMost101RowsAndReusesTheOldest) {
    ChatPopup& popup = OpenAt(1);
    std::vector<std::string> senders, messages;
    for (int i = 1; i <= 101; ++i) {
        senders.push_back("Zed{#}5");
        messages.push_back(Line("line " + std::to_string(i), 10));
    }
    // The last argument is the id of the newest line. The popup compares it with the id it has
    // seen to learn how many lines at the end of the lists are new; here all 101 are.
    popup.UpdateChat(senders, messages, 101);
    ASSERT_EQ(popup.Messages().size(), 101u);
    ChatMessage* oldest = popup.Messages().front().get();
    senders.push_back("Zed{#}5");
    messages.push_back(Line("line 102", 10));
    // Only the one new message is taken from the channel's list.
    popup.UpdateChat(senders, messages, 102);
    ASSERT_EQ(popup.Messages().size(), 101u);
    EXPECT_EQ(popup.Messages().back().get(), oldest);
    EXPECT_EQ(popup.Messages().front()->_messageText->text(), "line 2");
    EXPECT_EQ(popup.Messages().back()->_messageText->text(), "line 102");
    // The layout container must agree with the row list; a reused row that was added again without
    // being taken out would make it 102.
    EXPECT_EQ(popup._container->itemCount(), 101u);
}

TEST_F(ChatPopupTest, TheViewFollowsNewLinesOnlyFromNearTheBottom) {
    ChatPopup& popup = OpenAt(1);
    // Each call passes a list of one line with the next id, so exactly one line is new each time.
    for (int i = 0; i < 30; ++i) popup.UpdateChat({"Zed{#}5"}, {Line("filler", 10)}, i + 1);
    // The scroll position means something only once the rows are taller than the view.
    ASSERT_GT(popup._scrollableArea->scrollableLength(), 0.0f);
    EXPECT_FLOAT_EQ(popup._scrollableArea->value(), 1.0f);
    struct Case {
        float at;
        float after;
    };
    int id = 30;
    // The limit is inclusive: from 0.8 the view jumps to the end, from 0.79 it stays.
    for (const Case& c : {Case{0.5f, 0.5f}, Case{0.79f, 0.79f}, Case{0.8f, 1.0f}}) {
        SCOPED_TRACE(c.at);
        popup._scrollableArea->SetValue(c.at, false);
        ++id;
        popup.UpdateChat({"Zed{#}5"}, {Line("new", 10)}, id);
        if (c.after == 1.0f) {
            EXPECT_FLOAT_EQ(popup._scrollableArea->value(), 1.0f);
        } else {
            // The reader stays where they were.
            EXPECT_LT(popup._scrollableArea->value(), ChatPopup::AUTO_SCROLL_TOLERANCE);
            // The same offset in a longer list is a slightly smaller fraction, hence the
            // tolerance. If the scrollable length grew from 30 to 31 units, 0.5 would become about
            // 0.484.
            EXPECT_NEAR(popup._scrollableArea->value(), c.at, 0.05f);
        }
    }
}

TEST_F(ChatPopupTest, MemberColoursWrapAroundAndUnknownAuthorsAreWhite) {
    ASSERT_TRUE(ConnectOnline());
    ChatPopup& popup = *chat->GetChatPopup();
    const engine::Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    // Two colours for four members force the index to wrap: places 0, 1, 2 and 3 give red, green,
    // red, green. The palette is replaced before opening. User 77 is in no member place and gets
    // white.
    popup._userColors = {red, green};
    chat->GuildTimestamp = 1;
    chat->OpenChatPopup();
    ASSERT_TRUE(StepUntil([&popup] { return popup.JoinTimestamp() != 0; }));
    const struct {
        const char* sender;
        engine::Color colour;
    } cases[] = {{"Ann{#}42", red}, {"Zed{#}5", green}, {"Bo{#}9", red}, {"Cy{#}11", green}, {"Stranger{#}77", {1, 1, 1, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sender);
        Post(c.sender, Line("hello", 10));
        EXPECT_EQ(popup.Messages().back()->_nameText->color(), c.colour);
    }
    // A member row shows its colour faded until the member is online.
    const ChatUser* ann = popup.UserRows().front();
    EXPECT_FLOAT_EQ(ann->CurrentColor().a, 0.3f);
}

TEST_F(ChatPopupTest, EnterSendsTheTypedLineAndBlanksSendNothing) {
    ChatPopup& popup = OpenAt(1);
    struct Case {
        const char* typed;
        engine::KeyCode key;
        int published;
    };
    // The service's call record grows through the whole loop, so the expected count is a running
    // total: 0, then 1, then 2.
    int total = 0;
    for (const Case& c : {Case{"   ", engine::KeyCode::Return, 0}, Case{"hello guild", engine::KeyCode::Return, 1},
                          Case{"from the keypad", engine::KeyCode::KeypadEnter, 1}}) {
        SCOPED_TRACE(c.typed);
        popup._textInput->SetText(c.typed);
        engine().input().PressKey(c.key);
        // The key press is handled in the next frame, and a single step must be enough to publish
        // and to empty the input, for blank text too.
        Step();
        total += c.published;
        EXPECT_EQ(CallsStartingWith("Publish("), total);
        EXPECT_EQ(popup._textInput->text(), "");
    }
    // The match stops before the timestamp's value because this test does not fix the clock.
    EXPECT_NE(Service().Calls().back().find(R"({"msg":"from the keypad","timestamp":)"), std::string::npos);
}

TEST_F(ChatPopupTest, OnlineMembersComeFirstEachByName) {
    ChatPopup& popup = OpenAt(1);
    // With nobody reported online yet the rows stand in guild order, not by name; sorting shows
    // after the first status change.
    EXPECT_EQ(Names(popup), (std::vector<std::string>{"Ann", "Zed", "Bo", "Cy"}));
    Service().SetUserStatus("Zed{#}5", platform::kChatOnline);
    Service().SetUserStatus("Bo{#}9", platform::kChatOnline);
    StepFrames(2);
    EXPECT_EQ(Names(popup), (std::vector<std::string>{"Bo", "Zed", "Ann", "Cy"}));
    Service().SetUserStatus("Zed{#}5", platform::kChatOffline);
    StepFrames(2);
    // Zed moves from the online group to the end of the offline one, after Ann and Cy by name.
    EXPECT_EQ(Names(popup), (std::vector<std::string>{"Bo", "Ann", "Cy", "Zed"}));
}

TEST_F(ChatPopupTest, NotConnectedItRetriesTenTimesThreeSecondsApart) {
    JoinGuild();
    Service().SetRefuseConnections(true);
    chat->OpenChatPopup();
    ChatPopup& popup = *chat->GetChatPopup();
    EXPECT_FALSE(popup._content->activeSelf());
    EXPECT_TRUE(popup._connectingLabel->gameObject().activeSelf());
    EXPECT_EQ(popup.ConnectionAttempts(), 1);
    // The first attempt comes with opening and nine more follow at 3 s steps, so the tenth falls
    // at 27 s; the extra half second keeps the check clear of that edge.
    AdvanceSeconds(3.0 * 9 + 0.5);
    EXPECT_EQ(popup.ConnectionAttempts(), 10);
    EXPECT_NE(popup._connectingLabel->text(), "Connection Error");
    // This passes 30 s, where an eleventh attempt would fall. The error text appears there
    // instead, not directly after the tenth attempt.
    AdvanceSeconds(3.5);
    EXPECT_EQ(popup.ConnectionAttempts(), 10);
    EXPECT_EQ(popup._connectingLabel->text(), "Connection Error");
    EXPECT_EQ(CallsStartingWith("Connect("), 10);
}

TEST_F(ChatPopupTest, ALaterOutageGetsItsOwnTenAttemptsOnceTheFirstHasConnected) {
    JoinGuild();
    Service().SetRefuseConnections(true);
    chat->OpenChatPopup();
    ChatPopup& popup = *chat->GetChatPopup();
    // One attempt on opening plus five in 15 s makes 6, leaving 4 of the ten.
    AdvanceSeconds(3.0 * 5 + 0.5);
    EXPECT_EQ(popup.ConnectionAttempts(), 6);
    // The service takes connections again: the next attempt connects and the count starts over.
    Service().SetRefuseConnections(false);
    ASSERT_TRUE(StepUntil([&popup] { return popup._content->activeSelf(); }, 60 * 7));
    EXPECT_TRUE(chat->IsConnected());
    EXPECT_EQ(popup.ConnectionAttempts(), 0);
    popup.Hide();
    // Gives the popup frames to finish hiding. The same reference is used after reopening, so the
    // test relies on hiding to keep the object alive.
    StepFrames(30);

    // The second outage, longer than what was left of the first one's ten.
    Service().SetRefuseConnections(true);
    // Refusal is switched on before the drop, so an attempt made right after it cannot succeed.
    Service().DropAll();
    ASSERT_TRUE(StepUntil([this] { return !chat->IsConnected(); }));
    // Earlier attempts are in the same record, so the second outage is measured as a difference.
    const int connectsBefore = CallsStartingWith("Connect(");
    chat->OpenChatPopup();
    ASSERT_TRUE(StepUntil([&popup] { return popup.IsVisible(); }));
    EXPECT_FALSE(popup._content->activeSelf());
    // One attempt plus eight in 24 s makes 9. Had the count carried on from 6, the limit would
    // have been reached after four, so this shows the fresh start.
    AdvanceSeconds(3.0 * 8 + 0.5);
    EXPECT_EQ(popup.ConnectionAttempts(), 9);
    EXPECT_NE(popup._connectingLabel->text(), "Connection Error");
    EXPECT_GE(CallsStartingWith("Connect(") - connectsBefore, 9);
    Service().SetRefuseConnections(false);
    ASSERT_TRUE(StepUntil([&popup] { return popup._content->activeSelf(); }, 60 * 7))
        << "the later outage reconnects too";
    EXPECT_TRUE(chat->IsConnected());
}

}  // namespace
}  // namespace guildtest
