#pragma once
// A player's profile with three tabs (profile, deck, rankings). The own profile (user id 0 or the
// player's own id) is filled from the managers at once; another player's waits in its loading state
// for "getUserProfile". Views above this folder come through IPlayerProfileSources.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/AssetPrefab.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiScrollArea.h"
#include "engine/UiSpriteView.h"
#include "records/PvpRankData.h"
#include "records/ServiceDeckData.h"
#include "records/ServiceEventData.h"
#include "ui/Popup.h"

class GetUserProfileResponse;
class PvPXPProgressBar;
class ServiceCardData;
class ServiceGuildData;
class ServiceUserData;
class XPProgressBar;

// The arena bar's type, named apart from the popup's field of the same name.
using ProfilePvPBar = PvPXPProgressBar;

enum class PlayerProfileTab { Profile = 0, Deck = 1, Rankings = 2 };

class PlayerProfilePopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/PlayerProfilePopup";
    static constexpr const char* kLeaderSelectPopup = "Prefabs/Popups/LeaderSelectPopup";
    static constexpr const char* kCardArchivePopup = "Prefabs/Popups/CardArchivePopup";
    static constexpr int kTabs = 3;
    static constexpr float kOwnCounterX = 0.9f;
    static constexpr float kOtherCounterX = 1.4f;

    engine::Handle<engine::GameObject> Loading;
    engine::Handle<engine::GameObject> Content;
    // The tab buttons' row: the shown buttons are laid out side by side, from the first's place.
    engine::Handle<engine::GameObject> TabSizer;
    static constexpr float kTabSpacing = 3.2f;
    std::array<engine::Handle<engine::GameObject>, kTabs> TabButtons;
    std::vector<engine::Handle<engine::GameObject>> ProfileElements, DeckElements, RankingsElements;
    // Profile.
    engine::Handle<engine::Label> PlayerName;
    engine::Handle<engine::Label> LevelText;
    engine::Handle<XPProgressBar> LevelProgressBar;
    std::vector<engine::Handle<engine::SpriteView>> TopSkills;
    engine::Handle<engine::Label> PvPWinsText;
    engine::Handle<ProfilePvPBar> PvPXPProgressBar;
    engine::Handle<engine::Label> CombosDiscoveredText;
    engine::Handle<engine::Label> CardsCollectedText;
    engine::Handle<engine::GameObject> _cardArchiveButton, _comboArchiveButton;
    engine::Handle<engine::Label> PlayerIdText;
    engine::Handle<engine::GameObject> PlayerLeader;
    engine::Handle<engine::GameObject> GuildInfo;
    std::vector<engine::Handle<engine::Label>> RarityCountTexts;
    std::string CardArchivePopupPrefab = kCardArchivePopup;
    // Deck.
    engine::Handle<engine::GameObject> DeckDropdown;
    engine::Handle<engine::GameObject> DeckScroller;
    // Rankings.
    std::string RankingEntryPrefab;
    engine::Handle<engine::GameObject> NoEntriesMessage;
    engine::Handle<engine::GameObject> RankingsContainerSizer;
    // Scrolls the rows; its content is RankingsContainerSizer.
    engine::Handle<engine::ScrollArea> RankingsScroller;
    static constexpr float kRankingRowHeight = 0.8f;
    engine::Handle<engine::Label> RankingName;
    engine::Handle<engine::SpriteView> RankingPortrait;
    engine::Handle<engine::Label> RankingUpdateFrequency;

    // The id the popup was opened with (0: the own profile).
    int UserID = 0;
    bool IsPlayer = false;

    using Popup::Init;
    PlayerProfilePopup& Init(int userId);
    void SelectTab(PlayerProfileTab tab);
    void SelectTab(int tab) { SelectTab(static_cast<PlayerProfileTab>(tab)); }
    void OnPlayerUpdate();
    void updateLeaderCard();
    void ShowLeaderSelectPopup();
    void OnGuildClick();
    void ShowCardArchive();
    void ShowComboArchive();
    // The drop-down's choice by its position in the deck list.
    void ChangeDeck(int index);

    void Awake() override;
    void OnShow() override;
    void OnAfterShow() override;
    // The leader select popup, made once for the own profile.
    void MakeLeaderSelectPopup();
    void OnDestroy() override;

    // What is shown.
    const std::shared_ptr<const ServiceUserData>& UserData() const { return _userData; }
    const std::vector<ServiceDeckData>& DeckData() const { return _deckData; }
    const std::vector<ServiceEventData>& RankingData() const { return _rankingData; }
    int ShownDeckID() const { return _shownDeck; }
    int LastDeck() const { return _lastDeck; }
    // The drop-down's options in list order, and the selected one.
    const std::vector<std::string>& DeckOptions() const { return _deckOptions; }
    int DeckDropdownValue() const { return _dropdownValue; }
    std::vector<engine::GameObject*> RankingRows() const;
    bool TabShown(PlayerProfileTab tab) const;

    static void RegisterTemplate();

  private:
    void OnProfile(GetUserProfileResponse& reply);
    void TakeOwnData();
    void PlaceCounters(float x);
    void ShowTopSkills();
    void ShowLeader();
    void ShowGuild();
    void ShowDeckTab();
    void ShowRankingsTab();
    void ShowDeck(const ServiceDeckData& deck);
    void BuildDropdown();
    void LayoutTabs();

    std::shared_ptr<const ServiceUserData> _userData;
    PlayerPvpData _pvpData;
    std::shared_ptr<const ServiceCardData> _commanderData;
    std::shared_ptr<const ServiceGuildData> _guildData;
    std::vector<ServiceDeckData> _deckData;
    bool _hasDecks = false;
    int _activeDeck = 1;
    std::vector<ServiceEventData> _rankingData;
    bool _hasRankings = false;
    engine::Handle<Popup> _leaderSelectPopup;
    bool _leaderTapEnabled = false;
    int _lastDeck = 0;
    int _shownDeck = 0;
    std::vector<std::string> _deckOptions;
    int _dropdownValue = -1;
    std::vector<engine::Handle<engine::GameObject>> _allElements;
    std::optional<engine::Vector3> _firstTabAt;
};
