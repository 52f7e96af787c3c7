// A campaign island and the map background: node slots from the campaign's missions, terrain and
// background loads (late ones dropped), the locked look, the unlock tween and its attribution events.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/BoardBackdrop.h"
#include "battle/MapIslandNeighbours.h"
#include "engine/Animator.h"
#include "engine/Display.h"
#include "engine/ImageDecode.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteAnimator.h"
#include "engine/Templates.h"
#include "records/Campaign.h"
#include "records/Mission.h"
#include "state/PlayerNeighbours.h"
#include "support/EngineTest.h"

namespace {
using engine::Color;
using TemplatePtr = std::shared_ptr<engine::TemplateAsset>;

// Colours come out of float arithmetic and tweens, so each channel, alpha included, may differ by
// just under 1e-4.
bool Same(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) < 1e-4 && std::abs(a.g - b.g) < 1e-4 && std::abs(a.b - b.b) < 1e-4 &&
           std::abs(a.a - b.a) < 1e-4;
}

// Builds a template in memory with one sprite of 10 by 5. The name is pasted into the JSON text,
// so it must not contain quotes or backslashes. EXPECT is used because ASSERT can't be used in a
// function that returns a value.
TemplatePtr Terrain(const std::string& name) {
    std::string error;
    auto document = engine::TemplateDocument::FromJson(
        nlohmann::json::parse(R"({"name":")" + name +
                              R"(","components":[{"type":"SpriteView","fields":{"sprite":"terrain","size":[10,5]}}]})"),
        error);
    EXPECT_TRUE(document) << error;
    auto asset = std::make_shared<engine::TemplateAsset>();
    asset->document = *document;
    return asset;
}

// Loads answered by the test, in any order.
struct PendingLoads {
    // One request of the view, kept with the completion source that lets the test decide when and
    // how it ends: a template for success, null for failure.
    struct Load {
        std::string name;
        int bundle;
        engine::TaskCompletionSource<TemplatePtr> done;
    };
    // Entries stay after they are answered, so an index is the order of the request and the size
    // counts all requests made so far. That is how tests show that no load was started.
    std::vector<Load> loads;
    // The returned loader captures this object and must not be used after it is gone. Each call
    // only records the request and hands out an unfinished task. Refer to entries by index, since
    // a later request can make the vector move them.
    BackdropTemplateLoader Loader() {
        return [this](std::string name, int bundle) {
            loads.push_back({std::move(name), bundle, {}});
            return loads.back().done.task();
        };
    }
};

struct Missions : IMapIslandMissions {
    std::map<int, std::vector<Quobbly::Data::Mission>> byCampaign;
    // The pointers lead into byCampaign and go stale when that campaign's vector is resized, so
    // tests change the missions before they initialise a view. An unknown campaign gives an empty
    // list.
    std::vector<const Quobbly::Data::Mission*> CampaignMissions(int campaignID) const override {
        std::vector<const Quobbly::Data::Mission*> out;
        if (auto it = byCampaign.find(campaignID); it != byCampaign.end())
            for (const auto& m : it->second) out.push_back(&m);
        return out;
    }
};

// Keeps just the tokens of adjust events, in the order sent; publisher events are dropped, so they
// can't disturb a comparison with sent.
struct Attribution : IAttributionEvents {
    std::vector<std::string> sent;
    void SendAdjustEvent(std::string_view token) override { sent.emplace_back(token); }
    void SendPublisherEvent(std::string_view) override {}
};

