/*
 * Keeps the server's common fields and passes named events, purchases and crash keys to the
 * publisher SDK, the game server and the crash reporters. API replies merge into commonFields_,
 * which is saved to PlayerPrefs and then pushed to the SDK; Awake loads the saved copy, so it has
 * to run before the fields are read. Named events go through QAPI_SendEvent, which records them
 * before it looks at the platform and the SDK, while attribution events take their own path and
 * leave a marker per token. Without an SDK instance a call to it sends nothing and is not retried
 * here.
 */
#include "services/AnalyticsManager.h"

#include <array>
#include <charconv>
#include <cmath>

#include "core/AccountPrefs.h"
#include "core/AppInfo.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/Application.h"
#include "engine/CrashReports.h"
#include "engine/PlayerPrefs.h"
#include "net/JSONObject.h"
#include "net/JsonNodeRead.h"
#include "net/JsonNumber.h"
#include "platform/QorvaneAPI.h"
#include "platform/StoreProduct.h"
#include "responses/AccountMessages.h"
#include "responses/StoreResponses.h"
#include "services/PushCrashWrapper.h"
#include "state/PlayerManager.h"
#include "tutorial/TutorialManager.h"

namespace {

// The result is not cached, so an SDK that appears later is found by the next call. Null means
// either no SDK instance or an instance that gives no analytics, and callers treat both alike.
platform::QorvaneAnalytics* SdkAnalytics() {
    platform::QorvaneAPI* sdk = platform::QorvaneAPI::Current();
    return sdk ? sdk->Analytics() : nullptr;
}

std::string ValueText(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<V, AnalyticsNull>) {
                return "null";
            } else if constexpr (std::is_same_v<V, bool>) {
                // This case has to come before the std::to_string fallback, which would turn true
                // into "1".
                return v ? "true" : "false";
            } else if constexpr (std::is_same_v<V, double>) {
                // The JSON writer gives the shortest text that reads back as the same double: 0.5
                // becomes "0.5", where std::to_string would give "0.500000". NaN and infinity come
                // out as "null".
                return nlohmann::json(v).dump();
            } else {
                return std::to_string(v);
            }
        },
        value);
}

platform::QorvaneFields ToFields(const AnalyticsArgs& args) {
    platform::QorvaneFields fields;
    for (const auto& [key, value] : args) fields.emplace_back(key, ValueText(value));
    return fields;
}

// Strings are sent bare because dump would wrap them in quotes; numbers, booleans and nested
// values go out as their JSON text.
platform::QorvaneFields ToFields(const AnalyticsManager::Fields& object) {
    platform::QorvaneFields fields;
    for (const auto& [key, value] : object.items())
        fields.emplace_back(key, value.is_string() ? value.get<std::string>() : value.dump());
    return fields;
}

// The common fields stored by an earlier run; anything but a JSON object reads as none.
AnalyticsManager::Fields StoredCommonFields() {
    const std::string text = engine::PlayerPrefs::GetString(AnalyticsManager::kCommonFieldsPref, "{}");
    // The last argument turns exceptions off: damaged text comes back as a discarded value, which
    // the next check catches.
    auto stored = AnalyticsManager::Fields::parse(text, nullptr, false);
    if (stored.is_discarded() || !stored.is_object()) {
        SLog::Manager::Warn("AnalyticsManager: stored common fields are not an object; starting empty");
        return AnalyticsManager::Fields::object();
    }
    return stored;
}

// The members of a plain object whose values are all scalars, in the reply's order, as the
// serializer reads them, taken from the tree's nodes; false when the text must be parsed (nested
// values keep their own order only through the text).
bool ScalarMembers(VyxCore::Data::JSONObject& node,
                   std::vector<std::pair<std::string, AnalyticsManager::Fields>>& members) {
    using Type = VyxCore::Data::JSONObject::Type;
    if (!jsonnode::PlainTree(node)) return false;
    const std::vector<std::string_view>& names = node.keys();
    const VyxCore::Data::JSONObject::List values = node.list();
    // Names and values are paired by index, so lists of unequal length cannot be matched.
    if (names.size() != values.size()) return false;
    members.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const VyxCore::Data::JSONObjectPtr& value = values[i];
        // A false return from inside the loop can leave earlier members in the output. For
        // {"a":1,"b":[2]} the vector already holds "a", so the caller must empty it before filling
        // it another way.
        if (!value || value->type() == Type::OBJECT || value->type() == Type::ARRAY) return false;
        nlohmann::json read;
        if (!jsonnode::BuildValue(*value, read)) return false;
        members.emplace_back(std::string(names[i]), AnalyticsManager::Fields(std::move(read)));
    }
    return true;
}

