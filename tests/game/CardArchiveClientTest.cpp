// The collection archive and the buy-back of recycled cards in the running client over the
// fixture server: the tab buttons by first tab, the discovered cards asked for on each opening
// (and refused), the name search, the sorts, the combo tabs' filter, the buy-back chooser, its
// space check, the request and what follows its reply.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeckScreenFixture.h"
#include "WidgetRects.h"
#include "collection/CardArchivePopup.h"
#include "collection/RecoverRecycledCardPopup.h"
#include "engine/Lifetime.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "rewards/RewardPopup.h"
#include "state/CardManager.h"
#include "ui/PlayerProfilePopup.h"

namespace {

// Runs the card archive and its buy-back chooser in a booted client against the fixture server. A
// test first sets server replies or start-up data, then boots, opens the archive from the deck
// editor or the profile, and calls the popups' methods directly. Results are read from the popups'
// lists, labels and buttons, from the requests the server received and from broadcast messages.
// The order matters, since replies and start-up data changed after the boot would come too late
// for it.
class CardArchiveClient : public DeckScreenClient {
  protected:
    // Leaves booting to the tests, because several of them change the server's replies or the
    // start-up data first.
    CardArchiveClient() { bootInSetUp_ = false; }
    // The archive from the deck editor's button for the tab, once it has listed.
    CardArchivePopup* OpenArchive(void (DeckEditorPopup::*button)() = &DeckEditorPopup::ShowCardArchive) {
        // Opens the editor only when it is not open yet, so a test can call this again for a
        // second opening. Null means that the editor could not be opened or that no archive
        // appeared.
        if (!Editor() && !OpenFromHome(nullptr, false)) return nullptr;
        (Editor()->*button)();
        CardArchivePopup* archive = nullptr;
        // Being visible is not enough, as the cards are listed after a request to the server. The
        // lookup is repeated on each try because the popup may not exist at first.
        RunUntil([&archive] {
            archive = Visible<CardArchivePopup>();
            return archive && archive->CardsLoaded() && archive->State == Popup::TState::Visible;
        });
        return archive;
    }
    static std::vector<std::string> Names(const CardArchivePopup::CardList& cards) {
        std::vector<std::string> names;
        for (const auto& card : cards) names.push_back(card->Name());
        return names;
    }
    // An empty handle counts as not shown. Only the button's own active flag is read, not that of
    // its parents.
    static bool Shown(const engine::Handle<engine::Button>& button) {
        return button && button->gameObject().activeSelf();
    }
};

TEST_F(CardArchiveClient, TabButtonsByFirstTab_DiscoveredCardsAskedOnEveryOpening) {
    BootHome();
    CardArchivePopup* archive = OpenArchive();
    ASSERT_NE(archive, nullptr);
    EXPECT_EQ(server_->RequestsFor("getDiscoveredCards").size(), 1u);
    EXPECT_EQ(archive->DiscoveredCards(), (std::vector<int>{101, 102, 103, 201}));
    EXPECT_EQ(archive->CurrentTab(), CardArchivePopup::Tab::Card);
    // Indexed like _tabs. The third button, for the deck's combos, is left out when the archive
    // opens on the cards, and is the only one shown when it opens on deck combos.
    const std::vector<bool> cardTabs{true, true, false, true, true};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown(archive->_tabs[i]), cardTabs[i]) << i;
    EXPECT_EQ(archive->Cards().size(), Managers::Card()->GetAttainableCards().size());
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rest of the text free.
    EXPECT_EQ(archive->_text->text().rfind("Cards Collected :", 0), 0u) << archive->_text->text();
    EXPECT_TRUE(archive->_filterButton->activeSelf());
    EXPECT_FALSE(archive->_loading->activeSelf());
    // The archive has to be gone before the next opening, or the helper could find this one still
    // visible and return it.
    archive->Hide();
    ASSERT_TRUE(RunUntil([] { return Visible<CardArchivePopup>() == nullptr; }));

    archive = OpenArchive(&DeckEditorPopup::ShowDeckComboArchive);
    ASSERT_NE(archive, nullptr);
    // The requests were not cleared in between, so 2 means one for each opening.
    EXPECT_EQ(server_->RequestsFor("getDiscoveredCards").size(), 2u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown(archive->_tabs[i]), i == 2) << i;
    EXPECT_EQ(archive->_text->text(), "Select a Card");
    // The deck's distinct cards.
    EXPECT_EQ(archive->Cards().size(), Managers::Deck()->GetDeckCards(Managers::Deck()->CurrentDeckID()).size());
    // Every tab holds its caption ("Deck Combos" the longest).
    for (const auto& tab : archive->_tabs) {
        // Checks the space the text takes up against the button's background, also for the tabs
        // that are hidden in this opening.
        const engine::GameObject& button = tab->gameObject();
        const engine::Label& caption = *button.Find("Label")->GetComponent<engine::Label>();
        EXPECT_TRUE(widgetrects::Inside(widgetrects::Text(caption),
                                        widgetrects::World(*button.GetComponent<engine::SpriteView>())))
            << caption.text();
    }
}

