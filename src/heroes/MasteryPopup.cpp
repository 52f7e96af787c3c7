/*
 * Lets the player put a combo card into a slot, see what its next mastery level brings and start
 * it with tokens or stones. Init builds the card views and three lists, OnTabChange shows one
 * list, and drags or taps move a card between library and slot through coroutines that block taps
 * while it flies. Each such change ends in UpdateDisplay, which redraws everything from the
 * slotted card's record. StartMastery checks the price, and OnResearch closes the popup and hands
 * the choice to the owner.
 */
#include "heroes/MasteryPopup.h"

#include <cmath>

#include "assets/AudioManager.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/ScreenUtil.h"
#include "core/SLog.h"
#include "core/StringFormat.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "engine/UiDragItem.h"
#include "heroes/MasteryDisplay.h"
#include "heroes/MasteryPopups.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceComboCardData.h"
#include "state/CardManager.h"
#include "state/ComboManager.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"

using Quobbly::Utils::LocalizationUtil;
using Quobbly::Utils::ScreenUtil;

namespace {

// One opener shared by all mastery popups. As a static inside the function it is built on first
// use, so it can be set before any popup exists.
MasteryPopup::InfoOpener& Opener() {
    static MasteryPopup::InfoOpener opener;
    return opener;
}

void Activate(const engine::Handle<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// A tween to a world position, in the parent's space (these layouts neither rotate nor skew).
std::shared_ptr<engine::Tween> FlyTo(engine::Transform& transform, engine::Vector3 world, double seconds,
                                     engine::Ease ease) {
    engine::Vector3 local = world;
    if (const engine::Transform* parent = transform.parent()) {
        const engine::Vector3 origin = parent->position();
        const engine::Vector3 scale = parent->lossyScale();
        const auto ratio = [](float a, float b) { return b != 0 ? a / b : a; };
        // Undoes the parent's offset and scale: under a parent at x 2 with scale 0.5, world x 3
        // becomes (3 - 2) / 0.5 = 2. A zero scale cannot be divided by, so the plain offset is
        // used.
        local = {ratio(world.x - origin.x, scale.x), ratio(world.y - origin.y, scale.y),
                 ratio(world.z - origin.z, scale.z)};
    }
    return engine::TweenTo::LocalPosition(transform, local, seconds, ease);
}

// The local scale that gives the transform the world size of `lossy`.
engine::Vector3 LocalScaleFor(const engine::Transform& transform, const engine::Vector3& lossy) {
    const engine::Vector3 parent = transform.parent() ? transform.parent()->lossyScale() : engine::Vector3{1, 1, 1};
    const auto ratio = [](float a, float b) { return b != 0 ? a / b : a; };
    // For a world scale of 1 under a parent scaled 0.5 the local scale is 2. A parent axis of
    // scale 0 leaves the wanted value undivided.
    return {ratio(lossy.x, parent.x), ratio(lossy.y, parent.y), ratio(lossy.z, parent.z)};
}

int FeatureLevel() {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    // Without a config the level is 0, so the feature does not count as locked.
    return config ? config->FeatureLockLevel("combomastery") : 0;
}

}  // namespace

void MasteryPopup::SetInfoOpener(InfoOpener opener) {
    Opener() = std::move(opener);
}

// The active flag alone decides whether the slot is filled. The view lives on and may still hold
// the record of the last card, so testing Card by itself would report a card in an empty slot.
CardView* MasteryPopup::cardInSlot() const {
    return Card && Card->gameObject().activeSelf() ? Card.get() : nullptr;
}

void MasteryPopup::Awake() {
    MakeCardViews();
    if (Tabs) Tabs->onSelectionChanged.AddListener(*this, [this](int tab) { OnTabChange(tab); });
}

// Made on the first Init or Awake, whichever comes first: the host may fill the slot before the
// popup has ever been shown.
void MasteryPopup::MakeCardViews() {
    // Keeps a later call from making a second set of views and adding the tap listener twice.
    if (Card) return;
    const auto make = [](const engine::Handle<engine::GameObject>& proxy) -> CardView* {
        if (!proxy) return nullptr;
        CardView* view = CardView::instantiateCard(nullptr, CardView::CardStatus::offScreen, 0, proxy.get());
        // Views start inactive, which is also what makes the slot read as empty.
        if (view) view->gameObject().SetActive(false);
        return view;
    };
    Card = make(CardProxy);
    ReplacedCard = make(ReplacedCardProxy);
    ResultCard = make(ResultCardProxy);
    if (Card && Card->_uiItem) {
        // The slotted card's press and release come as one tap here.
        Card->_uiItem->onClick.AddListener(*this, [this](engine::Vector2) {
            if (!Card) return;
            // Press lifts the card and release sends it back to the library, so a single tap
            // empties the slot.
            OnSlotCardDown(*Card);
            OnSlotCardRelease(*Card);
        });
    }
}

// A non-null card means a mastery is already running on it: it is put in the slot for viewing, and
// starting or moving cards is blocked. A negative tab keeps the current selection. The popup can
// be initialised repeatedly, so slot, result card and tap listener are reset before they are set
// up again.
MasteryPopup& MasteryPopup::Init(CardView* card, int tab) {
    Popup::Init();
    MakeCardViews();
    if (MasteryTokenIcon) MasteryTokenIcon->SetSpriteName(mastery::kTokenIcon);
    PopAnimation = TPopAnimation::Custom;
    ShowSound = kSwipeSound;
    HideSound = kSwipeSound;
    if (Card) Card->gameObject().SetActive(false);
    if (ResultCard) ResultCard->gameObject().SetActive(false);
    if (LibraryNew) {
        if (CardInfoPopup* info = LibraryNew->InfoPopup()) info->ShowLevel = false;
        LibraryNew->OnCardDragEnd = [this](CardScrollerViewNew& strip, int index, CardView& dragged) {
            return OnDeckDragEnd(strip, index, dragged);
        };
    }
    const PlayerManager* player = Managers::Player();
    // Compared with less-than, so with an unlock level of 10 a player of level 9 is locked out and
    // one of level 10 is not.
    _locked = player && player->Level() < FeatureLevel();
    _researchInProgress = card != nullptr;
    Activate(LockContainer, _locked || _researchInProgress);
    if (DisabledMasteryButtonTap) {
        // The old listener goes first; otherwise a second Init would answer one tap with two
        // messages. A locked feature takes precedence over a running research when the message is
        // chosen.
        DisabledMasteryButtonTap->onClick.RemoveListener(_disabledTapListener);
        _disabledTapListener = 0;
        if (_locked)
            _disabledTapListener =
                DisabledMasteryButtonTap->onClick.AddListener(*this, [this](engine::Vector2) { ShowLockedMessage(); });
        else if (card)
            _disabledTapListener = DisabledMasteryButtonTap->onClick.AddListener(
                *this, [this](engine::Vector2) { ShowResearchInProgressMessage(); });
    }
    if (card && !_locked) SetCard(*card);
    // The lists have to be built before the tab is applied, because OnTabChange does nothing until
    // they exist.
    InitCardScroller();
    OnTabChange(tab);
    const ComboManager* combos = Managers::Combo();
    const int cost = !combos ? 0
                     : card && card->CardData() ? combos->GetItemCostToUpgradeLevel(card->CardData()->MasteryLevel + 1)
                                                : combos->GetMinimumCostToUpgradeWithItem();
    // Written after the tab change because an empty slot makes UpdateDisplay return without
    // touching this text. With no card given, the price shown is the smallest stone price of any
    // level.
    if (MasteryStonesQuantityText)
        MasteryStonesQuantityText->SetText(std::to_string(mastery::StonesHeld()) + "/" + std::to_string(cost));
    return *this;
}

// Fills the three tab lists anew and prepares the records in place: each one with MaxStats shows
// those, and carries the tokens held and a ready mark for sorting and display. Without a combo
// manager the lists stay unbuilt.
void MasteryPopup::InitCardScroller() {
    const ComboManager* combos = Managers::Combo();
    if (!combos) return;
    const auto fill = [combos](CardScrollerViewNew::CardList& list, const std::vector<ComboManager::ComboCardPtr>& from) {
        list.clear();
        for (const auto& record : from) {
            if (!record) continue;
            if (record->MaxStats) record->SetStats(record->MaxStats);
            record->ComboMasteryTokens = mastery::TokensHeld(record->CardID);
            const int next = record->MasteryLevel + 1;
            // A combo at the top level counts as ready without a price check. With a top level of
            // 5, a combo at 4 needs the token cost of level 5, and the bound on next keeps costs
            // beyond the top from being looked up.
            record->ComboMasteryReady = record->MasteryLevel == combos->MaxComboMasteryLevel() ||
                                        (next <= combos->MaxComboMasteryLevel() &&
                                         record->ComboMasteryTokens >= combos->GetMasteryCost(next));
            list.push_back(record);
        }
    };
    fill(_combosInDeck, combos->GetMaxMasteryStatsInDeck());
    fill(_combosInInventory, combos->GetMaxMasteryStatsNotInDeck());
    fill(_allCombos, combos->GetMaxMasteryStatsInDeckAndInventory());
    _listsBuilt = true;
}

void MasteryPopup::OnTabChange(int tab) {
    // The tab control may report a selection before Init has filled the lists.
    if (!_listsBuilt) return;
    // A negative tab takes the control's selection, or the last tab used when nothing is selected
    // there.
    if (tab < 0) tab = Tabs && Tabs->selectedIndex() >= 0 ? Tabs->selectedIndex() : _tab;
    _tab = tab;
    if (Tabs && Tabs->selectedIndex() != tab) Tabs->Select(tab, false);
    // Tab 0 is the deck, 1 the inventory, and any other number shows both together.
    if (LibraryNew) LibraryNew->Init(tab == 0 ? _combosInDeck : tab == 1 ? _combosInInventory : _allCombos, true);
    UpdateDisplay();
}

void MasteryPopup::SetCard(CardView& card) {
    if (!Card || !card.CardData()) return;
    Card->Initialize(card.CardData(), CardView::CardStatus::offScreen, 0, true);
    Card->gameObject().SetActive(true);
    // Keeps the size the card has on screen, although the slot may sit under a parent with a
    // different scale.
    Card->transform().SetLocalScale(LocalScaleFor(Card->transform(), card.transform().lossyScale()));
    Card->transform().SetLocalPosition({0, 0, 0});
    UpdateDisplay();
}

// Blanks what depends on the slotted card and swaps the start button for the disabled one. The
// quantity frames and the stone count are left alone; UpdateDisplay switches the frames off itself
// when the slot is empty.
void MasteryPopup::ClearDetails() {
    for (engine::Label* text : {MasteryTimeText.get(), BonusText.get(), OriginalBonusText.get()})
        if (text) text->SetText({});
    Activate(MasteryTimeTextGlow, false);
    Activate(BonusTextGlow, false);
    Activate(OriginalBonusTextGlow, false);
    for (const auto& token : MasteryTokens)
        if (token) token->gameObject().SetActive(false);
    for (const auto& text : MasteryTokenQuantityTexts)
        if (text) text->SetText({});
    Activate(MasteryButton, false);
    Activate(DisabledMasteryButton, true);
    if (ResultCard) ResultCard->gameObject().SetActive(false);
    Activate(ResultCardGlow, false);
}

// Redraws the popup from the slotted card and the present holdings. Call it after the slot or the
// library has changed, since it reads both; with nothing in the slot it clears the details and
// stops there.
void MasteryPopup::UpdateDisplay() {
    if (LibraryNew) LibraryNew->SortBy(CardScrollerViewNew::SortOrder::ComboMasteryTokenCount);
    // A blink still running would go on switching the frames against the choice made below, so it
    // is stopped before anything else decides about them.
    if (_lastRoutine.IsRunning()) StopCoroutine(_lastRoutine);
    _lastRoutine = {};
    CardView* slotted = cardInSlot();
    const ComboManager* combos = Managers::Combo();
    if (!slotted || !slotted->CardData() || !combos) {
        ClearDetails();
        Activate(MasteryTokenQuantityFrame, false);
        Activate(MasteryStonesQuantityFrame, false);
        return;
    }
    const ServiceCardData& data = *slotted->CardData();
    const int level = data.MasteryLevel;
    const bool atMax = level >= combos->MaxComboMasteryLevel();
    const int tokens = mastery::TokensHeld(data.CardID);
    // At the top level there is no next price, and a cost of 0 counts as met in the comparison at
    // the end.
    const int tokenCost = atMax ? 0 : combos->GetMasteryCost(level + 1);
    ScreenUtil::ShowCountdown(MasteryTimeText.get(),
                              static_cast<std::int64_t>(std::nearbyint(combos->GetMasteryTime(level + 1))), {}, {},
                              false, false);
    Activate(MasteryTimeTextGlow, true);
    if (BonusText) BonusText->SetText(atMax ? std::string() : mastery::BoostText(combos->GetMasteryBoost(level + 1)));
    Activate(BonusTextGlow, true);
    if (OriginalBonusText) OriginalBonusText->SetText(mastery::BoostText(combos->GetMasteryBoost(level)));
    Activate(OriginalBonusTextGlow, true);
    const CardManager* cards = Managers::Card();
    const auto model = cards ? cards->GetCardByID(data.CardID) : nullptr;
    for (const auto& token : MasteryTokens) {
        if (!token) continue;
        if (model) token->initialize(model);
        token->gameObject().SetActive(true);
    }
    for (const auto& text : MasteryTokenQuantityTexts) {
        if (atMax)
            mastery::WriteMaxLevel(text.get());
        else
            mastery::WriteCount(text.get(), tokens, tokenCost);
    }
    const int stones = mastery::StonesHeld();
    const int stoneCost = combos->GetItemCostToUpgradeLevel(level + 1);
    if (atMax)
        mastery::WriteMaxLevel(MasteryStonesQuantityText.get());
    else
        mastery::WriteCount(MasteryStonesQuantityText.get(), stones, stoneCost);
    const bool mayStart = !_locked && !_researchInProgress && !atMax;
    Activate(MasteryButton, mayStart);
    Activate(DisabledMasteryButton, !mayStart);

    std::shared_ptr<ServiceCardData> preview;
    if (!atMax) {
        preview = combos->GetNextMasteryStats(data.CardID);
        // Raises the level on the record just handed back. If that were a record shared with the
        // collection, each redraw would raise it again.
        if (preview) preview->MasteryLevel += 1;
    }
    // Falls back to the card's own record at the top level or when no next stats exist, so preview
    // can be used below without a null check.
    if (!preview) preview = slotted->CardData();
    if (ResultCard) {
        ResultCard->Initialize(preview, CardView::CardStatus::offScreen, 0, true);
        ResultCard->gameObject().SetActive(!atMax);
        if (data.HasStats() && preview->HasStats())
            mastery::HighlightChangedStats(*ResultCard, data.Stats(), preview->Stats());
    }
    Activate(ResultCardGlow, !atMax);

    const bool stonesPay = combos->LevelCanBeUpgradedWithItem(level + 1);
    // A price frame marks how the level can be paid: none when it cannot be started, both in turn
    // when stones are accepted too, and otherwise the token frame alone.
    if (!mayStart) {
        Activate(MasteryTokenQuantityFrame, false);
        Activate(MasteryStonesQuantityFrame, false);
    } else if (stonesPay) {
        _lastRoutine = StartCoroutine(BlinkItemFrames());
    } else {
        Activate(MasteryTokenQuantityFrame, true);
        Activate(MasteryStonesQuantityFrame, false);
    }
    // Shown when neither payment is enough. With 3 of 5 tokens and 9 of 8 stones it stays hidden
    // if the level accepts stones, and appears if it takes tokens only.
    Activate(MasteryButtonDesaturated, !(tokens >= tokenCost || (stonesPay && stones >= stoneCost)));
}

// Has no end of its own: it alternates the two frames until UpdateDisplay stops it. The interval
// is read again for each wait, so a changed timer takes effect at the next switch.
engine::Routine MasteryPopup::BlinkItemFrames() {
    while (true) {
        Activate(MasteryStonesQuantityFrame, true);
        Activate(MasteryTokenQuantityFrame, false);
        engine::WaitForSeconds stones(BlinkItemFrameTimer);
        co_yield stones;
        Activate(MasteryTokenQuantityFrame, true);
        Activate(MasteryStonesQuantityFrame, false);
        engine::WaitForSeconds tokens(BlinkItemFrameTimer);
        co_yield tokens;
    }
}

bool MasteryPopup::OnDeckDragEnd(CardScrollerViewNew&, int, CardView& draggedCard) {
    // Returning false tells the strip that the drop was not taken. While a research runs, the slot
    // accepts nothing.
    if (_researchInProgress || !CardSlot || !draggedCard.CardData()) return false;
    engine::Bounds bounds = CardSlot->bounds();
    // Makes the test more tolerant in depth, as a dragged card may lie in front of the slot: a
    // half depth of 0.1 becomes 1.1, while width and height stay exact.
    bounds.extents.z += 1;
    if (!bounds.Contains(draggedCard.transform().position())) return false;
    // Whether a card is being replaced must be settled now, because the routine refills the same
    // view and the slot would then look occupied either way.
    StartCoroutine(MoveCardToSlot(draggedCard.CardData(), draggedCard.transform().position(),
                                  draggedCard.transform().lossyScale(), cardInSlot() != nullptr));
    return true;
}

// Takes its arguments by value because it runs on after the drag handler has returned, when a
// reference into that call would no longer be valid. Taps stay off until the end, so no second
// move can start while the cards are in flight.
engine::Routine MasteryPopup::MoveCardToSlot(CardView::RecordPtr data, engine::Vector3 position,
                                             engine::Vector3 scale, bool replace) {
    IsTouchEnabled(false);
    CardView::RecordPtr leaving;
    const engine::Vector3 library = LibraryNew ? LibraryNew->transform().position() : engine::Vector3{};
    if (replace) {
        ClearDetails();
        if (Card && ReplacedCard && Card->CardData()) {
            // The outgoing record is saved before Card is initialised with the new one. A second
            // view plays its flight to the library, which frees the slot's view for the arriving
            // card.
            leaving = Card->CardData();
            ReplacedCard->Initialize(leaving, CardView::CardStatus::offScreen, 0, true);
            ReplacedCard->gameObject().SetActive(true);
            ReplacedCard->transform().SetLocalScale({1.1f, 1.1f, 1});
            ReplacedCard->transform().SetLocalPosition({0, 0, -0.5f});
            FlyTo(ReplacedCard->transform(), {library.x, library.y, library.z - 0.6f}, 0.25, engine::Ease::InQuad)
                ->Play();
        }
    }
    if (Card) {
        Card->Initialize(data, CardView::CardStatus::offScreen, 0, true);
        Card->gameObject().SetActive(true);
        // The world position starts the card where it was dropped; reading the local position back
        // then lets the depth alone be changed.
        Card->transform().SetPosition(position);
        const engine::Vector3 local = Card->transform().localPosition();
        Card->transform().SetLocalPosition({local.x, local.y, -0.5f});
        Card->transform().SetLocalScale(LocalScaleFor(Card->transform(), scale));
        engine::TweenTo::LocalPosition(Card->transform(), engine::Vector3{0, 0, -0.5f}, 0.125, engine::Ease::OutQuad)
            ->Play();
        engine::TweenTo::LocalScale(Card->transform(), {1, 1, 1}, 0.125, engine::Ease::OutQuad)->Play();
    }
    // Waits for the longer flight: the new card lands after 0.125 seconds, but a replaced one
    // needs 0.25 to reach the library.
    engine::WaitForSeconds flight(replace ? 0.25 : 0.125);
    co_yield flight;
    // The card flew at depth -0.5 and is set down flat in the slot only now.
    if (Card) Card->transform().SetLocalPosition({0, 0, 0});
    if (replace && ReplacedCard) {
        ReplacedCard->transform().SetLocalScale({1, 1, 1});
        ReplacedCard->transform().SetLocalPosition({0, 0, 0});
        // The old combo joins the library once its flight is over. It has to be there before
        // UpdateDisplay, which sorts the library.
        if (LibraryNew && leaving) LibraryNew->Add(leaving, true);
        ReplacedCard->gameObject().SetActive(false);
    }
    UpdateDisplay();
    IsTouchEnabled(true);
}

// Lifts the card by 0.5 in depth and enlarges it to 1.1 within 0.05 seconds, and turns dragging
// on. While a research runs the card cannot be picked up.
void MasteryPopup::OnSlotCardDown(CardView& card) {
    if (_researchInProgress) return;
    if (auto* drag = card.gameObject().GetComponent<engine::DragItem>()) drag->SetEnabled(true);
    const engine::Vector3 at = card.transform().position();
    FlyTo(card.transform(), {at.x, at.y, at.z - 0.5f}, 0.05, engine::Ease::Linear)->Play();
    engine::TweenTo::LocalScale(card.transform(), {1.1f, 1.1f, 1}, 0.05, engine::Ease::Linear)->Play();
}

// Turns dragging off again and starts the flight to the library; the release position plays no
// part.
void MasteryPopup::OnSlotCardRelease(CardView& card) {
    if (_researchInProgress) return;
    if (auto* drag = card.gameObject().GetComponent<engine::DragItem>()) drag->SetEnabled(false);
    StartCoroutine(MoveCardToLibrary());
}

// Returns the slotted card to the library. The details are cleared at the start, because the view
// stays active during the flight and cardInSlot still reports it.
engine::Routine MasteryPopup::MoveCardToLibrary() {
    if (!Card) co_return;
    ClearDetails();
    IsTouchEnabled(false);
    Card->transform().SetLocalScale({1.2f, 1.2f, 1});
    const engine::Vector3 local = Card->transform().localPosition();
    Card->transform().SetLocalPosition({local.x, local.y, local.z - 0.5f});
    const engine::Vector3 library = LibraryNew ? LibraryNew->transform().position() : engine::Vector3{};
    engine::TweenTo::LocalScale(Card->transform(), {1, 1, 1}, 0.25, engine::Ease::InQuad)->Play();
    FlyTo(Card->transform(), {library.x, library.y, library.z - 0.5f}, 0.25, engine::Ease::InQuad)->Play();
    engine::WaitForSeconds flight(0.25);
    co_yield flight;
    // Checked again because the view may have gone during the wait.
    if (!Card) co_return;
    if (LibraryNew && Card->CardData()) LibraryNew->Add(Card->CardData(), true);
    Card->transform().SetLocalPosition({0, 0, 0});
    // Deactivating is what empties the slot, so it comes before UpdateDisplay, which would
    // otherwise draw the details of the departed card again.
    Card->gameObject().SetActive(false);
    UpdateDisplay();
    IsTouchEnabled(true);
}

// Sorts a tap on the start button into a message, a confirmation or an immediate start. Where
// stones are accepted, the player confirms the payment even if just one kind suffices; with tokens
// alone there is nothing to choose, and it starts at once.
void MasteryPopup::StartMastery() {
    CardView* slotted = cardInSlot();
    const ComboManager* combos = Managers::Combo();
    if (!slotted || !slotted->CardData() || !combos) {
        mastery::ShowMessageKey("Messages/Select Combo to Master Message");
        return;
    }
    const int next = slotted->CardData()->MasteryLevel + 1;
    const int tokens = mastery::TokensHeld(slotted->CardID());
    const int tokenCost = next > combos->MaxComboMasteryLevel() ? 0 : combos->GetMasteryCost(next);
    const int stones = mastery::StonesHeld();
    if (combos->LevelCanBeUpgradedWithItem(next)) {
        // Refuses only when both are short: for a price of 5 tokens or 8 stones, 3 tokens and 8
        // stones still reach the confirmation.
        if (tokens < tokenCost && stones < combos->GetItemCostToUpgradeLevel(next)) {
            mastery::ShowMessageKey("Messages/Need More Mastery Tokens Or Stones Message");
            return;
        }
        PopupManager* popups = Managers::Popup();
        auto* confirm = popups ? popups->Load<MasteryConfirmationPopup>() : nullptr;
        if (!confirm) return;
        // The confirmation keeps these callbacks for as long as it lives, so they check through a
        // handle that this popup still exists.
        engine::Handle<MasteryPopup> self(this);
        confirm->Init(slotted, [self] { if (self) self->OnResearch(false); },
                      [self] { if (self) self->OnResearch(true); });
        // Set before Show so that the confirmation can appear above this popup instead of waiting
        // for it to close.
        confirm->Stackable = true;
        confirm->Show();
        return;
    }
    if (tokens >= tokenCost) {
        OnResearch(false);
        return;
    }
    mastery::ShowMessageKey("Messages/Need More Mastery Tokens Message");
}

// Closes the popup and reports the combo's id and the way of paying. The price is not checked
// again here, so callers must have done that. Taps go off first, which keeps a second tap from
// starting the same mastery twice.
void MasteryPopup::OnResearch(bool useStones) {
    IsTouchEnabled(false);
    Hide();
    // The slot is read after Hide, so hiding must leave the slotted view active. Without a card or
    // an owner's action, neither the start nor its sound happens.
    CardView* slotted = cardInSlot();
    if (!_OnStartMastery || !slotted) return;
    _OnStartMastery(slotted->CardID(), useStones);
    if (AudioManager* audio = Managers::Audio()) audio->PlaySound(kStartSound);
}

void MasteryPopup::ShowLockedMessage() {
    std::string text = LocalizationUtil::LocalizeMessage(
        "Complete Quests to reach Level {x} and unlock the {y} Mode.", "Feature Locked Message");
    // Looks each placeholder up by name, so a translation may put them in any order; one that is
    // absent is skipped. An unlock level of 12 turns "Level {x}" into "Level 12".
    const auto replace = [&text](const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        if (at != std::string::npos) text.replace(at, from.size(), to);
    };
    replace("{x}", std::to_string(FeatureLevel()));
    replace("{y}", LocalizationUtil::LocalizeUI("combomastery"));
    mastery::ShowMessage(text);
}

void MasteryPopup::ShowResearchInProgressMessage() {
    mastery::ShowMessage(LocalizationUtil::LocalizeUI(
        "There is a research in progress at the moment, wait until it is finished to start another."));
}

void MasteryPopup::ShowFilterPopup() {
    _filter.Show(LibraryNew, FilterViewType::Combos);
}

void MasteryPopup::ShowInfo() {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    const std::string message = LocalizationUtil::LocalizeMessage("", "Combo Mastery Info Message");
    const std::string url = config ? config->ComboMasteryForumPostURL : std::string();
    // The opener is set from outside; calling it while empty would throw, so the missing help is
    // logged instead.
    if (!Opener()) {
        SLog::Manager::Warn("No info popup to show the combo mastery help");
        return;
    }
    Opener()(message, LocalizationUtil::LocalizeUI("Learn More"), url);
}

void MasteryPopup::OnShow() {
    Popup::OnShow();
}

// Switches the particles off while another popup has the focus. The glow object decides whether
// there are any to switch, as it is active only while a next level is previewed.
void MasteryPopup::OnLostFocus() {
    if (ResultCardGlow && ResultCardGlow->activeSelf() && ResultCardParticleSystem)
        ResultCardParticleSystem->SetActive(false);
}

void MasteryPopup::OnRegainFocus() {
    // Tests the glow again, because the slot may have been emptied in the meantime and the
    // particles would then have no card to surround.
    if (ResultCardGlow && ResultCardGlow->activeSelf() && ResultCardParticleSystem)
        ResultCardParticleSystem->SetActive(true);
}

std::shared_ptr<engine::Tween> MasteryPopup::PopInAnimation() {
    using engine::Axis;
    using engine::Ease;
    using engine::TweenTo;
    auto flow = engine::TweenFlow::Create();
    // Without both panels the empty flow is returned, so the caller still gets a tween rather than
    // null.
    if (!TopPanel || !BottomPanel) return flow;
    // The panels start apart at 4.5 and -3.5, run past their places to -0.25 and 0.25 in 0.2
    // seconds, and settle at 0.3 in another 0.1. Both steps of a panel move the same axis, so the
    // second starts exactly where the first ends.
    TopPanel->transform().SetLocalPosition({0, 4.5f, 0});
    BottomPanel->transform().SetLocalPosition({0, -3.5f, -0.1f});
    flow->Insert(0, TweenTo::LocalPosition(TopPanel->transform(), Axis::Y, -0.25f, 0.2, Ease::InQuad));
    flow->Insert(0, TweenTo::LocalPosition(BottomPanel->transform(), Axis::Y, 0.25f, 0.2, Ease::InQuad));
    flow->Insert(0.2, TweenTo::LocalPosition(TopPanel->transform(), Axis::Y, 0.3f, 0.1, Ease::OutQuad));
    flow->Insert(0.2, TweenTo::LocalPosition(BottomPanel->transform(), Axis::Y, 0.3f, 0.1, Ease::OutQuad));
    return flow;
}

std::shared_ptr<engine::Tween> MasteryPopup::PopOutAnimation() {
    using engine::Axis;
    using engine::Ease;
    using engine::TweenTo;
    auto flow = engine::TweenFlow::Create();
    if (!TopPanel || !BottomPanel) return flow;
    // Mirrors the entrance: the panels first close in for 0.1 seconds, then part for 0.2 to the
    // same 4.5 and -3.5 from which PopInAnimation starts.
    flow->Insert(0, TweenTo::LocalPosition(TopPanel->transform(), Axis::Y, -0.25f, 0.1, Ease::OutQuad));
    flow->Insert(0, TweenTo::LocalPosition(BottomPanel->transform(), Axis::Y, 0.25f, 0.1, Ease::OutQuad));
    flow->Insert(0.1, TweenTo::LocalPosition(TopPanel->transform(), Axis::Y, 4.5f, 0.2, Ease::InQuad));
    flow->Insert(0.1, TweenTo::LocalPosition(BottomPanel->transform(), Axis::Y, -3.5f, 0.2, Ease::InQuad));
    return flow;
}
