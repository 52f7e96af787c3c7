// The leader strip and the leader select popup in the running client after a real start-up: the
// strip's order, places and lock states, its scroll to a new leader, choosing a leader (on the
// client at once, "setDeckCommander" once on hide unless the opener switched it off), the locked
// preview, the level browsing highlights and buying a leader.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "arena/PvPSceneController.h"
#include "cardviews/CardInfoPopup.h"
#include "records/TutorialStepData.h"
#include "core/AbstractManagers.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "heroes/LeaderList.h"
#include "heroes/LeaderSelectPopup.h"
#include "net/JSONObject.h"
#include "records/Card.h"
#include "state/DeckManager.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"

namespace {

// A reply's members handed to every manager, as the transport hands a reply on.
void Feed(const std::string& json) {
    // Parsing and dumping first makes a slip in a test's literal throw here instead of reaching
    // the client as a broken reply. ASSERT_TRUE in this void helper ends only Feed: the calling
    // test is marked failed but runs on.
    auto tree = VyxCore::Data::JSONObject::FromText(nlohmann::json::parse(json).dump(), false);
    ASSERT_TRUE(tree);
    VyxCore::AbstractManagers::DispatchAPIResponse(*tree);
}

// Level 3 gives {"pvp_data":{"rank":1,"level":3}}; rank stays at 1 so that only the level differs
// between cases. A strip that is already built needs UpdateLeaders or Build afterwards to take the
// new level into its tiles.
void FeedPvPLevel(int level) { Feed(R"({"pvp_data":{"rank":1,"level":)" + std::to_string(level) + "}}"); }

// The player's leaders: Loam as in the start-up reply and Ash, unlocked at level 2.
constexpr const char* kAshOwned =
    R"({"user_heroes":[{"unit_id":1005,"unit_index":5,"level":1,"unlocked":1},)"
    R"({"unit_id":1006,"level":1,"unlocked":0},{"unit_id":1011,"unit_index":11,"level":2,"unlocked":1}]})";

// Keeps the order of the cards, so comparing the result with a list of ids checks the sort as well
// as the selection.
std::vector<int> CardIDs(const std::vector<LeaderList::CardPtr>& cards) {
    std::vector<int> ids;
    for (const auto& card : cards) ids.push_back(card->ID);
    return ids;
}

// Boots the client to the home screen for each test and holds the one popup that Open and Close
// work on. Open has to come before Close, which uses popup_ without a null check.
class LeaderSelectClient : public ClientFixture {
  protected:
    // The "seen" key of leader 1012 goes before the boot, because player prefs could still hold it
    // from an earlier run and its tile would then show no "new" badge. The listener is added after
    // the boot, so deckUpdates_ leaves out updates broadcast during start-up.
    void SetUp() override {
        ClientFixture::SetUp();
        engine::PlayerPrefs::DeleteKey("HeroSeen_1012");
        BootHome();
        Messenger::AddListener("DECK_UPDATED", listening_.Watch(), [this] { ++deckUpdates_; });
    }
    // The listener's callback writes to this fixture, so it is ended first, before the base class
    // takes the client down.
    void TearDown() override {
        listening_.End();
        ClientFixture::TearDown();
    }
    // Loads the popup on the first call and shows the same object again on later ones, which is
    // why it must survive hiding. Returns null when loading fails; a function with a return value
    // can't use ASSERT, so each test checks the pointer itself.
    LeaderSelectPopup* Open(bool save = true) {
        PopupManager* popups = Managers::Popup();
        if (!popup_) popup_ = popups->Load<LeaderSelectPopup>();
        EXPECT_NE(popup_, nullptr);
        if (!popup_) return nullptr;
        popup_->DontDestroyOnHide = true;
        popup_->Init();
        // Set on each opening, because the flag is back at true after a hide: an earlier
        // Open(false) doesn't carry over to the next one.
        popup_->SaveCommanderOnHide = save;
        popup_->Show();
        EXPECT_TRUE(RunUntil([this] { return popup_->State == Popup::TState::Visible; }));
        return popup_;
    }
    // Waits for the Hidden state, so that a request sent on hide can be checked straight after the
    // call.
    void Close() {
        popup_->Hide();
        ASSERT_TRUE(RunUntil([this] { return popup_->State == Popup::TState::Hidden; }));
    }
    // Null when no message popup is among the visible ones, which lets a RunUntil condition poll
    // it.
    static MessagePopup* ShownMessage() {
        for (Popup* popup : Managers::Popup()->visiblePopups())
            if (auto* message = dynamic_cast<MessagePopup*>(popup)) return message;
        return nullptr;
    }
    // 0 stands for a deck without a leader; no leader in these tests has that id.
    static int DeckLeader() {
        const auto leader = Managers::Deck()->CurrentDeckCommander();
        return leader ? leader->CardID : 0;
    }
    // Collects all the lit tiles and not just the first, so a comparison with {2} also proves that
    // the previous tile went dark.
    static std::vector<int> Highlighted(const LeaderList& list) {
        std::vector<int> lit;
        const auto tiles = list.Leaders();
        for (std::size_t i = 0; i < tiles.size(); ++i)
            if (tiles[i]->IsHighlighted()) lit.push_back(static_cast<int>(i));
        return lit;
    }

