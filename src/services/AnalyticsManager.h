#pragma once
// Analytics: the common fields the server hands out, named events and purchase starts for the
// publisher SDK, once-per-installation attribution events, the server's event log ("recordEvent")
// and crash-report keys. A missing SDK instance drops the call with a warning; nothing is queued.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/home/HomeSceneNeighbours.h"
#include "core/AnalyticsArgs.h"
#include "engine/Handle.h"
#include "core/GameManager.h"
#include "net/ServerMessageHandler.h"
#include "responses/ServerCall.h"
#include "state/PlayerNeighbours.h"

class PushCrashWrapper;
class VerifyPurchaseResponse;
namespace platform {
struct StoreProduct;
}

class AnalyticsManager : public GameManager, public IAttributionEvents, public IHomeServices {
  public:
    struct BasicEvent {
        std::string name;
        AnalyticsArgs args;
    };
    using Fields = nlohmann::ordered_json;

    static constexpr const char* kCommonFieldsPref = "common_fields";
    static constexpr const char* kAdjustTokenPrefPrefix = "AdjustToken.";

    void Awake() override;
    void OnDestroy() override;
    void Startup() override;
    void Shutdown() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;

    const Fields& commonFields() const { return commonFields_; }
    // The common fields with "player_id", "player_age" and "client_version" set on top.
    Fields CommonProperties() const;
    int PlayerAge() const override;

    void SendBasicEvent(const std::string& eventName, const AnalyticsArgs& args);
    void QAPI_SendEvent(const std::string& eventName, const std::string& key, const AnalyticsValue& value);
    void QAPI_SendEvent(const std::string& eventName, const AnalyticsArgs& parameters);
    // Every event asked for, in order, whether or not an SDK took it.
    const std::vector<BasicEvent>& SentBasicEvents() const { return sentBasicEvents_; }

    // The server's event log: only with a transport and a signed-in account; no callback and no
    // broadcast of network errors.
    void logCortexEvent(const std::string& category, const std::string& subCategory,
                        const std::string& itemId);
    void logCortexEvent(const std::string& category, MessageArgs args);

    void StartSale(const std::string& productId, int quantity);
    // The purchase's end as the game server verified it. On Android the store's purchase data
    // comes from the receipt's payload; a receipt that does not read reports nothing. The receipt
    // never reaches a log line.
    void FinishSale(const VerifyPurchaseResponse& verifyResponse, const platform::StoreProduct& product);

    // IAttributionEvents
    void SendAdjustEvent(std::string_view token) override;
    void SendPublisherEvent(std::string_view token) override;

    void TrackFirstClick(const std::string& clickTarget) override;

    // An empty key does nothing and an empty value is sent as " ". The engine's crash metadata
    // gets the key cut to 255 characters and the value to 1024; the crash wrapper gets both whole.
    void SetExceptionReportCustomKey(const std::string& key, const std::string& value);
    void SetExceptionReportUserID(const std::string& userId);

    void SendPaymentEvent(const std::string& amount, const std::string& currencyCode);
    void SendQorvAPIStat(const std::string& name, long long value);
    void SendQorvAPIStats(const std::vector<std::pair<std::string, long long>>& stats);
    // The price of the product's tier from its id ("pack.t05_offer" is tier 5, 4.99); 0 when none.
    static double saleAmountForSKU(std::string_view productId);

  private:
    void SendCortexEvent(const ServerCall<NoReply>& call);
    void PushCommonProperties() const;
    PushCrashWrapper* CrashWrapper();

    Fields commonFields_ = Fields::object();
    std::vector<BasicEvent> sentBasicEvents_;
    engine::Handle<PushCrashWrapper> crashWrapper_;
};
