#pragma once
// One skill entry with its amounts, on cards, upgrades, stats, inventory cards and effects.
#include <optional>
#include <string>

#include "net/JsonConverter.h"

struct ServiceSkillData {
    std::optional<std::string> SkillID;
    int X = 0;
    std::optional<std::string> S;
    // One character names a show (its number), a longer text a trait.
    std::optional<std::string> Y;
    int P = 0;
    int V = 0;

    ServiceSkillData() = default;
    // The copy of the card details popup: the combo-preview parameters P and V are not carried.
    static ServiceSkillData CopyOf(const ServiceSkillData& other);

    bool HasModifier() const;
    bool HasIPModifier() const { return HasModifier() && Y->size() == 1; }
    bool HasTraitModifier() const { return HasModifier() && !HasIPModifier(); }

    // "ServiceSkillData { SkillID=.., X=.., S=.., Y=.., P=.., V=.. }".
    std::string ToString() const;

    QUOBBLY_JSON_FIELDS(ServiceSkillData, (SkillID, "id"), (X, "x"), (S, "s"), (Y, "y"), (P, "p"), (V, "v"))
};
