// The store item picture: the chance pack's chase card or mastery token cycle, the chase cards on a
// box's slots (with the assertions on unexpected lists), the mastery offer's token, and a later
// item's load never dressed as an earlier item's.
#include <gtest/gtest.h>

#include <string>

#include "StoreVisualsFixture.h"
#include "cardviews/CardView.h"
#include "cardviews/ComboMasteryToken.h"
#include "engine/Animator.h"
#include "engine/Templates.h"
#include "store/ShopAsset.h"

namespace {

using engine::GameObject;
using storevisualstest::StoreVisualsFixture;

// Loads store item pictures from small hand-built templates and checks how each is dressed with
// cards or tokens. The builder functions create the object trees, SetUp registers them as
// templates, and Load feeds an item to the shared ShopAsset and steps frames until the loaded
// object appears. TokenCards and SlotCards then turn that object into plain lists of card ids,
// with 0 for an empty place. The object names built here are part of the contract: the helpers and
// tests look things up by the same paths, so a rename must be made in both.
void BuildPack(GameObject& root) {
    GameObject& pack = GameObject::Create("Pack", &GameObject::Create("Chance_Pack_Parent", &root));
    GameObject::Create("CardContainer", &pack);
    GameObject& cycler = GameObject::Create("Cycler", &GameObject::Create("Box", &pack));
    auto& animator = cycler.AddComponent<engine::Animator>();
    // Six states, 0 to 5, one for each possible number of filled tokens. The name is the prefix
    // plus the count, so five tokens play "ChancePackCycle5".
    for (int k = 0; k <= 5; ++k) animator.AddState(ShopAsset::kCycleState + std::to_string(k), 1.0);
    // Five tokens, Card0 to Card4; TokenCards reads the same five names and dereferences each
    // without a check.
    for (int k = 0; k < 5; ++k) {
        GameObject& card = GameObject::Create("Card" + std::to_string(k), &cycler);
        card.AddComponent<ComboMasteryToken>().Picture =
            &GameObject::Create("Picture", &card).AddComponent<engine::SpriteView>();
    }
}

// A box of that many chase card slots, each slot three objects deep.
void BuildBox(GameObject& root, int slots) {
    // The slots are direct children of the root, which is what SlotCards walks. The two deeper
    // levels make sure that a card placed further down still counts for its slot.
    for (int k = 0; k < slots; ++k)
        GameObject::Create(
            "Anchor", &GameObject::Create("Holder", &GameObject::Create("Slot" + std::to_string(k), &root)));
}

void BuildToken(GameObject& root) {
    GameObject& token = GameObject::Create("Token", &root);
    token.AddComponent<ComboMasteryToken>().Picture =
        &GameObject::Create("Picture", &token).AddComponent<engine::SpriteView>();
}

class ShopAssetTest : public StoreVisualsFixture {
  protected:
    void SetUp() override {
        StoreVisualsFixture::SetUp();
        // Templates are registered with the "Prefabs/" prefix, while the items name the bare
        // asset, such as "TestPack".
        engine::Templates::Register("Prefabs/TestPack", &BuildPack);
        engine::Templates::Register("Prefabs/TestBox1", [](GameObject& root) { BuildBox(root, 1); });
        engine::Templates::Register("Prefabs/TestBox2", [](GameObject& root) { BuildBox(root, 2); });
        engine::Templates::Register("Prefabs/TestToken", &BuildToken);
        GameObject& object = GameObject::Create("Visual");
        asset_ = &object.AddComponent<ShopAsset>();
        // The component is created bare, so its loader is attached by hand. It must be there
        // before the first Init, since Load reads the asset name from it.
        asset_->Loader = &GameObject::Create("Loader", &object).AddComponent<AssetPrefab>();
    }

