/*
 * Builds a working set of managers for tests on combos, items and rewards, and records what those
 * managers ask of the screens around them. SetUp fills a manager table, registers the recorders,
 * creates the registry object, feeds it the catalogue and steps frames until the registry is
 * ready. From then on a test changes state by dispatching JSON replies or setting the clock, and
 * reads the results from the managers, from neighbours and from events. TearDown ends the shared
 * lifetime first, then clears the recorders and leaves the rest to the base fixture.
 */
#pragma once
// A started registry of the card catalogue, the player, the combo, item and deck managers and the
// game clock, its transport talking to the fixture server on loopback; a small catalogue of its
// own; stand-ins for the popups and the tutorial above the state folder.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/AbstractManagers.h"
#include "core/AccountPrefs.h"
#include "core/AppInfo.h"
#include "core/ManagerTable.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/HttpClient.h"
#include "engine/Lifetime.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "fixture/FixtureServer.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "net/ServerMessageHandler.h"
#include "net/TimeManager.h"
#include "records/ServiceRewardChoiceData.h"
#include "records/ServiceRewardData.h"
#include "state/CardManager.h"
#include "state/ComboManager.h"
#include "state/DeckManager.h"
#include "state/ItemManager.h"
#include "state/ItemNeighbours.h"
#include "state/PlayerManager.h"
#include "state/PlayerNeighbours.h"
#include "LoopbackRegistryFixture.h"
#include "support/EngineTest.h"

namespace comboitemtest {

// The popups, the tutorial and the attribution events, recorded.
class Neighbours : public IItemPopups, public ITutorialProgress, public IAttributionEvents {
  public:
    void SendAdjustEvent(std::string_view token) override { attribution.emplace_back(token); }
    // Both kinds of event go into one list, so their relative order can be checked. The prefix
    // tells a publisher token from an Adjust token.
    void SendPublisherEvent(std::string_view token) override {
        attribution.push_back("publisher:" + std::string(token));
    }
    bool RewardChoicesAllowedOnScreen() const override { return onHome; }
    bool PopupIsOpen() const override { return popupOpen; }
    bool ShowRewardChoice(std::shared_ptr<ServiceRewardChoiceData> choice) override {
        // A null choice is recorded as -1 rather than dereferenced, so a test can see that it was
        // shown.
        shownChoices.push_back(choice ? choice->Type : -1);
        return true;
    }
    bool ShowReward(std::shared_ptr<ServiceRewardData> reward, const std::string& sound,
                    const std::string& title, std::function<void()> onHide) override {
        shownRewards.push_back({reward, sound, title});
        // The hide callback is kept and not called, as if the popup were still open. A test runs
        // rewardHidden to close it; a second reward replaces the callback of the first.
        rewardHidden = std::move(onHide);
        return true;
    }
    bool IsTutorialComplete(int tutorialID) const override {
        // Just tutorial 650 can count as complete, and only while the flag is set. Any other id is
        // reported as unfinished.
        return tutorialID == 650 && fragmentTutorialDone;
    }

