// Store purchases in the running client: the request each kind of item sends, the messages of an
// unaffordable one, the processing popup and the reward popup of a success, a refusal, the shop
// tutorial's flow and a purchase verified later.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/CrashReports.h"
#include "engine/Log.h"
#include "net/JSONObject.h"
#include "platform/RecordingRewardedVideo.h"
#include "records/ServiceStoreItemData.h"
#include "responses/StoreResponses.h"
#include "rewards/RewardPopup.h"
#include "services/AnalyticsManager.h"
#include "store/ShopPopup.h"
#include "store/StoreManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/CallToActionPopup.h"
#include "ui/LoadingPopup.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

// Gives the first popup in the manager's visible list that is a T or derives from it, or null when
// there is none. A listed popup counts whatever its State is, so callers see it as soon as the
// manager lists it. Tests either wait until this is non-null or assert it before they use the
// pointer.
template <class T>
T* Visible() {
    for (Popup* popup : Managers::Popup()->visiblePopups())
        if (auto* typed = dynamic_cast<T*>(popup)) return typed;
    return nullptr;
}

// An empty result covers three situations: no message popup, a popup whose label is missing, and a
// label without text. Expecting "" therefore means that there is no message to read.
std::string MessageText() {
    const MessagePopup* message = Visible<MessagePopup>();
    return message && message->Message ? message->Message->text() : std::string();
}

// Builds an item straight from JSON, without a lookup in the store's own list, so a case can
// choose the cost, type and reset time it needs. The data still goes through the record's JSON
// constructor.
std::shared_ptr<ServiceStoreItemData> Item(const std::string& json) {
    return std::make_shared<ServiceStoreItemData>(VyxCore::Data::JSONObject::FromText(json, false));
}

// Each test calls Boot once, then Buy, then reads `results`, the server's requests and the popups.
// Tests that loop over cases end each round with CloseAll, because the next round counts requests
// and replies from zero.
class StorePurchaseClient : public ClientFixture {
  protected:
    // Brings the client to an idle first screen and returns its store manager. The checks inside
    // are EXPECTs because gtest's ASSERT macros need a function returning void; a failed boot is
    // reported and the function still returns, which is why callers assert the pointer themselves.
    StoreManager* Boot() {
        // Set before the process starts, so the value is in place for the whole boot.
        engine::PlayerPrefs::SetInt("autoCompleteQuests", 1);
        StartProcess();
        EXPECT_TRUE(BootToFirstScreen());
        CloseHomeStartupPopups();
        // Both conditions matter: a popup left over from the start-up would be picked up by
        // Visible and be mistaken for one the purchase opened.
        EXPECT_TRUE(
            RunUntil([] { return !Managers::Screen()->IsLoading() && !Managers::Popup()->popupIsOpen(); }));
        // Start-up traffic is dropped here, so the request counts asserted later cover only what
        // the test itself caused.
        server_->ClearRequests();
        return Managers::Store();
    }
    // Buys and counts the callback's replies; their results land in `results`.
    void Buy(StoreManager& store, std::shared_ptr<ServiceStoreItemData> item, int quantity = 1,
             int choice = -1) {
        // The null after `choice` is the popup the purchase came from; the gems test calls BuyItem
        // directly because it needs to pass a real one. A negative choice stands for "no choice".
        store.BuyItem(
            std::move(item), StoreNavigationData{"shop_island", "", 1},
            [this](PurchasableItemResponse& reply) {
                // A reply without a Response is recorded as false, just like a refused one. One
                // entry is added per call, so the vector's size also shows whether the callback
                // ran twice or not at all.
                results.push_back(reply.Response && reply.Response->Result);
            },
            quantity, choice, nullptr, false, false);
    }
    // Keeps the sending order, so tests can compare the whole sequence. CloseAll does not reset
    // the analytics events, so after several purchases this would return the results of all of
    // them. An event without a string "result" makes it throw.
    std::vector<std::string> NavResults() const {
        std::vector<std::string> out;
        for (const auto& event : Managers::Analytics()->SentBasicEvents())
            if (event.name == "nav_actions") out.push_back(std::get<std::string>(event.args.at("result")));
        return out;
    }
    // Finishes the reward reveals first, then empties the popups, and clears the requests and
    // results last, so that anything sent or answered while closing is dropped as well.
    void CloseAll() {
        EXPECT_TRUE(FinishRewardReveals());
        // The condition does the work too: every time it is evaluated it hides the top popup. The
        // queue is checked as well because hiding one popup can let a queued one appear.
        EXPECT_TRUE(RunUntil([] {
            PopupManager* popups = Managers::Popup();
            if (popups->popupIsOpen()) popups->HideTopPopup();
            return !popups->popupIsOpen() && popups->queueIsEmpty();
        }));
        server_->ClearRequests();
        results.clear();
    }

