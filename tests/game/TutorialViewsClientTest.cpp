// A new player's start-up against the fixture server: the intro's first step places the leader
// selection, confirming a leader sends the pack and the name entry follows.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "WidgetRects.h"
#include "FixtureReplies.h"
#include "cardviews/CardScrollerViewNew.h"
#include "core/Managers.h"
#include "core/Restart.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SpriteCollection.h"
#include "engine/Time.h"
#include "engine/Ui.h"
#include "engine/UiButton.h"
#include "state/DeckManager.h"
#include "state/PlayerManager.h"
#include "tutorial/LeaderSelectButton.h"
#include "tutorial/LeaderSelectView.h"
#include "tutorial/NameInputView.h"
#include "tutorial/StartingDeckInspector.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialMessageView.h"

namespace {

// Runs the client through a new player's first screens and checks both what the widgets show and
// what the fixture server has received. Each test gets its view from BootToLeaderSelection, then
// acts by clicking scene paths or by calling the view's own members. Canned replies and the
// development-build override must be in place before that call, because it starts the process.
// RunUntil steps the client until its condition holds or its limit runs out; with a condition that
// is always false it simply lets a fixed number of steps pass. Pack ids tie the parts together:
// the id behind the clicked leader is the one expected in the "selectStarterPack" request.
constexpr const char* kView = "/V2Container/TutorialContainer/LeaderSelect";

class TutorialViewsClientTest : public ClientFixture {
  protected:
    void SetUp() override {
        ClientFixture::SetUp();
        // The base SetUp has already made a server, so it is stopped and replaced by one that
        // reads the new player's replies from a sibling of the usual replies directory.
        server_->Stop();
        fixture::FixtureServerConfig config = fixture::FixtureServerConfig::Defaults();
        config.repliesDir = std::filesystem::path(QUOBBLY_REPLIES_DIR).parent_path() / "replies-new-player";
        server_ = std::make_unique<fixture::FixtureServer>(std::move(config));
        // A fatal failure here ends SetUp, and gtest then skips the test body, so no test runs
        // against a server that did not start.
        ASSERT_TRUE(server_->Start()) << server_->StartError();
        // The address is read after Start, and the client must have it before any test calls
        // StartProcess.
        AppInfo::SetServerUrlOverride(server_->BaseUrl());
        // Set after the swap, since it belongs to the new server object.
        server_->SetReply("recordEvent",
                          fixture::FixtureReply::Text(R"({"result":true,"message":"recordEvent"})"));
        // These start at the home screen's tutorial; the intro scene has tests of its own.
        engine::PlayerPrefs::SetInt("intro_viewed", 1);
    }
    void TearDown() override {
        // The override is static and would outlast the test, so it is cleared here, where it also
        // happens after a failed assertion.
        LeaderSelectView::SetDevelopmentBuildOverride({});
        ClientFixture::TearDown();
    }
    // Boots, closes the start-up popups and steps until the leader row has slid in.
    LeaderSelectView* BootToLeaderSelection() {
        // Starting the process here rather than in SetUp lets a test prepare replies first, or
        // boot more than once. Any failure comes back as nullptr, which callers must assert on
        // before they use the view.
        StartProcess();
        if (!BootToFirstScreen()) return nullptr;
        std::vector<std::string> closed;
        CloseHomeStartupPopups(closed);
        const bool shown =
            RunUntil([] { return engine::Ui::IsShown(std::string(kView) + "/Container/LeadersRow"); });
        if (!shown) return nullptr;
        // If no view is found, the wait below can't succeed: it uses up its 200 steps and nullptr
        // is returned.
        LeaderSelectView* view = engine::GameObject::FindObjectOfType<LeaderSelectView>();
        // The slide-in: 0.5 s and 0.1 s.
        RunUntil([view] { return view && std::abs(view->_container->transform().localPosition().x) < 1e-4f; },
                 200);
        return view;
    }
    static std::string Path(const std::string& tail) { return std::string(kView) + tail; }
};

TEST_F(TutorialViewsClientTest, NewPlayer_ChoosesALeaderThenEntersAName) {
    LeaderSelectView* view = BootToLeaderSelection();
    ASSERT_NE(view, nullptr);
    // Orders 3, 1, 2 shown as 1, 2, 3.
    std::vector<std::string> row;
    // Hidden or empty entries are passed over, so the row holds just the leaders a player sees,
    // from left to right.
    for (const auto& button : view->_leaders)
        if (button && button->gameObject().activeSelf()) row.push_back(button->gameObject().name());
    EXPECT_EQ(row, (std::vector<std::string>{"Steady Guard", "Quick Wits", "Brave Start"}));
    EXPECT_EQ(view->_leaders[0]->SiblingIndex, 0);
    // Place and pack id differ: packs 1, 2 and 3 have orders 3, 1 and 2, so the row runs 2, 3, 1
    // and its first button carries id 2.
    EXPECT_EQ(view->_leaders[0]->Id, 2);
    // No leader yet: confirm is closed away and refuses.
    ASSERT_TRUE(view->ConfirmButton);
    EXPECT_FALSE(view->ConfirmButton->interactable());
    // Called directly, which goes past the disabled button and tests the method's own refusal. The
    // five steps after it give a wrongly sent request time to arrive before the list is checked.
    view->ConfirmAndClose();
    RunUntil([] { return false; }, 5);
    EXPECT_TRUE(server_->RequestsFor("selectStarterPack").empty());

    ASSERT_TRUE(engine::Ui::Click(Path("/Container/LeadersRow/Steady Guard")));
    EXPECT_EQ(view->selectedLeaderId, 2);
    EXPECT_EQ(view->_leaders[0]->Frame->spriteName(), LeaderSelectView::kFrameYellow);
    ASSERT_TRUE(view->startingDeckInspector && view->startingDeckInspector->IsOpen());
    EXPECT_NE(view->startingDeckInspector->chooseText->text().find("Captain Fen"), std::string::npos);
    ASSERT_TRUE(engine::Ui::Click(Path("/Container/StartingDeckInspector/ConfirmButton")));
    // Waiting for the request to be recorded is also what makes index 0 below valid.
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("selectStarterPack").empty(); }));
    EXPECT_EQ(server_->RequestsFor("selectStarterPack")[0].FormValue("pack_id"), "2");
    // The reply comes within the 0.35 s slide-out: the tutorial goes on at once, the view hides
    // when the slide ends, and the waiting indicator never shows.
    const engine::Handle<LeaderSelectView> handle(view);
    // The clock starts when the request has reached the server, not at the click.
    const double confirmed = engine::Time::time();
    // The condition also ends the wait if the view is destroyed, so the handle is asserted next to
    // tell that from a response. Only after that may the raw view pointer be used again.
    ASSERT_TRUE(RunUntil([&handle] { return !handle || handle->Responded(); }));
    ASSERT_TRUE(handle);
    EXPECT_LT(engine::Time::time() - confirmed, 0.35);
    EXPECT_TRUE(view->gameObject().activeSelf());
    EXPECT_FALSE(view->Loading->activeSelf());
    // Being destroyed and being inactive both count as hidden, hence the second look at the handle
    // before it is used.
    RunUntil([&handle] { return !handle || !handle->gameObject().activeSelf(); }, 60);
    if (handle) {
        EXPECT_FALSE(handle->gameObject().activeSelf());
    }

    const std::string name = "/V2Container/TutorialContainer/NameInput";
    ASSERT_TRUE(RunUntil([&name] { return engine::Ui::IsShown(name + "/ConfirmButton"); }));
    ASSERT_NE(Managers::Deck()->CurrentDeckCommander(), nullptr);
    EXPECT_EQ(DeckManager::GetStartingCommanderID(), Managers::Deck()->CurrentDeckCommander()->CardID);
    NameInputView* input = engine::GameObject::FindObjectOfType<NameInputView>();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->TextInput->placeholder(), "Player");
    // Too short: refused, nothing sent, the entry stays.
    input->TextInput->SetText("  abcde  ");
    RunUntil([] { return false; }, 20);
    // The text has nine characters with its outer spaces but five without them, so its refusal
    // shows that the padding does not count towards the length.
    ASSERT_TRUE(engine::Ui::Click(name + "/ConfirmButton"));
    // Without these steps the empty request list would prove nothing, as a request might still be
    // on its way.
    RunUntil([] { return false; }, 30);
    EXPECT_TRUE(server_->RequestsFor("setUserName").empty());
    EXPECT_FALSE(input->Closing());
    // Eight characters with spaces inside; those are kept, as the stored player name shows below.
    input->TextInput->SetText("abc de f");
    ASSERT_TRUE(engine::Ui::Click(name + "/ConfirmButton"));
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("setUserName").empty(); }));
    EXPECT_EQ(Managers::Player()->PlayerName(), "abc de f");
    // The pop-out ends, "nameEntered" shows the intro's last step and the intro completes.
    EXPECT_TRUE(RunUntil([] { return Managers::Tutorial()->Tutorials().count(1) == 0; }));
}

