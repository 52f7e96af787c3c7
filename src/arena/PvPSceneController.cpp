/*
 * Runs the arena screen from arrival to the next screen. Awake loads two popups to keep and adds
 * the listeners, Start calls FirstRun to draw the first state, and screen messages then start the
 * transition and arrival routines. Server replies and messages end in OnOpponentUpdate,
 * RefreshButtons or OnBattleReply, which redraw or move on. Three flags tie the methods together:
 * _isVSMode freezes the opponent, _isNavigatingToCombat skips the exit animation, and
 * listeningForOpponent_ keeps new opponents from being drawn during a swap. Touch is switched off
 * around waits, so each path has to switch it on again.
 */
#include "arena/PvPSceneController.h"

#include "arena/PvPSceneParts.h"

#include <optional>

#include "arena/ArenaManager.h"
#include "arena/OpponentIslandSwap.h"
#include "arena/PvPLeaderboardPopup.h"
#include "arena/VSPopup.h"
#include "arena/WinStreakPopup.h"
#include "assets/AssetBundleManager.h"
#include "assets/AssetPrefab.h"
#include "assets/AudioManager.h"
#include "assets/SpriteManager.h"
#include "battle/AutoBattleButton.h"
#include "battle/MultiAutoBattlePopup.h"
#include "battle/PostBattleSuggestionPopup.h"
#include "campaign/AchievementManager.h"
#include "cardviews/LeaderInfoPopup.h"
#include "collection/IncompleteDeckPopup.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/PlayerText.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/Tween.h"
#include "engine/TweenTo.h"
#include "engine/UiButton.h"
#include "events/LTEManager.h"
#include "heroes/portraits/LeaderIsland.h"
#include "records/Card.h"
#include "records/ServiceCardData.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceDeckCommanderData.h"
#include "records/ServiceEventData.h"
#include "records/ServiceOpponentData.h"
#include "records/TutorialStepData.h"
#include "responses/BattleResponses.h"
#include "responses/HeaderResponses.h"
#include "records/ServicePVPLevelData.h"
#include "records/ServiceStoreItemData.h"
#include "rewards/ItemsPopup.h"
#include "store/AdCratePopup.h"
#include "state/CardManager.h"
#include "state/DeckManager.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "state/PlayerNeighbours.h"
#include "ui/CallToActionPopup.h"
#include "ui/OutOfItemPopup.h"
#include "ui/PlayerProfilePopup.h"
#include "ui/RateUs5StarPopup.h"
#include "ui/ShopPopup.h"
#include "ui/PopupManager.h"
#include "ui/RechargePopup.h"
#include "ui/ScreenManager.h"
#include "ui/home/HomeSceneNeighbours.h"
#include "ui/home/WatchAdsLootBoosterController.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

using namespace pvpscene;

// Takes a handle because the popup may be destroyed during the wait. The handle is tested
// afterwards and the show is then skipped.
engine::Routine ShowAfter(engine::Handle<Popup> popup, double seconds) {
    engine::WaitForSeconds wait(seconds);
    co_yield wait;
    if (popup) popup->Show();
}

// A reply counts as a success only if it carries a response and that response's result is true. A
// missing response is a failure.
bool Succeeded(const GameServiceResponse& reply) {
    return reply.Response && reply.Response->Result;
}

}  // namespace

// Finishes at once. It serves as the other branch where a manager is absent, so callers can start
// and wait for a routine without a separate case.
engine::Routine pvpscene::Nothing() {
    co_return;
}

// Without a screen manager touch counts as enabled.
bool PvPSceneController::TouchEnabled() const {
    const ScreenManager* screens = Managers::Screen();
    return screens ? screens->TouchEnabled() : true;
}

void PvPSceneController::TouchEnabled(bool enabled) {
    if (ScreenManager* screens = Managers::Screen()) screens->TouchEnabled(enabled);
}

// True when stamina is used up and the config allows practice. A missing player or config gives
// false, which leaves the normal fight button in view.
bool PvPSceneController::_showPracticeButton() const {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    return player && player->Stamina() <= 0 && config && config->PracticeModeEnabled;
}

