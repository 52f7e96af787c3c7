/*
 * Declares a popup whose widgets are public handles, filled by the template that RegisterTemplate
 * registers and tested for presence before use. Init, Start and OnShow prepare it in turn: visible
 * parts and tab, listeners, then stored values. The On methods are the targets of those listeners
 * and of the ones the template adds. A few private flags carry results between calls, such as the
 * unlock decision from OnShow to the handlers.
 */
#pragma once
// The settings popup: the Options, Community, Language and Debug tabs. Most settings belong to the
// player manager (server user flags or local preferences); the popup also resets the ad consent,
// resets the local account, opens the publisher's account deletion and signs in to the platform's
// game services. What lives above this folder (tutorial, consent, account, bug reporter) is reached
// through hooks that the composition root installs.
#include <functional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiToggle.h"
#include "engine/UiToggleGroup.h"
#include "ui/Popup.h"

class OptionsPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/OptionsPopup";
    // In seconds, the longest that ResetAdConsentRoutine waits for the consent check before it
    // hides the loading popup.
    static constexpr float CONSENT_DELAY_TIME = 3.0f;
    static constexpr const char* kLockedMessage = "Keep playing Adventure mode to unlock this feature!";
    // Serves as the lookup key as well as the fallback text, so editing it also changes which
    // translation is found.
    static constexpr const char* kTurboMessage =
        "Turbo mode enables faster gameplay. Not recommended for players with motion sickness";
    static constexpr const char* kDeleteQorvMessage =
        "This process will delete your Qorvane account and your account will not be accessible through it. "
        "You will keep the access to your VX Account with credentials stored locally on your device";
    // The values are the positions of the tabs in the tab group and the indices ShowTab accepts,
    // so a reordered tab row needs the same order here. The last one is called DebugTabIndex
    // because DebugTab is already a member of the class.
    enum Tab { OptionsTab = 0, CommunityTab = 1, LanguageTab = 2, DebugTabIndex = 3 };

    // Any hook may be empty; the popup tests each one before calling it and then skips that step
    // or takes a default.
    struct Services {
        std::function<bool()> tutorialActive;
        std::function<bool()> tutorialMissionsOver;
        std::function<void()> resetConsent;
        // Checks the consent (showing the form when needed); the callback runs when it is done.
        std::function<void(std::function<void()>)> checkConsent;
        // Called first in a confirmed account reset. Desktop then uses resetSync and
        // quitApplication, other platforms stopSync and restartGame.
        std::function<void()> resetCredentials;
        std::function<void()> resetSync;
        std::function<void()> stopSync;
        // Called from OnDestroy, and only after a reset confirmed on desktop.
        std::function<void()> removeQorvaneCredentials;
        // Also used after a language change, not just by the account reset.
        std::function<void()> restartGame;
        std::function<void()> quitApplication;
        std::function<void()> toggleBugReporting;
        std::function<bool()> isBugReportingOn;
        std::function<void(const std::string&)> openQorvaneWindow;
        // The developers' render test scene.
        std::function<void()> openRenderTest;
    };
    // Takes the set by value and moves it into the shared one, replacing all earlier hooks.
    static void SetServices(Services services);
    static Services& services();

    // The community links and the publisher's account-deletion form.
    static constexpr const char* kFacebookURL = "https://social.quobbly.test/facebook";
    static constexpr const char* kTwitterURL = "https://social.quobbly.test/twitter";
    static constexpr const char* kInstagramURL = "https://social.quobbly.test/instagram";
    static constexpr const char* kRedditURL = "https://social.quobbly.test/reddit";
    static constexpr const char* kDiscordURL = "https://social.quobbly.test/discord";
    static constexpr const char* kForumsURL = "https://forums.qorvane.test/quobbly";
    static constexpr const char* kDeleteQorvDataURL = "https://account.qorvane.test/delete";

    OptionsPopup();

    // Options tab.
    engine::Handle<engine::Label> Title;
    engine::Handle<engine::Toggle> MusicButton;
    engine::Handle<engine::Toggle> SoundButton;
    engine::Handle<engine::Toggle> AutoPlayButton;
    engine::Handle<engine::ToggleGroup> BattleSpeedGroup;
    // In the order x1, x2, x4, the same as in BattleSpeedGroup: an index from the group is used
    // directly on this list.
    std::vector<engine::Handle<engine::Toggle>> BattleSpeedButtons;
    engine::Handle<engine::Toggle> _turboBattleButton;
    engine::Handle<engine::Toggle> _duplicateCardsToggle;
    engine::Handle<engine::Toggle> VfxButton;
    engine::Handle<engine::Toggle> AutoDeckButton;
    engine::Handle<engine::Toggle> AutoComboButton;
    engine::Handle<engine::Toggle> ResearchNotif;
    engine::Handle<engine::Toggle> EnergyNotif;
    engine::Handle<engine::Toggle> RumbleNotif;
    // Holds the toggle below and is hidden as a whole unless the configuration enables user bug
    // reports.
    engine::Handle<engine::GameObject> PlayerBugReportingGroup;
    engine::Handle<engine::Toggle> PlayerBugReportingToggle;
    engine::Handle<engine::GameObject> GamesSignInPanel;
    engine::Handle<engine::Toggle> GamesSignInButton;
    engine::Handle<engine::Label> GamesSignInText;
    engine::Handle<engine::Label> GamesSignInUserText;
    engine::Handle<engine::GameObject> _resetAdConsent;
    engine::Handle<engine::GameObject> ResetAccountButton;
    // Visible only when the configuration is present and allows the deletion.
    engine::Handle<engine::GameObject> _deleteQorvDataButton;
    engine::Handle<engine::Button> _privacyButton;
    engine::Handle<engine::Button> _termsButton;
    engine::Handle<engine::Label> VersionText;
    engine::Handle<engine::Label> PlayerIdText;
    // Tabs.
    engine::Handle<engine::ToggleGroup> Tabs;
    engine::Handle<engine::GameObject> OptionsPanel;
    engine::Handle<engine::GameObject> CommunityPanel;
    engine::Handle<engine::GameObject> LanguagePanel;
    engine::Handle<engine::GameObject> DebugPanel;
    // The tab button, not the panel; Init shows it only in dev or staging mode.
    engine::Handle<engine::GameObject> DebugTab;
    // Language and Debug tabs.
    engine::Handle<engine::ToggleGroup> LanguageGroup;
    // In the same order as LanguageGroup, with each object named after its language, since
    // ShowLanguage matches by name and selects by position.
    std::vector<engine::Handle<engine::Toggle>> LanguageButtons;
    engine::Handle<engine::Toggle> DebugTextureInfoButton;

    using Popup::Init;
    // An overload beside the inherited Init, which the using declaration keeps visible; without it
    // this one would hide the base version.
    OptionsPopup& Init(bool isBattleOptions);
    bool BattleOptions() const { return battleOptions_; }

    void Start() override;
    void OnShow() override;
    void OnDestroy() override;

    void OnTabChange();
    void ShowTab(int index);

    void OnMusicChange(engine::Toggle& toggle);
    void OnSoundChange(engine::Toggle& toggle);
    void OnAutoPlayChange(engine::Toggle& toggle);
    void OnTurboBattleChange(engine::Toggle& toggle);
    void OnBattleSpeedChange(engine::ToggleGroup& group);
    void OnVFXChange(engine::Toggle& toggle);
    void OnAutoDeckChange(engine::Toggle& toggle);
    void OnAutoComboChange(engine::Toggle& toggle);
    void OnResearchNotifToggle(engine::Toggle& toggle);
    void OnEnergyNotifToggle(engine::Toggle& toggle);
    void OnGuildWarMatchNotifToggle(engine::Toggle& toggle);
    void OnDuplicateCardsToggle(engine::Toggle& toggle);
    void OnTextureInfoToggle(engine::Toggle& toggle);
    void OnGamesSignInToggle(engine::Toggle& toggle);
    // Runs as the answer to a sign-in, after a sign-out with false, and from OnShow with the
    // present state.
    void OnGamesSignInAuth(bool success);

    void OnLanguageChange();
    void ResetAdConsent();
    // Hides its loading popup when the check is done or the time is up, whichever comes first.
    engine::Routine ResetAdConsentRoutine();
    void OnPlayerReset();
    void OnDeleteQorvData();

    void OnHelpClick();
    void OnFacebookClick();
    void OnTwitterClick();
    void OnInstagramClick();
    void OnRedditClick();
    void OnDiscordClick();
    void OnForumsClick();
    void OnPrivacyClick();
    void OnTermsClick();
    void OnToggleBugReporterClick();
    void OnRenderTestClick();

    // The decision of the last OnShow, false before the first one.
    bool UnlockAutoPlay() const { return _unlockAutoPlay; }
    int LastLanguage() const { return lastLanguage; }
    // The speed group's index for a speed.
    static int SpeedIndex(int speed);

    static void RegisterTemplate();

  private:
    void HideAllPanels();
    void ShowOptions();
    void ShowCommunity();
    void ShowLanguage();
    void ShowDebug();
    void RefreshSpeedButtons(int selected);
    void ShowLockedMessage();
    void ShowMessage(const std::string& key, const std::string& fallback);
    // Computes the answer without storing it; OnShow keeps it in _unlockAutoPlay.
    bool DecideUnlock() const;
    static void OpenLink(const std::string& url);

    bool battleOptions_ = false;
    // Keeps a repeated Start from connecting the listeners again.
    bool started_ = false;
    bool _unlockAutoPlay = false;
    // Index of the last accepted language button, to which a refused choice returns.
    int lastLanguage = 0;
    // Set by the confirmed reset on desktop and read in OnDestroy.
    bool _removeQorvCredential = false;
    // Set by the consent callback and polled by the waiting routine.
    bool consentCheckDone_ = false;
};
