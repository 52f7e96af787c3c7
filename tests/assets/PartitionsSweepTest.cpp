/*
 * Checks which sprite collections the periodic sweep of PartitionsManager unloads and which it
 * spares. Each test registers collections by initialising their data, loads scenes to choose the
 * current local partition, and lets time pass until a sweep runs. The outcome is read from each
 * collection's unload count and from the manager's list of loaded collections. An unloaded
 * collection leaves that list, so it must be initialised again before another sweep can unload it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/BundleListFixture.h"
#include "assets/PartitionsManager.h"
#include "engine/AssetCodec.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace {

// Collections are listed as name and guid joined by a dash, so Use("HomeArt", "h1") matches
// "HomeArt-h1". "Shared" stands in both local partitions on purpose, to show which one wins.
constexpr const char* kSetup = R"([
  {"name": "Always", "type": "GlobalPermanent", "collections": ["Permanent-p1"]},
  {"name": "Run", "type": "GlobalTransient", "collections": ["Transient-t1"]},
  {"name": "HomeArt", "type": "Local", "collections": ["HomeArt-h1"], "scenes": ["Home", "Shared"]},
  {"name": "BattleArt", "type": "Local", "collections": ["BattleArt-b1"], "scenes": ["Combat", "Shared"]}
])";

class PartitionsSweepTest : public BundleListFixture {
  protected:
    void SetUp() override {
        BundleListFixture::SetUp();
        for (const char* scene : {"Home", "Combat", "Shared", "LostConnection", "Empty"})
            engine::SceneManager::Register(scene, [](engine::Scene&) {});
        partitions = &PartitionsManager::Get();
        partitions->SetPartitionsJson(kSetup);
        Configure(true);
    }
    void Configure(bool enabled) {
        // Switching off means leaving the key out, so these tests also rely on a missing key being
        // read as off.
        BundleListFixture::Configure(enabled ? R"({"partitions_manager_enabled": 1})" : "{}");
    }
    // A collection whose data the toolkit has initialised (so it is registered).
    engine::SpriteCollectionPtr Use(const std::string& name, const std::string& guid) {
        std::string error;
        auto asset = engine::DecodeAsset(engine::AssetType::SpriteCollection, name,
                                         R"({"guid": ")" + guid + R"(", "sprites": [{"name": "s"}]})", error);
        auto collection = std::dynamic_pointer_cast<engine::SpriteCollection>(asset);
        // Asking for the platform instance initialises the data, and that is what registers the
        // collection with the manager; decoding alone does not.
        collection->PlatformInstance();
        kept.push_back(collection);
        return collection;
    }
    void Load(const char* scene) {
        engine::SceneManager::LoadScene(scene);
        StepFrames(2);
    }
    // One sweep: a second of frames.
    void Sweep() { AdvanceSeconds(PartitionsManager::CLEANUP_TIME); }

    PartitionsManager* partitions = nullptr;
    std::vector<engine::SpriteCollectionPtr> kept;
};

TEST_F(PartitionsSweepTest, Sweep_KeepsBothGlobalKindsAndTheCurrentLocalPartition) {
    partitions->OnStartupFinished();
    Load("Home");
    auto permanent = Use("Permanent", "p1");
    auto transient = Use("Transient", "t1");
    auto home = Use("HomeArt", "h1");
    auto battle = Use("BattleArt", "b1");
    for (int i = 0; i < 3; ++i) Sweep();
    EXPECT_EQ(permanent->unloadCount(), 0);
    EXPECT_EQ(transient->unloadCount(), 0) << "transient partitions are global too";
    EXPECT_EQ(home->unloadCount(), 0);
    // Three sweeps give a count of 1, not 3, because the first one takes the collection off the
    // loaded list.
    EXPECT_EQ(battle->unloadCount(), 1) << "listed only by an inactive partition";
    EXPECT_FALSE(partitions->IsCollectionLoaded("BattleArt-b1"));
    EXPECT_TRUE(partitions->IsCollectionLoaded("HomeArt-h1"));
    EXPECT_TRUE(partitions->CollectionsWithNoPartition().empty());
}

TEST_F(PartitionsSweepTest, Navigating_UnloadsTheOldPartitionOnlyOnceTheNewSceneLoaded) {
    partitions->OnStartupFinished();
    Load("Home");
    auto home = Use("HomeArt", "h1");
    partitions->SetNextLocalPartition("Combat");
    // Registered while the next scene is announced: not reported as outside every partition.
    auto battle = Use("BattleArt", "b1");
    EXPECT_TRUE(partitions->CollectionsWithNoPartition().empty());
    // Announcing a scene does not make its partition current, so this sweep spares Home's
    // collection and unloads the one for Combat. The switch comes when the scene itself has
    // loaded.
    Sweep();
    EXPECT_EQ(home->unloadCount(), 0) << "Home is still current until Combat has loaded";
    EXPECT_EQ(battle->unloadCount(), 1) << "the next partition counts for registration only";
    engine::SceneManager::LoadScene("Combat");
    StepFrames(2);
    ASSERT_NE(partitions->CurrentLocalPartition(), nullptr);
    EXPECT_EQ(partitions->CurrentLocalPartition()->Name, "BattleArt");
    // Registers the collection again after the earlier sweep unloaded it. Without this its count
    // would stay at 1 even if the new partition gave no protection.
    battle->PlatformInstance();
    Sweep();
    EXPECT_EQ(home->unloadCount(), 1);
    EXPECT_EQ(battle->unloadCount(), 1);
    EXPECT_TRUE(partitions->IsSceneLoaded("Combat"));
    EXPECT_FALSE(partitions->IsSceneLoaded("Home"));
}

// The rows build on each other: the current partition carries over from one to the next. "Combat"
// comes last because it is the one scene here that replaces HomeArt; "Shared" belongs to HomeArt
// already.
TEST_F(PartitionsSweepTest, LostConnectionAndScenesWithoutPartition_KeepTheCurrentOne) {
    partitions->OnStartupFinished();
    Load("Home");
    const struct {
        const char* scene;
        const char* current;
    } cases[] = {
        {"LostConnection", "HomeArt"}, {"Empty", "HomeArt"}, {"Shared", "HomeArt"}, {"Combat", "BattleArt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        partitions->SetNextLocalPartition(c.scene);
        Load(c.scene);
        ASSERT_NE(partitions->CurrentLocalPartition(), nullptr);
        EXPECT_EQ(partitions->CurrentLocalPartition()->Name, c.current);
    }
}

TEST_F(PartitionsSweepTest, Switch_CountsOnlyBetweenStartupAndRestart) {
    Configure(false);
    Load("Home");
    auto battle = Use("BattleArt", "b1");
    Sweep();
    EXPECT_EQ(battle->unloadCount(), 1) << "before start-up the sweep unloads whatever the switch";

    partitions->OnStartupFinished();
    // Loaded again so that the switched-off sweep has something it could unload. It stays
    // registered until the restart, where the count goes from 1 to 2.
    battle->PlatformInstance();
    Sweep();
    EXPECT_EQ(battle->unloadCount(), 1) << "switched off after start-up";
    EXPECT_TRUE(partitions->IsCollectionLoaded("BattleArt-b1"));

    // A switched-off sweep still forgets destroyed collections.
    auto gone = Use("Gone", "g1");
    gone->MarkDestroyed();
    Sweep();
    EXPECT_FALSE(partitions->IsCollectionLoaded("Gone-g1"));
    // A destroyed collection is dropped from the list without an unload call.
    EXPECT_EQ(gone->unloadCount(), 0);

    partitions->OnRestart();
    Sweep();
    EXPECT_EQ(battle->unloadCount(), 2) << "a restart has begun";
}

TEST_F(PartitionsSweepTest, LongFrame_SweepsOnceAndDropsTheExcess) {
    partitions->OnStartupFinished();
    Load("Home");
    auto stray = Use("Stray", "x1");
    EXPECT_EQ(partitions->CollectionsWithNoPartition(), (std::vector<std::string>{"Stray-x1"}));
    // One frame of 2.5 s passes the one-second period more than twice but brings a single sweep.
    // The rest is not carried over: two more frames of 0.5 s are needed for the next sweep,
    // whereas a kept remainder of 1.5 s would trigger it in the first of them.
    engine().SetFixedDeltaTime(2.5);
    Step();
    EXPECT_EQ(stray->unloadCount(), 1) << "a collection in no partition goes with the first sweep";
    EXPECT_TRUE(partitions->CollectionsWithNoPartition().empty());

    engine().SetFixedDeltaTime(0.5);
    stray->PlatformInstance();
    Step();
    EXPECT_EQ(stray->unloadCount(), 1) << "the 1.5 s beyond the period were dropped";
    Step();
    EXPECT_EQ(stray->unloadCount(), 2);
}

TEST_F(PartitionsSweepTest, LoadLocalCollection_HandsOutTheApplicationsOwn) {
    std::string error;
    auto own = std::dynamic_pointer_cast<engine::SpriteCollection>(engine::DecodeAsset(
        engine::AssetType::SpriteCollection, "HomeArt", R"({"guid": "h1", "sprites": []})", error));
    // The manager looks these up by name, gives null for an unknown one, and initialises the data
    // on the first request. A repeated request returns the same object.
    partitions->SetLocalSpriteCollections({own});
    EXPECT_EQ(partitions->LoadLocalCollection("Missing"), nullptr);
    EXPECT_FALSE(own->IsDataInitialised());
    EXPECT_EQ(partitions->LoadLocalCollection("HomeArt"), own);
    EXPECT_TRUE(own->IsDataInitialised());
    EXPECT_TRUE(partitions->IsCollectionLoaded(PartitionsManager::GetUniqueCollectionName(*own)));
    EXPECT_EQ(partitions->LoadLocalCollection("HomeArt"), own);
}

TEST_F(PartitionsSweepTest, Setup_ReadsTheApplicationsFile) {
    PartitionsManager& fresh = *partitions;
    // Unreadable text empties the list that the fixture had set up instead of keeping the old
    // entries, and a later valid text fills it again.
    fresh.SetPartitionsJson("not json");
    EXPECT_TRUE(fresh.PartitionsData().empty());
    fresh.SetPartitionsJson(kSetup);
    ASSERT_EQ(fresh.PartitionsData().size(), 4u);
    EXPECT_EQ(fresh.PartitionsData()[1].Type, PartitionTypes::GlobalTransient);
    // A scene listed by two local partitions belongs to the first.
    Load("Shared");
    ASSERT_NE(fresh.CurrentLocalPartition(), nullptr);
    EXPECT_EQ(fresh.CurrentLocalPartition()->Name, "HomeArt");
}

}  // namespace
