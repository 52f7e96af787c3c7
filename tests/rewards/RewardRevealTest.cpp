// The reward popup's reveal: its timings per opening form and speed, the skip control and the
// skipping form, the development switch, the drop styles by rarity, the item tutorial events and
// the wait while a tutorial runs, and the carousel's layout.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RewardFixture.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Time.h"
#include "engine/UiButton.h"
#include "records/ServiceAnimatedPrefabData.h"
#include "records/ServiceItemData.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Every expected time in the tests falls on a whole number of these steps, for example 0.75 s is
// 15 frames and 2.1 s is 42. A longer frame would shift the moments at which a change is first
// seen and so break the exact comparisons.
constexpr double kFrame = 0.05;

// When each tile dropped and when the reveal ended, in seconds after the show.
struct Timeline {
    // One entry per tile in Items() order; -1 means the tile has not been seen active yet, which
    // keeps it apart from a drop at 0 s.
    std::vector<double> drops;
    double end = -1;
    // Stays empty when the skip control never appears, which is the expected result for one or two
    // tiles.
    std::optional<double> skipShown;
};

// Rounds to hundredths, finer than the 0.05 s frame, so neighbouring frames stay distinct while
// the error from adding up frame times disappears. Expected values that are computed go through it
// too, which lets the tests compare doubles exactly.
double Rounded(double seconds) {
    return std::round(seconds * 100) / 100;
}

// Drives a real popup frame by frame at a fixed step and records when things become visible. Tests
// normally call Open, then Reveal for a whole run or Show plus stepping to stop part-way, and
// destroy the popup before opening the next one.
class RewardRevealTest : public rewardtest::RewardFixture {
  protected:
    void SetUp() override {
        RewardFixture::SetUp();
        engine().SetFixedDeltaTime(kFrame);
        // The debug-build flag is global to the application, so its value is kept here and put
        // back in TearDown; a test that switches it would otherwise change the tests that run
        // after it.
        debugBuild_ = engine::Application::isDebugBuild();
    }
    void TearDown() override {
        engine::Application::SetDebugBuild(debugBuild_);
        RewardFixture::TearDown();
    }

    // Sends the speed through a config message rather than setting it on a popup. The raw string
    // stops right after the multiplier's colon; std::to_string supplies the number, as in
    // 2.000000, and the final braces close both objects.
    static void SetSpeed(float multiplier) {
        Dispatch(R"({"config_data":{"reward_popup_speed_level":1,"reward_popup_speed_multiplier":)" +
                 std::to_string(multiplier) + "}}");
    }

    static std::shared_ptr<ServiceAnimatedPrefabData> Effect(const std::string& prefab,
                                                             const std::string& animation) {
        auto effect = std::make_shared<ServiceAnimatedPrefabData>();
        effect->PrefabName = prefab;
        effect->AnimationName = animation;
        return effect;
    }

    // Creates and initialises a popup without showing it. The defaults give the longest crate
    // opening: spawn, sound and open effect. An effect set on the record itself takes the place of
    // the crate.
    RewardPopup& Open(std::vector<std::shared_ptr<ServiceRewardData>> records, bool spawnBox = true,
                      const std::string& sound = "UI/quobbly_crate_open", bool showOpenEffect = true,
                      const std::string& title = "Rewards") {
        RewardPopup& popup = NewPopup();
        popup.Init(std::move(records), nullptr, spawnBox, sound, title, true, showOpenEffect);
        return popup;
    }

    // Shows the popup and steps until its reveal has ended; `during` runs after every frame.
    Timeline Reveal(RewardPopup& popup, const std::function<void(const Timeline&)>& during = {}) {
        // Taken before Show so that whatever happens inside the show handlers counts as 0 s.
        const double start = engine::Time::time();
        Timeline line;
        // The tiles already exist after Init, so their number can be fixed before the popup is
        // shown.
        line.drops.assign(popup.Items().size(), -1);
        // Samples the popup once and keeps only the first sighting of each change: a time already
        // filled in is never overwritten, so a tile or control that is hidden again later keeps
        // its original time.
        const auto look = [&] {
            const double now = Rounded(engine::Time::time() - start);
            for (std::size_t i = 0; i < line.drops.size(); ++i)
                if (line.drops[i] < 0 && popup.Items()[i]->activeSelf()) line.drops[i] = now;
            if (!line.skipShown && popup._skipButton->activeSelf()) line.skipShown = now;
            if (line.end < 0 && !popup.Revealing()) line.end = now;
        };
        Show(popup);
        // This look without a step catches drops made during Show itself. The `during` callback
        // does not run for it.
        look();
        // The cap of 2000 frames is 100 s of game time, so a reveal that hangs fails the check
        // below instead of looping for ever.
        for (int frame = 0; frame < 2000 && line.end < 0; ++frame) {
            Step();
            look();
            // Runs after the look, so the callback sees times that already include the current
            // frame. It also runs for the frame in which the reveal ends, when Revealing() is
            // already false.
            if (during) during(line);
        }
        EXPECT_GE(line.end, 0) << "the reveal ends";
        return line;
    }

