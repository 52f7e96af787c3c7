/*
 * Turns a card record, a definition with a level, or an inventory position into a drawn card. The
 * three short Initialize forms gather a definition, a record and stats and pass them to the long
 * form, which stores the values, cancels the previous card's loads, draws the dust or the normal
 * face and finishes with a shared tail. Input that cannot be resolved is drawn as no combo
 * available, with the loaded flag false. Values go into fields before drawing starts, and the
 * stack badge comes last because the tail clears it.
 */
#include "cardviews/CardView.h"

#include "cardviews/FoilEffect.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/ResourceCache.h"
#include "core/SLog.h"
#include "core/SpriteUtils.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "state/CardManager.h"
#include "state/ComboManager.h"
#include "state/DeckManager.h"
#include "state/ItemManager.h"

using Quobbly::Utils::LocalizationUtil;

CardView::CardView() {
    // The animated colour goes through the Color setter and not straight into the field, so a
    // tween takes the same path as a direct call.
    AddColorProperty(
        std::string(COLOR_PROPERTY_NAME), [this] { return _color; },
        [this](const engine::Color& c) { Color(c); });
}

engine::GameObject* CardView::instantiateCard(engine::GameObject* parent) {
    return Quobbly::Utils::ResourceCache::Instantiate<engine::GameObject>(kTemplate, parent);
}

CardView* CardView::instantiateCard(RecordPtr data, CardStatus status, int index,
                                    engine::GameObject* parent) {
    engine::GameObject* card = instantiateCard(parent);
    // A missing object, or one without a CardView, gives null. Null data still gives back a view,
    // drawn as unavailable, so callers should test HasDataLoaded as well as the pointer.
    CardView* view = card ? card->GetComponent<CardView>() : nullptr;
    if (view) view->Initialize(std::move(data), status, index, true, 0, false, false);
    return view;
}

void CardView::Initialize(RecordPtr data, CardStatus status, int index, bool loadSprite, int stackAmount,
                          bool notOwnedFXOn, bool queryOwnMasteryIfMissing) {
    if (!data) {
        SetAsNoComboAvailable();
        _hasDataLoaded = false;
        return;
    }
    const CardManager* cards = Managers::Card();
    CardPtr model = cards ? cards->GetCardByID(data->CardID) : nullptr;
    if (!model) {
        // Drawn as the definition form draws a missing definition: nothing from a card nobody knows.
        SLog::Data::Warn("CardView | card {0} is not in the catalogue", data->CardID);
        SetAsNoComboAvailable();
        _hasDataLoaded = false;
        return;
    }
    // Everything needed from the record is read before the call below moves it away; argument
    // evaluation order is unspecified, so reading data inside that call could meet an empty
    // pointer. A positive CardUID wins, otherwise the unit index is used: CardUID 0 with index 17
    // gives uid 17.
    const int uid = data->CardUID > 0 ? data->CardUID : data->UnitIndex.RawValue();
    CardStats stats(data->Stats());
    const bool uncrafted = data->IsUncrafted;
    const int fragments = data->Fragments;
    const int tokens = data->ComboMasteryTokens;
    Initialize(std::move(model), std::move(data), std::move(stats), uid, status, index, uncrafted, fragments,
               tokens, false, false, loadSprite, notOwnedFXOn, queryOwnMasteryIfMissing);
    // Has to follow Initialize, whose tail hides the badge and clears _isStack.
    ApplyStackAmount(stackAmount);
}

