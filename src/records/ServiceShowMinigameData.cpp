/*
 * Looks up the ordered minigame in the current catalogue by ID and checks that the order can be
 * carried out.
 */
#include "records/ServiceShowMinigameData.h"

#include "core/VyxDebug.h"
#include "records/IMinigameCatalog.h"

std::optional<ServiceMinigameDefinition> ServiceShowMinigameData::Definition() const {
    const IMinigameCatalog* catalog = IMinigameCatalog::Current();
    const std::vector<ServiceMinigameDefinition>* definitions =
        catalog != nullptr ? catalog->MinigameDefinitions() : nullptr;
    if (definitions == nullptr) return std::nullopt;
    for (const ServiceMinigameDefinition& definition : *definitions) {
        // Returned by value, so the result does not depend on the catalogue's list staying alive.
        if (definition.ID == ID) return definition;
    }
    return std::nullopt;
}

bool ServiceShowMinigameData::IsValid() const {
    // The shuffle configuration is required whatever the ID is.
    const bool valid = Definition().has_value() && ThreeCardMonteConfig.has_value();
    VyxDebug::Assert(valid, "Received broken minigame config for {0}", MinigameIDName(ID));
    return valid;
}