    // As the popup manager shows it: active, then its show handlers.
    static void Show(RewardPopup& popup) {
        popup.gameObject().SetActive(true);
        popup.OnShow();
        popup.OnAfterShow();
    }

    // Finds the skeleton under one tile, whose track 0 holds the drop animation that the tests
    // inspect.
    static engine::SkeletonAnimation* DropSkeleton(const RewardPopup& popup, std::size_t tile) {
        return popup.Items()[tile]->GetComponentInChildren<engine::SkeletonAnimation>(true);
    }

    bool debugBuild_ = true;
};

// Each row opens a popup with a single coin tile, so the time before the first drop is the length
// of the opening and the rest is one drop. At speed 1 the sound adds 0.3 s (1.8 to 2.1) and the
// crate's spawn 0.8 s (1.3 to 2.1). At speed 2 the full crate takes 1.7 s: 0.4 s less, half of the
// spawn's share. Both effect kinds halve exactly, 2.0 to 1.0 and 1.5 to 0.75, while a failed load
// costs 1.1 s at either speed.
TEST_F(RewardRevealTest, Timings_PerOpeningFormAndSpeed) {
    const double drop = RewardPopup::kDropLength;
    const struct Case {
        const char* name;
        float speed;
        bool showOpenEffect, spawnBox;
        const char* sound;
        const char* effectPrefab;  // none: the built-in crate
        const char* effectAnimation;
        double firstDrop, end;
    } cases[] = {
        {"no opening", 1, false, true, "UI/quobbly_crate_open", nullptr, "", 0.3, 0.3 + drop},
        {"crate, spawn and sound", 1, true, true, "UI/quobbly_crate_open", nullptr, "", 2.1, 2.1 + drop},
        {"crate, spawn, silent", 1, true, true, "", nullptr, "", 1.8, 1.8 + drop},
        {"crate and sound", 1, true, false, "UI/quobbly_crate_open", nullptr, "", 1.3, 1.3 + drop},
        {"crate, silent", 1, true, false, "", nullptr, "", 1.0, 1.0 + drop},
        {"skeletal effect", 1, true, true, "UI/stones_open", "PackOpen", "open", 2.0, 2.0 + drop},
        {"animator effect", 1, true, true, "UI/stones_open", "StoneOpen", "open", 1.5, 1.5 + drop},
        {"effect that fails to load", 1, true, true, "", "NoSuchEffect", "open", 1.1, 1.1 + drop},
        {"skeletal effect without the animation", 1, true, true, "", "PackOpen", "Nowhere", 0, drop},
        // The skeletons and the animator run twice as fast; the fixed waits stay.
        {"no opening at 2", 2, false, true, "", nullptr, "", 0.3, 0.3 + drop / 2},
        {"crate, spawn and sound at 2", 2, true, true, "UI/quobbly_crate_open", nullptr, "", 1.7,
         1.7 + drop / 2},
        {"skeletal effect at 2", 2, true, true, "", "PackOpen", "open", 1.0, 1.0 + drop / 2},
        {"animator effect at 2", 2, true, true, "", "StoneOpen", "open", 0.75, 0.75 + drop / 2},
        {"failed effect at 2", 2, true, true, "", "NoSuchEffect", "open", 1.1, 1.1 + drop / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetSpeed(c.speed);
        auto record = Reward(R"({"gold":5})");
        // Rows without a prefab leave OpenEffect unset, which selects the built-in crate.
        if (c.effectPrefab) record->OpenEffect = Effect(c.effectPrefab, c.effectAnimation);
        RewardPopup& popup = Open({record}, c.spawnBox, c.sound, c.showOpenEffect);
        const Timeline line = Reveal(popup);
        // A row with a first drop of 0 means the tile was already active in the look right after
        // Show, before any frame was stepped.
        EXPECT_THAT(line.drops, ElementsAre(Rounded(c.firstDrop)));
        EXPECT_DOUBLE_EQ(line.end, Rounded(c.end));
        EXPECT_TRUE(popup._continueButton->activeSelf());
        EXPECT_TRUE(popup.IsTouchEnabled());
        engine::DestroyImmediate(&popup.gameObject());
    }
    // The failed load is reported in the log by prefab name, and the rows above show that the
    // reveal still runs to its end.
    EXPECT_TRUE(log.Contains("NoSuchEffect"));
}

// Checks the players themselves rather than the clock: the crate's skeleton must change from its
// spawn to its opening animation, and an animator effect must receive the factor as its speed.
TEST_F(RewardRevealTest, Opening_PlaysTheCrateOrTheEffectAtTheSpeedFactor) {
    SetSpeed(2);
    RewardPopup& crate = Open({Reward(R"({"gold":5})")});
    Show(crate);
    auto* skeleton =
        crate._openAnimationContainer->gameObject().GetComponentInChildren<engine::SkeletonAnimation>();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->AnimationName(), "Crate_V2_Spawn");
    EXPECT_FLOAT_EQ(skeleton->timeScale, 2);
    // The opening animation follows the spawn only after some frames, so the test steps until the
    // name changes.
    ASSERT_TRUE(StepUntil([&] { return skeleton->AnimationName() == "Crate_V2_Opening"; }));
    engine::DestroyImmediate(&crate.gameObject());

    auto record = Reward(R"({"gold":5})");
    record->OpenEffect = Effect("StoneOpen", "open");
    RewardPopup& effect = Open({record});
    Show(effect);
    auto* animator = effect._openAnimationContainer->gameObject().GetComponentInChildren<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_FLOAT_EQ(animator->speed(), 2);
    // The effect's one animation name is used twice, first as a state to play and then as a
    // trigger, in this order.
    EXPECT_THAT(animator->requests(), ElementsAre("play open", "trigger open"));
    engine::DestroyImmediate(&effect.gameObject());
}

