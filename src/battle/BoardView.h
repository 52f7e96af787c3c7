#pragma once
// The battle board as the scene controller drives it: the two leaders, the player's hand, the two
// rows of cards on the board, the deck counters and the battle buttons. It holds no battle rules:
// the controller tells it what to show and the view reports the player's choices on the event
// bus. The uid registry names the object that stands for every uid a battle action can name
// (cards, both leaders, 0 for the battleground effects, -100 for the hero squad). Board routines
// that the phase loop must wait for raise the animation counter while they run; "VIEW_READY" is
// broadcast when it drops from 1 to 0. Card objects come from the board's pool and go back to it.
// Card actions play through the combat animator.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SpriteKinds.h"
#include "engine/Tween.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiScrollArea.h"
#include "engine/UiSpriteView.h"
#include "engine/UiToggle.h"
#include "engine/UiUpDownButton.h"

namespace Quobbly::Data {
class Campaign;
}
class BattlegroundEffectStripView;
class BoardSceneController;
class CardInfoPopup;
class CardRarityInfoPopup;
class CardView;
class ComboThumbnail;
namespace engine {
class Animator;
class BoxCollider;
class Button;
class TweenChain;
class TweenFlow;
}
class CombatAnimator;
class CardObjectPool;
class DeckDisplay;
class LeaderIsland;
class LeaderPortrait;
class MapBackground;
class MapCampaignView;
class ServiceSkillData;
class Trophy;
class ServiceCardData;
class ServiceCombatActionData;
class ServiceCombatBattlegroundEffectData;
class ServiceCombatCardMapData;
class ServiceCombatData;
class ServiceCombatStatusData;
class ServiceComboCardData;

class BoardView : public engine::Component {
  public:
    using EntityPtr = std::shared_ptr<ServiceCombatCardMapData>;
    using ObjectHandle = engine::Handle<engine::GameObject>;

    static constexpr int kBattlegroundUID = 0;
    static constexpr int kHeroSquadUID = -100;
    // Built-in effect templates of a played card's landing.
    static constexpr const char* kLandingDustTemplate = "Prefabs/FXLandingDust";

    // Board slots: x per position, y of each row.
    static constexpr float kSlotWidth = 2.15f;
    static constexpr float kOpponentRowY = 1.65f;
    static constexpr float kPlayerRowY = -1.35f;
    static constexpr float kCardOnBoardScale = 0.5f;
    // Hand layouts: scale of the minimised fan and of the expanded row, spacing of the row.
    static constexpr float kHandMinimisedScale = 0.4f;
    static constexpr float kHandExpandedScale = 0.5f;
    static constexpr float kHandRowSpacing = 2.04f;
    // A finger held this long (seconds) on the board lowers the hand out of the way.
    static constexpr double kLongPressSeconds = 0.25;
    // Drag scrolling, in board units per frame.
    static constexpr float kScrollStep = 0.02f;
    static constexpr float kMaxScrollSpeed = 0.3f;

