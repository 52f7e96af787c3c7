/*
 * Runs the settings popup on top of the player manager, which holds most of the values shown. Init
 * sets the title, the visible parts and the tab, Start connects widgets once, and OnShow copies
 * the stored settings into the toggles. From then on a change by the player goes from a widget
 * through its handler to the player manager, and for music and sound also to the audio manager.
 * The unlock decision made in OnShow is the one the autopilot, turbo and speed handlers test. Work
 * outside the popup goes through the installed hooks, which are tested before each call.
 */
#include "ui/OptionsPopup.h"

#include <algorithm>

#include "assets/AudioManager.h"
#include "core/AbstractManagers.h"
#include "core/AppInfo.h"
#include "core/LocalizationPackage.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/PlatformUtil.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/UiSpriteView.h"
#include "platform/GameServices.h"
#include "records/ServiceConfigData.h"
#include "state/PlayerManager.h"
#include "ui/CallToActionPopup.h"
#include "ui/LoadingPopup.h"
#include "ui/PopupManager.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// The setting is the presence of this key; its value is not read here.
constexpr const char* kTextureInfoKey = "debug_textureinfo";

// Null when there is no player or the player has no configuration, so callers test it first.
// Keeping the shared pointer in a local keeps the record alive while it is read.
std::shared_ptr<const ServiceConfigData> Config() {
    const PlayerManager* player = Managers::Player();
    return player ? player->ConfigData() : nullptr;
}

void SetToggle(const engine::Handle<engine::Toggle>& toggle, bool on) {
    if (toggle) toggle->SetIsOn(on, false);
}

// An empty handle is ignored, so optional parts can be shown or hidden without a test at each
// call.
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// The "UpGraphics" child's sprite of a locked button.
void GreyOut(engine::Toggle* toggle) {
    // Callers pass the raw pointer of a handle that may be empty. Greying changes only the
    // picture: the toggle is not disabled here, so a tap can still reach the handler that explains
    // the lock.
    if (!toggle) return;
    if (engine::GameObject* up = toggle->gameObject().Find("UpGraphics"))
        if (auto* sprite = up->GetComponent<engine::SpriteView>()) sprite->SetSpriteName("btn_blue_dis");
}

bool DesktopBuild() {
    return PlatformUtil::IsStandalone();
}

}  // namespace

// Replaces the whole set at once: a hook left empty in the new set is empty afterwards, even if an
// earlier set had it.
void OptionsPopup::SetServices(Services services) {
    OptionsPopup::services() = std::move(services);
}

// The set is created on first use with empty hooks, so it can be read before anything is
// installed. All popups of this class share it.
OptionsPopup::Services& OptionsPopup::services() {
    static Services installed;
    return installed;
}

OptionsPopup::OptionsPopup() {
    CanClose = true;
}

// Sets state only. The listeners wait for Start, so calling this again connects nothing twice.
OptionsPopup& OptionsPopup::Init(bool isBattleOptions) {
    Popup::Init();
    battleOptions_ = isBattleOptions;
    if (Title) Title->SetText(LocalizationUtil::LocalizeUI("Settings"));
    SetActive(DebugTab, AppInfo::DevMode() || AppInfo::StagingMode());
    SetActive(GamesSignInPanel, AppInfo::IsUsingGooglePlayGames());
    SetActive(_resetAdConsent, true);
    SetActive(ResetAccountButton, false);
    // A negative index, meaning no selection, becomes 0, the Options tab. An index of 2 stays 2,
    // so a chosen tab survives another Init.
    ShowTab(Tabs ? std::max(Tabs->selectedIndex(), 0) : OptionsTab);
    const auto config = Config();
    SetActive(_deleteQorvDataButton, config && config->CanDeleteQorvData);
    return *this;
}

