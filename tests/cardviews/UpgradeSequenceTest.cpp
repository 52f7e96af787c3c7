// The upgrade and fusion sequences stepped frame by frame: which skeletal animations play, on which
// track, when each starts and ends, what is heard, how the cards move, and when the popup takes
// touches again.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "UpgradeFixture.h"
#include "cardviews/UpgradeCardPopup.h"
#include "core/Messenger.h"
#include "engine/Audio.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Time.h"
#include "state/DeckManager.h"
#include "state/ItemNeighbours.h"
#include "ui/UIProgressBar.h"

namespace {

// The length of one stepped frame. The expected times are whole multiples of it, which is why they
// can be compared to within 1e-6.
constexpr double kFrame = 1.0 / 60.0;

// The time a chain of waits ends at when each wait begins in the frame the one before it ended:
// each ends in the first frame at or after its due time.
double After(std::initializer_list<double> waits) {
    double t = 0;
    // Rounds up to a whole frame after each wait, not once at the end. After({0.64, 1.415}): 0.64
    // s is 38.4 frames, so 39 (0.65 s); 0.65 + 1.415 is 123.9 frames, so 124 (about 2.067 s). The
    // 1e-6 keeps a sum that lands on a frame, such as 0.3 + 1.3 = 96 frames, from being pushed to
    // 97 by rounding error.
    for (double wait : waits) t = std::ceil((t + wait) / kFrame - 1e-6) * kFrame;
    return t;
}

// One run of an animation, in seconds since start_. The end stays at -1 until the animation
// completes, so a run that was cut off can be told from a finished one.
struct Played {
    std::string name;
    int track = 0;
    double start = 0, end = -1;
};

class Tutorials : public ITutorialProgress {
  public:
    // Reports as complete whatever id isn't the running one. The default of 0 therefore leaves
    // tutorial 501 complete.
    bool IsTutorialComplete(int id) const override { return id != running; }
    int running = 0;
};

struct UpgradeCase;

// Records animation starts and ends as they happen, while sounds are read back later from the
// audio record. Both are measured from start_, which Show sets just before the test presses the
// button.
class UpgradeSequenceTest : public cardviewstest::UpgradeFixture {
  protected:
    void RunUpgrade(const UpgradeCase& c);
    void SetUp() override {
        UpgradeFixture::SetUp();
        // Tied to owner_ like the achievements, so the base TearDown ends it too.
        ITutorialProgress::SetCurrent(&tutorials_, owner_.Watch());
        for (const engine::Handle<engine::GameObject>& holder :
             {upgrade_->CardUpgradeAnimation, upgrade_->MythicUpgradeAnimation,
              upgrade_->CardFusionAnimation}) {
            auto* skeleton = holder->GetComponent<engine::SkeletonAnimation>();
            ASSERT_NE(skeleton, nullptr) << holder->name();
            ASSERT_NE(skeleton->skeletonData(), nullptr) << holder->name() << ": its document reads";
            // Listens on the three holders alike and appends to one list, so an animation on a
            // holder that should stay idle would show up as an extra entry.
            skeleton->state().Start.AddListener(listening_, [this](engine::TrackEntry& entry) {
                played_.push_back({entry.animation().name, entry.trackIndex(), Now()});
            });
            skeleton->state().Complete.AddListener(listening_, [this](engine::TrackEntry& entry) {
                // Closes the run with this name and track that is still open. A later completion
                // of the same run finds its end already set and changes nothing.
                for (Played& p : played_)
                    if (p.name == entry.animation().name && p.track == entry.trackIndex() && p.end < 0)
                        p.end = Now();
            });
        }
    }
    void TearDown() override {
        // The listeners capture this fixture, so they are ended before the base starts taking the
        // popup down.
        listening_.End();
        UpgradeFixture::TearDown();
    }

    // Opened and shown, its own pop settled.
    void Show(UpgradeCardPopup& popup) {
        popup.Show();
        ASSERT_TRUE(StepUntil([&popup] { return popup.State == Popup::TState::Visible; }));
        // The popup counts as visible before its own pop has settled; without this pause the
        // opening scale could mix with the movements under test.
        StepSeconds(0.5);
        // What the opening played and sounded is dropped here, and the clock starts last, so time
        // 0 is the moment of the press.
        played_.clear();
        engine::AudioRecord::Clear();
        start_ = engine::Time::time();
    }

    double Now() const { return engine::Time::time() - start_; }

