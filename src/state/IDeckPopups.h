#pragma once
// What the deck manager asks of the popups, which live above it: taking the transport's popup away
// when a refused deck name gets its own message, and the leader unlock celebration. The popup side
// registers an implementation; a registration whose owner is gone reads as absent.
#include <functional>

#include "core/InterfaceSlots.h"
#include "engine/Lifetime.h"

namespace Quobbly::Data {
class Card;
}

class IDeckPopups : public Neighbour<IDeckPopups, "IDeckPopups"> {
  public:
    virtual ~IDeckPopups() = default;

    // Hides the topmost visible popup, if any.
    virtual void HideTopmost() = 0;
    // Loads, initialises and shows the leader unlock popup for the card at the level. onHidden runs
    // once, when the popup has hidden or is gone. False when nothing could be shown; onHidden does
    // not run then.
    virtual bool ShowLeaderUnlock(const Quobbly::Data::Card& card, int level,
                                  std::function<void()> onHidden) = 0;
};
