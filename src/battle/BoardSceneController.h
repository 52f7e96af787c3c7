#pragma once
// The combat screen's controller. It turns the battle manager's record into the battle's entities
// and runs the phase loop, a frame-stepped routine that plays the record back turn by turn, phase
// by phase, through the board view. When the record stops on the player's turn the loop pauses in
// the play phase with the hand enabled (or the autopilot plays the server's suggestion); the play
// goes to the server through the battle manager and the extended record of the reply resumes the
// loop on the same turn. No phase runs while a popup is open, the loop is paused or the board is
// busy. The outcome phase hands the record to the results flow, then leaves for the screen the
// battle returns to or fights the next battle of the same kind on a reloaded board.
#include <array>
#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiButton.h"
#include "ui/TScreenNames.h"

namespace Quobbly::Data {
class TutorialAction;
}
namespace engine {
class CameraAnchor;
class Toggle;
}
class BoardView;
class CallToActionPopup;
class LeaderInfoPopup;
class LoadingPopup;
class Popup;
class PlayCardResponse;
class ServiceCombatBattlegroundEffectData;
class ServiceCombatCardMapData;
class ServiceCombatData;
class ServiceCombatTurnData;
class ServiceRewardData;

class BoardSceneController : public engine::Component {
  public:
    enum class TCombatPhase { Init = 0, Begin, Draw, Prompt, Play, Action, End, Outcome, Exit };
    using EntityPtr = std::shared_ptr<ServiceCombatCardMapData>;
    using TurnPtr = std::shared_ptr<const ServiceCombatTurnData>;

    // The scene object whose view the controller drives.
    static constexpr const char* kBoardObject = "board";
    // The built-in sprite sheets of the battle, unloaded when the scene goes.
    static constexpr std::array<const char*, 2> kSpriteSheets = {"UI_Battle1", "Characters1"};

    engine::Handle<BoardView> boardView;
    // Scene references: the opponent's profile button with its icon (only against a player), and
    // the left edge's anchor.
    engine::Handle<engine::Button> OpponentInfoButton;
    engine::Handle<engine::GameObject> OpponentInfoIcon;
    engine::Handle<engine::CameraAnchor> LeftCameraAnchor;
    std::shared_ptr<ServiceCombatData> _combatData;
    int _currentTurn = 0;
    TCombatPhase _currentPhase = TCombatPhase::Init;
    // In the action phase, the next action of the turn.
    int _currentPhaseIndex = 0;
    bool _paused = false;
    EntityPtr PlayerEntity;
    EntityPtr OpponentEntity;
    // Every card dealt to the player in this battle; it only grows.
    std::vector<EntityPtr> PlayerHand;
    std::vector<EntityPtr> PlayerBoard;
    std::vector<EntityPtr> OpponentBoard;
    // The partner chosen by the auto-combo; 0 for none.
    int AutoPlayCardUID = 0;
    bool isResumeBattle = false;
    bool surrendered = false;

    // The leaders, the cards seen so far and the pseudo-entities 0 and -100, by uid.
    const std::map<int, EntityPtr>& Entities() const { return _entities; }

    // The record's host, written in decimal, is the signed-in user.
    bool PlayerIsHost() const;
    bool PlayerIsAttacker() const;
    int PlayerUID() const { return PlayerIsAttacker() ? -1 : -2; }
    int OpponentUID() const { return PlayerIsAttacker() ? -2 : -1; }
    // The attacker plays the odd-numbered turns.
    bool IsPlayerTurn() const;
    std::vector<EntityPtr>& CurrentPlayerBoard() { return IsPlayerTurn() ? PlayerBoard : OpponentBoard; }
    // The record's turn numbered _currentTurn, counted from the first turn's number; none (asserted)
    // outside the record.
    TurnPtr CurrentTurn() const;
    TurnPtr LastTurn() const;
    bool touchEnabled() const;
    void setTouchEnabled(bool enabled);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnScreenLoaded();
    void StartRoutine();
    void StartCombat();
    engine::Routine RunPhaseLoop();
    engine::Routine DoCurrentPhase();
    void NextPhase();
    void StartPhaseLoop() { _paused = false; }
    void PausePhaseLoop() { _paused = true; }

