// The web-portal store adapter: registration by the module, products from the portal catalogue
// with receipts of owned items, both arrival orders, purchases through the portal's dialog, and
// notifications with nothing pending. The page is the local stand-in of the portal's store, or the
// test delivers the page's answers itself where their order matters.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "platform/LocalQorvanePage.h"
#include "platform/QorvaneStore.h"
#include "platform/QorvaneWeb.h"
#include "support/EngineTest.h"

namespace {

using platform::ProductDefinition;
using platform::QorvaneWeb;
using Qorvane::Purchasing::QorvanePurchasingModule;
using Qorvane::Purchasing::QorvaneStore;
using ::testing::ElementsAre;

// Flattens each store notification into a line of text, so a test can compare id, receipt,
// transaction, reason and message in one match. The store keeps using this object after
// Initialize, so it has to outlive the store's work.
class RecordingStoreCallback : public platform::StoreCallback {
  public:
    void OnProductsRetrieved(const std::vector<platform::ProductDescription>& list) override {
        products = list;
        // Counted apart from the list, because an empty product list is also an answer. Tests wait
        // on this number.
        ++retrievals;
    }
    void OnSetupFailed(platform::InitializationFailureReason reason) override { setupFailures.push_back(reason); }
    void OnPurchaseSucceeded(const std::string& id, const std::string& receipt, const std::string& transaction) override {
        succeeded.push_back(id + " | " + receipt + " | " + transaction);
    }
    void OnPurchaseFailed(const std::string& id, platform::PurchaseFailureReason reason,
                          const std::string& message) override {
        // The reason is written as its enum number, so the 4 and 7 in the expected lines depend on
        // the order of the enumerators.
        failed.push_back(id + " | " + std::to_string(static_cast<int>(reason)) + " | " + message);
    }

    std::vector<platform::ProductDescription> products;
    int retrievals = 0;
    std::vector<platform::InitializationFailureReason> setupFailures;
    std::vector<std::string> succeeded;
    std::vector<std::string> failed;
};

// The page's answers as raw text, for tests that deliver them by hand. The third product is never
// asked for, so it must not show up in a result.
const char* kCatalogue =
    R"([{"id":1,"identifier":"gems_s","name":"Gem pouch","description":"50 gems","price":40},
        {"id":2,"identifier":"gems_l","name":"Gem chest","description":"500 gems","price":300},
        {"id":3,"identifier":"portal_only","name":"Hat","description":"","price":5}])";
// Three entries share the code gems_s, with a gems_l between them, so receipts must gather the ids
// 11, 13 and 14 across the gap and keep their order.
const char* kOwned =
    R"([{"id":11,"identifier":"gems_s"},{"id":12,"identifier":"gems_l"},{"id":13,"identifier":"gems_s"},
        {"id":14,"identifier":"gems_s"}])";

// Places each test on the web player with a logged-in page. The platform, the page and the store
// registry are global, so SetUp and TearDown have to mirror each other.
class QorvaneStoreTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        // Read before the platform is overwritten, or TearDown would restore the web player.
        saved_ = engine::Application::platform();
        engine::Application::SetPlatform(engine::RuntimePlatform::WebGLPlayer);
        page.SetUser(77, "portal_ana", false);
        page.SetGameAuthToken("tok");
        platform::QorvanePage::SetCurrent(&page);
    }
    void TearDown() override {
        // The registry and the page pointer are cleared while the page and callback members still
        // exist, since both would otherwise be left pointing into a destroyed fixture.
        platform::StoreRegistry::Clear();
        platform::QorvanePage::SetCurrent(nullptr);
        engine::Application::SetPlatform(saved_);
        testsupport::EngineTest::TearDown();
    }
    // The bridge loaded and the user logged in.
    void Ready() {
        QorvaneWeb::Status();
        StepFrames(2);
        ASSERT_TRUE(QorvaneWeb::IsReady());
    }
    // Call this only once the bridge has answered, because Configure refuses before that. It takes
    // the same path as the game: register through the module, look the store up by name, then
    // attach the callback.
    QorvaneStore& Registered() {
        EXPECT_EQ(QorvanePurchasingModule::Instance()->Configure(), std::nullopt);
        auto* store = dynamic_cast<QorvaneStore*>(platform::StoreRegistry::Find(QorvaneStore::STORE_NAME));
        EXPECT_NE(store, nullptr);
        store->Initialize(callback);
        return *store;
    }
    // The unknown code sits in the middle, so leaving it out must not disturb the order of the
    // other two.
    static std::vector<ProductDefinition> Wanted() { return {{"gems_s"}, {"missing"}, {"gems_l"}}; }

    platform::LocalQorvanePage page;
    RecordingStoreCallback callback;

  private:
    engine::RuntimePlatform saved_ = engine::RuntimePlatform::Android;
};