void PvPSceneController::Awake() {
    if (ArenaManager* arena = Managers::Arena()) arena->GetArenaOpponent();
    // Loaded ahead and kept when hidden, so opening it later needs no load. Because hiding does
    // not destroy the two popups, OnDestroy has to.
    if (PvPLeaderboardPopup* board = LoadPopup<PvPLeaderboardPopup>()) {
        board->Init(false);
        board->DontDestroyOnHide = true;
        _leaderboardPopup = board;
    }
    if (LeaderInfoPopup* info = LoadPopup<LeaderInfoPopup>()) {
        info->DontDestroyOnHide = true;
        _infoPopup = info;
    }
    _isNavigatingToCombat = false;
    AddListeners();
}

// First point at which the scene's parts can be used, as BuildScene fills the fields after adding
// the controller. FirstRun comes last because it draws into those parts.
void PvPSceneController::Start() {
    // Set after the controller woke, as the scene builds its parts around it.
    if (_watchAdsLootBoosterController) _watchAdsLootBoosterController->Init("PVP Screen");
    if (_opponentInfoButton)
        if (auto* button = _opponentInfoButton->GetComponent<engine::Button>())
            button->onClick.AddListener(*this, [this](engine::Vector2) {
                PlayerProfilePopup* profile = LoadPopup<PlayerProfilePopup>();
                // The opponent is read at the time of the tap, so after a refresh the button opens
                // the new one's profile.
                if (!profile || !_opponent) return;
                profile->Init(_opponent->UserID);
                profile->Show();
            });
    FirstRun();
}

// Called once, from Awake. The lambdas are registered with Watch(), which ties them to this
// controller's lifetime, since they capture this.
void PvPSceneController::AddListeners() {
    ListenForOpponent();
    Messenger::AddListener<>("SCREEN_TRANSITION_IN", Watch(), [this] { StartCoroutine(ScreenTransitionIn()); });
    Messenger::AddListener<>("SCREEN_TRANSITION_OUT", Watch(), [this] { StartCoroutine(ScreenTransitionOut()); });
    // The handle is kept in a field of its own, apart from the highlight routine, so that stopping
    // a highlight leaves the arrival running.
    Messenger::AddListener<>("SCREEN_INITIALIZED", Watch(), [this] { startRoutine_ = StartCoroutine(StartRoutine()); });
    // Stops quests from popping up on their own while the screen loads. StartRoutine shows the
    // completed ones at its chosen moment.
    Messenger::AddListener<>("SCREEN_LOADED", Watch(), [] {
        if (AchievementManager* quests = Managers::Achievement()) quests->SetAutoShowCompleted(false);
    });
    Messenger::AddListener("BACK_BUTTON_PRESSED", this, &PvPSceneController::GoBack);
    Messenger::AddListener("PLAYER_DATA_UPDATED", this, &PvPSceneController::RefreshButtons);
    Messenger::AddListener("DECK_UPDATED", this, &PvPSceneController::RefreshButtons);
    Messenger::AddListener("TUTORIAL_DEACTIVATED", this, &PvPSceneController::EndTutorial);
    Messenger::AddListener("TUTORIAL_ACTION", this, &PvPSceneController::OnTutorialAction);
    if (ArenaManager* arena = Managers::Arena())
        arena->PvpDataUpdated.AddListener(*this, [this](const PlayerPvpData& data) { OnPvpDataUpdated(data); });
}

// The flag makes repeated calls harmless: a second listener would draw each new opponent twice.
// Every stop during a refresh is paired with a later call here, on success and on failure.
void PvPSceneController::ListenForOpponent() {
    if (listeningForOpponent_) return;
    listeningForOpponent_ = true;
    opponentListener_ = Messenger::AddListener<>("HUNTING_RIVALS_UPDATED", Watch(), [this] { OnOpponentUpdate(); });
}

