// The player's settings, preference sync, feature locks, age checks and the forced-logout marker.
#include <algorithm>

#include "core/LocalizationUtil.h"
#include "core/Messenger.h"
#include "core/Restart.h"
#include "core/SLog.h"
#include "core/StringFormat.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "responses/AccountMessages.h"
#include "responses/HeaderResponses.h"
#include "state/LogoutMarker.h"
#include "state/PlayerManager.h"
#include "state/PlayerNeighbours.h"
#include "state/TutorialVocabulary.h"

namespace {

// An absent key reads as 1, so a switch the player has never touched is on. ChangeLocalSetting
// stores 1 or 0; zero or a negative number reads as off.
bool ReadSwitch(std::string_view key) {
    return engine::PlayerPrefs::GetInt(key, 1) > 0;
}

}  // namespace

// Run this before the setters of these four switches: ChangeLocalSetting compares with the field,
// not with the stored preference, so a change made against an unread field could be dropped as no
// change.
void PlayerManager::ReadLocalSettings() {
    energyNotif_ = ReadSwitch(kEnergyNotifKey);
    researchNotif_ = ReadSwitch(kResearchNotifKey);
    guildWarMatchNotif_ = ReadSwitch(kGuildWarMatchNotifKey);
    stackDuplicateCards_ = ReadSwitch(kStackDuplicateCardsKey);
}

// Takes the server's flags as both the held and the confirmed values, so a later refusal goes back
// to what the server last reported.
void PlayerManager::CopyServerFlags(const ServiceUserFlagData& flags) {
    music_ = flags.MusicOn ? 1 : 0;
    sound_ = flags.SoundOn ? 1 : 0;
    autoPilot_ = flags.AutoPilotOn ? 1 : 0;
    turboBattle_ = flags.TurboBattle ? 1 : 0;
    autoCombo_ = flags.AutoComboOn ? 1 : 0;
    autoDeck_ = flags.AutoDeckOn ? 1 : 0;
    speed_ = flags.Speed;
    tutorial_ = flags.Tutorial;
    timeOffset_ = flags.TimeOffset;
    // Runs after the assignments above because it copies the held values. Flag::Vfx is left out
    // since these flags carry no value for it; listing it would mark a local value as confirmed by
    // the server.
    for (Flag flag : {Flag::Music, Flag::Sound, Flag::AutoPilot, Flag::TurboBattle, Flag::AutoCombo,
                      Flag::AutoDeck, Flag::Speed, Flag::Tutorial}) {
        ConfirmedValue(flag) = FlagValue(flag);
    }
    // The offset is a float and cannot go through the int references of FlagValue, so it has its
    // own confirmed copy.
    confirmedTimeOffset_ = timeOffset_;
    // The comparison needs the old count, so the assignment has to follow it.
    if (flags.NumDecksEnabled != numDecksEnabled_) Messenger::Broadcast("NEW_DECK_ADDED");
    numDecksEnabled_ = flags.NumDecksEnabled;
}

// Returns a reference so that callers can change the field through it. Switches are held as 0 or 1
// in ints, which lets them share one path of change, reply and undo with the speed and the
// tutorial value.
int& PlayerManager::FlagValue(Flag flag) {
    switch (flag) {
        case Flag::Music:
            return music_;
        case Flag::Sound:
            return sound_;
        case Flag::Vfx:
            return vfx_;
        case Flag::AutoPilot:
            return autoPilot_;
        case Flag::TurboBattle:
            return turboBattle_;
        case Flag::AutoCombo:
            return autoCombo_;
        case Flag::AutoDeck:
            return autoDeck_;
        case Flag::Speed:
            return speed_;
        // Leaves the switch for the return below it, which gives every path a result. With no
        // default label, a compiler can warn about a new flag that has no case.
        case Flag::Tutorial:
            break;
    }
    return tutorial_;
}

// The names the server knows the flags by; they cannot be derived from the enumerators, as
// Flag::Vfx goes out as high_quality_vfx and turbo_battle has an underscore where autopilot has
// none.
const char* PlayerManager::FlagName(Flag flag) {
    switch (flag) {
        case Flag::Music:
            return "music";
        case Flag::Sound:
            return "sound";
        case Flag::Vfx:
            return "high_quality_vfx";
        case Flag::AutoPilot:
            return "autopilot";
        case Flag::TurboBattle:
            return "turbo_battle";
        case Flag::AutoCombo:
            return "autocombo";
        case Flag::AutoDeck:
            return "autodeck";
        case Flag::Speed:
            return "speed";
        case Flag::Tutorial:
            break;
    }
    return "tutorial";
}