    // Steps frame by frame for `seconds`, noting when each condition first holds.
    std::vector<double> StepWatching(double seconds, const std::vector<std::function<bool()>>& conditions) {
        // One slot per condition, where -1 means that it never held. Conditions are tested after
        // each step, so a time is that of the first frame in which the condition was true. One
        // that already held before the call gets the time of the first step. With no conditions
        // this just lets time pass.
        std::vector<double> seen(conditions.size(), -1);
        const double until = Now() + seconds;
        while (Now() < until) {
            Step();
            for (std::size_t i = 0; i < conditions.size(); ++i)
                if (seen[i] < 0 && conditions[i]()) seen[i] = Now();
        }
        return seen;
    }

    // The sequences' sounds, with the time each was heard.
    std::vector<std::pair<std::string, double>> Heard() const {
        std::vector<std::pair<std::string, double>> heard;
        // Only the two kinds that start a sound are taken; other events in the record would upset
        // the counts the tests make.
        for (const engine::AudioEvent& e : engine::AudioRecord::Events())
            if (e.kind == engine::AudioEvent::Kind::Play || e.kind == engine::AudioEvent::Kind::OneShot)
                heard.emplace_back(e.clip, e.time - start_);
        return heard;
    }

    // Expected times are relative to the start of the sequence, and offset moves them onto the
    // test's clock: 0 when the animation begins with the press, t1 when it first waits for a
    // reply. An expected end below 0 means that the animation must not have completed.
    static void ExpectPlayed(const std::vector<Played>& played, const std::vector<Played>& expected,
                             double offset) {
        // Fatal, because the loop below indexes both lists by the same i.
        ASSERT_EQ(played.size(), expected.size());
        for (std::size_t i = 0; i < played.size(); ++i) {
            SCOPED_TRACE(expected[i].name);
            EXPECT_EQ(played[i].name, expected[i].name);
            EXPECT_EQ(played[i].track, expected[i].track);
            EXPECT_NEAR(played[i].start, offset + expected[i].start, 1e-6);
            if (expected[i].end < 0)
                EXPECT_LT(played[i].end, 0) << "cut off before its end";
            else
                EXPECT_NEAR(played[i].end, offset + expected[i].end, 1e-6);
        }
    }

    // A null view gives -1, a scale that none of the expected values comes near.
    static float ScaleOf(CardView* view) { return view ? view->transform().localScale().x : -1; }