// Removes just the opponent listener, by its stored id, and does nothing if it isn't registered.
// The other listeners stay.
void PvPSceneController::StopListeningForOpponent() {
    if (!listeningForOpponent_) return;
    listeningForOpponent_ = false;
    Messenger::RemoveListener("HUNTING_RIVALS_UPDATED", opponentListener_);
}

void PvPSceneController::OnDestroy() {
    StopListeningForOpponent();
    // Kept while hidden, but not past the screen.
    if (_leaderboardPopup) engine::Destroy(&_leaderboardPopup->gameObject());
    if (_infoPopup) engine::Destroy(&_infoPopup->gameObject());
}

// Draws the screen from what the managers already hold and sets the start position for the
// entrance. The rank is read first because the switches below depend on it.
void PvPSceneController::FirstRun() {
    ArenaManager* arena = Managers::Arena();
    const auto level = arena ? arena->PlayerPvPLevelData() : nullptr;
    _isPlatinumRank = level && level->IsPlatinum;
    if (arena && arena->PlayerPvPData()) OnPvpDataUpdated(*arena->PlayerPvPData());
    _opponent = arena ? arena->PVPOpponent() : nullptr;
    OnOpponentUpdate();

    // Moves the panel down by kPanelDrop, out of its resting place. StartRoutine's two moves bring
    // it back by the same amount, so this must run once per scene and before them.
    if (_opponentPanel) {
        engine::Vector3 at = _opponentPanel->transform().localPosition();
        at.y -= kPanelDrop;
        _opponentPanel->transform().SetLocalPosition(at);
    }
    // ScreenTransitionIn grows the background from this scale to 1.
    if (_background)
        _background->transform().SetLocalScale({kBackgroundStartScale, kBackgroundStartScale, kBackgroundStartScale});

    _isVSMode = false;
    if (_battlePointsReward) _battlePointsReward->SetActive(!_isPlatinumRank);
    if (_normalClouds) _normalClouds->SetActive(!_isPlatinumRank);
    if (_platinumClouds) _platinumClouds->SetActive(_isPlatinumRank);
    if (_platinumSky) _platinumSky->SetActive(_isPlatinumRank);
    // For a platinum player the bonus icons are on, and the islands in the tint list take a
    // half-transparent red.
    for (const auto& icon : _platinumBonusRewardIcons)
        if (icon) icon->SetActive(_isPlatinumRank);
    if (_isPlatinumRank)
        for (const auto& tint : _islandTints)
            if (tint) tint->SetColor({1, 0.5f, 0.5f, 0.4f});

    if (_autoBattleButton) _autoBattleButton->onClickAction = [this] { OnAutoFight(); };
    RefreshButtons();
    CheckSFCRankUp();
}

// Takes the current opponent from the arena manager and redraws the name, island and rewards. It
// runs from FirstRun, from the update message and in the middle of the island swap.
void PvPSceneController::OnOpponentUpdate() {
    // While the versus popup is up the opponent must stay the one being fought, so updates are
    // ignored until it hides.
    if (_isVSMode) return;
    const ArenaManager* arena = Managers::Arena();
    _opponent = arena ? arena->PVPOpponent() : nullptr;
    // Without an opponent the old drawing stays, but fight, practice, refresh and auto battle each
    // return early because _opponent is null.
    if (!_opponent) return;
    if (_opponentNameText) _opponentNameText->SetText(PlayerText::Neutralise(_opponent->Name));
    CardManager* cards = Managers::Card();
    if (_oppIsland && _opponent->Commander) {
        _oppIsland->Init(cards ? cards->GetCardByID(_opponent->Commander->CardID) : nullptr,
                         _opponent->Commander->Level, 0);
        _oppIsland->SetOnClick([this] { ShowOppLeaderInfoPopup(); });
    }
    if (_coinRewardText) _coinRewardText->SetText("+" + std::to_string(_opponent->GoldReward));
    if (_itemReward) _itemReward->SetActive(false);
    // A win that pays no points shows an item instead, and only the first id is used: points 0
    // with items 12 and 15 shows item 12. With points above 0 the item stays hidden.
    if (_opponent->PointsReward <= 0) {
        if (_battlePointsReward) _battlePointsReward->SetActive(false);
        const ItemManager* items = Managers::Items();
        const auto item = items && !_opponent->ItemRewardIDs.empty() ? items->GetItem(_opponent->ItemRewardIDs.front())
                                                                     : nullptr;
        if (item) {
            if (_itemReward) _itemReward->SetActive(true);
            if (_itemRewardAsset) _itemRewardAsset->LoadAsset(item->AssetPrefab, "Prefabs/", "Prefabs/LoadWheel");
        }
    } else {
        if (_battlePointsReward) _battlePointsReward->SetActive(true);
        if (_battlePointsRewardText) _battlePointsRewardText->SetText("+" + std::to_string(_opponent->PointsReward));
    }
    if (_opponent->LeaderTokenIDReward > 0 && _tokenRewardSprite && cards && Managers::Sprite())
        if (const auto leader = cards->GetCardByID(_opponent->LeaderTokenIDReward))
            engine::Forget(Managers::Sprite()->LoadSprite(_tokenRewardSprite.get(),
                                                          std::optional<SpriteData>(leader->LeaderPictureToken())));
}

