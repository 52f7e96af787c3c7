/*
 * Stores the unlock record before handing its card to the view.
 */
#include "arena/PvPReward.h"

#include "records/ICardCatalog.h"

void PvPReward::initialize(const ServiceCommanderUnlockData& data) {
    _model = data;
    if (Leader) Leader->Init(CardCatalog::GetCardByID(data.CardID), 1);
}