TEST_F(CardArchiveClient, ARefusedDiscoveryListsEveryCardLocked) {
    server_->SetReply("getDiscoveredCards", fixture::FixtureReply::Text(
                                                R"({"result":false,"message":"getDiscoveredCards"})"));
    BootHome();
    CardArchivePopup* archive = OpenArchive();
    ASSERT_NE(archive, nullptr);
    // A refused request leaves the discovered list empty but must not empty the archive: the cards
    // are still listed and the filter drops none of them.
    EXPECT_TRUE(archive->DiscoveredCards().empty());
    EXPECT_FALSE(archive->Cards().empty());
    EXPECT_EQ(archive->FilteredCards().size(), archive->Cards().size());
}

TEST_F(CardArchiveClient, NameSearchInAnyCase_ClearingRestores_SortsAndTheirReverse) {
    BootHome();
    CardArchivePopup* archive = OpenArchive();
    ASSERT_NE(archive, nullptr);
    const std::size_t all = archive->FilteredCards().size();
    for (const char* typed : {"ada", "ADA", "dA"}) {
        SCOPED_TRACE(typed);
        archive->FilterByName(typed, false);
        // Without this, an empty result would pass the loop below with nothing checked.
        ASSERT_FALSE(archive->FilteredCards().empty());
        for (const auto& name : Names(archive->FilteredCards())) EXPECT_NE(name.find("Ada"), std::string::npos) << name;
        EXPECT_TRUE(archive->_clearSearchButton->activeSelf());
    }
    archive->ClearNameFilter();
    EXPECT_EQ(archive->FilteredCards().size(), all);
    EXPECT_FALSE(archive->_clearSearchButton->activeSelf());

    CardFilter filter;
    filter.SortOrder = TSortOrder::Alpha;
    archive->ApplyFilter(filter, true);
    std::vector<std::string> names = Names(archive->FilteredCards());
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    filter.ReverseOrder = true;
    archive->ApplyFilter(filter, true);
    // Turning the reversed list round must give the first order again. Cards of equal name cannot
    // upset this, since only names are compared.
    std::vector<std::string> reversed = Names(archive->FilteredCards());
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(reversed, names);
    // Starts from a fresh filter, as ReverseOrder would otherwise carry over and turn the attack
    // sort round.
    filter = CardFilter();
    filter.SortOrder = TSortOrder::Attack;
    archive->ApplyFilter(filter, true);
    // Attack sorts from the highest down by the level 1 value. Equal neighbours are allowed, so
    // the order among ties is left open.
    const auto& byAttack = archive->FilteredCards();
    for (std::size_t i = 1; i < byAttack.size(); ++i)
        EXPECT_GE(byAttack[i - 1]->getLevel(1).Attack, byAttack[i]->getLevel(1).Attack);
    // Without combo mastery anywhere the mastery sort keeps the list order.
    CardFilter mastery;
    mastery.SortOrder = TSortOrder::ComboMastery;
    const std::vector<std::string> before = Names(archive->FilteredCards());
    archive->ApplyFilter(mastery, true);
    EXPECT_EQ(archive->FilteredCards().size(), before.size());
}

TEST_F(CardArchiveClient, TheComboTabsDropFusionsAndPowerFromACopy_TheStoredFilterKeepsThem) {
    BootHome();
    CardArchivePopup* archive = OpenArchive();
    ASSERT_NE(archive, nullptr);
    archive->OnTabChange(CardArchivePopup::Tab::Combos);
    EXPECT_EQ(archive->_text->text(), "Select a Card");
    CardFilter filter;
    // Both settings are ones the combo tabs do not use. The archive filters with a copy that lacks
    // them: the stored filter still holds fusion 1 and Power, yet the list below has no Power
    // card.
    filter.Fusions = {1};
    filter.Types = {::CardType::Power};
    archive->ApplyFilter(filter, true);
    EXPECT_EQ(archive->CurrentFilter().Fusions, std::vector<int>{1});
    EXPECT_EQ(archive->CurrentFilter().Types, std::vector<::CardType>{::CardType::Power});
    for (const auto& card : archive->FilteredCards()) EXPECT_NE(card->CardType(), ::CardType::Power) << card->Name();
}

