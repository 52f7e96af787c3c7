/*
 * Holds the one current payment service, built as a LocalPaymentService on first use, and names
 * initialisation failures.
 */
#include "platform/PaymentService.h"

#include "platform/LocalPaymentService.h"

namespace platform {
namespace {

std::unique_ptr<PaymentService>& Held() {
    static std::unique_ptr<PaymentService> service = std::make_unique<LocalPaymentService>();
    return service;
}

}  // namespace

const char* ToString(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown:
            return "AppNotKnown";
    }
    // Reached only by a value outside the enumerators.
    return "Unknown";
}

PaymentService& PaymentService::Current() {
    return *Held();
}

void PaymentService::SetCurrent(std::unique_ptr<PaymentService> service) {
    // The old service is destroyed here, which leaves references earlier returned by Current
    // dangling.
    Held() = service ? std::move(service) : std::make_unique<LocalPaymentService>();
}

}  // namespace platform
