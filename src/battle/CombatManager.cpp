/*
 * Keeps the battle records up to date from server replies and sends the player's moves. Startup
 * takes the interrupted battle's text and the first effect catalogue from the start-up reply;
 * after that OnAPIResponse sees each reply, replaces the current record and broadcasts it, or
 * rewrites the reply as a refusal. An interrupted battle goes through ParsePreviousBattleData and
 * then ResumePreviousBattle, unless a new battle arrives first. The lookups read CombatData and
 * find nothing while it is null, and the sending methods start a service coroutine on Server.
 */
#include "battle/CombatManager.h"

#include "core/InterfaceSlots.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "net/JSONObject.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONRecordMemo.h"
#include "records/ServiceCombatAnimationData.h"
#include "records/ServiceCombatBattlegroundEffectData.h"
#include "records/ServiceCombatCardMapData.h"
#include "records/ServiceCombatData.h"
#include "records/ServiceComboCardData.h"
#include "responses/DrovakMobileService.h"
#include "responses/InitResponse.h"
#include "state/PlayerManager.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectExtension_ServiceData;
using VyxCore::Data::JSONObjectPtr;

namespace {

// Lives outside the manager so that it can be filled before Startup runs. Left empty, Startup
// begins without an interrupted battle or effects.
HookSlot<std::shared_ptr<const InitResponse>()> startupReplyHook("CombatManager::SetStartupReply");

// A record the board can show: an object naming its battle.
std::shared_ptr<ServiceCombatData> UsableRecord(const JSONObjectPtr& field) {
    // The type is tested before the record is built, so a JSON null or an array yields null here.
    if (field->type() != JSONObject::Type::OBJECT) return nullptr;
    auto record = std::make_shared<ServiceCombatData>(field);
    // Ids of 0 and below count as no battle, which leaves 0 free to mean "no previous battle" in
    // OnAPIResponse.
    return record->BattleID > 0 ? record : nullptr;
}

// The caller of the request sees a refusal, and its error path runs, instead of a battle that never
// comes.
void Refuse(JSONObject& response) {
    // The fields are changed in the reply itself, so whoever reads it after this manager finds the
    // refusal.
    response.SetField("result", JSONObject::FromBool(false));
    JSONObjectPtr message = JSONObject::FromType(JSONObject::Type::STRING);
    message->SetStr(std::string(CombatManager::kBadReply));
    // "result_message" is written as a list, here with one string in it.
    JSONObjectPtr messages = JSONObject::FromType(JSONObject::Type::ARRAY);
    messages->Add(message);
    response.SetField("result_message", messages);
}

// The order of the pair does not matter: a combo of cards 7 and 9 matches both (7, 9) and (9, 7).
bool MakesCombo(const ServiceComboCardData& combo, int uid1, int uid2) {
    return (combo.ComboCard1UID == uid1 && combo.ComboCard2UID == uid2) ||
           (combo.ComboCard1UID == uid2 && combo.ComboCard2UID == uid1);
}

CombatManager::ComboPtr FindCombo(const std::vector<CombatManager::ComboPtr>& combos, int uid1, int uid2) {
    for (const auto& combo : combos)
        if (combo && MakesCombo(*combo, uid1, uid2)) return combo;
    return nullptr;
}

}  // namespace

void CombatManager::Startup() {
    // Makes this manager the catalogue others look up; Unregister takes it back on shutdown or
    // destruction.
    IBattlegroundEffectCatalog::SetCurrent(this);
    // The interrupted battle is the start-up reply's alone: a later reply does not bring one back.
    const auto& source = startupReplyHook.Get();
    if (const std::shared_ptr<const InitResponse> reply = source ? source() : nullptr) {
        PrevBattleJSON = reply->PrevBattleData.value_or("");
        // The text "null" also means no battle. Clearing it lets ParsePreviousBattleData test for
        // emptiness alone.
        if (PrevBattleJSON == "null") PrevBattleJSON.clear();
        // An empty list in the start-up reply leaves the catalogue as it is, whereas a later reply
        // with an empty list clears it.
        if (!reply->BattlegroundEffects.empty())
            battlegroundEffects_.assign(reply->BattlegroundEffects.begin(), reply->BattlegroundEffects.end());
    }
    _status = TManagerStatus::Started;
}

