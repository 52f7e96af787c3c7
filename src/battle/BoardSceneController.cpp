/*
 * Sets up a battle scene and runs its turns phase by phase. Waking subscribes to the messages,
 * Start takes the battle record and builds the leaders before the board that shows them, and the
 * first SCREEN_LOADED message starts the loop. The loop runs one phase routine at a time and picks
 * the next by _currentPhase, which is therefore the one place to change the battle's course. Sides
 * are worked out from the record: the host may be attacker or defender, and the player may or may
 * not be the host.
 */
#include "battle/BoardSceneController.h"

#include "assets/SpriteManager.h"
#include "battle/BoardView.h"
#include "battle/CombatManager.h"
#include "battle/CombatNeighbours.h"
#include "core/AccountPrefs.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "core/VyxDebug.h"
#include "engine/CameraAnchor.h"
#include "engine/GameObject.h"
#include "records/ServiceCombatCardMapData.h"
#include "records/ServiceCombatData.h"
#include "records/ServiceCombatTurnData.h"
#include "records/ServiceEventData.h"
#include "records/TutorialStepData.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

void BoardSceneController::Awake() {
    // The flag lives in the player manager and outlasts the scene, so it is cleared both here and
    // in OnDestroy.
    if (PlayerManager* player = Managers::Player()) player->SkipCombatActions = false;
    Subscribe();
}

void BoardSceneController::Subscribe() {
    Messenger::AddListener("SCREEN_LOADED", this, &BoardSceneController::OnScreenLoaded);
    Messenger::AddListener("COMBAT_CARD_SELECTED", this, &BoardSceneController::OnCardSelected);
    Messenger::AddListener("COMBAT_CARD_UNSELECTED", this, &BoardSceneController::OnComboReset);
    Messenger::AddListener("COMBAT_CARD_PICKED", this, &BoardSceneController::OnCardPicked);
    Messenger::AddListener("COMBAT_COMBO_SELECTED", this, &BoardSceneController::OnComboSelected);
    Messenger::AddListener("COMBAT_CARD_PLAY", this, &BoardSceneController::OnCardPlay);
    Messenger::AddListener("TUTORIAL_ACTION", this, &BoardSceneController::OnTutorialAction);
    SubscribeControls();
}

void BoardSceneController::Start() {
    if (engine::GameObject* board = engine::GameObject::FindByPath(std::string("/") + kBoardObject))
        boardView = board->GetComponent<BoardView>();
    WireControls();
    CombatManager* combat = Managers::Combat();
    if (combat && combat->PrevBattleData) {
        combat->ResumePreviousBattle();
        isResumeBattle = true;
    }
    // Read after the resume, so the scene shows whatever battle the resume has left there.
    _combatData = combat ? combat->CombatData : nullptr;
    if (!_combatData || !boardView) {
        SLog::Combat::Error("BoardSceneController | Start | no battle to show");
        LeaveBattle();
        return;
    }
    BuildEntities();
    if (ICombatQuests* quests = ICombatQuests::Current()) quests->SetProgressCheckpointForAllAchievements();
    InitializeBoard();
}

// Commanders and levels are recorded by attacker and defender, so they swap with the player's
// side; maximum health is recorded by player and enemy and does not. A defending player gets
// DefendCommanderID with PlayerMaxHealth.
void BoardSceneController::BuildEntities() {
    const bool attacker = PlayerIsAttacker();
    const ServiceCombatData& record = *_combatData;
    const PlayerManager* player = Managers::Player();
    PlayerEntity = std::make_shared<ServiceCombatCardMapData>(
        PlayerUID(), attacker ? record.AttackCommanderID : record.DefendCommanderID,
        attacker ? record.AttackCommanderLevel : record.DefendCommanderLevel, record.PlayerMaxHealth,
        player ? player->PlayerName() : std::string());
    OpponentEntity = std::make_shared<ServiceCombatCardMapData>(
        OpponentUID(), attacker ? record.DefendCommanderID : record.AttackCommanderID,
        attacker ? record.DefendCommanderLevel : record.AttackCommanderLevel, record.EnemyMaxHealth,
        record.EnemyName);
    PlayerHand.clear();
    PlayerBoard.clear();
    OpponentBoard.clear();
    _boardSlots.clear();
    _entities.clear();
    AddEntity(PlayerEntity);
    AddEntity(OpponentEntity);
    // The battleground and the hero squad are no cards, but they get entries with card 0 and level
    // 0 so that a lookup by their uid finds something.
    AddEntity(std::make_shared<ServiceCombatCardMapData>(BoardView::kBattlegroundUID, 0, 0));
    AddEntity(std::make_shared<ServiceCombatCardMapData>(BoardView::kHeroSquadUID, 0, 0));
}

