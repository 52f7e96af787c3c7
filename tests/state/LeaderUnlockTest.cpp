// The presentation of a newly unlocked leader: when it shows, with which level, and when the
// caller goes on; once through a recording popup side, once through the real popup.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/UiTree.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "portraits/DeckPopups.h"
#include "portraits/LeaderUnlockPopup.h"
#include "records/Card.h"
#include "state/CardManager.h"
#include "state/DeckManager.h"
#include "state/IDeckPopups.h"
#include "support/EngineTest.h"
#include "ui/PopupManager.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Takes the place of the real popups: it notes each leader as "1005 at 4" and keeps the callback,
// so that the test decides when the popup hides.
class RecordingDeckPopups : public IDeckPopups {
  public:
    void HideTopmost() override {}
    bool ShowLeaderUnlock(const Quobbly::Data::Card& card, int level,
                          std::function<void()> onHidden) override {
        shown.push_back(std::to_string(card.ID) + " at " + std::to_string(level));
        // Nothing here calls it. Until a leader has been shown, hide is empty and calling it would
        // throw.
        hide = std::move(onHidden);
        return true;
    }
    std::vector<std::string> shown;
    std::function<void()> hide;
};

class LeaderUnlockTest : public testsupport::EngineTest {
  protected:
    // The converters are registered before the first reply is handled, and the catalogue goes in
    // before the managers start, so the cards are known by the time the hero records arrive.
    LeaderUnlockTest() {
        JsonConverterSetup::RegisterCustomConverters();
        engine::GameObject& registry = engine::GameObject::Create("Managers");
        cards = &registry.AddComponent<CardManager>();
        cards->OnAPIResponse(*Reply(Catalogue()));
        cards->Startup();
        decks = &registry.AddComponent<DeckManager>();
        decks->Startup();
        // Leader 1005 at level 4 is unlocked; 1006 has no record.
        Send(R"({"user_heroes":[{"unit_id":1005,"level":4,"unlocked":0},{"unit_id":1007,"unlocked":0}]})");
        // The earlier reply gives both leaders as locked, so this one is seen as a change. Both
        // unlock at once, yet 1005 is the one kept for presentation, as the first test asserts.
        Send(R"({"user_heroes":[{"unit_id":1005,"level":4,"unlocked":1},{"unit_id":1007,"unlocked":1}]})");
    }
    // The recording popups are locals of the test body and are gone by now, so the pointer to them
    // is cleared before the engine is torn down.
    void TearDown() override {
        cards->Shutdown();
        IDeckPopups::SetCurrent(nullptr, {});
        testsupport::EngineTest::TearDown();
    }