// The price list of the store's tiers; tier N is entry N - 1.
const std::vector<double>& PriceTiers() {
    // Built once, on the first call. Tiers 1 to 50 run from 0.99 to 49.99 in steps of 1, tiers 51
    // to 60 from 54.99 to 99.99 in steps of 5, and tiers 61 to 87 take the listed prices, ending
    // at 999.99.
    static const std::vector<double> tiers = [] {
        std::vector<double> list;
        for (int i = 0; i < 50; ++i) list.push_back(0.99 + i);
        for (int i = 0; i < 10; ++i) list.push_back(54.99 + 5.0 * i);
        for (double price : {109.99, 119.99, 124.99, 129.99, 139.99, 149.99, 159.99, 169.99, 174.99,
                             179.99, 189.99, 199.99, 209.99, 219.99, 229.99, 239.99, 249.99, 299.99,
                             349.99, 399.99, 449.99, 499.99, 599.99, 699.99, 799.99, 899.99, 999.99})
            list.push_back(price);
        return list;
    }();
    return tiers;
}

}  // namespace

void AnalyticsManager::Awake() {
    // Loaded before start-up, so events sent during it already carry the stored fields.
    commonFields_ = StoredCommonFields();
}

// Each registration is cleared only while it still points at this object, so another manager that
// has since taken the role keeps it.
void AnalyticsManager::OnDestroy() {
    if (IAttributionEvents::Current() == this) IAttributionEvents::SetCurrent(nullptr, {});
    if (IHomeServices::Current() == this) IHomeServices::SetCurrent(nullptr, {});
}

// Both interfaces are registered before the status reads Started, so code that waits for that
// status finds them in place.
void AnalyticsManager::Startup() {
    IAttributionEvents::SetCurrent(this, Watch());
    IHomeServices::SetCurrent(this, Watch());
    _status = TManagerStatus::Started;
}

void AnalyticsManager::Shutdown() {
    if (IAttributionEvents::Current() == this) IAttributionEvents::SetCurrent(nullptr, {});
    _status = TManagerStatus::Shutdown;
}

void AnalyticsManager::OnAPIResponse(VyxCore::Data::JSONObject& response) {
    VyxCore::Data::JSONObjectPtr node;
    // A reply without the member leaves the stored fields, the saved copy and the SDK untouched.
    if (!response.TryGetField("common_fields", node)) return;
    if (!node || node->type() != VyxCore::Data::JSONObject::Type::OBJECT) {
        SLog::Manager::Warn("AnalyticsManager: common fields that are not an object are ignored");
        return;
    }
    std::vector<std::pair<std::string, Fields>> members;
    if (!ScalarMembers(*node, members)) {
        // The failed node walk may have added some members already; without the clear they would
        // be merged twice.
        members.clear();
        auto received = Fields::parse(node->print(), nullptr, false);
        if (received.is_discarded() || !received.is_object()) {
            SLog::Manager::Warn("AnalyticsManager: common fields could not be read");
            return;
        }
        for (auto& [key, value] : received.items()) members.emplace_back(key, std::move(value));
    }
    // The reply is merged, not swapped in: stored {"a":1,"b":2} and received {"b":3,"c":4} give
    // {"a":1,"b":3,"c":4}. Keys the reply omits stay, and a known key keeps its position.
    for (auto& [key, value] : members) commonFields_[key] = std::move(value);
    // The whole merged set is saved, not just the reply's part, since the next run starts from
    // this text alone.
    engine::PlayerPrefs::SetString(kCommonFieldsPref, commonFields_.dump());
    PushCommonProperties();
}

