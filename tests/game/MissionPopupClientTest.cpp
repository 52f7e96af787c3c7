// The mission popup on the campaign map of the running client: opened by a node tap, it checks
// the energy (the refill items when the player holds any, else the recharge popup with the launch
// kept until the energy has come), then the deck, before it launches one battle or the multi
// auto-battle against the fixture server.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "ClientFixture.h"
#include "FixtureReplies.h"
#include "battle/AutoBattleButton.h"
#include "battle/MultiAutoBattlePopup.h"
#include "campaign/BossSelectPopup.h"
#include "collection/IncompleteDeckPopup.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Ui.h"
#include "fixture/BaseUrl.h"
#include "fixture/FixtureReply.h"
#include "rewards/ItemsPopup.h"
#include "state/DeckManager.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "store/StoreManager.h"
#include "ui/EditDeckPopup.h"
#include "ui/PopupManager.h"
#include "ui/RechargePopup.h"
#include "ui/ScreenManager.h"

namespace {

// Taps through the mission popup by scene path and reads the server's request log to see what was
// launched. Each test goes through OpenMission, whose edit of the "init" reply decides which check
// stops the launch: 2 energy against a cost of 5, with or without refill items, or a minimum deck
// of 25 cards. PendedLaunch holds the recharge scenario that both launch buttons share. The log is
// cleared just before the node is tapped, so an empty "startMission" list means that nothing has
// been launched since.
constexpr const char* kPopup = "/V2Container/BossSelectPopup";
constexpr const char* kNode = "/Scroller/Container/Campaign 2/Node0";

// Matches on type alone, whatever the popup's state, so a popup still on its way in or out counts
// as shown. Code that is about to tap checks State and IsTouchEnabled as well.
template <typename T>
T* Shown() {
    for (Popup* popup : Managers::Popup()->visiblePopups())
        if (auto* found = dynamic_cast<T*>(popup)) return found;
    return nullptr;
}

// The helpers that return a value report trouble through EXPECT and a null or false result,
// because ASSERT works only in functions returning void.
class MissionPopupClient : public ClientFixture {
  protected:
    // Text for a failure message: the listed popups' names, then the current deck's size and the
    // minimum, such as "BossSelectPopup deck 20 min 25".
    static std::string Visible() {
        std::string names;
        for (Popup* popup : Managers::Popup()->visiblePopups()) names += popup->gameObject().name() + " ";
        const DeckManager* decks = Managers::Deck();
        return names + "deck " + std::to_string(decks->GetCardsInDeck(decks->CurrentDeckID()).size()) + " min " +
               std::to_string(decks->MinDeckCards);
    }
    // Boots on an "init" changed by `edit`, walks to the map, closes what its queue shows, and
    // taps the node of mission 21 (cost 5).
    BossSelectPopup* OpenMission(const std::function<void(nlohmann::ordered_json&)>& edit) {
        nlohmann::ordered_json init = MergedInitJson();
        edit(init);
        // The edited reply has to be in place before BootHome, whose start-up asks for it.
        server_->SetReply("init", fixture::FixtureReply::Text(fixture::FillBaseUrl(init.dump(), server_->BaseUrl())));
        BootHome();
        EXPECT_TRUE(RunUntil([] { return !Managers::Screen()->IsLoading() && !Managers::Popup()->popupIsOpen(); }));
        Managers::Screen()->NavigateTo(TScreen::Map);
        EXPECT_TRUE(RunUntil([] {
            return engine::SceneManager::GetActiveScene().name() == "MapScreen" && !Managers::Screen()->IsLoading() &&
                   Managers::Screen()->TouchEnabled();
        }));
        HidePopupsUntilQuiet();
        server_->ClearRequests();
        if (!Tap(kNode)) return nullptr;
        BossSelectPopup* popup = nullptr;
        // The pointer is refreshed on each pass and the wait's result is not used, so the caller
        // gets null when the last pass found no mission popup.
        RunUntil([&popup] {
            popup = Shown<BossSelectPopup>();
            return popup && popup->State == Popup::TState::Visible && popup->IsTouchEnabled();
        });
        return popup;
    }
    // A finger's tap once the object shows, and the frames for it to land.
    bool Tap(const std::string& path) {
        // A path that never shows is recorded as a failure with its name, whereas a tap that Ui
        // turns down only returns false, so callers check the result.
        const bool shown = RunUntil([&path] { return engine::Ui::IsShown(path); });
        EXPECT_TRUE(shown) << path;
        if (!shown || !engine::Ui::Tap(path)) return false;
        RunUntil([] { return false; }, 2);
        return true;
    }
    // The tests pass 2, which leaves the player 3 short of the mission's cost of 5.
    static void Energy(nlohmann::ordered_json& init, int energy) {
        init["user_data"]["energy"] = energy;
        init["user_data"]["last_energy_update_time"] = 1767225601;
    }
    static void WithoutRefills(nlohmann::ordered_json& init) {
        auto& items = init["user_items"];
        for (auto it = items.begin(); it != items.end();) {
            const int id = (*it)["id"].get<int>();
            const bool refill = std::find(ItemManager::EnergyRefillIDs.begin(), ItemManager::EnergyRefillIDs.end(),
                                          id) != ItemManager::EnergyRefillIDs.end();
            // erase returns the element after the removed one, so the iterator moves on only when
            // an item is kept. With a refill second of three items, erasing it leaves the iterator
            // on the former third, which is tested next.
            it = refill ? items.erase(it) : it + 1;
        }
    }
    // The button is a child's name under the popup, the element is what the recharge popup must
    // report for that launch, and the flag picks which outcome is checked.
    void PendedLaunch(const char* button, const char* element, bool autoBattle);
    bool AutoBattleUnlocked() {
        // The popup's own button plays its unlock first.
        return RunUntil([] {
            BossSelectPopup* popup = Shown<BossSelectPopup>();
            return popup && popup->AutoBattle && popup->AutoBattle->State() == AutoBattleButton::ButtonState::UNLOCKED;
        });
    }
};

TEST_F(MissionPopupClient, ShortEnergyWithRefillItemsOpensTheInventoryAndKeepsNoLaunch) {
    BossSelectPopup* popup = OpenMission([](auto& init) { Energy(init, 2); });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(engine::Ui::LabelText(std::string(kPopup) + "/BattleButton/EnergyCost"), "5");
    ASSERT_TRUE(Tap(std::string(kPopup) + "/BattleButton"));
    ASSERT_TRUE(RunUntil([] { return Shown<ItemsPopup>() != nullptr; }));
    EXPECT_EQ(Shown<RechargePopup>(), nullptr);
    Managers::Popup()->HideTopPopup();
    ASSERT_TRUE(RunUntil([] { return Shown<BossSelectPopup>() && !Shown<ItemsPopup>(); }));
    // A kept launch would run once the mission popup shows again, as PendedLaunch checks, so it
    // gets 60 frames to do so before the log is read.
    RunUntil([] { return false; }, 60);
    EXPECT_TRUE(server_->RequestsFor("startMission").empty()) << "nothing was pending";
}

// Without refill items the recharge popup opens for the launch's kind; once the energy has come
// and it hides, the mission popup shown again runs the kept launch without another tap.
void MissionPopupClient::PendedLaunch(const char* button, const char* element, bool autoBattle) {
    BossSelectPopup* popup = OpenMission([](auto& init) {
        Energy(init, 2);
        WithoutRefills(init);
    });
    ASSERT_NE(popup, nullptr);
    if (autoBattle) {
        ASSERT_TRUE(AutoBattleUnlocked());
    }
    ASSERT_TRUE(Tap(std::string(kPopup) + "/" + button));
    RechargePopup* recharge = nullptr;
    // The assignment inside the condition keeps the popup from the very pass that finds it.
    ASSERT_TRUE(RunUntil([&recharge] { return (recharge = Shown<RechargePopup>()) != nullptr; }));
    EXPECT_EQ(recharge->Navigation.NavElement(), element);
    EXPECT_FALSE(recharge->Stamina);
    ASSERT_TRUE(recharge->CharacterText);
    EXPECT_EQ(recharge->CharacterText->text(), "Running low? A quick recharge and we are back in the fight!")
        << "the character's line from the localisation, not its stand-in";
    EXPECT_EQ(Shown<ItemsPopup>(), nullptr);

    bool recharged = false;
    // The store is called directly while the recharge popup stays open, which separates the
    // energy's arrival from the popup's closing.
    Managers::Store()->RechargeEnergy([&recharged](auto&) { recharged = true; });
    // Waits for the callback and also for the player's energy to reach the mission's cost, as the
    // launch needs the second.
    ASSERT_TRUE(RunUntil([&recharged] { return recharged && Managers::Player()->Energy() >= 5; }));
    EXPECT_TRUE(server_->RequestsFor("startMission").empty()) << "not while the recharge popup shows";
    // Hiding the popup is the last step the kept launch waits for; nothing is tapped from here on.
    recharge->Hide();
    if (autoBattle) {
        ASSERT_TRUE(RunUntil([] { return Shown<AdventureMultiAutoBattlePopup>() != nullptr; }));
        EXPECT_EQ(Shown<AdventureMultiAutoBattlePopup>()->MissionID(), 21);
        EXPECT_TRUE(server_->RequestsFor("startMission").empty()) << "the batches wait for the confirmation";
    } else {
        ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("startMission").empty(); }));
        EXPECT_EQ(server_->RequestsFor("startMission")[0].FormValue("mission_id"), "21");
        // A single battle leaves the auto_battle field out altogether, which is how its request
        // differs from a batch.
        EXPECT_FALSE(server_->RequestsFor("startMission")[0].FormValue("auto_battle").has_value());
        ASSERT_TRUE(RunUntil([] { return Managers::Screen()->CurrentScreen() == TScreen::Combat; }));
    }
}