// Uses the card and level held by the island, so it needs an earlier Init of the island with a
// card. Before that the model is null and a tap does nothing.
void PvPSceneController::ShowOppLeaderInfoPopup() {
    if (!_infoPopup || !_oppIsland || !_oppIsland->model()) return;
    _infoPopup->ShowLevel = false;
    _infoPopup->Init(std::make_shared<ServiceCardData>(_oppIsland->model()->ID, _oppIsland->level(), 0, 0, false),
                     &_oppIsland->gameObject());
    _infoPopup->Show();
}

// Runs at the start and again on player data and deck updates, so the practice button goes away as
// soon as stamina is above 0. The streak panel shows for a streak of 1 or more.
void PvPSceneController::RefreshButtons() {
    if (!_showPracticeButton()) {
        const ArenaManager* arena = Managers::Arena();
        if (_winStreakPanel) _winStreakPanel->SetActive(arena && arena->WinStreak() > 0);
        if (_winStreakBonusPanel) _winStreakBonusPanel->SetActive(true);
        if (_practiceButton) _practiceButton->SetActive(false);
    } else {
        if (_winStreakBonusPanel) _winStreakBonusPanel->SetActive(false);
        if (_practiceButton) _practiceButton->SetActive(true);
    }
}

// Returns true if a fight can start. Otherwise it opens a way to get stamina and returns false,
// and the caller just stops. The argument tells the store offer which button led there.
bool PvPSceneController::CheckStaminaBeforeFight(const std::string& navElement) {
    const PlayerManager* player = Managers::Player();
    if (player && player->Stamina() > 0) return true;
    if (const ItemManager* items = Managers::Items()) {
        // One owned refill of any listed kind is enough: the inventory opens and the paid offer is
        // skipped.
        for (int id : ItemManager::StaminaRefillIDs) {
            if (!items->GetUserItem(id)) continue;
            ShowInventoryPopup();
            return false;
        }
    }
    if (RechargePopup* offer = LoadPopup<RechargePopup>()) {
        offer->Init(StoreNavigationData{navElement, "", -1}, true);
        offer->Show();
    }
    return false;
}

// Locks the screen and shows the versus popup before the battle request goes out. The way back is
// the popup's hide handler, so code that gives up on a battle has to hide the popup.
VSPopup* PvPSceneController::ShowVS() {
    TouchEnabled(false);
    _isVSMode = true;
    if (AchievementManager* quests = Managers::Achievement()) quests->SetAutoShowCompleted(false);
    VSPopup* popup = LoadPopup<VSPopup>();
    if (!popup) return nullptr;
    // The popup can outlive this screen, so the handler checks the watch before it touches any
    // member.
    const engine::LifetimeWatch alive = Watch();
    popup->OnHideEvent.push_back([this, alive](Popup&) {
        if (!alive.Alive()) return;
        TouchEnabled(true);
        _isNavigatingToCombat = false;
        _isVSMode = false;
    });
    popup->Init();
    popup->Show();
    _vsPopup = popup;
    return popup;
}