    // Scene references.
    ObjectHandle Background;
    engine::Handle<MapBackground> mapBackground;
    engine::Handle<MapCampaignView> mapIsland;
    engine::Handle<engine::SlicedSprite> mapSky;
    engine::Handle<engine::ScrollArea> Scroller;
    ObjectHandle PlayerPortrait;
    ObjectHandle OpponentPortrait;
    engine::Handle<BattlegroundEffectStripView> BgeStrip;
    ObjectHandle HeroSquadButton;
    ObjectHandle CardsInHandContainer;
    ObjectHandle CardsOnBoardContainer;
    ObjectHandle RightButtonsPanel;
    std::vector<ObjectHandle> TopButtonPanels;
    ObjectHandle StarsPanel;
    ObjectHandle OptionsUI;
    ObjectHandle PlayerSkillsPanel;
    ObjectHandle OpponentSkillsPanel;
    engine::Handle<LeaderIsland> PlayerIslandGuide;
    engine::Handle<LeaderIsland> OpponentIslandGuide;
    engine::Handle<DeckDisplay> PlayerDeckDisplay;
    engine::Handle<DeckDisplay> OpponentDeckDisplay;
    ObjectHandle PlayerCommanderMessage;
    ObjectHandle OpponentCommanderMessage;
    ObjectHandle OpponentNameFrame;
    engine::Handle<engine::Label> OpponentNameText;
    ObjectHandle OpponentGuildFrame;
    engine::Handle<engine::SpriteView> OpponentGuildIcon;
    engine::Handle<engine::Label> OpponentGuildNameText;
    engine::Handle<Trophy> PlayerTrophy;
    engine::Handle<Trophy> OpponentTrophy;
    ObjectHandle LeftScrollHoverArea;
    ObjectHandle RightScrollHoverArea;
    // The hand area of battlefield-combo mode: a card released over it goes back to the hand.
    ObjectHandle CardsInHandCollider;
    // The slot-mode combo controls with their two slots, the result card and the buttons.
    ObjectHandle ComboUI;
    ObjectHandle LeftCardSlot;
    ObjectHandle RightCardSlot;
    engine::Handle<CardView> ComboResultCard;
    engine::Handle<engine::Button> PlayButton;
    engine::Handle<engine::Button> ClearButton;
    engine::Handle<engine::Button> CancelButton;
    engine::Handle<ComboThumbnail> ComboThumbnailView;
    ObjectHandle ComboTooltip;
    // The play slot shown over the board while a card is played: two component slots and the
    // result slot, and its animator ("Off", "Combo", "NoCombo").
    ObjectHandle PlayUI;
    engine::Handle<engine::Animator> PlayComboAnimator;
    engine::Handle<CardView> PlayResultCard;
    engine::Handle<CardView> PlayLeftCard;
    engine::Handle<CardView> PlayRightCard;
    // The template of a landing card's dust.
    std::string FXLandingDust = kLandingDustTemplate;
    engine::Handle<CardObjectPool> CardPool;
    engine::Handle<engine::Label> SpeedButtonUpIcon;
    engine::Handle<engine::Label> SpeedButtonDownIcon;
    std::string CardInfoPopupPrefab;
    // Each with an up-state object whose child "Frame" is the button's sliced sprite.
    engine::Handle<engine::UpDownButton> SkipButton;
    engine::Handle<engine::UpDownButton> SpeedButton;
    engine::Handle<engine::UpDownButton> SurrenderButton;
    engine::Handle<engine::Toggle> AutoPlayButton;
    engine::Handle<engine::Toggle> TurboBattleButton;
    engine::Handle<engine::Label> PlayerDeckCount;
    engine::Handle<engine::Label> OpponentDeckCount;
    engine::Handle<engine::SpriteView> PlayerTurnPromt;
    engine::Handle<engine::SpriteView> OpponentTurnPrompt;
    engine::Handle<BoardSceneController> Controller;
    // Shows the actions of the record; beside the view on its object.
    engine::Handle<CombatAnimator> combatAnimator;

    // Cards left in each deck as the counters show them.
    int playerNumCardsRemaining = 0;
    int opponentNumCardsRemaining = 0;
    // The player's hand, left to right.
    std::vector<ObjectHandle> hand;
    // Each side's cards on the board by board position (from 0).
    std::map<int, ObjectHandle> playerBoard;
    std::map<int, ObjectHandle> oppBoard;
    // The uid registry.
    std::map<int, ObjectHandle> allCards;
    int PlayerUID = -1;
    // The card id of the opponent's leader: its defense card comes from no deck.
    int opponentLeaderCardID = 0;
    int OpponentUID = -2;
    // The card detail popup, loaded once and kept while hidden; it goes with the board.
    engine::Handle<CardInfoPopup> cardInfoPopup;
    // The cards in the combo slots, and the one slotted first.
    ObjectHandle card1;
    ObjectHandle card2;
    ObjectHandle firstSelectedCard;
    ObjectHandle selectedCard;
    // The touch item of the hand card being held.
    engine::Handle<engine::Button> draggedCard;
    // The hand container's local position after set-up: the raised hand.
    engine::Vector3 startHandPosition;
    bool isHandLowered = false;
    // Positive scrolls towards the left end.
    float scrollSpeed = 0;
    bool isTouching = false;
    float touchStartTime = 0;
    // The player skipped: presentations skip their animations.
    bool skipActions = false;
    bool comboUIActive = false;
    // The played card a tutorial step explains, and the skill it highlights.
    engine::Handle<CardView> tutorialCard;
    int tutorialSkillIndex = -1;
    bool simulatingTouchForTutorial = false;
    bool _isCardBeingPlayed = false;
    // The campaign of the battle's mission, whose island and backdrop the board stands on; none
    // outside missions.
    std::shared_ptr<const Quobbly::Data::Campaign> campaign;