// The three records give one, two and three tiles, so the middle one checks that two tiles are
// still too few for the control.
TEST_F(RewardRevealTest, SkipControl_ShownAfterTheOpeningOnlyAboveTwoTiles) {
    for (const char* json : {R"({"gold":5})", R"({"gold":5,"hc":2})", R"({"gold":5,"hc":2,"sp":3})"}) {
        SCOPED_TRACE(json);
        RewardPopup& popup = Open({Reward(json)}, false, "");
        // Starts true and can only turn false, so a single bad frame fails the test. A good frame
        // has touch disabled for the popup as a whole while the button alone sits on the enabled
        // layer.
        bool touchableWhileRevealing = true;
        const Timeline line = Reveal(popup, [&](const Timeline&) {
            if (popup.Revealing() && popup._skipButton->activeSelf())
                touchableWhileRevealing = touchableWhileRevealing && !popup.IsTouchEnabled() &&
                                          popup._skipButton->layer() == Popup::kEnabledLayer;
        });
        if (line.drops.size() > 2) {
            ASSERT_TRUE(line.skipShown);
            // Both times come from the same look, so equality means the control appears in the
            // very frame in which the first tile drops.
            EXPECT_DOUBLE_EQ(*line.skipShown, line.drops[0]) << "right after the opening";
            EXPECT_TRUE(touchableWhileRevealing) << "the skip control alone takes touches";
        } else {
            EXPECT_FALSE(line.skipShown);
        }
        EXPECT_FALSE(popup._skipButton->activeSelf()) << "hidden at the end";
        engine::DestroyImmediate(&popup.gameObject());
    }
}