    Tutorials tutorials_;
    // Separate from owner_, so that the listeners can be ended on their own and earlier.
    engine::Lifetime listening_;
    std::vector<Played> played_;
    double start_ = 0;
};

// What differs between a single and a max upgrade of unit 13; the rest of the sequence is checked
// alike in RunUpgrade.
struct UpgradeCase {
    bool max;
    int level;          // after the press
    bool copyPopsIn;    // the card became fusion-ready with a copy owned
    double touchAgain;  // seconds after the press
};

// Upgrades unit 13 from level 1. The new level shows directly after the press, before any frame is
// stepped, so it doesn't wait for the server; the request is checked only at the end. In between,
// the bounce is sampled up to 0.45 s and the remaining events are timed by StepWatching.
void UpgradeSequenceTest::RunUpgrade(const UpgradeCase& c) {
    Show(Open(13, c.max));
    upgrade_->OnNormalUpgradeCard();
    EXPECT_EQ(upgrade_->cardData.Level, c.level);
    EXPECT_FALSE(upgrade_->IsTouchEnabled());
    EXPECT_FALSE(Shown(upgrade_->Card));
    EXPECT_TRUE(Shown(upgrade_->CardUpgradeAnimation));

    // The bounce: down to 0.75 at 0.1 s, up to 1.5 at 0.3 s (a tween moves from the frame after it is
    // played).
    double lowAt = 0, highAt = 0;
    // Starting values outside the range of the bounce, so the first sample replaces both.
    float low = 10, high = 0;
    // Stops after the peak at 0.3 s and well before the card returns at 1.6 s, so a second bounce
    // of the result can't disturb the extremes.
    while (Now() < 0.45) {
        Step();
        const float scale = ScaleOf(upgrade_->UpgradeResultCard);
        if (scale < low) low = scale, lowAt = Now();
        if (scale > high) high = scale, highAt = Now();
    }
    EXPECT_NEAR(low, 0.75f, 1e-3f);
    // The extreme can fall between two frames, hence the margin of one and a half frames: anything
    // from about 0.092 to 0.142 s passes.
    EXPECT_NEAR(lowAt, 0.1 + kFrame, 1.5 * kFrame);
    EXPECT_NEAR(high, 1.5f, 1e-3f);
    EXPECT_NEAR(highAt, 0.3 + kFrame, 1.5 * kFrame);
    // Runs on to about 3.95 s, past the later of the two touch times (3.25 s), and leaves the
    // bounces time to settle before the scales are read.
    const std::vector<double> seen =
        StepWatching(3.5, {
                              [this] { return Shown(upgrade_->Card); },
                              [this] { return Shown(upgrade_->Card2); },
                              [this] { return ScaleOf(upgrade_->Card2) > 1.09f; },
                              [this] { return upgrade_->IsTouchEnabled(); },
                          });
    // The attack rose and the skills stayed: the level's corner and attack and health's.
    ExpectPlayed(
        played_,
        {{"Card Upgrade Top Left Corner", 0, 0, 1.5}, {"Card Upgrade Bottom Right Corner", 1, 0, 1.5}}, 0);
    const auto heard = Heard();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, "quobbly_upgrade");
    EXPECT_LE(heard[0].second, 2 * kFrame) << "with the press, as soon as the clip has loaded";
    EXPECT_NEAR(seen[0], After({0.3, 1.3}), 1e-6) << "the card is back when the animation hides";
    EXPECT_FALSE(Shown(upgrade_->CardUpgradeAnimation));
    if (c.copyPopsIn) {
        EXPECT_NEAR(seen[1], After({0.3, 1.3}) + kFrame, 1e-6) << "the copy is shown as its pop begins";
        EXPECT_NEAR(seen[2], After({0.3, 1.3, 0.15}) + kFrame, 1.5 * kFrame) << "and reaches 1.1";
        EXPECT_NEAR(ScaleOf(upgrade_->Card2), 1.0f, 1e-4f);
    } else {
        // Still -1: the copy was not shown at any step.
        EXPECT_LT(seen[1], 0);
    }
    EXPECT_NEAR(ScaleOf(upgrade_->UpgradeResultCard), 1.0f, 1e-4f) << "the bounce settles at 1";
    EXPECT_NEAR(seen[3], c.touchAgain, 1e-6);
    ASSERT_TRUE(RunUntilAnswered("upgradeUnit", 1));
    // One request carries the final level, also when two levels are gained: the max case sends a
    // single target_level=3.
    EXPECT_EQ(Sent("upgradeUnit", {"target_level"}),
              std::vector<std::string>{"target_level=" + std::to_string(c.level)});
}

TEST_F(UpgradeSequenceTest, SingleLevelUpgrade_PlaysTheCornersBouncesTheResultAndGivesTouchBack) {
    // Level 2 is still below the fusion level, so no copy appears. Touch returns at 0.3 + 1.3 +
    // 1.0 = 2.6 s.
    RunUpgrade({false, 2, false, After({0.3, 1.3, 1.0})});
}

TEST_F(UpgradeSequenceTest, MaxUpgrade_IntoFusionPopsTheCopyInAndBouncesTheResultAgain) {
    // Level 3 is the top of tier 0 and units 11 and 12 are there already, so a copy can be paired.
    // Its pop adds a wait of 0.65 s, which moves the return of touch from 2.6 to 3.25 s.
    RunUpgrade({true, 3, true, After({0.3, 1.3, 0.65, 1.0})});
}

TEST_F(UpgradeSequenceTest, UpgradeWhileTutorial501Runs_KeepsTouchesForTheTutorial) {
    tutorials_.running = UpgradeCardPopup::UPGRADE_TUTORIAL_2_ID;
    Show(Open(13));
    upgrade_->OnNormalUpgradeCard();
    // Half a second beyond the 2.6 s at which touch would otherwise return, so the check below
    // isn't just too early.
    StepWatching(After({0.3, 1.3, 1.0}) + 0.5, {});
    EXPECT_FALSE(upgrade_->IsTouchEnabled()) << "the tutorial drives the popup";
    // Cleared before the broadcast, so that a listener asking for the progress during it finds the
    // tutorial complete.
    tutorials_.running = 0;
    Messenger::Broadcast("TUTORIAL_DEACTIVATED");
    EXPECT_TRUE(upgrade_->IsTouchEnabled());
}