    // Not owned here. After the popup object is destroyed this must be set to null, or Open would
    // show a dead object.
    LeaderSelectPopup* popup_ = nullptr;
    engine::Lifetime listening_;
    int deckUpdates_ = 0;
};

TEST_F(LeaderSelectClient, Strip_OrderPlacesAndLockStatesByKindAndPvPLevel) {
    LeaderSelectPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    LeaderList& list = *popup->Leaders;
    const auto tiles = list.Leaders();
    ASSERT_EQ(tiles.size(), 4u);
    // Fen and Ash share an order: the catalogue's order stands between them.
    const std::vector<int> ids{1005, 1006, 1011, 1012};
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tiles[i]->model()->ID, ids[i]);
        EXPECT_EQ(tiles[i]->gameObject().name(), "Leader " + std::to_string(i));
        // The first tile's centre lies at 0.2 + 0.95 = 1.15 and the others follow 2.1 apart: 3.25,
        // 5.35 and 7.45.
        EXPECT_FLOAT_EQ(tiles[i]->transform().localPosition().x, 0.2f + 0.95f + 2.1f * static_cast<float>(i));
        EXPECT_EQ(tiles[i]->level(), 1) << "not owned, or owned at level 1";
        EXPECT_EQ(tiles[i]->gameObject().layer(), Popup::kEnabledLayer);
    }
    EXPECT_EQ(list.UnitIndexOf(0), 5);
    // Tile 1 is leader 1006, which the player doesn't own, so there is no unit index to give.
    EXPECT_EQ(list.UnitIndexOf(1), -1);
    EXPECT_EQ(Highlighted(list), std::vector<int>{0}) << "the current deck's leader";

    struct Case {
        int pvpLevel;
        std::vector<bool> locked;
    };
    // Fen wants PvP level 3, Ash level 1; Myr is a reward leader.
    const Case cases[] = {{0, {false, true, true, true}},
                          {2, {false, true, false, true}},
                          {3, {false, false, false, true}},
                          {50, {false, false, false, true}}};
    // The required level itself is enough: at 2 Ash (1) is open and Fen (3) is not, at 3 both are.
    // Even level 50 leaves Myr locked. The tiles fetched before the loop are read again after each
    // UpdateLeaders, so the update has to change them in place.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pvpLevel);
        FeedPvPLevel(c.pvpLevel);
        list.UpdateLeaders();
        for (std::size_t i = 0; i < tiles.size(); ++i) EXPECT_EQ(tiles[i]->IsLocked(), c.locked[i]) << i;
    }
}

TEST_F(LeaderSelectClient, Strip_StoreOrderIsStableAndAStoreWithoutOrdersKeepsTheCatalogue) {
    struct Case {
        const char* name;
        const char* store;
        std::vector<int> expected;
    };
    // The "all equal" store lists the leaders backwards and still yields 1005 first: ties fall
    // back to the catalogue, not to the store's sequence. In "two pairs" 1006 and 1012 share order
    // 1 and so precede 1005 and 1011 with order 2. Leaders without a store entry are left out, as
    // 1006 is under "no orders".
    const Case cases[] = {
        {"reversed", R"([{"id":1005,"order":4},{"id":1006,"order":3},{"id":1011,"order":2},{"id":1012,"order":1}])",
         {1012, 1011, 1006, 1005}},
        {"all equal", R"([{"id":1012,"order":7},{"id":1011,"order":7},{"id":1006,"order":7},{"id":1005,"order":7}])",
         {1005, 1006, 1011, 1012}},
        {"two pairs", R"([{"id":1005,"order":2},{"id":1006,"order":1},{"id":1011,"order":2},{"id":1012,"order":1}])",
         {1006, 1012, 1005, 1011}},
        {"no orders", R"([{"id":1011},{"id":1005},{"id":1012,"card_id":1012}])", {1005, 1011, 1012}},
        {"no store entry of a leader", R"([{"id":1006,"order":1}])", {1006}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store replaces the previous one whole. The last case therefore leaves a single
        // entry, which the popup opened after the loop shows as one tile.
        Feed(std::string(R"({"hero_store":)") + c.store + "}");
        EXPECT_EQ(CardIDs(LeaderList::OrderedLeaderCards()), c.expected);
    }
    // The popup builds its strip from whatever the store holds.
    LeaderSelectPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Leaders->Leaders().size(), 1u);
}

