// The campaign map screen: the track and campaign it opens from its parameters, node taps into the
// mission popup or the locked messages, the one-a-frame show queue, the jump or reload of a campaign
// change, and a mission start the server refuses.
#include "MapSceneFixture.h"

namespace {

using mapscenetest::MapSceneTest;
using mapscenetest::RecordingAdCrates;

TEST_F(MapSceneTest, TrackAndCampaignFromTheParameters) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> params;
        std::optional<std::string> track;
        std::vector<int> campaigns;
        int opened;  // what the pager is given; -1: none stored
        int page;    // the campaign the pager rests on
        int popup;   // the mission its popup shows from the queue; 0: none
    };
    // A named track counts only if it exists, else the classic one opens. Without a track, a
    // mission the player holds brings its own: 31 lies in campaign 3, so winter opens, while the
    // locked 41 leaves it classic. The mission popup needs both the campaign and the mission
    // parameter. An unparsed campaign still lets it through, with the pager on its default page 1;
    // an unparsed mission drops the popup but keeps the campaign's page.
    const std::vector<Case> cases = {
        {"none", {}, std::nullopt, {1, 2, 4}, -1, 1, 0},
        {"empty track: classic", {{"PARAM_TRACK_ID", ""}}, std::nullopt, {1, 2, 4}, -1, 1, 0},
        {"named track", {{"PARAM_TRACK_ID", "winter"}}, "winter", {3}, -1, 3, 0},
        {"stale track: classic", {{"PARAM_TRACK_ID", "autumn"}}, std::nullopt, {1, 2, 4}, -1, 1, 0},
        {"mission names its track", {{"PARAM_MISSION_ID", "31"}}, "winter", {3}, -1, 3, 0},
        {"locked mission: classic", {{"PARAM_MISSION_ID", "41"}}, std::nullopt, {1, 2, 4}, -1, 1, 0},
        {"unparsed mission", {{"PARAM_MISSION_ID", "3x"}}, std::nullopt, {1, 2, 4}, -1, 1, 0},
        {"campaign and mission", {{"PARAM_CAMPAIGN_ID", "2"}, {"PARAM_MISSION_ID", "21"}}, std::nullopt, {1, 2, 4}, 2, 2, 21},
        {"unparsed campaign", {{"PARAM_CAMPAIGN_ID", "two"}, {"PARAM_MISSION_ID", "21"}}, std::nullopt, {1, 2, 4}, -1, 1, 21},
        {"campaign, unparsed mission", {{"PARAM_CAMPAIGN_ID", "2"}, {"PARAM_MISSION_ID", "?"}}, std::nullopt, {1, 2, 4}, 2, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapSceneController& map = Open(c.params);
        // The mission popup comes out of the queue, not out of the scene load, so it needs some
        // frames to appear.
        AdvanceSeconds(1);
        EXPECT_EQ(map.AdventureTrack(), c.track);
        EXPECT_EQ(CampaignIDs(map), c.campaigns);
        EXPECT_EQ(map.OpenedCampaignID(), c.opened);
        EXPECT_EQ(map.Scroller->CurrentCampaignID(), c.page);
        // No stored track means the classic one, and there the chapter button shows; on the winter
        // track it is hidden.
        EXPECT_EQ(map.ChapterButton->activeSelf(), !c.track);
        const auto shown = Visible<BossSelectPopup>();
        ASSERT_EQ(shown.size(), c.popup ? 1u : 0u);
        if (c.popup) { EXPECT_EQ(shown[0]->MissionID(), c.popup); }
        // The popup manager outlives the scene, so a popup left open would be counted in the next
        // case.
        HideAll();
    }
}

