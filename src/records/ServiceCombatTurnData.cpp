/*
 * Turns the JSON of one battle turn into typed lists and offers lookups and text forms for them.
 * ServiceCombatTurnData::Map is the entry point: it hands each array to RecordReads::List, whose
 * element types read themselves through their own Map. Actions nest further, with lists of blocks
 * and statuses keyed by card uid, which the lookups scan from the front. The scans return the
 * first match, so the order in the JSON matters where a flag is repeated.
 */
#include "records/ServiceCombatTurnData.h"

#include "core/LocalizationUtil.h"
#include "net/JSONUtils.h"
#include "records/BattleLimits.h"
#include "records/RecordReads.h"
#include "records/SkillType.h"

using VyxCore::Data::JSONObjectPtr;

namespace {
template <class T>
std::string JoinTexts(const std::vector<T>& records) {
    std::string text;
    for (const T& record : records) text += record.ToString();
    return text;
}

// Nothing separates the numbers: 12 and 3 give "123", just as 1 and 23 do, so the text can be read
// in a log but not split back into uids.
std::string JoinNumbers(const std::vector<int>& numbers) {
    std::string text;
    for (int number : numbers) text += std::to_string(number);
    return text;
}
}  // namespace

void ServiceCombatBlockData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    CardUID = JSONUtils::ToJSONInt(json, "card_uid", 0);
    SkillID = JSONUtils::ToJSONString(json, "skill", "");
    Value = JSONUtils::ToJSONInt(json, "value", 0);
}

std::string ServiceCombatBlockData::ToString() const {
    return "[ServiceCombatBlockData: CardUID=" + std::to_string(CardUID) + ", SkillID=" + SkillID +
           ", Value=" + std::to_string(Value) + "]";
}

void ServiceCombatDrawData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    CardUID = JSONUtils::OwnToJSONInt(json, 0);
}

std::string ServiceCombatDrawData::ToString() const {
    return "[ServiceCombatDrawData: CardUID=" + std::to_string(CardUID) + "]";
}

void ServiceCombatPlayData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    CardUID = JSONUtils::ToJSONInt(json, "card_uid", 0);
    Card1UID = JSONUtils::ToJSONInt(json, "card1_uid", 0);
    Card2UID = JSONUtils::ToJSONInt(json, "card2_uid", 0);
    // The lower bound is -1 rather than 0, because -1 is also what an absent "field_order" reads
    // as; the highest slot is kBoardSlots - 1, as slots count from 0.
    FieldOrder = battlelimits::Checked(JSONUtils::ToJSONInt(json, "field_order", -1), -1,
                                       battlelimits::kBoardSlots - 1, -1, "field_order");
    // Absence has to read as -1, since 0 is a real cooldown that replaces the card's wait.
    Cooldown = JSONUtils::ToJSONInt(json, "cooldown", -1);
    Status = RecordReads::List<ServiceCombatStatusData>(json, "status");
}

bool ServiceCombatPlayData::HasStatus(std::string_view status_id) const {
    for (const ServiceCombatStatusData& status : Status) {
        if (status.StatusFlag == status_id) return true;
    }
    return false;
}

// The default covers only a missing flag. A status that is present with value 0 returns 0, not
// def; use HasStatus where the two must be told apart.
int ServiceCombatPlayData::GetStatusValue(std::string_view status_id, int def) const {
    for (const ServiceCombatStatusData& status : Status) {
        if (status.StatusFlag == status_id) return status.StatusValue;
    }
    return def;
}

std::string ServiceCombatPlayData::StatusText() const {
    return JoinTexts(Status);
}

std::string ServiceCombatPlayData::ToString() const {
    return "[ServiceCombatPlayData: CardUID=" + std::to_string(CardUID) + "]";
}