TEST_F(QorvaneStoreTest, TheModuleRegistersAStoreOnlyOnceTheBridgeHasAnsweredOnTheWebPlayer) {
    // This refused call is the only thing in the test that touches the bridge before frames are
    // stepped, and the second Configure succeeds without a separate Status() call.
    auto refusal = QorvanePurchasingModule::Instance()->Configure();
    ASSERT_TRUE(refusal.has_value()) << "the page has not answered yet";
    EXPECT_EQ(*refusal, "You must first intialize QorvaneWeb before trying to register the store.");
    // A refusal leaves the name free, so the module can try again later.
    EXPECT_FALSE(platform::StoreRegistry::IsRegistered("Qorvane"));

    StepFrames(2);
    EXPECT_EQ(QorvanePurchasingModule::Instance()->Configure(), std::nullopt);
    EXPECT_NE(platform::StoreRegistry::Find("Qorvane"), nullptr);
}

TEST_F(QorvaneStoreTest, OffTheWebPlayerOrWithThePortalUnavailableTheNameIsRegisteredWithoutAStore) {
    struct Case {
        const char* name;
        engine::RuntimePlatform platform;
        bool failInit;
    };
    // Two ways to the same Unavailable status: the platform is not the web player, or it is and
    // the page's start-up fails.
    for (const Case& c : {Case{"android", engine::RuntimePlatform::Android, false},
                          Case{"portal unavailable", engine::RuntimePlatform::WebGLPlayer, true}}) {
        SCOPED_TRACE(c.name);
        platform::StoreRegistry::Clear();
        engine::Application::SetPlatform(c.platform);
        if (c.failInit) page.FailInit();
        // The bridge left from the previous case would keep its status. It is destroyed and a
        // frame is stepped, so that the next Status() builds a new one under this case's
        // conditions.
        if (engine::GameObject* bridge = engine::GameObject::FindByPath("/QorvaneWeb", true)) engine::Destroy(bridge);
        StepFrames(1);
        QorvaneWeb::Status();
        StepFrames(2);
        EXPECT_EQ(QorvaneWeb::Status(), QorvaneWeb::ApiStatus::Unavailable);
        EXPECT_EQ(QorvanePurchasingModule::Instance()->Configure(), std::nullopt);
        EXPECT_TRUE(platform::StoreRegistry::IsRegistered("Qorvane"));
        // Only the two checks together tell this state apart from a name that was never
        // registered, for which Find is null too.
        EXPECT_EQ(platform::StoreRegistry::Find("Qorvane"), nullptr);
    }
}