    void Initialize(EntityPtr playerModel, EntityPtr opponentModel, int playerDeckSize,
                    std::shared_ptr<const Quobbly::Data::Campaign> campaign,
                    std::shared_ptr<ServiceCombatData> combatData);

    // The player may act on the hand; enabling it disables the skip button and the reverse, and
    // lets the board be swiped.
    bool HandEnabled() const { return handEnabled_; }
    void SetHandEnabled(bool enabled);

    // The set-up of a board just built: panels at their start places, switches from the settings.
    void SetUp();
    void OnDestroy() override;

    void onAnimationStarted();
    void onAnimationComplete();
    // As tween callbacks.
    void onAnimationStarted(const std::shared_ptr<engine::Tween>&) { onAnimationStarted(); }
    void onAnimationComplete(const std::shared_ptr<engine::Tween>&) { onAnimationComplete(); }
    bool isReady() const { return _animationCount == 0; }
    int animationCount() const { return _animationCount; }

    engine::GameObject* GetObjectByUID(int uid) const;
    // A pooled card object showing the card in the hand state, named "Card <uid>"; neither in the
    // registry nor in the hand.
    engine::GameObject* CreateCard(std::shared_ptr<ServiceCardData> card);
    // Off the board, the hand and the registry, and back to the pool.
    void DestroyCard(int uid);
    void DestroyCard(engine::GameObject& card);

    // The local position of a slot in the board container.
    static engine::Vector3 CardOnBoardPosition(int position, bool isOpponent);
    // The scroll area's content length from the rows' rightmost positions.
    void UpdateBoardSize();
    // One frame of drag scrolling in an edge zone, and of its deceleration after.
    void ScrollBoard(bool scrollLeft);
    void EndScroll();
    // Shows the last skills first, three at most.
    void updateSkillsDisplay(engine::GameObject* panel, const std::vector<ServiceSkillData>& skills);
    // Re-times the running combat tweens to the new battle speed.
    void OnPlayerSettingsUpdated();
    bool IsOpponent(const engine::GameObject& object) const;
    bool IsLeader(const engine::GameObject& object) const;

    // Board routines and the calls of the phase loop; a test's view records them.
    virtual engine::Routine BoardDrop();
    virtual engine::Routine DealCards(std::vector<EntityPtr> cards);
    // Below 0: the hand's size.
    virtual engine::Routine ShiftCardsInHand(int totalCount);
    // The opponent's played card from its deck to the play position, where it keeps hovering.
    virtual engine::Routine ShowOpponentDraw(ObjectHandle playedCard);
    // Ends after half a second of combat time; the bobbing goes on until the card's tweens stop.
    virtual engine::Routine HoverCard(ObjectHandle card);
    virtual engine::Routine ShowPlayerTurnPrompt();
    virtual engine::Routine ShowOpponentTurnPrompt();
    // Position -1: the first free slot of the side.
    virtual engine::Routine ShowCardPlay(EntityPtr card, bool isOpponent, int position);
    virtual engine::Routine PlayComboResultCard(std::shared_ptr<ServiceCardData> card, int uid1, int uid2,
                                                bool autoplay);
    virtual engine::Routine CardAction(std::shared_ptr<const ServiceCombatActionData> action,
                                       std::shared_ptr<const ServiceCombatActionData> previous);
    virtual engine::Routine ArrangeBoard(bool slideOver);
    virtual engine::Routine HeroDeath(int uid);
    virtual engine::Routine HeroVictory(int uid);
    virtual engine::Routine SelectCard(int cardUID, int slot);
    virtual engine::Routine EndGame(bool won);

