#pragma once
// One purchase the game server verified, in record form.
#include <memory>
#include <string>

#include "net/ServiceData.h"

class ServicePurchaseVerificationData : public VyxCore::Data::ServiceData {
  public:
    bool success = false;
    std::string product_id = "com.qorvane.mobile.default.0";
    // The receipt as the server echoes it; never written to a log.
    std::string transaction_id;
    std::string gross_amount = "0";
    std::string currency_code = "USD";
    std::string quantity_purchased = "0";
    int hard = 0;
    std::string purchaseType = "???";
    int soft = 0;
    int soft2 = 0;

    ServicePurchaseVerificationData() = default;
    explicit ServicePurchaseVerificationData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
    std::shared_ptr<VyxCore::Data::ServiceData> Create(const VyxCore::Data::JSONObjectPtr& json) override;
};