void CardView::Initialize(CardPtr model, int cardLevel, bool forceHideStats, bool forceDisplaySkills,
                          bool notOwnedFXOn, bool queryOwnMasteryIfMissing, int stackAmount, int foilId,
                          bool isFoil) {
    if (!model) {
        SetAsNoComboAvailable();
        _hasDataLoaded = false;
        return;
    }
    const Quobbly::Data::CardLevelStats levelStats = model->getLevel(cardLevel);
    // A combo's record is built from the definition and its level stats; other cards need only the
    // id and the level.
    RecordPtr data = model->CardType() == ::CardType::Combo
                         ? std::make_shared<ServiceCardData>(*model, levelStats, 0)
                         : std::make_shared<ServiceCardData>(model->ID, cardLevel, 0, 0, false);
    data->recycleCardData = model->RecycledCard;
    // The caller's foil values only fill gaps: a record with a FoilID above zero, or one already
    // foil, keeps its own.
    if (data->FoilID <= 0) data->FoilID = foilId;
    if (!data->IsFoil) data->IsFoil = isFoil;
    CardStats stats(*model, levelStats);
    // A bare definition belongs to nobody, so uid, index, fragments and tokens are 0 and the
    // status is offScreen.
    Initialize(model, std::move(data), std::move(stats), 0, CardStatus::offScreen, 0, false, 0, 0,
               forceHideStats, forceDisplaySkills, true, notOwnedFXOn, queryOwnMasteryIfMissing);
    ApplyStackAmount(stackAmount);
}

void CardView::Initialize(UnitIndex unitIndex, CardStatus status, int index) {
    const DeckManager* deck = Managers::Deck();
    const std::optional<InventoryCard> owned = deck ? deck->GetCard(unitIndex) : std::nullopt;
    const CardManager* cards = Managers::Card();
    // owned is empty when there is no deck manager, so past the check below deck can be used
    // without another test.
    CardPtr model = owned && cards ? cards->GetCardByID(owned->UnitId) : nullptr;
    if (!owned || !model) {
        SLog::Data::Warn("CardView | no drawable inventory card at unit index {0}", unitIndex.RawValue());
        SetAsNoComboAvailable();
        _hasDataLoaded = false;
        return;
    }
    auto data = std::make_shared<ServiceCardData>(*owned);
    CardStats stats(owned->UnitId, owned->Level);
    const ComboManager* combos = Managers::Combo();
    const auto mastery = combos ? combos->GetComboMasteryCard(owned->UnitId) : nullptr;
    // A result of 0 is not final: the last argument of the call below is true, which makes the
    // long form look for mastery again.
    stats.masteryLevel = mastery ? mastery->Level : 0;
    const ItemManager* items = Managers::Items();
    const int cardID = owned->UnitId;
    Initialize(std::move(model), std::move(data), std::move(stats), cardID, status, index,
               !deck->IsMythicAndHasBeenCrafted(cardID), items ? items->GetMythicFragments(cardID) : 0,
               items ? items->GetMasteryTokens(cardID) : 0, false, false, true, false, true);
}

void CardView::InitCard(const Quobbly::Data::Card& card, int level) {
    // Copies the definition because Initialize needs shared ownership, while the caller's
    // reference may end sooner.
    Initialize(std::make_shared<const Quobbly::Data::Card>(card), level);
}

void CardView::ApplyStackAmount(int stackAmount) {
    // One copy or none shows no badge; an amount of 3 shows "x3".
    if (stackAmount < 2) return;
    if (_stackAmountObject) _stackAmountObject->SetActive(true);
    _isStack = true;
    if (_stackAmountText) _stackAmountText->SetText("x" + std::to_string(stackAmount));
}