void CombatManager::SetStartupReply(std::function<std::shared_ptr<const InitResponse>()> source) {
    startupReplyHook.Set(std::move(source));
}

void CombatManager::Shutdown() {
    Unregister();
    _status = TManagerStatus::Shutdown;
}

void CombatManager::OnDestroy() {
    Unregister();
}

void CombatManager::Unregister() {
    // Clears the slot only while this manager still holds it. A successor that has registered in
    // the meantime stays, and running this from both Shutdown and OnDestroy does no harm.
    if (IBattlegroundEffectCatalog::Current() == this) IBattlegroundEffectCatalog::SetCurrent(nullptr);
}

// Handles three independent fields, and a reply may carry any mix of them. A field that is absent
// leaves its part of the state untouched.
void CombatManager::OnAPIResponse(JSONObject& response) {
    JSONObjectPtr field;
    if (response.TryGetField("battle_data", field) && field) {
        // Read before the record is replaced, to tell an update from a new battle. With battle 41
        // current, a reply for 41 broadcasts "COMBAT_UPDATED" and one for 42 "COMBAT_STARTED";
        // with no battle the 0 matches no usable id, so the first is a start.
        const std::int64_t previous = CombatData ? CombatData->BattleID : 0;
        std::shared_ptr<ServiceCombatData> record = UsableRecord(field);
        if (!record) {
            SLog::Combat::Error("CombatManager | OnAPIResponse | bad reply: \"battle_data\" holds no battle");
            // The current record stays and nothing is broadcast. The other two fields of the reply
            // are still read.
            Refuse(response);
        } else {
            // Stored before the broadcast, so a listener that queries this manager already gets
            // the new record.
            CombatData = std::move(record);
            // A battle that arrives replaces an interrupted one still waiting to be resumed.
            PrevBattleData = nullptr;
            Messenger::Broadcast<std::shared_ptr<ServiceCombatData>>(
                CombatData->BattleID == previous ? "COMBAT_UPDATED" : "COMBAT_STARTED", CombatData);
        }
    }
    if (response.TryGetField("battleground_effect_data", field) && field) {
        // Shared with the typed reply of the same reply, which reads it after the managers.
        const auto effects =
            VyxCore::Data::JSONRecordMemo::ReadList<ServiceCombatBattlegroundEffectData>(field);
        battlegroundEffects_.assign(effects.begin(), effects.end());
    }
    if (response.TryGetField("skill_animation_data", field) && field) ReadAnimationConfigs(field);
}

// Fills a local map and swaps it in at the end, so a skill missing from the new list loses its old
// animation.
void CombatManager::ReadAnimationConfigs(const JSONObjectPtr& node) {
    std::map<std::string, std::shared_ptr<const ServiceCombatAnimationData>> configs;
    for (auto& entry : JSONObjectExtension_ServiceData::DeserializeList<ServiceCombatAnimationData>(node)) {
        // One shared object stands under every skill it lists: an entry for skills A and B gives
        // two keys and one config.
        auto shared = std::make_shared<const ServiceCombatAnimationData>(std::move(entry));
        // The server lists each skill once; a repeated name keeps its last entry.
        for (const std::string& skill : shared->Skills) configs.insert_or_assign(skill, shared);
    }
    AnimationConfigs = std::move(configs);
}

std::shared_ptr<const ServiceCombatBattlegroundEffectData> CombatManager::GetBattlegroundEffect(
    int effectId) const {
    for (const auto& effect : battlegroundEffects_) {
        if (effect->EffectID == effectId) return effect;
    }
    return nullptr;
}

// Reads the current battle's own effects, not the catalogue that GetBattlegroundEffect searches,
// and leaves out null entries.
std::vector<std::shared_ptr<const ServiceCombatBattlegroundEffectData>> CombatManager::BattleEffectsInForce()
    const {
    std::vector<std::shared_ptr<const ServiceCombatBattlegroundEffectData>> effects;
    if (!CombatData) return effects;
    for (const auto& effect : CombatData->BattlegroundEffects)
        if (effect) effects.push_back(effect);
    return effects;
}

std::shared_ptr<ServiceCombatCardMapData> CombatManager::GetCombatCardData(int cardUID) const {
    if (!CombatData) return nullptr;
    for (const auto& card : CombatData->CardMap)
        if (card && card->CardUID == cardUID) return card;
    return nullptr;
}