// Upkeep entries are read by this method as well, since their class adds no Map of its own.
void ServiceCombatActionData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    CardUID = JSONUtils::ToJSONInt(json, "card_uid", 0);
    QuestID = JSONUtils::ToJSONInt(json, "quest_id", 0);
    // A quest action has other keys but lands in the same members. With quest_id 7, progress 3 and
    // user_id 42, SkillID becomes QUEST_PROGRESS, Value 3 and Targets {42}, so here the target is
    // a user id and not a card uid.
    if (QuestID <= 0) {
        SkillID = JSONUtils::ToJSONString(json, "skill_id", "0");
        Targets = JSONUtils::ToJSONIntList(json, "targets");
        Value = JSONUtils::ToJSONInt(json, "value", 0);
    } else {
        SkillID = std::string(Quobbly::Data::SkillType::QUEST_PROGRESS);
        Value = JSONUtils::ToJSONInt(json, "progress", 0);
        Targets = {JSONUtils::ToJSONInt(json, "user_id", 0)};
    }
    Instant = JSONUtils::ToJSONInt(json, "instant", 0) > 0;
    Block = RecordReads::List<ServiceCombatBlockData>(json, "block");
    Status = RecordReads::List<ServiceCombatStatusData>(json, "status");
    Trample = JSONUtils::ToJSONInt(json, "trample", 0);
    // Set for every action, even with Trample 0, so it says which leader would be hit and not that
    // one was. Uid 100 gives -1, uid 99 gives -2.
    TrampleCardUID = CardUID >= 100 ? -1 : -2;
    // The presence of "message" decides; the key only selects the localized text, and the sent
    // text goes along as the second argument.
    if (json && json->HasField("message")) {
        Message = Quobbly::Utils::LocalizationUtil::getLocalizedString(
            "Strings/" + JSONUtils::ToJSONString(json, "localization_key", ""),
            JSONUtils::ToJSONString(json, "message", ""));
    } else {
        Message.reset();
    }
}

bool ServiceCombatActionData::HasCardStatus(int cardUID) const {
    for (const ServiceCombatStatusData& status : Status) {
        if (status.CardUID == cardUID) return true;
    }
    return false;
}

// The result points into Status, so it is valid only until the action is mapped again, its list
// changes or it is destroyed. Null means that no status has both this uid and this flag.
const ServiceCombatStatusData* ServiceCombatActionData::CardStatus(int cardUID, std::string_view flag) const {
    for (const ServiceCombatStatusData& status : Status) {
        if (status.CardUID == cardUID && status.StatusFlag == flag) return &status;
    }
    return nullptr;
}

bool ServiceCombatActionData::HasCardBlock(int cardUID) const {
    for (const ServiceCombatBlockData& block : Block) {
        if (block.CardUID == cardUID) return true;
    }
    return false;
}

// Both uid and skill must match, as one card can block with several skills; HasCardBlock asks
// about the uid alone. The pointer leads into Block and lives no longer than its element.
const ServiceCombatBlockData* ServiceCombatActionData::CardBlock(int cardUID,
                                                                 std::string_view skillID) const {
    for (const ServiceCombatBlockData& block : Block) {
        if (block.CardUID == cardUID && block.SkillID == skillID) return &block;
    }
    return nullptr;
}

std::string ServiceCombatActionData::StatusText() const {
    return JoinTexts(Status);
}
std::string ServiceCombatActionData::BlockText() const {
    return JoinTexts(Block);
}
std::string ServiceCombatActionData::TargetText() const {
    return JoinNumbers(Targets);
}

std::string ServiceCombatActionData::ToString() const {
    return "[ServiceCombatActionData: CardUID=" + std::to_string(CardUID) + ", SkillID=" + SkillID +
           ", Targets=" + TargetText() + ", Value=" + std::to_string(Value) + ", Block=" + BlockText() +
           ", Status=" + StatusText() + "]";
}

// OutcomeWin and OutcomeLoss are not read here and keep their values, so mapping a turn again does
// not clear an outcome set on it before.
void ServiceCombatTurnData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    Turn = RecordReads::KeyAsInt(json);
    BeginData = RecordReads::List<ServiceCombatStatusData>(json, "begin");
    UpkeepData = RecordReads::List<ServiceCombatUpkeepData>(json, "upkeep");
    Draws = RecordReads::List<ServiceCombatDrawData>(json, "draws");
    Plays = RecordReads::List<ServiceCombatPlayData>(json, "plays");
    Actions = RecordReads::List<ServiceCombatActionData>(json, "actions");
    EndData = RecordReads::List<ServiceCombatStatusData>(json, "end");
    AttackRemovals = JSONUtils::ToJSONIntList(json, "attack_kill");
    DefendRemovals = JSONUtils::ToJSONIntList(json, "defend_kill");
}

std::string ServiceCombatTurnData::ToString() const {
    return "[ServiceCombatTurnData: Turn=" + std::to_string(Turn) + ", BeginData=" + JoinTexts(BeginData) +
           ", Draws=" + JoinTexts(Draws) + ", Plays=" + JoinTexts(Plays) + ", Actions=" + JoinTexts(Actions) +
           ", EndData=" + JoinTexts(EndData) + ", AttackRemovals=" + JoinNumbers(AttackRemovals) +
           ", DefendRemovals=" + JoinNumbers(DefendRemovals) + "]";
}
