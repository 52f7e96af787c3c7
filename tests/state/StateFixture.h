/*
 * Gives each test a new engine and one object on which the card and deck managers are created at
 * first use. Tests feed JSON text through OnAPIResponse, the managers broadcast their changes, and
 * the event names pile up in one list in the order raised. That list is not cleared for the test,
 * so events from the catalogue's own loading stay in it too.
 */
#pragma once
// A fresh engine with the card and deck managers on one object, the catalogue reply fixture,
// and a record of the event-bus broadcasts the managers raise.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "engine/Log.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "state/CardManager.h"
#include "state/DeckManager.h"

// The deck manager with its reload request recorded rather than sent.
class RecordingDeckManager : public DeckManager {
  public:
    // Counts the reload requests, so a test can tell whether a reply triggered one.
    int userUnitsRequests = 0;

  protected:
    void RequestUserUnits() override { ++userUnitsRequests; }
};

class StateFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        JsonConverterSetup::RegisterCustomConverters();
        engine_ = std::make_unique<engine::Engine>();
        object_ = engine::GameObject::Create("Managers").handle();
        for (const char* event :
             {"CARD_INVENTORY_UPDATED", "DECK_UPDATED", "ACTIVE_DECK_UPDATED", "NEW_DECK_ADDED"}) {
            Messenger::AddListener<>(event, owner_.Watch(), [this, event]() { events.push_back(event); });
        }
    }
    void TearDown() override {
        // Shuts the catalogue down only if a test started it, and while the engine still exists.
        // The listeners go next and the engine last, since it owns the object that holds the
        // managers.
        if (cards_ && cards_->Status() == TManagerStatus::Started) cards_->Shutdown();
        owner_.End();
        engine_.reset();
    }

    static std::string FixtureText(const std::string& name) {
        std::ifstream in(std::string(QUOBBLY_TESTDATA_DIR) + "/state/" + name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static VyxCore::Data::JSONObjectPtr Reply(std::string text) {
        return VyxCore::Data::JSONObject::FromText(std::move(text), false);
    }

    // The catalogue, started and fed the fixture reply.
    CardManager& Catalogue() {
        // The reply is fed before Startup, and only on the first call; later calls return the same
        // started manager.
        if (!cards_) {
            cards_ = &object_->AddComponent<CardManager>();
            cards_->OnAPIResponse(*Reply(FixtureText("catalogue.json")));
            cards_->Startup();
        }
        return *cards_;
    }
    RecordingDeckManager& Decks() {
        // Added without Startup, so a test that needs a started deck manager has to start it
        // itself.
        if (!decks_) decks_ = &object_->AddComponent<RecordingDeckManager>();
        return *decks_;
    }
    // The parsed reply is a temporary that lives until OnAPIResponse returns.
    void Send(DeckManager& decks, std::string text) { decks.OnAPIResponse(*Reply(std::move(text))); }

    std::vector<std::string> events;

  private:
    std::unique_ptr<engine::Engine> engine_;
    engine::Handle<engine::GameObject> object_;
    engine::Lifetime owner_;
    CardManager* cards_ = nullptr;
    RecordingDeckManager* decks_ = nullptr;
};