    // --- Card actions, leader moments and the end of the battle (BoardViewActions.cpp) ---
    // A leader speaks: an expression by the action's value and the bubble, which finishes on its
    // own after the routine has ended.
    virtual engine::Routine CommanderMessageSkillTween(std::shared_ptr<const ServiceCombatActionData> action);
    // The leader's death look and shake, built but not played; none without the portrait.
    std::shared_ptr<engine::TweenChain> HeroDeathTween(int uid);
    // The opponent's for OpponentUID, else the player's.
    LeaderPortrait* LeaderPortraitOf(int uid) const;
    engine::GameObject* CommanderMessageOf(int uid) const;

    // Bring a board x, a slot's x or a card on the board into view; not while the player presses
    // the board.
    engine::Routine ScrollBoardToX(float x);
    engine::Routine ScrollBoardToPosition(int position);
    engine::Routine ScrollBoardToCard(ObjectHandle card);

    virtual void activateCards(const std::vector<int>& uids);
    // Stops the row's tweens and puts its cards back at rest scale and row height.
    void resetCardScaleAndPosition(bool isOpponent);
    // Moves the row's cards into consecutive slots in real time, each 0.1 s after the one before;
    // returns the slide's length in seconds. The row keeps its slot keys.
    double slideCardsLeft(bool isOpponent, double delay);
    // The drop effects and the landing dust (once per engine).
    static void RegisterPlayTemplates();
    virtual void UpdateCardStatus(const std::vector<ServiceCombatStatusData>& statuses, int uid);
    // Takes the card off the board, the hand and the registry.
    virtual void RemoveCard(int uid);

    // The hand and its combos.
    virtual void ExpandHand();
    virtual void EnableCardsInHand(const std::vector<int>& uids);
    virtual void ShowComboStatusBannerForCardsInHand(int cardUID, const std::vector<int>& learned,
                                                     const std::vector<int>& unlearned,
                                                     const std::vector<int>& invalid);
    virtual void DisplayComboResult(std::shared_ptr<ServiceCardData> card);
    virtual void updateBGEffects(
        const std::vector<std::shared_ptr<ServiceCombatBattlegroundEffectData>>& effects);

    // --- Board drop, turn prompts, battle buttons and tutorial popups (BoardViewDrop.cpp,
    // BoardViewButtons.cpp, BoardViewTutorial.cpp) ---
    // The skip, speed and surrender buttons: enabled or disabled with their touch items, the up
    // state's "Frame" showing the normal or the disabled sprite.
    void DisableSkipButton(bool isDisabled);
    void DisableSpeedButton(bool isDisabled);
    void DisableSurrenderButton(bool isDisabled);
    // The toggles switch only their touch boxes; their look stays.
    void DisableAutoPlayButton(bool isDisabled);
    void DisableTurboBattleButton(bool isDisabled);
    // Hidden while disabled.
    void DisableHeroSquadButton(bool isDisabled);
    // Both speed labels: "x" and the speed.
    void updateBattleSpeedButton(int battleSpeed);
    // While the slot combos are open, the play slot shows, a popup is open or the options are
    // hidden.
    bool SurrenderDisabled() const;
    // The frame sprites of the three buttons, normal and disabled.
    static constexpr const char* kSkipSprite = "btn_green";
    static constexpr const char* kSkipDisabledSprite = "btn_green_dis";
    static constexpr const char* kSpeedSprite = "btn_blue";
    static constexpr const char* kSpeedDisabledSprite = "btn_blue_dis";
    static constexpr const char* kSurrenderSprite = "btn_red";
    static constexpr const char* kSurrenderDisabledSprite = "btn_red_dis";
    // The island guides over the portraits (hidden), then the panels, backdrop and deck piles
    // drop in: one group in real time, its whole length with the counter raised.
    std::shared_ptr<engine::TweenFlow> BoardDropTween();
    // The tutorial's explanation of a card just played: the detail popup with the skill at
    // tutorialSkillIndex highlighted, or the rarity popup with one example per rarity. Each keeps
    // the counter that the card's presentation left raised until it has hidden.
    void ShowCardInfoForSkillsTutorial();
    void HideCardInfoForSkillsTutorial();
    void ShowRarityInfoForTutorial();
    void HideRarityInfoForTutorial();
    // The example cards by id; the first only with the mythic rarity tutorial off, the last only
    // with it on.
    static std::vector<int> RarityExampleCardIDs(bool mythicRarityTutorial);
    engine::Handle<CardRarityInfoPopup> cardRarityInfoPopup;

