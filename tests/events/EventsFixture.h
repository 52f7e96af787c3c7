/*
 * Sets up real manager components on one object and feeds them server replies written as JSON
 * text, so tests read results from the events manager itself. SetUp registers the JSON converters
 * and the managers, sets the clock, starts counting updates and only then sends a first reply.
 * Send parses the text once and hands that same tree to three managers in turn. Derived fixtures
 * must call this SetUp before they send anything.
 */
#pragma once
// The events manager beside the managers it asks (battle, guild war, challenges, the game clock
// at 1000), a count of "EVENTS_UPDATED", and replies read by each in the registry's order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/CombatManager.h"
#include "campaign/ChallengeManager.h"
#include "core/AbstractManagers.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "events/LTEManager.h"
#include "guild/GuildWarManager.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "net/TimeManager.h"
#include "records/ServiceCombatBattlegroundEffectData.h"
#include "records/ServiceEventData.h"
#include "support/EngineTest.h"

namespace eventstest {

// Keeps the order and any duplicates, so comparing the result checks order as well. The pointers
// are read unchecked, so none may be null.
inline std::vector<int> EffectIds(const std::vector<LTEManager::EffectPtr>& effects) {
    std::vector<int> ids;
    for (const auto& effect : effects) ids.push_back(effect->EffectID);
    return ids;
}

class EventsManagerTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        JsonConverterSetup::RegisterCustomConverters();
        engine::GameObject& object = engine::GameObject::Create("Managers");
        combat = &object.AddComponent<CombatManager>();
        events = &object.AddComponent<LTEManager>();
        wars = &object.AddComponent<GuildWarManager>();
        challenges = &object.AddComponent<ChallengeManager>();
        clock = &object.AddComponent<TimeManager>();
        Managers::SetCombat(combat, combat->Watch());
        Managers::SetGuildWar(wars, wars->Watch());
        Managers::SetChallenge(challenges, challenges->Watch());
        VyxCore::AbstractManagers::SetGameTime(clock, clock->Watch());
        clock->updateTime(1000);
        Messenger::AddListener<>("EVENTS_UPDATED", owner_.Watch(), [this] { ++updates; });
        // The listener is already in place, so a broadcast raised by this reply counts in
        // `updates`; take a baseline before counting further ones.
        Send(R"({"battleground_effect_data":[{"id":12,"name":"Fog"},{"id":13,"name":"Gears"}]})");
    }
    void TearDown() override {
        // Ended first because the listener captures `this` and counts into this fixture.
        owner_.End();
        testsupport::EngineTest::TearDown();
    }

    // Every manager reads the reply, the guild war manager before the events manager.
    void Send(const std::string& reply) {
        // The tree lives only until the end of this call. The challenge manager and the clock are
        // not handed it; tests move the clock with updateTime.
        auto tree = VyxCore::Data::JSONObject::FromText(reply, false);
        combat->OnAPIResponse(*tree);
        wars->OnAPIResponse(*tree);
        events->OnAPIResponse(*tree);
    }

    std::vector<int> ActiveIds() const {
        std::vector<int> ids;
        for (const auto& event : events->ActiveEvents()) ids.push_back(event->EventID);
        return ids;
    }

    CombatManager* combat = nullptr;
    LTEManager* events = nullptr;
    GuildWarManager* wars = nullptr;
    ChallengeManager* challenges = nullptr;
    TimeManager* clock = nullptr;
    int updates = 0;

  private:
    engine::Lifetime owner_;
};

}  // namespace eventstest
