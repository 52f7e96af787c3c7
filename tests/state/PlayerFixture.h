/*
 * The code starts a registry from a two-entry manager table, steps it until it is ready, and hands
 * tests a live player manager and clock. Replies reach the managers in two ways: a test dispatches
 * JSON text directly, or a request travels through the loopback server. What the player manager
 * does in return shows up in two recorders, the neighbours object and the list of event names. The
 * table, neighbours and listeners must be in place before the registry object is created, and they
 * are detached before the base fixture is torn down.
 */
#pragma once
// A running registry of the player manager and the game clock, its transport talking to the
// fixture server on loopback, stand-ins for the managers the player manager calls above its
// folder, and a record of the player events on the event bus.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/AbstractManagers.h"
#include "core/AccountPrefs.h"
#include "core/AppInfo.h"
#include "core/ManagerTable.h"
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
#include "state/PlayerManager.h"
#include "state/PlayerNeighbours.h"
#include "LoopbackRegistryFixture.h"
#include "support/EngineTest.h"

namespace playertest {

// Everything the player manager asks of the managers above it, recorded.
class Neighbours : public IAttributionEvents,
                   public ITutorialEvents,
                   public IUserMessage,
                   public IWeeklyLoginBonus {
  public:
    void SendAdjustEvent(std::string_view token) override {
        attribution.push_back("adjust:" + std::string(token));
    }
    void SendPublisherEvent(std::string_view token) override {
        attribution.push_back("publisher:" + std::string(token));
    }
    bool EventTriggered(std::string_view eventName) override {
        tutorialEvents.push_back(std::string(eventName));
        return tutorialReacts;
    }
    void Message(const std::string& text, float seconds, float offsetY, float width, float height) override {
        // The floats are cut to whole numbers so a test can compare one text. A message "Hi" for 4
        // seconds at offset 0, sized 600 by 208, is kept as "Hi|4|0|600x208".
        messages.push_back(text + "|" + std::to_string(int(seconds)) + "|" + std::to_string(int(offsetY)) +
                           "|" + std::to_string(int(width)) + "x" + std::to_string(int(height)));
    }
    std::optional<int> WeeklyLoginBonusCycleID() const override { return weeklyCycle; }

    std::vector<std::string> attribution;
    std::vector<std::string> tutorialEvents;
    // This is the answer handed back for each tutorial event, so a test sets it to steer the
    // caller.
    bool tutorialReacts = false;
    std::vector<std::string> messages;
    std::optional<int> weeklyCycle;
};

inline IManager* TakePlayer(VyxCore::AbstractManagers& registry) {
    return &registry.gameObject().GetOrAddComponent<PlayerManager>();
}

// Adding the component is not enough: the clock is also registered as the game time, which is what
// Clock() looks up later.
inline IManager* TakeClock(VyxCore::AbstractManagers& registry) {
    auto& clock = registry.gameObject().GetOrAddComponent<TimeManager>();
    VyxCore::AbstractManagers::SetGameTime(&clock, clock.Watch());
    return &clock;
}

class PlayerFixture : public statetest::LoopbackRegistryFixture {
  protected:
    // The literals live for the whole program, so the listeners can keep the bare pointers.
    static constexpr const char* kPlayerEvents[] = {"PLAYER_DATA_UPDATED", "PLAYER_CURRENCY_UPDATED",
                                                    "PLAYER_SETTING_UPDATED", "NEW_DECK_ADDED"};

    void SetUp() override {
        LoopbackRegistryFixture::SetUp();
        AccountPrefs::SetCredentials("100001", "fx7Kp2Qw9Lm3");
        table_.entries = {{"Player", "PlayerManager", ManagerAttribute(6), &TakePlayer},
                          {"GameTime", "TimeManager", ManagerAttribute(), &TakeClock}};
        table_.createServer = &statetest::MakeServer;
        VyxCore::AbstractManagers::SetManagerTable(&table_);
        for (const char* event : kPlayerEvents) {
            Messenger::AddListener<>(event, owner_.Watch(), [this, event]() { events.push_back(event); });
        }
        // The neighbours are set before the registry exists, so calls made while the managers
        // start are recorded as well.
        IAttributionEvents::SetCurrent(&neighbours, owner_.Watch());
        ITutorialEvents::SetCurrent(&neighbours, owner_.Watch());
        IUserMessage::SetCurrent(&neighbours, owner_.Watch());
        IWeeklyLoginBonus::SetCurrent(&neighbours, owner_.Watch());

        registryObject_ = engine::GameObject::Create("Managers").handle();
        registryObject_->AddComponent<VyxCore::AbstractManagers>();
        ASSERT_TRUE(StepUntil([] { return VyxCore::AbstractManagers::IsReady(); }));
        // Events broadcast during start-up are dropped, so each test starts from an empty list.
        // The neighbours' lists are not cleared here.
        events.clear();
    }

    void TearDown() override {
        // Ending the owner comes first, so the listeners and neighbours tied to it are released
        // while this fixture's members still exist.
        owner_.End();
        IAttributionEvents::SetCurrent(nullptr, {});
        ITutorialEvents::SetCurrent(nullptr, {});
        IUserMessage::SetCurrent(nullptr, {});
        IWeeklyLoginBonus::SetCurrent(nullptr, {});
        LoopbackRegistryFixture::TearDown();
    }

    // The component is looked up on each call and dereferenced unchecked, so this is valid only
    // once SetUp has created the registry object.
    PlayerManager& Player() { return *registryObject_->GetComponent<PlayerManager>(); }
    TimeManager& Clock() { return *VyxCore::AbstractManagers::GameTime(); }

    // Hands a reply to every manager of the registry, as the transport does.
    static void Reply(const std::string& json) {
        // Every call parses a new tree, so no two replies share records. The result is
        // dereferenced at once, so the text must be valid JSON.
        auto tree = VyxCore::Data::JSONObject::FromText(json, false);
        VyxCore::AbstractManagers::DispatchAPIResponse(*tree);
    }
    // The game clock at `seconds` (the device clock does not move in these tests).
    void SetClock(std::int64_t seconds) { Clock().updateTime(seconds); }



    engine::Handle<engine::GameObject> registryObject_;
    Neighbours neighbours;
    std::vector<std::string> events;

  private:
    ManagerTable table_;
    engine::Lifetime owner_;
};

}  // namespace playertest
