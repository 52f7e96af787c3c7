#include "store/SlotMachineManager.h"

void SlotMachineManager::Startup() {
    _status = TManagerStatus::Started;
}

void SlotMachineManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}