// Does nothing, without a warning, when there is no SDK. The fields stay in commonFields_ and go
// out with the next push that finds one.
void AnalyticsManager::PushCommonProperties() const {
    if (platform::QorvaneAnalytics* analytics = SdkAnalytics())
        analytics->SetCommonProperties(ToFields(CommonProperties()));
}

AnalyticsManager::Fields AnalyticsManager::CommonProperties() const {
    // Works on a copy, so the three values set below never reach commonFields_ or its saved text.
    // They are set last and therefore replace server fields of the same name.
    Fields properties = commonFields_;
    properties["player_id"] = AccountPrefs::UserID();
    properties["player_age"] = engine::PlayerPrefs::GetInt("user_age", 0);
    properties["client_version"] = AppInfo::CLIENT_VERSION();
    return properties;
}

// Reads the server's "player_age" field, not the "user_age" preference that CommonProperties
// sends. A missing field gives 0 quietly; a value that cannot be read gives 0 and logs an error.
int AnalyticsManager::PlayerAge() const {
    const auto found = commonFields_.find("player_age");
    if (found == commonFields_.end()) return 0;
    // JSON booleans do not count as numbers in this library, so they need their own case.
    if (found->is_boolean()) return found->get<bool>() ? 1 : 0;
    std::optional<int> age;
    if (found->is_number()) {
        age = jsonbinding::NumberOf<int>(*found);
    } else if (found->is_string()) {
        const std::string& text = found->get_ref<const std::string&>();
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole string must be the number: "17" is accepted, while "17+" and " 17" fall
        // through to the error and 0.
        if (error == std::errc() && end == text.data() + text.size()) age = value;
    }
    if (!age) SLog::Manager::Error("AnalyticsManager: player_age " + found->dump() + " is not a valid int");
    return age.value_or(0);
}

void AnalyticsManager::SendBasicEvent(const std::string& eventName, const AnalyticsArgs& args) {
    QAPI_SendEvent(eventName, args);
}

void AnalyticsManager::QAPI_SendEvent(const std::string& eventName, const std::string& key,
                                      const AnalyticsValue& value) {
    QAPI_SendEvent(eventName, AnalyticsArgs{{key, value}});
}

void AnalyticsManager::QAPI_SendEvent(const std::string& eventName, const AnalyticsArgs& parameters) {
    sentBasicEvents_.push_back({eventName, parameters});
    const std::string count = std::to_string(parameters.size());
    // Checked before the SDK lookup, so a run off mobile logs a faux send and does not warn about
    // a missing SDK.
    if (!engine::Application::isMobilePlatform()) {
        SLog::Manager::Info("Faux Sent event " + eventName + " with " + count + " params");
        return;
    }
    platform::QorvaneAnalytics* analytics = SdkAnalytics();
    if (!analytics) {
        SLog::Manager::Warn("Qorvane API is not initialized. Could not send event \"" + eventName + "\"");
        return;
    }
    analytics->AddEvent(eventName, ToFields(parameters));
    SLog::Manager::Info("Sent event " + eventName + " with " + count + " params");
}

void AnalyticsManager::SendCortexEvent(const ServerCall<NoReply>& call) {
    // Only a signed-in player's events are logged; they never raise a failure.
    if (!Server || AccountPrefs::UserID().empty()) return;
    Server->SendMessage(call.message, call.args, false);
}

void AnalyticsManager::logCortexEvent(const std::string& category, const std::string& subCategory,
                                      const std::string& itemId) {
    SendCortexEvent(AccountMessages::LogEvent(category, subCategory, itemId));
}

void AnalyticsManager::logCortexEvent(const std::string& category, MessageArgs args) {
    SendCortexEvent(AccountMessages::LogEvent(category, std::move(args)));
}

void AnalyticsManager::StartSale(const std::string& productId, int quantity) {
    platform::QorvaneAnalytics* analytics = SdkAnalytics();
    if (!analytics) {
        SLog::Manager::Warn("Qorvane API is not initialized. Could not start sale.");
        return;
    }
    SLog::Manager::Warn("Start sale: " + std::to_string(quantity) + " of " + productId);
    // The SDK is always told one unit; the real quantity travels in the fields.
    analytics->StartPurchase(productId, 1, {{"quantity", std::to_string(quantity)}});
}