// Every outside dependency of the island is replaced by a member of this class: terrain loads wait
// in pending, missions come from a map and attribution events are recorded. Tests build an island,
// initialise it, answer the load and step the engine, since an answered load shows only after a
// step.
class MapCampaignViewTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        SetBackdropTemplates(pending.Loader());
        IMapIslandMissions::SetCurrent(&missions, owner.Watch());
        IAttributionEvents::SetCurrent(&attribution, owner.Watch());
        // Mission IDs are campaign * 10 + number, so 23 is the third mission of campaign 2. Five
        // missions each are more than the three slots, which shows that the surplus is ignored.
        for (int c = 1; c <= 6; ++c)
            for (int m = 1; m <= 5; ++m) {
                Quobbly::Data::Mission mission;
                mission.ID = c * 10 + m;
                missions.byCampaign[c].push_back(mission);
            }
    }
    // The loader refers to pending, a member of this test, so it must be cleared before the test
    // object is destroyed.
    void TearDown() override {
        SetBackdropTemplates(nullptr);
        testsupport::EngineTest::TearDown();
    }
    // An island with three node slots and a placeholder terrain.
    MapCampaignView& MakeIsland() {
        engine::GameObject& root = engine::GameObject::Create("Campaign");
        auto& view = root.AddComponent<MapCampaignView>();
        engine::GameObject& island = engine::GameObject::Create("Island", &root);
        view.Island = &island;
        engine::GameObject& placeholder = engine::GameObject::Create("TerrainPlaceHolder", &island);
        placeholder.AddComponent<engine::SpriteView>();
        view.TerrainPlaceHolder = &placeholder;
        // The animator and the flags give the locked look something to stop and start. Neither
        // object has a SpriteView, so they don't count among the island's sprites.
        engine::GameObject::Create("Waves", &island).AddComponent<engine::Animator>();
        auto& flags = engine::GameObject::Create("Flags", &island).AddComponent<engine::SpriteAnimator>();
        flags.AddClip("wave", 1);
        // Unlocking plays a clip again without being told which, so the default has to be named
        // here.
        flags.SetDefaultClip("wave");
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& slot = engine::GameObject::Create("Node" + std::to_string(i), &root);
            engine::GameObject::Create("NodeOverlay", &slot).AddComponent<engine::SpriteView>();
            view.Nodes.push_back(&slot.AddComponent<MapNodeView>());
        }
        return view;
    }
    // Starts a load only when the terrain name isn't empty and the bundle isn't 0; tests pass
    // those values on purpose to leave the terrain as it is.
    static Quobbly::Data::Campaign Campaign(int id, std::string terrain, int bundle) {
        Quobbly::Data::Campaign c;
        c.ID = id;
        c.TerrainImage = std::move(terrain);
        c.BundleID = bundle;
        return c;
    }

    engine::Lifetime owner;
    PendingLoads pending;
    Missions missions;
    Attribution attribution;
};