TEST_F(TutorialViewsClientTest, NameEntry_TheUnchangedNameSendsNothingButTheIntroGoesOn) {
    LeaderSelectView* view = BootToLeaderSelection();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(engine::Ui::Click(Path("/Container/LeadersRow/Brave Start")));
    ASSERT_TRUE(engine::Ui::Click(Path("/Container/StartingDeckInspector/ConfirmButton")));
    const std::string name = "/V2Container/TutorialContainer/NameInput";
    ASSERT_TRUE(RunUntil([&name] { return engine::Ui::IsShown(name + "/ConfirmButton"); }));
    ASSERT_EQ(server_->RequestsFor("selectStarterPack").size(), 1u);
    EXPECT_EQ(server_->RequestsFor("selectStarterPack")[0].FormValue("pack_id"), "1");
    NameInputView* input = engine::GameObject::FindObjectOfType<NameInputView>();
    ASSERT_NE(input, nullptr);
    // Trimmed, this equals the placeholder name, so it counts as unchanged despite the spaces.
    input->TextInput->SetText(" Player ");
    // The click is the condition itself: it is tried again at each step until the button takes it,
    // and the first success ends the wait.
    ASSERT_TRUE(RunUntil([&name] { return engine::Ui::Click(name + "/ConfirmButton"); }, 60));
    EXPECT_TRUE(RunUntil([] { return Managers::Tutorial()->Tutorials().count(1) == 0; }));
    // Checked only after the intro has completed, so a request sent along the way would already be
    // listed.
    EXPECT_TRUE(server_->RequestsFor("setUserName").empty());
}