    // The text of the message popup once one shows within a few frames; empty when none does.
    std::string ShownMessage() {
        std::string text;
        // The outcome of RunUntil is not checked, since running out the limit of 30 is the
        // expected end when no message is due. A case that expects "" therefore spends the whole
        // limit.
        RunUntil(
            [&text] {
                text = MessageText();
                return !text.empty();
            },
            30);
        return text;
    }

    // Captures the log for the fixture's whole life, start-up included, so a test that looks for a
    // line has to clear it first.
    engine::LogCapture log;
    // Empty means that the callback never ran, which is a different outcome from {false}, a
    // purchase that was answered with a failure.
    std::vector<bool> results;
};

TEST_F(StorePurchaseClient, CoinItem_ProcessingPopupThenTheRewardPopupAndTheBroadcast) {
    StoreManager* store = Boot();
    ASSERT_NE(store, nullptr);
    auto coinCrate = store->GetStoreItemByID(310);
    ASSERT_NE(coinCrate, nullptr);
    std::vector<int> broadcast;
    // Registered before the purchase so the broadcast can't be missed. A null item is stored as 0,
    // so it still shows up as a wrong entry.
    Messenger::AddListener<std::shared_ptr<ServiceStoreItemData>>(
        "STORE_PURCHASE", store->Watch(), [&broadcast](std::shared_ptr<ServiceStoreItemData> item) {
            broadcast.push_back(item ? item->ItemID : 0);
        });

    Buy(*store, coinCrate);
    // No frame runs between Buy and this check, so the processing popup has to be up by the time
    // BuyItem returns.
    const LoadingPopup* processing = Visible<LoadingPopup>();
    ASSERT_NE(processing, nullptr);
    EXPECT_EQ(processing->Message->text(), "Processing...");
    ASSERT_TRUE(RunUntil([] { return Visible<RewardPopup>() != nullptr; }));
    EXPECT_EQ(Visible<LoadingPopup>(), nullptr);

    const auto sent = server_->RequestsFor("buyStoreItem");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].FormValue("item_id"), "310");
    // The price and its currency travel with the request: this item costs 500 coins under cost
    // type 2, while the gem item in the routing test sends type 1.
    EXPECT_EQ(sent[0].FormValue("expected_cost"), "500");
    EXPECT_EQ(sent[0].FormValue("cost_type"), "2");
    EXPECT_EQ(sent[0].FormValue("quantity"), "1");
    // Buy's default choice of -1 must leave the field out of the form altogether, not send it as
    // "-1".
    EXPECT_EQ(sent[0].FormValue("choice"), std::nullopt);

    const RewardPopup* rewards = Visible<RewardPopup>();
    // The sound depends on the item bought; the tutorial test finds a different one for item 311.
    EXPECT_EQ(rewards->BoxOpenSound(), "UI/quobbly_crate_open");
    EXPECT_FALSE(rewards->IsTutorialFlow);
    EXPECT_EQ(results, (std::vector<bool>{true}));
    EXPECT_EQ(broadcast, (std::vector<int>{310}));
    // The attempt is logged before the outcome is known. A refused purchase leaves only the first
    // of the two entries, as the refusal test checks.
    EXPECT_EQ(NavResults(), (std::vector<std::string>{"purchase_attempt", "purchase"}));
    // An answered purchase must leave the list of pending requests.
    EXPECT_TRUE(store->PurchaseRequests().empty());
}

