/*
 * Forwards analytics operations to Android by method name, packing the arguments as a list of
 * values. Field lists become JSON text in FieldsJson, and the common properties stay cached as
 * such text, sent with field-list events and pushed ahead of purchase starts, finishes and
 * transactions. Typed results pass through As, which puts a fallback in place of an unexpected
 * type. Starting, events and common properties also reach the base analytics; purchases do not.
 */
#include "platform/AndroidAnalytics.h"

#include <nlohmann/json.hpp>

namespace Qorvane {
namespace {

using platform::AndroidValue;

// The held type must match exactly, as std::get_if converts nothing: an int held where
// std::int64_t is asked for gives the fallback. Callers that pass no fallback get T{}, which is
// empty text, 0 or false.
template <class T>
T As(const AndroidValue& value, T fallback = T{}) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    return fallback;
}

}  // namespace

AndroidAnalytics::AndroidAnalytics(platform::QorvaneAPI& sdk, platform::AndroidCallWrapper& androidApi,
                                   platform::QorvaneAnalytics& base)
    : sdk_(sdk), androidApi_(androidApi), base_(base) {
    // The members are already initialized at this point, which Start needs. When analytics are
    // deferred, nothing in this class starts them later, so Start() has to be called from outside.
    if (!platform::QorvaneAPI::Settings().deferAnalytics) Start();
}

std::string AndroidAnalytics::FieldsJson(const platform::QorvaneFields& fields) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // A repeated name keeps its first position and takes the last value: a=1, b=2, a=3 gives
    // {"a":"3","b":"2"}.
    for (const auto& [name, value] : fields) object[name] = value;
    // dump throws on text that is not valid UTF-8, so names and values have to be UTF-8.
    return object.dump();
}

void AndroidAnalytics::UpdateCommonProps(const std::string& mapJson) {
    androidApi_.Call("QorvaneAPIAnalyticsUpdateCommonProps", {mapJson});
}

// Sends the cached text, which is an empty object until SetCommonProperties has been called.
void AndroidAnalytics::UpdateCommonProps() {
    UpdateCommonProps(commonProps_);
}

void AndroidAnalytics::SetAutoEventListener(const std::string& objectName, const std::string& methodName) {
    androidApi_.Call("QorvaneAPIAnalyticsSetAutoEventListener", {objectName, methodName});
}

void AndroidAnalytics::SetPushToken(const std::string& pushToken) {
    androidApi_.Call("QorvaneAPIAnalyticsSetPushToken", {pushToken});
}

void AndroidAnalytics::AddFilterType(const std::string& filterType) {
    androidApi_.Call("QorvaneAPIAnalyticsAddFilterType", {filterType});
}

// A result that is not a string reads as empty text, so callers can't tell it from an empty
// referrer.
std::string AndroidAnalytics::GetInstallReferrer() const {
    return As<std::string>(androidApi_.CallTyped("QorvaneAPIAnalyticsGetInstallReferrer", {}));
}

std::string AndroidAnalytics::GetAutoPropertiesJSON() const {
    return As<std::string>(androidApi_.CallTyped("QorvaneAPIAnalyticsGetAutoPropertiesJSON", {}));
}

// The wrapper has to deliver a 64-bit integer here; a value held as int would read as 0.
std::int64_t AndroidAnalytics::GetAutoLongProperty(const std::string& field) const {
    return As<std::int64_t>(androidApi_.CallTyped("QorvaneAPIAnalyticsGetAutoLongProperty", {field}));
}

std::string AndroidAnalytics::GetAutoStringProperty(const std::string& field) const {
    return As<std::string>(androidApi_.CallTyped("QorvaneAPIAnalyticsGetAutoStringProperty", {field}));
}

bool AndroidAnalytics::GetAutoBoolProperty(const std::string& field) const {
    return As<bool>(androidApi_.CallTyped("QorvaneAPIAnalyticsGetAutoBoolProperty", {field}));
}