TEST_F(LeaderSelectClient, Strip_ScrollsToTheLastNewLeaderOnlyWhenTheSecondTileIsUnlocked) {
    // Myr never drops in PvP and was never tapped: its tile shows the "new" badge.
    struct Case {
        const char* name;
        int pvpLevel;
        bool seen;
        float value;
    };
    // The seen case has to stay last: the pref it sets remains for the rest of the loop and would
    // take the badge away from a later case.
    const Case cases[] = {{"second tile unlocked, new badge", 3, false, 1.0f},
                          {"second tile locked", 2, false, 0.0f},
                          {"no new badge", 3, true, 0.0f}};
    LeaderSelectPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    LeaderList& list = *popup->Leaders;
    // A strip narrower than its tiles, so that there is something to scroll.
    list.ScrollPane->SetVisibleLength(4.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FeedPvPLevel(c.pvpLevel);
        if (c.seen) engine::PlayerPrefs::SetInt("HeroSeen_1012", 1);
        // Back to the start before building, so that the 1.0 left by the first case can't be
        // mistaken for the result of the next.
        list.ScrollPane->SetValue(0);
        list.Build();
        EXPECT_FLOAT_EQ(list.ScrollPane->value(), c.value);
        // Four tiles of 2.1 plus 0.2 make 8.6; with 4.0 visible, 4.6 is left to scroll.
        EXPECT_FLOAT_EQ(list.ScrollPane->contentLength(), 4 * 2.1f + 0.2f);
        EXPECT_EQ(list.Leaders().back()->NewNotification->activeSelf(), !c.seen);
    }
    // Prefs can outlive the test, so the key is removed again for whatever runs next.
    engine::PlayerPrefs::DeleteKey("HeroSeen_1012");
}

TEST_F(LeaderSelectClient, Select_ChangesTheDeckOnTheClient_AndHidingSendsOneSetDeckCommander) {
    // Fed before opening, so that the strip is built with Ash owned at level 2.
    Feed(kAshOwned);
    LeaderSelectPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    LeaderList& list = *popup->Leaders;
    ASSERT_EQ(DeckLeader(), 1005);
    // A baseline, since opening the popup may have broadcast updates of its own; only the
    // difference counts below.
    const int updates = deckUpdates_;
    // The tile's tap, as a finger gives it.
    list.GetLeader(2)->OnClick();
    EXPECT_EQ(DeckLeader(), 1011);
    EXPECT_EQ(deckUpdates_, updates + 1);
    EXPECT_EQ(Highlighted(list), std::vector<int>{2});
    EXPECT_EQ(popup->CardData()->CardID, 1011);
    EXPECT_EQ(popup->CardData()->Level, 2);
    EXPECT_EQ(popup->Island->level(), 2);
    EXPECT_TRUE(popup->XPProgress->gameObject().activeSelf());
    // A second tap on the highlighted tile changes nothing.
    list.GetLeader(2)->OnClick();
    EXPECT_EQ(deckUpdates_, updates + 1);
    EXPECT_EQ(Highlighted(list), std::vector<int>{2});
    // A tile index outside the strip is ignored with a line.
    {
        // The capture lives only in this block, so it counts just these two calls: 7 lies past the
        // four tiles and -1 before them.
        engine::LogCapture log;
        list.OnSelect(7);
        list.OnPurchase(-1);
        EXPECT_EQ(log.CountContaining("LeaderList:"), 2u);
    }
    EXPECT_TRUE(server_->RequestsFor("setDeckCommander").empty()) << "nothing is sent before the popup hides";
    Close();
    auto sent = server_->RequestsFor("setDeckCommander");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].FormValue("commander_id"), "1011");
    EXPECT_EQ(sent[0].FormValue("deck_id"), std::to_string(Managers::Deck()->CurrentDeckID()));
    // Still true after a hide that did save, so the next plain opening saves as well.
    EXPECT_TRUE(popup->SaveCommanderOnHide);

    // The deck editor's openings switch the save off: nothing is sent, and the switch re-arms.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        Open(false);
        // The first opening picks tile 0 (1005) and the second tile 2 (1011). Both really change
        // the leader, so the missing request is due to the switch and not to an unchanged deck.
        // The second pick also leaves 1011 leading for the last check.
        list.GetLeader(opening == 0 ? 0 : 2)->OnClick();
        Close();
        EXPECT_TRUE(popup->SaveCommanderOnHide);
    }
    // The server's list covers the whole test: the one entry is the request from the first Close.
    EXPECT_EQ(server_->RequestsFor("setDeckCommander").size(), 1u);
    EXPECT_EQ(DeckLeader(), 1011);
}

