// The fixture's campaigns drawn as islands: the terrain templates and art of the fixture's own
// bundles, the node slots and locks from the mission manager fed the fixture's start-up world, and
// a campaign whose terrain no bundle carries as its placeholder box.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "battle/BoardBackdrop.h"
#include "campaign/MapIslandMissions.h"
#include "campaign/MissionManager.h"
#include "core/Managers.h"
#include "engine/AssetBundle.h"
#include "engine/Display.h"
#include "engine/SpriteCollection.h"
#include "engine/Templates.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "records/Campaign.h"
#include "support/EngineTest.h"
#include "ui/MapNodeView.h"

namespace {

using TemplatePtr = std::shared_ptr<engine::TemplateAsset>;

// Unlike a test with made-up terrains, this one runs the island view on real bundle files and a
// real mission manager. SetUp feeds the manager and routes template and art requests to Bundle,
// which caches what it opens; MakeIsland builds the view that each case then initialises, checks,
// captures and destroys.
class FixtureIslandsTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        JsonConverterSetup::RegisterCustomConverters();
        Managers::SetMission(&missions, missions.Watch());
        MapIslandMissions::Install();
        std::ifstream in(std::filesystem::path(QUOBBLY_REPLIES_DIR) / "init.d" / "90-world.json");
        // The extra parentheses round the first iterator keep this from being parsed as a function
        // declaration. A file that can't be opened gives an empty text, which the next line
        // reports before the parser would throw on it.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(text.empty());
        const nlohmann::json world = nlohmann::json::parse(text);
        nlohmann::json reply;
        // Only the keys about campaigns and missions are passed on. at() throws on a key the world
        // lacks, so a changed data file fails here and not later as islands without nodes.
        for (const char* key : {"campaign_data", "mission_data", "current_campaigns", "current_missions", "mission_completions"})
            reply[key] = world.at(key);
        missions.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(reply.dump(), false));
        // Templates straight from the fixture's bundle files; the art of name-only sprites from
        // the collections of the bundles read so far.
        SetBackdropTemplates([this](std::string name, int bundleId) {
            // The task is completed before it is returned, so no load is left waiting. A bundle
            // that won't open and a template it doesn't hold both end as null, which the view
            // treats as a failed load.
            engine::TaskCompletionSource<TemplatePtr> done;
            const std::shared_ptr<engine::AssetBundle> bundle = Bundle(bundleId);
            done.TrySetResult(bundle ? bundle->LoadAsset<engine::TemplateAsset>(name) : nullptr);
            return done.task();
        });
        // Collections are searched in order of bundle id and the first one with the sprite wins. A
        // bundle's art can be found only after Bundle has opened it, which the terrain request
        // does.
        engine::SpriteView::SetArtByName([this](const std::string& sprite) -> engine::SpriteCollectionPtr {
            for (const auto& [id, collection] : collections_)
                if (collection && collection->Find(sprite)) return collection;
            return nullptr;
        });
    }
    // Both hooks capture this test, so they are cleared before its bundles are unloaded and the
    // members go away.
    void TearDown() override {
        SetBackdropTemplates(nullptr);
        engine::SpriteView::SetArtByName(nullptr);
        for (auto& [id, bundle] : bundles_)
            if (bundle) bundle->Unload(true);
        testsupport::EngineTest::TearDown();
    }
    // A failed load is cached as null too, so a missing file is tried once and later requests for
    // that id get null straight away.
    std::shared_ptr<engine::AssetBundle> Bundle(int id) {
        if (auto it = bundles_.find(id); it != bundles_.end()) return it->second;
        std::string error;
        auto bundle = engine::AssetBundle::LoadFromFile(std::filesystem::path(QUOBBLY_BINARY_DIR) / "fixture/www/content/v2/Android" /
                                                            ("bundle-" + std::to_string(id) + ".bundle"),
                                                        &error);
        bundles_[id] = bundle;
        // Only the first sprite collection of a bundle is kept. The cast relies on LoadAllAssets
        // having been asked for that type alone.
        if (bundle)
            if (auto all = bundle->LoadAllAssets(engine::AssetType::SpriteCollection); all && !all->empty())
                collections_[id] = std::static_pointer_cast<engine::SpriteCollection>(all->front());
        return bundle;
    }
    // The terrain's placeholder sits under Island, while the node slots hang directly on the root
    // beside it. The returned view belongs to the root object, so the reference is dead once that
    // object is destroyed.
    MapCampaignView& MakeIsland() {
        engine::GameObject& root = engine::GameObject::Create("Campaign");
        auto& view = root.AddComponent<MapCampaignView>();
        engine::GameObject& island = engine::GameObject::Create("Island", &root);
        view.Island = &island;
        engine::GameObject& placeholder = engine::GameObject::Create("TerrainPlaceHolder", &island);
        auto& box = placeholder.AddComponent<engine::SpriteView>("terrain_placeholder");
        box.SetSize({12, 7.5f});
        view.TerrainPlaceHolder = &placeholder;
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& slot = engine::GameObject::Create("Node" + std::to_string(i), &root);
            // The slots lie at x = -3.5, 0 and 3.5.
            slot.transform().SetLocalPosition({-3.5f + 3.5f * static_cast<float>(i), 0.5f, -1});
            auto& frame = engine::GameObject::Create("Frame", &slot).AddComponent<engine::SpriteView>("node_frame");
            frame.SetSize({1.6f, 1.6f});
            engine::GameObject::Create("NodeOverlay", &slot).AddComponent<engine::SpriteView>();
            auto& node = slot.AddComponent<MapNodeView>();
            node.Frame = &frame;
            // The order here is the order in which missions are given to slots.
            view.Nodes.push_back(&node);
        }
        return view;
    }

    engine::GameObject& object = engine::GameObject::Create("Managers");
    MissionManager& missions = object.AddComponent<MissionManager>();

  private:
    // Holds null for a bundle that failed to load, so users must check before they dereference.
    std::map<int, std::shared_ptr<engine::AssetBundle>> bundles_;
    std::map<int, engine::SpriteCollectionPtr> collections_;
};