// Takes the new value at once and lets the reply confirm or undo it. With broadcastAtOnce
// listeners hear twice, now and when the reply comes; without it they hear on the reply alone.
void PlayerManager::ChangeFlag(Flag flag, int value, bool broadcastAtOnce) {
    int& held = FlagValue(flag);
    if (held == value) return;
    held = value;
    SendFlag(flag, value);
    if (broadcastAtOnce) Messenger::Broadcast("PLAYER_SETTING_UPDATED");
}

// The callback keeps its own copy of the value sent, because the field may have changed again by
// the time the reply arrives.
void PlayerManager::SendFlag(Flag flag, int value) {
    Send(AccountMessages::SetUserFlag(FlagName(flag), value),
         [this, flag, value](SetUserFlagResponse& response) { OnUserFlagSet(flag, value, response); });
}

// Example: music is confirmed as 1 and the player sets 0. A refusal finds 0 still held and puts 1
// back. Had the player switched to 1 again before the reply, the held 1 would differ from the sent
// 0 and stay.
void PlayerManager::OnUserFlagSet(Flag flag, int sent, const SetUserFlagResponse& response) {
    // Only a reply body with a false Result is a refusal; a reply without a body counts as
    // accepted.
    const bool refused = response.Response && !response.Response->Result;
    int& held = FlagValue(flag);
    if (!refused) {
        // Recorded even when the held value has moved on, since a refusal of the later change must
        // return to this one.
        ConfirmedValue(flag) = sent;
    } else if (held == sent) {
        // A later change of the same flag has its own reply coming; only the last one is undone.
        SLog::Manager::Warn(std::string("setUserFlag ") + FlagName(flag) +
                            " was refused; the setting is restored");
        held = ConfirmedValue(flag);
    }
    Messenger::Broadcast("PLAYER_SETTING_UPDATED");
}

void PlayerManager::SetMusicSetting(bool on) {
    ChangeFlag(Flag::Music, on ? 1 : 0, true);
}
void PlayerManager::SetSoundSetting(bool on) {
    ChangeFlag(Flag::Sound, on ? 1 : 0, true);
}
void PlayerManager::SetVfxSetting(bool on) {
    ChangeFlag(Flag::Vfx, on ? 1 : 0, true);
}
// This and the switches below it pass false, so PLAYER_SETTING_UPDATED waits for the server's
// reply.
void PlayerManager::SetAutoPilotSetting(bool on) {
    ChangeFlag(Flag::AutoPilot, on ? 1 : 0, false);
}
void PlayerManager::SetTurboBattleSetting(bool on) {
    ChangeFlag(Flag::TurboBattle, on ? 1 : 0, false);
}
void PlayerManager::SetAutoComboSetting(bool on) {
    ChangeFlag(Flag::AutoCombo, on ? 1 : 0, false);
}
void PlayerManager::SetAutoDeckSetting(bool on) {
    ChangeFlag(Flag::AutoDeck, on ? 1 : 0, false);
}
// The value goes out as given, not reduced to 0 or 1 as the switches are.
void PlayerManager::SetTutorialSetting(int value) {
    ChangeFlag(Flag::Tutorial, value, false);
}

// SkipCombatActions overrides the player's choice with 4, the highest speed the setter stores. The
// server's speed is copied unlimited, so 0 or less is read as 1 here.
int PlayerManager::CombatSpeedSetting() const {
    if (SkipCombatActions) return 4;
    return speed_ < 2 ? 1 : speed_;
}

void PlayerManager::SetCombatSpeedSetting(int speed) {
    // Compared before limiting: 0 while 1 is held still goes out as 1.
    if (speed == speed_) return;
    speed_ = std::clamp(speed, 1, 4);
    // Sends the limited value so that the reply can be matched with speed_. If 9 were sent while 4
    // is held, a refusal would not see them as equal and would keep the refused speed.
    SendFlag(Flag::Speed, speed_);
}

// Has no test for an unchanged value: sending the same offset again still leads to the restart in
// OnTimeOffsetSet.
void PlayerManager::SetTimeOffsetSetting(float offset) {
    timeOffset_ = offset;
    Send(AccountMessages::SetUserFlag("dev_event_time_offset", offset),
         [this, offset](SetUserFlagResponse& response) { OnTimeOffsetSet(offset, response); });
}

