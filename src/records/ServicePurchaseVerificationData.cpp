/*
 * Turns the server's answer about a purchase into a record. The defaults repeat the header's
 * initial values, so missing fields leave the same values as default construction.
 */
#include "records/ServicePurchaseVerificationData.h"

#include "net/JSONUtils.h"

using VyxCore::Data::JSONObjectPtr;

void ServicePurchaseVerificationData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    // An answer without this field counts as unsuccessful.
    success = JSONUtils::ToJSONBool(json, "success", false);
    product_id = JSONUtils::ToJSONString(json, "product_id", "com.qorvane.mobile.default.0");
    transaction_id = JSONUtils::ToJSONString(json, "receipt_json", "");
    gross_amount = JSONUtils::ToJSONString(json, "expected_gross", "0");
    currency_code = JSONUtils::ToJSONString(json, "currency_type", "USD");
    quantity_purchased = JSONUtils::ToJSONString(json, "quantity", "0");
    // The same key as quantity_purchased, kept here as a number instead of text.
    hard = JSONUtils::ToJSONInt(json, "quantity", 0);
    purchaseType = JSONUtils::ToJSONString(json, "purchase_type", "???");
    soft = JSONUtils::ToJSONInt(json, "sc", 0);
    soft2 = JSONUtils::ToJSONInt(json, "sc2", 0);
}

// Builds a separate record from json; this object's own fields play no part.
std::shared_ptr<VyxCore::Data::ServiceData> ServicePurchaseVerificationData::Create(const JSONObjectPtr& json) {
    return std::make_shared<ServicePurchaseVerificationData>(json);
}