TEST_F(UpgradeSequenceTest, MythicUpgrade_WaitsForTheReplyThenPlaysAndStepsTheFragmentsDown) {
    Show(Open(14));
    ASSERT_NE(upgrade_->FragmentsBar, nullptr);
    EXPECT_FLOAT_EQ(upgrade_->FragmentsBar->Value(), 3);
    upgrade_->OnNormalUpgradeCard();
    EXPECT_TRUE(played_.empty()) << "the request goes first";
    // The wait for the reply has no fixed length, so the start of the first animation serves as
    // time zero for the checks that follow.
    ASSERT_TRUE(RunUntil([this] { return !played_.empty(); }));
    EXPECT_EQ(server_->RequestsFor("upgradeUnit").size(), 1u);
    const double t1 = played_[0].start;
    // Two frames are enough for the bar to have left 3 but not to have reached 0; a jump in one go
    // would fail here.
    StepWatching(2 * kFrame, {});
    const float stepping = upgrade_->FragmentsBar->Value();
    EXPECT_GT(stepping, 0);
    EXPECT_LT(stepping, 3) << "the fragments ease down";
    const std::vector<double> seen = StepWatching(2.5, {[this] { return upgrade_->IsTouchEnabled(); }});
    ExpectPlayed(
        played_,
        {{"Card Upgrade Top Left Corner", 0, 0, 1.5}, {"Card Upgrade Bottom Right Corner", 1, 0, 1.5}}, t1);
    const auto heard = Heard();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, "sfx_vexmoor_mythic_upgrade");
    EXPECT_NEAR(heard[0].second, t1, 2 * kFrame);
    EXPECT_FLOAT_EQ(upgrade_->FragmentsBar->Value(), 0);
    // 1.6 s after the animation starts, where a plain upgrade takes 2.6 s.
    EXPECT_NEAR(seen[0], t1 + After({0.3, 1.3}), 1e-6) << "a mythic upgrade ends without the last second";
}

// The owned units as a reply gives them whole.
nlohmann::json Units() {
    // The same merge as in the fixture's SetUp, so that a reply differs from the state already
    // held only in the units it changes on purpose.
    nlohmann::json units = nlohmann::json::parse(cardviewstest::kPlayerState)["user_units"];
    for (const auto& unit : nlohmann::json::parse(cardviewstest::kUpgradeUnits))
        units[std::to_string(unit["unit_index"].get<int>())] = unit;
    return units;
}

// Unit 11 rose to the next tier and 12 is gone.
std::string FusionReply() {
    nlohmann::json units = Units();
    // Level 4 is the first level of tier 1. The surviving unit keeps its index, and
    // upgraded_unit_index names it.
    units["11"]["level"] = 4;
    units.erase("12");
    return nlohmann::json{{"result", true}, {"user_units", units}, {"upgraded_unit_index", 11}}.dump();
}

// Unit 13 took the free foil 16.
std::string FoilReply() {
    nlohmann::json units = Units();
    // The level stays at 1; just the foil moves over, and the unit that gave it is removed.
    units["13"]["foil_id"] = 4;
    units.erase("16");
    return nlohmann::json{{"result", true}, {"user_units", units}}.dump();
}

