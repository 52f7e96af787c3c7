// The web-portal bridge against a page stand-in that implements the page's script functions and
// answers by operation name: the status, the late ready listener, the guarded requests, the typed
// answers, bad page answers and the fixed defaults off the web player.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "platform/QorvaneWeb.h"
#include "support/EngineTest.h"

namespace {

using platform::QorvaneWeb;
using ::testing::ElementsAre;

// The portal's page: records each script call and answers the user from what the test set.
class RecordingPage : public platform::QorvanePage {
  public:
    // Joins the arguments with commas, so submitStats with wins and 3 becomes
    // "submitStats(wins,3)". A call without arguments ends in "()".
    void Call(const std::string& function, const std::vector<std::string>& args) override {
        std::string line = function + "(";
        for (std::size_t i = 0; i < args.size(); ++i) line += (i ? "," : "") + args[i];
        calls.push_back(line + ")");
    }
    bool IsGuest() override { return guest; }
    int GetUserId() override { return 4242; }
    std::optional<std::string> GetUsername() override { return std::string("portal_ana"); }
    std::optional<std::string> GetGameAuthToken() override { return std::string("portal-token"); }

    std::vector<std::string> calls;
    bool guest = false;
};

// Unlike a fixture that always starts on the web player, this one leaves platform and page alone
// until a test asks, so the behaviour elsewhere can be tested too.
class QorvaneWebTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        saved_ = engine::Application::platform();
    }
    void TearDown() override {
        // The page is a member of the fixture, so the global pointer to it is cleared before it is
        // destroyed.
        platform::QorvanePage::SetCurrent(nullptr);
        engine::Application::SetPlatform(saved_);
        testsupport::EngineTest::TearDown();
    }
    void OnTheWebPlayer() {
        engine::Application::SetPlatform(engine::RuntimePlatform::WebGLPlayer);
        platform::QorvanePage::SetCurrent(&page);
    }

    RecordingPage page;

  private:
    engine::RuntimePlatform saved_ = engine::RuntimePlatform::Android;
};

TEST_F(QorvaneWebTest, ReadingTheStatusCreatesTheBridgeWhichAsksThePageToLoad) {
    OnTheWebPlayer();
    // This has to come before any status query, since even IsReady() creates the bridge object.
    EXPECT_EQ(engine::GameObject::FindByPath("/QorvaneWeb", true), nullptr);
    EXPECT_FALSE(QorvaneWeb::IsReady());
    EXPECT_NE(engine::GameObject::FindByPath("/QorvaneWeb", true), nullptr);
    EXPECT_EQ(QorvaneWeb::Status(), QorvaneWeb::ApiStatus::Uninitialized);
    // IsReady() and Status() have both run by now, yet the page was asked to load only once.
    EXPECT_THAT(page.calls, ElementsAre("initQorvaneAPI(QorvaneWeb)"));
    int early = 0, late = 0;
    QorvaneWeb::BecameReady([&] { ++early; });
    QorvaneWeb::OnPageMessage("OnInitSucceeded", "");
    EXPECT_EQ(early, 1);
    QorvaneWeb::BecameReady([&] { ++late; });
    EXPECT_EQ(late, 1) << "added after ready: runs at once";
    // A repeated load answer must not run listeners again: both counters stay at 1.
    QorvaneWeb::OnPageMessage("OnInitSucceeded", "");
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 1) << "and is not kept";
}

TEST_F(QorvaneWebTest, OffTheWebPlayerTheDefaultsAnswerAndEveryGuardedCallIsRefused) {
    platform::QorvanePage::SetCurrent(&page);  // present, but the platform is not the web player
    EXPECT_EQ(QorvaneWeb::Status(), QorvaneWeb::ApiStatus::Unavailable);
    EXPECT_FALSE(QorvaneWeb::IsReady());
    // The page would answer 4242 here. The empty result shows that it is not consulted off the web
    // player.
    EXPECT_EQ(QorvaneWeb::UserId(), std::nullopt);
    EXPECT_EQ(QorvaneWeb::IsGuest(), std::nullopt);
    EXPECT_FALSE(QorvaneWeb::PurchaseItems({"gems"}));
    EXPECT_TRUE(log.Contains(QorvaneWeb::NotReadyMessage()));
    EXPECT_TRUE(page.calls.empty());
    // Unavailable is final: a login message cannot turn the bridge ready.
    QorvaneWeb::OnPageMessage("OnLogin", "{}");
    EXPECT_FALSE(QorvaneWeb::IsReady()) << "for ever";
}

TEST_F(QorvaneWebTest, AGuardedCallBeforeReadyIsRefusedWithItsMessage) {
    OnTheWebPlayer();
    // The refused call still creates the bridge, so the load request is sent, but no submitStats
    // reaches the page.
    EXPECT_FALSE(QorvaneWeb::SubmitStats("wins", 3));
    EXPECT_TRUE(log.Contains("Do not call any methods on QorvaneWeb until the Qorvane web API has finished loading"));
    EXPECT_THAT(page.calls, ElementsAre("initQorvaneAPI(QorvaneWeb)"));
}