TEST_F(RewardRevealTest, Skipping_JumpsTheCarouselStartsDropsLateAndStillAnimatesTheBars) {
    // XP, coins, mythic fragments and mega quest points (the last, under the default title).
    const auto open = [this] {
        // Returns a pointer because a lambda with a deduced return type would drop the reference
        // and try to copy the popup. The four tiles come in the order XP, coins, fragments, mega
        // quest points, and the indexes below rely on it.
        return &Open({Reward(R"({"gold":5,"xp":30,"item":[{"id":10501,"number":3},{"id":900,"number":20}]})")},
                     false, "");
    };
    // Whether the mega quest bar still fills in the frames after it appears.
    const auto megaWatch = [](RewardPopup& popup, std::optional<bool>& revealingWhenShown) {
        // Records once, at the first frame that shows the bar. True means the reveal was still
        // running, so the filling takes up time; false means the reveal had already ended by the
        // time the bar was seen.
        if (!revealingWhenShown && popup._megaQuest->gameObject().activeSelf())
            revealingWhenShown = popup.Revealing();
    };
    RewardPopup& plain = *open();
    std::optional<bool> plainFilling;
    // The unskipped run is the baseline that the skipped run's times are compared with.
    const Timeline normal = Reveal(plain, [&](const Timeline&) { megaWatch(plain, plainFilling); });
    EXPECT_EQ(plainFilling, true) << "without skipping the bar fills after it appears";
    engine::DestroyImmediate(&plain.gameObject());

    RewardPopup& popup = *open();
    ASSERT_EQ(popup.Items().size(), 4u);
    std::vector<float> valuesAtDrop;
    bool slidAfterSkip = false;
    std::optional<bool> skippedFilling;
    bool pressed = false;
    const Timeline skipped = Reveal(popup, [&](const Timeline& line) {
        // Waits for the first tile, so the opening and the first drop's start are the same in both
        // runs. If Click() reports false, the next frame tries again.
        if (!pressed && line.drops[0] >= 0 && popup._skipButton->activeSelf()) {
            auto* touch = popup._skipButton->GetComponent<engine::Button>();
            pressed = touch->Click();
        }
        // Four tiles leave three gaps, so the scroll value times 3 is a whole number when a tile
        // is centred. A value of 0.5 would give 1.5, which is the carousel caught mid-slide.
        const float stops = popup._scrollArea->value() * 3;
        if (pressed && std::fabs(stops - std::round(stops)) > 1e-4f) slidAfterSkip = true;
        // The size of the vector is the index of the next tile to record, so each tile's scroll
        // value is stored once, in the frame it dropped. This relies on tiles dropping in order.
        for (std::size_t i = valuesAtDrop.size(); i < line.drops.size() && line.drops[i] >= 0; ++i)
            valuesAtDrop.push_back(popup._scrollArea->value());
        megaWatch(popup, skippedFilling);
    });
    ASSERT_TRUE(pressed);
    EXPECT_TRUE(popup.SkippingAnimation());
    auto* touch = popup._skipButton->GetComponent<engine::Button>();
    // One press is enough: the button is disabled and its frame takes another sprite, so it cannot
    // be pressed again.
    EXPECT_FALSE(touch->enabled());
    EXPECT_EQ(popup._skipButtonUpFrame->spriteName(), "btn_green_dis");
    // The carousel jumps to each new tile in the frame it drops.
    EXPECT_FALSE(slidAfterSkip);
    ASSERT_EQ(valuesAtDrop.size(), 4u);
    // Tile i of four is centred at i / 3, so tile 1 sits at 1/3 and the last tile at 1.
    EXPECT_NEAR(valuesAtDrop[1], 1.0f / 3, 1e-6);
    EXPECT_NEAR(valuesAtDrop[3], 1.0f, 1e-6);
    // Each later drop starts 1 s into its animation and is played to its end.
    for (std::size_t i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        engine::TrackEntryPtr entry = DropSkeleton(popup, i)->state().GetCurrent(0);
        ASSERT_NE(entry, nullptr);
        // Starting late must not cut the animation short: when the reveal is over, each of these
        // entries has reached its end.
        EXPECT_TRUE(entry->IsComplete());
    }
    EXPECT_LT(skipped.end, normal.end);
    EXPECT_LT(skipped.drops[3] - skipped.drops[2], normal.drops[3] - normal.drops[2]);
    // Coins drop 1 s into their animation, with no slide; the fragments' bar still animates.
    const double late = RewardPopup::kDropLength - 1.0;
    EXPECT_NEAR(skipped.drops[2] - skipped.drops[1], late, 1e-6);
    EXPECT_GT(skipped.drops[3] - skipped.drops[2], late + 1e-6);
    EXPECT_EQ(skippedFilling, false) << "skipping, the bar takes its points at once";
    EXPECT_TRUE(popup._megaQuest->gameObject().activeSelf());
    EXPECT_TRUE(popup._continueButton->activeSelf() || popup._claimButton->activeSelf());
}