void CardView::Initialize(CardPtr model, RecordPtr data, CardStats stats, int uid, CardStatus status,
                          int index, bool isUncrafted, int fragments, int masteryTokens, bool forceHideStats,
                          bool forceDisplaySkills, bool loadSprite, bool notOwnedFXOn,
                          bool queryOwnMasteryIfMissing) {
    if (!model || !data) {
        SetAsNoComboAvailable();
        _hasDataLoaded = false;
        return;
    }
    const CardManager* cards = Managers::Card();
    _hasDataLoaded = true;
    // The definition passed in is const and may be shared with other cards, so the rarity goes
    // into a clone.
    _model = std::make_shared<const Quobbly::Data::Card>(Quobbly::Data::Card::CloneOf(*model, stats.rarity));

    _cardUID = uid;
    _cardID = _model->ID;
    const std::string unit = "Strings/unit_" + std::to_string(_cardID);
    _cardName = LocalizationUtil::getLocalizedString(unit + "_name");
    _cardDescription = LocalizationUtil::getLocalizedString(unit + "_desc");
    _cardIP = cards ? cards->GetUnitIPByID(_model->IP) : nullptr;

    _cardData = std::move(data);
    _maxLevel = stats.maxLevel;
    _cardRarity = stats.rarity;
    _isCombo = _model->CardType() == ::CardType::Combo;
    _isFinalForm = _model->CardType() == ::CardType::Power;

    // These are written directly and not through the setters, which would redraw at once while
    // part of the new card is still unset.
    _level = _cardData->Level;
    _mastery = stats.masteryLevel;
    _health = stats.health;
    _attack = stats.attack;
    // Left in place, these would carry the last card's skills and battle statuses over to this
    // one.
    _skills.clear();
    _combatStatus.reset();

    // Cancel signals the loads still running for the last card, and the new source gives this card
    // a token of its own. It has to happen before the drawing below, or new loads would start with
    // a cancelled token.
    _cancelationSource.Cancel();
    _cancelationSource.Dispose();
    _cancelationSource = engine::CancellationTokenSource();

    AttachPressHandlers();

    // The managers are asked only when the stats carry no mastery, so a value of 3 passed in is
    // kept. A missing manager or entry leaves 0.
    if (queryOwnMasteryIfMissing && _mastery == 0) {
        if (_isCombo) {
            const ComboManager* combos = Managers::Combo();
            const auto mastery = combos ? combos->GetComboMasteryCard(_cardID) : nullptr;
            _mastery = mastery ? mastery->MasteryLevel : 0;
        } else {
            const DeckManager* deck = Managers::Deck();
            _mastery = deck ? deck->GetMasteryLevelByID(_cardID).value_or(0) : 0;
        }
    }

    _notOwnedFXOn = notOwnedFXOn;
    // A reused widget may still have another rarity's glow lit, so all go off before one is
    // picked. The picked glow is remembered but not lit here.
    for (const auto& glow : _rarityGlows)
        if (glow) glow->SetActive(false);
    if (_foiledGlow) _foiledGlow->SetActive(false);
    _rarityGlow = GetRarityGlowObject(_cardRarity);
    _rarityGlowVisible = false;

    DrawName();

    _imagesLoaded = 0;
    // The total must stand before loads start, or an early arrival could complete the count too
    // soon. With 2 traits and 4 skill icons it is 2 + 4 + 1 = 7, the extra one for the art.
    _imagesToLoad = static_cast<int>(Traits.size() + SkillIcons.size()) + 1;
    enable();

    if (_model->CardType() == ::CardType::UpgradeBoost) {
        DrawDustCard();
    } else {
        DrawCardFace(stats, forceHideStats, forceDisplaySkills, loadSprite);
    }
    DrawCommonTail(index, status, isUncrafted, fragments, masteryTokens);
}

void CardView::AttachPressHandlers() {
    if (!_uiItem) return;
    // Once per widget: a recycled widget keeps one pair of handlers.
    _uiItem->onPress.RemoveListener(_pressListener);
    _uiItem->onRelease.RemoveListener(_releaseListener);
    _pressListener = _uiItem->onPress.AddListener(*this, [this](engine::Vector2) { ShrinkCard(); });
    _releaseListener = _uiItem->onRelease.AddListener(*this, [this](engine::Vector2) { RevertShrinkCard(); });
}

void CardView::DrawName() {
    if (!NameText) return;
    engine::Label::Margin margin = NameText->margin();
    // Zero means not recorded yet. If the template's margin is 12, the first draw stores 12, a
    // foil card sets 0, and the next ordinary card gets 12 back.
    if (_iniNameMargin == 0) _iniNameMargin = margin.left;
    margin.left = IsFoil() ? 0 : _iniNameMargin;
    NameText->SetMargin(margin);
    NameText->SetText(_model->Name());
}

