// The record of a verified purchase: each member and its default.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "net/JSONObject.h"
#include "records/ServicePurchaseVerificationData.h"

namespace {

// Each row pairs a reply with the full set of members expected from it: an empty object, a
// complete reply, and one with mistyped values.
TEST(PurchaseVerificationDataTest, Map_EachMemberOrItsDefault) {
    struct Case {
        const char* json;
        bool success;
        const char* productId;
        const char* transaction;
        const char* gross;
        const char* currency;
        // The quantity member fills both this text and the number in hard: 500 gives "500" and
        // 500, while "x" stays "x" as text and counts as 0.
        const char* quantityText;
        int hard;
        const char* type;
        int soft;
        int soft2;
    };
    for (const Case& c : {
             Case{R"({})", false, "com.qorvane.mobile.default.0", "", "0", "USD", "0", 0, "???", 0, 0},
             Case{R"({"success":true,"product_id":"gems","receipt_json":"r-1","expected_gross":"4.99",)"
                  R"("currency_type":"EUR","quantity":500,"purchase_type":"gems","sc":20,"sc2":3})",
                  true, "gems", "r-1", "4.99", "EUR", "500", 500, "gems", 20, 3},
             Case{R"({"success":"yes","quantity":"x","sc":null})", false, "com.qorvane.mobile.default.0", "", "0", "USD",
                  "x", 0, "???", 0, 0},
         }) {
        // Names the failing row, since all rows share the same checks.
        SCOPED_TRACE(c.json);
        ServicePurchaseVerificationData data(VyxCore::Data::JSONObject::FromText(c.json, false));
        EXPECT_EQ(data.success, c.success);
        EXPECT_EQ(data.product_id, c.productId);
        EXPECT_EQ(data.transaction_id, c.transaction);
        EXPECT_EQ(data.gross_amount, c.gross);
        EXPECT_EQ(data.currency_code, c.currency);
        EXPECT_EQ(data.quantity_purchased, c.quantityText);
        EXPECT_EQ(data.hard, c.hard);
        EXPECT_EQ(data.purchaseType, c.type);
        EXPECT_EQ(data.soft, c.soft);
        EXPECT_EQ(data.soft2, c.soft2);
    }
    ServicePurchaseVerificationData factory;
    auto made = factory.Create(VyxCore::Data::JSONObject::FromText(R"({"product_id":"coins"})", false));
    // Create returns the record through a base pointer, so the cast proves the concrete type. made
    // keeps ownership, and typed is valid only while made lives.
    auto* typed = dynamic_cast<ServicePurchaseVerificationData*>(made.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->product_id, "coins");
}

}  // namespace
