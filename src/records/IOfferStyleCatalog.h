#pragma once
// What the store records ask of the player manager's configuration: its offer styles. The player
// manager implements it and registers itself when it starts; without one, the configuration
// counts as absent.
#include <map>
#include <memory>
#include <string>

#include "core/InterfaceSlots.h"

struct ServiceOfferStyleData;

class IOfferStyleCatalog : public Neighbour<IOfferStyleCatalog, "IOfferStyleCatalog"> {
  public:
    using StyleMap = std::map<std::string, std::shared_ptr<const ServiceOfferStyleData>>;

    virtual ~IOfferStyleCatalog() = default;

    // The configuration's offer styles by name; none while no configuration or no map is held.
    virtual const StyleMap* OfferStylesByName() const = 0;
    // The configuration's style marked default; may be none.
    virtual std::shared_ptr<const ServiceOfferStyleData> DefaultOfferStyle() const = 0;
};
