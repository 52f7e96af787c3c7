/*
 * Takes the marker's condition from the deck manager; without one, nothing is new.
 */
#include "ui/NewFoilsNotification.h"

#include "core/Managers.h"
#include "state/DeckManager.h"

bool NewFoilsNotification::IsNew() {
    auto* manager = Managers::Deck();
    return manager && manager->IsNewFoilsNotification();
}
