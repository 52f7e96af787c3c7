#include "responses/IQuestState.h"

namespace {

IQuestState*& Registered() {
    static IQuestState* quests = nullptr;
    return quests;
}

}  // namespace

IQuestState* IQuestState::Current() {
    return Registered();
}

void IQuestState::SetCurrent(IQuestState* quests) {
    Registered() = quests;
}