void PlayerManager::OnTimeOffsetSet(float sent, const SetUserFlagResponse& response) {
    if (response.Response && !response.Response->Result) {
        // Exact comparison of floats works here because both are copies of one value with no
        // arithmetic between.
        if (timeOffset_ == sent) {
            SLog::Manager::Warn("setUserFlag dev_event_time_offset was refused; the setting is restored");
            timeOffset_ = confirmedTimeOffset_;
        }
    } else {
        confirmedTimeOffset_ = sent;
    }
    // Reached on acceptance and refusal alike, after the offset has been settled.
    Restart::RestartGame();
}

// For settings that live on the device alone: the field and the preference change together and
// nothing is sent to the server.
void PlayerManager::ChangeLocalSetting(bool& held, std::string_view key, bool on, bool broadcast) {
    if (held == on) return;
    held = on;
    engine::PlayerPrefs::SetInt(key, on ? 1 : 0);
    if (broadcast) Messenger::Broadcast("PLAYER_SETTING_UPDATED");
}

void PlayerManager::SetEnergyNotifSetting(bool on) {
    ChangeLocalSetting(energyNotif_, kEnergyNotifKey, on, true);
}
void PlayerManager::SetResearchNotifSetting(bool on) {
    ChangeLocalSetting(researchNotif_, kResearchNotifKey, on, true);
}
void PlayerManager::SetGuildWarMatchNotifSetting(bool on) {
    ChangeLocalSetting(guildWarMatchNotif_, kGuildWarMatchNotifKey, on, true);
}
void PlayerManager::SetStackDuplicateCardsSetting(bool on) {
    ChangeLocalSetting(stackDuplicateCards_, kStackDuplicateCardsKey, on, false);
}

// The server's configuration can switch stacking off for everyone; the player's own choice stays
// stored and counts again once it is enabled. Without a configuration the answer is false.
bool PlayerManager::StackDuplicateCardsSetting() const {
    return configData_ && configData_->StackInventoryEnabled && stackDuplicateCards_;
}

void PlayerManager::SetPlayerName(const std::string& name) {
    if (!userData_) {
        SLog::Manager::Warn("PlayerName set before the first user record; nothing sent");
        return;
    }
    if (userData_->Name == name) return;
    // Others may hold the old record: change a copy.
    auto record = std::make_shared<ServiceUserData>(*userData_);
    record->Name = name;
    // Swapped in only when the copy is complete, so whoever holds the old record keeps seeing the
    // old name.
    userData_ = std::move(record);
    Send(AccountMessages::SetUserName(name), {});
}

// Stores nothing on the device; IsCOPPAcompliant reads the age from a preference that this method
// does not write.
void PlayerManager::SetPlayerAge(int age, ServerCall<SetUserAgeResponse>::Callback callback) {
    Send(AccountMessages::SetUserAge(age), std::move(callback));
}

void PlayerManager::SaveIntPlayerPref(const std::string& key, int value) {
    SendPlayerPrefsToServer({{key, value}});
}

// Example: a=1, b=2, a=3 becomes a=3, b=2. The device is written first, then one request carries
// the whole list; an empty list sends nothing.
void PlayerManager::SendPlayerPrefsToServer(const PrefsMap& prefs) {
    // One entry per key, as a dictionary holds them: a repeated key keeps its place, last value wins.
    PrefsMap unique;
    for (const auto& [key, value] : prefs) {
        auto it = std::find_if(unique.begin(), unique.end(),
                               [&key = key](const auto& p) { return p.first == key; });
        if (it == unique.end()) {
            unique.emplace_back(key, value);
        } else {
            it->second = value;
        }
    }
    for (const auto& [key, value] : unique) engine::PlayerPrefs::SetInt(key, value);
    if (unique.empty()) return;
    Send(AccountMessages::SetPlayerPrefs(unique), {});
}

void PlayerManager::SyncLocalPlayerPrefsToServer() {
    if (!playerPrefsConfig_) {
        SLog::Manager::Warn("no player_prefs_config received; no preferences to sync");
        return;
    }
    SyncLocalPlayerPrefsToServer(*playerPrefsConfig_);
}

void PlayerManager::SyncLocalPlayerPrefsToServer(const std::vector<std::string>& keys) {
    PrefsMap local;
    for (const std::string& key : keys) {
        // Keys never stored are skipped; otherwise the fallback 0 would be sent as if it were a
        // real value.
        if (engine::PlayerPrefs::HasKey(key)) local.emplace_back(key, engine::PlayerPrefs::GetInt(key, 0));
    }
    SendPlayerPrefsToServer(local);
}