TEST_F(MissionPopupClient, ShortEnergyWithoutRefills_TheBattleStartsOnceTheRechargeHasPaidForIt) {
    PendedLaunch("BattleButton", "battle", false);
}

TEST_F(MissionPopupClient, ShortEnergyWithoutRefills_TheAutoBattleOpensOnceTheRechargeHasPaidForIt) {
    PendedLaunch("AutoBattleButton", "auto_battle", true);
}

TEST_F(MissionPopupClient, AShortDeckStopsBothLaunchesAndItsWarningOpensTheDeckEditor) {
    BossSelectPopup* popup = OpenMission([](auto& init) { init["config_data"]["min_deck_size"] = 25; });
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(AutoBattleUnlocked());
    // The auto-battle button goes first because its warning is simply closed, which returns to the
    // mission popup. The battle button's warning leads on to the deck editor, so it has to be the
    // last pass.
    for (const char* button : {"AutoBattleButton", "BattleButton"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(Tap(std::string(kPopup) + "/" + button));
        IncompleteDeckPopup* warning = nullptr;
        ASSERT_TRUE(RunUntil([&warning] { return (warning = Shown<IncompleteDeckPopup>()) != nullptr; }))
            << Visible();
        const DeckManager* decks = Managers::Deck();
        // With 20 cards in the deck, for example, the message must name a shortfall of 5.
        const int missing = 25 - static_cast<int>(decks->GetCardsInDeck(decks->CurrentDeckID()).size());
        EXPECT_EQ(warning->Message->text(), IncompleteDeckPopup::ShortfallMessage(missing));
        EXPECT_EQ(Shown<AdventureMultiAutoBattlePopup>(), nullptr);
        if (std::string(button) == "BattleButton") {
            warning->OnEditDeck();
            ASSERT_TRUE(RunUntil([] { return Shown<EditDeckPopup>() != nullptr; }));
        } else {
            warning->Hide();
            // The next pass needs the mission popup ready for a tap and this warning gone, or its
            // own wait would find the old warning and prove nothing about the second button.
            ASSERT_TRUE(RunUntil([] {
                BossSelectPopup* shown = Shown<BossSelectPopup>();
                return shown && shown->State == Popup::TState::Visible && shown->IsTouchEnabled() &&
                       !Shown<IncompleteDeckPopup>();
            }));
        }
    }
    // A launch that slipped past the deck check gets 30 more frames to reach the server before the
    // log is read.
    RunUntil([] { return false; }, 30);
    EXPECT_TRUE(server_->RequestsFor("startMission").empty());
}

}  // namespace