void CardView::DrawDustCard() {
    if (DustFrame) {
        DustFrame->gameObject().SetActive(true);
        const int rarity = _cardRarity;
        // Set before LoadAsset, so a load that finishes at once still finds it. Rarity is captured
        // by value, so reusing the widget cannot change it: rarity 3 asks for "dustCard_03".
        DustFrame->SetCallback([rarity](engine::GameObject* loaded) {
            if (!loaded) return;
            if (auto* sprite = loaded->GetComponentInChildren<engine::SpriteView>(true))
                Quobbly::Utils::SpriteUtils::SetSprite(*sprite, "dustCard_0" + std::to_string(rarity),
                                                       "dustCard_01");
        });
        DustFrame->LoadAsset("DustCard", 0, std::string(AssetPrefab::DefaultPrefix),
                             std::string(AssetPrefab::DefaultLoadingPath));
    }
    if (Picture) Picture->gameObject().SetActive(false);
    if (_placeholderArt) _placeholderArt->SetActive(false);
    if (Frame) Frame->SetActive(false);
    if (BaseFrame) BaseFrame->gameObject().SetActive(false);
    if (FoilEffect* foil = GetFoilEffect()) foil->gameObject().SetActive(false);
}

void CardView::DrawCommonTail(int index, CardStatus status, bool isUncrafted, int fragments,
                              int masteryTokens) {
    Index(index);
    Status(status);
    TouchEnabled(true);
    IsActivated(true);
    BannerType(Banner::none);
    // Cleared before the Fragments call, because that setter updates the display immediately; the
    // token flag below follows the same order.
    fragmentsProgressInitialized = false;
    IsUncrafted(isUncrafted);
    Fragments(fragments);
    // Runs after IsUncrafted because both drive _uncraftedCardShimmer, and for a foil card this
    // result has to win.
    DrawFoilShimmers();
    masteryTokensProgressInitialized = false;
    MasteryTokens(masteryTokens);
    if (_stackAmountObject) _stackAmountObject->SetActive(false);
    _isStack = false;
}

void CardView::DrawFoilShimmers() {
    if (!IsFoil() || !_uncraftableLegendaryFoilShimmer) return;
    const DeckManager* deck = Managers::Deck();
    const bool ownsUnfoiled = deck && deck->GetUnfoiledCardById(_cardID).has_value();
    // Rarity 4 lights this shimmer and rarity 5 the other, in both cases only while no unfoiled
    // copy is owned. Without a deck manager the card counts as not owned.
    _uncraftableLegendaryFoilShimmer->SetShown(!ownsUnfoiled && _cardRarity == 4);
    if (_uncraftedCardShimmer) _uncraftedCardShimmer->SetShown(!ownsUnfoiled && _cardRarity == 5);
}

FoilEffect* CardView::GetFoilEffect() const {
    return _foilEffect.get();
}

void CardView::Level(int level) {
    // Stored as given, with no clamp to _maxLevel. The display update takes no argument, so the
    // field has to be set first.
    _level = level;
    updateLevelDisplay();
}

void CardView::Mastery(int mastery) {
    _mastery = mastery;
    updateMasteryDisplay();
}

void CardView::Health(int health) {
    _health = health;
    updateHealthDisplay();
}

void CardView::Attack(int attack) {
    _attack = attack;
    updateAttackDisplay();
}

void CardView::Skills(std::vector<ServiceSkillData> skills) {
    _skills = std::move(skills);
    UpdateSkillsDisplay(false);
}

void CardView::Fragments(int fragments) {
    _fragments = fragments;
    updateFragmentsDisplay();
}

void CardView::FragmentsVisible(bool visible) {
    _fragmentsVisible = visible;
    updateFragmentsDisplay();
}

void CardView::MasteryTokens(int tokens) {
    _masteryTokens = tokens;
    updateMasteryTokensDisplay();
}

void CardView::MasteryTokensVisible(bool visible) {
    _masteryTokensVisible = visible;
    updateMasteryTokensDisplay();
}

void CardView::IsUncrafted(bool uncrafted) {
    _isUncrafted = uncrafted;
    if (_uncraftedCardShimmer) _uncraftedCardShimmer->SetShown(uncrafted);
}

void CardView::OnDestroy() {
    // Signals loads still in flight before the widget goes away.
    _cancelationSource.Cancel();
    _cancelationSource.Dispose();
}