double AndroidAnalytics::GetAutoDoubleProperty(const std::string& field) const {
    return As<double>(androidApi_.CallTyped("QorvaneAPIAnalyticsGetAutoDoubleProperty", {field}));
}

int AndroidAnalytics::GetAutoIntProperty(const std::string& field) const {
    return As<int>(androidApi_.CallTyped("QorvaneAPIAnalyticsGetAutoIntProperty", {field}));
}

std::string AndroidAnalytics::GetAutoUTCProperty(const std::string& field) const {
    return As<std::string>(androidApi_.CallTyped("QorvaneAPIAnalyticsGetAutoUTCProperty", {field}));
}

void AndroidAnalytics::StartPurchase(const std::string& productId, int quantity, const std::string& gameFieldsJson) {
    // Only warns: the quantity is still forwarded as given, whereas TrackPurchase leaves it out of
    // its call.
    if (quantity != 1) sdk_.LogWarn(kStartQuantityWarning);
    // Pushed first, so the Android side has the current common properties when the purchase call
    // arrives; that call has no argument for them.
    UpdateCommonProps();
    androidApi_.Call("QorvaneAPIAnalyticsStartPurchase", {productId, quantity, gameFieldsJson});
}

void AndroidAnalytics::FinishPurchase(const std::string& resultCode, const std::string& transactionId,
                                      const std::string& gameFieldsJson, const std::string& dataSignature) {
    UpdateCommonProps();
    androidApi_.Call("QorvaneAPIAnalyticsFinishPurchase", {resultCode, transactionId, gameFieldsJson, dataSignature});
}

void AndroidAnalytics::AddGoogleIapTransactionWithCurrency(double revenueUsd, const std::string& currency,
                                                           const std::string& receiptJson,
                                                           const std::string& receiptSignature,
                                                           const std::string& gameFieldsJson) {
    UpdateCommonProps();
    // The order of this list is the contract with the Android method, and the compiler can't catch
    // two swapped texts. The same holds for the other calls made by name.
    androidApi_.Call("QorvaneAPIAddIAPTransaction", {revenueUsd, currency, receiptJson, receiptSignature, gameFieldsJson});
}

void AndroidAnalytics::AddSimpleIapTransaction(double revenue, const std::string& currency,
                                               const std::string& productId, const std::string& gameFieldsJson) {
    UpdateCommonProps();
    androidApi_.Call("QorvaneAPIAddIAPTransactionWithoutReceipt", {revenue, currency, productId, gameFieldsJson});
}

std::string AndroidAnalytics::GetResourceNames() const {
    return As<std::string>(androidApi_.CallTyped("QorvaneAPIAnalyticsGetResourceNames", {}));
}

std::string AndroidAnalytics::GetResourceAsString(const std::string& resourceId, const std::string& attributeId,
                                                  const std::string& defaultValue) const {
    // The default serves twice: the Android method receives it as an argument, and As returns it
    // when the result is not a string.
    return As<std::string>(
        androidApi_.CallTyped("QorvaneAPIAnalyticsGetResourceAsString", {resourceId, attributeId, defaultValue}),
        defaultValue);
}

int AndroidAnalytics::GetResourceAsInt(const std::string& resourceId, const std::string& attributeId,
                                       int defaultValue) const {
    return As<int>(androidApi_.CallTyped("QorvaneAPIAnalyticsGetResourceAsInt", {resourceId, attributeId, defaultValue}),
                   defaultValue);
}

float AndroidAnalytics::GetResourceAsFloat(const std::string& resourceId, const std::string& attributeId,
                                           float defaultValue) const {
    // Only a held float counts; a double would give the default even if its value fits.
    return As<float>(
        androidApi_.CallTyped("QorvaneAPIAnalyticsGetResourceAsFloat", {resourceId, attributeId, defaultValue}),
        defaultValue);
}

