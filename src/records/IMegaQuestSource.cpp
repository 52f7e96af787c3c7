#include "records/IMegaQuestSource.h"

namespace {
IMegaQuestSource*& Registered() {
    static IMegaQuestSource* source = nullptr;
    return source;
}
}  // namespace

IMegaQuestSource* IMegaQuestSource::Current() {
    return Registered();
}
void IMegaQuestSource::SetCurrent(IMegaQuestSource* source) {
    Registered() = source;
}
