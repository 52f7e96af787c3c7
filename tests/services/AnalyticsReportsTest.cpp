// What the analytics manager reports beyond events: a purchase's end to the publisher SDK and
// crash-report keys to the engine's metadata and to the push and crash wrapper.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/CrashReports.h"
#include "engine/GameObject.h"
#include "net/JSONObject.h"
#include "platform/PushCrashServices.h"
#include "platform/QorvaneAPI.h"
#include "platform/StoreProduct.h"
#include "responses/StoreResponses.h"
#include "services/AnalyticsManager.h"
#include "services/PushCrashWrapper.h"
#include "support/EngineTest.h"

namespace {

using ::testing::Contains;
using ::testing::IsEmpty;

class AnalyticsReportsTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        auto sdk = std::make_unique<platform::LocalQorvaneAPI>();
        sdk_ = sdk.get();
        platform::QorvaneAPI::SetCurrent(std::move(sdk), 0);
        auto services = std::make_unique<platform::LocalPushCrashServices>();
        services_ = services.get();
        services_->SetDeviceToken(std::nullopt);
        platform::PushCrashServices::SetCurrent(std::move(services));
        engine::CrashReports::Reset();
        analytics_ = &engine::GameObject::Create("Analytics").AddComponent<AnalyticsManager>();
    }
    void TearDown() override {
        // The engine goes down first, while the SDK and the services are still installed; the
        // pointers held by this fixture must not be used after the lines below.
        testsupport::EngineTest::TearDown();
        platform::QorvaneAPI::SetCurrent(nullptr, platform::QorvaneAPI::kDefaultFrames);
        platform::PushCrashServices::SetCurrent(nullptr);
        engine::CrashReports::Reset();
    }

    static VerifyPurchaseResponse Verified(bool result) {
        // Only result varies, so a difference between two recorded calls can come only from the
        // outcome of the purchase.
        return VerifyPurchaseResponse(VyxCore::Data::JSONObject::FromText(
            std::string(R"({"result":)") + (result ? "true" : "false") +
            R"(,"purchase_type":"gems","new_hc":500,"new_sc":20,"new_salvage":3})"));
    }
    static platform::StoreProduct Product(std::string receipt) {
        // The two ids differ on purpose: iOS reports gems5.store, while the failure log names
        // com.quobbly.gems5.
        return {"com.quobbly.gems5", "gems5.store", std::move(receipt)};
    }
    std::vector<std::string> Finishes() const {
        std::vector<std::string> out;
        // The prefix also matches FinishPurchaseWithProductId, so both the Android and the iOS
        // form are collected.
        for (const std::string& call : sdk_->Calls())
            if (call.starts_with("FinishPurchase")) out.push_back(call);
        return out;
    }

    platform::LocalQorvaneAPI* sdk_ = nullptr;
    platform::LocalPushCrashServices* services_ = nullptr;
    AnalyticsManager* analytics_ = nullptr;
};

// The reply's members under the names the SDK gets, in sending order: purchase_type, new_hc 500,
// new_sc 20 and new_salvage 3.
constexpr const char* kFields = "{type=gems,hard_currency_change=500,soft_currency_change=20,soft_currency_2_change=3}";
// Payload is JSON held as text inside JSON, so the receipt is parsed twice before the inner json
// member, PD, is reached.
constexpr const char* kReceipt =
    R"({"Store":"GooglePlay","TransactionID":"GPA.31","Payload":"{\"json\":\"PD\",\"signature\":\"sig-77\"}"})";

TEST_F(AnalyticsReportsTest, FinishSale_OnAndroidSendsThePayloadsPurchaseDataAndTheFieldsInOrder) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    analytics_->FinishSale(Verified(true), Product(kReceipt));
    // A purchase that was not verified is reported too, with FAIL in place of SUCCESS and the same
    // data and fields.
    analytics_->FinishSale(Verified(false), Product(kReceipt));
    EXPECT_THAT(Finishes(), ::testing::ElementsAre(std::string("FinishPurchase(SUCCESS,PD,") + kFields + ")",
                                                   std::string("FinishPurchase(FAIL,PD,") + kFields + ")"));
}

TEST_F(AnalyticsReportsTest, FinishSale_OnIosSendsTheStoresIdAndElsewhereNothing) {
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    // The empty receipt does no harm on iOS, where the product's store id is sent and null fills
    // the place after it.
    analytics_->FinishSale(Verified(true), Product(""));
    EXPECT_THAT(Finishes(),
                ::testing::ElementsAre(std::string("FinishPurchaseWithProductId(SUCCESS,gems5.store,null,") +
                                       kFields + ")"));
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    analytics_->FinishSale(Verified(true), Product(kReceipt));
    // Still the one call from iOS: a readable receipt on Linux adds nothing.
    EXPECT_EQ(Finishes().size(), 1u);

    platform::QorvaneAPI::SetCurrent(nullptr, 1000000);
    // Android and a good receipt leave the missing SDK as the only obstacle. Just the log is
    // checked, because sdk_ no longer names an installed instance.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    analytics_->FinishSale(Verified(true), Product(kReceipt));
    EXPECT_TRUE(log.Contains("Qorvane API is not initialized, could not send sale analytics"));
}