TEST_F(UpgradeSequenceTest, Fusion_MergesTheCardsShowsTheResultAndGivesTouchBack) {
    server_->SetReply("startFusion", Reply::Text(FusionReply()));
    Managers::Deck()->MinDeckCards = 5;
    Show(Open(11));
    // Unit 11 has found a partner of its own level, so the press below starts a fusion and not an
    // upgrade.
    ASSERT_TRUE(upgrade_->fusionCardPairData.has_value());
    upgrade_->OnNormalUpgradeCard();
    EXPECT_FALSE(upgrade_->IsTouchEnabled());
    ASSERT_TRUE(RunUntil([this] { return !played_.empty(); }));
    const double t1 = played_[0].start;
    EXPECT_FALSE(Shown(upgrade_->UIContainer));
    EXPECT_TRUE(Shown(upgrade_->CardFusionAnimation));

    // Partway the two cards slide together from where the popup showed them.
    StepWatching(0.3, {});
    engine::GameObject* top = upgrade_->CardFusionAnimation->Find("TopCard");
    engine::GameObject* bottom = upgrade_->CardFusionAnimation->Find("BottomCard");
    ASSERT_TRUE(top && bottom);
    // After 0.3 s the bottom card has left x = -3.2 to the right but hasn't yet reached the top
    // card, so the slide is under way and not a jump.
    EXPECT_GT(bottom->transform().localPosition().x, -3.2f);
    EXPECT_LT(bottom->transform().localPosition().x, top->transform().localPosition().x);
    // In frames after t1 the four events fall at 39, 124, 193 and 253: about 0.65, 2.07, 3.22 and
    // 4.22 s. Five more seconds cover them all.
    const std::vector<double> seen = StepWatching(
        5, {
               [this] { return !Shown(upgrade_->CardFusionAnimationTopCard); },
               [this] { return Shown(upgrade_->CardFusionAnimationResultCard); },
               [this] { return !Shown(upgrade_->CardFusionAnimation) && Shown(upgrade_->UIContainer); },
               [this] { return upgrade_->IsTouchEnabled(); },
           });
    // The holder stays up until about 3.22 s, so the 2.8 s animation gets to its end, unlike in
    // the foil fusion.
    ExpectPlayed(played_, {{UpgradeCardPopup::kFusionAnimation, 0, 0, 2.8}}, t1);
    const auto heard = Heard();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, "sfx_vexmoor_fusion");
    EXPECT_NEAR(heard[0].second, t1, 2 * kFrame);
    EXPECT_NEAR(seen[0], t1 + After({0.64}), 1e-6);
    EXPECT_NEAR(seen[1], t1 + After({0.64, 1.415}), 1e-6);
    EXPECT_NEAR(seen[2], t1 + After({0.64, 1.415, 0.75, 0.4}), 1e-6);
    EXPECT_NEAR(seen[3], t1 + After({0.64, 1.415, 0.75, 0.4, 1.0}), 1e-6);
    EXPECT_EQ(upgrade_->cardData.Level, 4) << "the result taken from the reply";
    EXPECT_FALSE(upgrade_->fusionCardPairData.has_value());
    EXPECT_FALSE(Shown(upgrade_->Card2));
    EXPECT_TRUE(Shown(upgrade_->Card));
    EXPECT_TRUE(Shown(upgrade_->CardFusionAnimationTopCard)) << "ready for the next fusion";
    // The recorded value is the tier reached, the fusion_level of level 4, and it is recorded
    // once.
    EXPECT_EQ(achievements_.fusions, std::vector<int>{1});
}

TEST_F(UpgradeSequenceTest, FoilFusion_ShowsTheFoiledCardThenHidesWhileTutorial501Runs) {
    server_->SetReply("applyFoil", Reply::Text(FoilReply()));
    tutorials_.running = UpgradeCardPopup::UPGRADE_TUTORIAL_2_ID;
    const auto foil = Managers::Deck()->GetCard(UnitIndex::FromRaw(16));
    ASSERT_TRUE(foil.has_value());
    // Passing the foil card as third argument selects the foil fusion; unit 13 receives the foil
    // and unit 16 is used up.
    Show(upgrade_->Init(UnitIndex::FromRaw(13), &Source(13), *foil));
    upgrade_->OnNormalUpgradeCard();
    ASSERT_TRUE(RunUntil([this] { return !played_.empty(); }));
    const double t1 = played_[0].start;
    const std::vector<double> seen =
        StepWatching(3.5, {
                              [this] { return Shown(upgrade_->CardFoilFusionResult); },
                              [this] { return !Shown(upgrade_->CardFusionAnimationContainer); },
                              [this] {
                                  return upgrade_->State == Popup::TState::Hiding ||
                                         upgrade_->State == Popup::TState::Hidden;
                              },
                          });
    // The effect's holder hides before the animation's end.
    ExpectPlayed(played_, {{UpgradeCardPopup::kFusionAnimation, 0, 0, -1}}, t1);
    const auto heard = Heard();
    // Just the first sound is pinned down here, since the window also covers the popup's hiding.
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard[0].first, "sfx_vexmoor_fusion");
    EXPECT_NEAR(heard[0].second, t1, 2 * kFrame);
    EXPECT_NEAR(seen[0], t1 + After({0.64, 1.415}), 1e-6);
    EXPECT_NEAR(seen[1], t1 + After({0.64, 1.415, 0.35}), 1e-6);
    EXPECT_NEAR(seen[2], t1 + After({0.64, 1.415, 0.35, 0.5}), 1e-6) << "the popup hides, tutorial or not";
    EXPECT_EQ(Sent("applyFoil", {"foil_id", "card_id", "unit_index"}),
              std::vector<std::string>{"foil_id=4&card_id=320&unit_index=13"});
    EXPECT_EQ(upgrade_->cardData.FoilID, 4);
}

}  // namespace
