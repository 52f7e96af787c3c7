/*
 * Starts a manager registry from a small table of factories, after filling the card and deck
 * managers with their init reply, and steps the engine until the registry reports ready. Four
 * broadcast events are collected by name in one list, which is cleared at the end of set-up so
 * that a test sees only what it caused itself. Tests then run routines on the deck manager and
 * look up the requests the server recorded.
 */
#pragma once
// A started registry of the card catalogue and the deck manager with its transport, talking to the
// fixture server on loopback; the catalogue and the decks come from the server's own card reply part.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/AbstractManagers.h"
#include "core/AppInfo.h"
#include "core/ManagerTable.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/HttpClient.h"
#include "engine/Lifetime.h"
#include "engine/SceneManager.h"
#include "fixture/FixtureServer.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "net/ServerMessageHandler.h"
#include "net/TimeManager.h"
#include "state/CardManager.h"
#include "state/DeckManager.h"
#include "LoopbackRegistryFixture.h"
#include "support/EngineTest.h"

namespace requesttest {

// Get-or-add matters here: SetUp has already put the card and deck managers on the registry's
// object, so the table hands back those filled instances instead of adding empty ones.
template <class T>
IManager* Take(VyxCore::AbstractManagers& registry) {
    return &registry.gameObject().GetOrAddComponent<T>();
}

// Unlike Take, this also publishes the clock as the game time, together with a watch on its
// lifetime.
inline IManager* TakeClock(VyxCore::AbstractManagers& registry) {
    auto& clock = registry.gameObject().GetOrAddComponent<TimeManager>();
    VyxCore::AbstractManagers::SetGameTime(&clock, clock.Watch());
    return &clock;
}

class RequestFixture : public statetest::LoopbackRegistryFixture {
  protected:
    void SetUp() override {
        LoopbackRegistryFixture::SetUp();
        table_.entries = {{"GameTime", "TimeManager", ManagerAttribute(), &TakeClock},
                          {"Card", "CardManager", ManagerAttribute(5), &Take<CardManager>},
                          {"Deck", "DeckManager", ManagerAttribute(), &Take<DeckManager>}};
        table_.createServer = &statetest::MakeServer;
        // The table is passed by address, so it is a member that lives as long as the fixture.
        VyxCore::AbstractManagers::SetManagerTable(&table_);
        for (const char* event :
             {"CARD_INVENTORY_UPDATED", "DECK_UPDATED", "ACTIVE_DECK_UPDATED", "NEW_DECK_ADDED"}) {
            Messenger::AddListener<>(event, owner_.Watch(), [this, event]() { events.push_back(event); });
        }

        // The managers read the card part of "init" before the registry starts them, as they do
        // in a real start-up.
        registryObject_ = engine::GameObject::Create("Managers").handle();
        auto part = VyxCore::Data::JSONObject::FromText(CardPart(), false);
        registryObject_->AddComponent<CardManager>().OnAPIResponse(*part);
        registryObject_->AddComponent<DeckManager>().OnAPIResponse(*part);
        // The active deck arrives in a reply of its own, after the decks it refers to.
        Decks().OnAPIResponse(
            *VyxCore::Data::JSONObject::FromText(R"({"user_data":{"active_deck":1}})", false));
        registryObject_->AddComponent<VyxCore::AbstractManagers>();
        ASSERT_TRUE(StepUntil([] { return VyxCore::AbstractManagers::IsReady(); }));
        // Drops whatever the replies and the start-up broadcast.
        events.clear();
    }

    void TearDown() override {
        // The listeners capture this fixture, so their lifetime ends before the base class takes
        // the rest down.
        owner_.End();
        LoopbackRegistryFixture::TearDown();
    }

    // Compact, as the server sends it.
    static std::string CardPart() {
        std::ifstream in(std::string(QUOBBLY_REPLIES_DIR) + "/init.d/20-cards.json");
        return nlohmann::json::parse(in).dump();
    }

    DeckManager& Decks() { return *registryObject_->GetComponent<DeckManager>(); }
    CardManager& Cards() { return *registryObject_->GetComponent<CardManager>(); }
    ServerMessageHandler& Transport() { return *VyxCore::AbstractManagers::Instance()->Server(); }

    // Steps until the routine has ended, so its effects can be checked as soon as Run returns.
    void Run(engine::Routine routine) {
        engine::RoutineHandle handle = Decks().StartCoroutine(std::move(routine));
        RunUntil([&] { return !handle.IsRunning(); });
    }

    std::vector<fixture::RecordedRequest> RequestsFor(std::string_view message) const {
        return server_->RequestsFor(message);
    }

    std::vector<std::string> events;

  private:
    ManagerTable table_;
    engine::Lifetime owner_;
    engine::Handle<engine::GameObject> registryObject_;
};

}  // namespace requesttest