TEST_F(MapSceneTest, NodeTapsOpenTheMissionOrSayWhatIsMissing) {
    MapSceneController& map = Open({});
    StepFrames(5);
    struct Case {
        int mission, campaign;
        int popupMission;     // 0: no mission popup
        const char* message;  // empty: no message
    };
    // Mission 22 is not held although its campaign 2 is, while 41 lies in campaign 4, which is not
    // held itself. The two kinds of lock answer with different messages, and neither opens a
    // mission popup.
    const Case cases[] = {
        {21, 2, 21, ""},
        {22, 2, 0, "Complete Campaign Message"},
        {41, 4, 0, "Complete Mission Message"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        map.OnMapNodeTap(c.mission, c.campaign);
        StepFrames(30);
        const auto missionPopups = Visible<BossSelectPopup>();
        ASSERT_EQ(missionPopups.size(), c.popupMission ? 1u : 0u);
        if (c.popupMission) { EXPECT_EQ(missionPopups[0]->MissionID(), c.popupMission); }
        const auto messages = Visible<MessagePopup>();
        ASSERT_EQ(messages.size(), *c.message ? 1u : 0u);
        if (*c.message) { EXPECT_EQ(messages[0]->Message->text(), c.message); }
        HideAll();
    }
}

TEST_F(MapSceneTest, TheQueueShowsOnePopupAFrameWithTouchOnAndNoPopupOpen) {
    MapSceneController& map = Open({});
    StepFrames(5);
    std::vector<int> shown;
    // The entries run frames later, inside the map's queue: i is captured by value so that each
    // keeps its own number, and shown by reference so that the test sees the order.
    for (int i = 1; i <= 2; ++i)
        map.Enqueue([this, &shown, i] {
            shown.push_back(i);
            popups.Message("queued " + std::to_string(i), {}, {}, 0);
        });
    // Touch off holds the whole queue back. Entries stay queued and nothing is lost, as the steps
    // below show once touch returns.
    screens.TouchEnabled(false);
    StepFrames(3);
    EXPECT_TRUE(shown.empty()) << "touch off";
    screens.TouchEnabled(true);
    // A second is many frames, so it is the open first message that holds back the second, not a
    // lack of time.
    AdvanceSeconds(1);
    EXPECT_EQ(shown, std::vector<int>{1}) << "the second waits while the first is open";
    HideAll();
    StepFrames(2);
    EXPECT_EQ(shown, (std::vector<int>{1, 2}));
    // An entry leaves the queue when it is run, so nothing remains although the second message is
    // still open.
    EXPECT_EQ(map.QueuedCount(), 0u);
}

TEST_F(MapSceneTest, ThePopupABattleLeavesBehind) {
    RecordingAdCrates crates;
    IBattleAdCrates::SetCurrent(&crates, {});
    Send(items, R"({"item_data":[{"id":7001,"name":"Ad Crate"}],"user_items":[]})");
    // Every rate-us condition holds unless the case skips the prompt.
    const std::string reply = R"({"config_data":{"review_popup":true,"review_max_count":3,"review_trigger_threshold":2,)"
                              R"("review_min_level":1},"user_data":{"level":5}})";
    // Two wins just meet the review_trigger_threshold of 2 in the reply above. From here on
    // skip_review alone decides whether the rate-us prompt may show.
    engine::PlayerPrefs::SetInt("review_wins", 2);
    struct Case {
        const char* name;
        std::map<std::string, std::string> params;
        bool guide;
        bool rateUs;                // the rate-us prompt may show
        const char* popup;          // "": none; else the kind chosen
        std::vector<int> crates;    // crates offered from the queue
        const char* sessionEvent;   // "": none added
    };
    // The rows fix the order of precedence: a known ad crate, then the server's guide, then
    // rate-us, then the suggestion the prompt names. The first to apply ends the choice, so the
    // crate row chooses no popup although guide and prompt are both there. Rate-us comes up only
    // along with a prompt: the first row meets its conditions and still yields nothing. An unknown
    // crate or prompt yields nothing either.
    const std::vector<Case> cases = {
        {"nothing", {}, false, true, "", {}, ""},
        {"ad crate, prompt not looked at", {{"SHOW_AD_CRATE", "7001"}, {"POPUP_PROMPT", "SHOP_PROMPT"}}, true, true, "", {7001}, ""},
        {"unknown ad crate", {{"SHOW_AD_CRATE", "7999"}}, false, true, "", {}, ""},
        {"the server's guide first", {{"POPUP_PROMPT", "SHOP_PROMPT"}}, true, true, "guide", {}, ""},
        {"rate-us before the suggestion", {{"POPUP_PROMPT", "SHOP_PROMPT"}}, false, true, "rate", {}, "RATE_US_PROMPT"},
        {"fixed suggestion", {{"POPUP_PROMPT", "RESEARCH_PROMPT"}}, false, false, "Research", {}, "RESEARCH_PROMPT"},
        {"edit deck", {{"POPUP_PROMPT", "EDIT_DECK_PROMPT"}}, false, false, "Edit Deck", {}, "EDIT_DECK_PROMPT"},
        {"unknown prompt", {{"POPUP_PROMPT", "PARTY_PROMPT"}}, false, false, "", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Session events last as long as their player, so a prompt recorded in one case would
        // block it in the next if they shared one. The local name hides the fixture's player.
        PlayerManager& player = FreshPlayer(reply);
        player.PostBattleGuide = c.guide ? std::make_shared<ServicePostBattleGuideData>() : nullptr;
        if (c.guide) player.PostBattleGuide->Title = "Guide";
        engine::PlayerPrefs::SetInt("skip_review", c.rateUs ? 0 : 1);
        crates.offered.clear();
        // Opened without parameters; the case's own go straight to ChoosePostBattlePopup below.
        // The check before that call proves that opening the map has recorded no prompt by itself.
        MapSceneController& map = Open({});
        StepFrames(5);
        for (const char* name : {"RATE_US_PROMPT", "SHOP_PROMPT", "RESEARCH_PROMPT", "EDIT_DECK_PROMPT"})
            EXPECT_FALSE(player.SessionEventExists(name)) << name << " before";
        Popup* chosen = map.ChoosePostBattlePopup(c.params);
        const std::string popup = c.popup;
        if (popup.empty()) {
            EXPECT_EQ(chosen, nullptr);
        } else if (popup == "rate") {
            EXPECT_NE(dynamic_cast<RateUs5StarPopup*>(chosen), nullptr);
        } else {
            auto* suggestion = dynamic_cast<PostBattleSuggestionPopup*>(chosen);
            ASSERT_NE(suggestion, nullptr);
        }
        if (c.guide && popup == "guide") { EXPECT_EQ(player.PostBattleGuide, nullptr) << "the guide is used once"; }
        // The crate is offered from the queue, not within the call above, so it is recorded only
        // after some frames.
        StepFrames(3);
        EXPECT_EQ(crates.offered, c.crates);
        if (*c.sessionEvent) { EXPECT_TRUE(player.SessionEventExists(c.sessionEvent)); }
        // No event but the expected one may be there. In the rate-us row SHOP_PROMPT stays
        // unrecorded, because its suggestion was passed over.
        for (const char* name : {"RATE_US_PROMPT", "SHOP_PROMPT", "RESEARCH_PROMPT", "EDIT_DECK_PROMPT"})
            if (std::string(name) != c.sessionEvent) { EXPECT_FALSE(player.SessionEventExists(name)) << name; }
        HideAll();
    }
    // The recorder lives on this test's stack, so the pointer to it has to be withdrawn before the
    // test returns.
    IBattleAdCrates::SetCurrent(nullptr, {});
}

TEST_F(MapSceneTest, RateUsAsksOnlyWhenEveryConditionHolds) {
    struct Case {
        const char* name;
        const char* config;
        int level, skip, shown, wins, tutorials;
        bool asked;
    };
    const char* on = R"("review_popup":true,"review_max_count":2,"review_trigger_threshold":3,"review_min_level":4)";
    // The first row sits exactly on each limit and is still asked: level 4 of at least 4, 3 wins
    // of at least 3, shown 2 times with a maximum of 2. The rows after it break one condition
    // each, such as 3 times shown or 2 wins. The research rows give no win threshold, so 0 wins do
    // not stop them.
    const Case cases[] = {
        {"all hold", on, 4, 0, 2, 3, 0, true},
        {"switched off", R"("review_popup":false)", 9, 0, 0, 9, 0, false},
        {"skipped", on, 4, 1, 0, 3, 0, false},
        {"shown too often", on, 4, 0, 3, 3, 0, false},
        {"too few wins", on, 4, 0, 0, 2, 0, false},
        {"level too low", on, 3, 0, 0, 3, 0, false},
        {"research tutorials missing", R"("review_popup":true,"review_research_req":true,"review_min_level":1)", 4, 0, 0, 0, 1, false},
        {"research tutorials done", R"("review_popup":true,"review_research_req":true,"review_min_level":1)", 4, 0, 0, 0, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerManager& player = FreshPlayer(std::string(R"({"config_data":{)") + c.config +
                                            R"(},"user_data":{"level":)" + std::to_string(c.level) + "}}");
        // Player prefs do not belong to the player made above, so every case writes all of them
        // and inherits none from the case before.
        engine::PlayerPrefs::SetInt("skip_review", c.skip);
        engine::PlayerPrefs::SetInt("num_review_shown", c.shown);
        engine::PlayerPrefs::SetInt("review_wins", c.wins);
        // The tutorials column counts how many of the two are done: 1 sets only the first, which
        // is not enough, and 2 sets both.
        engine::PlayerPrefs::SetInt("TutorialComplete_200", c.tutorials >= 1 ? 1 : 0);
        engine::PlayerPrefs::SetInt("TutorialComplete_201", c.tutorials >= 2 ? 1 : 0);
        MapSceneController& map = Open({});
        StepFrames(2);
        // The check has a side effect: when it returns the popup it also records the session
        // event, and that is why the second call further down returns null.
        EXPECT_EQ(map.CheckRateUsPopup() != nullptr, c.asked);
        EXPECT_EQ(player.SessionEventExists("RATE_US_PROMPT"), c.asked);
        if (c.asked) { EXPECT_EQ(map.CheckRateUsPopup(), nullptr) << "once a session"; }
        HideAll();
    }
}

TEST_F(MapSceneTest, AfterAMultiAutoBattleTheMissionPopupIsQueuedOnItsCampaign) {
    MapSceneController& map = Open({});
    StepFrames(5);
    ASSERT_NE(map.MissionPopup, nullptr);
    // The event is raised directly, with no battle behind it. The map was opened on campaign 1 and
    // mission 21 belongs to campaign 2, so the change of campaign comes from the event. It takes
    // effect at once, while the popup waits for the queue.
    map.MissionPopup->OnFinishedAutoBattle.Invoke(21);
    EXPECT_EQ(missions.GetCurrentCampaignID(std::nullopt), 2);
    AdvanceSeconds(1);
    const auto shown = Visible<BossSelectPopup>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->MissionID(), 21);
}

TEST_F(MapSceneTest, TheNewChapterOfferNoticeOpensTheShopsAdventureTabWhenItCloses) {
    // The shared setup does not register the shop, and it has to be known before the closing
    // notice asks for it.
    ShopPopup::RegisterTemplate();
    MapSceneController& map = Open({});
    StepFrames(5);
    map.ShowNewAdventureIAPs();
    StepFrames(30);
    const auto messages = Visible<MessagePopup>();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]->Message->text(), "New chapter offer unlocked!");
    EXPECT_TRUE(Visible<ShopPopup>().empty());
    // Closing the notice is the trigger: until then the shop must not be there. The 60 frames
    // cover both the notice going and the shop coming.
    messages[0]->Hide();
    StepFrames(60);
    const auto shops = Visible<ShopPopup>();
    ASSERT_EQ(shops.size(), 1u);
    EXPECT_EQ(shops[0]->Tab, ShopTab::Adventure);
}

