// A real-money purchase interrupted at every step, against the fixture server, which grants each
// transaction once: a kill at each point of the purchase, a server that fails, answers what cannot
// be read or does not answer, the same product bought twice, the offer gone at the next start.
// Each ends with the purchase granted exactly once, or still pending; never lost, and never shown
// as bought without the server's readable yes.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "fixture/PurchaseLedger.h"
#include "core/Managers.h"
#include "engine/Engine.h"
#include "engine/Paths.h"
#include "engine/SceneManager.h"
#include "net/RequestTimeout.h"
#include "net/ServerMessageHandler.h"
#include "platform/LocalPaymentService.h"
#include "rewards/RewardPopup.h"
#include "store/IapManager.h"
#include "store/StoreManager.h"
#include "ui/PopupManager.h"

namespace {

constexpr const char* kGems = "com.quobbly.gems.small";
constexpr int kGemsItem = 320;

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string TransactionOf(const std::string& receipt) {
    const auto doc = nlohmann::json::parse(receipt, nullptr, false);
    return doc.is_object() && doc.contains("TransactionID") ? doc["TransactionID"].get<std::string>() : "";
}

class PurchaseInterruption : public ClientFixture {
  protected:
    using Reply = fixture::FixtureReply;

    void SetUp() override {
        ClientFixture::SetUp();
        FreshService();
    }
    void TearDown() override {
        ClientFixture::TearDown();
        platform::PaymentService::SetCurrent(nullptr);
        RequestTimeout::Set(RequestTimeout::kDefaultSeconds);
    }
    void FreshService() {
        auto owned = std::make_unique<platform::LocalPaymentService>();
        service = owned.get();
        platform::PaymentService::SetCurrent(std::move(owned));
    }
    std::filesystem::path PendingFile() const {
        return engine::Paths::PersistentDataDir() / platform::LocalPaymentService::kPendingFile;
    }
    // The receipts the payment service holds unconfirmed, read from its file.
    std::vector<std::string> PendingReceipts() const {
        std::vector<std::string> receipts;
        const auto doc = nlohmann::json::parse(ReadText(PendingFile()), nullptr, false);
        if (doc.is_object() && doc.contains("pending"))
            for (const auto& entry : doc["pending"]) receipts.push_back(entry.value("receipt", ""));
        return receipts;
    }
    // A new process on the home screen, its start-up popups closed, with what it holds queued.
    void Boot() {
        engine::PlayerPrefs::SetInt("autoCompleteQuests", 1);
        StartProcess();
        ASSERT_TRUE(BootToFirstScreen());
    }
    void SettleHome() {
        CloseHomeStartupPopups();
        ASSERT_TRUE(FinishRewardReveals());
    }
    void Buy() {
        StoreManager* store = Managers::Store();
        store->BuyItem(
            store->GetStoreItemByID(kGemsItem), StoreNavigationData{"shop_island", "", 1},
            [this](PurchasableItemResponse& reply) {
                results.push_back(reply.Response && reply.Response->Result);
            },
            1, -1, nullptr, false, false);
    }
    // The server's ordinary replies again, for the next start.
    void ServerBackToNormal() {
        server_->ClearReplies();
        server_->SetReply("recordEvent", Reply::Text(R"({"result":true,"message":"recordEvent"})"));
    }
    bool LostConnectionShown() { return engine::SceneManager::activeSceneName() == "LostConnection"; }
    bool AnyRewardPopup() {
        if (!Managers::Popup()) return false;
        for (Popup* popup : Managers::Popup()->visiblePopups())
            if (dynamic_cast<RewardPopup*>(popup)) return true;
        return false;
    }