TEST_F(AnalyticsReportsTest, FinishSale_AReceiptThatDoesNotReadReportsNothingAndLogsOnlyTheProduct) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    // The rows stop at different steps: no text, no JSON, an array instead of an object, no
    // Payload, a Payload that is not JSON, a payload without json, and a Payload that is an object
    // instead of text.
    for (const char* receipt : {"", "not json", R"(["GPA.31"])", R"({"Store":"GooglePlay","TransactionID":"GPA.31"})",
                                R"({"Payload":"secret-not-json"})", R"({"Payload":"{\"signature\":\"sig-77\"}"})",
                                R"({"Payload":{"json":"PD"}})"}) {
        SCOPED_TRACE(receipt);
        log.Clear();
        analytics_->FinishSale(Verified(true), Product(receipt));
        EXPECT_THAT(Finishes(), IsEmpty());
        ASSERT_EQ(log.CountContaining("com.quobbly.gems5"), 1u);
        // The whole log is searched, not only the line naming the product, because receipt
        // contents must not leak into any message.
        for (const auto& line : log.Lines()) {
            for (const char* secret : {"GPA.31", "secret-not-json", "sig-77"})
                EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
        }
    }
}

TEST_F(AnalyticsReportsTest, CrashKeys_CutForTheEngineAndWholeForTheWrapper) {
    PushCrashWrapper& wrapper = engine::GameObject::Create("PushCrashWrapper").AddComponent<PushCrashWrapper>();
    analytics_->SetExceptionReportCustomKey("before", "init");  // the wrapper is not ready yet
    EXPECT_EQ(engine::CrashReports::CustomKey("before"), "init");
    ASSERT_TRUE(StepUntil([&] { return wrapper.IsInitialized(); }));
    // The key set before initialization reached the engine only; the wrapper does not keep it for
    // later.
    EXPECT_THAT(services_->CustomKeys(), IsEmpty());

    const std::string longKey(300, 'k');
    const std::string longValue(1100, 'v');
    struct Case {
        const char* name;
        std::string key, value;
        std::string engineKey, engineValue, wrapperValue;
    };
    // The engine's copy is cut to 255 characters for the key and 1024 for the value, while the
    // wrapper gets the full 300 and 1100. An empty value becomes a single space for both.
    for (const Case& c : {Case{"long key", longKey, "x", longKey.substr(0, 255), "x", "x"},
                          Case{"long value", "screen", longValue, "screen", longValue.substr(0, 1024), longValue},
                          Case{"empty value", "popup", "", "popup", " ", " "}}) {
        SCOPED_TRACE(c.name);
        analytics_->SetExceptionReportCustomKey(c.key, c.value);
        EXPECT_EQ(engine::CrashReports::CustomKey(c.engineKey), c.engineValue);
        // Stops the test before at(), which would throw on a missing key.
        ASSERT_TRUE(services_->CustomKeys().contains(c.key));
        EXPECT_EQ(services_->CustomKeys().at(c.key), c.wrapperValue);
    }
    // The full 300-character key must not exist beside its shortened form.
    EXPECT_FALSE(engine::CrashReports::CustomKey(longKey).has_value());

    // The sizes are taken first, so the check shows that an empty key adds no entry on either
    // side.
    const auto engineKeys = engine::CrashReports::CustomKeys().size();
    const auto wrapperKeys = services_->CustomKeys().size();
    analytics_->SetExceptionReportCustomKey("", "ignored");
    EXPECT_EQ(engine::CrashReports::CustomKeys().size(), engineKeys);
    EXPECT_EQ(services_->CustomKeys().size(), wrapperKeys);
}

TEST_F(AnalyticsReportsTest, CrashUserId_GoesToTheWrapperAndAsTheKeyUserId) {
    PushCrashWrapper& wrapper = engine::GameObject::Create("PushCrashWrapper").AddComponent<PushCrashWrapper>();
    // Without this wait the wrapper would not take the id, as the test above shows for a key set
    // too early.
    ASSERT_TRUE(StepUntil([&] { return wrapper.IsInitialized(); }));
    // One call fills three places: the wrapper's user id, its user_id key and the same key in the
    // engine's metadata.
    analytics_->SetExceptionReportUserID("100001");
    EXPECT_EQ(services_->UserId(), "100001");
    EXPECT_EQ(services_->CustomKeys().at("user_id"), "100001");
    EXPECT_EQ(engine::CrashReports::CustomKey("user_id"), "100001");
}

}  // namespace