    // --- The hand (BoardViewHand.cpp) ---
    // The free zone (left, right) of the main camera's view, in world x.
    static std::pair<float, float> GetEmptyZone();
    static engine::Vector3 GetOptimalHandPosition(engine::Vector3 start);
    // The slot of hand card `position` among `total` (below 0: the hand's size).
    engine::Vector3 CardInHandPosition(int position, int total = -1) const;
    engine::Vector3 CardInHandRotation(int position, int total = -1) const;
    float CardInHandScale(int position, int total = -1) const;
    virtual engine::Routine MinimizeHand();
    void ResetHand();
    void LowerHand(float offset, int selectedCardUID);
    void RaiseHand();
    void LowerHandOffscreen();
    void OnCardDown(engine::Button& item);
    void OnCardRelease(engine::Button& item);
    void HandleCardRelease(engine::Button& item);
    // The per-frame drag step of battlefield-combo mode.
    void Update() override;
    void LateUpdate() override;
    engine::Routine MoveCardToSlot(engine::Handle<engine::GameObject> card, int slot);
    engine::Routine MoveCardToHand(engine::Handle<engine::GameObject> card);
    void PlayCard();
    void ClearCard();
    void CancelCard();
    void DragCard(int uid);
    void ReleaseCard(int uid);
    engine::Routine MoveSelectedCardToCenter(int uid);
    bool InHand(const engine::GameObject* card) const;
    // The hand cards that follow the finger while pressed (the drag items of the hand).
    void SetCardDraggable(engine::GameObject& card, bool draggable);
    bool IsCardDraggable(int uid) const { return draggableCards_.contains(uid); }
    // Whether the container's box, at the card's depth ignored, holds the card's x and y.
    static bool Contains(const engine::GameObject* container, const engine::GameObject* card);

    // --- Combos (BoardViewCombos.cpp) ---
    static bool HasCombo(int cardID1, int cardID2);
    static bool IsComboAvailableForCombat(int cardID1, int cardID2);
    CardView* GetHandComboCard(const engine::Button* item) const;
    CardView* GetBattlefieldComboCard(const engine::Button* item) const;
    void HighlightComboCards(int cardID);
    void UnhighlightComboCards();
    void EnableCard(CardView& card);
    void DisableCard(CardView& card);
    void EnableAllCardsInHand();
    void RemoveAllComboStatusBanners();
    void ShowComboUI();
    void HideComboUI();
    bool IsComboUIActive() const { return comboUIActive; }
    void ComboUIUpdated();
    void ResetComboUI();
    void ClearComboUI();
    void ResetPlayUI();
    // The preview of the dragged card's combo; none hides it.
    void UpdateComboPreview(engine::Button* dragged);
    void ShowComboTooltip(const std::string& msg, const std::string& bannerImage, engine::GameObject* activeCard);
    void HideComboTooltip();
    void HideComboThumbnail();
    void OnCardClick(engine::Button& item);
    static bool UsingBattlefieldCombos();
    static bool TutorialActive();

    // Builds the board's objects under the view's own (portraits, containers, buttons, counters).
    static void Build(BoardView& view);

