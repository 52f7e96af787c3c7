#pragma once
// What every typed response asks of the initialization manager, which lives above the transport:
// compare the server version a reply carries. The manager registers itself when it starts; a
// manager that is gone reads as absent.
#include <string>

#include "core/InterfaceSlots.h"
#include "engine/Lifetime.h"

class IVersionCheck : public Neighbour<IVersionCheck, "IVersionCheck"> {
  public:
    virtual ~IVersionCheck() = default;

    virtual void CheckVersion(const std::string& version) = 0;

    // The registered check, or none (no registry yet, or its manager destroyed).
};