// The checks run from the cheapest to the last that can stop the player, and each one that fails
// leaves the screen unlocked. ShowVS comes after them all, because it turns touch off.
void PvPSceneController::OnFight() {
    if (!_opponent || !CheckStaminaBeforeFight("battle")) return;
    if (IncompleteDeckPopup::ShowIfDeckIsIncomplete()) return;
    ArenaManager* arena = Managers::Arena();
    if (!arena) return;
    ShowVS();
    // The reply may arrive after the screen has gone. The watch is tested first, as this would
    // then be dangling.
    const engine::LifetimeWatch alive = Watch();
    arena->StartArenaBattle(std::function<void(StartArenaBattleResponse&)>([this, alive](StartArenaBattleResponse& reply) {
        if (alive.Alive()) OnBattleReply(reply);
    }));
}

// Skips the stamina and deck checks that OnFight makes, since practice is offered exactly when
// stamina is used up. From the reply on, both share OnBattleReply.
void PvPSceneController::OnPractice() {
    ArenaManager* arena = Managers::Arena();
    if (!_opponent || !arena) return;
    ShowVS();
    const engine::LifetimeWatch alive = Watch();
    arena->StartPracticeBattle([this, alive](StartArenaBattleResponse& reply) {
        if (alive.Alive()) OnBattleReply(reply);
    });
}

void PvPSceneController::OnBattleReply(StartArenaBattleResponse& reply) {
    if (Succeeded(reply)) {
        // Set before NavigateTo, because ScreenTransitionOut reads it to leave out the exit
        // animation.
        _isNavigatingToCombat = true;
        if (auto* bundles = Managers::Assets()) {
            // Names the bundles with both leaders' bust pictures as ones to keep across the change
            // to combat. An id of -1 means no picture was found for that side.
            const auto [own, theirs] = GetBustBundleIDs();
            bundles->keepBundleIDs = std::vector<int>{own, theirs};
        }
        if (ScreenManager* screens = Managers::Screen()) screens->NavigateTo(TScreen::Combat, nullptr, false, true);
        return;
    }
    // Hiding the popup runs the handler from ShowVS, which turns touch on and leaves versus mode,
    // so neither is repeated here.
    if (_vsPopup) _vsPopup->Hide();
    if (AchievementManager* quests = Managers::Achievement()) quests->SetAutoShowCompleted(true);
}

// The first id belongs to the player's leader, the second to the opponent's, who uses the flipped
// bust. Each stays -1 on its own if its leader or card is missing. The lookup goes through
// GetMovedSpriteData, so the id is that of the bundle the sprite is in now.
std::pair<int, int> PvPSceneController::GetBustBundleIDs() const {
    std::pair<int, int> ids{-1, -1};
    CardManager* cards = Managers::Card();
    const auto* bundles = Managers::Assets();
    if (!cards || !bundles) return ids;
    const DeckManager* decks = Managers::Deck();
    if (const auto leader = decks ? decks->CurrentDeckCommander() : nullptr)
        if (const auto card = cards->GetCardByID(leader->CardID))
            ids.first = bundles->GetMovedSpriteData(card->LeaderPictureBust()).BundleId;
    if (_opponent && _opponent->Commander)
        if (const auto card = cards->GetCardByID(_opponent->Commander->CardID))
            ids.second = bundles->GetMovedSpriteData(card->LeaderPictureBustFlipped()).BundleId;
    return ids;
}

void PvPSceneController::OnAutoFight() {
    if (!_opponent || !CheckStaminaBeforeFight("auto_battle")) return;
    if (IncompleteDeckPopup::ShowIfDeckIsIncomplete()) return;
    PVPMultiAutoBattlePopup* popup = LoadPopup<PVPMultiAutoBattlePopup>();
    if (!popup) return;
    const PlayerManager* player = Managers::Player();
    // At least 1 here, as the check above has passed. With 7 stamina the popup gets 7 for both
    // numbers.
    const int stamina = player ? player->Stamina() : 0;
    popup->Init("icon_pvp", stamina, stamina);
    // Battles fought in the popup can change the streak, the quests and the rank, so these are
    // brought up to date once it is done.
    popup->OnAfterBattling.AddListener(*this, [this] {
        StartCoroutine(OnAfterAutoBattle());
        CheckSFCRankUp();
    });
    popup->Show();
}