    // Inits with the item and steps until its template is in place; returns the loaded object.
    GameObject* Load(const std::string& json) {
        asset_->Init(Item(json));
        const std::string name = asset_->Loader->assetName();
        GameObject* loaded = nullptr;
        // The object is recognised by having the asset name somewhere in its own. Children already
        // being destroyed are passed over, because an earlier item's object can still hang under
        // the loader with the same name.
        StepUntil([&] {
            for (GameObject* child : asset_->Loader->gameObject().Children())
                if (child->name().find(name) != std::string::npos && !child->IsDestroying()) loaded = child;
            return loaded != nullptr;
        });
        // A failure here does not stop the test and null is returned, so callers assert on the
        // result before using it.
        EXPECT_NE(loaded, nullptr) << name;
        return loaded;
    }
    static std::vector<int> TokenCards(GameObject& pack) {
        std::vector<int> ids;
        for (int k = 0; k < 5; ++k) {
            auto* token = pack.Find("Chance_Pack_Parent/Pack/Box/Cycler/Card" + std::to_string(k))
                              ->GetComponent<ComboMasteryToken>();
            // A token without a model gives 0, which lets a test prove with five zeros that the
            // tokens were left alone.
            ids.push_back(token->model() ? token->model()->ID : 0);
        }
        return ids;
    }
    // The card ids placed in each slot of a box.
    static std::vector<int> SlotCards(GameObject& box) {
        std::vector<int> ids;
        for (GameObject* slot : box.Children()) {
            // The search includes inactive objects, so a card placed but not shown is still found.
            const auto* view = slot->GetComponentInChildren<CardView>(true);
            ids.push_back(view ? view->CardID() : 0);
        }
        return ids;
    }

    ShopAsset* asset_ = nullptr;
};

// Eight entries, of which seven are shards; 9100 is a plain item set between them to check that it
// is skipped. A shard's id leads to its card, as 2000301 does to card 301.
constexpr const char* kSevenShards =
    R"([{"id": 2000301}, {"id": 2000302}, {"id": 9100}, {"id": 2000303}, {"id": 2000304}, {"id": 2000305},
        {"id": 2000306}, {"id": 2007001}])";

TEST_F(ShopAssetTest, ChancePack_SevenShards_FillFiveTokensAndPlayTheFiveCycle) {
    GameObject* pack =
        Load(std::string(R"({"id": 801, "chance_pack": 1, "prefab": {"asset": "TestPack"}, "item": )") +
             kSevenShards + "}");
    ASSERT_NE(pack, nullptr);
    // The first five shards in list order fill the tokens. The skipped item leaves no gap, and the
    // sixth and seventh shards find no place.
    EXPECT_EQ(TokenCards(*pack), (std::vector<int>{301, 302, 303, 304, 305})) << "the plain item is skipped";
    EXPECT_EQ(asset_->chancePackState(), "ChancePackCycle5");
    // Switching the object off and on must start the cycle again, so the chosen state has to be
    // remembered beyond the first load.
    asset_->gameObject().SetActive(false);
    asset_->gameObject().SetActive(true);
    EXPECT_EQ(asset_->chancePackAnimator()->currentState(), "ChancePackCycle5") << "played when shown again";
    EXPECT_EQ(pack->Find("Chance_Pack_Parent/Pack/CardContainer")->childCount(), 0u);
}

TEST_F(ShopAssetTest, ChancePack_WithAChaseCard_ShowsItAndLeavesTheCyclerAlone) {
    // Uses the same shard list as the test above, so the chase card id alone accounts for the
    // different result.
    GameObject* pack = Load(
        std::string(
            R"({"id": 802, "chance_pack": 1, "chase_card_id": 304, "prefab": {"asset": "TestPack"}, "item": )") +
        kSevenShards + "}");
    ASSERT_NE(pack, nullptr);
    const auto* card =
        pack->Find("Chance_Pack_Parent/Pack/CardContainer")->GetComponentInChildren<CardView>(true);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->CardID(), 304);
    EXPECT_EQ(TokenCards(*pack), (std::vector<int>{0, 0, 0, 0, 0}));
    // An empty state means no cycle was chosen, so there is nothing to replay when the object is
    // shown again.
    EXPECT_EQ(asset_->chancePackState(), "");
}

