#include "records/IBattlegroundEffectCatalog.h"

namespace {
IBattlegroundEffectCatalog*& Registered() {
    static IBattlegroundEffectCatalog* catalog = nullptr;
    return catalog;
}
}  // namespace

IBattlegroundEffectCatalog* IBattlegroundEffectCatalog::Current() {
    return Registered();
}
void IBattlegroundEffectCatalog::SetCurrent(IBattlegroundEffectCatalog* catalog) {
    Registered() = catalog;
}
