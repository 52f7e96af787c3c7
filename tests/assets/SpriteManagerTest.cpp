/*
 * Loads sprites into image views through SpriteManager, steps frames until the loads finish, and
 * then checks the state the loads share. That state is the map from sprite name to collection
 * built per bundle and stored in PlayerPrefs, the reference tracked for each image's object, and
 * the reference count of the bundle. StartRun stands for a restart of the client: the managers and
 * wrappers are new while PlayerPrefs stays, so what is to be found at startup has to be stored
 * before it. The last test covers sprite sheets, which are looked up by name without a bundle id.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "assets/SpriteFixture.h"
#include "core/Messenger.h"

namespace {

class SpriteManagerTest : public SpriteFixture {};

TEST_F(SpriteManagerTest, Lookups_TwoLoadsInOneFrameShareOneBuildWhichIsStored) {
    auto& coin = Image("Coin");
    auto& banner = Image("Banner");
    auto first = sprites->LoadSprite(&coin, SpriteData("coin", 13), {});
    auto second = sprites->LoadSprite(&banner, SpriteData("banner_event", 13), {});
    // No frame has been stepped yet, so the first load must mark the bundle as populating before
    // it returns; that mark is what lets the second load join the running build.
    EXPECT_TRUE(sprites->IsPopulating(13));
    RunUntil([&] { return first.IsDone() && second.IsDone(); });
    EXPECT_EQ(coin.spriteName(), "coin");
    ASSERT_TRUE(coin.collection());
    EXPECT_EQ(coin.collection()->name, "UI_Common");
    EXPECT_EQ(banner.collection()->name, "UI_Banners");
    EXPECT_EQ(BundleLoads(13), 3) << "one all-collections load, then one load per collection";
    EXPECT_FALSE(sprites->IsPopulating(13));

    const auto stored = nlohmann::json::parse(Stored());
    ASSERT_TRUE(stored.contains("13"));
    EXPECT_EQ(stored["13"]["version"], "a1300000000000000000000000000013");
    // Neither load asked for banner_shop, so its presence shows that a build records the whole
    // bundle and not just the requested names.
    EXPECT_EQ(stored["13"]["lookup"]["banner_shop"], "UI_Banners");
}

TEST_F(SpriteManagerTest, Lookups_BundleOneIsRebuiltEachRunAndNeverStored) {
    auto& hit = Image("Hit");
    auto loading = sprites->LoadSprite(&hit, SpriteData("block_sturdy", 1), {});
    RunUntilDone(loading);
    EXPECT_EQ(hit.collection()->name, "UI_Battle1");
    ASSERT_TRUE(sprites->BundleSpriteLookups().contains(1));
    // Loading from bundle 13 makes the manager write its lookups. Without it, a missing "1" could
    // simply mean that nothing had been written yet, and parsing the empty default would throw.
    auto& coin = Image("Coin");
    auto more = sprites->LoadSprite(&coin, SpriteData("coin", 13), {});
    RunUntilDone(more);
    const auto stored = nlohmann::json::parse(Stored());
    EXPECT_FALSE(stored.contains("1"));
    EXPECT_TRUE(stored.contains("13"));
}

TEST_F(SpriteManagerTest, Lookups_AChangedHashRebuildsAndStoresTheNewHash) {
    // The stored hash differs from the one in the server's list, and the collection is one the
    // coin is not in. A lookup used without comparing hashes would therefore look for the coin in
    // "Nowhere".
    engine::PlayerPrefs::SetString(SpriteManager::BundleCacheKey,
                                   R"({"13": {"version": "0123456789abcdef0123456789abcdef",)"
                                   R"( "lookup": {"coin": "Nowhere"}}})");
    StartRun();
    // The outdated entry is still taken in at startup; it is replaced when a load first needs the
    // bundle.
    ASSERT_TRUE(sprites->BundleSpriteLookups().contains(13));
    auto& coin = Image("Coin");
    auto loading = sprites->LoadSprite(&coin, SpriteData("coin", 13), {});
    RunUntilDone(loading);
    EXPECT_EQ(coin.collection()->name, "UI_Common");
    EXPECT_EQ(nlohmann::json::parse(Stored())["13"]["version"], "a1300000000000000000000000000013");
}

TEST_F(SpriteManagerTest, Lookups_AStoredValueThatDoesNotParseIsRebuilt) {
    engine::PlayerPrefs::SetString(SpriteManager::BundleCacheKey, "{not json");
    log.Clear();
    StartRun();
    EXPECT_TRUE(sprites->BundleSpriteLookups().empty());
    EXPECT_TRUE(log.Contains("The stored sprite lookups do not read"));
    auto& coin = Image("Coin");
    auto loading = sprites->LoadSprite(&coin, SpriteData("coin", 13), {});
    RunUntilDone(loading);
    EXPECT_EQ(coin.spriteName(), "coin");
    EXPECT_TRUE(nlohmann::json::parse(Stored()).contains("13"));
}

TEST_F(SpriteManagerTest, Lookups_ASecondRunFindsThemAndOpensNoCollectionAgain) {
    auto& coin = Image("Coin");
    auto loading = sprites->LoadSprite(&coin, SpriteData("coin", 13), {});
    RunUntilDone(loading);
    // One load lists all collections for the build and one opens UI_Common for the coin. In the
    // next run the stored lookup saves the first of these, and the count begins again because the
    // wrappers are new.
    ASSERT_EQ(BundleLoads(13), 2);

    StartRun();
    ASSERT_TRUE(sprites->BundleSpriteLookups().contains(13));
    auto& again = Image("CoinAgain");
    auto second = sprites->LoadSprite(&again, SpriteData("coin", 13), {});
    EXPECT_FALSE(sprites->IsPopulating(13));
    RunUntilDone(second);
    EXPECT_EQ(again.spriteName(), "coin");
    EXPECT_EQ(BundleLoads(13), 1) << "only the collection of the sprite";
}

TEST_F(SpriteManagerTest, Lookups_ReleaseOptimisationGivesThePopulationsReferenceBack) {
    for (bool optimised : {false, true}) {
        SCOPED_TRACE(optimised);
        // SetConfig takes a plain function pointer, so the lambdas cannot capture the loop
        // variable; hence one lambda for each value.
        SetConfig(optimised ? [](ServiceConfigData& c) { c.SpriteLookupCacheReleaseOptimization = true; }
                            : [](ServiceConfigData& c) { c.SpriteLookupCacheReleaseOptimization = false; });
        // Otherwise the second pass would find the lookups stored by the first, build nothing and
        // take no population reference, and the count would say nothing about the option. The key
        // has to go before StartRun reads it.
        engine::PlayerPrefs::DeleteKey(SpriteManager::BundleCacheKey);
        StartRun();
        auto& coin = Image("Coin");
        auto loading = sprites->LoadSprite(&coin, SpriteData("coin", 13), {});
        RunUntilDone(loading);
        // The shown coin holds one reference. The population's own makes it two, unless the option
        // gives that one back after the build.
        EXPECT_EQ(Refs(13), optimised ? 1 : 2);
    }
}

TEST_F(SpriteManagerTest, Tracking_ASecondLoadReleasesExactlyTheOldReference) {
    auto& image = Image("Icon");
    auto first = sprites->LoadSprite(&image, SpriteData("coin", 13), {});
    RunUntilDone(first);
    const int ui = Refs(13);
    auto second = sprites->LoadSprite(&image, SpriteData("megapass_banner", 38), {});
    RunUntilDone(second);
    EXPECT_EQ(image.spriteName(), "megapass_banner");
    EXPECT_EQ(Refs(13), ui - 1);
    EXPECT_EQ(sprites->TrackedReference(image.gameObject()), SpriteData("megapass_banner", 38));
    // A second load into the same object reuses its monitor; with two of them, destroying the
    // object could report its end twice.
    EXPECT_EQ(image.gameObject().GetComponents<SpriteMonitor>().size(), 1u);

    // The name already shown, from another bundle: nothing at all.
    const int quest = Refs(38);
    // The comparison is by sprite name alone, so asking for bundle 13 does not move the image
    // there. The task is complete on return, and the tracked reference stays with bundle 38.
    auto same = sprites->LoadSprite(&image, SpriteData("megapass_banner", 13), {});
    EXPECT_TRUE(same.IsCompleted());
    EXPECT_EQ(Refs(38), quest);
    EXPECT_EQ(Refs(13), ui - 1);

    // Destroying the object gives its reference back.
    engine::Destroy(&image.gameObject());
    // Destroy takes effect as frames advance, unlike DestroyImmediate, so the reference is back
    // only after this step.
    StepFrames(1);
    EXPECT_EQ(Refs(38), quest - 1);
    EXPECT_EQ(sprites->TrackedCount(), 0u);
}

TEST_F(SpriteManagerTest, Tracking_AMovedSpriteLoadsFromItsNewBundle) {
    auto& token = Image("Token");
    auto loading = sprites->LoadSprite(&token, SpriteData("megaquest_token", 38), {});
    RunUntilDone(loading);
    EXPECT_EQ(token.spriteName(), "megaquest_token");
    EXPECT_EQ(token.collection()->name, "UI_Common");
    // The reference is recorded under the bundle the sprite really came from, not the one
    // requested, so that a later release lowers the count of bundle 13 and not that of 38.
    EXPECT_EQ(sprites->TrackedReference(token.gameObject()), SpriteData("megaquest_token", 13));
}

TEST_F(SpriteManagerTest, Tracking_AFailedLookupGivesBackNoReferenceAnotherViewHolds) {
    auto& shown = Image("Shown");
    auto first = sprites->LoadSprite(&shown, SpriteData("coin", 13), {});
    RunUntilDone(first);
    const int before = Refs(13);
    auto& missing = Image("Missing");
    auto second = sprites->LoadSprite(&missing, SpriteData("no_such_sprite", 13), {});
    RunUntilDone(second);
    EXPECT_EQ(missing.spriteName(), "placeholderSkillIcon") << "the placeholder of the application's own art";
    EXPECT_TRUE(log.Contains("No collection in bundle 13 contains sprite name no_such_sprite"));
    EXPECT_EQ(sprites->TrackedReference(missing.gameObject()), std::nullopt);
    // The placeholder is not tracked, so destroying its object must release nothing. A release
    // here would take away the reference that keeps the coin of the other view loaded.
    engine::Destroy(&missing.gameObject());
    StepFrames(1);
    EXPECT_EQ(Refs(13), before);
}

TEST_F(SpriteManagerTest, Tracking_NullAndDestroyedImages) {
    auto none = sprites->LoadSprite(nullptr, SpriteData("coin", 13), {});
    EXPECT_TRUE(log.Contains("Tried to load a sprite into a null image reference. Sprite name: coin"));
    auto routine = sprites->LoadSpriteRoutine(nullptr, SpriteData("coin", 13));
    EXPECT_TRUE(log.Contains("Tried to load a sprite into a null image reference."));
    // The null check comes before any work on the bundle, so no build is started for an image that
    // cannot show the result.
    EXPECT_FALSE(sprites->IsPopulating(13));

    auto& doomed = Image("Doomed");
    auto loading = sprites->LoadSprite(&doomed, SpriteData("coin", 13), {});
    engine::Destroy(&doomed.gameObject());
    RunUntilDone(loading);
    EXPECT_TRUE(
        log.Contains("Tried to load the sprite: coin from bundle: 13 on an image reference that became null "
                     "during loading."));
    EXPECT_FALSE(log.Contains("Doomed is not currently being tracked"));
    auto& shown = Image("Shown");
    auto again = sprites->LoadSprite(&shown, SpriteData("coin", 13), {});
    RunUntilDone(again);
    EXPECT_EQ(Refs(13), 2) << "the population's and the shown coin's: the vanished image's went back";
}

TEST_F(SpriteManagerTest, CancelledAndUnlistedLoads_LeaveTheImageAsItWas) {
    auto& image = Image("Icon");
    image.SetSpriteName("before");
    engine::CancellationTokenSource cancel;
    auto cancelled = sprites->LoadSprite(&image, SpriteData("coin", 13), cancel.Token());
    cancel.Cancel();
    // The cancelled load may end before the build it started. Waiting for both makes sure the
    // lookups have been written when they are parsed below.
    RunUntil([&] { return cancelled.IsDone() && !sprites->IsPopulating(13); });
    EXPECT_EQ(image.spriteName(), "before");
    EXPECT_EQ(sprites->TrackedReference(image.gameObject()), std::nullopt);
    EXPECT_TRUE(nlohmann::json::parse(Stored()).contains("13")) << "the build itself went on";

    // Bundle 99 is in no list, which is treated differently from an unknown sprite name in a known
    // bundle: the task faults and the image keeps its name instead of getting the placeholder.
    auto unlisted = sprites->LoadSprite(&image, SpriteData("coin", 99), {});
    RunUntilDone(unlisted);
    EXPECT_TRUE(unlisted.IsFaulted()) << "the load is abandoned";
    EXPECT_TRUE(log.Contains("Cannot find bundle id=99"));
    EXPECT_EQ(image.spriteName(), "before");
}

TEST_F(SpriteManagerTest, FirstValidSprite_TakesTheFirstThatLoadsElseThePlaceholder) {
    auto& portrait = Image("Portrait");
    // The first name is in no collection of bundle 13, so the second is shown and tracked; the
    // dialog placeholder at the end of the list is not reached.
    auto loading = sprites->LoadFirstValidSprite(
        &portrait,
        {SpriteData("nobody", 13), SpriteData("banner_shop", 13), SpriteManager::PlaceholderDialog});
    RunUntilDone(loading);
    EXPECT_EQ(portrait.spriteName(), "banner_shop");
    EXPECT_EQ(sprites->TrackedReference(portrait.gameObject()), SpriteData("banner_shop", 13));

    auto& empty = Image("Empty");
    auto none = sprites->LoadFirstValidSprite(&empty, {});
    RunUntilDone(none);
    EXPECT_EQ(empty.spriteName(), "placeholderSkillIcon");
    EXPECT_TRUE(log.Contains("None of the specified sprites were found: "));
}

TEST_F(SpriteManagerTest, ScreenChange_ForgetsTheReferencesWithoutReleasing) {
    auto& image = Image("Icon");
    auto loading = sprites->LoadSprite(&image, SpriteData("coin", 13), {});
    RunUntilDone(loading);
    ASSERT_GT(Refs(13), 0);
    Messenger::Broadcast("SCREEN_NAVIGATING_AWAY");
    EXPECT_EQ(sprites->TrackedCount(), 0u);
    // The bundle manager drops the screen's counts itself; forgetting gives nothing back twice.
    EXPECT_EQ(Refs(13), 0);
    // The object outlives the forgetting, so its monitor finds nothing to release when it goes. It
    // logs that, and the count stays at 0 instead of falling below it.
    engine::Destroy(&image.gameObject());
    StepFrames(1);
    EXPECT_TRUE(log.Contains("Icon is not currently being tracked"));
    EXPECT_EQ(Refs(13), 0);
}

TEST_F(SpriteManagerTest, ScreenChange_KeepsWhatSurvivingObjectsShow) {
    auto& popupArt = Image("PersistentPopupArt");
    engine::DontDestroyOnLoad(&popupArt.gameObject());
    auto& screenArt = Image("ScreenArt");
    auto first = sprites->LoadSprite(&popupArt, SpriteData("coin", 13), {});
    // This sprite is requested from bundle 38 but lives in 13, so both images hold references to
    // the same bundle. The expected {13: 1} therefore counts the popup's reference and leaves out
    // the screen's.
    auto second = sprites->LoadSprite(&screenArt, SpriteData("megaquest_token", 38), {});
    RunUntil([&] { return first.IsDone() && second.IsDone(); });
    EXPECT_EQ(sprites->SurvivingBundleReferences(), (std::map<int, int>{{13, 1}}));
    Messenger::Broadcast("SCREEN_NAVIGATING_AWAY");
    EXPECT_EQ(sprites->TrackedReference(popupArt.gameObject()), SpriteData("coin", 13));
    EXPECT_EQ(sprites->TrackedReference(screenArt.gameObject()), std::nullopt);
    const int refs = Refs(13);
    engine::Destroy(&popupArt.gameObject());
    StepFrames(1);
    EXPECT_EQ(Refs(13), refs - 1) << "the surviving object gives its reference back later";
}

TEST_F(SpriteManagerTest, SpriteSheets_LoadByNameWithPlaceholders) {
    sprites->LoadSpriteSheet("UI_Battle1");
    // Both sheets contain battle_attack, and the one loaded later takes over the name, so the
    // order of these two calls decides the width checked below.
    sprites->LoadSpriteSheet("Characters1");
    EXPECT_TRUE(sprites->isValidImage("hero_idle"));
    ASSERT_TRUE(sprites->getSpriteByName("battle_attack", ""));
    EXPECT_EQ(sprites->getSpriteByName("battle_attack", "")->rect().width, 128) << "the later sheet's sprite";

    const struct {
        const char* name;
        const char* placeholder;
        const char* expected;
    } cases[] = {{"battle_defend", "", "battle_defend"},
                 {"missing", "", nullptr},
                 {"missing", "battle_placeholder", "battle_placeholder"},
                 {"missing", "also_missing", nullptr},
                 {"hero_idle", "battle_placeholder", "hero_idle"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.placeholder);
        const engine::SpritePtr sprite = sprites->getSpriteByName(c.name, c.placeholder);
        if (!c.expected) {
            EXPECT_FALSE(sprite);
        } else {
            ASSERT_TRUE(sprite);
            EXPECT_EQ(sprite->name(), c.expected);
        }
    }
    // Unloading drops the names this sheet held last and does not restore earlier holders:
    // battle_attack is gone although UI_Battle1, which also has it, is still loaded.
    sprites->UnloadSpriteSheet("Characters1");
    EXPECT_FALSE(sprites->isValidImage("hero_idle"));
    EXPECT_FALSE(sprites->isValidImage("battle_attack")) << "the name went with the sheet that held it last";
    EXPECT_TRUE(sprites->isValidImage("battle_defend"));
    sprites->UnloadAllSpriteSheets();
    EXPECT_FALSE(sprites->isValidImage("battle_defend"));
}

}  // namespace