void BoardSceneController::InitializeBoard() {
    const ServiceCombatData& record = *_combatData;
    const bool attacker = PlayerIsAttacker();
    std::shared_ptr<const Quobbly::Data::Campaign> campaign;
    const int type = record.BattleType;
    // Only a battle with a mission, and of none of these three types, looks up a campaign; the
    // others hand the board a null one.
    if (record.MissionID && type != ServiceCombatData::BATTLE_CHALLENGE &&
        type != ServiceCombatData::BATTLE_GUILD_WAR && type != ServiceCombatData::BATTLE_GUILD_SIEGE) {
        if (const ICombatMissions* missions = ICombatMissions::Current())
            campaign = missions->UnlockedMissionCampaign(*record.MissionID);
    }
    boardView->Initialize(PlayerEntity, OpponentEntity,
                          attacker ? record.AttackerDeckSize : record.DefenderDeckSize, campaign,
                          _combatData);
    boardView->SetHandEnabled(false);
    boardView->updateBGEffects(record.BattlegroundEffects);
    if (isResumeBattle) {
        for (const EntityPtr& leader : {PlayerEntity, OpponentEntity}) {
            // Current health is recorded by side, unlike the maximum, so the uid picks the field:
            // -1 takes AttackerHealth, any other leader DefenderHealth.
            const bool attackerSide = (leader->CardUID == -1);
            const int health = attackerSide ? record.AttackerHealth : record.DefenderHealth;
            boardView->UpdateCardStatus({ServiceCombatStatusData(leader->CardUID, "health", health, "")},
                                        leader->CardUID);
        }
    }
    boardView->DisableSkipButton(true);
    if (record.TerrainBundleID > 0) StartCoroutine(PreloadBundle(record.TerrainBundleID));
    const IHeroSquadEvents* events = IHeroSquadEvents::Current();
    const IHeroSquadUnlock* heroes = IHeroSquadUnlock::Current();
    // The button needs all of these at once: a running event, an unlocked squad and the record's
    // own flag. A service that is not there counts as a no.
    const bool squadBonus = events && events->CurrentHeroSquadEvent() && heroes &&
                            heroes->IsSquadUnlocked() && record.HeroSquadBonusActive;
    boardView->DisableHeroSquadButton(!squadBonus);
    // Without a positive EnemyID there is no opponent to look up, so the icon is hidden and its
    // button is dead.
    const bool playerOpponent = record.EnemyID > 0;
    if (OpponentInfoIcon) OpponentInfoIcon->SetActive(playerOpponent);
    if (OpponentInfoButton) OpponentInfoButton->SetInteractable(playerOpponent);
}

void BoardSceneController::OnDestroy() {
    // The last turn's bundles (or a one-turn battle's terrain) are given back, so that the next
    // unload can free them.
    ReleasePreloadedBundles(true);
    // The board and the managers are each tested, since they may be gone before this scene is torn
    // down.
    if (boardView) boardView->skipActions = false;
    if (PlayerManager* player = Managers::Player()) player->SkipCombatActions = false;
    if (SpriteManager* sprites = Managers::Sprite()) {
        for (const char* sheet : kSpriteSheets) sprites->UnloadSpriteSheet(sheet);
    }
}

void BoardSceneController::OnScreenLoaded() {
    // One loop per scene, whatever loads after it.
    if (started_) return;
    started_ = true;
    if (ICombatQuests* quests = ICombatQuests::Current()) quests->SetAutoShowCompleted(false);
    Messenger::Broadcast("SCENE_READY");
    StartRoutine();
    // The phase loop stands still while a popup is open, so one left over from before would hold
    // up the first phase.
    if (PopupManager* popups = Managers::Popup(); popups && popups->popupIsOpen()) popups->HideTopPopup();
    if (LeftCameraAnchor) LeftCameraAnchor->AnchorOffsetPixels = {0, 0};
}

void BoardSceneController::StartRoutine() {
    // Touch stays off if there is no battle record, because StartCombat then returns before
    // turning it on.
    setTouchEnabled(false);
    StartCombat();
}

void BoardSceneController::StartCombat() {
    if (!_combatData) return;
    _currentPhase = TCombatPhase::Init;
    const auto& turns = _combatData->Turns;
    // A resumed battle starts at its stored turn. Otherwise the first listed turn's own number is
    // used, which need not be 1, or 0 for an empty list.
    _currentTurn =
        _combatData->resumeTurn > 0 ? _combatData->resumeTurn : (turns.empty() ? 0 : turns.front()->Turn);
    const ICombatTutorial* tutorial = ICombatTutorial::Current();
    // During an active tutorial touch is left off here.
    if (!(tutorial && tutorial->IsActive())) setTouchEnabled(true);
    StartCoroutine(RunPhaseLoop());
}

// Popups, the pause and the board's readiness are looked at only between phases, so a popup opened
// in the middle of one does not interrupt it.
engine::Routine BoardSceneController::RunPhaseLoop() {
    _paused = false;
    while (_currentPhase != TCombatPhase::Exit) {
        const PopupManager* popups = Managers::Popup();
        const bool popupOpen = popups && popups->popupIsOpen();
        if (popupOpen || _paused || !boardView || !boardView->isReady()) {
            // Waits a frame before looking again; without the yield the loop would never give
            // control back and the game would hang.
            co_yield nullptr;
            continue;
        }
        co_yield DoCurrentPhase();
    }
}

