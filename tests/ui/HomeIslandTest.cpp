// The home screen's islands: the lock by feature level, marker and the adventure-only flag, the
// unlock animation with its marker, and a locked graphic standing in for the clouds.
#include <gtest/gtest.h>

#include <string>

#include "HomeFixture.h"
#include "engine/Animator.h"
#include "engine/PlayerPrefs.h"
#include "engine/Templates.h"
#include "ui/home/HomeTemplates.h"
#include "ui/home/MainMenuCharacter.h"
#include "ui/home/MainMenuIslandView.h"

namespace {

using engine::GameObject;

// Registers the home templates in its constructor, so each test body can instantiate them by name
// straight away.
class HomeIsland : public hometest::HomeFixture {
  protected:
    HomeIsland() { HomeTemplates::Register(); }

    // Hands back the island before Init has run, so a test can still set fields or move the clouds
    // that Init is to work with. The object must carry a MainMenuIslandView, as the result is
    // dereferenced unchecked.
    MainMenuIslandView& MakeIsland() {
        GameObject* object = engine::Templates::Instantiate(HomeTemplates::kMainMenuIsland);
        return *object->GetComponent<MainMenuIslandView>();
    }
    // Looks the art up anew on each call, so a sample taken during the fade reads the colour of
    // that moment.
    static float Alpha(MainMenuIslandView& island) {
        return island.MainContainer()->Find("DefaultSprite")->GetComponent<engine::SpriteView>()->color().a;
    }
};

TEST_F(HomeIsland, Lock_ByLevelMarkerAndTheAdventureOnlyFlag) {
    // The level, the marker and the two adventure flags go in; locked and shouldUnlock are what
    // Init must leave behind. An island due its unlock animation still counts as locked, so no row
    // has shouldUnlock without locked.
    struct Case {
        const char* label;
        const char* locks;  // null: no "feature_lock" list
        int level;
        int marker;
        bool adventureOnly;
        bool adventureUnlocked;
        bool locked;
        bool shouldUnlock;
    };
    // With a lock at level 5, level 5 and marker 0 give locked and shouldUnlock, while marker 1
    // opens the island. The marker alone is not enough: at level 4 it stays locked with marker 1.
    // A missing list differs from an empty one, as the adventure-only island is open in the first
    // row but locked with [].
    const Case cases[] = {
        {"no lock list", nullptr, 1, 0, true, false, false, false},
        {"a level-0 entry counts as none", R"([{"feature":"arena","level":0}])", 1, 0, false, false, false,
         false},
        {"below the level", R"([{"feature":"arena","level":5}])", 4, 1, false, false, true, false},
        {"at the level, not yet shown", R"([{"feature":"arena","level":5}])", 5, 0, false, false, true, true},
        {"at the level, shown", R"([{"feature":"arena","level":5}])", 5, 1, false, false, false, false},
        {"above the level, not yet shown", R"([{"feature":"arena","level":5}])", 9, 0, false, false, true,
         true},
        {"above the level, shown", R"([{"feature":"arena","level":5}])", 9, 1, false, false, false, false},
        {"another feature's entry", R"([{"feature":"guilds","level":50}])", 1, 0, false, false, false, false},
        {"adventure only, adventure locked", R"([])", 9, 1, true, false, true, false},
        {"adventure only, unlocked, not yet shown", R"([])", 9, 0, true, true, true, true},
        {"adventure only, unlocked, shown", R"([])", 9, 1, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The null test comes first because a null pointer must not be appended to a string; that
        // case sends a config without the key instead of an empty list.
        Reply(c.locks ? std::string(R"({"config_data":{"feature_lock":)") + c.locks + "}}"
                      : std::string(R"({"config_data":{}})"));
        User({{"level", std::to_string(c.level)}});
        // Written on each pass, 0 included, so the marker of the row before cannot leak into this
        // one.
        engine::PlayerPrefs::SetInt("feature_unlocked_arena", c.marker);
        home.adventureIslandUnlocked = c.adventureUnlocked;
        MainMenuIslandView& island = MakeIsland();
        // Has to be set before Init, since the lock is checked right after Init with no frame in
        // between.
        island._shouldBeLockedUntilAdventureIsCompleted = c.adventureOnly;
        int taps = 0;
        island.Init("arena", [&taps] { ++taps; });
        EXPECT_EQ(island.IsLocked, c.locked);
        EXPECT_EQ(island.ShouldUnlock, c.shouldUnlock);
        EXPECT_EQ(island._cloudContainer->activeSelf(), c.locked);
        EXPECT_FLOAT_EQ(Alpha(island), c.locked ? 0.0f : 1.0f) << "the locked tint hides the art";
        // The tap must arrive in the locked rows too: a locked island still calls its callback and
        // does not swallow the click.
        ASSERT_TRUE(island._button->Click());
        EXPECT_EQ(taps, 1);
        // The callback holds a reference to this pass's taps, so the island goes, with a frame to
        // finish its removal, before the next pass begins.
        engine::Destroy(&island.gameObject());
        Step();
    }
}

TEST_F(HomeIsland, UnlockAnimation_ClearsTheCloudsThenFadesTheArtIn_AndKeepsTheMarker) {
    Reply(R"({"config_data":{"feature_lock":[{"feature":"arena","level":5}]}})");
    // Level 5 just meets the lock. The test sets no marker itself, so it counts on none being
    // stored when it starts; with one, ShouldUnlock would be false.
    User({{"level", "5"}});
    MainMenuIslandView& island = MakeIsland();
    island.Init("arena", {}, "Battle Arena");
    EXPECT_EQ(island._nameLabel->text(), "Battle Arena");
    ASSERT_TRUE(island.ShouldUnlock);
    island.PlayUnlockAnimation();
    // Checked before any time passes: the request is dropped and the marker stored when the
    // animation starts, not when it ends.
    EXPECT_FALSE(island.ShouldUnlock);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("feature_unlocked_arena", 0), 1);
    EXPECT_EQ(island._cloudsAnimator->currentState(), MainMenuIslandView::kCloudsClearState);

    // Frames of 10 ms keep each sample close to its nominal time, well inside the windows below.
    engine().SetFixedDeltaTime(0.01);
    struct Sample {
        double at;
        float alphaMin, alphaMax;
        bool clouds;
        bool locked;
    };
    // The windows fit a fade that begins near 1.5 s. Run evenly over 0.6 s, it would stand at
    // about 0.58 at 1.85 s and 0.92 at 2.05 s, and be over by 2.1 s. Clouds and lock must hold
    // until then and go together.
    const Sample samples[] = {
        {1.45, 0.0f, 0.0f, true, true},  // the clouds clear first
        {1.85, 0.2f, 0.8f, true, true},  // the art fades in over 0.6 s
        {2.05, 0.85f, 1.0f, true, true},
        {2.15, 1.0f, 1.0f, false, false},
    };
    double elapsed = 0;
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.at);
        // AdvanceSeconds takes a duration while the samples hold times since the start, so the
        // second one advances 1.85 - 1.45 = 0.4 s.
        AdvanceSeconds(s.at - elapsed);
        elapsed = s.at;
        EXPECT_GE(Alpha(island), s.alphaMin);
        EXPECT_LE(Alpha(island), s.alphaMax);
        EXPECT_EQ(island._cloudContainer->activeSelf(), s.clouds);
        EXPECT_EQ(island.IsLocked, s.locked);
    }
    // Works the lock out again from level and marker, which shows that the open state does not
    // rest on the animation alone.
    island.RefreshLockStatus();
    EXPECT_FALSE(island.IsLocked) << "the marker keeps it open";
    EXPECT_FALSE(island.ShouldUnlock) << "no second animation";
}

