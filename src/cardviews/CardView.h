/*
 * Declares the card widget's template references, drawing entry points and stored state. A caller
 * creates a view with instantiateCard or reuses one, fills it through Initialize, then adjusts it
 * with setters; the three short Initialize forms end in the long one. The drawn card lives in
 * _model, _cardData and the plain value fields, which the update functions show through handles to
 * the template's parts. Loads are tied to the current card by a cancellation source that is
 * replaced on each successful initialisation.
 */
#pragma once
// The card face drawn everywhere a card appears: battle board, hands, lists, popups. It lives on the
// object template "Prefabs/Card" (references below are set there) and is filled by one of the
// Initialize forms from an owned-card record, a definition and level, or an inventory index; lists
// recycle it, so every initialisation resets what the previous card set and cancels its loads.
// Art, trait and skill icons load asynchronously and are counted as they arrive; the owned or
// not-owned look is applied once all counted images are there. The widget keeps the record handed
// to it (never copies it) and owns nothing lasting.
//
// States (status, banners, dimming, touch, scale, glow, highlights, pulses, effects, flips) are set
// by callers after drawing; battle statuses (ICombatEntity) change the numbers and skills shown and
// fall back to the card's own values outside battle.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/AssetPrefab.h"
#include "cardviews/CardStats.h"
#include "cardviews/CombatStatusTable.h"
#include "cardviews/ICombatEntity.h"
#include "engine/Animator.h"
#include "engine/CancellationToken.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ParticleSystem.h"
#include "engine/Physics.h"
#include "engine/Renderer.h"
#include "engine/Routine.h"
#include "engine/SpriteKinds.h"
#include "engine/Task.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "records/Card.h"
#include "records/InventoryCard.h"
#include "records/ServiceCardData.h"
#include "records/SkillType.h"
#include "ui/UIProgressBar.h"

class FoilEffect;