    engine::Routine DoPhaseInit();
    engine::Routine DoPhaseBegin();
    engine::Routine DoPhaseDraw();
    engine::Routine DoPhasePrompt();
    engine::Routine DoPhasePlay();
    engine::Routine DoPhaseAction();
    engine::Routine DoPhaseEnd();
    engine::Routine DoPhaseOutcome();

    // Leaving the battle and the next battle on the same board.
    using ScreenParameters = std::map<std::string, std::string>;
    struct NextScreen {
        TScreen screen = TScreen::Map;
        std::shared_ptr<ScreenParameters> parameters;
    };
    // What a follow-up suggestion depends on besides the battle.
    struct SuggestionSituation {
        int level = 0;
        int energy = 0;
        int stamina = 0;
        int coins = 0;
        int minimumItemCost = INT_MAX;
        // A research slot is free and a research can be started.
        bool researchPossible = false;
        std::function<bool(int)> questActive;
        // The run marker of a suggestion already made in this run.
        std::function<bool(const std::string&)> suggestedBefore;
    };
    // The screen the battle returns to and the parameters it hands over.
    NextScreen ChooseNextScreen() const;
    // Leaves the battle scene for that screen.
    void LoadNextScreenScene();
    // The follow-up suggestion's name; none when nothing is suggested.
    static std::optional<std::string> PostBattleSuggestion(bool won, const ServiceRewardData& reward,
                                                           bool againstPlayer, bool surrendered,
                                                           const SuggestionSituation& situation);
    std::optional<std::string> PostBattleSuggestion(bool won, const ServiceRewardData& reward,
                                                    bool againstPlayer, bool surrendered) const;
    // The player's situation as the managers hold it now.
    static SuggestionSituation CurrentSituation();
    // Arena, guild war and siege battles have a next battle; a challenge only while its event is
    // active.
    bool HasNextBattle() const;
    // Asks for the next battle of the same kind and reloads the combat screen with it; a refusal,
    // or nothing to ask, leaves the battle.
    void ReloadBoard();

    void OnCardSelected(int cardUID);
    void OnComboReset() { AutoPlayCardUID = 0; }
    void OnCardPicked(int cardUID);
    void OnComboSelected(int uid1, int uid2);
    void OnCardPlay(int uid1, int uid2, bool autoplay);
    // The server's suggestion ("auto_play"): its first two entries, a missing second as 0.
    void AutoPlay();
    // A reply to a play, a skip or a surrender.
    void OnPlayCardResponse(PlayCardResponse& response);
    // An extended record: the entities already held keep their objects and take the new stats.
    void OnUpdateCombat(std::shared_ptr<ServiceCombatData> combatData);

    // Preloading and resume.
    // The bundles this controller preloaded and has not released yet, one reference each.
    std::vector<int> _preloadedBundleIDs;
    // Loads one bundle in the foreground unless the id is 0 or less or it is loaded already.
    engine::Routine PreloadBundle(int bundleID);
    // Releases the previous turn's bundles, then loads those of the current turn's draws and plays
    // and of the combos on offer, one after another.
    engine::Routine Preload();
    // A resumed battle's board from its snapshot: both sides' field cards with their statuses, all
    // active, then the player's hand.
    engine::Routine ResumeBattleAddCards();
    engine::Routine ResumeBattleDrawCards();

    void OnTutorialAction(const Quobbly::Data::TutorialAction& action);
    // A tap on an icon of the battleground-effect strip: the effect's description as a notice.
    void touchBattlegroundEffect(std::shared_ptr<ServiceCombatBattlegroundEffectData> effect);

  private:
    struct Selection {
        std::vector<int> combinable;
        std::vector<int> unlearned;
        std::vector<int> invalid;
    };