TEST_F(MapSceneTest, GoToCampaignJumpsWithinTheTrackOrReloadsForAnother) {
    MapSceneController& map = Open({});
    StepFrames(5);
    // An empty track name stands for the classic track, which is the one open, so the pager jumps
    // within the call and no screen is loaded.
    map.GoToCampaign(2, "");
    EXPECT_EQ(map.Scroller->CurrentCampaignID(), 2);
    EXPECT_FALSE(screens.IsLoading());
    map.GoToCampaign(3, "winter");
    // Only the request for the new screen is checked; no frame is run, so the reload itself does
    // not take place here.
    EXPECT_EQ(screens.NextScreen(), TScreen::Map) << "another track's campaign reloads the map";
}

// A title frame shows only in its rest place: slid out of it (the other chapter's layer, or both
// half-way between pages) it is out of sight, not under the other frame.
TEST_F(MapSceneTest, TitleFrames_ShowOnlyInTheirRestPlace) {
    MapSceneController& map = Open({});
    StepFrames(5);
    for (CampaignTitleFrame* frame : {map.Scroller->OddTitleFrame.get(), map.Scroller->EvenTitleFrame.get()}) {
        ASSERT_NE(frame, nullptr);
        const engine::GameObject* holder = frame->gameObject().parent();
        const engine::UiMask* mask = holder ? holder->GetComponent<engine::UiMask>() : nullptr;
        ASSERT_NE(mask, nullptr);
        // The mask sits on the frame's parent, so clip and the frame's own rectangle can be
        // compared in the parent's space once the slide y is added.
        const engine::Rect clip = mask->rect();
        const engine::Rect own = frame->Layout->rect();
        // The pager slides by the panel's pixel height (what the frame measures when it first runs).
        const float slidOut = -(frame->Panel->dimensions().y * 0.01f + map.Scroller->TitleFrameOffsetY);
        for (const float y : {0.0f, slidOut}) {
            SCOPED_TRACE(y);
            const float bottom = y + own.y, top = y + own.y + own.height;
            // The frame shows if its vertical span overlaps the mask's. The margin of 1e-4 makes a
            // frame that merely touches the edge count as out of sight.
            const bool shows = top > clip.y + 1e-4f && bottom < clip.y + clip.height - 1e-4f;
            // Comparing floats for equality works here because y is the very 0.0f from the list,
            // not a computed value.
            EXPECT_EQ(shows, y == 0.0f);
        }
    }
}

