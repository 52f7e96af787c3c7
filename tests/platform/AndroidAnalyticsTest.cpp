// The publisher analytics on Android: each operation calls its Android method by name with its
// arguments in order, the purchase calls push the common properties first, the quantity warnings,
// the typed answers and a deferred start.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/AndroidAnalytics.h"
#include "platform/AndroidCallWrapper.h"
#include "platform/QorvaneAPI.h"

namespace {

using platform::AndroidValue;
using platform::LocalQorvaneAPI;
using platform::RecordingAndroidWrapper;
using Qorvane::AndroidAnalytics;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AndroidAnalyticsTest : public ::testing::Test {
  protected:
    void TearDown() override { platform::QorvaneAPI::Settings().deferAnalytics = false; }

    LocalQorvaneAPI sdk;
    RecordingAndroidWrapper android;
};

TEST_F(AndroidAnalyticsTest, ConstructionStartsWithTheActivityUnlessDeferred) {
    {
        AndroidAnalytics analytics(sdk, android, sdk);
        EXPECT_THAT(android.Lines(), ElementsAre("QorvaneAPIAnalyticsStart(QuobblyActivity)"));
        EXPECT_THAT(sdk.Calls(), ElementsAre("Analytics.Start")) << "then the base start";
    }
    RecordingAndroidWrapper deferred;
    platform::QorvaneAPI::Settings().deferAnalytics = true;
    AndroidAnalytics later(sdk, deferred, sdk);
    EXPECT_THAT(deferred.Lines(), IsEmpty());
}

TEST_F(AndroidAnalyticsTest, EveryOperationCallsItsMethodWithItsArgumentsInOrder) {
    platform::QorvaneAPI::Settings().deferAnalytics = true;
    AndroidAnalytics analytics(sdk, android, sdk);
    analytics.SetCommonProperties({{"player_id", "7"}});
    struct Case {
        const char* name;
        std::function<void()> call;
        std::vector<std::string> lines;
    } cases[] = {
        {"common props", [&] { analytics.UpdateCommonProps(R"({"a":"1"})"); },
         {R"(QorvaneAPIAnalyticsUpdateCommonProps({"a":"1"}))"}},
        {"auto event listener", [&] { analytics.SetAutoEventListener("QorvGameObject", "OnAuto"); },
         {"QorvaneAPIAnalyticsSetAutoEventListener(QorvGameObject,OnAuto)"}},
        {"push token", [&] { analytics.SetPushToken("tok"); }, {"QorvaneAPIAnalyticsSetPushToken(tok)"}},
        {"filter type", [&] { analytics.AddFilterType("spam"); }, {"QorvaneAPIAnalyticsAddFilterType(spam)"}},
        {"start purchase", [&] { analytics.StartPurchase("gems", 1, "{}"); },
         {R"(QorvaneAPIAnalyticsUpdateCommonProps({"player_id":"7"}))", "QorvaneAPIAnalyticsStartPurchase(gems,1,{})"}},
        {"finish purchase", [&] { analytics.FinishPurchase("SUCCESS", "t1", "{}", "sig"); },
         {R"(QorvaneAPIAnalyticsUpdateCommonProps({"player_id":"7"}))",
          "QorvaneAPIAnalyticsFinishPurchase(SUCCESS,t1,{},sig)"}},
        {"google transaction", [&] { analytics.AddGoogleIapTransactionWithCurrency(4.99, "USD", "r", "s", "{}"); },
         {R"(QorvaneAPIAnalyticsUpdateCommonProps({"player_id":"7"}))", "QorvaneAPIAddIAPTransaction(4.99,USD,r,s,{})"}},
        {"simple transaction", [&] { analytics.AddSimpleIapTransaction(1.5, "EUR", "gems", "{}"); },
         {R"(QorvaneAPIAnalyticsUpdateCommonProps({"player_id":"7"}))",
          "QorvaneAPIAddIAPTransactionWithoutReceipt(1.5,EUR,gems,{})"}},
        {"promo award", [&] { analytics.FinishPromoAward("p9"); }, {"QorvaneAPIAnalyticsFinishPromoAward(p9)"}},
        {"game user", [&] { analytics.GameUserUpdate(R"({"lvl":3})"); },
         {R"(QorvaneAPIAnalyticsGameUserUpdate({"lvl":3}))"}},
        {"event", [&] { analytics.AddEvent("battle", R"({"won":"1"})", "{}"); },
         {R"(QorvaneAPIAnalyticsAddEvent(battle,{"won":"1"},{}))"}},
        {"track purchase", [&] { analytics.TrackPurchase("gems", 1, "{}"); },
         {"QorvaneAPIAnalyticsTrackPurchase(gems,{})"}},
        {"resource as int", [&] { analytics.GetResourceAsInt("r", "a", 4); },
         {"QorvaneAPIAnalyticsGetResourceAsInt(r,a,4)"}},
        {"auto long", [&] { analytics.GetAutoLongProperty("ts"); }, {"QorvaneAPIAnalyticsGetAutoLongProperty(ts)"}},
        {"referrer", [&] { analytics.GetInstallReferrer(); }, {"QorvaneAPIAnalyticsGetInstallReferrer()"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = android.Lines().size();
        c.call();
        const std::vector<std::string> all = android.Lines();
        const std::vector<std::string> lines(all.begin() + static_cast<long>(before), all.end());
        EXPECT_EQ(lines, c.lines);
    }
    ASSERT_FALSE(sdk.Events().empty());
    EXPECT_EQ(sdk.Events().back().name, "battle") << "the event also reaches the base";
}

TEST_F(AndroidAnalyticsTest, AQuantityOtherThanOneIsWarnedAndStillForwarded) {
    platform::QorvaneAPI::Settings().deferAnalytics = true;
    AndroidAnalytics analytics(sdk, android, sdk);
    analytics.StartPurchase("gems", 3, "{}");
    analytics.TrackPurchase("gems", 2, "{}");
    analytics.StartPurchase("gems", 1, "{}");
    EXPECT_THAT(sdk.Calls(), ElementsAre(std::string("LogWarn(") + AndroidAnalytics::kStartQuantityWarning + ")",
                                         std::string("LogWarn(") + AndroidAnalytics::kTrackQuantityWarning + ")"));
    EXPECT_THAT(android.Lines(), ElementsAre("QorvaneAPIAnalyticsUpdateCommonProps({})",
                                             "QorvaneAPIAnalyticsStartPurchase(gems,3,{})",
                                             "QorvaneAPIAnalyticsTrackPurchase(gems,{})",
                                             "QorvaneAPIAnalyticsUpdateCommonProps({})",
                                             "QorvaneAPIAnalyticsStartPurchase(gems,1,{})"));
}

TEST_F(AndroidAnalyticsTest, TypedCallsAnswerFromTheTableOrTheirDefaults) {
    platform::QorvaneAPI::Settings().deferAnalytics = true;
    AndroidAnalytics analytics(sdk, android, sdk);
    android.SetAnswer("QorvaneAPIAnalyticsGetAutoPropertiesJSON", std::string(R"({"os":"android"})"));
    android.SetAnswer("QorvaneAPIAnalyticsGetAutoLongProperty", std::int64_t{1767225601});
    android.SetAnswer("QorvaneAPIAnalyticsGetAutoBoolProperty", true);
    android.SetAnswer("QorvaneAPIAnalyticsGetAutoIntProperty", std::string("not a number"));
    EXPECT_EQ(analytics.GetAutoPropertiesJSON(), R"({"os":"android"})");
    EXPECT_EQ(analytics.GetAutoLongProperty("ts"), 1767225601);
    EXPECT_TRUE(analytics.GetAutoBoolProperty("tablet"));
    EXPECT_EQ(analytics.GetAutoIntProperty("x"), 0) << "an answer of another type gives the default";
    EXPECT_EQ(analytics.GetResourceAsString("r", "a", "fallback"), "fallback");
    EXPECT_FLOAT_EQ(analytics.GetResourceAsFloat("r", "a", 2.5f), 2.5f);
    EXPECT_TRUE(analytics.GetResourceAsBool("r", "a", true));
    EXPECT_EQ(analytics.GetAutoUTCProperty("t"), "");
}

}  // namespace
