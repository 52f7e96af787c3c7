#pragma once
// One drawn entry of a card scroller: a card and how many identical cards it stands for (1 when the
// scroller does not stack).
#include <memory>

#include "records/ServiceCardData.h"

struct CardStack {
    std::shared_ptr<ServiceCardData> CardData;
    int Count = 1;
};
