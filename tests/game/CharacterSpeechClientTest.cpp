// The character dialogue after a real start-up: who slides in and out, the same speaker's bounce,
// the bubbles, the mirrored opponent, taps refused while a line moves, the end, skipping, and a
// dialogue that stays open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ClientFixture.h"
#include "net/JsonConverter.h"
#include "core/Managers.h"
#include "engine/Display.h"
#include "engine/UiButton.h"
#include "records/ServiceSpeechData.h"
#include "support/TempDir.h"
#include "ui/CharacterSpeechPopup.h"
#include "ui/PopupManager.h"

namespace {

class CharacterSpeechClient : public ClientFixture {
  protected:
    // Lines by the fixture's two leaders, whose portraits the leaders' bundle holds (the opponent's
    // mirrored one too).
    static std::vector<Quobbly::Data::SpeechLine> Lines(const std::string& json) {
        ServiceSpeechData speech;
        EXPECT_TRUE(JsonConvert::DeserializeObject(json, speech));
        return speech.Lines;
    }
    CharacterSpeechPopup& Open(const std::string& json, bool dontHide = false) {
        auto* popup = Managers::Popup()->Load<CharacterSpeechPopup>();
        EXPECT_NE(popup, nullptr);
        popup->Init(Lines(json), dontHide);
        popup->setOnAction([this](CharacterSpeechPopup&) { ++actions_; });
        popup->Show();
        return *popup;
    }
    bool Settle(CharacterSpeechPopup& popup) {
        return RunUntil([&popup] { return popup.State == Popup::TState::Visible && !popup.Animating(); });
    }
    static float X(const engine::Handle<engine::SpriteView>& sprite) {
        return sprite->transform().localPosition().x;
    }