TEST_F(TutorialViewsClientTest, LeaderSelection_SkipAndPlayerIdOnlyInDevelopmentBuilds) {
    struct Case {
        bool development;
        bool shown;
    };
    // Each case boots its own process and ends it at the bottom of the loop, while the server
    // stays the same for both.
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.development);
        // The case is captured by value, so the stored function does not depend on the loop
        // variable.
        LeaderSelectView::SetDevelopmentBuildOverride([c] { return c.development; });
        LeaderSelectView* view = BootToLeaderSelection();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->PlayerID->gameObject().activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(view->PlayerID->text(), "ID: 100001");
        }
        ASSERT_TRUE(engine::Ui::Click(Path("/Container/LeadersRow/Quick Wits")));
        // Choosing a leader swaps the two development aids: the player id goes and the skip button
        // comes. In the other case neither is shown.
        EXPECT_EQ(view->SkipButton->activeSelf(), c.shown);
        EXPECT_FALSE(view->PlayerID->gameObject().activeSelf());
        if (c.development) {
            // The skip chooses the pack, gives up every tutorial and starts the game again.
            ASSERT_TRUE(engine::Ui::Click(Path("/Container/SkipButton")));
            // Waits for both requests without expecting either to come first.
            ASSERT_TRUE(RunUntil([this] {
                return !server_->RequestsFor("skipTutorial").empty() &&
                       !server_->RequestsFor("selectStarterPack").empty();
            }));
            // Quick Wits is pack 3, so the skip sends the chosen leader. The first case never
            // confirms, so entry 0 belongs to this one.
            EXPECT_EQ(server_->RequestsFor("selectStarterPack")[0].FormValue("pack_id"), "3");
            EXPECT_TRUE(RunUntil([] { return Restart::IsRestarting(); }));
        }
        EndProcess();
    }
}

