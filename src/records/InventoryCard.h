#pragma once
// Owned-card identities: the inventory index, what a card is, one owned card, and a change set
// of the inventory. Read by the general JSON serializer.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "net/JsonConverter.h"
#include "records/ServiceSkillData.h"

// The inventory index of an owned card, kept apart from card ids. In JSON a number or a text
// holding a number.
class UnitIndex {
  public:
    constexpr UnitIndex() = default;
    constexpr explicit UnitIndex(int index) : _index(index) {}

    // Do not construct a UnitIndex manually, they should always be sent by the server.
    static constexpr UnitIndex FromRaw(int index) { return UnitIndex(index); }
    // Don't treat UnitIndex as a plain integer.
    constexpr int RawValue() const { return _index; }

    constexpr bool Equals(const UnitIndex& other) const { return _index == other._index; }
    constexpr auto operator<=>(const UnitIndex&) const = default;
    constexpr int CompareTo(const UnitIndex& other) const {
        return _index < other._index ? -1 : (_index > other._index ? 1 : 0);
    }
    std::size_t GetHashCode() const { return std::hash<int>{}(_index); }
    std::string ToString() const { return std::to_string(_index); }

    // A number or a numeric text; anything else fails with "Cannot cast {kind} to UnitIndex".
    friend void from_json(const nlohmann::json& j, UnitIndex& index);
    friend void to_json(nlohmann::json& j, const UnitIndex& index) { j = index._index; }

  private:
    int _index = 0;
};

// What a card is: definition, level and foil.
class CardId {
  public:
    int UnitId = 0;
    int Level = 1;
    int FoilID = 0;
    bool IsFoil = false;

    CardId() = default;
    CardId(int unitId, int level, int foilID, bool isFoil)
        : UnitId(unitId), Level(level), FoilID(foilID), IsFoil(isFoil) {}
    virtual ~CardId() = default;
    CardId(const CardId&) = default;
    CardId& operator=(const CardId&) = default;

    // The four values, whatever kind the other card is.
    bool Equals(const CardId& other) const {
        return UnitId == other.UnitId && Level == other.Level && FoilID == other.FoilID &&
               IsFoil == other.IsFoil;
    }
    // Equality with any object: an owned card compares its unit index too and is never equal
    // to a bare CardId.
    virtual bool EqualsObject(const CardId& other) const { return Equals(other); }
    virtual std::size_t GetHashCode() const;
    bool operator==(const CardId& other) const { return Equals(other); }

    QUOBBLY_JSON_FIELDS(CardId, (UnitId, "unit_id"), (Level, "level"), (FoilID, "foil_id"),
                        (IsFoil, "is_foil"))
};

class InventoryCard : public CardId {
  public:
    int _reserved = 0;
    ::UnitIndex UnitIndex;
    int MasteryLevel = 0;
    // Non-zero: replaces the shown attack or health.
    int MasteryCurrentAttack = 0;
    int MasteryCurrentHealth = 0;
    // When present: replaces the shown skills.
    std::optional<std::vector<ServiceSkillData>> MasteryCurrentSkills;

    InventoryCard() = default;

    // A starter card.
    bool Reserved() const { return _reserved > 0; }
    void SetMasteryLevel(int level) { MasteryLevel = level; }

    using CardId::Equals;
    bool Equals(const InventoryCard& other) const {
        return UnitIndex == other.UnitIndex && CardId::Equals(other);
    }
    bool EqualsObject(const CardId& other) const override;
    std::size_t GetHashCode() const override;
    bool operator==(const InventoryCard& other) const { return Equals(other); }

    QUOBBLY_JSON_FIELDS(InventoryCard, (UnitId, "unit_id"), (Level, "level"), (FoilID, "foil_id"),
                        (IsFoil, "is_foil"), (_reserved, "reserved"), (UnitIndex, "unit_index"),
                        (MasteryLevel, "mastery_level"), (MasteryCurrentAttack, "mastery_current_attack"),
                        (MasteryCurrentHealth, "mastery_current_health"),
                        (MasteryCurrentSkills, "mastery_current_skills"))
};

struct UserUnitsDelta {
    std::vector<InventoryCard> Added;
    std::vector<InventoryCard> Modified;
    std::vector<UnitIndex> Deleted;
    // 32 lower-case hex digits of the inventory after the change.
    std::optional<std::string> Checksum;

    QUOBBLY_JSON_FIELDS(UserUnitsDelta, (Added, "added"), (Modified, "modified"), (Deleted, "deleted"),
                        (Checksum, "checksum"))
};

template <>
struct std::hash<UnitIndex> {
    std::size_t operator()(const UnitIndex& index) const { return index.GetHashCode(); }
};
template <>
struct std::hash<CardId> {
    std::size_t operator()(const CardId& card) const { return card.GetHashCode(); }
};
template <>
struct std::hash<InventoryCard> {
    std::size_t operator()(const InventoryCard& card) const { return card.GetHashCode(); }
};