// Adds a local server to the map fixture, for tests in which the map sends real requests. The
// mission manager is connected to it here, and a test can replace single replies or count the
// requests that came in.
class MapSceneServerTest : public MapSceneTest {
  protected:
    void SetUp() override {
        MapSceneTest::SetUp();
        fixture_ = std::make_unique<fixture::FixtureServer>(fixture::FixtureServerConfig::Defaults());
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its server.
        ASSERT_TRUE(fixture_->Start()) << fixture_->StartError();
        // The address is known only once the server has started, so this cannot move up.
        AppInfo::SetServerUrlOverride(fixture_->BaseUrl());
        AccountPrefs::SetCredentials("100001", "fx7Kp2Qw9Lm3");
        missions.PreInit(std::make_shared<ServerMessageHandler>());
    }
    void TearDown() override {
        AppInfo::SetServerUrlOverride("");
        MapSceneTest::TearDown();
        // The server stops last, after the base teardown, so it is still there for whatever that
        // teardown does.
        fixture_->Stop();
    }
    bool RunUntil(const std::function<bool()>& done) {
        // The frame limit keeps a reply that never comes from hanging the test: 3000 rounds of at
        // most 5 ms waiting are about 15 seconds, plus the frames' own time. The result is asked
        // for once more at the end, so success in the last round still counts.
        for (int i = 0; i < 3000 && !done(); ++i) {
            Step();
            engine::HttpClient::Shared().WaitForActivity(std::chrono::milliseconds(5));
        }
        return done();
    }
    // Frames with the network served between them.
    void Drain() {
        // A fixed number of frames, for showing that something does not happen: there is no
        // condition to wait for, only time to give to a request that should not come.
        for (int i = 0; i < 60; ++i) {
            Step();
            engine::HttpClient::Shared().WaitForActivity(std::chrono::milliseconds(2));
        }
    }
    std::unique_ptr<fixture::FixtureServer> fixture_;
};