TEST_F(TutorialViewsClientTest,
       LeaderSelection_PacksWithoutAKnownLeaderLeaveTheRowAndThePreviewShowsTheDeck) {
    nlohmann::ordered_json init =
        MergedInitJson(std::filesystem::path(QUOBBLY_REPLIES_DIR).parent_path() / "replies-new-player");
    init["config_data"]["leader_select_deck_preview_enabled"] = 1;
    // Orders 0 and 4 lie on either side of the real packs' 1 to 3, so a pack wrongly kept would
    // show at the start or the end of the row.
    init["starter_packs"].push_back(
        {{"id", 7}, {"name", "Lost Leader"}, {"commander_id", "9999"}, {"index_order", 0}});
    init["starter_packs"].push_back({{"id", 8}, {"name", "No Leader"}, {"index_order", 4}});
    server_->SetReply("init", fixture::FixtureReply::Text(init.dump()));
    // Must exist before the boot, during which the two messages are logged.
    engine::LogCapture log;
    LeaderSelectView* view = BootToLeaderSelection();
    ASSERT_NE(view, nullptr);
    std::vector<std::string> row;
    for (const auto& button : view->_leaders)
        if (button && button->gameObject().activeSelf()) row.push_back(button->gameObject().name());
    EXPECT_EQ(row, (std::vector<std::string>{"Steady Guard", "Quick Wits", "Brave Start"}));
    EXPECT_TRUE(log.Contains("starter pack 7 names leader card \"9999\""));
    // A pack with no "commander_id" is reported with an empty id rather than stopping the
    // start-up.
    EXPECT_TRUE(log.Contains("starter pack 8 names leader card \"\""));
    ASSERT_TRUE(engine::Ui::Click(Path("/Container/LeadersRow/Brave Start")));
    StartingDeckInspector& inspector = *view->startingDeckInspector;
    EXPECT_TRUE(inspector.extendedFrame->activeSelf());
    EXPECT_FALSE(inspector.collapsedFrame->activeSelf());
    ASSERT_TRUE(inspector.cardScroller);
    RunUntil([] { return false; }, 5);
    EXPECT_EQ(inspector.cardScroller->Count(), 3) << "the pack's three cards";
    // With the preview, the logos hide while a leader is chosen and come back on deselection.
    EXPECT_FALSE(view->_leaders[0]->Logo->gameObject().activeSelf());
    view->DeselectLeader();
    EXPECT_FALSE(inspector.IsOpen());
    // Since the id below survives deselection, selectedLeaderId alone does not tell whether a
    // leader is chosen; the button and the inspector do.
    EXPECT_FALSE(view->ConfirmButton->interactable());
    EXPECT_EQ(view->selectedLeaderId, 1) << "the selection stays as it was";
}

// The speech's text box, inside its margins, lies on the bubble's plate, clear of the bubble
// art's drawn border.
TEST_F(TutorialViewsClientTest, SpeechBubble_TheMessageTextStaysOnTheBubblesPlate) {
    ASSERT_NE(BootToLeaderSelection(), nullptr);
    TutorialMessageView* speech = engine::GameObject::FindObjectOfType<TutorialMessageView>();
    ASSERT_TRUE(speech && speech->IsVisible && speech->Text && speech->Bubble);
    RunUntil([] { return false; }, 120);
    ASSERT_FALSE(speech->Text->text().empty());
    const engine::Rect box = widgetrects::World(*speech->Text);
    const engine::Label::Margin& m = speech->Text->margin();
    // The rectangle starts at its lower left corner with y upwards, so the bottom margin moves y.
    // A 100x50 box at 0,0 with margins left 5, right 5, top 4 and bottom 6 leaves 90x40 at 5,6.
    const engine::Rect text{box.x + m.left, box.y + m.bottom, box.width - m.left - m.right,
                            box.height - m.top - m.bottom};
    const engine::Rect bubble = widgetrects::World(*speech->Bubble);
    const auto art = engine::SpriteView::FindArtByName(speech->Bubble->spriteName());
    // Missing art and a missing sprite both end as null, so one assertion covers them.
    const engine::SpriteDefinition* definition = art ? art->Find(speech->Bubble->spriteName()) : nullptr;
    ASSERT_NE(definition, nullptr);
    const engine::Vector3 scale = speech->Bubble->transform().lossyScale();
    // The sprite's own size in world units, parents' scale included; abs keeps it positive when
    // the bubble is mirrored.
    const float w = static_cast<float>(definition->width) * definition->texelWidth * std::abs(scale.x);
    const float h = static_cast<float>(definition->height) * definition->texelWidth * std::abs(scale.y);
    const auto& b = definition->borders;
    // Borders are fractions of the sprite's own size, in the order left, right, top, bottom, and
    // do not grow with the bubble: with w = 200 and b[0] = 0.1 the left border is 20, even on a
    // bubble 600 wide.
    const engine::Rect plate{bubble.x + b[0] * w, bubble.y + b[3] * h, bubble.width - (b[0] + b[1]) * w,
                             bubble.height - (b[2] + b[3]) * h};
    EXPECT_TRUE(widgetrects::Inside(text, plate))
        << "text " << text.x << "," << text.y << " " << text.width << "x" << text.height << " plate " << plate.x
        << "," << plate.y << " " << plate.width << "x" << plate.height;
}

}  // namespace