CombatManager::ComboPtr CombatManager::GetComboResult(int uid1, int uid2) const {
    if (!CombatData) return nullptr;
    if (ComboPtr combo = FindCombo(CombatData->AvailableCombos, uid1, uid2)) return combo;
    return FindCombo(CombatData->AvailableHandCombos, uid1, uid2);
}

// Hand combos are not considered here, unlike in GetComboResult.
CombatManager::ComboPtr CombatManager::GetBestComboResultForCard(int cardUID) const {
    return CombatData ? BestComboFor(CombatData->AvailableCombos, cardUID) : nullptr;
}

CombatManager::ComboPtr CombatManager::BestComboFor(const std::vector<ComboPtr>& combos, int cardUID) {
    ComboPtr best;
    // Starting at 0 with a strict comparison rules out combos without power and keeps the first of
    // equals: powers 0, 5, 5 give the second combo, and a lone 0 gives null.
    int bestPower = 0;
    for (const auto& combo : combos) {
        if (!combo || (combo->ComboCard1UID != cardUID && combo->ComboCard2UID != cardUID)) continue;
        const int power = combo->Stats().Power;
        if (power > bestPower) {
            best = combo;
            bestPower = power;
        }
    }
    return best;
}

// Only fills PrevBattleData; the current battle changes when ResumePreviousBattle is called. The
// text is kept, so it can be parsed again.
void CombatManager::ParsePreviousBattleData() {
    if (PrevBattleJSON.empty()) {
        SLog::Combat::Warn("CombatManager | ParsePreviousBattleData | no interrupted battle");
        return;
    }
    PrevBattleData = std::make_shared<ServiceCombatData>(JSONObject::FromText(PrevBattleJSON));
}

// Does nothing unless ParsePreviousBattleData has run before. No message is broadcast, so the
// caller has to act on the new current record itself.
void CombatManager::ResumePreviousBattle() {
    if (!PrevBattleData) return;
    CombatData = std::move(PrevBattleData);
    PrevBattleData = nullptr;
}

bool CombatManager::CanSend(const char* operation) const {
    if (!Server) {
        SLog::Combat::Error(std::string("CombatManager | ") + operation + " | no server to tell");
        return false;
    }
    return true;
}

// When a check fails, the error is logged, nothing is sent and the callback does not run.
void CombatManager::PlayCard(int uid1, int uid2, ReplyCallback callback) {
    if (!CanSend("PlayCard")) return;
    if (!CombatData) {
        SLog::Combat::Error("CombatManager | PlayCard | no battle to play in");
        return;
    }
    // Moves a lone second card into first place: (0, 12) is sent as (12, 0), while (7, 9) and (7,
    // 0) go out unchanged.
    const int first = uid1 == 0 ? uid2 : uid1;
    const int second = uid1 == 0 ? 0 : uid2;
    const PlayerManager* player = Managers::Player();
    // The mode is the player's setting at the moment of sending.
    if (player && player->UsingBattlefieldCombos()) {
        StartCoroutine(DrovakMobileService::PlayCard_BattlefieldCombos(
            *Server, CombatData->HostID, CombatData->BattleID, first, second, std::move(callback)));
    } else {
        StartCoroutine(DrovakMobileService::PlayCard(*Server, CombatData->HostID, CombatData->BattleID, first,
                                                     second, std::move(callback)));
    }
}

void CombatManager::SkipPlayCard(ReplyCallback callback) {
    if (!CanSend("SkipPlayCard")) return;
    if (!CombatData) {
        SLog::Combat::Error("CombatManager | SkipPlayCard | no battle to skip");
        return;
    }
    StartCoroutine(DrovakMobileService::SkipPlayCard(*Server, CombatData->HostID, CombatData->BattleID,
                                                     std::move(callback)));
}

// Needs only a server: unlike a play or a skip it sends no host or battle id, so it works without
// a current record.
void CombatManager::ForfeitBattle(ReplyCallback callback) {
    if (!CanSend("ForfeitBattle")) return;
    StartCoroutine(DrovakMobileService::ForfeitBattle(*Server, std::move(callback)));
}

bool CombatManager::IsInCombat() const {
    // A finished battle stays in CombatData, so a record being present is not enough.
    return CombatData && !CombatData->HasOutcome;
}