TEST_F(MapSceneServerTest, ARefusedStartSaysWhyGivesTouchBackAndStaysOnTheMap) {
    // Set before the map opens, so the very first start is refused. The text in result_message is
    // what the player must get to read.
    fixture_->SetReply("startMission", fixture::FixtureReply::Text(
                                           R"({"result":false,"result_message":["Not enough energy"],"message":"startMission"})"));
    MapSceneController& map = Open({});
    StepFrames(5);
    map.ShowMissionPopup(21);
    StepFrames(30);
    ASSERT_NE(map.MissionPopup, nullptr);
    map.MissionPopup->OnStartBattle();
    ASSERT_TRUE(RunUntil([&] { return !Visible<MessagePopup>().empty(); }));
    EXPECT_EQ(fixture_->RequestsFor("startMission").size(), 1u);
    EXPECT_EQ(Visible<MessagePopup>()[0]->Message->text(), "Not enough energy");
    // A refused start has to undo what starting did: touch is back on, no screen change is pending
    // and the loading popup is gone.
    EXPECT_TRUE(screens.TouchEnabled());
    EXPECT_EQ(screens.NextScreen(), TScreen::None);
    EXPECT_TRUE(Visible<LoadingPopup>().empty());
    // The mission popup shown and hidden again starts nothing more.
    HideAll();
    map.ShowMissionPopup(21);
    StepFrames(30);
    HideAll();
    // A stray second request would need time to reach the server, so the count is taken only after
    // these frames.
    Drain();
    EXPECT_EQ(fixture_->RequestsFor("startMission").size(), 1u);
}