// Getters and setters share a name and differ by argument: Level() reads, Level(5) stores and
// redraws. Some of these names match type names, such as Color, so inside the class the type has
// to be written with its namespace.
class CardView : public engine::Component,
                 public engine::TweenProperties,
                 public ICombatEntity,
                 public ICardTemplateView {
  public:
    // A scoped enum does not convert to or from int. That keeps the record and level forms of
    // Initialize apart, since their second parameters are a CardStatus and an int.
    enum class CardStatus {
        offScreen = 0,
        onBoard = 1,
        attackingOnBoard = 2,
        activatingEffectOnBoard = 3,
        disabledInHand = 4,
        inHand = 5,
        inSlot = 6,
        selected = 7,
        selectedOnBoard = 8,
        dead = 9,
        ui = 10
    };
    // none is the value that every completed initialisation puts back, so a banner has to be set
    // after Initialize.
    enum class Banner {
        none = 0,
        needsResearch = 1,
        learnedCombo = 2,
        noCombo = 3,
        checkmark = 4,
        comboPass = 5
    };
    // The skill fields are consecutive, so skill3 less skill1 is 5 - 3 = 2, a position counted
    // from zero. Keep them together and in order; mastery comes after them and is not a skill.
    enum class CardField {
        level = 0,
        attack = 1,
        health = 2,
        skill1 = 3,
        skill2 = 4,
        skill3 = 5,
        skill4 = 6,
        mastery = 7
    };

    using CardPtr = std::shared_ptr<const Quobbly::Data::Card>;
    using RecordPtr = std::shared_ptr<ServiceCardData>;

    // Both instantiateCard forms build from this path, so the template has to be registered under
    // the same name.
    static constexpr std::string_view kTemplate = "Prefabs/Card";
    static constexpr int MASTERY_PIPS_PER_TIER = 4;
    // The constructor registers the colour under this name, so a tween that animates it has to use
    // the same text.
    static constexpr std::string_view COLOR_PROPERTY_NAME = "Color";
    // One name per skill position, in order, so index 0 belongs to the first skill. The array
    // length is fixed at four, as is that of the imbued names below.
    static constexpr std::array<std::string_view, 4> FALLBACK_SKILL_FRAME_NAMES{
        "card_001_skill_1", "card_001_skill_2", "card_001_skill_3", "card_001_skill_4"};
    static constexpr std::array<std::string_view, 4> IMBUED_SKILL_FRAME_NAMES{
        "card_give_skill_1", "card_give_skill_2", "card_give_skill_3", "card_give_skill_4"};
    // Numbers of buffed and imbued skills, and health or attack above their base.
    static constexpr engine::Color kBuffColor{1, 235.0f / 255, 4.0f / 255, 1};

    CardView();

    // "Prefabs/Card", the dust card's art and the foil dressings, once per engine.
    static void RegisterTemplates();

    // Creation from the template.
    static engine::GameObject* instantiateCard(engine::GameObject* parent = nullptr);
    // Always loads the art, shows no stack badge and leaves the not-owned look off; a caller
    // wanting something else creates the object and calls Initialize itself.
    static CardView* instantiateCard(RecordPtr data, CardStatus status, int index,
                                     engine::GameObject* parent = nullptr);

    // --- References set on the template ---
    engine::Handle<engine::Animator> CardFlipAnimator;
    // Handles here can be empty when the template leaves a part out, so test one before using it,
    // as the drawing code does.
    engine::Handle<engine::GameObject> CardScaler;
    engine::Handle<engine::SpriteView> CardBack;
    engine::Handle<engine::Label> NameText, LevelText, DefenseText, AttackText;
    engine::Handle<engine::SpriteView> Picture;
    engine::Handle<engine::GameObject> _placeholderArt;
    engine::Handle<engine::GameObject> Frame;
    engine::Handle<engine::SlicedSprite> BaseFrame;
    engine::Handle<engine::SpriteView> FusionFrame, FusionFrame2;
    // Used only for cards of type UpgradeBoost, which hide the picture, the frames and the foil
    // effect and load their own asset here.
    engine::Handle<AssetPrefab> DustFrame;
    engine::Handle<engine::SpriteView> ComboIcon;
    engine::Handle<engine::Renderer> _comboIconRenderer;
    engine::Handle<engine::SpriteView> FinalFormIcon;
    engine::Handle<engine::SlicedSprite> NameFrame;
    engine::Handle<engine::SpriteView> LevelFrame, StatsFrame;
    engine::Handle<engine::GameObject> MythicSheen;
    engine::Handle<engine::SlicedSprite> _overlay;
    engine::Handle<engine::GameObject> TraitsPanel;
    // The length of Traits feeds the image count, so adding an entry on the template raises the
    // number of images a card waits for.
    std::vector<engine::Handle<engine::SpriteView>> Traits, _traitsIcon;
    // SkillIcons also counts towards the images expected, by its full length and not by how many
    // skills the card has.
    std::vector<engine::Handle<engine::SpriteView>> SkillFrames, SkillIcons, SkillModifierIcons,
        SkillIPModifierIcons;
    std::vector<engine::Handle<engine::Label>> SkillTexts;
    std::vector<engine::Handle<engine::Renderer>> _skillFrameRenderers;
    std::vector<engine::Handle<engine::SpriteView>> LevelPips;
    std::vector<engine::Handle<engine::GameObject>> MasteryLevelPips;
    engine::Handle<engine::GameObject> MasteryLevelPulse;
    engine::Handle<engine::SpriteView> _needsResearchBanner, _learnedComboBanner, _noComboBanner,
        _comboPassBanner;
    engine::Handle<UIProgressBar> FragmentsProgress, MasteryTokensProgress;
    engine::Handle<engine::GameObject> _stonesProgressBar;
    engine::Handle<engine::Label> _stonesProgressText;
    engine::Handle<engine::GameObject> EffectsContainer, RarityGlowContainer, foilEffectContainer;
    // Entries may be empty. Initialisation switches all of them off before picking the one for the
    // card's rarity.
    std::vector<engine::Handle<engine::GameObject>> _rarityGlows;
    engine::Handle<engine::GameObject> _foiledGlow;
    // The first has two writers: IsUncrafted sets it for any card, then the foil step may set it
    // again for a foil card. The second is set by the foil step.
    engine::Handle<engine::ParticleSystem> _uncraftedCardShimmer, _uncraftableLegendaryFoilShimmer;
    engine::Handle<engine::GameObject> _newTag;
    std::vector<engine::Handle<engine::Renderer>> _renderersToApplyNowOwnedFX;
    // Hidden by the shared tail of initialisation and shown again only for a stack amount of 2 or
    // more.
    engine::Handle<engine::GameObject> _stackAmountObject;
    engine::Handle<engine::Label> _stackAmountText;
    // Press and release handlers are attached here on initialisation; without a button the card
    // simply does not react to presses.
    engine::Handle<engine::Button> _uiItem;
    engine::Handle<engine::BoxCollider> _collider;
    float PressCardScale = 0.94f;
    bool ScaleCardOnPress = false;

    // --- Initialisation ---
    void Initialize(RecordPtr data, CardStatus status, int index, bool loadSprite = true, int stackAmount = 0,
                    bool notOwnedFXOn = false, bool queryOwnMasteryIfMissing = false);
    // Most options are neighbouring bools followed by ints, and C++ converts between the two
    // silently, so a value in the wrong position still compiles. Count the arguments: stackAmount
    // is the seventh and foilId the eighth. A null model draws the unavailable look.
    void Initialize(CardPtr model, int cardLevel, bool forceHideStats = false,
                    bool forceDisplaySkills = false, bool notOwnedFXOn = false,
                    bool queryOwnMasteryIfMissing = false, int stackAmount = 0, int foilId = 0,
                    bool isFoil = false);
    // Looks the card up in the deck and takes mastery, fragments and tokens from the managers.
    // CardUID() afterwards returns the card's catalogue id, not the unit index.
    void Initialize(UnitIndex unitIndex, CardStatus status, int index);
    // The form the others end in. Model and record must both be set, or the card is drawn as
    // unavailable. Level is read from the record, while health, attack, rarity, maximum level and
    // mastery come from stats, so the two should describe the same card. It applies no stack
    // badge.
    void Initialize(CardPtr model, RecordPtr data, CardStats stats, int uid, CardStatus status, int index,
                    bool isUncrafted, int fragments, int masteryTokens, bool forceHideStats,
                    bool forceDisplaySkills, bool loadSprite, bool notOwnedFXOn,
                    bool queryOwnMasteryIfMissing);
    // ICardTemplateView: the definition at that level, every option off.
    void InitCard(const Quobbly::Data::Card& card, int level) override;

    // --- Identity ---
    int CardID() const { return _cardID; }
    // Changes the number alone: name, description and model stay those of the card last
    // initialised, and nothing is redrawn.
    void CardID(int id) { _cardID = id; }
    int CardUID() const { return _cardUID; }
    void CardUID(int uid) { _cardUID = uid; }
    // The record is shared with whoever passed it in, so a change made through either pointer is
    // seen by both.
    const RecordPtr& CardData() const { return _cardData; }
    // IsFoil and IsFoiled read the record on each call, so they change at once, but the drawing
    // stays as it was until something redraws it.
    void CardData(RecordPtr data) { _cardData = std::move(data); }
    // The definition drawn (a copy carrying the stats' rarity); none before an initialisation.
    const CardPtr& Model() const { return _model; }
    const std::string& CardName() const { return _cardName; }
    const std::string& CardDescription() const { return _cardDescription; }
    // Not owned here, and null before the first initialisation or when there was no card manager.
    const Quobbly::Data::UnitIP* CardIP() const { return _cardIP; }
    int MaxLevel() const { return _maxLevel; }
    // Taken from the stats, not from the definition passed in; glow and shimmers follow this
    // value.
    int CardRarity() const { return _cardRarity; }
    bool IsCombo() const { return _isCombo; }
    bool IsFinalForm() const { return _isFinalForm; }
    // False after input that could not be resolved, true once the long form has accepted both a
    // model and a record.
    bool HasDataLoaded() const { return _hasDataLoaded; }
    // A foil display record.
    bool IsFoil() const { return _cardData && _cardData->IsFoil; }
    // Differs from IsFoil, which reads the record's own flag. This one needs rarity 4 or more and
    // a FoilID above zero: rarity 4 with FoilID 7 is foiled, rarity 3 with FoilID 7 is not.
    bool IsFoiled() const { return _cardRarity >= 4 && _cardData && _cardData->FoilID > 0; }
    engine::Button* UIItem() const { return _uiItem.get(); }
    FoilEffect* GetFoilEffect() const;

    // --- Values (setters redraw) ---
    int Level() const { return _level; }
    void Level(int level);
    int Mastery() const { return _mastery; }
    void Mastery(int mastery);
    int Health() const { return _health; }
    void Health(int health);
    int Attack() const { return _attack; }
    void Attack(int attack);
    const std::vector<ServiceSkillData>& Skills() const { return _skills; }
    // Taken by value and moved in, so a caller that is finished with its list can move it and
    // avoid a copy.
    void Skills(std::vector<ServiceSkillData> skills);
    int Fragments() const { return _fragments; }
    void Fragments(int fragments);
    bool FragmentsVisible() const { return _fragmentsVisible; }
    // Updates the same display as Fragments(int), so count and visibility can be set in either
    // order.
    void FragmentsVisible(bool visible);
    int MasteryTokens() const { return _masteryTokens; }
    void MasteryTokens(int tokens);
    bool MasteryTokensVisible() const { return _masteryTokensVisible; }
    void MasteryTokensVisible(bool visible);
    bool IsUncrafted() const { return _isUncrafted; }
    void IsUncrafted(bool uncrafted);
    // The stones rule as read; the stored flag as set.
    bool CanShowMasteryStonesInsteadOfTokens() const;
    void CanShowMasteryStonesInsteadOfTokens(bool allowed) { _canShowMasteryStonesInsteadOfTokens = allowed; }

    // --- Displays ---
    bool RefreshOwnedFX();
    void ChangeNotOwnedFX(bool newState);
    void RegisterImageAndCheckShaderChange(int amount);
    engine::GameObject* GetRarityGlowObject(int rarity) const;
    std::vector<std::string> GetSkillsIDs() const;
    void updateLevelDisplay();
    void updateMasteryDisplay();
    // Forcing is not remembered: the Skills setter calls this with false, so a forced display has
    // to be asked for again after new skills are set.
    void UpdateSkillsDisplay(bool shouldForceDisplaySkills = false);
    void updateFragmentsDisplay();
    void updateMasteryTokensDisplay();
    void updateHealthDisplay();
    void updateAttackDisplay();
    const std::vector<int>& skillIndexMap() const { return _skillIndexMap; }
    // Fixed at the start of each successful initialisation, when the loaded count goes back to 0.
    int imagesToLoad() const { return _imagesToLoad; }
    int imagesLoaded() const { return _imagesLoaded; }
    bool traitIsActive() const { return _traitIsActive; }
    engine::GameObject* rarityGlow() const { return _rarityGlow.get(); }
    bool rarityGlowVisible() const { return _rarityGlowVisible; }
    // The token every load of the current card takes.
    engine::CancellationToken loadToken() const { return _cancelationSource.Token(); }

    // --- States ---
    int Index() const { return _index; }
    // The shared tail of initialisation calls this setter and those for status, activation, touch
    // and banner, so values set before Initialize are lost.
    void Index(int index);
    CardStatus Status() const { return _status; }
    void Status(CardStatus status);
    bool IsActivated() const { return _isActivated; }
    void IsActivated(bool activated);
    Banner BannerType() const { return _bannerType; }
    void BannerType(Banner banner);
    bool TouchEnabled() const { return _touchEnabled; }
    void TouchEnabled(bool enabled);
    const engine::Color& HighlightColor() const { return _highlightColor; }
    // Only stores the colour; unlike the value setters it triggers no redraw.
    void HighlightColor(engine::Color color) { _highlightColor = color; }
    const engine::Color& Color() const { return _color; }
    void Color(engine::Color color);
    float CardScale() const { return _cardScale; }
    void CardScale(float scale);
    bool IsStack() const { return _isStack; }
    bool IsFacingUp() const;
    bool IsNew() const;

    // Called on every successful initialisation, dust cards included, after the image counters are
    // reset and before the face is drawn.
    void enable();
    void disable();
    // The shared answer to unusable input. The Initialize forms clear _hasDataLoaded themselves
    // after calling it.
    void SetAsNoComboAvailable();
    // Runs from the press handler, with RevertShrinkCard as its counterpart on release.
    void ShrinkCard();
    void RevertShrinkCard();
    void SetRarityGlowActive(bool newState);
    void ShowTraits();
    void HideTraits();
    void ToggleStack(bool value);
    void ShowNewTagIfNewRelease(bool showIfNeeded);
    void showCardFront();
    void showCardBack();
    void flipCard(float speed);
    void twirlCard(float speed);
    void updateCardStatusDisplay();
    void updateBannerDisplay();
    void updateActivationDisplay();
    void updateTouchEnabled();
    void updateColor();
    void updateCardScale();

    void highlightCardField(CardField field);
    void unhighlightCardField(CardField field);
    void unhighlightAllCardFields();
    bool cardFieldIsHighlighted(CardField field) const;
    // The timeline built (played when it has a length); none when nothing was added.
    std::shared_ptr<engine::TweenFlow> pulseCardField(CardField field, float delay,
                                                      std::function<void()> callback = {});

    // The effect object placed, or none when the resource is not there.
    engine::GameObject* showEffect(const std::string& path, const std::string& animationName,
                                   const std::string& effectId, bool loop);
    void stopEffect(const std::string& effectId);
    // Handle, name and callback are taken by value, so the routine does not depend on the caller's
    // variables outliving it.
    engine::Routine playAnimation(engine::Handle<engine::Animator> animator, std::string animationName,
                                  std::function<void()> callback);

    // --- Battle (ICombatEntity) ---
    void SetCombatStatus(const std::optional<std::vector<ServiceCombatStatusData>>& statuses) override;
    void SetCombatStatus(const std::string& StatusFlag, int StatusValue,
                         const std::string& StatusString) override;
    std::vector<ServiceCombatStatusData> GetCombatStatusList() const override;
    int GetCombatStatus(const std::string& StatusFlag, const std::string& StatusString) const override;
    const std::optional<CombatStatusTable>& CombatStatus() const { return _combatStatus; }
    // Replaces the table without redrawing. Passing an empty optional clears it, which is also
    // what initialisation does.
    void CombatStatus(std::optional<CombatStatusTable> table) { _combatStatus = std::move(table); }
    int BaseHealth() const;
    int BaseAttack() const;
    std::vector<std::string> GetCombatSkillIDs() const;
    int GetCombatSkillValue(const std::string& SkillID) const;
    std::vector<ServiceSkillData> GetCombatSkills() const;
    bool SkillValueModified(const std::string& SkillID) const;
    // The answers go out through the two bool references, which is why the method can be const and
    // return nothing.
    void DetermineSkillBuff(const std::string& skillID, int skillValue, int cardID, int cardLevel,
                            bool& skillBuffed, bool& isImbued) const;
    engine::GameObject* GetSkillIcon(int skillIndex) const;

    // Ends the current card's loads by cancelling and disposing the token source.
    void OnDestroy() override;

  private:
    // Does nothing below 2 and never hides the badge, so it relies on the tail having cleared it
    // first.
    void ApplyStackAmount(int stackAmount);
    void AttachPressHandlers();
    // Reads _model without a check and the record through IsFoil, so both have to be set before
    // the call.
    void DrawName();
    void DrawDustCard();
    void DrawCardFace(const CardStats& stats, bool forceHideStats, bool forceDisplaySkills, bool loadSprite);
    void SetFrameSprites();
    void FindActiveTrait();
    void ApplyFoilEffect(int rarity, int fusionLevel);
    // Shared by dust and normal cards; it resets states, progress and the stack flag after the
    // face is drawn.
    void DrawCommonTail(int index, CardStatus status, bool isUncrafted, int fragments, int masteryTokens);
    void DrawFoilShimmers();
    void ChooseTokensOrStones();
    void DrawNumber(engine::Label* text, int value, int base, CardField field);
    // The text showing the field (skills through the index map); none for mastery or a missing slot.
    engine::Label* FieldText(CardField field) const;
    // The skill slot showing a skill field; -1 when the map has no entry for it.
    int SkillSlotOf(CardField field) const;
    void AddTextPulse(engine::TweenFlow& flow, engine::GameObject& target, float delay, float downAfter);

    // The token is passed by value, so a load keeps the one for the card it was started for even
    // after _cancelationSource has been replaced by a later card's.
    engine::Task<void> LoadArt(SpriteData sprite, engine::CancellationToken token);
    engine::Task<void> LoadTrait(int slot, engine::CancellationToken token);
    engine::Task<void> LoadAndRegisterSprite(engine::Handle<engine::SpriteView> sprite, SpriteData reference,
                                             engine::CancellationToken token);

    // A clone made for this view, and const, so a change of card means a new object and not an
    // edit. Null until a first successful initialisation.
    CardPtr _model;
    RecordPtr _cardData;
    // Kept apart from _model->ID; the two match after initialisation but can differ once the
    // CardID setter is used.
    int _cardID = 0;
    int _cardUID = 0;
    std::string _cardName;
    std::string _cardDescription;
    // Borrowed from the card manager, so it must not be deleted here.
    const Quobbly::Data::UnitIP* _cardIP = nullptr;
    int _maxLevel = 0;
    int _cardRarity = 0;
    bool _isCombo = false;
    bool _isFinalForm = false;
    bool _hasDataLoaded = false;

    // Own values of the card, kept apart from battle statuses. Initialisation writes them
    // directly, while later changes go through the setters so that the display follows.
    int _level = 0;
    int _mastery = 0;
    int _health = 0;
    int _attack = 0;
    std::vector<ServiceSkillData> _skills;
    int _fragments = 0;
    int _masteryTokens = 0;
    bool _isUncrafted = false;
    bool _fragmentsVisible = false;
    bool _masteryTokensVisible = false;
    bool _canShowMasteryStonesInsteadOfTokens = false;

    int _index = 0;
    CardStatus _status = CardStatus::offScreen;
    bool _isActivated = true;
    Banner _bannerType = Banner::none;
    bool _touchEnabled = true;
    engine::Color _highlightColor{1, 0.92f, 0.17f, 1};
    // This is what the registered colour property reads back until Color is called with something
    // else.
    engine::Color _color{0, 0, 0, 0};
    float _cardScale = 1;
    bool _isStack = false;
    // The template's left margin for the name, with 0 meaning not recorded. It survives reuse,
    // because a foil card overwrites the label's own margin with 0.
    float _iniNameMargin = 0;

    // Empty means that no battle status has been set, which is distinct from a table without
    // entries.
    std::optional<CombatStatusTable> _combatStatus;
    std::vector<int> _skillIndexMap;

    // These two belong together and are reset together; changing one alone would make the count
    // finish early or not at all.
    int _imagesToLoad = 0;
    int _imagesLoaded = 0;
    bool _notOwnedFXOn = false;
    // Replaced for each card and not reused, so that cancelling the old card's loads does not
    // touch those of the new one.
    engine::CancellationTokenSource _cancelationSource;
    engine::Handle<FoilEffect> _foilEffect;
    // Choosing a glow and showing it are separate steps: initialisation sets this from the rarity
    // and leaves the visible flag false.
    engine::Handle<engine::GameObject> _rarityGlow;
    bool _rarityGlowVisible = false;
    bool fragmentsProgressInitialized = false;
    bool masteryTokensProgressInitialized = false;
    bool _traitIsActive = false;
    // Ids returned by AddListener. They must be kept, since removing the old handlers on the next
    // initialisation depends on them.
    int _pressListener = 0;
    int _releaseListener = 0;
};