// SkipAnimationEnabled has two forms: with an argument it stores the preference, without one it
// reads it. Both depend on the build kind, and the test leaves the stored value at 1 to show that
// a release build disregards it.
TEST_F(RewardRevealTest, DevelopmentSwitch_SkipsFromTheStartInDevelopmentBuildsOnly) {
    engine::Application::SetDebugBuild(true);
    RewardPopup::SkipAnimationEnabled(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(RewardPopup::SkipAnimationPref, 0), 1);
    EXPECT_TRUE(RewardPopup::SkipAnimationEnabled());
    RewardPopup& development = Open({Reward(R"({"gold":5,"hc":2,"sp":3})")});
    const Timeline skipped = Reveal(development);
    const double late = RewardPopup::kDropLength - 1.0;
    // With no opening the first tile drops at 0 s, and each following one after the remainder of a
    // drop that starts 1 s in.
    EXPECT_THAT(skipped.drops, ElementsAre(0, Rounded(late), Rounded(2 * late))) << "no crate opens";
    EXPECT_FALSE(development._openAnimationContainer->gameObject().activeSelf());
    engine::DestroyImmediate(&development.gameObject());

    engine::Application::SetDebugBuild(false);
    EXPECT_FALSE(RewardPopup::SkipAnimationEnabled()) << "a release build ignores the preference";
    RewardPopup::SkipAnimationEnabled(false);
    // The call asked for false, so a stored value that is still 1 shows that the setter did
    // nothing.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(RewardPopup::SkipAnimationPref, 0), 1) << "and writes nothing";
    RewardPopup& release = Open({Reward(R"({"gold":5,"hc":2,"sp":3})")});
    const Timeline full = Reveal(release);
    // The preference is still 1 here, yet the opening takes the same 2.1 s as the full crate at
    // speed 1 in the timing table.
    EXPECT_DOUBLE_EQ(full.drops[0], 2.1) << "the crate spawns and opens with its sound";
    EXPECT_FALSE(release.SkippingAnimation());
}

// Rarities 0 and 6 lie outside the 1 to 5 that have a sound of their own or a shared legendary
// one, and both get the plain reveal sound with light blue. Rarity 1 has the same animation but
// its own sound; 4 and 5 share a sound and differ only in animation.
TEST_F(RewardRevealTest, RarityTable_DropSoundsAndAnimations) {
    const struct {
        int rarity;
        const char* sound;
        const char* animation;
    } table[] = {
        {0, "Store/quobbly_reveal_reward", "Card-Reward Animation Light Blue"},
        {1, "Store/quobbly_pack_open_common", "Card-Reward Animation Light Blue"},
        {2, "Store/quobbly_pack_open_rare", "Card-Reward Animation Green"},
        {3, "Store/quobbly_pack_open_epic", "Card-Reward Animation Blue"},
        {4, "Store/quobbly_pack_open_legendary", "Card-Reward Animation Purple"},
        {5, "Store/quobbly_pack_open_legendary", "Card-Reward Animation Yellow"},
        {6, "Store/quobbly_reveal_reward", "Card-Reward Animation Light Blue"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.rarity);
        const RewardPopup::DropStyle style = RewardPopup::DropStyleForRarity(row.rarity);
        EXPECT_STREQ(style.sound, row.sound);
        EXPECT_STREQ(style.animation, row.animation);
    }

    // Each tile's container plays the animation of its card's rarity; fragments as mythic.
    RewardPopup& popup = Open({Reward(
        R"({"gold":5,"item":[{"id":10501,"number":2}],"card":[{"unit_id":103,"level":1},{"unit_id":104,"level":1},
            {"unit_id":101,"level":1},{"unit_id":102,"level":1},{"unit_id":10501,"level":1}]})")});
    Reveal(popup);
    std::vector<std::string> played;
    for (std::size_t i = 0; i < popup.Items().size(); ++i) {
        // Read after the reveal, when track 0 still holds the drop's entry. A tile without an
        // entry is reported as "none", so it shows up as a readable mismatch instead of a null
        // access.
        engine::TrackEntryPtr entry = DropSkeleton(popup, i)->state().GetCurrent(0);
        played.push_back(popup.DescribeTiles()[i] + ": " + (entry ? entry->animation().name : "none"));
    }
    EXPECT_THAT(played, ElementsAre("Coins +5 (Rewards): Card-Reward Animation Light Blue",
                                    "Mythic fragments 10501 +2 (Rewards): Card-Reward Animation Yellow",
                                    "Card 103 level 1 (Rewards): Card-Reward Animation Light Blue",
                                    "Card 104 level 1 (Rewards): Card-Reward Animation Green",
                                    "Card 101 level 1 (Rewards): Card-Reward Animation Blue",
                                    "Card 102 level 1 (Rewards): Card-Reward Animation Purple",
                                    "Card 10501 level 1 (Rewards): Card-Reward Animation Yellow"));
}