void OptionsPopup::Start() {
    Popup::Start();
    // The base Start runs on each call, but the listeners below may be added only once; a second
    // set would run each handler twice per change.
    if (started_) return;
    started_ = true;
    // Connects a toggle to a handler that takes the toggle itself. The event's bool is dropped
    // because the handlers read isOn(). The inner lambda copies target and handler, since hook's
    // parameters are gone by the time the event fires.
    auto hook = [this](const engine::Handle<engine::Toggle>& toggle, void (OptionsPopup::*handler)(engine::Toggle&)) {
        if (!toggle) return;
        engine::Toggle* target = toggle.get();
        toggle->onValueChanged.AddListener(*this, [this, target, handler](bool) { (this->*handler)(*target); });
    };
    hook(MusicButton, &OptionsPopup::OnMusicChange);
    hook(SoundButton, &OptionsPopup::OnSoundChange);
    hook(AutoPlayButton, &OptionsPopup::OnAutoPlayChange);
    hook(_turboBattleButton, &OptionsPopup::OnTurboBattleChange);
    hook(ResearchNotif, &OptionsPopup::OnResearchNotifToggle);
    hook(EnergyNotif, &OptionsPopup::OnEnergyNotifToggle);
    hook(RumbleNotif, &OptionsPopup::OnGuildWarMatchNotifToggle);
    hook(_duplicateCardsToggle, &OptionsPopup::OnDuplicateCardsToggle);
    hook(GamesSignInButton, &OptionsPopup::OnGamesSignInToggle);
    hook(DebugTextureInfoButton, &OptionsPopup::OnTextureInfoToggle);
    if (BattleSpeedGroup) {
        engine::ToggleGroup* group = BattleSpeedGroup.get();
        BattleSpeedGroup->onSelectionChanged.AddListener(*this, [this, group](int) { OnBattleSpeedChange(*group); });
    }
    if (_privacyButton) _privacyButton->onClick.AddListener(*this, [this](engine::Vector2) { OnPrivacyClick(); });
    if (_termsButton) _termsButton->onClick.AddListener(*this, [this](engine::Vector2) { OnTermsClick(); });

    if (VersionText) VersionText->SetText("ver. " + engine::Application::version());
    if (PlayerIdText) {
        const PlayerManager* player = Managers::Player();
        // The id reads 0 while there is no player.
        PlayerIdText->SetText(LocalizationUtil::getLocalizedString("UI Text/Player ID:") + " " +
                              std::to_string(player ? player->UserID() : 0));
    }
    const auto config = Config();
    // A missing toggle gives an empty handle, which SetActive skips. The option is visible only
    // while the configuration enables stacking.
    SetActive(_duplicateCardsToggle ? _duplicateCardsToggle->gameObject().handle() : engine::Handle<engine::GameObject>(),
              config && config->StackInventoryEnabled);
}

// Reads the stored values each time the popup is shown, so changes made elsewhere in the meantime
// appear. Without a player the setting toggles are left as they were.
void OptionsPopup::OnShow() {
    PlayerManager* player = Managers::Player();
    const auto config = Config();
    if (player) {
        SetToggle(MusicButton, player->MusicSetting());
        SetToggle(SoundButton, player->SoundSetting());
        SetToggle(AutoPlayButton, player->AutoPilotSetting());
        SetToggle(_turboBattleButton, player->TurboBattleSetting());
        SetToggle(VfxButton, player->VfxSetting());
        SetToggle(AutoDeckButton, player->AutoDeckSetting());
        SetToggle(AutoComboButton, player->AutoComboSetting());
        SetToggle(ResearchNotif, player->ResearchNotifSetting());
        SetToggle(EnergyNotif, player->EnergyNotifSetting());
        SetToggle(RumbleNotif, player->GuildWarMatchNotifSetting());
        // With stacking disabled by the configuration the toggle shows off, whatever the player
        // has stored; the stored value is not touched.
        SetToggle(_duplicateCardsToggle, config && config->StackInventoryEnabled && player->StackDuplicateCardsSetting());
        const int speed = player->CombatSpeedSetting();
        // Only 1, 2 and 4 have a button. Another speed is logged and still mapped: 3 selects index
        // 2, and 0 selects index 0.
        if (speed != 1 && speed != 2 && speed != 4)
            engine::Log::Warning("OptionsPopup: unexpected battle speed " + std::to_string(speed));
        const int index = SpeedIndex(speed);
        if (BattleSpeedGroup) BattleSpeedGroup->Select(index, false);
        RefreshSpeedButtons(index);
    }
    SetToggle(DebugTextureInfoButton, engine::PlayerPrefs::HasKey(kTextureInfoKey));

    const platform::GameServices& games = platform::GameServices::Current();
    // Reuses the sign-in callback, so opening the popup and finishing a sign-in set the same
    // widgets in the same way.
    OnGamesSignInAuth(games.localUser().authenticated);

    // Must come before the greying below. The result holds until the next OnShow, so a level
    // gained while the popup is open does not unlock anything yet.
    _unlockAutoPlay = DecideUnlock();
    if (!_unlockAutoPlay) {
        GreyOut(AutoPlayButton.get());
        for (const auto& button : BattleSpeedButtons) GreyOut(button.get());
    }

    const bool reporting = config && config->UserBugReportingEnabled;
    SetActive(PlayerBugReportingGroup, reporting);
    // The reporter's own state is asked through the hook; an absent hook counts as off.
    if (reporting) SetToggle(PlayerBugReportingToggle, services().isBugReportingOn && services().isBugReportingOn());
    Popup::OnShow();
}