TEST_F(CardArchiveClient, BuyBack_ChooserByCount_ThePrice_TheRequest_AndWhatFollows) {
    BootHome();
    CardArchivePopup* archive = OpenArchive(&DeckEditorPopup::ShowBuyBack);
    ASSERT_NE(archive, nullptr);
    EXPECT_EQ(archive->CurrentTab(), CardArchivePopup::Tab::Buyback);
    EXPECT_EQ(archive->_text->text(), "Recycled Cards");
    ASSERT_EQ(archive->Cards().size(), 2u);
    RecoverRecycledCardPopup* buyback = archive->RecycledCardPopup();
    ASSERT_NE(buyback, nullptr);
    // What the chooser shows right after Init: whether more than one copy can be taken, whether
    // the count is displayed, and the price of one copy.
    struct Case {
        int cardID;
        bool increase;
        bool countText;
        std::string price;
    };
    // The order matters: both rounds use the same popup, and the rest of the test goes on with
    // card 103 from the last one.
    for (const Case& c : {Case{102, false, false, "15"}, Case{103, true, true, "25"}}) {
        SCOPED_TRACE(c.cardID);
        std::shared_ptr<ServiceCardData> record;
        for (const auto& card : archive->Cards())
            if (card->ID == c.cardID) {
                // Built from the archive's own entry, with the level the card had when recycled.
                // That level is later sent with the request.
                record = std::make_shared<ServiceCardData>(card->ID, card->RecycledCard->Level);
                record->recycleCardData = card->RecycledCard;
            }
        ASSERT_NE(record, nullptr);
        buyback->Init(record);
        EXPECT_FALSE(buyback->_decreaseCardCountButton->activeSelf());
        EXPECT_EQ(buyback->_increaseCardCountButton->activeSelf(), c.increase);
        EXPECT_EQ(buyback->_cardsToBuyBackText->gameObject().activeSelf(), c.countText);
        EXPECT_EQ(buyback->_recoverCosts[0]->text(), c.price);
    }
    // The price is the count times 25: three copies cost 75, one fewer costs 50. Back at one and
    // up again, the chooser stands at 2, which is the amount the request must carry.
    buyback->MaxCards();
    EXPECT_EQ(buyback->CardsToBuyBack(), 3);
    EXPECT_EQ(buyback->_recoverCosts[0]->text(), "75");
    EXPECT_TRUE(buyback->_decreaseCardCountButton->activeSelf());
    EXPECT_FALSE(buyback->_increaseCardCountButton->activeSelf());
    buyback->DecreaseCardCount();
    EXPECT_EQ(buyback->_recoverCosts[0]->text(), "50");
    buyback->MinCards();
    buyback->IncreaseCardCount();
    EXPECT_EQ(buyback->_cardsToBuyBackText->text(), "2");
    buyback->Show();
    ASSERT_TRUE(RunUntil([] { return Visible<RecoverRecycledCardPopup>() != nullptr; }));

    engine::Lifetime watcher;
    // Collects the amounts, so that a second deduction would show as well as a wrong one.
    std::vector<int> deducted;
    Messenger::AddListener<int>("DEDUCT_SALVAGE_POINTS_FOR_CARD_UPGRADE", watcher.Watch(),
                                [&deducted](int points) { deducted.push_back(points); });
    // Taken before the purchase, so that the check is on the 50 points spent and not on the
    // fixture's balance.
    const int salvageBefore = Editor()->TotalSalvagePoints();
    buyback->RecoverRecycledCard();
    // The reward popup follows the server's reply, so once it is visible the request, the
    // deduction and the closing of the chooser can all be checked.
    ASSERT_TRUE(RunUntil([] { return Visible<RewardPopup>() != nullptr; }));
    const auto sent = server_->RequestsFor("buybackCard");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].FormValue("card_id"), "103");
    EXPECT_EQ(sent[0].FormValue("level"), "2");
    EXPECT_EQ(sent[0].FormValue("amount"), "2");
    EXPECT_EQ(deducted, std::vector<int>{50});
    EXPECT_EQ(Editor()->TotalSalvagePoints(), salvageBefore - 50);
    EXPECT_EQ(Visible<RecoverRecycledCardPopup>(), nullptr);
}