// Calls the rule directly with items that match several rules at once, so each result shows which
// one comes first: stone, fragment, deck slot, meta currency, mastery shard. A hero-squad event
// replaces that whole chain: only the required ingredient raises an event, and a stone that is not
// the ingredient raises none.
TEST_F(RewardRevealTest, ItemTutorialEvents_TheFirstRuleThatAppliesDecides) {
    // The flags are positional: stone, fragment, deck slot, mastery shard. There is none for meta
    // currency; the rows that expect it differ by the item id 200005.
    const auto item = [](int id, bool stone, bool fragment, bool deckSlot, bool mastery) {
        ServiceItemData data;
        data.ItemID = id;
        data.IsStone = stone;
        data.IsMythicFragment = fragment;
        data.IsDeckSlot = deckSlot;
        data.IsMasteryShard = mastery;
        return data;
    };
    const struct {
        const char* name;
        ServiceItemData data;
        bool heroSquad;
        // Empty when the requirement is unknown. Without a hero-squad event it has no effect: the
        // stone row passes a matching 200001 and still gets the stones event.
        std::optional<int> ingredient;
        const char* event;
    } cases[] = {
        {"hero-squad ingredient", item(200001, true, false, false, false), true, 200001,
         "rewardDropHeroSquadItem"},
        {"other item in a hero-squad event", item(200002, true, false, false, false), true, 200001, nullptr},
        {"hero-squad event, requirement unknown", item(200001, true, false, false, false), true, std::nullopt,
         nullptr},
        {"stone before fragment", item(200001, true, true, false, false), false, 200001, "rewardDropStones"},
        {"fragment before deck slot", item(10501, false, true, true, false), false, std::nullopt,
         "rewardDropMythicFragments"},
        {"deck slot before meta currency", item(200005, false, false, true, false), false, std::nullopt,
         "rewardDropDeckSlot"},
        {"meta currency before mastery", item(200005, false, false, false, true), false, std::nullopt,
         "rewardDropMetaCurrency"},
        {"mastery shard", item(2004100, false, false, false, true), false, std::nullopt,
         "rewardDropMasteryToken"},
        {"plain item", item(1001, false, false, false, false), false, std::nullopt, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const char* event = RewardPopup::ItemDropTutorialEvent(c.data, c.heroSquad, c.ingredient);
        // Null stands for no event. Both sides are turned into strings so that the text is
        // compared, not the pointers, and so that null is never passed to std::string.
        EXPECT_EQ(event ? std::string(event) : "none", c.event ? std::string(c.event) : "none");
    }
}

TEST_F(RewardRevealTest, ItemDrops_RaiseTheirEventsAndTheRevealWaitsWhileATutorialRuns) {
    Dispatch(R"({"item_data":[{"id":1001,"name":"Small Energy Refill"},{"id":200001,"name":"Mythic Stones",
        "stone_item":1},{"id":212,"name":"Deck Slot","max_decks":4},{"id":10501,"name":"Myth Fragments",
        "mythic":true},{"id":900,"name":"Season Points"}],"user_items":[]})");
    // Makes the fixture start a tutorial when this event is raised, which is what holds up the
    // reveal below.
    above.startTutorialOn = "rewardDropStones";
    RewardPopup& popup = Open({Reward(R"({"item":[{"id":1001,"number":1},{"id":200001,"number":2},
        {"id":212,"number":1}]})")},
                              false, "", false);
    Show(popup);
    ASSERT_TRUE(StepUntil([&] { return above.tutorialActive; }));
    EXPECT_THAT(above.tutorialEvents, ElementsAre("rewardDropStones")) << "the plain item raises none";
    // 100 frames are 5 s of game time, during which the third tile must stay hidden.
    StepFrames(100);
    EXPECT_FALSE(popup.Items()[2]->activeSelf()) << "the next tile waits while the tutorial runs";
    // Nothing else has to be called: the reveal notices that the tutorial is over and carries on,
    // and the deck slot then raises its own event.
    above.tutorialActive = false;
    ASSERT_TRUE(StepUntil([&] { return !popup.Revealing(); }));
    EXPECT_THAT(above.tutorialEvents, ElementsAre("rewardDropStones", "rewardDropDeckSlot"));
    engine::DestroyImmediate(&popup.gameObject());

    // While a hero-squad event runs only the level-1 training ingredient raises an event.
    above.tutorialEvents.clear();
    above.startTutorialOn.clear();
    above.heroSquadEvent = std::make_shared<ServiceEventData>();
    // The deck slot item is now the ingredient, so it raises the hero-squad event in place of its
    // usual one, and the stones, which raised an event before, raise none.
    above.trainingIngredient = 212;
    RewardPopup& squad =
        Open({Reward(R"({"item":[{"id":200001,"number":2},{"id":212,"number":1}]})")}, false, "", false);
    Reveal(squad);
    EXPECT_THAT(above.tutorialEvents, ElementsAre("rewardDropHeroSquadItem"));
    EXPECT_THAT(above.trainingLevelsAsked, ::testing::Each(1));
}