void OptionsPopup::OnDestroy() {
    // The flag is set by a confirmed account reset on desktop, after resetCredentials and
    // resetSync have been called. The removal waits until this popup is destroyed.
    if (_removeQorvCredential && services().removeQorvaneCredentials) services().removeQorvaneCredentials();
    Popup::OnDestroy();
}

// The first rule that applies wins: a running tutorial locks, finished tutorial missions unlock,
// and otherwise the level decides. Without a configuration the needed level is 2, so level 1 is
// locked and level 2 is not. Without a player the level test fails, which means locked.
bool OptionsPopup::DecideUnlock() const {
    if (services().tutorialActive && services().tutorialActive()) return false;
    if (services().tutorialMissionsOver && services().tutorialMissionsOver()) return true;
    const PlayerManager* player = Managers::Player();
    const auto config = Config();
    const int unlockLevel = config ? config->BattleSpeedUnlockLevel : 2;
    return player && player->Level() >= unlockLevel;
}

// Speeds 1, 2 and 4 give indices 0, 1 and 2; for 4 the difference is 3, which the clamp brings
// down to 2. OnBattleSpeedChange does the reverse, so the two must change together.
int OptionsPopup::SpeedIndex(int speed) {
    return std::clamp(speed - 1, 0, 2);
}

// The chosen button cannot be tapped again while the others can.
void OptionsPopup::RefreshSpeedButtons(int selected) {
    for (std::size_t i = 0; i < BattleSpeedButtons.size(); ++i)
        if (BattleSpeedButtons[i]) BattleSpeedButtons[i]->SetInteractable(static_cast<int>(i) != selected);
}

void OptionsPopup::OnTabChange() {
    if (Tabs) ShowTab(Tabs->selectedIndex());
}

// Brings the tab row and the panels into line, whether the call comes from the row or from code.
// An index outside 0 to 3, such as -1 for no selection, changes nothing.
void OptionsPopup::ShowTab(int index) {
    if (index < OptionsTab || index > DebugTabIndex) return;
    // When the row itself reported the change, the index already matches and the row is left
    // alone.
    if (Tabs && Tabs->selectedIndex() != index) Tabs->Select(index, false);
    switch (index) {
        case OptionsTab: ShowOptions(); break;
        case CommunityTab: ShowCommunity(); break;
        case LanguageTab: ShowLanguage(); break;
        // After the range check only index 3 can get here.
        default: ShowDebug(); break;
    }
}

// The four Show methods call this before showing their own panel, so no two panels are visible
// together. The list holds pointers, which avoids copying the handles.
void OptionsPopup::HideAllPanels() {
    for (const auto* panel : {&OptionsPanel, &CommunityPanel, &LanguagePanel, &DebugPanel}) SetActive(*panel, false);
}

void OptionsPopup::ShowOptions() {
    HideAllPanels();
    SetActive(OptionsPanel, true);
}

void OptionsPopup::ShowCommunity() {
    HideAllPanels();
    SetActive(CommunityPanel, true);
}

void OptionsPopup::ShowDebug() {
    HideAllPanels();
    SetActive(DebugPanel, true);
}

// Styles the buttons before the panel appears. The name of a button's object is the language id
// compared with the package, so renaming the object breaks the match.
void OptionsPopup::ShowLanguage() {
    LocalizationPackage& package = LocalizationPackage::Instance();
    // Stays -1 when no button carries the current language. The group's selection and lastLanguage
    // are then left as they were, and all buttons can be tapped.
    int selected = -1;
    for (std::size_t i = 0; i < LanguageButtons.size(); ++i) {
        engine::Toggle* button = LanguageButtons[i].get();
        if (!button) continue;
        const std::string& language = button->gameObject().name();
        if (language == package.CurrentLanguage()) {
            selected = static_cast<int>(i);
            lastLanguage = selected;
        }
        // A language the package lacks looks disabled but can still be tapped, which brings up the
        // coming-soon message.
        if (engine::GameObject* off = button->gameObject().Find("UpGraphics"))
            if (auto* sprite = off->GetComponent<engine::SpriteView>())
                sprite->SetSpriteName(package.HasLanguage(language) ? "btn_blue" : "btn_blue_dis");
    }
    if (LanguageGroup && selected >= 0) LanguageGroup->Select(selected, false);
    HideAllPanels();
    SetActive(LanguagePanel, true);
    for (std::size_t i = 0; i < LanguageButtons.size(); ++i)
        if (LanguageButtons[i]) LanguageButtons[i]->SetInteractable(static_cast<int>(i) != selected);
}