    int actions_ = 0;
    testsupport::TempDir pictures_;
};

TEST_F(CharacterSpeechClient, SpeakersSlideAndBounce_TheOpponentMirrored_TheEndHides) {
    BootHome();
    CharacterSpeechPopup& popup = Open(
        R"({"line":[{"commander":"loam","asset_bundle":22,"text":"One"},)"
        R"({"commander":"loam","asset_bundle":22,"text":"Two"},)"
        R"({"commander":"fen","asset_bundle":22,"enemy":1,"text":"Three"}]})");
    // The first line slides in from the left edge to its home beside the edge.
    ASSERT_TRUE(RunUntil([&] { return popup.Animating(); }));
    EXPECT_EQ(popup.ShownText(), "One");
    ASSERT_TRUE(Settle(popup));
    EXPECT_EQ(popup.LineIndex(), 0);
    const float home = X(popup.LeftCharacter);
    EXPECT_GT(home, 1.0f);
    EXPECT_LT(home, CharacterSpeechPopup::OFFSCREEN_POS_X);
    EXPECT_TRUE(popup.LeftSpeechBubble->gameObject().activeSelf());
    EXPECT_FALSE(popup.RightCharacter->gameObject().activeSelf());

    // The same speaker goes on: a bounce in place, the text changes in the same bubble.
    ASSERT_TRUE(popup.TapControl->Click());
    EXPECT_EQ(popup.ShownText(), "Two");
    EXPECT_FALSE(popup.TapControl->Click()) << "taps wait while the line moves";
    float largest = 1;
    ASSERT_TRUE(RunUntil([&] {
        largest = std::max(largest, popup.LeftCharacter->transform().localScale().x);
        return !popup.Animating();
    }));
    EXPECT_NEAR(largest, 1.15f, 0.03f);
    EXPECT_FLOAT_EQ(X(popup.LeftCharacter), home);
    EXPECT_EQ(popup.LineIndex(), 1);

    // The opponent: the left speaker slides out, the right one in, mirrored to face left; the left
    // bubble goes once the right one is in.
    ASSERT_TRUE(popup.TapControl->Click());
    ASSERT_TRUE(Settle(popup));
    EXPECT_EQ(popup.ShownText(), "Three");
    EXPECT_FLOAT_EQ(X(popup.LeftCharacter), -CharacterSpeechPopup::OFFSCREEN_POS_X);
    EXPECT_LT(X(popup.RightCharacter), -1.0f);
    EXPECT_TRUE(popup.RightSpeechBubble->gameObject().activeSelf());
    EXPECT_FALSE(popup.LeftSpeechBubble->gameObject().activeSelf());
    ASSERT_TRUE(RunUntil([&] { return popup.RightCharacter->spriteName() == "fen_dialog_flipped"; }));
    EXPECT_FALSE(popup.RightCharacter->flipX()) << "the mirrored portrait is drawn as it is";
    {
        EXPECT_TRUE(engine::Display::Capture(pictures_.path() / "CharacterSpeechPopup.png"));
        if (const char* keep = std::getenv("QUOBBLY_KEEP_SHOTS")) {
            std::filesystem::create_directories(keep);
            std::filesystem::copy_file(pictures_.path() / "CharacterSpeechPopup.png",
                                       std::filesystem::path(keep) / "CharacterSpeechPopup.png",
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }

    // One more tap after the last line: the speaker leaves, the action runs, the popup hides.
    const engine::LifetimeWatch alive = popup.Watch();
    ASSERT_TRUE(popup.TapControl->Click());
    EXPECT_EQ(actions_, 0);
    ASSERT_TRUE(RunUntil([&] { return actions_ == 1 && (!alive.Alive() || popup.State == Popup::TState::Hidden); }));
}

// Another portrait on the same side: the one character slides out to the edge and comes back with
// the new face. A dialogue of one line ends on the first tap after it.
TEST_F(CharacterSpeechClient, AnotherPortraitOnTheSameSideSlidesOutAndBack_OneLineEndsOnTheFirstTap) {
    BootHome();
    CharacterSpeechPopup& popup = Open(
        R"({"line":[{"commander":"loam","asset_bundle":22,"text":"One"},)"
        R"({"commander":"fen","asset_bundle":22,"text":"Two"}]})");
    ASSERT_TRUE(Settle(popup));
    ASSERT_TRUE(RunUntil([&] { return popup.LeftCharacter->spriteName() == "loam_dialog"; }));
    const float home = X(popup.LeftCharacter);
    ASSERT_TRUE(popup.TapControl->Click());
    float leftmost = home;
    ASSERT_TRUE(RunUntil([&] {
        leftmost = std::min(leftmost, X(popup.LeftCharacter));
        return !popup.Animating();
    }));
    EXPECT_LT(leftmost, home - 1.0f) << "it left the screen";
    EXPECT_FLOAT_EQ(X(popup.LeftCharacter), home);
    EXPECT_EQ(popup.ShownText(), "Two");
    EXPECT_TRUE(RunUntil([&] { return popup.LeftCharacter->spriteName() == "fen_dialog"; }));
    EXPECT_FALSE(popup.RightCharacter->gameObject().activeSelf()) << "the same side throughout";
    const engine::LifetimeWatch first = popup.Watch();
    ASSERT_TRUE(popup.TapControl->Click());
    ASSERT_TRUE(RunUntil([&] { return !first.Alive() || popup.State == Popup::TState::Hidden; }));
    EXPECT_EQ(actions_, 1);

    actions_ = 0;
    CharacterSpeechPopup& single = Open(R"({"line":[{"commander":"loam","asset_bundle":22,"text":"Only"}]})");
    ASSERT_TRUE(Settle(single));
    EXPECT_EQ(single.ShownText(), "Only");
    EXPECT_EQ(actions_, 0);
    const engine::LifetimeWatch alive = single.Watch();
    ASSERT_TRUE(single.TapControl->Click());
    ASSERT_TRUE(RunUntil([&] { return actions_ == 1 && (!alive.Alive() || single.State == Popup::TState::Hidden); }));
}

TEST_F(CharacterSpeechClient, SkipEndsAtOnce_StayingOpenWhenAsked_NoLinesDoNothing) {
    BootHome();
    struct Case {
        const char* lines;
        bool dontHide;
        bool skip;
        int actions;
        bool hidden;
    };
    const char* two = R"({"line":[{"text":"A"},{"text":"B","enemy":1}]})";
    for (const Case& c : {Case{two, false, true, 1, true}, Case{two, true, true, 1, false},
                          Case{R"({"line":[]})", false, false, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.lines << " stay " << c.dontHide << " skip " << c.skip);
        actions_ = 0;
        CharacterSpeechPopup& popup = Open(c.lines, c.dontHide);
        const engine::LifetimeWatch alive = popup.Watch();
        ASSERT_TRUE(Settle(popup));
        if (c.skip) {
            popup.SkipAll();
        } else {
            // Nothing to play: taps find no line.
            EXPECT_TRUE(popup.TapControl->Click());
            EXPECT_EQ(popup.LineIndex(), -1);
        }
        RunUntil([] { return false; }, 30);
        EXPECT_EQ(actions_, c.actions);
        const bool hidden = !alive.Alive() || popup.State == Popup::TState::Hidden;
        EXPECT_EQ(hidden, c.hidden);
        if (!hidden) {
            popup.Hide();
            ASSERT_TRUE(RunUntil([&] { return !alive.Alive() || popup.State == Popup::TState::Hidden; }));
        }
    }
}

}  // namespace