TEST_F(LeaderSelectClient, Select_LockedLeaderIsPreviewedAtLevelTenWithItsUnlockTerms) {
    LeaderSelectPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    struct Case {
        int index;
        int cardID;
        const char* message;
    };
    // The text looked for depends on why the leader is locked: Fen's names the PvP level it needs,
    // 3, while Myr's, as a reward leader, contains the name.
    const Case cases[] = {{1, 1006, "3"}, {3, 1012, "Captain Myr"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cardID);
        popup->SelectLeader(c.index);
        EXPECT_EQ(DeckLeader(), 1005) << "a locked leader leads no deck";
        ASSERT_TRUE(popup->CardData());
        EXPECT_EQ(popup->CardData()->CardID, c.cardID);
        EXPECT_EQ(popup->CardData()->Level, LeaderSelectPopup::kPreviewLevel);
        EXPECT_TRUE(popup->Island->IsLocked());
        ASSERT_TRUE(popup->Island->UnlockText);
        EXPECT_NE(popup->Island->UnlockText->text().find(c.message), std::string::npos)
            << popup->Island->UnlockText->text();
        EXPECT_FALSE(popup->XPProgress->gameObject().activeSelf());
        EXPECT_FALSE(popup->BuyButton->activeSelf());
    }
    Close();
    // A hide with the save on sends the deck's leader even when nothing was chosen. The previewed
    // 1006 and 1012 must not end up in that request.
    EXPECT_EQ(server_->RequestsFor("setDeckCommander").size(), 1u) << "the unchanged leader is sent as it is";
    EXPECT_EQ(server_->RequestsFor("setDeckCommander")[0].FormValue("commander_id"), "1005");
}

TEST_F(LeaderSelectClient, DefenseCard_ShownAndOpenedOnlyForALeaderWhoseDefinitionNamesOne) {
    FeedPvPLevel(50);
    LeaderSelectPopup* popup = Open(false);
    ASSERT_NE(popup, nullptr);
    popup->Leaders->UpdateLeaders();
    struct Case {
        int index;
        int cardID;
        int defenseCardID;  // 0: the definition names none
    };
    // Fen and Ash name the bulwark; Loam (the deck's leader, shown first) and Myr name none.
    const Case cases[] = {{0, 1005, 0}, {3, 1012, 0}, {1, 1006, 14106}, {2, 1011, 14106}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cardID);
        popup->SelectLeader(c.index);
        ASSERT_TRUE(popup->CardData());
        ASSERT_EQ(popup->CardData()->CardID, c.cardID);
        EXPECT_EQ(popup->DefenseCard->activeSelf(), c.defenseCardID != 0);
        // Called directly, so it also runs where the card is hidden: the handler itself has to do
        // nothing for a leader without a defense card.
        popup->OnDefenseCardClick();
        // Fresh for each case, so a card popup found for one leader can't count for the next.
        CardInfoPopup* info = nullptr;
        const bool opened = RunUntil(
            [&info] {
                for (Popup* shown : Managers::Popup()->visiblePopups())
                    if (auto* card = dynamic_cast<CardInfoPopup*>(shown)) info = card;
                return info != nullptr;
            },
            c.defenseCardID == 0 ? 60 : 5000);
        // Where nothing should open, the wait runs to its limit, hence 60 there against 5000 for a
        // popup that has to load.
        if (c.defenseCardID == 0) {
            EXPECT_FALSE(opened);
            EXPECT_EQ(popup_->State, Popup::TState::Visible);
            continue;
        }
        ASSERT_TRUE(opened);
        ASSERT_TRUE(info->CardData());
        EXPECT_EQ(info->CardData()->CardID, c.defenseCardID);
        info->Hide();
        // The next case selects on the leader popup, so it must be back in the Visible state
        // first.
        ASSERT_TRUE(RunUntil([this] { return popup_->State == Popup::TState::Visible; }));
    }
}