TEST_F(QorvaneStoreTest, ProductsComeFromTheCatalogueWithReceiptsOfEveryOwnedItem) {
    Ready();
    QorvaneStore& store = Registered();
    page.SetCatalogue({{1, "gems_s", "Gem pouch", "50 gems", 40, {}, ""}, {2, "gems_l", "Gem chest", "", 300, {}, ""}});
    page.SetOwned({{11, "gems_s", "", 1}, {12, "gems_l", "", 1}, {13, "gems_s", "", 1}, {14, "gems_s", "", 1}});
    store.RetrieveProducts(Wanted());
    // The wait is bounded, so a lost answer fails the assertion below after 10 frames and does not
    // hang the test.
    for (int i = 0; i < 10 && callback.retrievals == 0; ++i) StepFrames(1);

    ASSERT_EQ(callback.retrievals, 1);
    ASSERT_EQ(callback.products.size(), 2u) << "a pending product missing from the catalogue is left out";
    const auto& pouch = callback.products[0];
    EXPECT_EQ(pouch.storeSpecificId, "gems_s");
    EXPECT_EQ(pouch.priceText, "40 Plinks");
    EXPECT_EQ(pouch.title, "Gem pouch");
    EXPECT_EQ(pouch.description, "50 gems");
    EXPECT_EQ(pouch.currencyCode, "plinks");
    EXPECT_DOUBLE_EQ(pouch.price, 40);
    // The receipt carries the token set in SetUp and the owned ids with this code: 11, 13 and 14.
    // Item 12 is a gems_l and goes to the other product. The transaction id is the same ids joined
    // by commas.
    EXPECT_EQ(pouch.receipt, R"({"AuthToken":"tok","Items":[11,13,14]})");
    EXPECT_EQ(pouch.transactionId, "11,13,14");
    EXPECT_EQ(callback.products[1].transactionId, "12");
    EXPECT_TRUE(callback.setupFailures.empty());
}

// A page that only records: the test delivers its answers in the order it wants.
class SilentPage : public platform::QorvanePage {
  public:
    // Requests are swallowed, so no answer arrives unless the test sends it.
    void Call(const std::string&, const std::vector<std::string>&) override {}
    bool IsGuest() override { return false; }
    int GetUserId() override { return 77; }
    std::optional<std::string> GetUsername() override { return std::string("portal_ana"); }
    std::optional<std::string> GetGameAuthToken() override { return std::string("tok"); }
};

TEST_F(QorvaneStoreTest, CatalogueAndOwnedItemsInEitherOrderGiveTheSameList) {
    SilentPage silent;
    platform::QorvanePage::SetCurrent(&silent);
    QorvaneWeb::OnPageMessage("OnInitSucceeded", "");
    QorvaneWeb::OnPageMessage("OnLogin", "");
    QorvaneStore& store = Registered();
    std::vector<std::vector<std::string>> lists;
    for (bool catalogueFirst : {true, false}) {
        SCOPED_TRACE(catalogueFirst);
        // Without this the second pass would start with the first pass's list, and the check that
        // the store is still waiting would fail.
        callback.products.clear();
        // The same store serves both passes. It must ask for both answers afresh, since a list
        // kept from the first pass would complete the second one too early.
        store.RetrieveProducts(Wanted());
        if (catalogueFirst) {
            QorvaneWeb::OnPageMessage("OnItemList", kCatalogue);
            EXPECT_TRUE(callback.products.empty()) << "waits for the owned items";
            QorvaneWeb::OnPageMessage("OnUserItems", kOwned);
        } else {
            QorvaneWeb::OnPageMessage("OnUserItems", kOwned);
            EXPECT_TRUE(callback.products.empty()) << "waits for the catalogue";
            QorvaneWeb::OnPageMessage("OnItemList", kCatalogue);
        }
        std::vector<std::string> list;
        // A missing transaction id shows up as a dash, so it cannot be mistaken for an empty one.
        for (const auto& p : callback.products) list.push_back(p.storeSpecificId + " " + p.transactionId.value_or("-"));
        lists.push_back(list);
    }
    EXPECT_THAT(lists[0], ElementsAre("gems_s 11,13,14", "gems_l 12"));
    EXPECT_EQ(lists[0], lists[1]);
    // One report for each pass: the first of the two answers does not cause a report of its own.
    EXPECT_EQ(callback.retrievals, 2);
}

TEST_F(QorvaneStoreTest, APurchaseReportsTheFirstOwnedItemOfItsCodeInPortalOrder) {
    Ready();
    QorvaneStore& store = Registered();
    // The player already owns a gems_s, number 11. The purchase adds another, giving three owned
    // items, and the report still names 11 because the search stops at the first match.
    page.SetOwned({{11, "gems_s", "", 1}, {12, "gems_l", "", 1}});
    store.Purchase({"gems_s"}, "payload not used");
    // The request reaches the page inside Purchase itself, before any frame is stepped.
    EXPECT_THAT(page.Calls(), ::testing::Contains(R"(purchaseItems(["gems_s"]))"));
    for (int i = 0; i < 10 && callback.succeeded.empty(); ++i) StepFrames(1);
    EXPECT_THAT(callback.succeeded, ElementsAre(R"(gems_s | {"AuthToken":"tok","Items":[11]} | 11)"))
        << "the older item of the same code comes first";
    EXPECT_EQ(page.Owned().size(), 3u);
    EXPECT_TRUE(callback.failed.empty());
}