    static std::string Catalogue() {
        // The directory is expected without a slash at its end, since the rest of the path begins
        // with one.
        std::ifstream in(std::string(QUOBBLY_TESTDATA_DIR) + "/state/catalogue.json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static VyxCore::Data::JSONObjectPtr Reply(std::string text) {
        return VyxCore::Data::JSONObject::FromText(std::move(text), false);
    }
    void Send(const std::string& text) { decks->OnAPIResponse(*Reply(text)); }
    // The store entries go to the card manager, while the player's own hero records go to the deck
    // manager through Send; a presentation draws on both.
    void Store(const std::string& heroStore) {
        cards->OnAPIResponse(*Reply(R"({"hero_store":)" + heroStore + "}"));
    }

    // Both components belong to the "Managers" object; the fixture just points at them.
    CardManager* cards = nullptr;
    DeckManager* decks = nullptr;
};

// A leader is presented if its store entry asks for a rank or marks it as a reward. With both at
// 0, or with no store entry for the id, the callback runs and nothing shows.
TEST_F(LeaderUnlockTest, ShowLeaderUnlock_ShowsOnlyLeadersThatNeededARankOrAReward) {
    // Confirms that the replies sent by the constructor set the id, before the cases below write
    // their own.
    ASSERT_EQ(decks->UnlockedCommanderID, 1005);
    struct Case {
        const char* name;
        std::string store;
        int unlocked;
        std::vector<std::string> shown;
    };
    const std::vector<Case> table = {
        {"rank required", R"([{"id":1005,"card_id":1005,"rank_req":3}])", 1005, {"1005 at 4"}},
        {"reward leader", R"([{"id":1005,"card_id":1005,"rank_req":0,"reward":1}])", 1005, {"1005 at 4"}},
        // The player's own record gives the level; without one it is 1.
        {"no leader record", R"([{"id":1006,"card_id":1006,"rank_req":3}])", 1006, {"1006 at 1"}},
        {"free leader", R"([{"id":1005,"card_id":1005,"rank_req":0,"reward":0}])", 1005, {}},
        {"no unlock record", R"([{"id":1006,"card_id":1006,"rank_req":3}])", 1005, {}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        RecordingDeckPopups popups;
        // Declared after popups and therefore destroyed before it, so the watch ends while the
        // recorder still exists.
        engine::Lifetime alive;
        IDeckPopups::SetCurrent(&popups, alive.Watch());
        Store(c.store);
        // Set by hand in each case because the routine clears it.
        decks->UnlockedCommanderID = c.unlocked;
        int callbacks = 0;
        // Runs up to the first wait before it returns, which is why the checks below need no
        // frame.
        engine::RoutineHandle routine = decks->StartCoroutine(decks->ShowLeaderUnlock([&] { ++callbacks; }));
        // Presented once: the id is cleared as soon as the routine takes it.
        EXPECT_EQ(decks->UnlockedCommanderID, 0);
        EXPECT_EQ(popups.shown, c.shown);
        if (c.shown.empty()) {
            // Nothing to show: the caller goes on without waiting a frame.
            EXPECT_EQ(callbacks, 1);
            EXPECT_FALSE(routine.IsRunning());
            continue;
        }
        // Ten frames without a callback show that the routine waits for the popup to hide and not
        // for a few frames to pass.
        StepFrames(10);
        EXPECT_EQ(callbacks, 0);
        popups.hide();
        // Hiding does not call back directly; the routine notices it on the next frame.
        EXPECT_EQ(callbacks, 0);
        Step();
        EXPECT_EQ(callbacks, 1);
        EXPECT_FALSE(routine.IsRunning());
    }
}

// An id of 0 means no leader is waiting. Unlike the free leader above, where the callback has run
// by the time the start returns, here it comes one frame later.
TEST_F(LeaderUnlockTest, ShowLeaderUnlock_WithNothingToPresentWaitsOneFrame) {
    RecordingDeckPopups popups;
    engine::Lifetime alive;
    IDeckPopups::SetCurrent(&popups, alive.Watch());
    decks->UnlockedCommanderID = 0;
    int callbacks = 0;
    decks->ShowLeaderUnlockAndWait([&] { ++callbacks; });
    EXPECT_EQ(callbacks, 0);
    Step();
    EXPECT_EQ(callbacks, 1);
    EXPECT_THAT(popups.shown, IsEmpty());
}

// Runs the same managers against the real popups. The base constructor has already set up the
// cards and decks when this one adds the popup side.
class LeaderUnlockPopupTest : public LeaderUnlockTest {
  protected:
    LeaderUnlockPopupTest() {
        engine::GameObject& registry = engine::GameObject::Create("Popups");
        popupManager = &registry.AddComponent<PopupManager>();
        Managers::SetPopup(popupManager, popupManager->Watch());
        popupManager->Startup();
        // None of these tests calls SetCurrent, so adding this component is what puts the real
        // popups in place.
        registry.AddComponent<DeckPopups>();
    }
    PopupManager* popupManager = nullptr;
};

TEST_F(LeaderUnlockPopupTest, Popup_CelebratesTheLeaderThenClosesAndTheCallerGoesOn) {
    Store(R"([{"id":1005,"card_id":1005,"rank_req":3}])");
    int callbacks = 0;
    decks->ShowLeaderUnlockAndWait([&] { ++callbacks; });
    ASSERT_TRUE(popupManager->popupIsOpen());
    // The cast gives null if some other popup is on top, which the next line turns into a clear
    // failure.
    auto* popup = dynamic_cast<LeaderUnlockPopup*>(popupManager->visiblePopups().back());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CardID(), 1005);
    // The level comes from the player's hero record, not from the store entry sent above.
    EXPECT_EQ(popup->Level(), 4);
    EXPECT_EQ(popup->Title->text(), "You Unlocked Captain Loam!");
    EXPECT_TRUE(popup->ShowSound.empty());
    ASSERT_NE(popup->Island.get(), nullptr);
    EXPECT_TRUE(popup->Island->IsLocked());
    // Gives the popup one frame, after which the fanfare must not yet have broken the lock or
    // offered the button.
    Step();
    EXPECT_FALSE(popup->ContinueButton->activeSelf());
    EXPECT_TRUE(popup->Lock->activeSelf());
    // The fanfare's moments: the lock breaks, then the beam gives the leader its colour.
    ASSERT_TRUE(StepUntil([&] { return !popup->Lock->activeSelf(); }, 600));
    EXPECT_TRUE(popup->Island->IsLocked()) << "the lock goes before the beam";
    ASSERT_TRUE(StepUntil([&] { return !popup->Island->IsLocked(); }, 600));
    EXPECT_FALSE(popup->ContinueButton->activeSelf());
    // Once the fanfare completes the continue button shows for two seconds, then the popup closes.
    ASSERT_TRUE(StepUntil([&] { return popup->ContinueButton->activeSelf(); }, 600));
    // Stops half a second short of the two seconds, when the caller must still be waiting.
    AdvanceSeconds(1.5);
    EXPECT_EQ(callbacks, 0);
    ASSERT_TRUE(StepUntil([&] { return callbacks == 1; }, 600));
    EXPECT_FALSE(popupManager->popupIsOpen());
}

// The popup goes away before its fanfare has had a single frame, so it cannot close in the usual
// way. The caller must still be let go within ten frames, or whatever follows the unlock would
// wait forever.
TEST_F(LeaderUnlockPopupTest, Popup_DestroyedBeforeItHidesStillLetsTheCallerGoOn) {
    Store(R"([{"id":1005,"card_id":1005,"rank_req":3}])");
    int callbacks = 0;
    decks->ShowLeaderUnlockAndWait([&] { ++callbacks; });
    ASSERT_TRUE(popupManager->popupIsOpen());
    engine::DestroyImmediate(&popupManager->visiblePopups().back()->gameObject());
    ASSERT_TRUE(StepUntil([&] { return callbacks == 1; }, 10));
}

}  // namespace