TEST_F(MapCampaignViewTest, NodeSlotsTakeTheFirstMissions) {
    MapCampaignView& view = MakeIsland();
    // Campaign 2 is cut from five missions to two, fewer than the slots, so the third slot must be
    // switched off.
    missions.byCampaign[2].resize(2);
    missions.byCampaign[2][0].ID = 21;
    missions.byCampaign[2][1].ID = 22;
    struct Case {
        int campaign;
        std::vector<int> shown;  // 0: slot off
    };
    const Case cases[] = {{1, {11, 12, 13}}, {2, {21, 22, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.campaign);
        view.Initialize(Campaign(c.campaign, "Island1", 20));
        EXPECT_EQ(view.CampaignID(), c.campaign);
        for (std::size_t i = 0; i < view.Nodes.size(); ++i) {
            MapNodeView& node = *view.Nodes[i];
            EXPECT_EQ(node.gameObject().activeSelf(), c.shown[i] != 0) << i;
            // The mission fields of a slot that is off mean nothing here, so they aren't compared.
            if (!c.shown[i]) continue;
            EXPECT_EQ(node.MissionID, c.shown[i]);
            EXPECT_EQ(node.CampaignID, c.campaign);
            EXPECT_EQ(node.IsFirstMissionInCampaign, i == 0);
        }
    }
    // Null resets the campaign's ID but leaves the slots as the last campaign set them. The
    // overload below, with a terrain and no campaign, switches them off, so the two are not
    // interchangeable.
    view.Initialize(nullptr);
    EXPECT_EQ(view.CampaignID(), 0);
    EXPECT_TRUE(view.Nodes[0]->gameObject().activeSelf()) << "no campaign leaves the nodes";
    view.Initialize("Island1", 20);
    EXPECT_FALSE(view.Nodes[0]->gameObject().activeSelf()) << "a terrain alone hides them";
}

TEST_F(MapCampaignViewTest, TerrainOutcomes) {
    MapCampaignView& view = MakeIsland();
    // Locked before the terrain is there: the look has to be applied again to sprites that arrive
    // later, or a loaded terrain would show at full brightness on a locked island.
    view.SetLocked(true);
    view.Initialize(Campaign(1, "Island1", 20));
    ASSERT_EQ(pending.loads.size(), 1u);
    EXPECT_EQ(pending.loads[0].name, "Island1");
    EXPECT_EQ(pending.loads[0].bundle, 20);
    // Answering the load is not enough; the view takes up the result during the step.
    pending.loads[0].done.TrySetResult(Terrain("Island1"));
    Step();
    ASSERT_NE(view.TerrainLoaded(), nullptr);
    EXPECT_EQ(view.TerrainLoaded()->parent(), view.Island.get());
    EXPECT_FALSE(view.TerrainPlaceHolder->activeSelf());
    auto* sprite = view.TerrainLoaded()->GetComponent<engine::SpriteView>();
    EXPECT_TRUE(Same(sprite->color(), {0.5f, 0.5f, 0.5f, 1})) << "the new terrain takes the locked look";

    // Empty names and bundle 0 keep what is shown.
    view.Initialize(Campaign(3, "", 20));
    view.Initialize(Campaign(3, "Island3", 0));
    // Still one request after two more calls, so neither an empty name nor bundle 0 reached the
    // loader.
    EXPECT_EQ(pending.loads.size(), 1u);
    EXPECT_NE(view.TerrainLoaded(), nullptr);

    view.Initialize(Campaign(2, "Desert", 30));
    // A failed load must also remove the terrain of the campaign before, or campaign 2 would be
    // shown on Island1. The placeholder comes back and carries the failed name.
    pending.loads[1].done.TrySetResult(nullptr);
    Step();
    EXPECT_EQ(view.TerrainLoaded(), nullptr);
    EXPECT_TRUE(view.TerrainPlaceHolder->activeSelf());
    EXPECT_EQ(view.TerrainPlaceHolder->name(), "Desert (LoadError)");
}

TEST_F(MapCampaignViewTest, AnOlderTerrainArrivingLastIsDropped) {
    MapCampaignView& view = MakeIsland();
    view.Initialize(Campaign(1, "Island1", 20));
    view.Initialize(Campaign(2, "Desert", 30));
    ASSERT_EQ(pending.loads.size(), 2u);
    // The newer request is answered first and the older one after it, so a view that simply took
    // the latest answer would end on Island1.
    pending.loads[1].done.TrySetResult(Terrain("Desert"));
    Step();
    pending.loads[0].done.TrySetResult(Terrain("Island1"));
    Step();
    ASSERT_NE(view.TerrainLoaded(), nullptr);
    EXPECT_EQ(view.TerrainLoaded()->name(), "Desert");
    // The search includes inactive objects, so the switched-off placeholder counts. A third sprite
    // would mean that the late terrain had been added as well.
    EXPECT_EQ(view.Island->GetComponentsInChildren<engine::SpriteView>(true).size(), 2u)
        << "the placeholder and one terrain";
}

TEST_F(MapCampaignViewTest, LockedLookStopsAndPlaysTheAnimations) {
    MapCampaignView& view = MakeIsland();
    auto* animator = view.Island->GetComponentInChildren<engine::Animator>(true);
    auto* flags = view.Island->GetComponentInChildren<engine::SpriteAnimator>(true);
    view.SetLocked(true);
    EXPECT_TRUE(view.IsLocked());
    EXPECT_FALSE(animator->enabled());
    EXPECT_FALSE(flags->playing());
    // No campaign has been initialised, so these sprites are the island's own and the tint doesn't
    // depend on a load.
    for (auto* sprite : view.islandSprites()) EXPECT_TRUE(Same(sprite->color(), {0.5f, 0.5f, 0.5f, 1}));
    view.SetLocked(false);
    EXPECT_TRUE(animator->enabled());
    EXPECT_EQ(flags->currentClip(), "wave");
    for (auto* sprite : view.islandSprites()) EXPECT_TRUE(Same(sprite->color(), {1, 1, 1, 1}));
}

TEST_F(MapCampaignViewTest, UnlockTweenTimesAndPopIns) {
    MapCampaignView& view = MakeIsland();
    view.Initialize(Campaign(1, "Island1", 20));
    // Building the tween already hides the nodes, before Play. A caller that builds it without
    // playing it leaves them hidden.
    auto flow = view.UnlockTween();
    EXPECT_NEAR(flow->duration(), 2.7, 1e-9);
    for (const auto& node : view.Nodes) EXPECT_TRUE(node->IsHidden());
    flow->Play();
    AdvanceSeconds(0.5);
    // The terrain load is never answered in this test, so the placeholder is the sprite that the
    // tween colours.
    auto* placeholder = view.TerrainPlaceHolder->GetComponent<engine::SpriteView>();
    EXPECT_TRUE(Same(placeholder->color(), {1, 1, 1, 0})) << "the outline flash";
    // The clock is now at 0.5 + 1.25 = 1.75 s, between the start of the second pop-in at 1.7 s and
    // the last at 1.8 s.
    AdvanceSeconds(1.25);
    // Slots 1 (1.6 s) and 2 (1.7 s) have begun, the first (1.8 s) not yet.
    EXPECT_FALSE(view.Nodes[1]->IsHidden());
    EXPECT_FALSE(view.Nodes[2]->IsHidden());
    EXPECT_TRUE(view.Nodes[0]->IsHidden());
    // At 2.85 s the tween of 2.7 s has ended.
    AdvanceSeconds(1.1);
    EXPECT_TRUE(Same(placeholder->color(), {1, 1, 1, 1})) << "no skeletal animation shows the island: its own look is back";
    EXPECT_FALSE(view.IsLocked());
    // Unlocking the island leaves its nodes locked; the two locks are separate.
    for (const auto& node : view.Nodes) EXPECT_TRUE(node->IsLocked());
}

TEST_F(MapCampaignViewTest, UnlockTweenLeavesTheIslandToItsSkeletalAnimation) {
    MapCampaignView& view = MakeIsland();
    // Set before the tween is built. With it the end state changes: the island's own sprites stay
    // transparent, where the test above gets them back in white.
    view.UnlockAnimation = &engine::GameObject::Create("Unlock", view.Island.get()).AddComponent<engine::SkeletonAnimation>();
    view.Initialize(Campaign(1, "Island1", 20));
    auto flow = view.UnlockTween();
    flow->Play();
    AdvanceSeconds(2.85);
    auto* placeholder = view.TerrainPlaceHolder->GetComponent<engine::SpriteView>();
    EXPECT_TRUE(Same(placeholder->color(), {0, 0, 0, 0})) << "the animation shows the island until the next layout";
}

TEST_F(MapCampaignViewTest, AttributionEventsOfCampaignsTwoToFive) {
    MapCampaignView& view = MakeIsland();
    for (int id = 1; id <= 6; ++id) {
        view.Initialize(Campaign(id, "Island", 20));
        // The flow is dropped without being played, so the event is sent while the tween is built.
        // Building it twice for one campaign would therefore be two sends.
        view.UnlockTween();
    }
    // Campaigns 1 and 6 lie just outside the range and must add nothing.
    EXPECT_EQ(attribution.sent,
              (std::vector<std::string>{"adjust.q7cp02", "adjust.q7cp03", "adjust.q7cp04", "adjust.q7cp05"}));
    for (const auto& token : attribution.sent) {
        // Six characters, a dot and six more make 13, with the dot at index 6.
        EXPECT_EQ(token.size(), 13u);
        EXPECT_EQ(token[6], '.');
    }
}

TEST_F(MapCampaignViewTest, BackgroundChoiceAndAlpha) {
    // Registered before the first Init, because the default is made at once and not through the
    // loader.
    engine::Templates::Register("MapBackgroundDefault",
                                [](engine::GameObject& made) { made.AddComponent<engine::SpriteView>(); });
    engine::GameObject& root = engine::GameObject::Create("Background");
    auto& background = root.AddComponent<MapBackground>();
    background.Background = &engine::GameObject::Create("Shore", &root);
    struct Case {
        const char* image;
        int bundle;
        const char* asset;  // empty: the default at once
    };
    // An empty name, "default" or bundle 0 each lead to the default without a request. Otherwise
    // the asset's name is built from the image: "harbour" becomes "HarbourBackground".
    const Case cases[] = {{"", 5, ""}, {"default", 5, ""}, {"harbour", 0, ""}, {"harbour", 5, "HarbourBackground"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.image) + "/" + std::to_string(c.bundle));
        // Counted anew for each case, so the check covers just the requests of this Init.
        const std::size_t before = pending.loads.size();
        background.Init(c.image, c.bundle);
        if (*c.asset) {
            ASSERT_EQ(pending.loads.size(), before + 1);
            EXPECT_EQ(pending.loads.back().name, c.asset);
        } else {
            EXPECT_EQ(pending.loads.size(), before);
            EXPECT_EQ(background.Background->name(), "MapBackgroundDefault");
        }
    }
    // The last case is the only one that made a request, so back() is the harbour load.
    pending.loads.back().done.TrySetResult(Terrain("HarbourBackground"));
    Step();
    EXPECT_EQ(background.Background->name(), "HarbourBackground");
    background.setAlpha(0.25f);
    EXPECT_FLOAT_EQ(background.Background->GetComponent<engine::SpriteView>()->color().a, 0.25f);
    // Only alpha may change; the colour channels stay as they were.
    EXPECT_FLOAT_EQ(background.Background->GetComponent<engine::SpriteView>()->color().r, 1);

    background.Init("desert", 5);
    pending.loads.back().done.TrySetResult(nullptr);
    Step();
    EXPECT_EQ(background.Background->name(), "MapBackgroundDefault") << "a failed load shows the default";
    // The alpha set earlier belongs to the background as a whole, so a newly made picture, even
    // the default after a failure, has to take it over.
    EXPECT_FLOAT_EQ(background.Background->GetComponent<engine::SpriteView>()->color().a, 0.25f);
}

