#pragma once
// The store's offer of the mega quest's premium pass, which the store above this folder shows;
// the composition root installs it. Without it the offer shows nothing.
#include <functional>
#include <string>

#include "ui/StoreNavigationData.h"

class MegaQuestPassOffer {
  public:
    using Offer = std::function<void(const StoreNavigationData& navigation, const std::string& description)>;
    static void Set(Offer offer);
    static void Show(const StoreNavigationData& navigation, const std::string& description);
};
