/*
 * Builds the start-up data from one JSON reply and, as a side effect, writes to the saved
 * preferences. The constructor fills the plain members first, stops there for a null reply, and
 * then handles the fields whose mere presence matters. The user record comes through
 * shared_reply_record, so it may be the very object a manager holds and must not be edited here.
 * RestorePlayerPrefs runs last because it relies on UserData and PlayerPrefsConfig.
 */
#include "responses/InitResponse.h"

#include <array>

#include "core/SLog.h"
#include "engine/PlayerPrefs.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONRecordMemo.h"
#include "net/JSONUtils.h"
#include "responses/IPlayerProgressSync.h"
#include "responses/SharedReplyRecord.h"

using VyxCore::Data::JSONObjectExtension_ServiceData;
using VyxCore::Data::JSONObjectPtr;

namespace {

template <class T>
std::vector<std::shared_ptr<T>> RecordList(const JSONObjectPtr& json, std::string_view key) {
    return JSONObjectExtension_ServiceData::ToJSONList<T>(json, key);
}

// The field's JSON text as the reply has it.
std::string FieldText(const JSONObjectPtr& json, std::string_view key) {
    // Dereferences json untested, so call it only after the constructor's null check. A missing
    // node gives empty text.
    JSONObjectPtr node = json->GetField(key);
    return node ? node->print() : std::string();
}

}  // namespace

InitResponse::InitResponse(const JSONObjectPtr& json) : APIResponse(json) {
    using VyxCore::Data::JSONRecordMemo::ReadList;
    // The player, deck, combat, store and events managers have read these records from the same
    // reply just before.
    UserData = shared_reply_record::Read<ServiceUserData>(json ? json->GetField("user_data") : nullptr);
    UserTaskData = ReadList<ServiceUserTaskData>(json, "user_tasks");
    JSONObjectExtension_ServiceData::DeserializeField(json, "user_units", Cards);
    Decks = ReadList<ServiceDeckData>(json, "user_decks");
    StoreItems = ReadList<ServiceStoreItemData>(json, "store_items");
    StarterPacks = RecordList<ServiceStarterPackData>(json, "starter_packs");
    BattlegroundEffects = ReadList<ServiceCombatBattlegroundEffectData>(json, "battleground_effect_data");
    // The number is reduced to a yes or no: 7 gives true, while 0, a negative number or an absent
    // key gives false.
    battleToResume = JSONUtils::ToJSONInt(json, "battle_to_resume", 0) > 0;
    MaxEnergy = JSONUtils::ToJSONInt(json, "max_energy", 0);
    MaxStamina = JSONUtils::ToJSONInt(json, "max_stamina", 0);
    const std::string bundleVersion =
        JSONUtils::ToJSONString(json, "min_bundle_version", std::string(kDefaultMinBundleVersion));
    // An absent key yields the default text and parses like any other; text that does not parse is
    // logged and replaced by the default.
    if (std::optional<Version> parsed = Version::Parse(bundleVersion)) {
        MinBundleVersion = *parsed;
    } else {
        SLog::Network::Error("min_bundle_version is not a version number: " + bundleVersion);
        // Dereferenced without a test, so kDefaultMinBundleVersion must remain text that
        // Version::Parse accepts.
        MinBundleVersion = *Version::Parse(kDefaultMinBundleVersion);
    }
    iTunesAppID = JSONUtils::ToJSONString(json, "iTunesAppId", "");
    ActiveEventsData = ReadList<ServiceEventData>(json, "active_events");
    UpcomingEventsData = ReadList<ServiceEventData>(json, "upcoming_events");
    // The code below dereferences json. For a null reply both optionals stay unset and no
    // preference is written.
    if (!json) return;

    // "rewards" is written last, so it wins when both are present.
    for (std::string_view key : {std::string_view("init_rewards"), std::string_view("rewards")}) {
        // Both keys write the same preference; when neither is present, the text stored earlier
        // stays.
        if (json->HasField(key)) engine::PlayerPrefs::SetString("init_rewards", FieldText(json, key));
    }
    if (json->HasField("active_battle_data")) PrevBattleData = FieldText(json, "active_battle_data");
    if (json->HasField("player_prefs_config")) {
        // Must be set before the restore, which dereferences this optional. It also means that
        // "player_prefs_data" without a "player_prefs_config" is not applied.
        PlayerPrefsConfig = JSONUtils::ToJSONStringList(json, "player_prefs_config");
        RestorePlayerPrefs(json);
    }
}

void InitResponse::RestorePlayerPrefs(const JSONObjectPtr& json) {
    if (!json->HasField("player_prefs_data")) return;
    // The managers have read this same reply first; without a registered player the record of
    // this reply is the one the player manager now holds.
    const IPlayerProgressSync* player = IPlayerProgressSync::Current();
    // UserData can be dereferenced because the shared read makes a record even when "user_data" is
    // absent.
    const bool syncEnabled = player ? player->FtueProgressSyncEnable() : UserData->FtueProgressSyncEnable;
    // Every value of the reply goes to the store in one transaction, in the order given.
    std::vector<engine::PlayerPrefs::IntEntry> writes;
    // With sync off, the configured names are zeroed before the reply's values are added. For
    // config A, B and data B=3 the writes are A=0, B=0, B=3, leaving A at 0 and B at 3; with sync
    // on only B=3 is written.
    if (!syncEnabled) {
        for (const std::string& name : *PlayerPrefsConfig) {
            if (!IsProtectedPreference(name)) writes.emplace_back(name, 0);
        }
    }
    JSONObjectPtr data = json->GetField("player_prefs_data");
    const std::vector<std::string_view>& names = data->keys();
    const auto values = data->list();
    // Names and values are paired by position, and the shorter list ends the loop.
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) {
        std::string name(names[i]);
        if (IsProtectedPreference(name)) {
            SLog::Network::Warn("player_prefs_data may not write the preference " + name);
            continue;
        }
        // The name is moved away here, so the protection test and its warning have to come first.
        writes.emplace_back(std::move(name), values[i]->IntValue());
    }
    engine::PlayerPrefs::SetInts(writes);
}

bool InitResponse::IsProtectedPreference(std::string_view name) {
    // The size must match the entries: a larger one would add empty views, and an empty name would
    // then count as protected. Matching is exact and case-sensitive.
    static constexpr std::array<std::string_view, 10> kProtected = {
        "user_id",           "password",   "user_id_debug", "password_debug",  "no_sync",
        "DevServerOverride", "dev_branch", "use_local",     "local_host_name", "delayed_server_calls"};
    for (std::string_view key : kProtected) {
        if (key == name) return true;
    }
    return false;
}

std::string InitResponse::ToString() const {
    return "[InitResponse: UserData=" + std::string(UserData ? "ServiceUserData" : "") +
           ", Cards=" + std::to_string(Cards.size()) + "]";
}