enum class Hue { Red, Blue, Grey };
// The share of the picture's pixels of that hue (stand-in boxes are drawn dimmed, with a rim).
float ShareOf(const std::filesystem::path& png, Hue hue) {
    std::ifstream in(png, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::image::Decoded picture;
    std::string error;
    // A picture that can't be decoded gives -1, below any real share, so every "greater than"
    // check on it fails.
    if (!engine::image::DecodePng(bytes.data(), bytes.size(), 4096, picture, error)) return -1;
    std::size_t near = 0;
    const std::size_t pixels = picture.rgba.size() / 4;
    for (std::size_t i = 0; i < pixels; ++i) {
        const auto* p = &picture.rgba[i * 4];
        const int r = p[0], g = p[1], b = p[2];
        // Hues are told by the distance between channels, not by exact values, so dimming doesn't
        // matter much. A blue of 51, 77, 230 passes, and so does half of it: 115 is more than 38 +
        // 40. Grey needs nearly equal channels and more than 40, which keeps black out.
        const bool match = hue == Hue::Red    ? r > g + 40 && r > b + 40
                           : hue == Hue::Blue ? b > r + 40 && b > g + 40
                                              : r > 40 && std::abs(r - g) < 12 && std::abs(r - b) < 12;
        if (match) ++near;
    }
    // A picture without pixels gives 0 and avoids a division by zero.
    return pixels ? static_cast<float>(near) / static_cast<float>(pixels) : 0;
}

// Islands drawn through the display: a loaded terrain under its three locked nodes, and a terrain
// that failed as its placeholder box.
TEST_F(MapCampaignViewTest, IslandsAsDrawn) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quobbly-island-views";
    std::filesystem::create_directories(dir);
    struct Case {
        const char* name;
        bool loads;
    };
    for (const Case c : {Case{"loaded", true}, Case{"missing", false}}) {
        SCOPED_TRACE(c.name);
        MapCampaignView& view = MakeIsland();
        auto* placeholder = view.TerrainPlaceHolder->GetComponent<engine::SpriteView>();
        // The same 10 by 5 as the sprite in Terrain, so both cases cover the same area and can
        // share one threshold of 0.1.
        placeholder->SetSize({10, 5});
        placeholder->SetStandInColor({0.9f, 0.2f, 0.2f, 1});
        for (std::size_t i = 0; i < view.Nodes.size(); ++i) {
            MapNodeView& node = *view.Nodes[i];
            node.transform().SetLocalPosition({-3.0f + 3.0f * static_cast<float>(i), 0, -1});
            auto& frame = engine::GameObject::Create("Frame", &node.gameObject()).AddComponent<engine::SpriteView>();
            frame.SetSize({1.5f, 1.5f});
            // Blue sets the frames apart from the red placeholder and the grey terrain, so each
            // part can be measured on its own.
            frame.SetStandInColor({0.2f, 0.3f, 0.9f, 1});
            node.Frame = &frame;
        }
        view.Initialize(Campaign(1, c.loads ? "Island1" : "Nowhere", 20));
        // Requests pile up over the two cases, so the current one is the last, not the first.
        pending.loads.back().done.TrySetResult(c.loads ? Terrain("Island1") : nullptr);
        Step();
        for (const auto& node : view.Nodes) node->SetLocked(true);
        // The locked look would halve the island's colours; unlocked, they are drawn at full
        // strength for the measurement. The nodes were locked separately just before.
        view.SetLocked(false);
        const auto png = dir / (std::string("island-") + c.name + ".png");
        ASSERT_TRUE(engine::Display::Capture(png));
        const float red = ShareOf(png, Hue::Red), grey = ShareOf(png, Hue::Grey);
        if (c.loads) {
            EXPECT_GT(grey, 0.1f) << "the terrain";
            EXPECT_LT(red, 0.001f) << "no placeholder beside a terrain";
        } else {
            EXPECT_GT(red, 0.1f) << "the placeholder box";
            EXPECT_LT(grey, 0.001f) << "no terrain";
        }
        // A lower threshold than for the island: three frames of 1.5 by 1.5 cover 6.75 units
        // against the island's 50.
        EXPECT_GT(ShareOf(png, Hue::Blue), 0.02f) << "the nodes' frames";
        // Without this the first case's grey terrain would still be in the second picture, where
        // almost no grey is allowed.
        engine::Destroy(&view.gameObject());
        StepFrames(1);
    }
}

}  // namespace
