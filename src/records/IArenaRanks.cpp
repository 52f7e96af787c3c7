#include "records/IArenaRanks.h"

namespace {
IArenaRanks*& Registered() {
    static IArenaRanks* ranks = nullptr;
    return ranks;
}
}  // namespace

IArenaRanks* IArenaRanks::Current() {
    return Registered();
}
void IArenaRanks::SetCurrent(IArenaRanks* ranks) {
    Registered() = ranks;
}