TEST_F(LeaderSelectClient, Browse_HighlightsWhatEachLevelAddsAboveTheOwnedLevelOnly) {
    Feed(kAshOwned);
    LeaderSelectPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->SelectLeader(2);
    // Reads the title through the row's child object by name; renaming "TitleText" in the popup's
    // layout breaks this lookup.
    const auto skillTitle = [popup](int row) {
        engine::GameObject* title = popup->Skills[row]->Find("TitleText");
        return title->GetComponent<engine::Label>()->text();
    };
    const auto yellow = [](const std::string& text) { return text.find("<color=yellow>") != std::string::npos; };
    // Ash: health 28/33/33/38; strike 2/3/3/4; evade from level 3 on.
    struct Step {
        int delta;
        int level;
        const char* levelText;
        bool healthYellow;
        std::vector<bool> skillYellow;
        bool previousShown, nextShown;
    };
    // Yellow marks a change from the level just below, and only above the owned level 2. At 3
    // health stays 33 and strike 3, so only the new evade is lit; at 4 health 38 and strike 4 are
    // lit and evade no longer is. Level 2 stays plain although health rose there from 28 to 33.
    // The repeated steps at 4 and 1 check that browsing stops at both ends.
    const Step steps[] = {
        {0, 2, "Level 2 Stats", false, {false}, true, true},
        {+1, 3, "Level 3 Upgraded Stats", false, {false, true}, true, true},
        {+1, 4, "Level 4 Upgraded Stats", true, {true, false}, true, false},
        {+1, 4, "Level 4 Upgraded Stats", true, {true, false}, true, false},
        {-1, 3, "Level 3 Upgraded Stats", false, {false, true}, true, true},
        {-1, 2, "Level 2 Stats", false, {false}, true, true},
        {-1, 1, "Level 1 Stats", false, {false}, false, true},
        {-1, 1, "Level 1 Stats", false, {false}, false, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.levelText + std::string(" after ") + std::to_string(step.delta));
        if (step.delta > 0) popup->NextLevel();
        if (step.delta < 0) popup->PreviousLevel();
        EXPECT_EQ(popup->CardData()->Level, step.level);
        EXPECT_EQ(popup->LevelText->text(), step.levelText);
        EXPECT_EQ(yellow(popup->HealthText->text()), step.healthYellow) << popup->HealthText->text();
        // The length of skillYellow is also the number of rows expected: {false} means one row
        // shown and the remaining ones inactive.
        for (std::size_t row = 0; row < popup->Skills.size(); ++row) {
            const bool shown = row < step.skillYellow.size();
            EXPECT_EQ(popup->Skills[row]->activeSelf(), shown) << row;
            if (shown) {
                EXPECT_EQ(yellow(skillTitle(static_cast<int>(row))), step.skillYellow[row]) << skillTitle(row);
            }
        }
        EXPECT_EQ(popup->PreviousLevelButton->activeSelf(), step.previousShown);
        EXPECT_EQ(popup->NextLevelButton->activeSelf(), step.nextShown);
    }
    // The displayed card is separate from the one the popup opened the leader with and from the
    // deck manager's: the last step shows level 1 while both of these still say 2.
    EXPECT_EQ(popup->InitialCardData()->Level, 2) << "browsing changes only the display";
    EXPECT_EQ(Managers::Deck()->GetCommander(1011)->Level, 2);
}