bool AndroidAnalytics::GetResourceAsBool(const std::string& resourceId, const std::string& attributeId,
                                         bool defaultValue) const {
    return As<bool>(
        androidApi_.CallTyped("QorvaneAPIAnalyticsGetResourceAsBool", {resourceId, attributeId, defaultValue}),
        defaultValue);
}

void AndroidAnalytics::FinishPromoAward(const std::string& promoId) {
    androidApi_.Call("QorvaneAPIAnalyticsFinishPromoAward", {promoId});
}

void AndroidAnalytics::GameUserUpdate(const std::string& propertiesJson) {
    androidApi_.Call("QorvaneAPIAnalyticsGameUserUpdate", {propertiesJson});
}

void AndroidAnalytics::Start() {
    // The start call needs the activity, so it is made inside the callback that receives it. The
    // callback captures this, so the object must be alive whenever it runs.
    androidApi_.WithActivity(
        [this](const AndroidValue& activity) { androidApi_.Call("QorvaneAPIAnalyticsStart", {activity}); });
    base_.Start();
}

void AndroidAnalytics::AddEvent(const std::string& collection, const std::string& mapJson,
                                const std::string& commonPropsJson) {
    androidApi_.Call("QorvaneAPIAnalyticsAddEvent", {collection, mapJson, commonPropsJson});
    // With exceptions off, malformed text gives a discarded value instead of throwing. That is no
    // object, and neither is an array, so the base then gets the event with no fields while
    // Android has already received the text unchanged.
    const auto parameters = nlohmann::ordered_json::parse(mapJson, nullptr, false);
    platform::QorvaneFields fields;
    // Strings are taken without their quotes and other values as JSON text:
    // {"a":"x","n":3,"b":true} becomes a=x, n=3, b=true.
    if (parameters.is_object())
        for (const auto& [name, value] : parameters.items())
            fields.emplace_back(name, value.is_string() ? value.get<std::string>() : value.dump());
    base_.AddEvent(collection, fields);
}

// The quantity decides only the warning: 3 logs it and still sends one purchase. The common
// properties are not pushed here either.
void AndroidAnalytics::TrackPurchase(const std::string& productId, int quantity, const std::string& fieldsJson) {
    if (quantity != 1) sdk_.LogWarn(kTrackQuantityWarning);
    androidApi_.Call("QorvaneAPIAnalyticsTrackPurchase", {productId, fieldsJson});
}

// Makes no Android call itself. The new text goes out with the next field-list event or ahead of
// the next purchase start, finish or transaction.
void AndroidAnalytics::SetCommonProperties(const platform::QorvaneFields& properties) {
    commonProps_ = FieldsJson(properties);
    base_.SetCommonProperties(properties);
}

void AndroidAnalytics::AddEvent(const std::string& name, const platform::QorvaneFields& parameters) {
    // The base gets its fields parsed back from this JSON, not the original list, so repeated
    // names arrive there once, with the last value.
    AddEvent(name, FieldsJson(parameters), commonProps_);
}

void AndroidAnalytics::StartPurchase(const std::string& productId, int quantity,
                                     const platform::QorvaneFields& fields) {
    StartPurchase(productId, quantity, FieldsJson(fields));
}

void AndroidAnalytics::FinishPurchase(const std::string& result, const std::string& transaction,
                                      const platform::QorvaneFields& fields) {
    // The field-list form has no data signature, so empty text fills that argument.
    FinishPurchase(result, transaction, FieldsJson(fields), "");
}

void AndroidAnalytics::FinishPurchaseWithProductId(const std::string& result, const std::string& productId,
                                                   const std::optional<std::string>& transaction,
                                                   const platform::QorvaneFields& fields) {
    // No Android method of its own: the transaction is what the finish call carries.
    (void)productId;
    // An absent transaction is sent as empty text, the same as one given empty.
    FinishPurchase(result, transaction.value_or(""), FieldsJson(fields), "");
}

}  // namespace Qorvane