TEST_F(MapSceneServerTest, AStartedMissionSlidesTheMapAwayKeepsTheIslandAndLeavesForCombat) {
    MapSceneController& map = Open({});
    StepFrames(5);
    engine::GameObject* upperLeft = map.UIContainer->Find("UpperLeft");
    ASSERT_NE(upperLeft, nullptr);
    // Taken before the start, because the slide is measured against this place and has already
    // begun when the wait below returns.
    const engine::Vector3 rest = upperLeft->transform().localPosition();
    // The view is fetched now, while it is still the pager's current one; the start takes it out
    // of the scene's hierarchy.
    MapCampaignView* island = map.Scroller->CurrentCampaignView();
    ASSERT_NE(island, nullptr);
    map.StartMission(21);
    // This request marks the moment to look: the island is already detached, but the slide is
    // still running and no screen has been asked for.
    ASSERT_TRUE(RunUntil([&] { return !fixture_->RequestsFor("setAutoBattleSetting").empty(); }));
    EXPECT_EQ(island->gameObject().parent(), nullptr) << "kept for the combat screen to take over";
    EXPECT_EQ(screens.NextScreen(), TScreen::None) << "not before the slide has ended";
    // Long enough for the slide to end. Only then is the combat screen requested, and touch stays
    // off because the map is being left.
    AdvanceSeconds(0.25);
    EXPECT_NEAR(upperLeft->transform().localPosition().x, rest.x - 4, 1e-4);
    EXPECT_EQ(screens.NextScreen(), TScreen::Combat);
    EXPECT_FALSE(screens.TouchEnabled());
}

}  // namespace

namespace {

// With the main camera the anchors hold their scene places by pixel offsets, which the exit takes
// to the absolute values that slide the screen's UI off its edges.
TEST_F(MapSceneServerTest, AStartedMission_TheAnchorsPixelOffsetsEndAtTheirAbsoluteValues) {
    // The camera has to exist before the map opens, since the anchors take their pixel offsets
    // from it when they are bound. It must also survive the scene load inside Open.
    engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
    engine::DontDestroyOnLoad(&cameraObject);
    // The tag is how a camera is found as the main one.
    cameraObject.SetTag(engine::Camera::kMainCameraTag);
    cameraObject.transform().SetLocalPosition({0, 0, -10});
    cameraObject.AddComponent<engine::Camera>();
    MapSceneController& map = Open({});
    StepFrames(5);
    engine::GameObject* upperLeft = map.UIContainer->Find("UpperLeft");
    ASSERT_NE(upperLeft, nullptr);
    const engine::Vector3 rest = upperLeft->transform().localPosition();
    // Binding to the camera must not move anything: the anchor works out the offset that keeps the
    // group where the scene had it.
    EXPECT_NEAR(rest.x, -9.2f, 1e-3) << "bound where the scene placed it";
    map.StartMission(21);
    ASSERT_TRUE(RunUntil([&] { return !fixture_->RequestsFor("setAutoBattleSetting").empty(); }));
    AdvanceSeconds(0.25);
    struct Case {
        const char* anchor;
        engine::Vector2 offset;
    };
    // These are end values, not distances: UpperLeft ends at -400 whatever offset it was bound
    // with. The corners leave sideways, as do the middle groups, and only the two centre groups
    // leave upwards or downwards.
    const Case cases[] = {{"UpperLeft", {-400, 0}},  {"UpperRight", {400, 0}},  {"UpperCenter", {0, 400}},
                          {"MiddleLeft", {-400, 0}}, {"MiddleRight", {400, 0}}, {"LowerLeft", {-400, 0}},
                          {"LowerRight", {400, 0}},  {"LowerCenter", {0, -400}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anchor);
        const auto* anchor = map.UIContainer->Find(c.anchor)->GetComponent<engine::CameraAnchor>();
        ASSERT_NE(anchor, nullptr);
        EXPECT_NEAR(anchor->AnchorOffsetPixels.x, c.offset.x, 1e-3);
        EXPECT_NEAR(anchor->AnchorOffsetPixels.y, c.offset.y, 1e-3);
    }
    EXPECT_EQ(screens.NextScreen(), TScreen::Combat);
    // The camera was kept across scene loads, so it would still be there for the next test, whose
    // anchors would then bind to it.
    engine::Destroy(&cameraObject);
}

}  // namespace