TEST_F(StorePurchaseClient, Routing_EachKindSendsItsRequestOrItsMessage) {
    StoreManager* store = Boot();
    ASSERT_NE(store, nullptr);
    // An empty `message` selects the branch where nothing is sent and a text popup is expected.
    // `results` is compared as a whole, so {} demands that the callback stays silent.
    struct Case {
        const char* what;
        std::shared_ptr<ServiceStoreItemData> item;
        int choice;
        const char* message;  // the request sent, empty when none
        std::vector<std::pair<const char*, const char*>> fields;
        const char* text;           // the message popup's text, empty when none
        std::vector<bool> results;  // what the callback received
    };
    // Items 311 to 313 come from the store's list, the rest are built from JSON. The free ad item
    // is bought with choice 3, which must not reach the server. The ad item still cooling down
    // shows a message but never answers the callback, whereas the three unaffordable items show
    // theirs and answer false. Their costs, such as 999999 coins, are more than the fixture's
    // player owns.
    const Case cases[] = {
        {"gem item",
         store->GetStoreItemByID(311),
         -1,
         "buyStoreItem",
         {{"item_id", "311"}, {"expected_cost", "50"}, {"cost_type", "1"}},
         "",
         {true}},
        {"item-currency item with a choice",
         store->GetStoreItemByID(312),
         2,
         "buyStoreItem",
         {{"item_id", "312"}, {"choice", "2"}},
         "",
         {true}},
        {"challenge item",
         store->GetStoreItemByID(313),
         -1,
         "buyChallengeReward",
         {{"challenge_reward_id", "313"}, {"quantity", "1"}},
         "",
         {true}},
        {"box discount",
         Item(R"({"id":320,"item_type":2,"hc_cost":10,"box_discount_id":7})"),
         -1,
         "buyBoxDiscount",
         {{"item_id", "320"}, {"discount_id", "7"}},
         "",
         {true}},
        {"free ad item, no video",
         Item(R"({"id":314,"item_type":5,"is_free":1,"tier_cost_item_data":{},"reset_time":0})"),
         3,
         "buyStoreItem",
         {{"item_id", "314"}, {"expected_cost", "0"}, {"cost_type", "2"}},
         "",
         {true}},
        {"ad item on cool-down",
         Item(R"({"id":315,"item_type":5,"tier_cost_item_data":{},"reset_time":1999999999})"),
         -1,
         "",
         {},
         "No ads remaining!",
         {}},
        {"too few coins",
         Item(R"({"id":321,"item_type":1,"sc_cost":999999})"),
         -1,
         "",
         {},
         "Not enough coins to buy this item.",
         {false}},
        {"too few of the item currency",
         Item(R"({"id":322,"item_type":5,"cost":{"item":1001,"num":99}})"),
         -1,
         "",
         {},
         "Not enough currency to buy this.",
         {false}},
        {"too few tickets",
         Item(R"({"id":323,"item_type":11,"cost":{"item":1001,"num":99}})"),
         -1,
         "",
         {},
         "Not enough tickets to buy this. Complete challenges to earn more.",
         {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Catches a store lookup that found nothing, since the table is filled without checking
        // the pointers.
        ASSERT_NE(c.item, nullptr);
        Buy(*store, c.item, 1, c.choice);
        if (*c.message) {
            ASSERT_TRUE(RunUntil([] { return Visible<RewardPopup>() != nullptr; }));
            const auto sent = server_->RequestsFor(c.message);
            ASSERT_EQ(sent.size(), 1u);
            // Only the fields listed for the case are compared; the key is printed so that a
            // failure names the field.
            for (const auto& [key, value] : c.fields) EXPECT_EQ(sent[0].FormValue(key), value) << key;
            // The field must be absent for a negative choice and for ad items even when a choice
            // was passed. Item 312 meets neither condition; its choice of 2 is checked through the
            // field list.
            if (c.choice < 0 || c.item->IsAdWatch) {
                EXPECT_EQ(sent[0].FormValue("choice"), std::nullopt);
            }
        } else {
            EXPECT_EQ(ShownMessage(), c.text);
            // The condition is never true, so this just runs out its limit of 3 and gives a late
            // request time to appear before the check that none was sent.
            RunUntil([] { return false; }, 3);
            EXPECT_TRUE(server_->RequestsFor("buyStoreItem").empty());
        }
        EXPECT_EQ(results, c.results);
        CloseAll();
    }
}

TEST_F(StorePurchaseClient, NotEnoughGems_TheActionOpensTheShopOnTheCurrencyTab) {
    StoreManager* store = Boot();
    ASSERT_NE(store, nullptr);
    PopupManager* popups = Managers::Popup();
    // The popup the purchase came from is hidden only when the shop is open.
    for (const bool shopOpen : {false, true}) {
        SCOPED_TRACE(shopOpen);
        Popup* shop = nullptr;
        if (shopOpen) {
            shop = popups->Shop(StoreNavigationData{"shop_island", "", -1}, ShopTab::Featured, false, nullptr,
                                true);
            ASSERT_NE(shop, nullptr);
            shop->Show();
        }
        MessagePopup* origin = popups->Message("origin", {}, {}, 0.0f);
        ASSERT_NE(origin, nullptr);
        // The origin may be destroyed while the offer and the shop come and go, so its pointer
        // must not be followed later without asking this watch first.
        const engine::LifetimeWatch originAlive = origin->Watch();
        // Called directly instead of through Buy, because the origin popup has to be handed over.
        // The cost of 99999 gems is beyond the fixture's player.
        store->BuyItem(
            Item(R"({"id":324,"item_type":1,"hc_cost":99999})"), StoreNavigationData{"gem_meter", "", 2},
            [this](PurchasableItemResponse& reply) { results.push_back(reply.Response->Result); }, 1, -1,
            origin, false, false);
        ASSERT_TRUE(RunUntil([] { return Visible<CallToActionPopup>() != nullptr; }));
        CallToActionPopup* offer = Visible<CallToActionPopup>();
        EXPECT_EQ(offer->Title->text(), "Not Enough Gems");
        EXPECT_EQ(offer->Message->text(), "Get more gems to buy this item.");
        // The caller has its failure by the time the offer shows, before the player decides
        // anything about it.
        EXPECT_EQ(results, (std::vector<bool>{false}));
        EXPECT_TRUE(server_->Requests().empty());
        offer->OnAction();
        // Waits for the shop to come and the offer to go, so the state of the origin is read after
        // the exchange is over.
        ASSERT_TRUE(RunUntil(
            [] { return Visible<ShopPopup>() != nullptr && Visible<CallToActionPopup>() == nullptr; }));
        EXPECT_EQ(Visible<ShopPopup>()->Tab, ShopTab::Currency);
        // The origin went back to the queue when the offer covered it; hiding it takes it out.
        const bool originKept =
            originAlive.Alive() && (popups->IsQueued(origin) || origin->State != Popup::TState::Hidden);
        EXPECT_EQ(originKept, !shopOpen);
        CloseAll();
    }
}

TEST_F(StorePurchaseClient, Refusal_FailedTextNonFatalReportAndTheMessage) {
    StoreManager* store = Boot();
    ASSERT_NE(store, nullptr);
    // Replaces the normal answer for this one message after the boot. Parsing the file before
    // serving it makes a malformed fixture throw here instead of looking like a refusal.
    server_->SetReply(
        "buyStoreItem",
        fixture::FixtureReply::Text(nlohmann::json::parse(ReplyFile("buyStoreItem-refused.json")).dump()));
    // The count so far is the baseline, so the test does not depend on whether the start-up
    // reported anything.
    const std::size_t reports = engine::CrashReports::NonFatalReports().size();
    Buy(*store, store->GetStoreItemByID(310));
    // Waits for the callback, since a refusal opens no reward popup to wait for.
    ASSERT_TRUE(RunUntil([this] { return !results.empty(); }));
    EXPECT_EQ(results, (std::vector<bool>{false}));
    EXPECT_EQ(Visible<RewardPopup>(), nullptr);
    EXPECT_EQ(Visible<LoadingPopup>(), nullptr);
    EXPECT_EQ(ShownMessage(), "This offer has ended.");
    ASSERT_EQ(engine::CrashReports::NonFatalReports().size(), reports + 1);
    // The report is built from the item's name, its id and the server's message; nothing follows
    // the slash for this item.
    EXPECT_EQ(engine::CrashReports::NonFatalReports().back(),
              "Coin Crate (310/) purchase failed with the following message: This offer has ended.");
    EXPECT_EQ(NavResults(), (std::vector<std::string>{"purchase_attempt"}));
}

TEST_F(StorePurchaseClient, ReplyWithoutRewards_AnEmptyRewardPopupOnlyOnSuccess) {
    StoreManager* store = Boot();
    ASSERT_NE(store, nullptr);
    struct Case {
        const char* reply;
        bool rewards;
    };
    // Neither reply carries any rewards, so the `result` flag alone decides: true still opens a
    // reward popup, false opens none.
    for (const Case& c : {Case{R"({"result":true,"message":"buyStoreItem"})", true},
                          Case{R"({"result":false,"message":"buyStoreItem"})", false}}) {
        SCOPED_TRACE(c.reply);
        server_->SetReply("buyStoreItem", fixture::FixtureReply::Text(c.reply));
        Buy(*store, store->GetStoreItemByID(310));
        ASSERT_TRUE(RunUntil([this] { return !results.empty(); }));
        // Read as soon as the callback has answered, so the reward popup must be up and the
        // processing popup gone by then.
        EXPECT_EQ(Visible<RewardPopup>() != nullptr, c.rewards);
        EXPECT_EQ(Visible<LoadingPopup>(), nullptr);
        CloseAll();
    }
}

TEST_F(StorePurchaseClient, AdWatchAndRealMoney_AVideoBeforeThePurchaseAndARefusedProduct) {
    auto video = std::make_unique<platform::RecordingRewardedVideo>();
    // The raw pointer is taken before the move, because SetCurrent receives the ownership and
    // `video` is null afterwards.
    platform::RecordingRewardedVideo* recording = video.get();
    platform::RewardedVideo::SetCurrent(std::move(video));
    // The current video service is global. The destructor resets it even when an ASSERT leaves the
    // test early, so the recorder doesn't stay installed for later tests.
    struct RestoreVideo {
        ~RestoreVideo() { platform::RewardedVideo::SetCurrent(nullptr); }
    } restoreVideo;
    StoreManager* store = Boot();
    ASSERT_NE(store, nullptr);
    // `available` and `rewarded` are set on the recorder, `purchased` and `text` are the expected
    // outcome.
    struct Case {
        const char* what;
        const char* item;
        bool available;
        bool rewarded;
        bool purchased;
        const char* text;
    };
    // The ad item is bought only when a video is available and watched to its reward. With none
    // available the reward flag makes no difference, and closing early fails without a message.
    // The real-money item is refused with both flags true, so that refusal does not come from the
    // video.
    for (const Case& c : {
             Case{"video watched", R"({"id":325,"item_type":5,"tier_cost_item_data":{}})", true, true, true,
                  ""},
             Case{"no video", R"({"id":325,"item_type":5,"tier_cost_item_data":{}})", false, true, false,
                  "No videos available now. Check back later."},
             Case{"video closed early", R"({"id":325,"item_type":5,"tier_cost_item_data":{}})", true, false,
                  false, ""},
             Case{"real money", R"({"id":326,"item_type":3,"product_id":"gems_5"})", true, true, false,
                  "This product is no longer available"},
         }) {
        SCOPED_TRACE(c.what);
        recording->SetAvailable(c.available);
        recording->SetRewarded(c.rewarded);
        Buy(*store, Item(c.item));
        ASSERT_TRUE(RunUntil([this] { return !results.empty(); }));
        EXPECT_EQ(results, (std::vector<bool>{c.purchased}));
        // A failed ad or real-money purchase must not send the request at all, so the server's
        // count follows the expected outcome.
        EXPECT_EQ(server_->RequestsFor("buyStoreItem").size(), c.purchased ? 1u : 0u);
        EXPECT_EQ(Visible<LoadingPopup>(), nullptr);
        EXPECT_EQ(Visible<RewardPopup>() != nullptr, c.purchased);
        EXPECT_EQ(ShownMessage(), c.text);
        CloseAll();
    }
}

TEST_F(StorePurchaseClient, DuringATutorial_OnlyTheFirstRewardPopupRunsInItsFlow) {
    StoreManager* store = Boot();
    ASSERT_NE(store, nullptr);
    TutorialManager* tutorials = Managers::Tutorial();
    ASSERT_NE(tutorials, nullptr);
    tutorials->ActivateTutorial(5);
    ASSERT_TRUE(RunUntil([tutorials] { return tutorials->ActiveTutorialID() > 0; }));
    // Drops what activating the tutorial logged, so the events found below come from the purchase.
    log.Clear();
    Buy(*store, store->GetStoreItemByID(310));
    ASSERT_TRUE(RunUntil([] { return Visible<RewardPopup>() != nullptr; }));
    EXPECT_TRUE(log.Contains("Tutorial Event: shopItemPurchased"));
    EXPECT_TRUE(Visible<RewardPopup>()->IsTutorialFlow);
    // While the first reward popup is still showing, the second part must decline to start.
    EXPECT_FALSE(store->StartShopTutorialPart2());
    Visible<RewardPopup>()->Hide();
    // The opened event is looked for only after the popup is gone, since hiding it may take
    // frames.
    ASSERT_TRUE(RunUntil([] { return Visible<RewardPopup>() == nullptr; }));
    EXPECT_TRUE(log.Contains("Tutorial Event: cardPackOpened"));
    CloseAll();

    // Without a tutorial the next purchase is an ordinary one.
    tutorials->Deactivate(5);
    // Without this the cardPackOpened line of the first purchase would still be in the log and the
    // last check would fail.
    log.Clear();
    Buy(*store, store->GetStoreItemByID(311));
    ASSERT_TRUE(RunUntil([] { return Visible<RewardPopup>() != nullptr; }));
    EXPECT_FALSE(Visible<RewardPopup>()->IsTutorialFlow);
    EXPECT_EQ(Visible<RewardPopup>()->BoxOpenSound(), "Store/gem_pouch_open");
    Visible<RewardPopup>()->Hide();
    ASSERT_TRUE(RunUntil([] { return Visible<RewardPopup>() == nullptr; }));
    EXPECT_FALSE(log.Contains("Tutorial Event: cardPackOpened"));
}

TEST_F(StorePurchaseClient, Recharges_SendTheirMessagesAndHandBackTheReply) {
    StoreManager* store = Boot();
    ASSERT_NE(store, nullptr);
    std::vector<bool> replies;
    auto record = [&replies](VerifyPurchaseResponse& reply) {
        replies.push_back(reply.Response && reply.Response->Result);
    };
    store->RechargeEnergy(record);
    store->RechargeStamina(record);
    // Takes no callback here, so its only visible trace is the request, which the wait below has
    // to look for.
    store->RechargeChallengeEnergy(42);
    // Two answered callbacks and one sent request are separate events with no order promised
    // between them, so both must hold before anything is compared.
    ASSERT_TRUE(RunUntil([this, &replies] {
        return replies.size() == 2 && server_->RequestsFor("refillChallengeEnergy").size() == 1;
    }));
    EXPECT_EQ(replies, (std::vector<bool>{true, true}));
    EXPECT_EQ(server_->RequestsFor("rechargeEnergy").size(), 1u);
    EXPECT_EQ(server_->RequestsFor("rechargeStamina").size(), 1u);
    EXPECT_EQ(server_->RequestsFor("refillChallengeEnergy")[0].FormValue("challenge_id"), "42");
}

TEST_F(StorePurchaseClient, VerifiedLater_RefusedShowsItsMessageAcceptedShowsTheRewards) {
    StoreManager* store = Boot();
    ASSERT_NE(store, nullptr);
    struct Case {
        const char* reply;
        bool rewards;
        const char* text;
    };
    // The first two replies are both refusals with a message; only the one naming an opened item
    // shows it, since opened_item 0 must stay silent. The third is accepted and opens the rewards.
    for (const Case& c : {
             Case{R"({"result":false,"opened_item":0,"result_message":["Declined"]})", false, ""},
             Case{R"({"result":false,"opened_item":310,"result_message":["Declined"]})", false, "Declined"},
             Case{R"({"result":true,"opened_item":310,"new_sc":5})", true, ""},
         }) {
        SCOPED_TRACE(c.reply);
        VerifyPurchaseResponse reply(VyxCore::Data::JSONObject::FromText(c.reply, false));
        // The reply is handed straight to the store, so no purchase is pending and no request is
        // needed to get here.
        store->OnUnclaimedPurchaseProcessed("gems_5", reply);
        EXPECT_EQ(Visible<RewardPopup>() != nullptr, c.rewards);
        EXPECT_EQ(ShownMessage(), c.text);
        CloseAll();
    }
}

}  // namespace
