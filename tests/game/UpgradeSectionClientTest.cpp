// The card details' upgrade section in the running client after a real start-up, from the deck
// screen's cards: an upgrade paid with salvage, one paid with coins, a max-out, the fusion of a
// fusion-ready pair, a foil fusion and the crafting of an uncrafted mythic each send their message,
// and the details page, the deck editor's refresh and the counters follow.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "FixtureReplies.h"
#include "fixture/FixtureReply.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/CraftCardPopup.h"
#include "cardviews/UpgradeCardPopup.h"
#include "collection/DeckEditorPopup.h"
#include "collection/EditDeckScene.h"
#include "core/AbstractManagers.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "engine/Ui.h"
#include "net/JSONObject.h"
#include "state/DeckManager.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/home/HomeSceneController.h"

namespace {

constexpr const char* kDetails = "/V2Container/CardInfoPopup";
constexpr const char* kEditor = "/EditDeckSceneController/EditDeckPopup";

class UpgradeSectionClient : public ClientFixture {
  protected:
    void SetUp() override {
        ClientFixture::SetUp();
        BootHome();
        HomeSceneController* home = engine::GameObject::FindObjectOfType<HomeSceneController>();
        ASSERT_NE(home, nullptr);
        home->GoToEditDeck();
        ASSERT_TRUE(RunUntil([] {
            auto* screen = engine::GameObject::FindObjectOfType<EditDeckSceneController>();
            return screen && screen->OpeningDone() && !Managers::Screen()->IsLoading();
        }));
        screen_ = engine::GameObject::FindObjectOfType<EditDeckSceneController>();
        for (const char* event : {"REMOVE_CARD_FROM_INVENTORY", "ADD_CARD_TO_INVENTORY", "UPDATE_CARD_IN_INVENTORY",
                                  "REMOVE_CARD_FROM_MYTHICS_INVENTORY", "ADD_CARD_TO_MYTHICS_INVENTORY"})
            Messenger::AddListener<ServiceCardData>(event, listening_.Watch(), [this, event](ServiceCardData card) {
                events_.push_back(std::string(event) + " " + std::to_string(card.UnitIndex.RawValue()));
            });
    }
    void TearDown() override {
        listening_.End();
        ClientFixture::TearDown();
    }

    // The details of the unit from the strip that lists it, as a tap on its card opens them.
    CardInfoPopup* OpenDetails(int unit) {
        for (CardScrollerViewNew* strip : {screen_->DeckScroller.get(), screen_->LibraryScroller.get()}) {
            const auto cards = strip->GetAllCardsData();
            for (std::size_t i = 0; i < cards.size(); ++i) {
                if (!cards[i] || cards[i]->UnitIndex.RawValue() != unit) continue;
                CardView* source = nullptr;
                for (CardView* view : strip->CardViews())
                    if (view->CardData() && view->CardData()->UnitIndex.RawValue() == unit) source = view;
                CardInfoPopup* popup = strip->InfoPopup();
                popup->Init(cards, static_cast<int>(i), source, std::nullopt, std::nullopt, false);
                popup->Show();
                EXPECT_TRUE(RunUntil([popup] { return popup->State == Popup::TState::Visible; }));
                return popup;
            }
        }
        ADD_FAILURE() << "no strip lists unit " << unit;
        return nullptr;
    }
    // A finger's tap on the object once it is shown, and a frame for it to land.
    bool Tap(const std::string& path) {
        const bool shown = RunUntil([&path] { return engine::Ui::IsShown(path); });
        std::string popups;
        for (Popup* popup : Managers::Popup()->visiblePopups()) popups += popup->gameObject().name() + " ";
        EXPECT_TRUE(shown) << path << " under " << popups;
        if (!shown || !engine::Ui::Tap(path)) return false;
        Engine().Step();
        Engine().Step();
        return true;
    }
    UpgradeCardPopup* Upgrade(CardInfoPopup& details) {
        UpgradeCardPopup* upgrade = details.UpgradeCardPopup();
        EXPECT_TRUE(upgrade && RunUntil([upgrade] { return upgrade->State == Popup::TState::Visible; }));
        return upgrade;
    }
    // Waits for the message and its handled reply, then for the popup's touch to come back.
    bool Answered(const char* message, UpgradeCardPopup& upgrade) {
        return RunUntil([this, message, &upgrade] {
            return !server_->RequestsFor(message).empty() && upgrade.IsTouchEnabled() &&
                   !upgrade.WaitingServerResponseToFuse();
        });
    }
    void CloseUpgrade(UpgradeCardPopup& upgrade) {
        upgrade.Hide();
        ASSERT_TRUE(RunUntil([&upgrade] { return upgrade.State == Popup::TState::Hidden; }));
    }
    // A reply's members handed to every manager, as the transport hands a reply on.
    static void Feed(const std::string& json) {
        auto tree = VyxCore::Data::JSONObject::FromText(nlohmann::json::parse(json).dump(), false);
        ASSERT_TRUE(tree);
        VyxCore::AbstractManagers::DispatchAPIResponse(*tree);
    }