    // Holds the reward by shared pointer, so it can still be examined after the code that showed
    // it has let go of it.
    struct ShownReward {
        std::shared_ptr<ServiceRewardData> reward;
        std::string sound;
        std::string title;
    };
    // By default nothing holds a popup back: the home screen is showing, no popup is open and the
    // tutorial is done. A test changes one of these to check a blocked case.
    bool onHome = true;
    bool popupOpen = false;
    bool fragmentTutorialDone = true;
    std::vector<int> shownChoices;
    std::vector<ShownReward> shownRewards;
    std::function<void()> rewardHidden;
    std::vector<std::string> attribution;
};

// Set is a template argument, so each combination of manager and setter becomes an ordinary
// function whose address fits in the manager table, with no captured state.
template <class T, void (*Set)(T*, engine::LifetimeWatch)>
IManager* Acquire(VyxCore::AbstractManagers& registry) {
    // Reuses a component that is already on the registry object, so acquiring the same manager
    // twice does not create a second one.
    T& manager = registry.gameObject().GetOrAddComponent<T>();
    // Registers the manager before returning it, with a watch that ties the registration to the
    // manager's own lifetime.
    Set(&manager, manager.Watch());
    return &manager;
}

// Ingredients and results of the recipes the tests build, with a level table and costs. Card 10501 is
// a mythic card of three levels; 4100 and 4200 are combo results with combo-preview skills.
inline const char* kCatalogue = R"({
  "card_data": {
    "101": {"id": 101, "name": "Ada", "rarity": 3, "health": 30, "attack": 10, "skill": [{"id": "strike", "x": 2}],
            "upgrade": [{"level": 2, "health": 50, "attack": 20}]},
    "102": {"id": 102, "name": "Bo", "rarity": 4, "health": 40, "attack": 12,
            "upgrade": [{"level": 2, "health": 60, "attack": 20}]},
    "103": {"id": 103, "name": "Cy", "rarity": 1, "health": 5, "attack": 1},
    "104": {"id": 104, "name": "Di", "rarity": 2, "health": 5, "attack": 1},
    "105": {"id": 105, "name": "Ed", "rarity": 1, "health": 1, "attack": 1},
    "106": {"id": 106, "name": "Fy", "rarity": 1, "health": 1, "attack": 1},
    "201": {"id": 201, "name": "G1", "rarity": 3, "health": 10, "attack": 10},
    "202": {"id": 202, "name": "G2", "rarity": 3, "health": 10, "attack": 10},
    "203": {"id": 203, "name": "G3", "rarity": 3, "health": 25, "attack": 10},
    "204": {"id": 204, "name": "G4", "rarity": 3, "health": 10, "attack": 10},
    "205": {"id": 205, "name": "G5", "rarity": 4, "health": 25, "attack": 10},
    "206": {"id": 206, "name": "G6", "rarity": 4, "health": 10, "attack": 10},
    "207": {"id": 207, "name": "G7", "rarity": 4, "health": 25, "attack": 10, "skill": [{"id": "strike", "x": 2}]},
    "208": {"id": 208, "name": "G8", "rarity": 4, "health": 10, "attack": 10},
    "4100": {"id": 4100, "name": "Combo", "rarity": 3, "card_type": 4, "health": 1, "attack": 1,
             "attack_multiplier": 2.0, "health_multiplier": 2.0,
             "skill": [{"id": "boost", "x": 1, "p": 40, "v": 5}, {"id": "strike", "x": 1, "p": 100, "v": 7}]},
    "4101": {"id": 4101, "name": "Weak Combo", "rarity": 1, "card_type": 4, "health": 1, "attack": 1,
             "skill": [{"id": "boost", "x": 1, "p": 90, "v": 3}, {"id": "strike", "x": 1, "p": 20, "v": 3}]},
    "4200": {"id": 4200, "name": "Best", "rarity": 3, "card_type": 4, "health": 1, "attack": 1,
             "skill": [{"id": "boost", "x": 1, "p": 0, "v": 2}]},
    "10501": {"id": 10501, "name": "Myth", "rarity": 5, "health": 50, "attack": 20,
             "upgrade": [{"level": 2, "attack": 21}, {"level": 3, "attack": 22}]}
  },
  "card_level_data": {"1": {"1": {"level": 1, "rarity": 1, "salvage": 1, "sp_cost": 1, "fusion_level": 0}}},
  "card_upgrade_costs": {"5": {"999": 30, "1": 10, "2": 20}},
  "skill_data": {"strike": {"id": "strike", "name": "Strike", "desc": "{x}", "order": 1, "power": 5},
                 "boost": {"id": "boost", "name": "Boost", "desc": "{x}", "order": 2, "power": 0}}
})";

// Derive from this class and call the base SetUp first and the base TearDown last, because the
// accessors and helpers below need the registry that SetUp starts.
class ComboItemFixture : public statetest::LoopbackRegistryFixture {
  protected:
    void SetUp() override {
        LoopbackRegistryFixture::SetUp();
        // Stored before the registry exists, so the managers find an account from the start.
        // SetTasks uses the same user id.
        AccountPrefs::SetCredentials("100001", "fx7Kp2Qw9Lm3");
        table_.entries = {
            {"Card", "CardManager", ManagerAttribute(5), &Acquire<CardManager, &Managers::SetCard>},
            {"Player", "PlayerManager", ManagerAttribute(6), &Acquire<PlayerManager, &Managers::SetPlayer>},
            {"Combo", "ComboManager", ManagerAttribute(7), &Acquire<ComboManager, &Managers::SetCombo>},
            {"Items", "ItemManager", ManagerAttribute(), &Acquire<ItemManager, &Managers::SetItems>},
            {"Deck", "DeckManager", ManagerAttribute(), &Acquire<DeckManager, &Managers::SetDeck>},
            {"GameTime", "TimeManager", ManagerAttribute(),
             &Acquire<TimeManager, &VyxCore::AbstractManagers::SetGameTime>}};
        table_.createServer = &statetest::MakeServer;
        // The table is handed over by its address, which is why it is a member and not a local
        // variable of SetUp. It is in place before the registry component is created below.
        VyxCore::AbstractManagers::SetManagerTable(&table_);
        for (const char* event :
             {"COMBO_INVENTORY_UPDATED", "ITEM_INVENTORY_UPDATED", "PLAYER_CURRENCY_UPDATED"})
            Messenger::AddListener<>(event, owner_.Watch(), [this, event]() { events.push_back(event); });
        // One object plays all three roles, so a test finds everything its managers asked for in
        // one place.
        IItemPopups::SetCurrent(&neighbours, owner_.Watch());
        ITutorialProgress::SetCurrent(&neighbours, owner_.Watch());
        IAttributionEvents::SetCurrent(&neighbours, owner_.Watch());

        registryObject_ = engine::GameObject::Create("Managers").handle();
        registryObject_->AddComponent<VyxCore::AbstractManagers>();
        // What "init" brings before the managers start: the catalogue, and empty item lists.
        Dispatch(kCatalogue);
        // Both lists are sent empty rather than left out, so the item manager receives its data
        // and simply holds no items.
        Dispatch(R"({"item_data": [], "user_items": []})");
        // Start-up is spread over frames, so the fixture steps until the registry reports ready.
        // If that fails, the fatal check ends SetUp and GoogleTest skips the test body.
        ASSERT_TRUE(StepUntil([] { return VyxCore::AbstractManagers::IsReady(); }));
        // Start-up may raise the same events that the tests count, so the list begins empty for
        // each test.
        events.clear();
    }