    // --- A play that does not land: the server refused it (BoardViewTakeBack.cpp) ---
    // The hand container has taken its place on the screen: the raised hand and the hand area go
    // with it.
    void HandPlaced();
    // Once the player's play has been presented: the play slot hidden, the played cards back in
    // the hand at their places (new card objects for those the presentation used up) and the play
    // flag lowered. Nothing without a play in flight.
    engine::Routine ReturnPlayToHand();
    // The played card has landed: the flag lowered and the taken hand cards forgotten.
    void EndCardBeingPlayed();
    // The player's play is flying into the play slot.
    bool PresentingPlay() const { return presentingPlay_ > 0; }

  private:
    engine::GameObject& CardObject(const EntityPtr& card);
    // Starts one dealt card's flight into hand slot `slot` of `total`.
    void DealOne(engine::GameObject& card, int slot, int total);
    // The press, release and click of the card's touch item come to the view.
    void ListenToCard(engine::GameObject& card);
    static CardView* ViewOf(const engine::GameObject* card);
    // The name the card shows.
    static std::string ShownName(const CardView& card);
    void TweenToHandSlot(engine::GameObject& card, int position, bool withRotation, double seconds);
    engine::Routine HandShownAfterTweens();
    void KeepDraggedCardUnderFinger();
    void ShowOpponentName(const ServiceCombatData& record);
    void ShowTrophies(const ServiceCombatData& record);
    void SetUpBackdrop(const Quobbly::Data::Campaign* campaign, const ServiceCombatData* record);
    void SetUpOptions();
    float ScrollLimit(bool towardsLeftEnd) const;
    void MoveBoardTo(float x, bool apply);
    void ForgetCardObject(const engine::GameObject& object);
    // --- Card play (BoardViewPlay.cpp) ---
    // A rare face's settle, swell (with the twirl), return, drop effect and camera shake.
    engine::Routine CardFlourish(ObjectHandle card, int rarity);
    // A card leaving the board by way of the registry when it is registered.
    void TakeOffBoard(engine::GameObject& object);
    // A landed card: inactive, touchable, its press, release and click to the view.
    void SettleOnBoard(engine::GameObject& card);
    // Ends the result slot's hover and puts it back where it rests.
    void StillPlayResult();
    static void ShowTurnArrows(engine::SpriteView* on, engine::SpriteView* off);
    // --- Board drop, buttons and tutorial popups ---
    static void SetButtonDisabled(engine::UpDownButton* button, bool isDisabled, const char* sprite,
                                  const char* disabledSprite);
    static void SetToggleDisabled(engine::Toggle* toggle, bool isDisabled);
    static void PlaceIslandGuide(LeaderIsland* guide, const engine::GameObject* portrait);
    void ShowSkillsTutorialPopup();
    void SkillsTutorialPopupHidden();
    // The card presentation's raised counter is lowered once, by the popup that explains it.
    void ReleaseTutorialHold();
    // The detail popup shows for the skills tutorial and holds the counter until it hides.
    bool skillsTutorialShowing_ = false;

    bool handEnabled_ = false;
    int _animationCount = 0;
    // Where the pressed card stood: a card dragged away from it was not tapped.
    ObjectHandle pressedCard_;
    engine::Vector3 pressedAt_;
    std::set<int> draggableCards_;
    // Where the play result slot rests between hovers; taken the first time it is used.
    std::optional<engine::Vector3> playResultRest_;
    // The dragged card and the hand container's place at the end of the last frame.
    ObjectHandle dragAnchorCard_;
    engine::Vector3 dragAnchorContainer_;

    // The cards the player's play took from the hand (and, for a battlefield combo, its partner
    // from the player's row) and where they were, until the play lands. The presentation sets
    // their objects aside, out of the registry, instead of giving them back to the pool.
    struct TakenCard {
        int uid = 0;
        bool onBoard = false;
        // The place in the hand, or the slot of the row.
        int place = 0;
        ObjectHandle object;
    };
    void TakeForPlay(const std::vector<int>& uids);
    // A taken card's object leaves the registry and hides; any other goes back to the pool.
    void SetAsideForPlay(int uid);
    // Off the board, the hand and the touches, and back to the pool (or destroyed).
    void ReturnCardObject(engine::GameObject& card);
    std::vector<TakenCard> takenForPlay_;
    friend class OwnPlayPresenting;
    int presentingPlay_ = 0;
};