// Quests finished during the battles are shown first. Automatic showing is turned on after that,
// so the two do not overlap.
engine::Routine PvPSceneController::OnAfterAutoBattle() {
    TouchEnabled(true);
    RefreshWinStreak();
    AchievementManager* quests = Managers::Achievement();
    engine::RoutineHandle step = StartCoroutine(quests ? quests->ShowCompletedAchievements() : Nothing());
    co_yield step;
    if (quests) quests->SetAutoShowCompleted(true);
}

// Asks for confirmation once per session and refreshes straight away after that. The price is
// checked before either path, so a player with too few coins gets the message and no question.
void PvPSceneController::OnRefresh() {
    if (!_opponent) return;
    PlayerManager* player = Managers::Player();
    if (!player) return;
    // Having exactly the price is enough: at a cost of 200, a player with 199 coins is turned away
    // and one with 200 is not.
    if (player->SoftCurrency() < _opponent->RefreshCost) {
        if (PopupManager* popups = Managers::Popup())
            popups->Message(LocalizationUtil::LocalizeMessage("Not Enough Coins Refresh Message"), {}, {}, 4.0f, 0.0f,
                            600.0f, 208.0f);
        return;
    }
    if (player->SessionEventExists(kRefreshConfirmedEvent)) {
        RefreshOpponent();
        return;
    }
    CallToActionPopup* confirm = LoadPopup<CallToActionPopup>();
    if (!confirm) return;
    std::string text = LocalizationUtil::LocalizeUI(
        "Refresh your opponent and change which hero tokens drop from arena for {x} Coins?");
    // Replaces the three characters of {x}, so a cost of 250 reads "for 250 Coins?". A translation
    // without the placeholder is shown as it is.
    if (const auto at = text.find("{x}"); at != std::string::npos)
        text.replace(at, 3, std::to_string(_opponent->RefreshCost));
    confirm->Init(LocalizationUtil::LocalizeMessage("Refresh Opponent"), text, LocalizationUtil::LocalizeUI("Refresh"),
                  "", "SoftCurrencyIconLarge", false, false, "", true);
    const engine::LifetimeWatch alive = Watch();
    // The consent is recorded even if the screen has gone by then, but the refresh itself needs
    // the screen alive.
    confirm->setOnAction([this, alive](CallToActionPopup&) {
        if (PlayerManager* owner = Managers::Player()) owner->SessionEventAdd(kRefreshConfirmedEvent, true);
        if (alive.Alive()) RefreshOpponent();
    });
    confirm->Show();
}

void PvPSceneController::RefreshOpponent() {
    ArenaManager* arena = Managers::Arena();
    if (!arena || !_opponent) return;
    if (AudioManager* audio = Managers::Audio()) audio->PlaySound("PvP/quobbly_refresh_opponent");
    TouchEnabled(false);
    // The update message would otherwise draw the new opponent at once, before the island has
    // swung away. AnimateOpponentUpdate draws it during the swap instead and starts listening
    // again at the end.
    StopListeningForOpponent();
    const engine::LifetimeWatch alive = Watch();
    const bool sent = arena->RefreshArenaOpponent([this, alive](RefreshArenaOpponentResponse& reply) {
        if (!alive.Alive()) return;
        if (Succeeded(reply)) {
            StartCoroutine(AnimateOpponentUpdate());
            return;
        }
        TouchEnabled(true);
        ListenForOpponent();
    });
    // A request that was not sent is undone here, in the same way as a failed reply. Without this
    // the screen would stay locked and deaf to new opponents.
    if (!sent) {
        TouchEnabled(true);
        ListenForOpponent();
    }
}

