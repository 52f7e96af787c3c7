// The board's bundle preloading in the running client: the terrain when the scene starts, then per
// turn the bundles of the drawn and played cards and of the combos on offer, after the moved
// sprites; each turn gives the previous turn's references back, and the last ones go with the
// scene.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "FixtureReplies.h"
#include "assets/AssetBundleManager.h"
#include "engine/SceneManager.h"
#include "ui/ScreenManager.h"
#include "fixture/BaseUrl.h"

namespace {

using ::testing::ElementsAre;

class BoardPreloadClient : public BattleFixture {
  protected:
    // Cards 101 and 102 draw from bundle 21, card 103's picture moved from bundle 38 into the
    // cards bundle 5, and the combo card 201 comes with the application (bundle 1).
    void ServeCardBundles() {
        nlohmann::ordered_json init = MergedInitJson();
        auto& cards = init["card_data"];
        cards["101"]["asset_bundle"] = 21;
        cards["102"]["asset_bundle"] = 21;
        cards["103"]["asset_bundle"] = 38;
        cards["103"]["picture"] = "card_001_frame";
        cards["201"]["asset_bundle"] = 1;
        server_->SetReply("init", fixture::FixtureReply::Text(fixture::FillBaseUrl(init.dump(), server_->BaseUrl())));
    }
    // The mission's battle on terrain bundle 41: turn 1 draws 1 to 3 and plays 1, turn 2 the
    // opponent plays 101, turn 3 draws 4 and waits for the player.
    static nlohmann::json Mission() {
        nlohmann::json reply = StartMissionReply();
        nlohmann::json& battle = reply["battle_data"];
        battle["kv_store"]["asset_bundle"] = 41;
        battle["turn"] = {{"0", nlohmann::json::object()},
                          {"1",
                           {{"draws", {1, 2, 3}},
                            {"plays", {{{"card_uid", 1}, {"field_order", 0}, {"cooldown", 1}}}}}},
                          {"2", {{"plays", {{{"card_uid", 101}, {"field_order", 0}, {"cooldown", 1}}}}}},
                          {"3", {{"draws", {4}}}}};
        return reply;
    }
    std::vector<std::string> PreloadLines() const {
        std::vector<std::string> lines;
        for (const auto& line : log.Lines())
            if (line.text.starts_with("Preloading Bundle ") || line.text.starts_with("Turn: "))
                lines.push_back(line.text);
        return lines;
    }
    static int Refs(int id) { return Managers::Assets()->GetBundle(id)->RefCount; }
};

TEST_F(BoardPreloadClient, MissionBattle_EachTurnLoadsItsCardsBundlesOnceAndGivesTheLastTurnsBack) {
    ServeCardBundles();
    Boot();
    Ostrolux::AssetBundleManager& assets = *Managers::Assets();
    ASSERT_TRUE(assets.IsBundleLoaded(1));
    ASSERT_FALSE(assets.IsBundleLoaded(5));
    ScriptStartMission(Mission());
    Managers::Mission()->StartMission(1);
    ASSERT_TRUE(RunUntil([this] { return PausedOnTurn(3); }));
    // The terrain when the scene starts; then each turn's bundles, once each, the built-in bundle
    // of the combos taking none and card 103's picture looked up where it moved to. A turn's
    // bundles are released and unloaded at the next turn, so bundle 21 loads again.
    EXPECT_THAT(PreloadLines(), ElementsAre("Preloading Bundle 41", "Preloading Bundle 21", "Preloading Bundle 5",
                                            "Turn: 1", "Preloading Bundle 21", "Turn: 2", "Preloading Bundle 21",
                                            "Turn: 3"));
    EXPECT_THAT(Controller()->_preloadedBundleIDs, ElementsAre(21));
    EXPECT_EQ(Refs(21), 1) << "the card views of 101 and 102 show no picture: only the preload holds it";
    EXPECT_EQ(Refs(41), 1) << "the terrain's preload went at turn 1; the backdrop holds its own";

    // The next screen keeps bundle 21 over the change, with its count: the scene's going gives
    // the last turn's reference back, so the next unload frees the bundle.
    const std::size_t overReleases = log.CountContaining("ref count is already zero");
    assets.keepBundleIDs = std::vector<int>{21};
    Managers::Screen()->NavigateTo(TScreen::Map);
    ASSERT_TRUE(RunUntil([] {
        return engine::SceneManager::GetActiveScene().name() == "MapScreen" && !Managers::Screen()->IsLoading();
    }));
    ASSERT_EQ(Controller(), nullptr);
    EXPECT_EQ(Refs(21), 0);
    assets.UnloadUnusedBundles();
    EXPECT_FALSE(assets.IsBundleLoaded(21));
    // Bundles the change unloaded took their counts with them: nothing is given back twice.
    EXPECT_EQ(Refs(41), 0);
    EXPECT_EQ(log.CountContaining("ref count is already zero"), overReleases);
}

}  // namespace