TEST_F(LeaderSelectClient, Buy_RefusedWithTooFewCoins_ElseBuyHeroAndTheBoughtLeaderLeads) {
    struct Case {
        const char* name;
        int cost;
        bool sent;
    };
    // The refused case comes first, so the buyHero list is still empty when the second case reads
    // its first entry.
    const Case cases[] = {{"too few coins", 99999999, false}, {"enough coins", 300, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Feed(R"({"hero_store":[{"id":1005,"order":1},{"id":1006,"rank_req":3,"sc_cost":500,"order":2},)"
             R"({"id":1011,"rank_req":1,"sc_cost":)" +
             std::to_string(c.cost) + R"(,"order":2},{"id":1012,"reward":1,"order":3}]})");
        // The strip is built with the popup: a new popup for the new store.
        if (popup_) engine::Destroy(&popup_->gameObject());
        // Without this Open would skip loading and use the destroyed popup.
        popup_ = nullptr;
        LeaderSelectPopup* popup = Open();
        ASSERT_NE(popup, nullptr);
        // Ash is shown unlocked at PvP level 2 but not yet bought: it leads no deck until bought.
        popup->SelectLeader(2);
        EXPECT_FALSE(popup->Leaders->GetLeader(2)->IsLocked());
        EXPECT_EQ(DeckLeader(), 1005);
        ASSERT_TRUE(popup->BuyButton->activeSelf());
        popup->Purchase(2);
        if (!c.sent) {
            EXPECT_TRUE(server_->RequestsFor("buyHero").empty());
            EXPECT_TRUE(RunUntil([] { return ShownMessage() != nullptr; }, 30));
            // The message is hidden before the leader popup is closed, so that the next case
            // starts without it.
            ShownMessage()->Hide();
            Close();
            continue;
        }
        EXPECT_FALSE(popup->IsTouchEnabled()) << "touch off while buying";
        ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("buyHero").empty(); }));
        EXPECT_EQ(server_->RequestsFor("buyHero")[0].FormValue("hero_id"), "1011");
        // Touch coming back marks the end of the purchase; the new leader, the buy button and the
        // highlight are checked only after that.
        ASSERT_TRUE(RunUntil([popup] { return popup->IsTouchEnabled(); }));
        EXPECT_EQ(DeckLeader(), 1011);
        EXPECT_FALSE(popup->BuyButton->activeSelf());
        EXPECT_EQ(Highlighted(*popup->Leaders), std::vector<int>{2});
        EXPECT_EQ(popup->CardData()->CardID, 1011);
        Close();
        // The last request is the one to check: closing after the refused purchase has already
        // sent one with the old leader.
        EXPECT_EQ(server_->RequestsFor("setDeckCommander").back().FormValue("commander_id"), "1011");
    }
}

TEST_F(LeaderSelectClient, ArenaTutorial_OpensTheLeaderChoiceAndSelectsTheSecondTile) {
    Managers::Screen()->NavigateTo(TScreen::PvP);
    // The scene object can exist before it is usable, so both its own ready flag and the end of
    // the screen change are awaited.
    ASSERT_TRUE(RunUntil([] {
        const auto* scene = engine::GameObject::FindObjectOfType<PvPSceneController>();
        return scene && scene->SceneReady() && !Managers::Screen()->IsLoading();
    }));
    // The condition is never true: this only lets the client run on to the limit of 60, and the
    // result is ignored on purpose.
    RunUntil([] { return false; }, 60);
    // Level 3 is what Fen asks for, so the second tile is unlocked when the tutorial selects it.
    FeedPvPLevel(3);
    // Sends a tutorial step by name as a broadcast. The selection is checked right after the call
    // with no wait, so the listeners have to act within the broadcast.
    const auto act = [](const char* name) {
        Quobbly::Data::TutorialAction action;
        action.Entries["name"] = name;
        Messenger::Broadcast<Quobbly::Data::TutorialAction>("TUTORIAL_ACTION", action);
    };
    act("openLeaderSelect");
    auto* scene = engine::GameObject::FindObjectOfType<PvPSceneController>();
    // The scene opened this popup, not Open, so popup_ stays null and Close can't be used in this
    // test.
    auto* popup = dynamic_cast<LeaderSelectPopup*>(scene->LeaderSelectPopupForTutorial());
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(RunUntil([popup] { return popup->State == Popup::TState::Visible; }));
    EXPECT_EQ(popup->Leaders->SelectedIndex(), 0);
    act("selectNewlyUnlockedLeader");
    EXPECT_EQ(popup->Leaders->SelectedIndex(), 1);
    EXPECT_EQ(popup->CardData()->CardID, 1006);
}

}  // namespace
