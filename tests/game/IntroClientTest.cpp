// The intro a new player sees once, after a real start-up with the new player's replies and the
// server's switch on: its fifteen steps (sixteen with the larger set of islands), taps ending a
// bubble only while touch is on, bubbles at least 160 pixels high, and the end or a skip marking
// the intro viewed and going home.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientFixture.h"
#include "FixtureReplies.h"
#include "fixture/BaseUrl.h"
#include "engine/Animator.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "support/AudioHeard.h"
#include "engine/Ui.h"
#include "tutorial/IntroScene.h"
#include "ui/ScreenManager.h"

namespace {

using Step = IntroSceneController::IntroStepType;

// Trades the base fixture's server for one that answers with the new player's replies, before any
// client starts. A test calls Boot, which puts the two switches into the init reply and runs the
// client up to the intro, and then reads or drives the scene controller it gets back.
class IntroClient : public ClientFixture {
  protected:
    void SetUp() override {
        ClientFixture::SetUp();
        // A sibling of the default replies folder: for /data/replies this gives
        // /data/replies-new-player.
        replies_ = std::filesystem::path(QUOBBLY_REPLIES_DIR).parent_path() / "replies-new-player";
        server_->Stop();
        fixture::FixtureServerConfig config = fixture::FixtureServerConfig::Defaults();
        config.repliesDir = replies_;
        server_ = std::make_unique<fixture::FixtureServer>(std::move(config));
        ASSERT_TRUE(server_->Start()) << server_->StartError();
        // The address is read only after the new server has started, and the client has to be
        // pointed at it because the server from the base set-up is stopped by now.
        AppInfo::SetServerUrlOverride(server_->BaseUrl());
        server_->SetReply("recordEvent", fixture::FixtureReply::Text(R"({"result":true,"message":"recordEvent"})"));
    }
    // Boots with the intro switched on, to the intro's first bubble.
    IntroSceneController* Boot(bool largerSet) {
        // Both switches must be in the reply before StartProcess, since start-up is what asks for
        // init. The server's address is filled in last, over the dumped text.
        nlohmann::ordered_json init = MergedInitJson(replies_);
        init["config_data"]["show_intro"] = 1;
        init["config_data"]["vt_feature_enabled"] = largerSet ? 1 : 0;
        server_->SetReply("init", fixture::FixtureReply::Text(fixture::FillBaseUrl(init.dump(), server_->BaseUrl())));
        StartProcess();
        // The intro can be the current screen while it is still loading, so both are checked. If
        // it never gets there the result is null, which each test asserts against.
        if (!RunUntil([] { return Managers::Screen() && Managers::Screen()->CurrentScreen() == TScreen::Intro &&
                                  !Managers::Screen()->IsLoading(); }))
            return nullptr;
        return engine::GameObject::FindObjectOfType<IntroSceneController>();
    }
    static bool AtHome() {
        return Managers::Screen()->CurrentScreen() == TScreen::Home && !Managers::Screen()->IsLoading();
    }
    static bool HeardIntroSound() {
        for (const std::string& clip : testsupport::ClipsHeard(""))
            if (clip.find("quobbly_intro") != std::string::npos) return true;
        return false;
    }
    // The default of 0 stands for a player with nothing saved, so a 1 can only come from the intro
    // having stored it.
    static int Viewed() { return engine::PlayerPrefs::GetInt(IntroSceneController::IntroViewedPref, 0); }
    static std::vector<std::string> Speeches(const IntroSceneController& intro) {
        std::vector<std::string> texts;
        // Only speech steps are kept, so the last entry is the last spoken line and not
        // necessarily the last step.
        for (const auto& step : intro.Steps())
            if (step.type == Step::speech) texts.push_back(step.speech);
        return texts;
    }
    static std::string Text(const char* key) { return Quobbly::Utils::LocalizationUtil::LocalizeMessage(key); }

