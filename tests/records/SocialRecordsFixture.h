/*
 * Lets a test decide what records find when they ask the current store catalog, offer styles,
 * arena ranks and guild icons. SetUp registers the four fakes, and a test then fills their public
 * members, which the lookups read at the time of the call. The static helpers turn JSON text or a
 * named fixture into nodes and records for the tests to compare.
 */
#pragma once
// Test doubles of the store, configuration, arena and guild managers as the records see them,
// registered for the length of a test; a translation source; the reply fixtures.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "records/RecordsTestSupport.h"
#include "net/JSONObject.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JsonConverter.h"
#include "records/IArenaRanks.h"
#include "records/IGuildIconCatalog.h"
#include "records/IOfferStyleCatalog.h"
#include "records/IStoreCatalog.h"
#include "records/ServiceGuildIconData.h"
#include "records/ServiceOfferStyleData.h"
#include "records/ServicePVPLevelData.h"
#include "records/ServiceStoreItemData.h"

class FakeStoreCatalog : public IStoreCatalog {
  public:
    std::vector<std::shared_ptr<ServiceStoreItemData>> items;
    // Empty optional means that no black market is held, which differs from a held one with an
    // empty list.
    std::optional<std::vector<int>> blackMarket;

    // Returns the first match, so with a duplicate ID the earlier entry hides the later one.
    // Entries must not be null, since each one looked at is dereferenced.
    std::shared_ptr<ServiceStoreItemData> GetStoreItemByID(int itemID) const override {
        for (const auto& item : items)
            if (item->ItemID == itemID) return item;
        return nullptr;
    }
    std::optional<std::vector<int>> BlackMarketItemIDs() const override { return blackMarket; }
};

class FakeOfferStyles : public IOfferStyleCatalog {
  public:
    std::optional<StyleMap> styles;
    std::shared_ptr<const ServiceOfferStyleData> defaultStyle;

    // The pointer leads into the styles member, so it is good only until a test resets or destroys
    // that member.
    const StyleMap* OfferStylesByName() const override { return styles ? &*styles : nullptr; }
    std::shared_ptr<const ServiceOfferStyleData> DefaultOfferStyle() const override { return defaultStyle; }
};

// The manager's lookup: the level's record (below 2 as 1), else the last one.
class FakeArenaRanks : public IArenaRanks {
  public:
    std::vector<std::shared_ptr<const ServicePVPLevelData>> levels;

    // With records 1, 2 and 5 in that order, level 0 gives record 1 and level 3 gives record 5.
    // With no records the answer is null.
    std::shared_ptr<const ServicePVPLevelData> GetRankData(int level) const override {
        const int wanted = level < 2 ? 1 : level;
        for (const auto& record : levels)
            if (record->Id == wanted) return record;
        return levels.empty() ? nullptr : levels.back();
    }
};

class FakeGuildIcons : public IGuildIconCatalog {
  public:
    std::vector<std::shared_ptr<const ServiceGuildIconData>> icons;

    std::vector<std::shared_ptr<const ServiceGuildIconData>> GuildIcons() const override { return icons; }
};

class SocialRecordsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        JsonConverterSetup::RegisterCustomConverters();
        IStoreCatalog::SetCurrent(&store);
        IOfferStyleCatalog::SetCurrent(&offerStyles);
        IArenaRanks::SetCurrent(&arena);
        IGuildIconCatalog::SetCurrent(&guildIcons);
    }
    void TearDown() override {
        // The registered pointers refer to members of this fixture, so they must be cleared before
        // it is destroyed.
        IStoreCatalog::SetCurrent(nullptr);
        IOfferStyleCatalog::SetCurrent(nullptr);
        IArenaRanks::SetCurrent(nullptr);
        IGuildIconCatalog::SetCurrent(nullptr);
    }

    void Translate(const std::map<std::string, std::string>& terms) { translations_.Set(terms); }
    static VyxCore::Data::JSONObjectPtr Fixture(const std::string& name) {
        return records_test::TextFixture("social", name);
    }
    static VyxCore::Data::JSONObjectPtr Node(const std::string& text) { return records_test::Node(text); }
    template <class T>
    static std::vector<std::shared_ptr<T>> ListOf(const VyxCore::Data::JSONObjectPtr& reply,
                                                  const char* key) {
        return records_test::ListOf<T>(reply, key);
    }
    template <class T>
    static T Read(const std::string& text) {
        return T(Node(text));
    }

    FakeStoreCatalog store;
    FakeOfferStyles offerStyles;
    FakeArenaRanks arena;
    FakeGuildIcons guildIcons;

  private:
    records_test::Translations translations_;
};