    platform::LocalPaymentService* service = nullptr;
    std::vector<bool> results;
};

enum class Stop {
    // The process ends once the payment is made, before the verification goes out.
    KillAfterPayment,
    // The process ends once the server has the verification request, before its answer arrives.
    KillAfterRequest,
    // The answer arrived, but the confirmation never reached the payment service's file.
    KillBeforeConfirmation,
    // The server's answer fails the request; the lost-connection screen takes over.
    ServerFails,
    // As ServerFails, the answer never coming: the request times out.
    ServerStalls,
};

TEST_F(PurchaseInterruption, EveryInterruption_GrantedExactlyOnceOrStillPendingNeverLost) {
    struct Case {
        const char* what;
        Stop stop;
        std::optional<Reply> verifyReply;
        // The server granted the purchase before the interruption, so the receipt sent again at
        // the next start is refused as already granted (and then confirmed).
        bool serverGranted = false;
        // At the next start the offer has left the catalogue (the pending purchase names an id
        // the catalogue no longer has).
        bool offerGone = false;
    };
    const std::vector<Case> cases = {
        {"kill after payment", Stop::KillAfterPayment, std::nullopt},
        {"kill after the verification request", Stop::KillAfterRequest,
         Reply::File().WithDelay(std::chrono::seconds(30)), true},
        {"kill after its answer, before confirmation", Stop::KillBeforeConfirmation, std::nullopt, true},
        {"the server answers 500", Stop::ServerFails, Reply::Status(500, "Internal Server Error")},
        {"HTML with status 200", Stop::ServerFails, Reply::Text("<html><body>Bad Gateway</body></html>")},
        // The server said yes, but not so that the client could read it.
        {"a reply with spaces", Stop::ServerFails,
         Reply::Text(R"({"result": true, "message": "verifyPurchase"})"), true},
        {"a cut body", Stop::ServerFails,
         Reply::Text(R"({"result":true,"message":"verifyPurchase","cards":[{"id)")},
        {"the connection dropped", Stop::ServerFails, Reply::Drop()},
        {"nothing for minutes", Stop::ServerStalls, Reply::File().WithDelay(std::chrono::minutes(10)), true},
        {"the offer gone at the next start", Stop::KillAfterPayment, std::nullopt, false, true},
    };
    std::set<std::string> grantedBefore;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearDataDir();
        FreshService();
        ServerBackToNormal();
        results.clear();
        Boot();
        SettleHome();
        server_->ClearRequests();
        if (c.verifyReply) server_->ScriptReplies("verifyPurchase", {*c.verifyReply});

        Buy();
        ASSERT_TRUE(RunUntil([this] { return !service->PendingIds().empty(); }, 30));
        const std::vector<std::string> paid = PendingReceipts();
        ASSERT_EQ(paid.size(), 1u);
        const std::string transaction = TransactionOf(paid.front());
        ASSERT_FALSE(transaction.empty());
        switch (c.stop) {
            case Stop::KillAfterPayment:
                EXPECT_TRUE(server_->RequestsFor("verifyPurchase").empty());
                break;
            case Stop::KillAfterRequest:
                ASSERT_TRUE(
                    RunUntil([this] { return !server_->RequestsFor("verifyPurchase").empty(); }, 1200));
                break;
            case Stop::KillBeforeConfirmation: {
                const std::string before = ReadText(PendingFile());
                ASSERT_TRUE(RunUntil([this] { return !results.empty(); }, 1200));
                EXPECT_EQ(results, (std::vector<bool>{true}));
                EXPECT_TRUE(service->PendingIds().empty());
                EndProcess();
                std::ofstream(PendingFile(), std::ios::binary | std::ios::trunc) << before;
                break;
            }
            case Stop::ServerFails:
                ASSERT_TRUE(RunUntil([this] { return LostConnectionShown(); }, 1200));
                break;
            case Stop::ServerStalls:
                ASSERT_TRUE(
                    RunUntil([this] { return !server_->RequestsFor("verifyPurchase").empty(); }, 1200));
                RunUntil([] { return false; }, 10);
                EXPECT_FALSE(LostConnectionShown()) << "waiting within its time";
                Engine().AdvanceRealtime(RequestTimeout::kDefaultSeconds + 1);
                ASSERT_TRUE(RunUntil([this] { return LostConnectionShown(); }, 60));
                break;
        }
        if (c.stop != Stop::KillBeforeConfirmation) {
            EXPECT_EQ(results, std::vector<bool>{}) << "not counted as bought without the server's yes";
            EXPECT_FALSE(AnyRewardPopup());
            EXPECT_EQ(PendingReceipts(), paid) << "kept pending";
            EndProcess();
        }
        if (c.offerGone) {
            auto doc = nlohmann::json::parse(ReadText(PendingFile()));
            doc["pending"][0]["id"] = "com.quobbly.retired";
            std::ofstream(PendingFile(), std::ios::binary | std::ios::trunc) << doc.dump();
        }

        // The next start verifies what is pending; the server grants a transaction once.
        FreshService();
        ServerBackToNormal();
        server_->ClearRequests();
        Boot();
        std::vector<std::string> processed;
        Managers::IAP()->UnclaimedPurchaseProcessed.AddListener(
            *Managers::IAP(), [&processed](const std::string& id, VerifyPurchaseResponse& reply) {
                processed.push_back(id +
                                    (reply.Response && reply.Response->Result ? " granted" : " refused"));
            });
        SettleHome();
        ASSERT_TRUE(RunUntil([this] { return service->PendingIds().empty(); }, 1200)) << "confirmed at last";
        ASSERT_EQ(processed.size(), 1u);
        const std::string id = c.offerGone ? "com.quobbly.retired" : kGems;
        EXPECT_EQ(processed.front(), id + (c.serverGranted ? " refused" : " granted"));
        EXPECT_EQ(server_->RequestsFor("verifyPurchase").size(), 1u);
        std::set<std::string> granted;
        for (const std::string& t : fixture::GrantedTransactions(*server_)) granted.insert(t);
        EXPECT_TRUE(granted.contains(transaction)) << "granted";
        EXPECT_EQ(granted.size(), grantedBefore.size() + 1) << "exactly once";
        grantedBefore = granted;
        EndProcess();
    }
}

TEST_F(PurchaseInterruption, SameProductTwice_EachPurchaseVerifiedAndConfirmedByItsOwnTransaction) {
    Boot();
    SettleHome();
    Buy();
    ASSERT_TRUE(RunUntil([this] { return !service->PendingIds().empty(); }, 30));
    const std::string first = TransactionOf(PendingReceipts().front());
    EndProcess();

    // The earlier purchase waits in the queue while the player buys the same product again.
    FreshService();
    server_->ClearRequests();
    Boot();
    ASSERT_TRUE(RunUntil([] { return Managers::IAP()->UnclaimedPurchaseCount() == 1; }, 60));
    results.clear();
    Buy();
    ASSERT_TRUE(RunUntil([this] { return !results.empty(); }, 1200));
    EXPECT_EQ(results, (std::vector<bool>{true}));
    ASSERT_EQ(PendingReceipts().size(), 1u) << "the earlier purchase is still pending";
    EXPECT_EQ(TransactionOf(PendingReceipts().front()), first);
    SettleHome();
    ASSERT_TRUE(RunUntil([this] { return service->PendingIds().empty(); }, 1200));
    const auto granted = fixture::GrantedTransactions(*server_);
    EXPECT_EQ(granted.size(), 2u);
    EXPECT_NE(std::find(granted.begin(), granted.end(), first), granted.end());
    EXPECT_EQ(server_->RequestsFor("verifyPurchase").size(), 2u);
}

}  // namespace