// The redraw is handed to the swap as a callback, so the swap decides when the new opponent
// appears. Touch and the listener come back after the swing is over.
engine::Routine PvPSceneController::AnimateOpponentUpdate() {
    TouchEnabled(false);
    engine::RoutineHandle swap = StartCoroutine(SwapOpponentIsland(_oppIsland, kIslandSwing, [this] { OnOpponentUpdate(); }));
    co_yield swap;
    TouchEnabled(true);
    ListenForOpponent();
}

// Leaves touch off when it ends, because StartRoutine is the one that turns it on. The wait equals
// the length of the background tween.
engine::Routine PvPSceneController::ScreenTransitionIn() {
    TouchEnabled(false);
    if (_islandAnimator) _islandAnimator->Play("In");
    if (_background) {
        auto grow = engine::TweenTo::LocalScale(_background->transform(), {1, 1, 1}, 0.6, engine::Ease::InOutQuad);
        grow->SetTarget(*_background);
        grow->Play();
    }
    engine::WaitForSeconds wait(0.6);
    co_yield wait;
}

engine::Routine PvPSceneController::ScreenTransitionOut() {
    TouchEnabled(false);
    // On the way to combat the versus popup is up, so the exit animation is skipped and the
    // routine ends at once. Touch has been turned off by then in either case.
    if (_isNavigatingToCombat) co_return;
    if (_islandAnimator) _islandAnimator->Play("Out");
    if (_background) {
        auto shrink = engine::TweenTo::LocalScale(_background->transform(),
                                                  {kBackgroundStartScale, kBackgroundStartScale, kBackgroundStartScale},
                                                  0.6, engine::Ease::InOutQuad);
        shrink->SetTarget(*_background);
        shrink->Play();
    }
    if (_opponentPanel) {
        // Moves the panel down by kPanelDrop + 0.5, the same distance as the first upward move of
        // the entrance.
        auto drop = engine::TweenTo::LocalPosition(_opponentPanel->transform(), engine::Axis::Y, -(kPanelDrop + 0.5f),
                                                   0.25, engine::Ease::InQuad);
        drop->SetRelative(true);
        drop->SetTarget(*_opponentPanel);
        drop->Play();
    }
    // Lasts as long as the background tween of 0.6 seconds, the longest tween here. The panel's
    // drop takes 0.25 and is over by then.
    engine::WaitForSeconds wait(0.6);
    co_yield wait;
}

void PvPSceneController::ShowPlayerProfilePopup() {
    if (PlayerProfilePopup* profile = LoadPopup<PlayerProfilePopup>()) {
        // Passes 0 in the place where the opponent's info button passes a user id.
        profile->Init(0);
        profile->Show();
    }
}

// Reuses the popup kept since Awake. The tab is chosen after Show, and if the popup could not be
// loaded nothing opens.
void PvPSceneController::ShowLeaderboardPopup(int tab) {
    if (!_leaderboardPopup) return;
    _leaderboardPopup->Init(true);
    _leaderboardPopup->Show();
    _leaderboardPopup->ShowTab(tab);
}

void PvPSceneController::ShowQuestsPopup() {
    if (AchievementManager* quests = Managers::Achievement()) quests->ShowQuestsPopup(-1);
}

void PvPSceneController::ShowWinStreakPopup() {
    if (WinStreakPopup* popup = LoadPopup<WinStreakPopup>()) {
        popup->Init();
        popup->Show();
    }
}

void PvPSceneController::ShowInventoryPopup() {
    if (ItemsPopup* popup = LoadPopup<ItemsPopup>()) {
        popup->Init();
        popup->Show();
    }
}

// Serves both the button on the screen and the BACK_BUTTON_PRESSED message.
void PvPSceneController::GoBack() {
    Navigate(TScreen::Home);
}

namespace {

// A static inside a function is created on first use, so SetLeaderSelect can be called early, even
// while other globals are still being set up.
PvPSceneController::LeaderSelectLoader& LeaderSelectLoad() {
    static PvPSceneController::LeaderSelectLoader loader;
    return loader;
}

PvPSceneController::LeaderSelector& LeaderSelect() {
    static PvPSceneController::LeaderSelector selector;
    return selector;
}

}  // namespace

