// The HUD in the running client: after a real start-up the top bar shows the fixture player's
// name, level, energy, stamina and currencies, and a reply that changes the currencies redraws it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "ClientFixture.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/UiTree.h"
#include "state/PlayerManager.h"
#include "ui/home/HardCurrencyBar.h"
#include "ui/home/HudTemplates.h"
#include "ui/home/PlayerHUD.h"
#include "ui/home/PvEBar.h"
#include "ui/home/SoftCurrencyBar.h"

namespace {

using HudClient = ClientFixture;

// The expected figures are those the fixture's replies carry, so a change to these replies must be
// matched here.
TEST_F(HudClient, TopBar_ShowsThePlayerAfterStartUp_AndRedrawsOnACurrencyChange) {
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    engine::GameObject* bar = engine::Templates::Instantiate(HudTemplates::kTopBar);
    ASSERT_NE(bar, nullptr);
    // The counter makes the condition true at its third evaluation, which gives the new bar some
    // frames to fill before its texts are read.
    int frames = 0;
    ASSERT_TRUE(RunUntil([&frames] { return ++frames > 2; }));
    const PlayerManager* player = Managers::Player();
    ASSERT_NE(player, nullptr);

    const PlayerHUD* hud = bar->Find("PlayerHUD")->GetComponent<PlayerHUD>();
    EXPECT_EQ(hud->NameText->text(), "Player100001");
    EXPECT_EQ(hud->LevelText->text(), "12");
    // The bar counts from the start of the level: the total of 1200 less the base of level 12.
    EXPECT_EQ(hud->ProgressBar->Progress->Value(), 1200 - player->LevelBaseXP(12));
    const PvEBar* energy = bar->Find("PvEBar")->GetComponent<PvEBar>();
    const PvEBar* stamina = bar->Find("PvPBar")->GetComponent<PvPBar>();
    EXPECT_EQ(energy->MaxValue(), 30);
    // Energy is held to the player's own value and a floor of 24, so a point gained while the
    // client runs does not fail the test.
    EXPECT_EQ(energy->Value(), player->Energy());
    EXPECT_GE(player->Energy(), 24);
    EXPECT_EQ(stamina->MaxValue(), 10);
    EXPECT_EQ(stamina->Value(), 10);
    const auto* gems = bar->Find("HardCurrencyBar")->GetComponent<HardCurrencyBar>();
    const auto* coins = bar->Find("SoftCurrencyBar")->GetComponent<SoftCurrencyBar>();
    EXPECT_EQ(gems->QuantityText->text(), "250");
    EXPECT_EQ(coins->QuantityText->text(), "12000");

    std::string reply = ReplyFile("getUserData.json");
    for (auto [from, to] :
         {std::pair{"\"tokens\": 250", "\"tokens\": 310"}, {"\"money\": 12000", "\"money\": 11500"}}) {
        const auto at = reply.find(from);
        // The edit works on raw text, so the spacing must match the reply file exactly. A miss
        // stops here, since replacing at npos would throw.
        ASSERT_NE(at, std::string::npos) << from;
        reply.replace(at, std::string(from).size(), to);
    }
    // On one line, as the server writes its replies.
    server_->SetReply("getUserData", fixture::FixtureReply::Text(nlohmann::json::parse(reply).dump()));
    Managers::Player()->Refresh();
    // Both amounts come in the same reply, so once the gems have changed the coins can be checked
    // without a second wait.
    ASSERT_TRUE(RunUntil([&] { return gems->QuantityText->text() == "310"; })) << engine::UiTree::Print(*bar);
    EXPECT_EQ(coins->QuantityText->text(), "11500");
    EXPECT_EQ(server_->RequestsFor("getUserData").size(), 1u);
}

}  // namespace
