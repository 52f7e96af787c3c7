// The running client's own wiring after a real start-up against the fixture server: every slot
// through which a lower folder reaches a higher one is filled, and the records answer through the
// managers the composition root started.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "ClientFixture.h"
#include "FixtureReplies.h"
#include "RegistryFixture.h"
#include "battle/CombatManager.h"
#include "campaign/BossSelectPopup.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardView.h"
#include "cardviews/LeaderInfoPopup.h"
#include "core/AbstractManagers.h"
#include "core/InterfaceSlots.h"
#include "core/Managers.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "events/LTEManager.h"
#include "guild/GuildManager.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "records/EventEffectCards.h"
#include "records/IStoreCatalog.h"
#include "records/ServiceCombatData.h"
#include "records/ServiceStoreItemData.h"
#include "records/StoreOfferContents.h"
#include "state/CardManager.h"
#include "state/DeckManager.h"
#include "store/StoreManager.h"
#include "ui/ScreenManager.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using ClientWiring = ClientFixture;

void Dispatch(const std::string& reply) {
    auto tree = VyxCore::Data::JSONObject::FromText(reply, false);
    VyxCore::AbstractManagers::DispatchAPIResponse(*tree);
}

TEST_F(ClientWiring, InterfaceSlots_EveryOneIsFilledByTheStartup) {
    for (InterfaceSlotBase* slot : InterfaceSlots::All()) slot->Clear();
    ASSERT_FALSE(InterfaceSlots::Empty().empty());
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    EXPECT_THAT(InterfaceSlots::Empty(), IsEmpty());
}

TEST_F(ClientWiring, MissionDetails_TheRewardCardAndTheLeaderOpenTheirDetailPopups) {
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    IMissionDetails* details = IMissionDetails::Current();
    ASSERT_NE(details, nullptr);
    engine::GameObject& portrait = engine::GameObject::Create("Portrait");
    details->ShowLeaderInfo(1006, 3, portrait);
    LeaderInfoPopup* leader = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        leader = engine::GameObject::FindObjectOfType<LeaderInfoPopup>();
        return leader && leader->State == Popup::TState::Visible;
    }));
    EXPECT_FALSE(leader->ShowLevel) << "no level control from the mission popup";
    ASSERT_NE(leader->CardData(), nullptr);
    EXPECT_EQ(leader->CardData()->CardID, 1006);
    EXPECT_EQ(leader->CardData()->Level, 3);
    EXPECT_EQ(leader->SourceIsland(), &portrait);
    leader->Hide();

    CardView* card = CardView::instantiateCard(std::make_shared<ServiceCardData>(101, 2), CardView::CardStatus::ui, 0);
    ASSERT_NE(card, nullptr);
    details->ShowRewardCard(*card);
    CardInfoPopup* info = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        info = engine::GameObject::FindObjectOfType<CardInfoPopup>();
        return info && info->State == Popup::TState::Visible;
    }));
    EXPECT_TRUE(info->IsRewardCard);
}

TEST_F(ClientWiring, Records_AnswerThroughTheStartedManagers) {
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());

    // A store item by id, through the records' own slot.
    ASSERT_NE(IStoreCatalog::Current(), nullptr);
    const auto offer = IStoreCatalog::Current()->GetStoreItemByID(302);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer, Managers::Store()->GetStoreItemByID(302));
    EXPECT_EQ(IStoreCatalog::Current()->GetStoreItemByID(999), nullptr);

    // The random-card tile names the rarity as the card manager does.
    ASSERT_NE(offer->Contents, nullptr);
    const auto& tiles = offer->Contents->GetRewardList();
    const auto random = std::find_if(tiles.begin(), tiles.end(), [](const StoreItemReward& tile) {
        return tile.Type == RewardType::RandomCard;
    });
    ASSERT_NE(random, tiles.end());
    EXPECT_EQ(random->Name, "Lvl. 1 Rare+ ");

    // The brawl's effect is the battle manager's definition, whose skill names the cards it helps.
    const auto brawl = Managers::Events()->GetEvent(17);
    ASSERT_NE(brawl, nullptr);
    std::vector<int> helped;
    for (const auto& card : EventEffectCards::GetBGEAffectedCards(*brawl)) helped.push_back(card->ID);
    EXPECT_EQ(helped, std::vector<int>{102});

    // The card manager asks the arena and events managers.
    const CardManager& cards = *Managers::Card();
    EXPECT_TRUE(cards.IsCommanderUnlocked(1005));
    EXPECT_FALSE(cards.IsCommanderUnlocked(1006));
    EXPECT_EQ(cards.GetClashCardsIDs(), (std::vector<int>{101, 103}));
}

TEST_F(ClientWiring, Decks_CombosOfTheCurrentDeckAndTheDefenseDecks) {
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    DeckManager& decks = *Managers::Deck();
    // Result card, the two copies' unit indexes and whether the player owns the combo card.
    using Row = std::tuple<int, int, int, bool>;
    const auto combos = [&decks] {
        std::vector<Row> rows;
        for (const Combo& combo : decks.CalculateTotalCombosInCurrentDeck())
            rows.emplace_back(combo.resultCardID, combo.comboCard1UID.RawValue(),
                              combo.comboCard2UID.RawValue(), combo.researched);
        return rows;
    };
    // Ada (1), Bo (3) and Cy (4): Ada makes a combo with each, Bo and Cy none.
    EXPECT_EQ(combos(), (std::vector<Row>{{4100, 1, 3, true}, {4102, 1, 4, false}}));
    // Two copies of Ada: the recipe once for each pair that forms it, in deck order.
    Dispatch(R"({"user_decks":[{"deck_id":1,"name":"Main","units":[{"unit_id":101,"unit_index":2,"level":1},)"
             R"({"unit_id":102,"unit_index":3,"level":2},{"unit_id":101,"unit_index":1,"level":1}]}]})");
    EXPECT_EQ(combos(), (std::vector<Row>{{4100, 2, 3, true}, {4100, 3, 1, true}}));

    ASSERT_NE(decks.CurrentSiegeDefenseDeck(), nullptr);
    EXPECT_EQ(decks.CurrentSiegeDefenseDeck()->DeckID, 1);
    EXPECT_EQ(decks.CurrentRumbleDefenseDeck(), nullptr);
    Dispatch(R"({"user_deck_types":{"1":1,"2":1}})");
    ASSERT_NE(decks.CurrentRumbleDefenseDeck(), nullptr);
    EXPECT_EQ(decks.CurrentRumbleDefenseDeck()->DeckID, 1);
}

