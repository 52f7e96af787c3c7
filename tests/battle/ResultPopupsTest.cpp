// The victory and defeat popups: the one score tile by the first matching rule, the rating tile's
// three starts, the victory's times with and without the top-league tutorial, the tutorial holding
// the popup, and the defeat's explosion cycle, continue time and music.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ResultPopupsFixture.h"
#include "battle/DefeatPopup.h"
#include "battle/RatingReward.h"
#include "battle/VictoryPopup.h"
#include "engine/Audio.h"
#include "records/PvpRankData.h"
#include "support/AudioHeard.h"
#include "ui/PvPXPProgressBar.h"

namespace resulttest {
namespace {

// Added to a wait that must end just past a boundary, not on it.
constexpr double kFrame = 1.0 / 60;

// One row of the tile tables: the record given to Init and what must be visible afterwards. A null
// `reward` is a valid row and expects no tile.
struct TileCase {
    const char* name;
    std::shared_ptr<ServiceRewardData> reward;
    // "rating", "platinum", "points" or "" (no tile).
    const char* tile;
    // Includes the sign and, for a PvE challenge, the "Level" prefix.
    const char* text;
    // The icon the tile loads; "" for none.
    const char* asset;
};

// What the popup shows of its three tiles: the one shown, its text and its loaded icon.
template <class P>
void ExpectTile(P& popup, const TileCase& c) {
    // The three tiles are held in different ways: the rating tile is a component, so its object is
    // asked, while the other two are the objects themselves.
    const bool rating = popup.RatingReward->gameObject().activeSelf();
    const bool platinum = popup.PlatinumRatingReward->activeSelf();
    const bool points = popup.EventPoints->activeSelf();
    const std::string shown = rating ? "rating" : platinum ? "platinum" : points ? "points" : "";
    EXPECT_EQ(shown, c.tile);
    EXPECT_LE(int(rating) + int(platinum) + int(points), 1) << "one tile at most";
    // Has to return here: with no tile shown, the selection below would fall through to the event
    // tile and check its text.
    if (shown.empty()) return;
    engine::GameObject* tile = rating     ? &popup.RatingReward->gameObject()
                               : platinum ? popup.PlatinumRatingReward.get()
                                          : popup.EventPoints.get();
    EXPECT_EQ(tile->Find("Text")->template GetComponent<engine::Label>()->text(), c.text);
    // The rating tile has no icon to load, so its null loader stands for "". A tile that has a
    // loader but was given no asset compares as "" as well, as with event 99.
    const AssetPrefab* loader = rating     ? nullptr
                                : platinum ? popup._platinumRatingRewardIcon.get()
                                           : tile->Find("Asset")->template GetComponent<AssetPrefab>();
    EXPECT_EQ(loader ? loader->assetName() : "", c.asset);
}

// Rows with several values filled in pin the order: arena points, then the rating, then event
// points, then guild war points. Reward(0, 0, 17, 40, 7) shows the fall-through: event 17 is the
// brawl, so its 40 is passed over and the war's +7 appears.
TEST_F(ResultPopupsTest, VictoryTile_TheFirstMatchingRuleDecides) {
    VictoryPopup::RegisterTemplate();
    // Event 99 is not among the active events, so its points still show but no icon can be found
    // for them. Values that are zero or negative do not claim a tile here.
    const TileCase cases[] = {
        {"arena points", Reward(12, 0, std::nullopt, 0, 0), "rating", "+12", ""},
        {"arena points before the rating", Reward(12, 30, 22, 5, 7), "rating", "+12", ""},
        {"top-league rating with the player's rank icon", Reward(0, 30, 22, 5, 7), "platinum", "+30",
         "badge_silver"},
        {"a plain event's points", Reward(0, 0, 22, 40, 7), "points", "+40", "pts_22"},
        {"a PvE challenge counts levels", Reward(0, 0, 18, 1, 0), "points", "Level+1", "pts_18"},
        {"a guild challenge", Reward(0, 0, 19, 5, 0), "points", "+5", "pts_19"},
        {"a PvP challenge", Reward(0, 0, 20, 5, 0), "points", "+5", "pts_20"},
        {"a boss challenge", Reward(0, 0, 21, 5, 0), "points", "+5", "pts_21"},
        {"a brawl falls through to the guild war", Reward(0, 0, 17, 40, 7), "points", "+7", "pts_war"},
        {"no event points falls through", Reward(0, 0, 22, 0, 3), "points", "+3", "pts_war"},
        {"an event no longer active", Reward(0, 0, 99, 3, 0), "points", "+3", ""},
        {"nothing earned", Reward(0, 0, std::nullopt, 0, 0), "", "", ""},
        {"a negative rating on a victory", Reward(0, -5, std::nullopt, 0, 0), "", "", ""},
        {"no reward record", nullptr, "", "", ""},
    };
    for (const TileCase& c : cases) {
        SCOPED_TRACE(c.name);
        VictoryPopup* popup = popups->Load<VictoryPopup>();
        ASSERT_NE(popup, nullptr);
        popup->Init(c.reward);
        ExpectTile(*popup, c);
        // The same flag must agree with the tile, since the top-league win also takes the longer
        // path with the tutorial trigger.
        EXPECT_EQ(popup->isPlatinumBattle(), std::string(c.tile) == "platinum");
        EXPECT_TRUE(popup->ShowSound.empty() && popup->HideSound.empty()) << "it opens and closes silently";
        // Destroy takes effect with the step that follows, so the next row loads its popup after
        // this one has gone.
        engine::Destroy(&popup->gameObject());
        Step();
    }
}

// Mirrors the victory order with the signs turned: losses claim a tile, and gains in rating or
// plain event points are passed over. Reward(0, 15, 22, -10, 0) skips the +15 rating and shows the
// event's -10. The boss challenge is the exception and shows 0 and gains too, while the guild war
// tile still shows a gain.
TEST_F(ResultPopupsTest, DefeatTile_TheFirstMatchingRuleDecides) {
    DefeatPopup::RegisterTemplate();
    const TileCase cases[] = {
        {"arena points lost", Reward(-8, 0, std::nullopt, 0, 0), "rating", "-8", ""},
        {"top-league rating lost", Reward(0, -15, 22, -3, 0), "platinum", "-15", "badge_silver"},
        {"a plain event's loss", Reward(0, 15, 22, -10, 0), "points", "-10", "pts_22"},
        {"a PvE challenge counts levels", Reward(0, 0, 18, -1, 0), "points", "Level-1", "pts_18"},
        {"a guild challenge", Reward(0, 0, 19, -2, 0), "points", "-2", "pts_19"},
        {"a boss challenge shows 0 with its plus", Reward(0, 0, 21, 0, 0), "points", "+0", "pts_21"},
        {"a boss challenge shows a gain", Reward(0, 0, 21, 5, 0), "points", "+5", "pts_21"},
        {"a brawl's loss falls through to the guild war", Reward(0, 0, 17, -5, 4), "points", "+4", "pts_war"},
        {"a gain of a plain event is not shown", Reward(0, 0, 22, 10, 0), "", "", ""},
        {"nothing lost", Reward(0, 0, std::nullopt, 0, 0), "", "", ""},
        {"no reward record", nullptr, "", "", ""},
    };
    for (const TileCase& c : cases) {
        SCOPED_TRACE(c.name);
        DefeatPopup* popup = popups->Load<DefeatPopup>();
        ASSERT_NE(popup, nullptr);
        popup->Init(c.reward, true);
        ExpectTile(*popup, c);
        // Init must leave the explosions hidden; they appear only while the cycle runs.
        for (const auto& explosion : popup->Explosions) EXPECT_FALSE(explosion->gameObject().activeSelf());
        engine::Destroy(&popup->gameObject());
        Step();
    }
}

// A tile on its own object, with a bar that has only its points bar and level text.
RatingReward& MakeRatingTile() {
    engine::GameObject& object = engine::GameObject::Create("Tile");
    auto& tile = object.AddComponent<RatingReward>();
    // The label and the bar are children of the tile's object, so destroying that object removes
    // the whole set.
    tile.Text = &engine::GameObject::Create("Text", &object).AddComponent<engine::Label>();
    engine::GameObject& bar = engine::GameObject::Create("Progress", &object);
    // Just the parts for an ordinary level are filled in. The arena bar test further down builds
    // the platinum parts as well.
    tile.Progress = &bar.AddComponent<PvPXPProgressBar>();
    tile.Progress->_progress = &engine::GameObject::Create("Bar", &bar).AddComponent<UIProgressBar>();
    tile.Progress->_levelText = &engine::GameObject::Create("Level", &bar).AddComponent<engine::Label>();
    return tile;
}

// The record holds the state after the battle, and init works back to the state before it.
// Climbed: 3 - 10 = -7 falls below zero, so it borrows level 4's 200 points and gives 193.
// Dropped: 95 + 10 = 105 passes the level's 100, which gives level 6 with 5 points. On the same
// level, 50 - 12 = 38.
TEST_F(ResultPopupsTest, RatingReward_StartsBeforeTheBattleAndAnimatesToTheRecord) {
    struct Case {
        const char* name;
        // The first three describe the player after the battle; `change` is what the battle added
        // or, when negative, took.
        int level, points, nextLevelPoints, change;
        const char* text;
        int oldLevel, oldPoints;
    };
    // Level 4 fills at 200 points.
    const Case cases[] = {
        {"climbed from level 4", 5, 3, 100, 10, "+10", 4, 193},
        {"dropped from level 6", 5, 95, 100, -10, "-10", 6, 5},
        {"the same level", 5, 50, 100, 12, "+12", 5, 38},
        {"nothing changed", 5, 50, 100, 0, "+0", 5, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RatingReward& tile = MakeRatingTile();
        PlayerPvpData record;
        record.Level = c.level;
        record.PVPPoints = c.points;
        record.NextLevelPoints = c.nextLevelPoints;
        tile.init(c.change, record);
        EXPECT_EQ(tile.Text->text(), c.text);
        EXPECT_EQ(tile.oldLevel(), c.oldLevel);
        EXPECT_EQ(tile.oldPoints(), c.oldPoints);
        // The bar has to stand at the old level and points before the animation starts, or the
        // player would see the result first.
        EXPECT_EQ(tile.Progress->Level(), c.oldLevel);
        EXPECT_EQ(tile.Progress->_levelText->text(), std::to_string(c.oldLevel));
        EXPECT_FLOAT_EQ(tile.Progress->_progress->Value(), static_cast<float>(c.oldPoints));
        engine::Handle<RatingReward> handle(&tile);
        bool done = false;
        // The lambda takes pointers as parameters and captures nothing on purpose. A coroutine
        // copies its parameters into its frame, while captures would live in the temporary lambda,
        // which is gone after this statement.
        tile.StartCoroutine([](RatingReward* t, bool* d) -> engine::Routine {
            co_yield t->AnimateRoutine();
            *d = true;
        }(&tile, &done));
        // Fatal on a timeout, since the checks after it are about the finished animation.
        ASSERT_TRUE(StepUntil([&] { return done; }, 600));
        // Whatever the start was, the animation must end on the record's own level and points.
        EXPECT_EQ(tile.Progress->Level(), c.level);
        EXPECT_FLOAT_EQ(tile.Progress->_progress->Value(), static_cast<float>(c.points));
        engine::Destroy(&tile.gameObject());
        Step();
    }
}

// The ranks start at 0, 1000 and 2000. A rating of 1250 is in rank 1, so the bar runs from 1000 to
// 2000 between the silver and gold emblems. At 2500 the top rank is reached: there is no next
// emblem, and both ends of the bar are 2000.
TEST_F(ResultPopupsTest, ArenaBar_PlatinumLevelShowsTheRatingBetweenTwoRankEmblems) {
    struct Case {
        int rating;
        int rank;
        const char* emblem;
        const char* next;  // "" when not shown
        float min, max;
    };
    for (const Case& c : {Case{1250, 1, "badge_silver", "badge_gold", 1000, 2000},
                          Case{2500, 2, "badge_gold", "", 2000, 2000},
                          Case{100, 0, "badge_bronze", "badge_silver", 0, 1000}}) {
        SCOPED_TRACE(c.rating);
        engine::GameObject& object = engine::GameObject::Create("Bar");
        auto& bar = object.AddComponent<PvPXPProgressBar>();
        bar._progress = &engine::GameObject::Create("Points", &object).AddComponent<UIProgressBar>();
        bar._levelText = &engine::GameObject::Create("Level", &object).AddComponent<engine::Label>();
        bar._platinumProgress = &engine::GameObject::Create("Rating", &object).AddComponent<UIProgressBar>();
        bar._platinumTrophyPrefab =
            &engine::GameObject::Create("Emblem", &object).AddComponent<AssetPrefab>();
        bar._nextPlatinumTrophyPrefab =
            &engine::GameObject::Create("Next", &object).AddComponent<AssetPrefab>();
        // Level 6 is the platinum one in the fixture's world, so the second argument is a rating
        // here. For level 4 below, the same argument means points.
        bar.Init(6, c.rating);
        EXPECT_EQ(bar.sfcRank(), c.rank);
        EXPECT_FALSE(bar._levelText->gameObject().activeSelf());
        EXPECT_FALSE(bar._progress->gameObject().activeSelf());
        EXPECT_TRUE(bar._platinumProgress->gameObject().activeSelf());
        EXPECT_EQ(bar._platinumTrophyPrefab->assetName(), c.emblem);
        EXPECT_EQ(bar._nextPlatinumTrophyPrefab->gameObject().activeSelf(), std::string(c.next) != "");
        if (std::string(c.next) != "") {
            // Read only when the next emblem is shown; at the top rank its asset name is not part
            // of the contract.
            EXPECT_EQ(bar._nextPlatinumTrophyPrefab->assetName(), c.next);
        }
        EXPECT_FLOAT_EQ(bar._platinumProgress->MinValue(), c.min);
        EXPECT_FLOAT_EQ(bar._platinumProgress->MaxValue(), c.max);
        // The value keeps the full rating, even 2500 on a bar whose maximum is 2000.
        EXPECT_FLOAT_EQ(bar._platinumProgress->Value(), static_cast<float>(c.rating));
        // Back below the top league the level's own bar shows again.
        bar.Init(4, 150);
        // The same bar is reused, so Init must undo the platinum look and not just set the
        // ordinary one. The maximum of 200 is level 4's points in the fixture's world.
        EXPECT_TRUE(bar._levelText->gameObject().activeSelf());
        EXPECT_FALSE(bar._platinumProgress->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(bar._progress->MaxValue(), 200);
        engine::Destroy(&object);
        Step();
    }
}

TEST_F(ResultPopupsTest, Victory_ButtonAtHalfASecondHidesTwoSecondsLaterTheTopLeagueTriggerWhileIncomplete) {
    VictoryPopup::RegisterTemplate();
    struct Case {
        const char* name;
        std::shared_ptr<ServiceRewardData> reward;
        bool tutorialComplete;
        // Both in seconds since the popup finished opening, as Since() counts them.
        double button, hide;
        std::vector<std::string> offered;
    };
    const Case cases[] = {
        {"an arena win", Reward(12, 0, std::nullopt, 0, 0), false, 0.5, 2.5, {}},
        {"a top-league win, tutorial incomplete",
         Reward(0, 30, std::nullopt, 0, 0),
         false,
         2.0,
         4.0,
         {"platinumBattleWon"}},
        {"a top-league win, tutorial complete", Reward(0, 30, std::nullopt, 0, 0), true, 0.5, 2.5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tutorial.offered.clear();
        tutorial.offeredAt.clear();
        tutorial.complete.clear();
        if (c.tutorialComplete) tutorial.complete.insert(VictoryPopup::PVP_TUTORIAL_4_ID);
        VictoryPopup* popup = popups->Load<VictoryPopup>();
        ASSERT_NE(popup, nullptr);
        popup->Init(c.reward);
        engine::Handle<VictoryPopup> handle(popup);
        ASSERT_TRUE(ShowAndSettle(*popup));
        EXPECT_FALSE(popup->ContinueButton->activeSelf());
        ASSERT_TRUE(StepUntil([&] { return handle->ContinueButton->activeSelf(); }, 600));
        // The tolerance covers rounding only, so the button must appear on the exact frame.
        EXPECT_NEAR(Since(), c.button, 1e-9);
        EXPECT_EQ(tutorial.offered, c.offered);
        if (!c.offered.empty()) {
            EXPECT_NEAR(tutorial.offeredAt[0] - shownAt, 2.0, 1e-9);
        }
        // Also ends if the popup is already gone, so the state is never read through an empty
        // handle.
        ASSERT_TRUE(StepUntil([&] { return !handle || handle->State == Popup::TState::Hiding; }, 600));
        EXPECT_NEAR(Since(), c.hide, 1e-9);
        ASSERT_TRUE(StepUntil([&] { return !handle; }, 120)) << "destroyed once hidden";
    }
}

TEST_F(ResultPopupsTest, Victory_AnActiveTutorialHoldsThePopupUntilTapVictoryOrItsEnd) {
    VictoryPopup::RegisterTemplate();
    tutorial.startsOn = "platinumBattleWon";
    struct Case {
        const char* name;
        bool tap;  // else the tutorial ends
    };
    for (const Case& c : {Case{"tapVictory", true}, Case{"the tutorial's end", false}}) {
        SCOPED_TRACE(c.name);
        // The tapVictory case never ends its tutorial, so the flag is reset by hand, without the
        // broadcast that End() would send.
        tutorial.active = false;
        VictoryPopup* popup = popups->Load<VictoryPopup>();
        ASSERT_NE(popup, nullptr);
        popup->Init(Reward(0, 30, std::nullopt, 0, 0));
        engine::Handle<VictoryPopup> handle(popup);
        ASSERT_TRUE(ShowAndSettle(*popup));
        // The trigger is offered at 2.0 seconds; the extra frame takes the test past that moment.
        AdvanceSeconds(2.0 + kFrame);
        ASSERT_TRUE(tutorial.active) << "the trigger started the tutorial";
        EXPECT_FALSE(popup->IsTouchEnabled()) << "the tutorial takes the touches";
        // Well beyond the 4.0 seconds at which the popup would have hidden had the trigger been
        // refused.
        AdvanceSeconds(10);
        ASSERT_TRUE(handle);
        EXPECT_EQ(popup->State, Popup::TState::Visible);
        EXPECT_FALSE(popup->ContinueButton->activeSelf());
        // A counter-check: the popup must react to the action's name, not to just any tutorial
        // action.
        TutorialStandIn::Action("pauseCombat");
        Step();
        EXPECT_EQ(popup->State, Popup::TState::Visible) << "another action leaves it";
        if (c.tap) {
            TutorialStandIn::Action("tapVictory");
        } else {
            // The checks that follow run without a step in between, so the popup has to bring back
            // the button within the broadcast itself.
            tutorial.End();
            EXPECT_TRUE(popup->ContinueButton->activeSelf());
            EXPECT_TRUE(popup->IsTouchEnabled() || popup->State == Popup::TState::Hiding);
        }
        // Holds for both cases in the same frame as the tap or the end, before another step has
        // run.
        EXPECT_NE(popup->State, Popup::TState::Visible);
        ASSERT_TRUE(StepUntil([&] { return !handle; }, 120));
    }
}

// Lists the defeat explosions heard, in order, each shortened to the last character of its clip
// name, the explosion's number. Other sound effects are left out, so the result compares directly
// with {"1", "2", "3"}.
std::vector<std::string> Effects() {
    std::vector<std::string> out;
    for (const std::string& clip : testsupport::ClipsHeard("SoundFX"))
        if (clip.find("defeat-explosions") != std::string::npos) out.push_back(clip.substr(clip.size() - 1));
    return out;
}

// The default music's starts since the time.
std::size_t MusicPlays(double since) {
    std::size_t plays = 0;
    // Counts the moments when a source began to play, not whether music is on. The small allowance
    // lets in a start at exactly `since` in spite of rounding.
    for (const engine::AudioEvent& e : engine::AudioRecord::Events())
        if (e.kind == engine::AudioEvent::Kind::Play && e.time >= since - 1e-9 &&
            e.source.find("Music") != std::string::npos && e.clip.find("main_theme") != std::string::npos)
            ++plays;
    return plays;
}

// What the defeat popup shows over time: each explosion as it appears (with the camera shake it
// asked for) and the last one's hiding, the continue button, in order, with the seconds since `from`.
class DefeatWatch {
  public:
    // Without a shake the camera is not looked at.
    DefeatWatch(DefeatPopup& popup, CameraShake* shake) : popup_(&popup), shake_(shake), was_(3, false) {}
    // Records changes by comparing each object with what the previous look saw, so it must be
    // called after each step or a change is stamped late or lost. Explosions are looked at before
    // the button, which is why "explosion 1" precedes "button" when both come at 0.5.
    void Look(double since) {
        for (std::size_t i = 0; i < 3; ++i) {
            const bool now = popup_->Explosions[i]->gameObject().activeSelf();
            if (now && !was_[i]) {
                seen.push_back({since, "explosion " + std::to_string(i + 1)});
                // Read on the frame the explosion appears, because the next one asks for its own
                // shake. The first lasts 0.3 seconds, the other two 0.2.
                if (shake_) {
                    EXPECT_FLOAT_EQ(shake_->shakeAmount, 0.2f);
                    EXPECT_FLOAT_EQ(shake_->shakeDuration, i == 0 ? 0.3f : 0.2f);
                }
                EXPECT_EQ(popup_->Explosions[i]->currentState(), DefeatPopup::kExplosionState);
            }
            // Only the third explosion's hiding is recorded; it marks the end of the visible part
            // of a cycle.
            if (!now && was_[i] && i == 2) seen.push_back({since, "hidden"});
            was_[i] = now;
        }
        const bool button = popup_->ContinueButton->activeSelf();
        if (button && !button_) seen.push_back({since, "button"});
        button_ = button;
    }
    // Checks the order, the names and the times together. The size check is fatal so that the loop
    // cannot run past the expected list, but it leaves only this method, not the test.
    void Expect(const std::vector<std::pair<double, std::string>>& expected) const {
        ASSERT_EQ(seen.size(), expected.size());
        for (std::size_t i = 0; i < seen.size(); ++i) {
            SCOPED_TRACE(seen[i].second);
            EXPECT_EQ(seen[i].second, expected[i].second);
            EXPECT_NEAR(seen[i].first, expected[i].first, 1e-9);
        }
    }

    std::vector<std::pair<double, std::string>> seen;

  private:
    // Look() reads through this handle, so the caller must stop calling it once the popup is
    // destroyed.
    engine::Handle<DefeatPopup> popup_;
    CameraShake* shake_;
    // Starts all false, so an explosion already showing at the first look is recorded as
    // appearing.
    std::vector<bool> was_;
    bool button_ = false;
};

// The continue at 2.5 seconds falls between the third explosion at 1.75 and its hiding, due at
// 2.75. The missing "hidden" entry is therefore the proof that the continue stopped the cycle.
TEST_F(ResultPopupsTest,
       Defeat_ButtonAtHalfASecondContinuesAtTwoAndAHalfStoppingExplosionsAndRestoringMusic) {
    DefeatPopup::RegisterTemplate();
    struct Case {
        const char* name;
        // Decides what is left afterwards: true destroys the popup, false keeps it with the state
        // Hidden while IsVisible() still says true.
        bool closeOnContinue;
    };
    for (const Case& c : {Case{"closing on continue", true}, Case{"staying on continue", false}}) {
        SCOPED_TRACE(c.name);
        // A battle ends with its own music playing.
        const auto playing = [this](const char* track) {
            // True only when the track has fully taken over: no fade is running, and the active
            // source is playing a clip whose name contains it.
            const engine::AudioSource* music = audio->ActiveMusicSource();
            return !audio->IsFading() && music && music->clip() && music->isPlaying() &&
                   music->clip()->name.find(track) != std::string::npos;
        };
        // In the second case this is the music that the first case's popup brought back.
        ASSERT_TRUE(StepUntil([&] { return playing("main_theme"); }, 600));
        audio->PlayCombatMusic();
        ASSERT_TRUE(StepUntil([&] { return playing("battle_theme"); }, 600));
        // The source that faded out is stopped as well, leaving the battle music as the one track
        // when the popup opens.
        if (engine::AudioSource* old = audio->InactiveMusicSource()) old->Stop();
        // Cleared once the music has settled, so the counts below cover just this popup's sounds.
        engine::AudioRecord::Clear();
        DefeatPopup* popup = popups->Load<DefeatPopup>();
        ASSERT_NE(popup, nullptr);
        popup->Init(Reward(-8, 0, std::nullopt, 0, 0), c.closeOnContinue);
        engine::Handle<DefeatPopup> handle(popup);
        ASSERT_TRUE(ShowAndSettle(*popup));
        DefeatWatch watch(*popup, shake);
        // -1 stands for "not yet". The hook before the hide sets the time, and the hide hook fills
        // it in only if the first one did not run.
        double continuedAt = -1;
        popup->OnBeforeHideEvent.push_back([&](Popup&) { continuedAt = Since(); });
        popup->OnHideEvent.push_back([&](Popup&) {
            if (continuedAt < 0) continuedAt = Since();
        });
        const double from = shownAt;
        // 99 marks the sample as not taken. The loop takes it once, on the first step past 2.4
        // seconds, just short of the continue at 2.5.
        std::size_t musicBeforeContinue = 99;
        // Eight seconds reach past 5.25, when a cycle that was still running would show its first
        // explosion again, so a cycle that failed to stop would be caught.
        while (engine::Time::time() - from < 8.0 - 1e-9) {
            Step();
            // The closing popup is destroyed while the loop is still running, so it is looked at
            // only while the handle holds.
            if (handle) watch.Look(engine::Time::time() - from);
            if (musicBeforeContinue == 99 && engine::Time::time() - from > 2.4)
                musicBeforeContinue = MusicPlays(from);
        }
        EXPECT_NEAR(continuedAt, 2.5, 1e-9);
        EXPECT_EQ(musicBeforeContinue, 0u) << "the music comes back with the hide, not before";
        EXPECT_EQ(MusicPlays(from), 1u);
        // The continue stopped the cycle before its third explosion was hidden.
        watch.Expect({{0.5, "explosion 1"}, {0.5, "button"}, {1.3, "explosion 2"}, {1.75, "explosion 3"}});
        EXPECT_EQ(Effects(), (std::vector<std::string>{"1", "2", "3"}));
        EXPECT_EQ(bool(handle), !c.closeOnContinue) << "only a popup that stays is left";
        // The popup that stays does not remove itself, so the test has to destroy it before the
        // next case.
        if (handle) {
            EXPECT_EQ(popup->State, Popup::TState::Hidden);
            EXPECT_TRUE(popup->IsVisible());
            engine::Destroy(&popup->gameObject());
            Step();
        }
    }
}

// Runs the routine alone, with nothing to continue and stop it. Within a cycle the gaps are 0.8,
// 0.45 and 1.0 seconds, then 2.5 until the next first explosion: together 4.75, which takes 0.5 to
// 5.25.
TEST_F(ResultPopupsTest, Defeat_TheExplosionCycleRepeatsEveryFourPointSevenFiveSeconds) {
    DefeatPopup::RegisterTemplate();
    DefeatPopup* popup = popups->Load<DefeatPopup>();
    ASSERT_NE(popup, nullptr);
    popup->Init(nullptr, true);
    // Show() is not called, so the object is made active by hand for its coroutine to run.
    popup->gameObject().SetActive(true);
    // Hidden up front, as the watch would otherwise record a "button" entry that the expected list
    // does not have.
    popup->ContinueButton->SetActive(false);
    engine::AudioRecord::Clear();
    const double from = engine::Time::time();
    popup->StartCoroutine(popup->ExplosionRoutine());
    // Not shown: the popup has not looked up the camera's shake.
    DefeatWatch watch(*popup, nullptr);
    // Stops just before 10.0 seconds (5.25 + 4.75), where a third cycle would begin and add
    // entries.
    while (engine::Time::time() - from < 9.9) {
        Step();
        watch.Look(engine::Time::time() - from);
    }
    watch.Expect({{0.5, "explosion 1"},
                  {1.3, "explosion 2"},
                  {1.75, "explosion 3"},
                  {2.75, "hidden"},
                  {5.25, "explosion 1"},
                  {6.05, "explosion 2"},
                  {6.5, "explosion 3"},
                  {7.5, "hidden"}});
    EXPECT_EQ(Effects(), (std::vector<std::string>{"1", "2", "3", "1", "2", "3"}));
    popup->StopAllCoroutines();
    // Carries the clock past 10.0, where the third cycle's first explosion would sound if the
    // routine were still alive.
    AdvanceSeconds(5);
    EXPECT_EQ(Effects().size(), 6u) << "nothing once the routines stop";
}

}  // namespace
}  // namespace resulttest