    EditDeckSceneController* screen_ = nullptr;
    engine::Lifetime listening_;
    std::vector<std::string> events_;
};

TEST_F(UpgradeSectionClient, SalvageUpgrade_SendsUpgradeUnit_AndTheDetailsFollow) {
    CardInfoPopup* details = OpenDetails(1);
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->UpgradeContainer->activeSelf());
    EXPECT_EQ(details->UpgradeCostTexts[0]->text(), "10");
    ASSERT_TRUE(Tap(std::string(kDetails) + "/UpgradeContainer/UpgradeButton"));
    UpgradeCardPopup* upgrade = Upgrade(*details);
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(events_, std::vector<std::string>{"REMOVE_CARD_FROM_INVENTORY 1"});
    const int salvage = upgrade->totalSalvagePoints;
    ASSERT_TRUE(Tap("/V2Container/UpgradeCardPopup/UIContainer/UpgradeButton"));
    ASSERT_TRUE(Answered("upgradeUnit", *upgrade));
    EXPECT_EQ(server_->RequestsFor("upgradeUnit")[0].FormValue("unit_index"), "1");
    EXPECT_EQ(server_->RequestsFor("upgradeUnit")[0].FormValue("target_level"), "2");
    EXPECT_EQ(upgrade->totalSalvagePoints, salvage - 10);
    EXPECT_EQ(Managers::Deck()->GetCard(UnitIndex(1))->Level, 2) << "the reply's inventory change";
    events_.clear();
    ASSERT_NO_FATAL_FAILURE(CloseUpgrade(*upgrade));
    EXPECT_EQ(details->CardData()->Level, 2);
    EXPECT_EQ(details->Card()->CardData()->Level, 2);
    EXPECT_EQ(details->UpgradeCostTexts[0]->text(), "20");
    EXPECT_FALSE(details->IsVisible());
}

// The combos tab lists the card's recipe as a row that the popup's camera draws: made after the popup
// took its layer, a row on another layer would not show.
TEST_F(UpgradeSectionClient, CombosTab_ListsTheRecipeOnThePopupsLayer) {
    int unit = 0;
    for (const auto& card : screen_->LibraryScroller->GetAllCardsData())
        if (card && card->CardID == 103) unit = card->UnitIndex.RawValue();
    ASSERT_NE(unit, 0) << "the library lists Cy";
    CardInfoPopup* details = OpenDetails(unit);
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(Tap(std::string(kDetails) + "/Details/Tabs/CombosTab"));
    ASSERT_TRUE(RunUntil([details] { return details->CombosContainer->activeInHierarchy(); }));
    EXPECT_EQ(details->CombosText->text(), "Total Combos: 0/1") << "Cy and Ada, not yet researched";
    std::vector<engine::GameObject*> rows;
    for (engine::GameObject* row : details->CombosContainer->Children())
        if (row->activeSelf()) rows.push_back(row);
    ASSERT_EQ(rows.size(), 1u);
    const int layer = details->gameObject().layer();
    std::vector<engine::GameObject*> pending{rows[0]};
    while (!pending.empty()) {
        engine::GameObject* object = pending.back();
        pending.pop_back();
        EXPECT_EQ(object->layer(), layer) << object->name();
        for (engine::GameObject* child : object->Children()) pending.push_back(child);
    }
}