    std::filesystem::path replies_;
};

TEST_F(IntroClient, SmallerSet_FifteenSteps_TapsOnlyWhileABubbleStays_TheEndSavesViewedAndGoesHome) {
    IntroSceneController* intro = Boot(false);
    ASSERT_NE(intro, nullptr);
    // An assertion rather than an expectation, because the checks below index the steps up to 8.
    ASSERT_EQ(intro->Steps().size(), 15u);
    EXPECT_FALSE(intro->ShowsNewIntro());
    EXPECT_EQ(intro->Steps()[2].animationName, "FlipSwitch");
    EXPECT_EQ(intro->Steps()[5].type, Step::nextScene);
    EXPECT_EQ(intro->Steps()[8].speech, Text("Intro Speech 6"));
    EXPECT_EQ(intro->Steps()[3].imageName, IntroSceneController::kShockedSprite);
    EXPECT_EQ(intro->Islands().size(), 6u);
    for (const auto& island : intro->_newIslands) EXPECT_FALSE(island->activeSelf());

    // Touch is off until the first bubble has popped in; then a tap ends it.
    const char* tap = "/IntroSceneController/TapArea";
    EXPECT_FALSE(engine::Ui::Click(tap));
    ASSERT_TRUE(RunUntil([&] { return Managers::Screen()->TouchEnabled(); }));
    EXPECT_EQ(intro->CurrentStepIndex(), 0);
    EXPECT_TRUE(intro->Bubble->Bubble->gameObject().activeSelf());
    EXPECT_GE(intro->Bubble->FramePixels().y, 160.0f);
    ASSERT_TRUE(engine::Ui::Click(tap));
    EXPECT_FALSE(Managers::Screen()->TouchEnabled());
    // The limit is set low so that the change of step is owed to the tap and not to the bubble
    // running out by itself.
    ASSERT_TRUE(RunUntil([&] { return intro->CurrentStepIndex() == 1; }, 100)) << "well before its 3 s";
    // The intro's music comes once the second step has played.
    EXPECT_FALSE(HeardIntroSound());
    // Not heard at index 1, and heard only with the index at 2 or more: the two checks together
    // place the sound after the second step.
    ASSERT_TRUE(RunUntil([&] { return HeardIntroSound(); }));
    EXPECT_GE(intro->CurrentStepIndex(), 2);

    // Left alone, the rest plays out: the flash into the island stage, the slides, the blur, then home.
    ASSERT_TRUE(RunUntil([&] { return intro->CurrentSceneIndex() == 1; }));
    EXPECT_FALSE(intro->Scenes[0]->activeSelf());
    EXPECT_TRUE(intro->Scenes[1]->activeSelf());
    EXPECT_TRUE(intro->Fader->gameObject().activeSelf()) << "the fader stays, transparent";
    ASSERT_TRUE(RunUntil([&] { return intro->CurrentStepIndex() > 11; }, 4000));
    EXPECT_EQ(intro->Islands()[1]->layer(), 12) << "blurred";
    // The last of fifteen steps has index 14, so just past index 11 the intro is still running and
    // must not count as viewed yet.
    EXPECT_EQ(Viewed(), 0);
    ASSERT_TRUE(RunUntil(AtHome, 4000));
    EXPECT_EQ(Viewed(), 1);
}

TEST_F(IntroClient, LargerSet_SixteenSteps_WithItsOwnLines_SkipGoesHomeAtOnce) {
    IntroSceneController* intro = Boot(true);
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(intro->ShowsNewIntro());
    ASSERT_EQ(intro->Steps().size(), 16u);
    const std::vector<std::string> speeches = Speeches(*intro);
    EXPECT_EQ(intro->Steps()[8].speech, Text("Intro Speech 12"));
    EXPECT_EQ(intro->Steps()[12].speech, Text("Intro Speech 13"));
    EXPECT_EQ(intro->Steps()[12].speaker, 6);
    EXPECT_EQ(speeches.back(), Text("Intro Speech 11"));
    EXPECT_EQ(intro->Islands().size(), 7u);
    // The reverse of the smaller set, where the islands in _newIslands are the hidden ones.
    for (const auto& island : intro->_oldIslands) EXPECT_FALSE(island->activeSelf());
    EXPECT_TRUE(intro->Islands()[0]->activeSelf());

    ASSERT_TRUE(RunUntil([&] { return Managers::Screen()->TouchEnabled(); }));
    ASSERT_TRUE(engine::Ui::Click("/IntroSceneController/SkipButton"));
    // Read straight after the click with no frame run between: the skip itself saves the mark,
    // before home has loaded.
    EXPECT_EQ(Viewed(), 1);
    ASSERT_TRUE(RunUntil(AtHome));
}

TEST_F(IntroClient, AnAnimatorStateCarryingTheEndBehaviourEndsTheIntro) {
    IntroSceneController* intro = Boot(false);
    ASSERT_NE(intro, nullptr);
    auto* animator = intro->Scenes[0]->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // The state is made here and given the end behaviour, so the ending is tested without playing
    // through the steps.
    animator->AddState("End", 1);
    animator->AddBehaviour("End", std::make_shared<IntroMovieStateMachine>());
    // A state without the behaviour comes first, to show that merely playing a state does not end
    // the intro.
    animator->Play("FlipSwitch");
    EXPECT_EQ(Viewed(), 0);
    animator->Play("End");
    EXPECT_EQ(Viewed(), 1);
    ASSERT_TRUE(RunUntil(AtHome));
}

}  // namespace
