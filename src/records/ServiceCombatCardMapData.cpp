/*
 * Holds a card's battle state and merges the compact state of an interrupted battle into it. A
 * card map entry carries its own stats and a status table keyed by flag, both behind shared
 * pointers that copying duplicates. A previous-card record turns the "st" object into a status
 * list, and MergeInto then writes that list and the base values into the matching entry.
 */
#include "records/ServiceCombatCardMapData.h"

#include <charconv>

#include "engine/Log.h"
#include "net/JSONUtils.h"
#include "records/ICardCatalog.h"
#include "records/RecordReads.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;

// Base stats and statuses are cloned, not shared; otherwise a status set on one copy would show up
// on the other.
ServiceCombatCardMapData::ServiceCombatCardMapData(const ServiceCombatCardMapData& other)
    : ServiceCardData(other) {
    CardUID = other.CardUID;
    _Name = other._Name;
    if (other._BaseStats) _BaseStats = std::make_shared<ServiceCardStatsData>(*other._BaseStats);
    if (other._Status)
        _Status = std::make_shared<std::map<std::string, ServiceCombatStatusData>>(*other._Status);
}

ServiceCombatCardMapData& ServiceCombatCardMapData::operator=(const ServiceCombatCardMapData& other) {
    if (this != &other) {
        // The copy constructor does the cloning; moving from its result also clears base stats or
        // statuses that the source does not have.
        ServiceCombatCardMapData copy(other);
        ServiceCardData::operator=(copy);
        _Name = std::move(copy._Name);
        _BaseStats = std::move(copy._BaseStats);
        _Status = std::move(copy._Status);
    }
    return *this;
}

ServiceCombatCardMapData::ServiceCombatCardMapData(int cardUID, int cardID, int level) {
    CardUID = cardUID;
    CardID = cardID;
    Level = level;
}

ServiceCombatCardMapData::ServiceCombatCardMapData(int cardUID, int cardID, int level, int health,
                                                   std::optional<std::string> name)
    : ServiceCombatCardMapData(cardUID, cardID, level) {
    _Name = std::move(name);
    // Needs the delegated constructor to have set CardID and Level, since the stats are built from
    // them.
    Stats().Health = health;
}

void ServiceCombatCardMapData::Map(const JSONObjectPtr& json) {
    MapCard(json);
    CardUID = RecordReads::KeyAsInt(json);
    _stats = std::make_shared<ServiceCardStatsData>(json);
}

std::string ServiceCombatCardMapData::Name() const {
    // Only an unset name falls back to the catalogue; a name given as an empty string is returned
    // as it is.
    return _Name ? *_Name : CardCatalog::getCardName(CardID);
}

ServiceCardStatsData& ServiceCombatCardMapData::BaseStats() {
    // Without base stats this is a reference to the live stats, so writing through it changes
    // those.
    return _BaseStats ? *_BaseStats : Stats();
}

std::map<std::string, ServiceCombatStatusData>& ServiceCombatCardMapData::Status() {
    if (!_Status) _Status = std::make_shared<std::map<std::string, ServiceCombatStatusData>>();
    return *_Status;
}

void ServiceCombatCardMapData::SetStatus(const std::vector<ServiceCombatStatusData>* statuses) {
    if (statuses == nullptr) return;
    auto& table = Status();
    // Flags not named in the list keep the status they had.
    for (const ServiceCombatStatusData& status : *statuses) table.insert_or_assign(status.StatusFlag, status);
}

std::string ServiceCombatCardMapData::ToString() const {
    return "[ServiceCombatCardMapData: CardUID=" + std::to_string(CardUID) +
           ", CardID=" + std::to_string(CardID) + "]";
}

namespace {
// True only if the whole text is one int: "12" passes, while "", "12a" and a number too large for
// int fail. On failure value may already hold the leading part, 12 for "12a", so callers must not
// use it.
bool ReadWholeInt(std::string_view text, int& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// A flag's value as text: a number as its digits as sent, a bool as True or False; none for an
// object or an array.
std::optional<std::string> ScalarText(const JSONObjectPtr& node) {
    switch (node->type()) {
        case JSONObject::Type::STRING:
            return std::string(node->str());
        case JSONObject::Type::NUMBER:
            return std::string(node->parseString());
        case JSONObject::Type::BOOL:
            return std::string(node->b() ? "True" : "False");
        case JSONObject::Type::NULL_:
            return std::string();
        default:
            return std::nullopt;
    }
}
}  // namespace

void ServiceCombatPreviousCardData::Map(const JSONObjectPtr& json) {
    CardUID = RecordReads::KeyAsInt(json) - 1;
    BaseAttack = JSONUtils::ToJSONInt(json, "a", 0);
    BaseDefense = JSONUtils::ToJSONInt(json, "m", 0);
    BaseRarity = JSONUtils::ToJSONInt(json, "r", 0);
    Status.clear();
    JSONObjectPtr flags;
    if (!json || !json->TryGetField("st", flags) || !flags || flags->type() != JSONObject::Type::OBJECT)
        return;
    const auto& keys = flags->keys();
    const auto& values = flags->list();
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
        const std::string key(keys[i]);
        // An object or array is skipped with a warning. This includes a "skill_boost" array, whose
        // elements are read after the loop.
        const std::optional<std::string> text = ScalarText(values[i]);
        if (!text) {
            engine::Log::Warning("Omitting object: " + key + " in dictionary conversion");
            continue;
        }
        // "fast" is stored under the flag "wait", so in MergeInto it shares one table slot with a
        // real "wait" and the later one stays.
        const std::string flag = key == "fast" ? "wait" : key;
        int value = 0;
        // A whole number becomes the status value; other text is kept as text with value 0. So 3
        // gives value 3, true gives 0 with "True", and null gives 0 with an empty text.
        if (ReadWholeInt(*text, value)) {
            Status.emplace_back(CardUID, flag, value, "");
        } else {
            Status.emplace_back(CardUID, flag, 0, *text);
        }
    }
    JSONObjectPtr boosts;
    if (flags->TryGetField("skill_boost", boosts) && boosts) {
        for (const JSONObjectPtr& element : boosts->list()) {
            if (element->type() == JSONObject::Type::OBJECT) Status.emplace_back(element);
        }
    }
}

void ServiceCombatPreviousCardData::MergeInto(ServiceCombatCardMapData& entry) const {
    // Lays these statuses over those the entry already has; where several share a flag, the last
    // in the list wins.
    entry.SetStatus(&Status);
    entry.Stats().UpdateOnBattleResume(BaseAttack, BaseDefense, BaseRarity);
}