// Lets other code supply the leader popup and the selection, so this file does not depend on them.
// The pair is shared by every instance and outlives the scene. While they are empty, the tutorial
// steps that need them do nothing.
void PvPSceneController::SetLeaderSelect(LeaderSelectLoader loader, LeaderSelector selector) {
    LeaderSelectLoad() = std::move(loader);
    LeaderSelect() = std::move(selector);
}

// Acts on the names listed here and ignores others. The steps that open a popup raise their event
// after it has been shown, so the tutorial goes on only once there is something to point at.
void PvPSceneController::OnTutorialAction(Quobbly::Data::TutorialAction action) {
    const std::string name = action.Name();
    if (name == "openPlayerProfile") {
        PlayerProfilePopup* profile = LoadPopup<PlayerProfilePopup>();
        if (!profile) return;
        profile->Init(0);
        profile->setOnAfterShow([](Popup&) { RaiseTutorialEvent("playerProfileOpened"); });
        StartCoroutine(ShowAfter(engine::Handle<Popup>(profile), 0.5));
    } else if (name == "openLeaderSelect") {
        Popup* leaders = LeaderSelectLoad() ? LeaderSelectLoad()() : nullptr;
        if (!leaders) return;
        // Remembered for the later selectNewlyUnlockedLeader step, which works on this same popup
        // and does nothing if it has gone.
        _leaderSelectPopupForTutorial = leaders;
        leaders->setOnAfterShow([](Popup&) { RaiseTutorialEvent("leaderSelectOpened"); });
        leaders->Show();
    } else if (name == "selectNewlyUnlockedLeader") {
        if (_leaderSelectPopupForTutorial && LeaderSelect()) LeaderSelect()(*_leaderSelectPopupForTutorial, 1);
    } else if (name == "highlightBattleRewards" || name == "unhighlightBattleRewards") {
        // Only the earlier highlight stops: the start routine and the countdown go on.
        highlightRoutine_.Stop();
        const bool highlight = name == "highlightBattleRewards";
        // A highlight scales the reward panel to 1.2 and lifts it to y 0. The end of it returns to
        // scale 1 and y -1.9, the values the scene was built with.
        highlightRoutine_ = StartCoroutine(HighlightBattleRewards(highlight ? 1.2f : 1.0f, highlight ? 0.0f : -1.9f));
    }
}

engine::Routine PvPSceneController::HighlightBattleRewards(float scale, float y) {
    if (AudioManager* audio = Managers::Audio()) audio->PlaySound("UI/quobbly_swipe");
    if (_rewardPanel) {
        // Stopping the routine does not stop tweens it has already started, so an unfinished move
        // is stopped here before the new one begins.
        engine::Tween::StopAll(*_rewardPanel);
        auto grow = engine::TweenTo::LocalScale(_rewardPanel->transform(), {scale, scale, scale}, 0.25,
                                                engine::Ease::InOutQuad);
        grow->SetTarget(*_rewardPanel);
        grow->Play();
        // Not relative, unlike the moves of the opponent panel: y is the final height, so a
        // highlight cut short still ends in the right place.
        auto move = engine::TweenTo::LocalPosition(_rewardPanel->transform(), engine::Axis::Y, y, 0.25,
                                                   engine::Ease::InOutQuad);
        move->SetTarget(*_rewardPanel);
        move->Play();
    }
    engine::WaitForSeconds wait(0.25);
    co_yield wait;
}

// Catches up on what the arrival left out or held back during a tutorial: touch, a lost streak and
// the completed quests. The quests run as their own routine and nothing waits for them.
void PvPSceneController::EndTutorial() {
    TouchEnabled(true);
    if (RefreshWinStreak()) ClearWinStreak();
    if (AchievementManager* quests = Managers::Achievement()) StartCoroutine(quests->ShowCompletedAchievements());
}
