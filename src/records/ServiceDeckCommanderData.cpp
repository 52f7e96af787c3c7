/*
 * Fills a leader card from json and copies one between records. Map reads the card keys through
 * MapCard, then the leader's own; both the assignment and CopyData copy the card part first and
 * finish in CopyLeader.
 */
#include "records/ServiceDeckCommanderData.h"

#include "net/JSONUtils.h"

ServiceDeckCommanderData& ServiceDeckCommanderData::operator=(const ServiceDeckCommanderData& other) {
    if (this != &other) {
        ServiceCardData::operator=(other);
        CopyLeader(other);
    }
    return *this;
}

void ServiceDeckCommanderData::Map(const VyxCore::Data::JSONObjectPtr& json) {
    MapCard(json);
    XP = JSONUtils::ToJSONInt(json, "xp", 0);
    NextXP = JSONUtils::ToJSONInt(json, "next_level_xp", 1);
    BaseXP = JSONUtils::ToJSONInt(json, "base_level_xp", 0);
    IsUnlocked = JSONUtils::ToJSONBool(json, "unlocked", false);
    TrainingLevel = JSONUtils::ToJSONInt(json, "training_level", 0);
    SquadID = JSONUtils::ToJSONInt(json, "squad_id", 0);
    UserID = JSONUtils::ToJSONInt(json, "user_id", 0);
    // Comes after MapCard, so a hero id that is present has the last word on CardID.
    if (VyxCore::Data::JSONObjectPtr hero; json && json->TryGetField("hero_id", hero))
        CardID = JSONUtils::OwnToJSONInt(hero, 0);
}

void ServiceDeckCommanderData::CopyData(const ServiceDeckCommanderData& other) {
    ServiceCardData::CopyData(other);
    CopyLeader(other);
}

// TrainingLevel, SquadID and UserID stay out, so a leader that is assigned to keeps its own.
void ServiceDeckCommanderData::CopyLeader(const ServiceDeckCommanderData& other) {
    XP = other.XP;
    BaseXP = other.BaseXP;
    NextXP = other.NextXP;
    IsUnlocked = other.IsUnlocked;
}
