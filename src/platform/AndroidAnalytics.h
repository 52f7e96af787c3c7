/*
 * Adapts an analytics interface that takes field lists to Android methods that take JSON text. The
 * field-list overrides convert their arguments and hand over to the text overloads, which make the
 * calls. The common properties are kept here as text between calls. Construction may already start
 * analytics, so the SDK, the wrapper and the base must be usable by then.
 */
#pragma once
// The publisher SDK's analytics on Android: every operation forwards by method name through the
// SDK's Android call wrapper; a few also run the base analytics (the SDK's own). It decides
// nothing itself beyond two warnings about quantities.
#include <cstdint>
#include <string>

#include "platform/AndroidCallWrapper.h"
#include "platform/QorvaneAPI.h"

namespace Qorvane {

// Text and field-list forms share their names, so the argument types choose between them; a caller
// holding finished JSON can use the text form directly.
class AndroidAnalytics : public platform::QorvaneAnalytics {
  public:
    // Logged for any quantity other than 1, including 0 and negative ones.
    static constexpr const char* kStartQuantityWarning =
        "Android doesn't support purchase of more than 1 instance of a productID. Tracking a single attempt.";
    static constexpr const char* kTrackQuantityWarning =
        "Android doesn't support purchase of more than 1 instance of a productID. Tracking a single purchase.";

    // Starts at once unless the SDK's settings defer analytics.
    AndroidAnalytics(platform::QorvaneAPI& sdk, platform::AndroidCallWrapper& androidApi,
                     platform::QorvaneAnalytics& base);

    // Sends the given text without storing it, so the next purchase start, finish or transaction
    // pushes the stored properties again.
    void UpdateCommonProps(const std::string& mapJson);
    void SetAutoEventListener(const std::string& objectName, const std::string& methodName);
    void SetPushToken(const std::string& pushToken);
    void AddFilterType(const std::string& filterType);
    std::string GetInstallReferrer() const override;
    std::string GetAutoPropertiesJSON() const override;
    // 0 can be the property's real value or stand for a result of another type.
    std::int64_t GetAutoLongProperty(const std::string& field) const;
    std::string GetAutoStringProperty(const std::string& field) const;
    bool GetAutoBoolProperty(const std::string& field) const;
    double GetAutoDoubleProperty(const std::string& field) const;
    int GetAutoIntProperty(const std::string& field) const;
    std::string GetAutoUTCProperty(const std::string& field) const;
    // The JSON is forwarded as text and not parsed here, so its form is up to the caller.
    void StartPurchase(const std::string& productId, int quantity, const std::string& gameFieldsJson);
    void FinishPurchase(const std::string& resultCode, const std::string& transactionId,
                        const std::string& gameFieldsJson, const std::string& dataSignature);
    void AddGoogleIapTransactionWithCurrency(double revenueUsd, const std::string& currency,
                                             const std::string& receiptJson, const std::string& receiptSignature,
                                             const std::string& gameFieldsJson);
    // For a purchase without a receipt: it names the product instead and goes to a separate
    // Android method.
    void AddSimpleIapTransaction(double revenue, const std::string& currency, const std::string& productId,
                                 const std::string& gameFieldsJson);
    std::string GetResourceNames() const;
    // defaultValue also covers a result of the wrong type, here and in the three typed reads
    // below.
    std::string GetResourceAsString(const std::string& resourceId, const std::string& attributeId,
                                    const std::string& defaultValue) const;
    int GetResourceAsInt(const std::string& resourceId, const std::string& attributeId, int defaultValue) const;
    float GetResourceAsFloat(const std::string& resourceId, const std::string& attributeId,
                             float defaultValue) const;
    bool GetResourceAsBool(const std::string& resourceId, const std::string& attributeId, bool defaultValue) const;
    void FinishPromoAward(const std::string& promoId);
    void GameUserUpdate(const std::string& propertiesJson);
    void Start() override;
    // mapJson should be a JSON object, since the base can take fields from nothing else.
    // commonPropsJson goes to Android only, and the stored properties are not added.
    void AddEvent(const std::string& collection, const std::string& mapJson, const std::string& commonPropsJson);
    void TrackPurchase(const std::string& productId, int quantity, const std::string& fieldsJson);

    // The SDK's analytics interface, in the same terms.
    void SetCommonProperties(const platform::QorvaneFields& properties) override;
    // Adds the stored common properties; use the text form to send others with a single event.
    void AddEvent(const std::string& name, const platform::QorvaneFields& parameters) override;
    void StartPurchase(const std::string& productId, int quantity, const platform::QorvaneFields& fields) override;
    // Carries no signature; a caller that has one needs the form with four texts.
    void FinishPurchase(const std::string& result, const std::string& transaction,
                        const platform::QorvaneFields& fields) override;
    // productId is accepted for the interface but not forwarded.
    void FinishPurchaseWithProductId(const std::string& result, const std::string& productId,
                                     const std::optional<std::string>& transaction,
                                     const platform::QorvaneFields& fields) override;

    // The fields as one JSON object of texts, in their order.
    static std::string FieldsJson(const platform::QorvaneFields& fields);

  private:
    // The base's push of the common properties, before each purchase call.
    void UpdateCommonProps();

    // The three references are not owned: each object must outlive this one.
    platform::QorvaneAPI& sdk_;
    platform::AndroidCallWrapper& androidApi_;
    platform::QorvaneAnalytics& base_;
    // Replaced as a whole by SetCommonProperties, never merged. Starting from "{}" means that
    // calls made before it still send a valid JSON object.
    std::string commonProps_ = "{}";
};

}  // namespace Qorvane
