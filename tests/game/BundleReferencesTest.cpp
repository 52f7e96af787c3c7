// The bundle manager's references and releases over the fixture's bundles: loads and releases,
// screen changes with kept and persistent bundles, and the background unloading after popups
// close; moved assets; unlisted ids.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BundleFixture.h"
#include "core/ErrorReporting.h"
#include "core/Messenger.h"
#include "engine/Asset.h"
#include "engine/CrashReports.h"
#include "engine/Log.h"
#include "engine/SpriteCollection.h"
#include "engine/TemplateDocument.h"
#include "net/JSONObject.h"

namespace {

using Ostrolux::AssetBundleManager;
using BundleReferences = BundleFixture;

// Plays small scripts against the bundle manager: a Step is one action or one check, and the first
// test runs lists of them through a switch, settling the engine after each step. The later tests
// call the manager directly, after a start-up or with replies dispatched by hand, and read back
// reference counts, loaded state, moved ids, crash report keys, log lines and reported errors. A
// kind reads only its own fields: keep belongs to Keep, refs and loaded to Check, and the rest
// stay at their defaults.
struct Step {
    enum Kind { Load, LoadAsset, Release, Keep, ScreenChange, PopupHidden, Check } kind = Check;
    int id = 0;
    std::vector<int> keep;
    int refs = 0;
    bool loaded = false;
};

// Sets kind and id alone. Steps without an id carry 0, which the switch never reads for them.
Step Make(Step::Kind kind, int id = 0) {
    Step step;
    step.kind = kind;
    step.id = id;
    return step;
}
Step Load(int id) {
    return Make(Step::Load, id);
}
Step LoadAsset(int id) {
    return Make(Step::LoadAsset, id);
}
Step Release(int id) {
    return Make(Step::Release, id);
}
Step Keep(std::vector<int> ids) {
    Step step = Make(Step::Keep);
    step.keep = std::move(ids);
    return step;
}
Step ScreenChange() {
    return Make(Step::ScreenChange);
}
Step PopupHidden() {
    return Make(Step::PopupHidden);
}
// The count and the loaded state are given apart because they can differ: a bundle released down
// to zero references stays loaded until a screen change or a popup closing lets it go.
Step Check(int id, int refs, bool loaded) {
    Step step = Make(Step::Check, id);
    step.refs = refs;
    step.loaded = loaded;
    return step;
}

TEST_F(BundleReferences, LoadsReleasesAndScreenChanges) {
    struct Case {
        const char* name;
        bool optimization;
        std::vector<Step> steps;
        // Expected number of "already zero" warnings over the whole case. The default of 0 means
        // that a case which leaves it out also fails on an unexpected warning.
        std::size_t zeroWarnings = 0;
    };
    // Load and LoadAsset take one reference each. In the first case bundle 13 goes 1, 2, then 1
    // after the release, and the screen change unloads it although that reference is still held,
    // putting the count back to 0.
    const std::vector<Case> cases = {
        {"two loads and one release leave one; a screen change unloads",
         false,
         {Load(13), LoadAsset(13), Release(13), Check(13, 1, true), ScreenChange(), Check(13, 0, false)}},
        {"releasing more than taken warns and stays at zero",
         false,
         {Release(13), Check(13, 0, false), Load(13), Release(13), Release(13), Check(13, 0, true)},
         2},
        // Bundle 7 is the localisation bundle: its languages and the text icons hold one each.
        {"persistent bundles are spared with their references",
         false,
         {Check(7, 2, true), Load(7), Load(13), ScreenChange(), Check(7, 3, true), Check(13, 0, false)}},
        {"kept ids are spared for one screen change only",
         false,
         {Load(13), Load(38), Keep({13}), ScreenChange(), Check(13, 1, true), Check(38, 0, false),
          ScreenChange(), Check(13, 0, false)}},
        {"with the optimisation off, a popup closing unloads nothing",
         false,
         {Load(13), Release(13), PopupHidden(), Check(13, 0, true), ScreenChange(), Check(13, 0, false)}},
        {"with the optimisation on, a popup closing unloads what no one holds",
         true,
         {Load(13), Load(38), Release(13), PopupHidden(), Check(13, 0, false), Check(38, 1, true)}},
        {"with the optimisation on, a request waits for the last release",
         true,
         {LoadAsset(13), PopupHidden(), Check(13, 1, true), Release(13), Check(13, 0, false)}},
        {"with the optimisation on, also after several screen changes",
         true,
         {Load(13), ScreenChange(), ScreenChange(), Load(13), ScreenChange(), Load(38), Release(38),
          PopupHidden(), Check(38, 0, false), Load(13), Release(13), PopupHidden(), Check(13, 0, false)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Everything cached first, so that loads come from this machine's disk.
        ASSERT_TRUE(StartPrecached({{"asset_unloading_optimization", c.optimization ? 1 : 0}}));
        AssetBundleManager& assets = Assets();
        // Created after the start-up, so that the warnings counted at the end belong to the steps.
        engine::LogCapture log;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            SCOPED_TRACE("step " + std::to_string(i));
            switch (step.kind) {
                case Step::Load:
                    assets.LoadBundle(step.id);
                    break;
                case Step::LoadAsset:
                    // The loaded collection is not needed, only the reference the request takes.
                    // Letting the result go does not give that reference back: a later Check(13,
                    // 1, true) still finds it.
                    engine::Forget(assets.LoadAsset<engine::SpriteCollection>("UI_Common", step.id));
                    break;
                case Step::Release:
                    assets.FlagAssetUnloaded(step.id);
                    break;
                case Step::Keep:
                    // Set straight on the manager and used up by the next screen change. With 13
                    // and 38 loaded and {13} kept, the first change leaves 13 at one reference and
                    // unloads 38; the second finds no kept ids and unloads 13 too.
                    assets.keepBundleIDs = step.keep;
                    break;
                case Step::ScreenChange:
                    // Sent as a message and not as a call, so that the manager's listening is
                    // tested along with its unloading.
                    Messenger::Broadcast("SCREEN_NAVIGATING_AWAY");
                    break;
                case Step::PopupHidden:
                    // With the optimisation on, this drops bundles that have no references left.
                    // If 13 is still held, the request stays open: the later Release(13) unloads
                    // it with no second message.
                    Messenger::Broadcast("POPUP_HIDDEN");
                    break;
                case Step::Check:
                    EXPECT_EQ(assets.GetBundle(step.id)->RefCount, step.refs) << "bundle " << step.id;
                    EXPECT_EQ(assets.IsBundleLoaded(step.id), step.loaded) << "bundle " << step.id;
                    break;
            }
            ASSERT_TRUE(Settle());
            // Loading and background unloading take time, so a Check must not follow an action at
            // once. Settling and two more frames keep the steps apart.
            engine_->StepFrames(2);
        }
        // The second case expects 2: the release at zero before any load warns, the load and the
        // next release go to 1 and back to 0, and the last release warns again.
        EXPECT_EQ(log.CountContaining("The bundle ref count is already zero"), c.zeroWarnings);
        // Holds for the case that sets the kept ids only if a screen change has cleared them, and
        // not merely ignored them.
        EXPECT_FALSE(assets.keepBundleIDs.has_value());
        // The loop starts a new client for the next case, so this one's managers must be gone
        // first. The extra frame gives the destruction time to be carried out.
        engine::Destroy(&Managers::Instance()->gameObject());
        engine_->Step();
    }
}

TEST_F(BundleReferences, CrashReportKeysNameTheLoadedBundlesAndAssets) {
    ASSERT_TRUE(StartPrecached());
    AssetBundleManager& assets = Assets();
    auto loading = assets.LoadAsset<engine::SpriteCollection>("UI_Common", 13);
    ASSERT_TRUE(RunUntil([&loading] { return loading.IsDone(); }));
    EXPECT_EQ(engine::CrashReports::CustomKey("loaded_asset_bundles"), "1,7,13");
    // The next line dereferences the optional, so a missing key has to stop the test here.
    ASSERT_TRUE(engine::CrashReports::CustomKey("loaded_assets"));
    EXPECT_NE(engine::CrashReports::CustomKey("loaded_assets")->find("UI_Common"), std::string::npos);
    Messenger::Broadcast("SCREEN_NAVIGATING_AWAY");
    // No frame is stepped after the broadcast: the unloading and both crash report keys must be up
    // to date by the time it returns. Bundles 1 and 7 are persistent and stay in the list.
    EXPECT_EQ(engine::CrashReports::CustomKey("loaded_asset_bundles"), "1,7");
    EXPECT_EQ(engine::CrashReports::CustomKey("loaded_assets")->find("UI_Common"), std::string::npos);
}

// A v3 entry with moves, for the lookup alone (its file is never fetched).
nlohmann::ordered_json Entry(int id, nlohmann::ordered_json sprites, nlohmann::ordered_json prefabs) {
    // The name follows from the id, so 105 gives "moves105". The entries share one hash, since the
    // lookup goes by bundle id and asset name.
    return {{"id", id},
            {"revision", 1},
            {"bundle",
             {{"name", "moves" + std::to_string(id)},
              {"hashes", {{"Android", "c0000000000000000000000000000001"}}}}},
            {"sprites_moved", std::move(sprites)},
            {"prefabs_moved", std::move(prefabs)}};
}

nlohmann::ordered_json Move(const char* name, int from, int to) {
    return {{"name", name}, {"previous_asset_bundle_id", from}, {"new_asset_bundle_id", to}};
}

TEST_F(BundleReferences, MovesChainAcrossBundlesWithTheSwitchesOn) {
    // Two shapes of records. Hero goes from 105 to 107 and on to 109, where the chain ends, and
    // loop goes 120, 121, 122 and back to 120. The spelling changes between links on purpose, so a
    // lookup that minds letter case would stop halfway.
    const nlohmann::ordered_json list = nlohmann::ordered_json::array({
        Entry(105, {Move("Hero", 105, 107)}, {Move("Panel", 105, 107)}),
        Entry(107, {Move("hero", 107, 109)}, nlohmann::ordered_json::array()),
        Entry(109, nlohmann::ordered_json::array(), nlohmann::ordered_json::array()),
        Entry(120, {Move("loop", 120, 121)}, nlohmann::ordered_json::array()),
        Entry(121, {Move("LOOP", 121, 122)}, nlohmann::ordered_json::array()),
        Entry(122, {Move("loop", 122, 120)}, nlohmann::ordered_json::array()),
    });
    struct Case {
        const char* name;
        bool v3;
        bool moves;
        const char* asset;
        int bundle;
        AssetMovementTypes kind;
        int expected;
    };
    // The lookup follows records until none is left or the next bundle was already visited. From
    // 120 it passes 121 and 122, and as 122 leads back to 120 the answer is 122; entered at 121 it
    // passes 122 and ends at 120. An unlisted bundle such as 300 comes back unchanged.
    const Case cases[] = {
        {"chained from bundle to bundle", true, true, "Hero", 105, AssetMovementTypes::Sprite, 109},
        {"from the middle of the chain", true, true, "Hero", 107, AssetMovementTypes::Sprite, 109},
        {"another letter case", true, true, "hERO", 105, AssetMovementTypes::Sprite, 109},
        {"sprite records are not template records", true, true, "Hero", 105, AssetMovementTypes::Prefab, 105},
        {"template records", true, true, "panel", 105, AssetMovementTypes::Prefab, 107},
        {"a name not moved", true, true, "Villain", 105, AssetMovementTypes::Sprite, 105},
        {"a bundle not listed", true, true, "Hero", 300, AssetMovementTypes::Sprite, 300},
        {"a cycle ends at the last new bundle", true, true, "loop", 120, AssetMovementTypes::Sprite, 122},
        {"a cycle entered in the middle", true, true, "loop", 121, AssetMovementTypes::Sprite, 120},
        {"moves switched off", true, false, "Hero", 105, AssetMovementTypes::Sprite, 105},
        {"v3 lists switched off", false, true, "Hero", 105, AssetMovementTypes::Sprite, 105},
    };
    ServeInit(nlohmann::ordered_json::object());
    ASSERT_TRUE(Start());
    AssetBundleManager& assets = Assets();
    auto reply =
        VyxCore::Data::JSONObject::FromText(nlohmann::ordered_json{{"asset_bundles_v3", list}}.dump());
    // The list is delivered once, ahead of the loop, and only the switches change after that. With
    // v3 off, a list already taken in must have no effect on the lookup.
    Managers::DispatchAPIResponse(*reply);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const nlohmann::ordered_json config = {
            {"config_data",
             {{"asset_bundles_v3_enabled", c.v3 ? 1 : 0}, {"move_sprites_enabled", c.moves ? 1 : 0}}}};
        // Both switches are sent for every case, so no case depends on what the one before left
        // behind.
        Managers::DispatchAPIResponse(*VyxCore::Data::JSONObject::FromText(config.dump()));
        EXPECT_EQ(assets.GetMovedAssetBundleId(c.asset, c.bundle, c.kind), c.expected);
        // The call that takes a kind and the narrower call for that kind must give the same
        // bundle.
        if (c.kind == AssetMovementTypes::Sprite) {
            EXPECT_EQ(assets.GetMovedSpriteData(SpriteData(std::string(c.asset), c.bundle)).BundleId,
                      c.expected);
        } else {
            EXPECT_EQ(assets.GetMovedPrefabBundleId(c.asset, c.bundle), c.expected);
        }
    }
}

TEST_F(BundleReferences, TemplateMovesAreFollowedForEveryAssetTypeAndReleasesFollowThem) {
    // The fixture moved "frame" (templates) and "card_001_frame" (sprites) from bundle 38 to 5.
    ASSERT_TRUE(StartPrecached());
    AssetBundleManager& assets = Assets();
    // Other holders may already have references on bundle 5, so the test compares with this
    // starting count and not with a fixed number.
    const int cardsRefs = assets.GetBundle(5)->RefCount;

    auto collection = assets.LoadAsset<engine::SpriteCollection>("Frame", 38);
    auto document = assets.LoadAsset<engine::TemplateAsset>("Frame", 38);
    // The last argument turns the move lookup off. Bundle 38 no longer has the asset, so the
    // result is null, yet the request still takes a reference on 38.
    auto unmoved = assets.LoadAsset<engine::SpriteCollection>("Frame", 38, true);
    ASSERT_TRUE(RunUntil([&] { return collection.IsDone() && document.IsDone() && unmoved.IsDone(); }));
    ASSERT_NE(collection.Result(), nullptr);
    EXPECT_NE(collection.Result()->Find("card_001_frame"), nullptr);
    EXPECT_NE(document.Result(), nullptr);
    EXPECT_EQ(unmoved.Result(), nullptr);
    EXPECT_EQ(assets.GetBundle(5)->RefCount, cardsRefs + 2);
    EXPECT_EQ(assets.GetBundle(38)->RefCount, 1);

    // Releases name the old bundle and have to go through the same moves as the loads: one by the
    // sprite records, one by the template records. Both lower bundle 5, undoing the two loads
    // above, and the reference on 38 stays.
    assets.FlagAssetUnloaded(SpriteData(std::string("CARD_001_FRAME"), 38));
    assets.FlagAssetUnloaded("Frame", 38, AssetMovementTypes::Prefab);
    EXPECT_EQ(assets.GetBundle(5)->RefCount, cardsRefs);
    EXPECT_EQ(assets.GetBundle(38)->RefCount, 1);
}

TEST_F(BundleReferences, UnlistedIds_LoggedAndReportedOncePerRun_IdZeroIsAlwaysThere) {
    ServeInit(nlohmann::ordered_json::object());
    ASSERT_TRUE(Start());
    AssetBundleManager& assets = Assets();
    // Throws away whatever the start-up reported, so that the errors counted below come from this
    // test alone.
    VyxCore::ErrorReporting::PopErrors();
    engine::LogCapture log;
    EXPECT_TRUE(assets.IsBundleLoaded(0));
    EXPECT_TRUE(assets.IsBundleCached(0));
    // Five calls in three rounds, and the LoadAsset after them, all ask for the unlisted 99, but
    // only one log line and one report may come of it. Id 98 gets its own.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(assets.IsBundleLoaded(99));
        EXPECT_FALSE(assets.IsBundleCached(99));
        EXPECT_FALSE(assets.GetBundleHash(99));
        assets.LoadBundle(99);
        assets.FlagAssetUnloaded(99);
    }
    auto none = assets.LoadAsset<engine::SpriteCollection>("Frame", 99);
    // No frame has run since the request: for an unlisted bundle it is finished at once with a
    // null result.
    EXPECT_TRUE(none.IsDone());
    EXPECT_EQ(none.Result(), nullptr);
    EXPECT_FALSE(assets.IsBundleCached(98));
    EXPECT_EQ(log.CountContaining("Cannot find bundle id=99"), 1u);
    EXPECT_EQ(log.CountContaining("Cannot find bundle id=98"), 1u);
    const auto errors = VyxCore::ErrorReporting::PopErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].code, VyxCore::ErrorReporting::Code::ASSET_BUNDLE_ERROR);
    EXPECT_EQ(errors[0].intData, 99);
    EXPECT_EQ(errors[0].stringData.value_or(""), "");
    EXPECT_EQ(errors[1].intData, 98);
}

}  // namespace
