#pragma once
// What the campaign map asks of the minigame manager above its folder: whether an offer waits,
// and its popup, loaded and filled for the map to show. The manager fills the slot while started.
#include "core/InterfaceSlots.h"
#include "engine/Lifetime.h"

class Popup;

class IMinigameOffer : public Neighbour<IMinigameOffer, "IMinigameOffer"> {
  public:
    virtual ~IMinigameOffer() = default;
    virtual bool MinigameAvailable() = 0;
    // The offer popup, unshown; null when it cannot be loaded.
    virtual Popup* LoadOfferPopup() = 0;
};
