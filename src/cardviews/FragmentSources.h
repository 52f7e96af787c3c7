#pragma once
// The card details' way to the popup of where a mythic card's fragments are found. That popup
// lives with the events, above this folder, so the composition root sets the filler.
#include <functional>
#include <string>

class Popup;
class ServiceCardData;

namespace fragmentsources {

// Fills the popup (the given one again when set, else a new one of the template) for the card,
// with the action run when the player follows a source; null when none can be made.
using Filler = std::function<Popup*(Popup* reuse, const std::string& templateName, const ServiceCardData& card,
                                    std::function<void()> onAction)>;
void SetFiller(Filler filler);
const Filler& CurrentFiller();

}  // namespace fragmentsources
