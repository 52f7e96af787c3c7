/*
 * Gives each test a private environment: the fixture owns one fake per manager interface, and
 * SetUp registers them as the current instances while TearDown takes them out again. A test steers
 * what the records see by writing to the public fields of the fakes, which are read at the time of
 * the call. Static helpers load or parse the JSON, and a log capture collects messages for the
 * tests to count.
 */
#pragma once
// Reply fixtures of the configuration, VIP, ad, announcement, mission, quest and mega quest
// records, and test doubles of what those records ask of the managers, registered for the length
// of a test. The preferences store lives in a fresh folder per test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "net/JSONObject.h"
#include "records/RecordsTestSupport.h"
#include "net/JsonConverter.h"
#include "records/IAdEligibility.h"
#include "records/IItemInventory.h"
#include "records/ILimitedTimeEvents.h"
#include "records/IPlayerState.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceItemData.h"
#include "support/TempDir.h"

class FakePlayerState : public IPlayerState {
  public:
    // Null until a test assigns one, so by default the player has no configuration.
    std::shared_ptr<const ServiceConfigData> config;
    std::int64_t ftueCompletionTime = 0;
    std::shared_ptr<const ServiceConfigData> ConfigData() const override { return config; }
    std::int64_t FTUECompletionTime() const override { return ftueCompletionTime; }
};

class FakeAdSupport : public IAdSupport {
  public:
    bool supportsAds = false;
    bool PlatformSupportsAds() const override { return supportsAds; }
};

class FakeVIPPassHolder : public IVIPPassHolder {
  public:
    bool hasPass = false;
    bool HasVIPPass() const override { return hasPass; }
};

class FakeLimitedTimeEvents : public ILimitedTimeEvents {
  public:
    std::vector<int> watched;
    // Filled by MarkAnnouncementWatched and kept apart from watched. A marked announcement
    // therefore does not show up in WatchedAnnouncements unless the test adds it there.
    std::vector<int> marked;
    // Mega quest id to the event running it.
    std::map<int, int> eventByMegaQuest;
    // Event id to time left. An event without an entry has 0 left, whereas a mega quest without an
    // entry above has no event at all.
    std::map<int, int> timeLeft;

    std::vector<int> WatchedAnnouncements() const override { return watched; }
    void MarkAnnouncementWatched(int announcementID) override { marked.push_back(announcementID); }
    std::optional<int> ActiveEventForMegaQuest(int megaQuestID) const override {
        auto it = eventByMegaQuest.find(megaQuestID);
        return it != eventByMegaQuest.end() ? std::optional<int>(it->second) : std::nullopt;
    }
    int EventTimeLeft(int eventID) const override {
        auto it = timeLeft.find(eventID);
        return it != timeLeft.end() ? it->second : 0;
    }
};

class FakeQuestPoints : public IItemInventory {
  public:
    std::map<int, int> owned;
    // Builds a new item per call from the id and quantity in owned, so an item handed out earlier
    // does not follow later changes. An id without an entry gives null, but an entry of 0 gives an
    // item with quantity 0.
    std::shared_ptr<const ServiceItemData> GetUserItem(int itemID) const override {
        auto it = owned.find(itemID);
        if (it == owned.end()) return nullptr;
        auto item = std::make_shared<ServiceItemData>();
        item->ItemID = itemID;
        item->Quantity = it->second;
        return item;
    }
};

class ConfigRecordsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Runs before each test of the fixture, so registering has to stand being repeated in one
        // process.
        JsonConverterSetup::RegisterCustomConverters();
        // The old folder must be read before it is replaced, and the preferences are deleted after
        // the switch so that the temporary store is emptied and not the regular one.
        savedData_ = engine::Paths::PersistentDataDir();
        engine::Paths::SetPersistentDataDir(data_.path());
        engine::PlayerPrefs::DeleteAll();
        IPlayerState::SetCurrent(&player);
        IAdSupport::SetCurrent(&ads);
        IVIPPassHolder::SetCurrent(&vipPass);
        ILimitedTimeEvents::SetCurrent(&events);
        IItemInventory::SetCurrent(&items);
    }
    void TearDown() override {
        // The registered pointers refer to members of this fixture object, which is destroyed
        // after the test. Left in place they would dangle in whatever runs next.
        IPlayerState::SetCurrent(nullptr);
        IAdSupport::SetCurrent(nullptr);
        IVIPPassHolder::SetCurrent(nullptr);
        ILimitedTimeEvents::SetCurrent(nullptr);
        IItemInventory::SetCurrent(nullptr);
        // Closes the store while the temporary folder still exists and is still the current one;
        // data_ is destroyed later, together with the fixture.
        engine::PlayerPrefs::Close();
        engine::Paths::SetPersistentDataDir(savedData_);
    }

    static VyxCore::Data::JSONObjectPtr Fixture(const std::string& name) {
        return records_test::CompactFixture("config", name);
    }
    static VyxCore::Data::JSONObjectPtr Node(const std::string& text) { return records_test::Node(text); }
    static VyxCore::Data::JSONObjectPtr Field(const VyxCore::Data::JSONObjectPtr& node,
                                              std::string_view key) {
        return records_test::Field(node, key);
    }
    // The key's node read by the general serializer.
    template <class T>
    static T Read(const VyxCore::Data::JSONObjectPtr& node, std::string_view key) {
        // Prints the node back to text and parses that. A failed parse marks the test as failed
        // but does not stop it, and the caller still gets the value.
        T value{};
        EXPECT_TRUE(JsonConvert::DeserializeObject(Field(node, key)->print(), value)) << key;
        return value;
    }

    FakePlayerState player;
    FakeAdSupport ads;
    FakeVIPPassHolder vipPass;
    FakeLimitedTimeEvents events;
    FakeQuestPoints items;
    // Constructed with the fixture, before SetUp runs. Tests that count messages of one step call
    // Clear first.
    engine::LogCapture log;

  private:
    testsupport::TempDir data_;
    std::filesystem::path savedData_;
};
