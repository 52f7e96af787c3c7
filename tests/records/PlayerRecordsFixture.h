/*
 * SetUp registers the JSON converters and a player identity whose id the test can change at will.
 * The inventory and mega quest fakes are not installed by SetUp, so a test that needs one makes
 * its own and passes it to SetCurrent. TearDown clears all three registrations, and the static
 * helpers only forward to records_test with the player folder filled in.
 */
#pragma once
// Reply fixtures of the player, deck, reward, item and battle records, and test doubles of what
// those records ask of the managers, registered for the length of a test.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "engine/Log.h"
#include "net/JSONObject.h"
#include "records/RecordsTestSupport.h"
#include "net/JsonConverter.h"
#include "records/IItemInventory.h"
#include "records/IMegaQuestSource.h"
#include "records/IPlayerIdentity.h"
#include "records/ServiceItemData.h"

class FakePlayerIdentity : public IPlayerIdentity {
  public:
    int userID = 0;
    int UserID() const override { return userID; }
};

class FakeItemInventory : public IItemInventory {
  public:
    std::map<int, std::shared_ptr<const ServiceItemData>> owned;
    // An id missing from the map gives null rather than an empty record.
    std::shared_ptr<const ServiceItemData> GetUserItem(int itemID) const override {
        auto it = owned.find(itemID);
        return it != owned.end() ? it->second : nullptr;
    }
};

class FakeMegaQuestSource : public IMegaQuestSource {
  public:
    // Empty means that there is no points item, which differs from an item with id 0.
    std::optional<int> pointsItem;
    std::optional<int> MegaQuestPointsItemId() const override { return pointsItem; }
};

class PlayerRecordsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        JsonConverterSetup::RegisterCustomConverters();
        IPlayerIdentity::SetCurrent(&player);
    }
    // The identity is registered by address and is a member of the fixture, so it has to be
    // unregistered before the fixture is destroyed.
    void TearDown() override {
        IPlayerIdentity::SetCurrent(nullptr);
        IItemInventory::SetCurrent(nullptr);
        IMegaQuestSource::SetCurrent(nullptr);
    }

    static VyxCore::Data::JSONObjectPtr Fixture(const std::string& name) {
        return records_test::CompactFixture("player", name);
    }
    static VyxCore::Data::JSONObjectPtr Node(const std::string& text) { return records_test::Node(text); }
    static VyxCore::Data::JSONObjectPtr Field(const VyxCore::Data::JSONObjectPtr& node,
                                              std::string_view key) {
        return records_test::Field(node, key);
    }

    FakePlayerIdentity player;
    engine::LogCapture log;
};
