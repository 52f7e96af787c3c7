// Store navigation tracking: the log line, the "nav_actions" event and when nothing is reported.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Managers.h"
#include "engine/GameObject.h"
#include "records/ServiceStoreItemData.h"
#include "store/StoreManager.h"
#include "support/EngineTest.h"
#include "ui/ScreenManager.h"

namespace {

// Records the events that the store manager hands to a replaceable static sender and compares
// them, together with the log line, with the navigation data given. One tracking call yields both
// outputs, and they differ for missing values: the log prints an empty text where the event
// carries a null. Calls without navigation data, and exits that are not configured, yield neither.
// The last test turns to the navigation record itself and to when it asks the screen manager for
// an origin.
struct SentEvent {
    std::string name;
    AnalyticsArgs args;
};

class StoreNavigationTest : public testsupport::EngineTest {
  protected:
    StoreNavigationTest() {
        // The members are already built when the constructor body runs, so the list exists before
        // any event can reach it. The sender captures this fixture and must not outlive it.
        StoreManager::SetBasicEventSender(
            [this](const std::string& name, const AnalyticsArgs& args) { sent.push_back({name, args}); });
    }
    // Both the sender and the error switch are static. Resetting them here covers tests that end
    // early, and it happens before the list is destroyed.
    ~StoreNavigationTest() override {
        StoreManager::SetBasicEventSender({});
        StoreManager::LogNavTrackAsError = false;
    }
    std::vector<SentEvent> sent;
    StoreManager& store = engine::GameObject::Create("Managers").AddComponent<StoreManager>();
};

// "<missing>" for an absent key, "<null>" for a null value.
std::string Text(const AnalyticsArgs& args, const std::string& key) {
    // Absent and null are kept apart because a null field must still be present in the event. A
    // value of any type other than text makes std::get throw, which fails the test.
    auto it = args.find(key);
    if (it == args.end()) return "<missing>";
    if (std::holds_alternative<AnalyticsNull>(it->second)) return "<null>";
    return std::get<std::string>(it->second);
}

// Keys() is compared with this list as a whole, so a field that is added, lost or moved fails the
// tests.
const std::vector<std::string> kNavFieldOrder{"origin", "nav_element_name", "sub_nav_element_name", "store_item",
                                              "result"};

TEST_F(StoreNavigationTest, TabTrackingNames) {
    struct Case {
        int tab;
        std::optional<std::string> name;
    };
    // Tabs 4 and 5 have no tracking name, and the indexes just outside, -1 and 6, must answer the
    // same way instead of failing.
    for (const Case& c : {Case{0, "shop_featured"}, Case{1, "shop_cards"}, Case{2, "shop_gems"},
                          Case{3, "shop_mastery"}, Case{4, std::nullopt}, Case{5, std::nullopt},
                          Case{-1, std::nullopt}, Case{6, std::nullopt}}) {
        SCOPED_TRACE(c.tab);
        EXPECT_EQ(GetShopTabTrackingName(c.tab), c.name);
    }
    EXPECT_EQ(StoreNavigationActionName(StoreNavigationAction::Purchase_Attempt), "purchase_attempt");
    EXPECT_EQ(StoreNavigationActionName(StoreNavigationAction::Buy_More), "buy_more");
    EXPECT_EQ(StoreNavigationActionName(StoreNavigationAction::Buy_Multi), "buy_multi");
}

TEST_F(StoreNavigationTest, UnnamedItemFromTheGemMeterOnTheCurrencyTab) {
    const StoreNavigationData navigation{"gem_meter", "home_screen", 2};
    ServiceStoreItemData unnamed;
    // Passing a record picks the overload that reports its name, with "-" for a record that has
    // none.
    store.TrackNavAction(&navigation, StoreNavigationAction::Purchase_Attempt, &unnamed);
    EXPECT_TRUE(log.Contains("A: purchase_attempt; SI: -; SNE: shop_gems; NE: gem_meter; O: home_screen"));
    // With the error switch off, the tracking line must not be logged as an error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "nav_actions");
    EXPECT_EQ(sent[0].args.Keys(), kNavFieldOrder);
    EXPECT_EQ(Text(sent[0].args, "origin"), "home_screen");
    EXPECT_EQ(Text(sent[0].args, "nav_element_name"), "gem_meter");
    EXPECT_EQ(Text(sent[0].args, "sub_nav_element_name"), "shop_gems");
    EXPECT_EQ(Text(sent[0].args, "store_item"), "-");
    EXPECT_EQ(Text(sent[0].args, "result"), "purchase_attempt");

    // No item at all is "-" too; a named one reports its name.
    store.TrackNavAction(&navigation, StoreNavigationAction::Purchase, static_cast<const ServiceStoreItemData*>(nullptr));
    ServiceStoreItemData named;
    named.Name = "Gem Pile";
    store.TrackNavAction(&navigation, StoreNavigationAction::Buy_More, &named);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(Text(sent[1].args, "store_item"), "-");
    EXPECT_EQ(Text(sent[2].args, "store_item"), "Gem Pile");
    EXPECT_EQ(Text(sent[2].args, "result"), "buy_more");
}

TEST_F(StoreNavigationTest, NullPartsAndTheErrorSwitch) {
    // The black market tab has no tracking name, a null item name prints empty.
    const StoreNavigationData blackMarket{"shop_island", "home_screen", 4};
    StoreManager::LogNavTrackAsError = true;
    // The overload taking an optional name does not use "-": an empty optional goes out as null
    // and prints as nothing.
    store.TrackNavAction(&blackMarket, StoreNavigationAction::Navigate, std::optional<std::string>());
    ASSERT_EQ(sent.size(), 1u);
    // Null fields keep their place.
    EXPECT_EQ(sent[0].args.Keys(), kNavFieldOrder);
    EXPECT_EQ(Text(sent[0].args, "sub_nav_element_name"), "<null>");
    EXPECT_EQ(Text(sent[0].args, "store_item"), "<null>");
    EXPECT_EQ(Text(sent[0].args, "result"), "navigate");
    // The switch only raises the level of the line; the event is sent all the same.
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("A: navigate; SI: ; SNE: ; NE: shop_island; O: home_screen"));
}