    void BuildEntities();
    void InitializeBoard();
    EntityPtr Entity(int uid) const;
    void AddEntity(const EntityPtr& entity);
    // The entity held under the uid, else the record's card entered as a new one; none (logged)
    // when the card map lacks it.
    EntityPtr HeldOrNewEntity(int uid, const char* phase);
    bool IsLastTurn(const TurnPtr& turn) const;
    // The current turn; without it the battle is left.
    TurnPtr TurnOrLeave();
    Selection ClassifyHand(int cardUID) const;
    void EnableHandForPlay();
    // A record that cannot go on: the battle is left at once.
    void LeaveBattle();
    void Subscribe();

    // Preloading and resume.
    // The bundle of a record card's picture after the sprite moves; 0 when the card map lacks it.
    int PictureBundleID(int cardUID) const;
    // One reference on each preloaded bundle. After a screen change only the counts that the
    // change kept (persistent and kept bundles) are still there to give back.
    void ReleasePreloadedBundles(bool afterScreenChange = false);
    // One side's field cards of the snapshot onto its board, each shown at its position; their uids
    // are added to the caller's list to activate.
    engine::Routine ResumeBattleAddSide(bool attackerSide, std::vector<int>* activate);

    std::map<int, EntityPtr> _entities;
    bool started_ = false;

    // --- The battle's buttons, the popups opened from the board and the tutorial's verbs
    // (BoardSceneControllerControls.cpp) ---
  public:
    // The three tutorials that explain card rarities; finishing one finishes the set.
    static constexpr int RARITY_TUTORIAL_1_ID = 900;
    static constexpr int RARITY_TUTORIAL_2_ID = 901;
    static constexpr int RARITY_TUTORIAL_3_ID = 902;

    // Scene references: the popups' templates (empty: each popup's own), the leader popup placed
    // in the scene and the options button.
    std::string CallToActionPopupPrefab;
    std::string OptionsPopupPrefab;
    std::string HeroSquadBattlePopupPrefab;
    engine::Handle<::LeaderInfoPopup> LeaderInfoPopup;
    engine::Handle<engine::Button> OptionsButton;
    // Loaded on first use and kept for the scene.
    engine::Handle<Popup> _heroSquadBattlePopup;

    void toggleAutoPilot(engine::Toggle& toggle);
    void toggleTurboBattle(engine::Toggle& toggle);
    void toggleBattleSpeed();
    void OnBattleSpeedUpdated();
    void skipTurn();
    void ShowSurrenderPopup();
    void ShowOptionsPopup();
    // The tapped item's object tells the side: "PlayerPortrait" is the player's.
    void ShowLeaderInfoPopup(engine::GameObject& item);
    void ShowSquadPopup();
    void ShowOpponentProfile();
    void EndTutorial();

  private:
    // While the tutorial missions run below the speed unlock level the speed, skip, autopilot and
    // turbo controls refuse with a notice.
    bool ControlsLocked() const;
    void ShowLockedMessage() const;
    void OnSurrenderConfirmed(CallToActionPopup& popup);
    void OnForfeitResponse(PlayCardResponse& response);
    void OnSkipResponse(PlayCardResponse& response);
    // The options and squad popups hand the loop back when they hide.
    void ResumeAfterPopup();
    void SubscribeControls();
    void WireControls();
    engine::Routine TutorialSelectCard(int uid);
    engine::Routine TutorialDragCard(int uid);

    engine::Handle<LoadingPopup> surrenderLoading_;

    // --- Plays that do not land and the board's slots (BoardSceneControllerSlots.cpp) ---
  public:
    // The card joins its side of the board in the play's slot (-1: the side's first free slot);
    // a card of that side already in the slot leaves the side, as it leaves the board (a
    // battlefield combo absorbed it).
    void PlaceOnBoard(std::vector<EntityPtr>& side, const EntityPtr& card, int position);

  private:
    // The refused play's cards go back to the hand and the player plays again.
    engine::Routine TakeBackRefusedPlay();
    // The player's play has gone to the server and its reply has not come.
    bool playAwaitingReply_ = false;
    void LeaveBoard(int uid) { _boardSlots.erase(uid); }

    // The slot of every card on the board, by uid.
    std::map<int, int> _boardSlots;
};