TEST_F(UpgradeSectionClient, CoinUpgradeAndMaxOut_SendTheirMessages) {
    CardInfoPopup* details = OpenDetails(1);
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(Tap(std::string(kDetails) + "/UpgradeContainer/UpgradeButton"));
    UpgradeCardPopup* upgrade = Upgrade(*details);
    ASSERT_NE(upgrade, nullptr);
    const int coins = upgrade->totalSoftCurrency;
    ASSERT_TRUE(Tap("/V2Container/UpgradeCardPopup/UIContainer/InstantUpgradeButton"));
    ASSERT_TRUE(Answered("buyUpgradeUnitWithCoins", *upgrade));
    EXPECT_EQ(server_->RequestsFor("buyUpgradeUnitWithCoins")[0].FormValue("unit_index"), "1");
    EXPECT_LT(upgrade->totalSoftCurrency, coins);
    ASSERT_NO_FATAL_FAILURE(CloseUpgrade(*upgrade));

    // The deck's list follows the reply's level 2: the max-out runs from there to the level before
    // the fusion (5), 20 + 30 + 40.
    Feed(R"({"user_data": {"salvage": 500}})");
    details = OpenDetails(1);
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->MaxUpgradeCostTexts[0]->text(), "90");
    ASSERT_TRUE(Tap(std::string(kDetails) + "/UpgradeContainer/MaxUpgradeButton"));
    upgrade = Upgrade(*details);
    ASSERT_NE(upgrade, nullptr);
    EXPECT_TRUE(upgrade->maxUpgrade);
    EXPECT_TRUE(upgrade->HasEnoughToUpgrade()) << upgrade->NotEnoughToUpgradeMessage() << " " << upgrade->totalSalvagePoints;
    ASSERT_TRUE(Tap("/V2Container/UpgradeCardPopup/UIContainer/UpgradeButton"));
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("upgradeUnit").empty(); }))
        << upgrade->IsTouchEnabled() << " " << upgrade->IsVisible();
    EXPECT_EQ(server_->RequestsFor("upgradeUnit")[0].FormValue("target_level"), "5");
}

TEST_F(UpgradeSectionClient, FusionOfAReadyPair_AndAFoilFusion_SendTheirMessages) {
    // Both copies of Ada at the level before her fusion, and a deck minimum the fixture meets.
    Feed(R"({"user_units": {"1": {"unit_id": 101, "unit_index": 1, "level": 5},
                            "2": {"unit_id": 101, "unit_index": 2, "level": 5},
                            "3": {"unit_id": 102, "unit_index": 3, "level": 2},
                            "4": {"unit_id": 103, "unit_index": 4, "level": 1},
                            "5": {"unit_id": 1005, "unit_index": 5, "level": 1},
                            "6": {"unit_id": 7001, "unit_index": 6, "level": 1}}})");
    Managers::Deck()->MinDeckCards = 2;
    screen_->InitializeScrollers(true);
    // Unit 2 is in the collection, whose list reads the inventory.
    CardInfoPopup* details = OpenDetails(2);
    ASSERT_NE(details, nullptr);
    EXPECT_FALSE(details->MaxUpgradeButton->activeSelf()) << "fusion-ready";
    EXPECT_EQ(details->UpgradeCostTexts[0]->text(), "");
    ASSERT_TRUE(Tap(std::string(kDetails) + "/UpgradeContainer/UpgradeButton"));
    UpgradeCardPopup* upgrade = Upgrade(*details);
    ASSERT_NE(upgrade, nullptr);
    ASSERT_TRUE(Tap("/V2Container/UpgradeCardPopup/UIContainer/FuseButton"));
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("startFusion").empty(); }));
    EXPECT_EQ(server_->RequestsFor("startFusion")[0].FormValue("components"), "[2,1]");
    ASSERT_TRUE(RunUntil([] { return !Managers::Deck()->GetCard(UnitIndex(2)).has_value(); }));
    EXPECT_EQ(Managers::Deck()->GetCard(UnitIndex(1))->Level, 6);
    ASSERT_NO_FATAL_FAILURE(CloseUpgrade(*upgrade));

    // A free foil of Ada, fused onto unit 1. Each strip keeps a details popup of its own, so the
    // deck's is reached through its object rather than by path.
    Feed(R"({"free_foils": [{"unit_id": 101, "level": 1, "foil_id": 3, "is_foil": true}]})");
    ASSERT_TRUE(Managers::Deck()->GetFoilByCardId(101).has_value());
    details = OpenDetails(1);
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->ShowingFoilFusion());
    EXPECT_TRUE(details->_foilFusionButton->activeInHierarchy());
    details->ShowFoilFusionPopup();
    upgrade = Upgrade(*details);
    ASSERT_NE(upgrade, nullptr);
    EXPECT_TRUE(upgrade->IsFoilFusion());
    upgrade->OnNormalUpgradeCard();
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("applyFoil").empty(); }));
    const auto foil = server_->RequestsFor("applyFoil")[0];
    EXPECT_EQ(foil.FormValue("foil_id"), "3");
    EXPECT_EQ(foil.FormValue("unit_index"), "1");
}