int PlayerManager::GetFeatureUnlockLevel(std::string_view feature) const {
    return configData_ ? configData_->FeatureLockLevel(feature) : 0;
}

// A lock level of 12 keeps level 11 out and lets level 12 in. Before the configuration arrives
// nothing counts as locked.
bool PlayerManager::IsFeatureUnlocked(std::string_view feature) const {
    if (!configData_) return true;
    return level_ >= GetFeatureUnlockLevel(feature);
}

std::string PlayerManager::FeatureLockedMessage(std::string_view feature) const {
    std::string text =
        Quobbly::Utils::LocalizationUtil::LocalizeMessage(kFeatureLockedMessage, kFeatureLockedMessageKey);
    StringFormat::ReplaceAll(text, "{x}", std::to_string(GetFeatureUnlockLevel(feature)));
    // The name goes in after the level, so a {x} inside a localized name would not be replaced.
    StringFormat::ReplaceAll(text, "{y}", Quobbly::Utils::LocalizationUtil::LocalizeUI(feature));
    return text;
}

// Returns true when the feature is locked, even if no popup could be shown and the text was only
// logged, so callers can rely on it to stop.
bool PlayerManager::ShowMessageIfFeatureIsLocked(std::string_view feature) {
    if (level_ >= GetFeatureUnlockLevel(feature)) return false;
    const std::string text = FeatureLockedMessage(feature);
    if (IUserMessage* popups = IUserMessage::Current()) {
        popups->Message(text, 4.0f, 0.0f, 600.0f, 208.0f);
    } else {
        SLog::Manager::Warn("no message popup for: " + text);
    }
    return true;
}

// The configuration is tested first, so the rule in IsFeatureUnlocked that a missing one means
// unlocked never decides here.
bool PlayerManager::AutoBattleEnabled() const {
    return configData_ && configData_->AutoBattleEnabled && IsFeatureUnlocked("autobattle");
}

// An age of 14 passes and 13 does not; with no stored age the value is 0 and the answer is false.
bool PlayerManager::IsCOPPAcompliant() const {
    return engine::PlayerPrefs::GetInt(kUserAgeKey, 0) > 13;
}

// Tells whether a tutorial reacted to the event, not whether the age is sufficient. A missing
// tutorial manager gives the same false as no reaction.
bool PlayerManager::CheckCoppa() {
    ITutorialEvents* tutorials = ITutorialEvents::Current();
    if (!tutorials) {
        SLog::Manager::Warn("no tutorial manager for coppaComplianceCheck");
        return false;
    }
    return tutorials->EventTriggered(TutorialEvents::COPPA_COMPLIANCE_CHECK);
}

// The order is time, user id, force, and callers depend on it because the entries have no names.
std::vector<std::string> PlayerManager::GetArrayOfLocalLogout() const {
    const LogoutMarker marker = LogoutMarker::Decode(engine::PlayerPrefs::GetString(kLogoutMarkerKey, ""));
    return {marker.time, marker.userId, marker.force};
}

void PlayerManager::SaveLocalLogoutOnPlayerPref(const std::string& time, const std::string& userId,
                                                bool force) {
    engine::PlayerPrefs::SetString(kLogoutMarkerKey, LogoutMarker::Encode(time, userId, force));
}

// Example: with a marker of time 500 for this user, a server time of 500 returns the stored force
// value. A server time of 600 is newer, so the answer is true and, on mobile and WebGL, a marker
// for 600 replaces the old one. No user record or a time of 0 means no restart.
bool PlayerManager::QorvRestartNeeded() {
    const std::int64_t serverTime = userData_ ? userData_->ClientLogoutTime : 0;
    if (serverTime <= 0) return false;
    const LogoutMarker stored = LogoutMarker::Decode(engine::PlayerPrefs::GetString(kLogoutMarkerKey, ""));
    // Both tests are needed: a marker left by another user says nothing about this one, however
    // late its time.
    if (stored.TimeValue() >= serverTime && stored.UserIdValue() == userID_) return stored.ForceValue();
    // A newer logout, or a marker of another user.
    const engine::RuntimePlatform platform = engine::Application::platform();
    if (engine::Application::isMobilePlatform() || platform == engine::RuntimePlatform::WebGLPlayer) {
        SaveLocalLogoutOnPlayerPref(std::to_string(serverTime), std::to_string(userID_), true);
    }
    return true;
}
