#include "responses/IQuestState.h"

#include "core/InterfaceSlots.h"

namespace {

InterfaceSlot<IQuestState> slot("IQuestState");

}  // namespace

IQuestState* IQuestState::Current() {
    return slot.Get();
}

void IQuestState::SetCurrent(IQuestState* quests) {
    slot.Set(quests);
}