// The key is looked up under "Messages/", with the fallback text passed along. Without a popup
// manager the message is dropped.
void OptionsPopup::ShowMessage(const std::string& key, const std::string& fallback) {
    if (PopupManager* popups = Managers::Popup())
        popups->Message(LocalizationUtil::getLocalizedString("Messages/" + key, fallback), {}, {}, 4.0f, 0, 600, 208);
}

void OptionsPopup::ShowLockedMessage() {
    ShowMessage("Keep playing Adventure", kLockedMessage);
}

// Saves the choice and applies it at once. Muting is the inverse of the toggle, so on calls
// MusicMuted(false). The managers are tested separately, so a missing one does not stop the other.
void OptionsPopup::OnMusicChange(engine::Toggle& toggle) {
    if (PlayerManager* player = Managers::Player()) player->SetMusicSetting(toggle.isOn());
    if (AudioManager* audio = Managers::Audio()) audio->MusicMuted(!toggle.isOn());
}

void OptionsPopup::OnSoundChange(engine::Toggle& toggle) {
    if (PlayerManager* player = Managers::Player()) player->SetSoundSetting(toggle.isOn());
    if (AudioManager* audio = Managers::Audio()) audio->SoundMuted(!toggle.isOn());
}

// Only switching on is refused while locked; switching off goes through. The refusal returns
// before the setting is saved.
void OptionsPopup::OnAutoPlayChange(engine::Toggle& toggle) {
    if (toggle.isOn() && !_unlockAutoPlay) {
        ShowLockedMessage();
        toggle.SetIsOn(false, false);
        return;
    }
    if (PlayerManager* player = Managers::Player()) player->SetAutoPilotSetting(toggle.isOn());
}

void OptionsPopup::OnTurboBattleChange(engine::Toggle& toggle) {
    if (toggle.isOn() && !_unlockAutoPlay) {
        ShowLockedMessage();
        toggle.SetIsOn(false, false);
        return;
    }
    // Shown only when turbo goes on, and after the lock check, so a locked player sees just the
    // locked message.
    if (toggle.isOn()) ShowMessage(kTurboMessage, kTurboMessage);
    if (PlayerManager* player = Managers::Player()) player->SetTurboBattleSetting(toggle.isOn());
}

void OptionsPopup::OnBattleSpeedChange(engine::ToggleGroup& group) {
    int index = group.selectedIndex();
    if (index < 0) return;
    // A locked choice above index 0 is put back, but the method goes on: speed 1 is saved and the
    // buttons are refreshed to match.
    if (index > 0 && !_unlockAutoPlay) {
        ShowLockedMessage();
        group.Select(0, false);
        index = 0;
    }
    // The shift turns indices 0, 1 and 2 into speeds 1, 2 and 4, which holds only while the
    // buttons stand in that order.
    if (PlayerManager* player = Managers::Player()) player->SetCombatSpeedSetting(1 << index);
    RefreshSpeedButtons(index);
}

void OptionsPopup::OnVFXChange(engine::Toggle& toggle) {
    if (PlayerManager* player = Managers::Player()) player->SetVfxSetting(toggle.isOn());
}

void OptionsPopup::OnAutoDeckChange(engine::Toggle& toggle) {
    if (PlayerManager* player = Managers::Player()) player->SetAutoDeckSetting(toggle.isOn());
}

void OptionsPopup::OnAutoComboChange(engine::Toggle& toggle) {
    if (PlayerManager* player = Managers::Player()) player->SetAutoComboSetting(toggle.isOn());
}

void OptionsPopup::OnResearchNotifToggle(engine::Toggle& toggle) {
    engine::Log::Info(std::string("Research Notif:") + (toggle.isOn() ? "True" : "False"));
    if (PlayerManager* player = Managers::Player()) player->SetResearchNotifSetting(toggle.isOn());
}

void OptionsPopup::OnEnergyNotifToggle(engine::Toggle& toggle) {
    engine::Log::Info(std::string("Energy Notif:") + (toggle.isOn() ? "True" : "False"));
    if (PlayerManager* player = Managers::Player()) player->SetEnergyNotifSetting(toggle.isOn());
}