TEST_F(HomeIsland, LockedGraphic_ReplacesTheCloudsBeforeTheFirstRefresh) {
    // The animator sits on a child, not on the root, so the island has to search below the new
    // clouds to find it.
    engine::Templates::Register("Prefabs/Test/LockedClouds", [](GameObject& root) {
        root.AddComponent<engine::SpriteView>("locked_clouds");
        GameObject::Create("Puff", &root).AddComponent<engine::Animator>().AddState("IslandCloudsClear", 1.0);
    });
    Reply(R"({"config_data":{"feature_lock":[{"feature":"arena","level":5}]}})");
    // Level 2 is below the lock's 5, so the island is locked and the new clouds must be active.
    User({{"level", "2"}});
    MainMenuIslandView& island = MakeIsland();
    GameObject* oldClouds = island._cloudContainer.get();
    // An unusual position, so that finding it on the replacement proves it was carried over from
    // the old clouds.
    oldClouds->transform().SetLocalPosition({0.5f, 1.25f, 0});
    // The handle tells whether the object still exists; the raw pointer is only good for comparing
    // addresses once the object is gone.
    engine::Handle<GameObject> old(oldClouds);
    island.Init("arena", {}, "   ", "Prefabs/Test/LockedClouds");
    EXPECT_EQ(island._nameLabel->text(), "") << "a blank name keeps the label";
    GameObject* clouds = island._cloudContainer.get();
    ASSERT_NE(clouds, oldClouds);
    EXPECT_EQ(clouds->parent(), &island.gameObject());
    EXPECT_EQ(clouds->transform().localPosition().x, 0.5f);
    EXPECT_EQ(clouds->transform().localPosition().y, 1.25f);
    EXPECT_EQ(island._cloudsAnimator.get(), clouds->Find("Puff")->GetComponent<engine::Animator>());
    EXPECT_TRUE(clouds->activeSelf()) << "the locked island shows its new clouds";
    Step();
    EXPECT_FALSE(old) << "the island's own clouds are gone";
}

TEST_F(HomeIsland, MenuCharacters_AnEmptyListOrNothingAtHand_KeepWhatTheyShow) {
    HomeTemplates::Register();
    const char* lists[] = {
        "[]",
        R"([{"c1":"bram","c1_bundle":99,"c2":"ada","c2_bundle":0}])",
    };
    for (const char* list : lists) {
        SCOPED_TRACE(list);
        Reply(std::string(R"({"config_data":{"intro_characters":)") + list + "}}");
        auto* first = engine::Templates::Instantiate(HomeTemplates::kMainMenuCharacter)
                          ->GetComponent<MainMenuCharacter>();
        auto* second = engine::Templates::Instantiate(HomeTemplates::kMainMenuCharacter)
                           ->GetComponent<MainMenuCharacter>();
        // Marker names that neither list contains, so a change to either portrait would show.
        first->Portrait->SetSpriteName("before_1");
        second->Portrait->SetSpriteName("before_2");
        MainMenuCharacter::LoadCharacters(*first, *second);
        // One frame passes before the check, so a portrait changed only on the next update would
        // be caught as well.
        Step();
        EXPECT_EQ(first->Portrait->spriteName(), "before_1");
        EXPECT_EQ(second->Portrait->spriteName(), "before_2");
    }
}

}  // namespace