TEST_F(ShopAssetTest, Box_ChaseCardsOnTheSlots_AssertingOnUnexpectedLists) {
    struct Case {
        const char* json;
        // Cards fill the slots in order and a slot without one reads 0. One id on two slots gives
        // {303, 0}, three cards on two slots keep the first two, and two cards on a single slot
        // keep the first without an assertion.
        std::vector<int> slots;
        // Null means the log must hold no mention of "ChaseCard" at all, not merely lack one
        // particular message.
        const char* assertion;
    } cases[] = {
        {R"({"id": 811, "generic_box": 1, "prefab": {"asset": "TestBox2"}, "chase_card_ids": [301, 302]})",
         {301, 302},
         nullptr},
        {R"({"id": 812, "generic_box": 1, "prefab": {"asset": "TestBox2"}, "chase_card_ids": [303]})",
         {303, 0},
         "The amount of ChaseCardIDs being sent is different than two"},
        {R"({"id": 813, "generic_box": 1, "prefab": {"asset": "TestBox1"}, "chase_cards": [{"id": 301}, {"id": 302}]})",
         {301},
         nullptr},
        {R"({"id": 814, "item_type": 6, "prefab": {"asset": "TestBox1"}, "chase_card_id": 305})",
         {305},
         nullptr},
        {R"({"id": 815, "generic_box": 1, "prefab": {"asset": "TestBox1"}, "chase_card": {"id": 0}})",
         {0},
         "without a valid ChaseCard for the store item data"},
        {R"({"id": 816, "generic_box": 1, "prefab": {"asset": "TestBox2"}, "chase_cards": [{"id": 301}, {"id": 302}, {"id": 303}]})",
         {301, 302},
         "The amount of ChaseCards being sent is different than two"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Needed for the cases that expect silence, as an assertion logged by an earlier case
        // would fail them.
        log.Clear();
        GameObject* box = Load(c.json);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(SlotCards(*box), c.slots);
        EXPECT_TRUE(c.assertion ? log.Contains(c.assertion) : !log.Contains("ChaseCard"))
            << "the assertion, or none";
        // The case with card id 0 places no card and so has no container to check.
        if (const auto* view = box->GetComponentInChildren<CardView>(true)) {
            const GameObject* container = view->gameObject().parent();
            // BuildBox makes no object of this name, so the container comes into being along with
            // the card. Its scale and depth offset are what fit a card onto the slot.
            EXPECT_EQ(container->name(), "CardContainer");
            EXPECT_FLOAT_EQ(container->transform().localScale().x, 0.35f);
            EXPECT_FLOAT_EQ(container->transform().localPosition().z, 0.1f);
        }
    }
}

TEST_F(ShopAssetTest, MasteryOffer_DrawsTheFirstKnownShardsCard) {
    // The plain item 9100 comes first and is passed over; shard 2000306 then gives card 306.
    GameObject* token = Load(R"({"id": 821, "tabs": {"mastery": 1}, "prefab": {"asset": "TestToken"},
                                 "item": [{"id": 9100, "quantity": 1}, {"id": 2000306, "quantity": 5}]})");
    ASSERT_NE(token, nullptr);
    const auto* view = token->GetComponentInChildren<ComboMasteryToken>(true);
    ASSERT_TRUE(view->model());
    EXPECT_EQ(view->model()->ID, 306);

    // Clears the log so that the message expected below can only come from item 822.
    log.Clear();
    token = Load(
        R"({"id": 822, "tabs": {"featured": 1}, "prefab": {"asset": "TestToken"}, "item": [{"id": 9100}]})");
    ASSERT_NE(token, nullptr);
    // With no shard among the rewards the template still loads, its token stays without a model,
    // and the message names the store item.
    EXPECT_FALSE(token->GetComponentInChildren<ComboMasteryToken>(true)->model());
    EXPECT_TRUE(log.Contains("Could not find a mastery token item in the rewards for store item 822"));
}

TEST_F(ShopAssetTest, ALaterItem_NeverGetsTheEarlierItemsDressing) {
    // No frame is stepped after this Init, so the first item is replaced before the test lets its
    // load proceed. Both items use the same asset, so dressing meant for the first would fit the
    // second one's object.
    asset_->Init(
        Item(std::string(R"({"id": 801, "chance_pack": 1, "prefab": {"asset": "TestPack"}, "item": )") +
             kSevenShards + "}"));
    GameObject* plain = Load(R"({"id": 830, "tabs": {"featured": 1}, "prefab": {"asset": "TestPack"}})");
    ASSERT_NE(plain, nullptr);
    // Extra frames give any late work from the first item time to arrive before the tokens are
    // read.
    for (int frame = 0; frame < 5; ++frame) Step();
    EXPECT_EQ(TokenCards(*plain), (std::vector<int>{0, 0, 0, 0, 0}));
    // Without a template nothing changes.
    asset_->Init(Item(R"({"id": 831})"));
    for (int frame = 0; frame < 3; ++frame) Step();
    // An item without a prefab leaves the loader on the previous asset instead of clearing it.
    EXPECT_EQ(asset_->Loader->assetName(), "TestPack");
}

}  // namespace