// Runs the current phase to its end but does not itself move on: unless _currentPhase changes
// meanwhile, the loop runs the same phase again.
engine::Routine BoardSceneController::DoCurrentPhase() {
    if (surrendered) {
        // Surrender overrides whatever phase was due. Setting the phase as well makes a later
        // NextPhase lead to Exit rather than back into the turn.
        _currentPhase = TCombatPhase::Outcome;
        co_yield DoPhaseOutcome();
        co_return;
    }
    switch (_currentPhase) {
        case TCombatPhase::Init:
            co_yield DoPhaseInit();
            break;
        case TCombatPhase::Begin:
            co_yield DoPhaseBegin();
            break;
        case TCombatPhase::Draw:
            co_yield DoPhaseDraw();
            break;
        case TCombatPhase::Prompt:
            co_yield DoPhasePrompt();
            break;
        case TCombatPhase::Play:
            co_yield DoPhasePlay();
            break;
        case TCombatPhase::Action:
            co_yield DoPhaseAction();
            break;
        case TCombatPhase::End:
            co_yield DoPhaseEnd();
            break;
        case TCombatPhase::Outcome:
            co_yield DoPhaseOutcome();
            break;
        case TCombatPhase::Exit:
            break;
    }
}

void BoardSceneController::NextPhase() {
    // Indexed by the phase's own number, so the table must keep the enum's order. End leads back
    // to Begin for another turn. Outcome is no entry's successor, so it has to be set directly.
    static constexpr TCombatPhase kNext[] = {TCombatPhase::Begin, TCombatPhase::Draw,   TCombatPhase::Prompt,
                                             TCombatPhase::Play,  TCombatPhase::Action, TCombatPhase::End,
                                             TCombatPhase::Begin, TCombatPhase::Exit,   TCombatPhase::Exit};
    _currentPhase = kNext[static_cast<int>(_currentPhase)];
    _currentPhaseIndex = 0;
}

void BoardSceneController::LeaveBattle() {
    // Makes the loop stop at its next test; a phase already running still goes on until it
    // returns.
    _currentPhase = TCombatPhase::Exit;
    LoadNextScreenScene();
}

bool BoardSceneController::PlayerIsHost() const {
    // The record holds a number and the account a string, so the two are compared as text.
    return _combatData && std::to_string(_combatData->HostID) == AccountPrefs::UserID();
}

bool BoardSceneController::PlayerIsAttacker() const {
    // True when the player hosts an attacking host, and also when neither holds: against a
    // defending host the guest attacks. Without a record the answer is false.
    return _combatData && PlayerIsHost() == _combatData->HostIsAttacker;
}

bool BoardSceneController::IsPlayerTurn() const {
    // Odd turns belong to the attacker, so on turn 3 an attacking player moves and a defending one
    // waits.
    const bool attackerTurn = _currentTurn % 2 != 0;
    return attackerTurn == PlayerIsAttacker();
}

// Turn numbers are turned into list positions by taking off the first one, which relies on their
// running without gaps: in a list starting at 5, turn 6 is at index 1. Outside the list the
// assertion reports the numbers and the result is null.
BoardSceneController::TurnPtr BoardSceneController::CurrentTurn() const {
    if (!_combatData) return nullptr;
    const auto& turns = _combatData->Turns;
    const int first = turns.empty() ? 0 : turns.front()->Turn;
    const int index = turns.empty() ? _currentTurn : _currentTurn - first;
    const bool inside = index >= 0 && index < static_cast<int>(turns.size());
    VyxDebug::Assert(inside, "TurnIndex={0} vs CombatTurns.Count={1}; TurnNumber={2}", index, turns.size(),
                     first);
    return inside ? turns[static_cast<std::size_t>(index)] : nullptr;
}

// A null result means that the battle is already being left, so the caller should stop there.
BoardSceneController::TurnPtr BoardSceneController::TurnOrLeave() {
    TurnPtr turn = CurrentTurn();
    if (!turn) LeaveBattle();
    return turn;
}

BoardSceneController::TurnPtr BoardSceneController::LastTurn() const {
    return _combatData && !_combatData->Turns.empty() ? _combatData->Turns.back() : nullptr;
}

bool BoardSceneController::IsLastTurn(const TurnPtr& turn) const {
    // Compares pointers, so a copy of the last turn does not count. The null test matters with an
    // empty list, where LastTurn is null too and would match.
    return turn && turn == LastTurn();
}

bool BoardSceneController::touchEnabled() const {
    const ScreenManager* screens = Managers::Screen();
    // Without a screen manager touch counts as off.
    return screens && screens->TouchEnabled();
}

void BoardSceneController::setTouchEnabled(bool enabled) {
    if (ScreenManager* screens = Managers::Screen()) screens->TouchEnabled(enabled);
}

BoardSceneController::EntityPtr BoardSceneController::Entity(int uid) const {
    // Uses find because operator[] would add an empty entry for an unknown uid.
    const auto it = _entities.find(uid);
    return it != _entities.end() ? it->second : nullptr;
}

void BoardSceneController::AddEntity(const EntityPtr& entity) {
    // The uid is the key, so a second entity with the same one replaces the first. The entity must
    // not be null.
    _entities[entity->CardUID] = entity;
}