TEST_F(UpgradeSectionClient, UncraftedMythic_IsCraftedFromItsDetails) {
    // The fixture's uncrafted mythic on the mythics tab, with enough fragments (24 of 20) and coins.
    auto* editor = engine::GameObject::FindObjectOfType<DeckEditorPopup>();
    ASSERT_NE(editor, nullptr);
    editor->OnLowerTabChange(DeckEditorPopup::MYTHICS_TAB);
    const std::string card = std::string(kEditor) + "/LibraryPanel/MythicsTabContents/MythicsScroller/MythicsScroller Card 0";
    ASSERT_TRUE(Tap(card));
    CardInfoPopup* details = editor->MythicsScroller->InfoPopup();
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(RunUntil([details] { return details->State == Popup::TState::Visible; }));
    ASSERT_TRUE(details->CardData()->IsUncrafted);
    EXPECT_EQ(details->CardData()->Fragments, 24);
    EXPECT_EQ(details->UpgradeButtonTexts[0]->text(), "Craft");
    EXPECT_EQ(details->UpgradeCostTexts[0]->text(), "1000");
    const int coins = Managers::Player()->SoftCurrency();
    // The server's answer with what the crafting changed: the new unit, 20 fragments and 1000
    // coins spent.
    nlohmann::ordered_json init = MergedInitJson();
    nlohmann::ordered_json reply = {{"result", true}, {"message", "craftMythicCard"}};
    reply["user_units"] = init["user_units"];
    reply["user_units"]["30"] = {{"unit_id", 10501}, {"unit_index", 30}, {"level", 1}};
    reply["user_items"] = init["user_items"];
    for (auto& item : reply["user_items"])
        if (item["id"] == 10501) item["number"] = 4;
    reply["user_data"] = init["user_data"];
    reply["user_data"]["money"] = coins - 1000;
    server_->SetReply("craftMythicCard", fixture::FixtureReply::Text(reply.dump()));
    ASSERT_TRUE(Tap(std::string(kDetails) + "/UpgradeContainer/UpgradeButton"));
    CraftCardPopup* craft = details->CraftCardPopup();
    ASSERT_NE(craft, nullptr);
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("craftMythicCard").empty(); }));
    EXPECT_EQ(server_->RequestsFor("craftMythicCard")[0].FormValue("card_id"), "10501");
    ASSERT_TRUE(Tap("/V2Container/CraftCardPopup/ContinueButton"));
    ASSERT_TRUE(RunUntil([craft] { return craft->State == Popup::TState::Hidden; }));
    EXPECT_TRUE(craft->cardCrafted);
    // The reply's new unit, fragments and coins.
    ASSERT_TRUE(Managers::Deck()->GetCard(UnitIndex(30)).has_value());
    EXPECT_EQ(Managers::Player()->SoftCurrency(), coins - 1000);
    EXPECT_FALSE(details->CardData()->IsUncrafted);
    EXPECT_EQ(details->CardData()->Fragments, 4);
    EXPECT_EQ(details->UpgradeButtonTexts[0]->text(), "Upgrade");
    // The editor saves and lays its lists out again: the mythics tab shows the card again, now
    // crafted, and the new unit is an ordinary card of the collection, no leader.
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("setDeckUnits").empty(); }));
    std::shared_ptr<ServiceCardData> listed;
    EXPECT_TRUE(RunUntil([editor, &listed] {
        for (CardView* view : editor->MythicsScroller->CardViews())
            if (view->gameObject().activeInHierarchy() && view->CardData() && view->CardData()->CardID == 10501) {
                listed = view->CardData();
                return true;
            }
        return false;
    })) << "the crafted card is left hidden in its list";
    EXPECT_EQ(editor->MythicsScroller->Count(), 1);
    ASSERT_TRUE(listed);
    EXPECT_FALSE(listed->IsUncrafted) << "the mythics tab shows the crafted card uncrafted again";
    EXPECT_FALSE(listed->IsCommander());
    const auto owned = Managers::Deck()->GetCardsInInventory();
    EXPECT_TRUE(std::any_of(owned.begin(), owned.end(), [](const auto& card) { return card.UnitId == 10501; }))
        << "the crafted unit is missing from the collection's cards";
}

}  // namespace