namespace {

// The store's purchase data of an Android receipt: the "json" member of its payload.
std::optional<std::string> PurchaseData(const std::string& receipt) {
    // The receipt is JSON that carries more JSON as text: "Payload" is a string that has to be
    // parsed again before its "json" member can be read. A missing or wrongly typed step on the
    // way ends in nullopt, not an exception.
    const auto parsed = nlohmann::json::parse(receipt, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    const auto payload = parsed.find("Payload");
    if (payload == parsed.end() || !payload->is_string()) return std::nullopt;
    const auto inner = nlohmann::json::parse(payload->get_ref<const std::string&>(), nullptr, false);
    if (inner.is_discarded() || !inner.is_object()) return std::nullopt;
    const auto json = inner.find("json");
    if (json == inner.end() || json->is_null()) return std::nullopt;
    // A string is returned without its quotes; a value of another type is returned as JSON text.
    return json->is_string() ? json->get<std::string>() : json->dump();
}

}  // namespace

void AnalyticsManager::FinishSale(const VerifyPurchaseResponse& verifyResponse,
                                  const platform::StoreProduct& product) {
    platform::QorvaneAnalytics* analytics = SdkAnalytics();
    if (!analytics) {
        SLog::Manager::Warn("Qorvane API is not initialized, could not send sale analytics");
        return;
    }
    const platform::QorvaneFields fields{{"type", verifyResponse.purchase_type},
                                         {"hard_currency_change", std::to_string(verifyResponse.hc)},
                                         {"soft_currency_change", std::to_string(verifyResponse.sc)},
                                         {"soft_currency_2_change", std::to_string(verifyResponse.sc2)}};
    // A response object that is absent counts as a failed purchase, just like a false Result.
    const bool accepted = verifyResponse.Response && verifyResponse.Response->Result;
    const std::string result = accepted ? "SUCCESS" : "FAIL";
    const engine::RuntimePlatform platform = engine::Application::platform();
    // Only iPhone and Android report the end of a sale; on other platforms the method ends here
    // without a log line.
    if (platform == engine::RuntimePlatform::IPhonePlayer) {
        analytics->FinishPurchaseWithProductId(result, product.storeSpecificId, std::nullopt, fields);
    } else if (platform == engine::RuntimePlatform::Android) {
        const std::optional<std::string> purchaseData = PurchaseData(product.receipt);
        if (!purchaseData) {
            SLog::Manager::Warn("Sale of " + product.definitionId + " not reported: its receipt could not be read");
            return;
        }
        // The store's purchase data goes where the transaction id would.
        analytics->FinishPurchase(result, *purchaseData, fields);
    }
}

void AnalyticsManager::SendAdjustEvent(std::string_view token) {
    const std::string marker = kAdjustTokenPrefPrefix + std::string(token);
    // The marker is kept per token in PlayerPrefs, so a token already sent stays silent in later
    // runs too.
    if (engine::PlayerPrefs::GetInt(marker, 0) > 0) return;
    platform::QorvaneAnalytics* analytics = SdkAnalytics();
    if (!analytics) {
        SLog::Manager::Warn("Qorvane API is not initialized. Could not send event \"" + std::string(token) +
                            "\"");
        return;
    }
    analytics->AddEvent(std::string(token), {});
    // Set only after the event was handed over. A call that found no SDK leaves no marker, so a
    // later call with the same token can still send it.
    engine::PlayerPrefs::SetInt(marker, 1);
}

// Unlike SendAdjustEvent this keeps no marker, so repeated calls send the event again.
void AnalyticsManager::SendPublisherEvent(std::string_view token) {
    QAPI_SendEvent(std::string(token), AnalyticsArgs{});
}

// Saves "tutorial_click" as 1 through the player manager, once no tutorial is active. The local
// preference is tested first, which ends later clicks early, and a player whose TutorialSetting is
// already 1 causes no further save.
void AnalyticsManager::TrackFirstClick(const std::string& /*clickTarget*/) {
    if (engine::PlayerPrefs::GetInt("tutorial_click", 0) == 1) return;
    if (const TutorialManager* tutorials = Managers::Tutorial(); tutorials && tutorials->IsActive()) return;
    PlayerManager* player = Managers::Player();
    if (!player) {
        SLog::Manager::Warn("AnalyticsManager: no player manager for the first click");
        return;
    }
    if (player->TutorialSetting() != 1) player->SaveIntPlayerPref("tutorial_click", 1);
}

// Looks the wrapper up when the handle is empty and keeps it from then on. HasInstance is asked
// first, so Instance is not called while there is none, and a wrapper that appears later is still
// found.
PushCrashWrapper* AnalyticsManager::CrashWrapper() {
    if (!crashWrapper_.get() && PushCrashWrapper::HasInstance()) crashWrapper_ = PushCrashWrapper::Instance();
    return crashWrapper_.get();
}

void AnalyticsManager::SetExceptionReportCustomKey(const std::string& key, const std::string& value) {
    if (key.empty()) return;
    const std::string shown = value.empty() ? std::string(" ") : value;
    // An exception from the engine's metadata is logged and goes no further, so the crash wrapper
    // below still gets the key.
    try {
        engine::CrashReports::SetCustomKey(key.substr(0, 255), shown.substr(0, 1024));
    } catch (const std::exception& error) {
        SLog::Manager::Exception("AnalyticsManager: the crash metadata refused the key " + key.substr(0, 255),
                                 error);
    }
    if (PushCrashWrapper* wrapper = CrashWrapper()) wrapper->SetCrashKey(key, shown);
}

void AnalyticsManager::SetExceptionReportUserID(const std::string& userId) {
    // The wrapper gets the id as it is, even when empty; the custom key that follows sends an
    // empty id as " ".
    if (PushCrashWrapper* wrapper = CrashWrapper()) wrapper->SetCrashUserID(userId);
    SetExceptionReportCustomKey("user_id", userId);
}

void AnalyticsManager::SendPaymentEvent(const std::string& amount, const std::string& currencyCode) {
    QAPI_SendEvent("Sale", amount, currencyCode);
}

void AnalyticsManager::SendQorvAPIStat(const std::string& name, long long value) {
    SendQorvAPIStats({{name, value}});
}

void AnalyticsManager::SendQorvAPIStats(const std::vector<std::pair<std::string, long long>>& stats) {
    platform::QorvaneAPI* sdk = platform::QorvaneAPI::Current();
    // Statistics are dropped without a log line until the SDK is ready, and the whole batch is
    // lost, not just part of it.
    if (!sdk || !sdk->IsReady()) return;
    platform::QorvaneStatistics* statistics = sdk->Statistics();
    if (!statistics) return;
    for (const auto& [name, value] : stats) statistics->Submit(name, value);
}

double AnalyticsManager::saleAmountForSKU(std::string_view productId) {
    // Only the part after the last dot counts; an id without a dot is used whole.
    const auto dot = productId.rfind('.');
    const std::string_view last = dot == std::string_view::npos ? productId : productId.substr(dot + 1);
    // The tier takes three characters, so "pack.t5" gives 0 where "pack.t05" gives 4.99.
    if (last.size() <= 2) return 0;
    std::string digits;
    // Dropping each 't' leaves the digits: "t51" becomes "51", which is tier 51 and 54.99.
    for (char c : last.substr(0, 3))
        if (c != 't') digits.push_back(c);
    int tier = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), tier);
    // All that is left must be digits. "t5_" leaves "5_", where parsing stops early, so it counts
    // as no tier.
    if (error != std::errc() || end != digits.data() + digits.size()) tier = 0;
    const auto& tiers = PriceTiers();
    // Guards the index below: tier 0, a negative one such as "t-5" and anything above the list's
    // end give 0.
    if (tier < 1 || tier > static_cast<int>(tiers.size())) return 0;
    return tiers[static_cast<std::size_t>(tier - 1)];
}