TEST_F(QorvaneWebTest, RequestsGoToTheirScriptFunctionsAndAnswersBecomeTypedEvents) {
    OnTheWebPlayer();
    QorvaneWeb::OnPageMessage("OnInitSucceeded", "");
    // Drops the load request, so the list below holds only what the calls here sent.
    page.calls.clear();
    EXPECT_TRUE(QorvaneWeb::PurchaseItems({"gems", "pass"}));
    EXPECT_TRUE(QorvaneWeb::RequestItemList(std::vector<std::string>{"sale"}));
    // No tag list means no argument at all, which differs from passing an empty list as JSON.
    EXPECT_TRUE(QorvaneWeb::RequestItemList(std::nullopt));
    EXPECT_TRUE(QorvaneWeb::RequestUserItemList(std::string("ana")));
    EXPECT_TRUE(QorvaneWeb::ResizeGame(800, 600));
    EXPECT_TRUE(QorvaneWeb::SubmitStats("wins", 3));
    // Lists travel as one argument of JSON text, while strings and numbers are passed plainly.
    EXPECT_THAT(page.calls, ElementsAre(R"(purchaseItems(["gems","pass"]))", R"(requestItemList(["sale"]))",
                                        "requestItemList()", "requestUserItemList(ana)", "resizeGame(800,600)",
                                        "submitStats(wins,3)"));

    // The events are static and the listeners capture locals by reference. The owner is declared
    // before those locals and so is destroyed after them, which is why End() is called explicitly
    // at the end of the test.
    engine::Lifetime owner;
    std::vector<std::string> bought;
    std::vector<platform::QorvaneStoreItem> catalogue;
    std::vector<platform::QorvaneUserItem> owned;
    // Optional, so that an event never raised can be told apart from one raised with false.
    std::optional<bool> closed;
    int logins = 0;
    QorvaneWeb::PurchaseSucceeded().AddListener(owner, [&](const std::vector<std::string>& codes) { bought = codes; });
    QorvaneWeb::StoreItemsReceived().AddListener(owner, [&](const std::vector<platform::QorvaneStoreItem>& items) {
        catalogue = items;
    });
    QorvaneWeb::UserItemsReceived().AddListener(owner, [&](const std::vector<platform::QorvaneUserItem>& items) {
        owned = items;
    });
    QorvaneWeb::AdClosed().AddListener(owner, [&](bool watched) { closed = watched; });
    QorvaneWeb::LoggedIn().AddListener(owner, [&] { ++logins; });

    // The message text is ignored. The id and name checked next come from the page's own
    // functions.
    QorvaneWeb::OnPageMessage("OnLogin", "not read");
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(QorvaneWeb::UserId(), 4242);
    EXPECT_EQ(QorvaneWeb::Username(), "portal_ana");
    QorvaneWeb::OnPageMessage("OnPurchaseItemsSucceeded", R"(["gems"])");
    EXPECT_THAT(bought, ElementsAre("gems"));
    // This item has no description, and it is accepted all the same.
    QorvaneWeb::OnPageMessage("OnItemList",
                              R"([{"id":1,"identifier":"gems","name":"Gems","price":50,"tags":["sale"],"image_url":"u"}])");
    ASSERT_EQ(catalogue.size(), 1u);
    EXPECT_EQ(catalogue[0].Identifier, "gems");
    EXPECT_EQ(catalogue[0].Price, 50);
    EXPECT_THAT(catalogue[0].Tags, ElementsAre("sale"));
    QorvaneWeb::OnPageMessage("OnUserItems", R"([{"id":7,"identifier":"gems","remaining_uses":2}])");
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0].RemainingUses, 2);
    QorvaneWeb::OnPageMessage("OnAdOpened", "");
    EXPECT_EQ(QorvaneWeb::IsAdOpen(), true);
    // The message text becomes the listener's flag, telling whether the ad was watched.
    QorvaneWeb::OnPageMessage("OnAdClosed", "true");
    EXPECT_EQ(closed, true);
    EXPECT_EQ(QorvaneWeb::IsAdOpen(), false);

    // Answers that are not JSON arrays: a log line, nothing raised.
    bought = {"unchanged"};
    // Three ways to miss: broken JSON, valid JSON that is an object, and no text. The marker value
    // in the list would be overwritten if the event were raised.
    for (const char* bad : {"{not json", R"({"id":1})", ""}) {
        SCOPED_TRACE(bad);
        QorvaneWeb::OnPageMessage("OnPurchaseItemsSucceeded", bad);
        EXPECT_THAT(bought, ElementsAre("unchanged"));
    }
    EXPECT_TRUE(log.Contains("answer is not a JSON array"));
    owner.End();
}

TEST_F(QorvaneWebTest, ASecondBridgeObjectDestroysItselfAndLeavesTheFirst) {
    OnTheWebPlayer();
    QorvaneWeb::Status();
    engine::GameObject* first = engine::GameObject::FindByPath("/QorvaneWeb", true);
    // The handle turns false once its object is destroyed, which a raw pointer could not show.
    engine::Handle<engine::GameObject> second(&engine::GameObject::Create("PlacedWeb"));
    second->AddComponent<QorvaneWeb>();
    StepFrames(1);
    EXPECT_FALSE(second);
    // Comparing pointers proves that the original object survived and was not replaced by a new
    // one at the same path.
    EXPECT_EQ(engine::GameObject::FindByPath("/QorvaneWeb", true), first);
    EXPECT_TRUE(log.Contains("only one QorvaneWeb may be active"));
}

}  // namespace