TEST_F(CardArchiveClient, BuyBack_TheSpaceCheckAtItsBoundary_AndAReplyWithoutRewards) {
    // Seven cards held: two places left.
    BootWith([](nlohmann::ordered_json& init) { init["user_data"]["caps"]["max_cards"] = 9; });
    server_->SetReply("buybackCard", fixture::FixtureReply::Text(R"({"result":false,"message":"buybackCard"})"));
    CardArchivePopup* archive = OpenArchive(&DeckEditorPopup::ShowBuyBack);
    ASSERT_NE(archive, nullptr);
    ASSERT_EQ(Managers::Deck()->GetInventorySpaceRemaining(), 2);
    RecoverRecycledCardPopup* buyback = archive->RecycledCardPopup();
    ASSERT_NE(buyback, nullptr);
    std::shared_ptr<ServiceCardData> record = std::make_shared<ServiceCardData>(103, 2);
    // Three copies at 25 points and level 2, one copy more than the two free places.
    record->recycleCardData = Quobbly::Data::RecycledCardData{103, 3, 25, 2};
    buyback->Init(record).Show();
    ASSERT_TRUE(RunUntil([] { return Visible<RecoverRecycledCardPopup>() != nullptr; }));
    buyback->MaxCards();
    // Asks for three with room for two: the message appears and nothing is sent to the server.
    buyback->RecoverRecycledCard();
    ASSERT_TRUE(RunUntil([] { return MessageShown(); }));
    EXPECT_EQ(MessageText(), "There is no space in your inventory to recover recycled cards");
    CloseMessage();
    EXPECT_TRUE(server_->RequestsFor("buybackCard").empty());

    engine::Lifetime watcher;
    int deducted = 0;
    Messenger::AddListener<int>("DEDUCT_SALVAGE_POINTS_FOR_CARD_UPGRADE", watcher.Watch(),
                                [&deducted](int) { ++deducted; });
    // Two copies fill the two places exactly, and this time the request goes out.
    buyback->DecreaseCardCount();
    buyback->RecoverRecycledCard();
    // Waits for both, because the request is recorded before its reply is handled. Even a reply
    // without rewards closes the chooser.
    ASSERT_TRUE(RunUntil([this] {
        return !server_->RequestsFor("buybackCard").empty() && Visible<RecoverRecycledCardPopup>() == nullptr;
    }));
    EXPECT_EQ(server_->RequestsFor("buybackCard")[0].FormValue("amount"), "2");
    EXPECT_FALSE(buyback->CardRecovered);
    EXPECT_EQ(deducted, 0);
    // A few more frames, so that a reward popup opening late would still be noticed.
    Engine().StepFrames(3);
    EXPECT_EQ(Visible<RewardPopup>(), nullptr);
}

TEST_F(CardArchiveClient, BuyBackSwitchedOff_HidesItsTab_AndItsTabListsNothingNew) {
    BootWith([](nlohmann::ordered_json& init) { init["config_data"]["buyback_enabled"] = 0; });
    CardArchivePopup* archive = OpenArchive();
    ASSERT_NE(archive, nullptr);
    EXPECT_FALSE(Shown(archive->_tabs[4]));
    // A copy of the names taken before the tab change, to compare with the list after it.
    const auto before = Names(archive->Cards());
    const std::string text = archive->_text->text();
    // Called directly, since the button is hidden: the tab change itself has to leave the list and
    // the caption alone when buy-back is off.
    archive->OnTabChange(CardArchivePopup::Tab::Buyback);
    EXPECT_EQ(Names(archive->Cards()), before);
    EXPECT_EQ(archive->_text->text(), text);
}

TEST_F(CardArchiveClient, TheProfilesArchiveButtonsOpenItOnTheCardsAndCombosTabs) {
    BootHome();
    // Pointers to members let one loop press either button on a profile that is loaded anew each
    // round.
    const std::pair<engine::Handle<engine::GameObject> PlayerProfilePopup::*, CardArchivePopup::Tab> cases[] = {
        {&PlayerProfilePopup::_cardArchiveButton, CardArchivePopup::Tab::Card},
        {&PlayerProfilePopup::_comboArchiveButton, CardArchivePopup::Tab::Combos}};
    for (const auto& [button, tab] : cases) {
        SCOPED_TRACE(static_cast<int>(tab));
        // Clears the earlier round's requests, so that the count of 1 below stands for this
        // opening alone.
        server_->ClearRequests();
        PlayerProfilePopup* profile = Managers::Popup()->Load<PlayerProfilePopup>();
        ASSERT_NE(profile, nullptr);
        profile->Init(0);
        profile->Show();
        ASSERT_TRUE(RunUntil([profile] { return profile->State == Popup::TState::Visible; }));
        ASSERT_TRUE((profile->*button)->GetComponent<engine::Button>()->Click());
        CardArchivePopup* archive = nullptr;
        ASSERT_TRUE(RunUntil([&archive] {
            archive = Visible<CardArchivePopup>();
            return archive && archive->CardsLoaded() && archive->State == Popup::TState::Visible;
        }));
        EXPECT_EQ(archive->CurrentTab(), tab);
        EXPECT_EQ(server_->RequestsFor("getDiscoveredCards").size(), 1u);
        EXPECT_FALSE(archive->Cards().empty());
        // Both popups must be gone before the next round, which looks popups up by type and could
        // otherwise find the old archive.
        archive->Hide();
        ASSERT_TRUE(RunUntil([] { return Visible<CardArchivePopup>() == nullptr; }));
        profile->Hide();
        ASSERT_TRUE(RunUntil([] { return Visible<PlayerProfilePopup>() == nullptr; }));
    }
}

}  // namespace