void OptionsPopup::OnGuildWarMatchNotifToggle(engine::Toggle& toggle) {
    engine::Log::Info(std::string("Rumble Notif:") + (toggle.isOn() ? "True" : "False"));
    if (PlayerManager* player = Managers::Player()) player->SetGuildWarMatchNotifSetting(toggle.isOn());
}

void OptionsPopup::OnDuplicateCardsToggle(engine::Toggle& toggle) {
    if (PlayerManager* player = Managers::Player()) player->SetStackDuplicateCardsSetting(toggle.isOn());
}

// Off deletes the key instead of storing 0, because OnShow takes a present key as on, whatever its
// value.
void OptionsPopup::OnTextureInfoToggle(engine::Toggle& toggle) {
    if (toggle.isOn())
        engine::PlayerPrefs::SetInt(kTextureInfoKey, 1);
    else
        engine::PlayerPrefs::DeleteKey(kTextureInfoKey);
}

// Also corrects the toggle: after a failed sign-in it goes back to off and the name is hidden.
void OptionsPopup::OnGamesSignInAuth(bool success) {
    SetToggle(GamesSignInButton, success);
    if (GamesSignInText) GamesSignInText->gameObject().SetActive(success);
    if (GamesSignInUserText) {
        GamesSignInUserText->gameObject().SetActive(success);
        if (success) GamesSignInUserText->SetText(platform::GameServices::Current().localUser().userName);
    }
}

// Acts only when the toggle and the sign-in state differ, so a change that already matches the
// state calls nothing.
void OptionsPopup::OnGamesSignInToggle(engine::Toggle& toggle) {
    platform::GameServices& games = platform::GameServices::Current();
    const bool signedIn = games.localUser().authenticated;
    if (toggle.isOn() && !signedIn) {
        // The answer may come after the popup is gone, so the callback asks the watch before it
        // touches any member.
        const engine::LifetimeWatch alive = Watch();
        games.Authenticate([this, alive](bool success) {
            if (alive.Alive()) OnGamesSignInAuth(success);
        });
    } else if (!toggle.isOn() && signedIn) {
        games.SignOut();
        OnGamesSignInAuth(false);
    }
}

void OptionsPopup::OnLanguageChange() {
    if (!LanguageGroup) return;
    const int index = LanguageGroup->selectedIndex();
    engine::Toggle* button = LanguageGroup->At(index);
    if (!button) return;
    const std::string language = button->gameObject().name();
    LocalizationPackage& package = LocalizationPackage::Instance();
    // An unavailable language is refused before anything is stored, and the group returns to the
    // last accepted button.
    if (!package.HasLanguage(language)) {
        ShowMessage("Language Coming Soon", "Support for this language coming soon");
        LanguageGroup->Select(lastLanguage, false);
        return;
    }
    // Choosing the language already in use ends here, which spares a needless restart.
    if (language == package.CurrentLanguage()) return;
    package.SetCurrentLanguage(language);
    lastLanguage = index;
    // The new language is already set when the restart is requested. Without ready managers or a
    // hook there is no restart.
    if (VyxCore::AbstractManagers::IsReady() && services().restartGame) services().restartGame();
}

void OptionsPopup::ResetAdConsent() {
    StartCoroutine(ResetAdConsentRoutine());
}

engine::Routine OptionsPopup::ResetAdConsentRoutine() {
    // Stacked over the settings, which stay open beneath it.
    PopupManager* popups = Managers::Popup();
    engine::Handle<Popup> loading(popups ? popups->Loading(LocalizationUtil::LocalizeUI("Resetting Consent..."), {}, {},
                                                           true, false, 100)
                                         : nullptr);
    // The clock starts before the reset hook, so the time the hook takes counts towards the limit.
    const double started = engine::Time::realtimeSinceStartup();
    if (services().resetConsent) services().resetConsent();
    // Must be cleared before checkConsent is called: a hook that calls back at once would
    // otherwise have its result overwritten, and the loop would wait the full time.
    consentCheckDone_ = false;
    if (services().checkConsent) {
        const engine::LifetimeWatch alive = Watch();
        services().checkConsent([this, alive] {
            if (alive.Alive()) consentCheckDone_ = true;
        });
    } else {
        consentCheckDone_ = true;
    }
    while (!consentCheckDone_ && engine::Time::realtimeSinceStartup() - started <= CONSENT_DELAY_TIME) co_yield nullptr;
    // Reached once the check is done or the limit has passed. An answer after 1 second ends the
    // wait at the next resume; no answer ends it just after 3 seconds.
    if (loading) loading->Hide();
}

