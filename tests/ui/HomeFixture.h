/*
 * Builds a working home screen world around the real clock, player and item managers, with one
 * fake standing in for the services the views query. The constructor puts the managers on the
 * popup manager's object, registers them and sets the clock to kNow, so a test can create views at
 * once. Data comes in as JSON through Reply, which User and Levels use to send ready-made records.
 * What the fake answers is set by writing its public fields, and its events are fired by the test
 * itself.
 */
#pragma once
// The home views' world: the popup and screen managers, the player, item and deck managers and the
// game clock on one registry object, with replies handed to them as the transport would.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "PopupFixture.h"
#include "core/AbstractManagers.h"
#include "net/JSONObject.h"
#include "net/TimeManager.h"
#include "records/Campaign.h"
#include "records/ServiceEventData.h"
#include "records/ServiceSlotMachineData.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "state/PlayerNeighbours.h"
#include "ui/home/HomeNeighbours.h"
#include "ui/home/HudTemplates.h"

namespace hometest {

// The managers above the home views, as far as the views ask them.
class FakeHome : public IHomeMailbox,
                 public IHomeSlotMachine,
                 public IHomeEvents,
                 public IHomeAdventures,
                 public IHomeGuild,
                 public IWeeklyLoginBonus {
  public:
    bool IsMailEnabled() const override { return mailEnabled; }
    bool HasNewMail() const override { return newMail; }
    engine::UiEvent<>& Updated() override { return mailUpdated; }
    std::shared_ptr<const ServiceSlotMachineData> SlotInfo() const override { return slotInfo; }
    bool HasSeenJackpot() const override { return jackpotSeen; }
    engine::UiEvent<>& SlotMachineDataUpdated() override { return slotUpdated; }
    // Counts the request and keeps the callback without running it, so a test can look at the
    // waiting state and then call slotCallback to finish. A second request replaces the first
    // callback.
    void UpdateSlotMachineData(std::function<void()> callback) override {
        ++slotRefreshes;
        slotCallback = std::move(callback);
    }
    std::shared_ptr<const ServiceEventData> CurrentPVEEvent() const override { return pve; }
    std::shared_ptr<const ServiceEventData> CurrentPVPEvent() const override { return pvp; }
    // An event without an entry has 0 time left, so a test must fill timeLeft for an event that
    // should still be running.
    int EventTimeLeft(int eventID) const override {
        const auto it = timeLeft.find(eventID);
        return it == timeLeft.end() ? 0 : it->second;
    }
    std::shared_ptr<const Quobbly::Data::Campaign> GetCampaign(int campaignID) const override {
        const auto it = campaigns.find(campaignID);
        return it == campaigns.end() ? nullptr : it->second;
    }
    std::int64_t LimitedAdventureTrackEndTime() const override { return adventureEnd; }
    bool LimitedAdventureIslandUnlocked() const override { return adventureIslandUnlocked; }
    bool PlayerHasGuild() const override { return hasGuild; }
    std::optional<int> WeeklyLoginBonusCycleID() const override { return weeklyCycle; }

    // Registers this object for all six interfaces under one lifetime, which HomeFixture ends in
    // its destructor.
    void Install(engine::LifetimeWatch owner) {
        IHomeMailbox::SetCurrent(this, owner);
        IHomeSlotMachine::SetCurrent(this, owner);
        IHomeEvents::SetCurrent(this, owner);
        IHomeAdventures::SetCurrent(this, owner);
        IHomeGuild::SetCurrent(this, owner);
        IWeeklyLoginBonus::SetCurrent(this, owner);
    }

    // The defaults describe a quiet home screen: no new mail, no unseen jackpot, no events, no
    // guild and no weekly bonus. A test changes only the fields it is about.
    bool mailEnabled = true;
    bool newMail = false;
    engine::UiEvent<> mailUpdated;
    std::shared_ptr<const ServiceSlotMachineData> slotInfo;
    bool jackpotSeen = true;
    engine::UiEvent<> slotUpdated;
    int slotRefreshes = 0;
    std::function<void()> slotCallback;
    std::shared_ptr<const ServiceEventData> pve, pvp;
    std::map<int, int> timeLeft;
    std::map<int, std::shared_ptr<const Quobbly::Data::Campaign>> campaigns;
    // The largest 64-bit value, so the adventure track counts as not yet ended at whatever time
    // the clock shows.
    std::int64_t adventureEnd = std::numeric_limits<std::int64_t>::max();
    bool adventureIslandUnlocked = false;
    bool hasGuild = false;
    std::optional<int> weeklyCycle;
};

// Base for tests of home views and badges. A derived constructor can rely on the managers and the
// clock being ready.
class HomeFixture : public popuptest::PopupManagerTest {
  protected:
    // A fixed time, so results do not depend on when the tests run. Tests write their times as
    // offsets from it.
    static constexpr std::int64_t kNow = 1767225600;

