/*
 * Takes the marker's condition from the item manager; without one, nothing is new.
 */
#include "ui/NewFragmentsNotification.h"

#include "core/Managers.h"
#include "state/ItemManager.h"

bool NewFragmentsNotification::IsNew() {
    auto* manager = Managers::Items();
    return manager && manager->IsNewFragmentsNotification();
}