void OptionsPopup::OnPlayerReset() {
    PopupManager* popups = Managers::Popup();
    auto* popup = popups ? popups->Load<CallToActionPopup>() : nullptr;
    if (!popup) return;
    std::string message = LocalizationUtil::getLocalizedString("Messages/Reset Account Message");
    if (DesktopBuild()) message += "\nGame will close.";
    popup->Init(LocalizationUtil::getLocalizedString("Messages/Are You Sure?"), message,
                LocalizationUtil::getLocalizedString("UI Text/Delete"), "", "", true, false, "", true);
    if (popup->QorvButton) popup->QorvButton->SetActive(true);
    const engine::LifetimeWatch alive = Watch();
    // Both paths reset the credentials first and quit or restart last, since steps placed after
    // that might not run.
    popup->setOnAction([this, alive](CallToActionPopup&) {
        Services& hooks = services();
        if (hooks.resetCredentials) hooks.resetCredentials();
        if (DesktopBuild()) {
            if (hooks.resetSync) hooks.resetSync();
            // Only this line touches the popup, which may be gone when the player confirms; the
            // hooks are static and need no watch.
            if (alive.Alive()) _removeQorvCredential = true;
            if (hooks.quitApplication) hooks.quitApplication();
        } else {
            if (hooks.stopSync) hooks.stopSync();
            if (hooks.restartGame) hooks.restartGame();
        }
    });
    popup->Show();
}

// Deletes nothing itself: confirming opens the deletion page in the browser.
void OptionsPopup::OnDeleteQorvData() {
    PopupManager* popups = Managers::Popup();
    auto* popup = popups ? popups->Load<CallToActionPopup>() : nullptr;
    if (!popup) return;
    popup->Init(LocalizationUtil::getLocalizedString("Messages/Are You Sure?"), kDeleteQorvMessage,
                LocalizationUtil::getLocalizedString("UI Text/Delete"), "", "", false, false, "", true);
    // Turns both states of the action button red. A child or sprite that is not found is passed
    // over.
    if (popup->ActionButton) {
        engine::GameObject& action = popup->ActionButton->gameObject();
        for (auto [child, sprite] : {std::pair{"UpState", "btn_red"}, std::pair{"DownState", "btn_red_down"}})
            if (engine::GameObject* state = action.Find(child))
                if (auto* view = state->GetComponent<engine::SpriteView>()) view->SetSpriteName(sprite);
    }
    // Captures nothing, so unlike the action in OnPlayerReset it needs no lifetime watch.
    popup->setOnAction([](CallToActionPopup&) { OpenLink(kDeleteQorvDataURL); });
    popup->Show();
}

void OptionsPopup::OpenLink(const std::string& url) {
    // The browser helper ignores an empty address and refuses anything but http and https.
    PlatformUtil::OpenWebLinkInBrowser(url);
}

void OptionsPopup::OnHelpClick() {
    if (services().openQorvaneWindow) services().openQorvaneWindow("support");
}
void OptionsPopup::OnFacebookClick() { OpenLink(kFacebookURL); }
void OptionsPopup::OnTwitterClick() { OpenLink(kTwitterURL); }
void OptionsPopup::OnInstagramClick() { OpenLink(kInstagramURL); }
void OptionsPopup::OnRedditClick() { OpenLink(kRedditURL); }
void OptionsPopup::OnDiscordClick() { OpenLink(kDiscordURL); }
void OptionsPopup::OnForumsClick() { OpenLink(kForumsURL); }

// The default address serves only when there is no configuration; a loaded one is used as it
// stands, even if its address is empty.
void OptionsPopup::OnPrivacyClick() {
    const auto config = Config();
    OpenLink(config ? config->PrivacyPolicyURL : std::string(ServiceConfigData::kDefaultPrivacyPolicyURL));
}

void OptionsPopup::OnTermsClick() {
    const auto config = Config();
    OpenLink(config ? config->TermsOfServiceURL : std::string(ServiceConfigData::kDefaultTermsOfServiceURL));
}

void OptionsPopup::OnToggleBugReporterClick() {
    if (services().toggleBugReporting) services().toggleBugReporting();
}

void OptionsPopup::OnRenderTestClick() {
    if (services().openRenderTest) services().openRenderTest();
}
