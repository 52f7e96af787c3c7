/*
 * Checks how a loader component places a named template under its own object, and how a mesh pool
 * hands released instances out again. The fixture registers local templates, creates one loader
 * and records what its callback receives; the tests then call LoadAsset, run frames where needed
 * and compare child names, bundle reference counts and log lines. Bundle id 0 stands for the local
 * resources, and such a load has called back by the time LoadAsset returns. Another id takes a
 * reference on its bundle at once and calls back in a later frame, so a newer request can overtake
 * it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "assets/AssetPrefab.h"
#include "assets/MeshPool.h"
#include "assets/SpriteFixture.h"
#include "engine/Physics.h"
#include "engine/Templates.h"

namespace {

// A template's card view: what it was asked to show.
class TestCardView : public engine::Component, public ICardTemplateView {
  public:
    // Only the level is kept. It starts at 0, so a 0 read later means that no card was set, given
    // that a card is shown from level 1.
    void InitCard(const Quobbly::Data::Card&, int level) override { shownLevel = level; }
    int shownLevel = 0;
};

class AssetPrefabTest : public SpriteFixture {
  protected:
    void SetUp() override {
        SpriteFixture::SetUp();
        engine::Templates::Register("Prefabs/LocalBanner", [](engine::GameObject& root) {
            engine::GameObject::Create("Art", &root).AddComponent<engine::SpriteView>("banner_local");
        });
        engine::Templates::Register("Prefabs/CardTemplate", [](engine::GameObject& root) {
            root.AddComponent<TestCardView>();
            engine::GameObject::Create("Hit", &root).AddComponent<engine::BoxCollider>();
        });
        loader = &engine::GameObject::Create("Loader").AddComponent<AssetPrefab>();
        // A failed load is recorded as a null entry, so the size of called counts the finished
        // loads and the entries tell their outcome.
        loader->SetCallback([this](engine::GameObject* created) { called.push_back(created); });
    }
    static ServiceAssetPrefabData Ref(const char* name, int bundle) {
        ServiceAssetPrefabData data;
        data.assetName = name;
        data.assetBundleID = bundle;
        return data;
    }
    std::vector<std::string> ChildNames() const {
        std::vector<std::string> names;
        for (engine::GameObject* child : loader->gameObject().Children()) {
            // Destroyed children stay in the list until a frame has run; they are left out so that
            // the names show what remains.
            if (!child->IsDestroying()) names.push_back(child->name());
        }
        return names;
    }

    AssetPrefab* loader = nullptr;
    std::vector<engine::GameObject*> called;
};

// Each LoadAsset replaces the one before: the reference to bundle 38 goes from 1 to 0 at once,
// while the bundle itself still finishes loading. Its late result must neither place a child nor
// call back, so called ends with one entry, the local template's.
TEST_F(AssetPrefabTest, NewerReferenceWinsOverASlowerLoad) {
    loader->LoadAsset(Ref("MegaPass_Graphic", 38), "Prefabs/", "Prefabs/LoadWheel");
    EXPECT_EQ(ChildNames(), (std::vector<std::string>{"LoadWheel"}))
        << "the placeholder while the bundle loads";
    EXPECT_EQ(Refs(38), 1);
    loader->LoadAsset(Ref("LocalBanner", 0), "Prefabs/", "Prefabs/LoadWheel");
    EXPECT_EQ(Refs(38), 0) << "the replaced reference was given back";
    StepFrames(1);
    EXPECT_EQ(ChildNames(), (std::vector<std::string>{"LocalBanner"}));
    RunUntil([&] { return assets->IsBundleLoaded(38); });
    StepFrames(3);
    EXPECT_EQ(ChildNames(), (std::vector<std::string>{"LocalBanner"})) << "the older result was dropped";
    ASSERT_EQ(called.size(), 1u);
}

TEST_F(AssetPrefabTest, BundleTemplate_IsPlacedWithItsOffsetScaleAndLayer) {
    loader->gameObject().SetLayer(5);
    ServiceAssetPrefabData data = Ref("EventBanner", 13);
    data.assetScale = 2;
    data.OffsetX = 1.5f;
    loader->LoadAsset(data, "Prefabs/", "");
    RunUntil([&] { return !called.empty(); });
    ASSERT_TRUE(called[0]);
    EXPECT_EQ(called[0]->transform().localPosition(), (engine::Vector3{1.5f, 0, 0}));
    EXPECT_EQ(called[0]->transform().localScale(), (engine::Vector3{2, 2, 2}));
    EXPECT_EQ(called[0]->layer(), 5);
    EXPECT_EQ(Refs(13), 1);
    engine::Destroy(&loader->gameObject());
    StepFrames(1);
    EXPECT_EQ(Refs(13), 0) << "destroying the loader gives its reference back";
}

TEST_F(AssetPrefabTest, SurvivingLoaders_CountTheirBundles) {
    auto& persistent = engine::GameObject::Create("PersistentLoader").AddComponent<AssetPrefab>();
    engine::DontDestroyOnLoad(&persistent.gameObject());
    persistent.LoadAsset(Ref("MegaPass_Badge", 38), "Prefabs/", "");
    loader->LoadAsset(Ref("EventBanner", 13), "Prefabs/", "");
    auto& local = engine::GameObject::Create("LocalLoader").AddComponent<AssetPrefab>();
    engine::DontDestroyOnLoad(&local.gameObject());
    local.LoadAsset(Ref("LocalBanner", 0), "Prefabs/", "");
    // The single reference is PersistentLoader's: MegaPass_Badge is asked from bundle 38 but
    // counted under 13, where it is now found. The fixture's loader also refers to 13 but was not
    // marked to survive, and LocalLoader uses no bundle.
    EXPECT_EQ(AssetPrefab::SurvivingBundleReferences(), (std::map<int, int>{{13, 1}}));
}

TEST_F(AssetPrefabTest, MovedTemplate_LoadsFromItsNewBundle) {
    loader->LoadAsset(Ref("MegaPass_Badge", 38), "Prefabs/", "");
    // The new bundle id is known as soon as LoadAsset returns, before the template is loaded.
    EXPECT_EQ(loader->bundleID(), 13);
    RunUntil([&] { return !called.empty(); });
    ASSERT_TRUE(called[0]);
    EXPECT_EQ(Refs(13), 1);
    EXPECT_EQ(Refs(38), 0);
}

TEST_F(AssetPrefabTest, MissingRecordChangesNothing) {
    loader->LoadAsset(Ref("EventBanner", 13), "Prefabs/", "");
    RunUntil([&] { return !called.empty(); });
    loader->LoadAsset(std::nullopt, "Prefabs/", "");
    EXPECT_EQ(loader->assetName(), "EventBanner");
    EXPECT_EQ(Refs(13), 1);
    EXPECT_EQ(ChildNames().size(), 1u);
}

// The callback comes on failure too, so a caller waiting for it is not left hanging. The local
// miss is reported before LoadAsset returns, the one in the bundle only after frames have run.
TEST_F(AssetPrefabTest, Failures_ShowTheErrorMarkerAndCallBackWithNone) {
    loader->LoadAsset(Ref("NoSuchTemplate", 0), "Prefabs/", "");
    EXPECT_EQ(ChildNames(), (std::vector<std::string>{"NoSuchTemplate (LoadError)"}));
    EXPECT_EQ(called, (std::vector<engine::GameObject*>{nullptr}));
    EXPECT_TRUE(log.Contains("There was an error loading (NoSuchTemplate) from the local resources"));

    loader->LoadAsset(Ref("NotInTheBundle", 13), "Prefabs/", "");
    RunUntil([&] { return called.size() == 2; });
    EXPECT_EQ(called[1], nullptr);
    EXPECT_TRUE(log.Contains("There was an error loading (NotInTheBundle) from the bundle (13)"));
    StepFrames(1);
    EXPECT_EQ(ChildNames(), (std::vector<std::string>{"NotInTheBundle (LoadError)"}));
}

TEST_F(AssetPrefabTest, CardTemplate_ShowsTheCardAtLevelOneAndDisablesItsCollider) {
    ServiceAssetPrefabData data = Ref("CardTemplate", 0);
    data.assetCardID = 7;
    loader->LoadAsset(data, "Prefabs/", "");
    ASSERT_EQ(called.size(), 1u);
    ASSERT_TRUE(called[0]);
    EXPECT_EQ(loader->cardLevel(), 1);
    EXPECT_FALSE(called[0]->GetComponentInChildren<engine::BoxCollider>(true)->enabled());
    // No catalogue knows card 7 here: the template is placed without its card.
    EXPECT_EQ(called[0]->GetComponent<TestCardView>()->shownLevel, 0);
    EXPECT_TRUE(log.Contains("names card 7, which the catalogue does not know"));
}

// The routine lasts until the load has called back. For a local template, found or not, that
// happens during the first step, so the routine is over when StartCoroutine returns; a bundle
// needs further frames.
TEST_F(AssetPrefabTest, LoadAssetRutine_EndsOnceTheLoadCalledBack) {
    auto& runner = engine::GameObject::Create("Runner").AddComponent<engine::Component>();
    const struct {
        const char* name;
        int bundle;
        bool endsAtOnce;
    } cases[] = {{"LocalBanner", 0, true}, {"NoSuchTemplate", 0, true}, {"EventBanner", 13, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* rutine = &engine::GameObject::Create(c.name).AddComponent<AssetPrefab>();
        engine::RoutineHandle running = runner.StartCoroutine(rutine->LoadAssetRutine(Ref(c.name, c.bundle)));
        EXPECT_EQ(!running.IsRunning(), c.endsAtOnce);
        RunUntil([&] { return !running.IsRunning(); });
    }
}

TEST_F(AssetPrefabTest, MeshPool_ReusesReleasedInstances) {
    auto& pool = engine::GameObject::Create("Pool").AddComponent<MeshPool>();
    engine::GameObject* first = pool.getMesh("Prefabs/LocalBanner", "Prefabs/CardTemplate");
    ASSERT_TRUE(first);
    pool.releaseMesh(*first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(pool.getMeshList("Prefabs/LocalBanner").size(), 1u);
    // The released instance is handed out again under its own path and made active, so a mesh must
    // not be used any more once it is released.
    EXPECT_EQ(pool.getMesh("Prefabs/LocalBanner", ""), first);
    EXPECT_TRUE(first->activeSelf());

    engine::GameObject* fallback = pool.getMesh("Prefabs/Nothing", "Prefabs/LocalBanner");
    ASSERT_TRUE(fallback);
    EXPECT_TRUE(log.Contains("Mesh missing: Prefabs/Nothing"));
    EXPECT_EQ(pool.getMeshResource("Prefabs/Nothing", "Prefabs/LocalBanner"), "Prefabs/LocalBanner");

    engine::GameObject& stranger = engine::GameObject::Create("Stranger");
    pool.releaseMesh(stranger);
    // An object the pool did not hand out is switched off as well, but gets no entry from which it
    // could be reused.
    EXPECT_FALSE(stranger.activeSelf());
    EXPECT_TRUE(pool.getMeshList("Stranger").empty());
}

}  // namespace

namespace {

// The check looks at whole path parts: a part that is just two dots is refused, as are a leading
// slash and a backslash, while the dots inside Gold..Cup belong to a name. Secret is registered
// outside Prefabs/, so a name that left the prefix would find something to load.
TEST_F(AssetPrefabTest, UnsafeResourceName_LoadsNothingAndShowsTheErrorMarker) {
    engine::Templates::Register("Secret", [](engine::GameObject& root) {
        engine::GameObject::Create("Leaked", &root);
    });
    engine::Templates::Register("Prefabs/Trophies/Gold..Cup", [](engine::GameObject& root) {
        engine::GameObject::Create("Cup", &root);
    });
    const struct {
        const char* name;
        bool safe;
    } cases[] = {{"../Secret", false},        {"Trophies/../../Secret", false}, {"..", false},
                 {"/Prefabs/LocalBanner", false}, {"Trophies\\Gold", false}, {"Trophies/Gold..Cup", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        called.clear();
        const std::size_t lines = log.Lines().size();
        loader->LoadAsset(Ref(c.name, 0), "Prefabs/", "");
        ASSERT_EQ(called.size(), 1u);
        if (c.safe) {
            EXPECT_NE(called[0], nullptr);
            continue;
        }
        EXPECT_EQ(called[0], nullptr);
        EXPECT_EQ(ChildNames(), (std::vector<std::string>{std::string(c.name) + " (LoadError)"}));
        // A refusal replaces the general loading error instead of adding to it.
        EXPECT_EQ(log.Lines().size(), lines + 1) << "one line";
        EXPECT_TRUE(log.Contains(std::string("Refused the template name (") + c.name + ")"));
        StepFrames(1);
    }
}

}  // namespace
