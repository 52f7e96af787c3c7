#pragma once
// What the event records ask of the combo manager: the best combo card of a combo card id. The
// combo manager implements it and registers itself when it starts; records never include the
// state folder.
#include <memory>

#include "core/InterfaceSlots.h"

namespace Quobbly::Data {
class Card;
}

class IComboCatalog : public Neighbour<IComboCatalog, "IComboCatalog"> {
  public:
    virtual ~IComboCatalog() = default;

    // The combo manager's best combo card for the id; none when it has none.
    virtual std::shared_ptr<const Quobbly::Data::Card> GetBestComboCard(int cardID) const = 0;

    // The registered manager, or none before it has started.
    // The combo manager registers itself on start and clears the registration on shutdown.
};