TEST_F(ClientWiring, PlainRecords_KeepTheirOtherMembersWhenOneIsNullOrMistyped) {
    // As in a fresh process: the root installs the converters when the boot scene has loaded.
    JsonConverterSetup::RestoreSerializerDefaults();
    engine::LogCapture log;
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());

    Dispatch(R"({"card_data":{"101":{"id":101,"name":"Ada","rarity":2,"desc":null,"release_time":"soon"},)"
             R"("102":{"id":102,"name":"Bo","rarity":3}}})");

    const auto ada = Managers::Card()->GetCardByID(101);
    ASSERT_NE(ada, nullptr);
    EXPECT_EQ(ada->Name(), "Ada");
    EXPECT_EQ(ada->Rarity, 2);
    EXPECT_EQ(ada->ReleaseTime, 0);
    ASSERT_NE(Managers::Card()->GetCardByID(102), nullptr);
    EXPECT_TRUE(log.Contains("release_time"));
    EXPECT_FALSE(log.Contains("desc"));
}

TEST_F(ClientWiring, InterruptedBattle_AsksToResumeAndEitherAnswerReachesAFirstScreen) {
    nlohmann::ordered_json init = MergedInitJson();
    init["active_battle_data"] = {{"battle_id", 9}, {"host_id", 100001}};
    server_->SetReply("init", fixture::FixtureReply::Text(init.dump()));
    server_->SetReply("forfeitBattle",
                      fixture::FixtureReply::Text(R"({"result":true,"battle_data":{"battle_id":9,)"
                                                  R"("rewards":{"gold":150}}})"));
    struct Case {
        const char* name;
        const char* button;
        const char* screen;
        std::size_t forfeits;
    };
    for (const Case& c :
         {Case{"resume", "/V2Container/ResumeBattlePopup/ActionButton", "CombatScreen", 0},
          Case{"surrender", "/V2Container/ResumeBattlePopup/CancelButton", "HomeScreen", 1}}) {
        SCOPED_TRACE(c.name);
        StartProcess();
        ASSERT_TRUE(RunUntil([] { return engine::Ui::IsShown("/V2Container/ResumeBattlePopup"); }));
        EXPECT_EQ(engine::Ui::LabelText("/V2Container/ResumeBattlePopup/Title"), "Resume Battle?");
        EXPECT_EQ(engine::Ui::LabelText("/V2Container/ResumeBattlePopup/Message"),
                  "Would you like to resume your last battle?");
        EXPECT_EQ(engine::Ui::LabelText("/V2Container/ResumeBattlePopup/ActionButton"), "Resume");
        EXPECT_EQ(engine::Ui::LabelText("/V2Container/ResumeBattlePopup/CancelButton"), "Surrender");
        EXPECT_TRUE(FirstScreen().empty());

        ASSERT_TRUE(engine::Ui::Click(c.button));
        ASSERT_TRUE(BootToFirstScreen());
        EXPECT_EQ(FirstScreen(), c.screen);
        EXPECT_TRUE(RunUntil([] { return !engine::Ui::IsShown("/V2Container/ResumeBattlePopup"); }));
        CombatManager& combat = *Managers::Combat();
        if (c.forfeits == 0) {
            // The combat screen took the interrupted battle as the current one.
            EXPECT_TRUE(RunUntil([&combat] { return combat.CombatData != nullptr; }));
            ASSERT_NE(combat.CombatData, nullptr);
            EXPECT_EQ(combat.CombatData->BattleID, 9);
            EXPECT_EQ(combat.PrevBattleData, nullptr);
        } else {
            // The surrendered battle's rewards show on the home screen, once it has loaded.
            EXPECT_TRUE(RunUntil([] {
                return engine::Ui::IsShown("/V2Container/RewardPopup") && !Managers::Screen()->IsLoading();
            }));
            EXPECT_EQ(Managers::Screen()->CurrentScreen(), TScreen::Home);
            EXPECT_FALSE(Managers::Screen()->IsLoading());
            ASSERT_NE(combat.CombatData, nullptr);
            EXPECT_TRUE(combat.CombatData->HasRewards);
        }
        EXPECT_EQ(server_->RequestsFor("forfeitBattle").size(), c.forfeits);
        EndProcess();
        server_->ClearRequests();
    }
}

// A manager that starts without filling its slots leaves those slots, and only those, empty.
class SilentGuildManager : public GuildManager {
  public:
    void Startup() override { _status = TManagerStatus::Started; }
};

using RegistrySlots = RegistryFixture;

TEST_F(RegistrySlots, AManagerThatDoesNotRegisterLeavesItsSlotEmptyByName) {
    RegistryObject().AddComponent<SilentGuildManager>();
    CreateRegistry();
    ASSERT_TRUE(StepUntilReady());
    EXPECT_THAT(InterfaceSlots::Empty(), ElementsAre("IGuildIconCatalog", "IHomeGuild", "IHomeGuilds"));
}

}  // namespace