TEST_F(FixtureIslandsTest, EachFixtureCampaignAsDrawn) {
    struct Case {
        int campaign;
        const char* terrain;  // the loaded template, or the placeholder's name
        const char* art;      // the terrain's sprite, with art; empty for the placeholder
        int nodes;
        bool locked;
        const char* renamed = nullptr;  // the terrain named instead of the campaign's own
    };
    // The template's name and its sprite's name are separate things: "Desert" draws
    // terrain_desert. Campaigns 5, 6 and 7 share one terrain and differ in nodes and lock. In the
    // last row campaign 3 keeps its three nodes and its lock although its terrain fails.
    const Case cases[] = {
        {1, "Island1", "Island1", 3, false},
        {2, "Desert", "terrain_desert", 2, false},
        {3, "Reef", "terrain_reef", 3, true},
        {5, "Snow", "terrain_snow", 0, true},
        // The winter track's first chapter is open: the player holds its first mission.
        {6, "Snow", "terrain_snow", 2, false},
        {7, "Snow", "terrain_snow", 1, true},
        {3, "NoSuchTerrain (LoadError)", "", 3, true, "NoSuchTerrain"},
    };
    const std::filesystem::path dir = tempDir() / "islands";
    std::filesystem::create_directories(dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.campaign);
        auto campaign = missions.GetCampaign(c.campaign);
        ASSERT_NE(campaign, nullptr);
        if (c.renamed) {
            // A copy is changed, so the manager's own campaign 3 keeps its terrain. The bundle id
            // stays the same: the bundle is asked for a template it doesn't hold.
            auto renamed = std::make_shared<Quobbly::Data::Campaign>(*campaign);
            renamed->TerrainImage = c.renamed;
            campaign = renamed;
        }
        MapCampaignView& view = MakeIsland();
        view.Initialize(*campaign);
        view.SetLocked(missions.IsCampaignLocked(c.campaign));
        view.ShowNodes();
        // Frames have to pass before the checks, so that the view can take up the finished load.
        StepFrames(2);
        EXPECT_EQ(view.IsLocked(), c.locked);
        // An empty art name marks the case that must end as a placeholder.
        if (*c.art) {
            ASSERT_NE(view.TerrainLoaded(), nullptr);
            EXPECT_EQ(view.TerrainLoaded()->name(), c.terrain);
            const auto* sprite = view.TerrainLoaded()->GetComponent<engine::SpriteView>();
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->spriteName(), c.art);
            // This goes through the lookup set in SetUp, so it finds the art only if an opened
            // bundle has it.
            EXPECT_NE(engine::SpriteView::FindArtByName(c.art), nullptr) << "the bundle's own art";
        } else {
            EXPECT_EQ(view.TerrainLoaded(), nullptr);
            EXPECT_TRUE(view.TerrainPlaceHolder->activeSelf());
            // A failed load leaves its mark in the object's name: the wanted terrain followed by
            // "(LoadError)".
            EXPECT_EQ(view.TerrainPlaceHolder->name(), c.terrain);
        }
        int shown = 0;
        // Unused slots are switched off, so the active ones equal the campaign's missions, up to
        // the three slots there are.
        for (const auto& node : view.Nodes) shown += node->gameObject().activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, c.nodes);
        // The suffix keeps the two pictures of campaign 3 apart: campaign-3.png and
        // campaign-3-renamed.png.
        EXPECT_TRUE(engine::Display::Capture(
            dir / ("campaign-" + std::to_string(c.campaign) + (c.renamed ? "-renamed" : "") + ".png")));
        // The island must be gone before the next case is captured, or both would be in one
        // picture.
        engine::Destroy(&view.gameObject());
        StepFrames(1);
    }
}

}  // namespace