    HomeFixture() {
        engine::GameObject& registry = popups->gameObject();
        clock = &registry.AddComponent<TimeManager>();
        // Each manager is registered with its own lifetime, so its registration ends with the
        // component and not with this fixture.
        VyxCore::AbstractManagers::SetGameTime(clock, clock->Watch());
        player = &registry.AddComponent<PlayerManager>();
        Managers::SetPlayer(player, player->Watch());
        items = &registry.AddComponent<ItemManager>();
        Managers::SetItems(items, items->Watch());
        clock->updateTime(kNow);
        HudTemplates::Register();
        home.Install(homeOwner.Watch());
    }
    // Ends the registrations while home still exists. It is declared after homeOwner and so is
    // destroyed before it, which would leave the interfaces pointing at a dead object for a
    // moment.
    ~HomeFixture() override { homeOwner.End(); }

    // Hands the reply to the player and item managers.
    void Reply(const std::string& json) {
        // One parsed tree serves both managers, the player manager first. Each picks the keys it
        // knows, so a single reply can carry player and item data together.
        auto tree = VyxCore::Data::JSONObject::FromText(json, false);
        player->OnAPIResponse(*tree);
        items->OnAPIResponse(*tree);
    }
    // A user record of a level-12 player with full resources, the given fields replaced.
    void User(const std::map<std::string, std::string>& changes = {}) {
        // Values are raw JSON text, so a string must bring its own quotes, as the name does, and a
        // number goes without. User({{"level", "3"}}) sends the same record at level 3.
        std::map<std::string, std::string> fields = {{"user_id", "7"},
                                                     {"name", "\"Ada\""},
                                                     {"level", "12"},
                                                     {"xp", "1200"},
                                                     {"tokens", "250"},
                                                     {"money", "12000"},
                                                     {"energy", "30"},
                                                     {"max_energy", "30"},
                                                     {"energy_recharge_time", "60"},
                                                     {"last_energy_update_time", std::to_string(kNow)},
                                                     {"stamina", "10"},
                                                     {"max_stamina", "10"},
                                                     {"stamina_recharge_time", "300"},
                                                     {"last_stam_update_time", std::to_string(kNow)}};
        // Replaces a default or adds a field that has none; a field cannot be left out this way.
        for (const auto& [key, value] : changes) fields[key] = value;
        std::string json;
        for (const auto& [key, value] : fields)
            json += (json.empty() ? "" : ",") + ("\"" + key + "\":" + value);
        Reply(R"({"user_data":{)" + json + "}}");
    }
    // Levels 1..n, each 100 XP wide.
    void Levels(int count) {
        std::string json;
        // Writes the XP at which each level begins, (level - 1) * 100: level 1 at 0, level 2 at
        // 100, level 3 at 200. A count of 0 sends an empty table.
        for (int level = 1; level <= count; ++level)
            json += (json.empty() ? "" : ",") +
                    ("\"" + std::to_string(level) + "\":{\"xp\":" + std::to_string((level - 1) * 100) + "}");
        Reply(R"({"player_levels":{)" + json + "}}");
    }

    engine::Lifetime homeOwner;
    FakeHome home;
    // These three are owned by the registry object they were added to, so the fixture must not
    // delete them.
    TimeManager* clock = nullptr;
    PlayerManager* player = nullptr;
    ItemManager* items = nullptr;
};

}  // namespace hometest
