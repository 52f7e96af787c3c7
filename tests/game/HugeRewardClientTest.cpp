// A reward of 20,000 cards in the running client: copies of one card share a tile with their
// count, so the popup builds as many tiles as the reward has different cards and its reveal ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "cardviews/CardView.h"
#include "core/Managers.h"
#include "engine/UiLabel.h"
#include "engine/GameObject.h"
#include "rewards/RewardPopup.h"
#include "state/ItemManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

class HugeRewardClient : public ClientFixture {};

TEST_F(HugeRewardClient, TwentyThousandCards_OneTilePerDifferentCardWithItsCopies) {
    // 20,000 cards of three kinds at two levels, and one foil, as the server would list them.
    nlohmann::json reply = nlohmann::json::parse(ReplyFile("useItem.json"));
    nlohmann::json cards = nlohmann::json::array();
    const int ids[] = {101, 103, 201};
    for (int i = 0; i < 20000; ++i) cards.push_back({{"unit_id", ids[i % 3]}, {"level", 1 + (i / 3) % 2}});
    cards.push_back({{"unit_id", 102}, {"level", 1}, {"foil_id", 2}, {"is_foil", true}});
    cards.push_back({{"unit_id", 102}, {"level", 1}, {"foil_id", 2}, {"is_foil", true}});
    reply["rewards"]["card"] = cards;
    server_->SetReply("useItem", fixture::FixtureReply::Text(reply.dump()));

    BootHome();
    Managers::Items()->UseItem(30010, 1);
    RewardPopup* popup = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        popup = engine::GameObject::FindObjectOfType<RewardPopup>();
        return popup && popup->IsVisible();
    }));
    // A tile's copies are its card's stack count ("x3334"); a single card shows none.
    int cardsShown = 0;
    std::vector<std::string> cardTiles;
    const auto& tiles = popup->Tiles();
    ASSERT_EQ(tiles.size(), popup->Items().size());
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const RewardPopup::Tile& tile = tiles[i];
        if (tile.kind != RewardPopup::TileKind::Card && tile.kind != RewardPopup::TileKind::Foil) continue;
        engine::GameObject* container = popup->Items()[i].get();
        CardView* card = container ? container->GetComponentInChildren<CardView>(true) : nullptr;
        ASSERT_NE(card, nullptr);
        int copies = 1;
        if (card->_stackAmountObject && card->_stackAmountObject->activeSelf() && card->_stackAmountText)
            copies = std::stoi(card->_stackAmountText->text().substr(1));
        cardsShown += copies;
        cardTiles.push_back(std::string(RewardPopup::KindName(tile.kind)) + " " + std::to_string(tile.id) +
                            " level " + std::to_string(tile.amount) + " x" + std::to_string(copies));
    }
    EXPECT_EQ(cardsShown, 20002) << "every card is shown, in the count of its tile";
    const std::vector<std::string> expected{"Foil card 102 level 1 x2", "Card 101 level 1 x3334",
                                            "Card 103 level 2 x3333",   "Card 201 level 1 x3333",
                                            "Card 101 level 2 x3333",   "Card 103 level 1 x3334",
                                            "Card 201 level 2 x3333"};
    // Sorted by rarity as single cards are: the order of each card's first copy within its rarity.
    std::vector<std::string> sortedActual = cardTiles, sortedExpected = expected;
    std::sort(sortedActual.begin(), sortedActual.end());
    std::sort(sortedExpected.begin(), sortedExpected.end());
    EXPECT_EQ(sortedActual, sortedExpected);
    EXPECT_LE(popup->Items().size(), 20u) << "tiles as many as what is shown, not as the cards";
    // The reveal ends within the frames a small reward takes.
    EXPECT_TRUE(RunUntil([&] { return popup->IsTouchEnabled(); }, 3000));
}

}  // namespace