    void TearDown() override {
        // Comes first, so that the listeners and recorders watched through owner_ have lapsed
        // before the managers go down.
        owner_.End();
        IItemPopups::SetCurrent(nullptr, {});
        ITutorialProgress::SetCurrent(nullptr, {});
        IAttributionEvents::SetCurrent(nullptr, {});
        LoopbackRegistryFixture::TearDown();
    }

    // These accessors dereference without a check, so use them between a successful SetUp and
    // TearDown.
    ComboManager& Combos() { return *Managers::Combo(); }
    ItemManager& Items() { return *Managers::Items(); }
    PlayerManager& Player() { return *Managers::Player(); }
    TimeManager& Clock() { return *VyxCore::AbstractManagers::GameTime(); }

    // Hands a reply to every manager of the registry, as the transport does; compact, as the server
    // sends it.
    static void Dispatch(const std::string& json) {
        // Parsing and dumping removes the spaces and line breaks of the literals in the tests. It
        // also makes a malformed literal throw here, before any manager sees it.
        auto tree = VyxCore::Data::JSONObject::FromText(nlohmann::json::parse(json).dump(), false);
        VyxCore::AbstractManagers::DispatchAPIResponse(*tree);
    }
    // Sets the game clock directly, so a test can move past the end time of a task without
    // waiting.
    void SetClock(std::int64_t seconds) { Clock().updateTime(seconds); }
    // The configuration with the combo multiplier (and defaults for the rest).
    static void SetComboMultiplier(float multiplier) {
        // std::to_string writes six decimals, so 1.5 is sent as 1.500000 and anything finer is
        // lost.
        Dispatch(R"({"config_data": {"combo_power_multiplier": )" + std::to_string(multiplier) + "}}");
    }
    // The player's tasks: each entry "type:index:slot:id1:id2:end".
    static std::string Task(int type, int index, int slot, int id1, int id2, std::int64_t end) {
        // Gives the text of one JSON object and sends nothing; SetTasks puts it in a reply. The
        // start time is fixed at 0, so the end time equals the duration: an end of 50 makes a task
        // that runs from 0 to 50.
        return R"({"task_type": )" + std::to_string(type) + R"(, "task_index": )" + std::to_string(index) +
               R"(, "slot_index": )" + std::to_string(slot) + R"(, "task_id_1": )" + std::to_string(id1) +
               R"(, "task_id_2": )" + std::to_string(id2) + R"(, "start_time": 0, "end_time": )" +
               std::to_string(end) + "}";
    }
    static void SetTasks(const std::vector<std::string>& tasks, int maxSlots = 3) {
        std::string list;
        // The comma goes in once the list has content, so no tasks at all gives the valid empty
        // array [].
        for (const auto& task : tasks) list += (list.empty() ? "" : ",") + task;
        // The slot limit and the tasks go out in one reply, so no manager sees the new tasks
        // together with an old limit. The player is sent as level 5 each time.
        Dispatch(R"({"user_data": {"user_id": 100001, "level": 5, "max_research_slots": )" +
                 std::to_string(maxSlots) + R"(}, "user_tasks": [)" + list + "]}");
    }


    Neighbours neighbours;
    std::vector<std::string> events;

  private:
    ManagerTable table_;
    // Declared after neighbours and events and so destroyed before them. The registrations that
    // watch it lapse while the objects they point to still exist, even if TearDown did not run to
    // its end.
    engine::Lifetime owner_;
    engine::Handle<engine::GameObject> registryObject_;
};

}  // namespace comboitemtest