TEST_F(StoreNavigationTest, NothingWithoutNavigationAndExitOnlyWhenConfigured) {
    // Null navigation data is allowed and means that there is nothing to report, even for an
    // action other than Exit.
    store.TrackNavAction(nullptr, StoreNavigationAction::Navigate, std::optional<std::string>("Box"));
    const StoreNavigationData navigation{"vip_home", "home_screen", -1};
    // Without configuration "track_nav_exit" is false.
    store.TrackNavAction(&navigation, StoreNavigationAction::Exit, std::optional<std::string>("Box"));
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(log.Contains("A: "));
}

TEST_F(StoreNavigationTest, Record_EmptyOriginAsksTheNavigatorOncePerConstruction) {
    // Before start-up there is no navigator: the origin stays empty, nothing is logged.
    EXPECT_EQ(StoreNavigationData("gem_meter", "", -1).Origin(), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

    ScreenManager& screens = engine::GameObject::Create("Screens").AddComponent<ScreenManager>();
    // With the slot filled, an empty origin is now looked up. The first screen has none to give,
    // so the origin stays empty, but the lookup itself is logged.
    Managers::SetScreen(&screens, screens.Watch());
    // The navigator's first screen has no origin.
    const StoreNavigationData asked{"gem_meter", "", -1};
    EXPECT_EQ(asked.Origin(), "");
    EXPECT_EQ(asked.NavElement(), "gem_meter");
    EXPECT_EQ(asked.ShopTabIndex(), -1);
    EXPECT_EQ(log.CountContaining("Unspecified origin track."), 1u);
    // An origin that is given is kept as it stands, and the count of log lines does not move.
    const StoreNavigationData given{"coin_meter", "map_screen", 3};
    EXPECT_EQ(given.Origin(), "map_screen");
    EXPECT_EQ(log.CountContaining("Unspecified origin track."), 1u);
    // Copying and then changing the tab leaves the origin alone, so neither step looks it up
    // again.
    StoreNavigationData copied = given;
    copied.SetShopTabIndex(1);
    EXPECT_EQ(log.CountContaining("Unspecified origin track."), 1u) << "copies do not ask again";
    // The slot is static, so it is emptied before the screen manager goes away with the test.
    Managers::SetScreen(nullptr, {});
}

}  // namespace