TEST_F(QorvaneStoreTest, AClosedDialogAndAMissingItemFailThePurchaseWithTheirMessages) {
    Ready();
    QorvaneStore& store = Registered();
    page.CloseNextPurchaseDialog();
    store.Purchase({"gems_l"}, "");
    for (int i = 0; i < 10 && callback.failed.empty(); ++i) StepFrames(1);
    EXPECT_THAT(callback.failed, ElementsAre("gems_l | 4 | User closed purchase dialog"));

    // The portal reports success but the owned items lack the code.
    callback.failed.clear();
    store.Purchase({"ghost"}, "");
    // The owned list is delivered by hand, ahead of the page's own answer. It holds only gems_s
    // and gems_l, so the pending purchase of ghost ends with reason 7.
    QorvaneWeb::OnPageMessage("OnUserItems", kOwned);
    EXPECT_THAT(callback.failed, ElementsAre("ghost | 7 | Purchased product not found in user's items"));
    EXPECT_TRUE(callback.succeeded.empty());
    StepFrames(3);  // the page's answer to the purchase finds nothing pending
    EXPECT_TRUE(callback.succeeded.empty());
}

TEST_F(QorvaneStoreTest, NotificationsWithNothingPendingAndBadOwnedItemsAreLoggedAndIgnored) {
    Ready();
    Registered();
    QorvaneWeb::OnPageMessage("OnPurchaseItemsSucceeded", R"(["a","b"])");
    QorvaneWeb::OnPageMessage("OnPurchaseItemsFailed", R"(["c"])");
    // None of these entries is usable: one lacks a code, one lacks an id and one is not an object.
    // The next message is not JSON at all.
    QorvaneWeb::OnPageMessage("OnUserItems", R"([{"id":5},{"identifier":"gems_s"},"x"])");
    QorvaneWeb::OnPageMessage("OnUserItems", "not json");
    EXPECT_TRUE(log.Contains("Received purchase success notification when no purchase was in progress: a, b"));
    EXPECT_TRUE(log.Contains("Received purchase failure notification when no purchase was in progress: c"));
    EXPECT_TRUE(callback.succeeded.empty());
    EXPECT_TRUE(callback.failed.empty());
    EXPECT_EQ(callback.retrievals, 0);
    // A success notice normally leads on to the owned items. With nothing pending, that request
    // must not be sent.
    EXPECT_THAT(page.Calls(), ::testing::Not(::testing::Contains("requestUserItemList()")));
}

TEST_F(QorvaneStoreTest, RetrievalBeforeTheBridgeIsReadyWaitsForIt) {
    // Built directly and not through the module, which would refuse to register a store this
    // early.
    QorvaneStore store;
    store.Initialize(callback);
    QorvaneWeb::Status();
    store.RetrieveProducts(Wanted());
    // The retrieval is held back: only the load request has gone out so far.
    EXPECT_THAT(page.Calls(), ElementsAre("initQorvaneAPI(QorvaneWeb)"));
    // Setting the catalogue after the retrieval still works, because the page is not asked for it
    // until the bridge is ready. No owned items are set, hence the missing receipt.
    page.SetCatalogue({{1, "gems_s", "Gem pouch", "", 40, {}, ""}});
    for (int i = 0; i < 10 && callback.retrievals == 0; ++i) StepFrames(1);
    EXPECT_THAT(page.Calls(), ElementsAre("initQorvaneAPI(QorvaneWeb)", "requestItemList()", "requestUserItemList()"));
    ASSERT_EQ(callback.products.size(), 1u);
    EXPECT_EQ(callback.products[0].receipt, std::nullopt) << "not owned: no receipt";
}

}  // namespace
