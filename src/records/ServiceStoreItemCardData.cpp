/*
 * Fills a card record from an offer's JSON, looking up members through StoreItemFields and giving
 * absent ones a default.
 */
#include "records/ServiceStoreItemCardData.h"

#include "net/JSONUtils.h"
#include "records/StoreItemFields.h"

void ServiceStoreItemCardData::Map(const VyxCore::Data::JSONObjectPtr& json) {
    ServiceData::Map(json);
    const StoreItemFields f(json);
    using F = StoreItemFields;
    // A single "rarity" wins over the pair of bounds: 3 gives minimum 3 and maximum 3, and
    // "min_rarity" and "max_rarity" are not read.
    if (f.Has(F::rarity)) {
        MinRarity = MaxRarity = f.Int(F::rarity, 0);
    } else {
        MinRarity = f.Int(F::min_rarity, 0);
        MaxRarity = f.Int(F::max_rarity, 0);
    }
    MinPower = f.Int(F::min_power, 0);
    MaxPower = f.Int(F::max_power, 0);
    Quantity = f.Has(F::number_different) ? f.Int(F::number_different, 0) : f.Int(F::number, 0);
    IP = f.String(F::type, "");
    Trait = f.String(F::trait, "");
    Sets = f.Has(F::set) ? JSONUtils::ToJSONListFromCommaSeparatedString(json, "set") : std::vector<int>{};
    Identity = CardId(f.Int(F::id, 0), f.Int(F::level, 1), f.Int(F::foil_id, 0), f.Bool(F::is_foil, false));
}