// Seven tiles leave six gaps, so a scroll value v centres position 6v: 0.5 is tile 3 and 0.25 is
// 1.5, between tiles 1 and 2. The second record has no title, so tiles 3 to 6 fall under the
// default "Rewards".
TEST_F(RewardRevealTest, OnScroll_ScaleAndDepthFromTheDistance_TitleFollowsOnlyOnceEnded) {
    RewardPopup& popup = Open({Reward(R"({"gold":1,"hc":2,"sp":3,"title":"First"})"),
                               Reward(R"({"gold":4,"hc":5,"sp":6,"energy":7})")},
                              false, "", false, "Rewards");
    ASSERT_EQ(popup.Items().size(), 7u);
    std::vector<std::string> titlesDuring;
    // Titles are collected only while the reveal runs. The first three tiles belong to "First", so
    // a title that followed the carousel too early would show up here.
    Reveal(popup, [&](const Timeline&) {
        if (popup.Revealing()) titlesDuring.push_back(popup._title->text());
    });
    for (const std::string& title : titlesDuring)
        EXPECT_EQ(title, "Rewards") << "the title stays during the reveal";

    // Depth is -0.5 plus 0.1 per tile of rounded distance, capped at 0. At 0.25, tile 4 is 2.5
    // away, which rounds to 2 and gives -0.3, while tile 3 at 1.5 also rounds to 2 and gives the
    // same. Scale uses the unrounded distance: 0.77 up to half a tile, 0.7 at one, 0.595 at one
    // and a half, 0.56 from two on.
    const struct {
        float value;
        std::vector<float> scales, depths;
        std::string title;
    } cases[] = {
        {0,
         {0.77f, 0.7f, 0.56f, 0.56f, 0.56f, 0.56f, 0.56f},
         {-0.5f, -0.4f, -0.3f, -0.2f, -0.1f, 0, 0},
         "First"},
        {0.5f,
         {0.56f, 0.56f, 0.7f, 0.77f, 0.7f, 0.56f, 0.56f},
         {-0.2f, -0.3f, -0.4f, -0.5f, -0.4f, -0.3f, -0.2f},
         "Rewards"},
        // Half-way between two tiles: both are centred, the first wins; halves round to even.
        {0.25f,
         {0.595f, 0.77f, 0.77f, 0.595f, 0.56f, 0.56f, 0.56f},
         {-0.3f, -0.5f, -0.5f, -0.3f, -0.3f, -0.1f, -0.1f},
         "First"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Setting the value is enough to run the scroll handling; no frame is stepped before the
        // tiles and the title are read.
        popup._scrollArea->SetValue(c.value);
        for (std::size_t i = 0; i < 7; ++i) {
            const engine::Transform& t = popup.Items()[i]->transform();
            EXPECT_NEAR(t.localScale().x, c.scales[i], 1e-5) << i;
            EXPECT_NEAR(t.localPosition().z, c.depths[i], 1e-5) << i;
            // Tiles stand 3.3 apart, and scrolling changes only their scale and depth, never their
            // own x.
            EXPECT_NEAR(t.localPosition().x, 3.3f * static_cast<float>(i), 1e-5) << "x stays";
        }
        EXPECT_EQ(popup._title->text(), c.title);
    }
}

}  // namespace
