/*
 * Lets the player put two cards into slots and start the research that combines them, for time,
 * for gems or after an ad. A card view's active flag is what marks a slot as filled, and
 * UpdateDisplay derives library order, tube colours, time, cost and buttons from the two slots.
 * Drags, taps and tutorial steps therefore all end in a move routine that blocks touch, animates,
 * changes the active flags and then calls UpdateDisplay. Starting runs through Started, which
 * passes both card ids and the pod index to a handler given from outside.
 */
#include "heroes/ResearchPopup.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "battle/ControlsNeighbours.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/ScreenUtil.h"
#include "core/SLog.h"
#include "engine/Time.h"
#include "engine/UiDragItem.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "records/Combo.h"
#include "records/ServiceStoreItemData.h"
#include "records/TutorialStepData.h"
#include "responses/CardResponses.h"
#include "assets/AudioManager.h"
#include "state/CardManager.h"
#include "state/ComboManager.h"
#include "state/DeckManager.h"
#include "state/PlayerManager.h"
#include "store/AdManager.h"
#include "store/StoreManager.h"
#include "ui/CallToActionPopup.h"
#include "ui/PopupManager.h"
#include "ui/RechargePopup.h"
#include "ui/ScreenNeighbours.h"
#include "ui/ShopPopup.h"

using Quobbly::Utils::LocalizationUtil;
using Quobbly::Utils::ScreenUtil;

namespace {

void PlaySound(const char* sound) {
    if (AudioManager* audio = Managers::Audio()) audio->PlaySound(sound);
}

void Activate(const std::vector<engine::Handle<engine::GameObject>>& objects, bool on) {
    for (const auto& object : objects)
        if (object) object->SetActive(on);
}

bool Succeeded(const GameServiceResponse& reply) {
    return reply.Response && reply.Response->Result;
}

// Highest level first, then one card per card id.
std::vector<InventoryCard> OnePerCard(std::vector<InventoryCard> cards) {
    // The sort decides which copy survives: with card 7 held at levels 2 and 5, level 5 comes
    // first and the level 2 copy is dropped by the set. Being stable, it keeps the incoming order
    // among cards of equal level.
    std::stable_sort(cards.begin(), cards.end(),
                     [](const InventoryCard& a, const InventoryCard& b) { return a.Level > b.Level; });
    std::set<int> seen;
    std::vector<InventoryCard> kept;
    for (const InventoryCard& card : cards)
        if (seen.insert(card.UnitId).second) kept.push_back(card);
    return kept;
}

// A tween to a world position, in the parent's space (these layouts neither rotate nor skew).
std::shared_ptr<engine::Tween> FlyTo(engine::Transform& transform, engine::Vector3 world, double seconds,
                                     engine::Ease ease) {
    engine::Vector3 local = world;
    if (const engine::Transform* parent = transform.parent()) {
        const engine::Vector3 origin = parent->position();
        const engine::Vector3 scale = parent->lossyScale();
        // A zero parent scale leaves the offset undivided instead of producing infinity. For
        // example, world x 6 under a parent at x 2 with scale 2 becomes local x 2.
        const auto ratio = [](float a, float b) { return b != 0 ? a / b : a; };
        local = {ratio(world.x - origin.x, scale.x), ratio(world.y - origin.y, scale.y),
                 ratio(world.z - origin.z, scale.z)};
    }
    return engine::TweenTo::LocalPosition(transform, local, seconds, ease);
}

}  // namespace

// Occupancy is read from the active flag and not from the card data, because an emptied view keeps
// the data of its last card. Code that empties a slot must deactivate the view.
CardView* ResearchPopup::cardInSlot1() const {
    return Card1 && Card1->gameObject().activeSelf() ? Card1.get() : nullptr;
}

CardView* ResearchPopup::cardInSlot2() const {
    return Card2 && Card2->gameObject().activeSelf() ? Card2.get() : nullptr;
}

void ResearchPopup::Awake() {
    const auto make = [](const engine::Handle<engine::GameObject>& proxy) -> CardView* {
        if (!proxy) return nullptr;
        CardView* view = CardView::instantiateCard(nullptr, CardView::CardStatus::offScreen, 0, proxy.get());
        // Both slots start empty, since an active view would count as a chosen card.
        if (view) view->gameObject().SetActive(false);
        return view;
    };
    Card1 = make(Card1Proxy);
    ReplacedCard1 = make(ReplacedCard1Proxy);
    Card2 = make(Card2Proxy);
    ReplacedCard2 = make(ReplacedCard2Proxy);
    for (CardView* card : {Card1.get(), Card2.get()}) {
        if (!card || !card->_uiItem) continue;
        // The listener keeps a handle rather than the raw pointer, so it can tell when the view no
        // longer exists.
        engine::Handle<CardView> view(card);
        card->_uiItem->onClick.AddListener(*this, [this, view](engine::Vector2) {
            if (!view) return;
            // A tap runs down and release back to back, which sends the card from the slot to the
            // library.
            OnSlotCardDown(*view);
            OnSlotCardRelease(*view);
        });
    }
    if (LibraryNew)
        LibraryNew->OnCardDragEnd = [this](CardScrollerViewNew& strip, int index, CardView& card) {
            return OnDeckDragEnd(strip, index, card);
        };
    if (Tabs) Tabs->onSelectionChanged.AddListener(*this, [this](int tab) {
        // The choice is also kept in _tab, which SelectedTab uses when the toggle group has no
        // selection.
        _tab = tab;
        OnTabChange();
    });
    Messenger::AddListener("TUTORIAL_ACTION", this, &ResearchPopup::OnTutorialAction);
    Messenger::AddListener<>("TUTORIAL_DEACTIVATED", Watch(), [this] { EndTutorial(); });
}

ResearchPopup& ResearchPopup::Init() {
    Popup::Init();
    // Custom goes with PopInAnimation and PopOutAnimation at the end, which slide the two panels
    // separately.
    PopAnimation = TPopAnimation::Custom;
    ShowSound = kSwipeSound;
    HideSound = kSwipeSound;
    // Emptying the slots and hiding the flying copies lets a popup that is opened again start
    // without the former pair.
    for (CardView* view : {Card1.get(), ReplacedCard1.get(), Card2.get(), ReplacedCard2.get()})
        if (view) view->gameObject().SetActive(false);
    if (LibraryNew) {
        LibraryNew->ShowComboBanner = true;
        LibraryNew->OnCardDragEnd = [this](CardScrollerViewNew& strip, int index, CardView& card) {
            return OnDeckDragEnd(strip, index, card);
        };
    }
    _instantResearchCost = 0;
    return *this;
}

void ResearchPopup::OnShow() {
    Popup::OnShow();
    const PlayerManager* player = Managers::Player();
    const AdManager* ads = Managers::Ads();
    // A pod beyond the player's slot count opens through an ad, provided the platform has ads.
    // With two slots allowed, pod 3 is ad-locked and pod 2 is not. This has to be set before
    // OnTabChange, because UpdateDisplay reads it to choose between the instant button and the ad
    // button.
    _isAdLocked = player && _index > player->MaxResearchSlots() && ads && ads->PlatformSupportsAds();
    OnTabChange();
    if (ButtonPanel) ButtonPanel->SetActive(!_isAdLocked);
    if (AdLockedButtonPanel) AdLockedButtonPanel->SetActive(_isAdLocked);
}

int ResearchPopup::SelectedTab() const {
    return Tabs && Tabs->selectedIndex() >= 0 ? Tabs->selectedIndex() : _tab;
}

// _tab is set first so that SelectedTab gives the new tab even without a toggle group. The library
// is then rebuilt by a direct call and does not depend on the selection listener.
void ResearchPopup::SelectTab(int tab) {
    _tab = tab;
    if (Tabs) Tabs->Select(tab, false);
    OnTabChange();
}

void ResearchPopup::OnTabChange() {
    const DeckManager* decks = Managers::Deck();
    if (!decks || !LibraryNew) return;
    const int tab = SelectedTab();
    // Tab 0 lists the current deck, tab 1 the cards outside it, and other numbers the whole
    // inventory.
    std::vector<InventoryCard> cards = tab == 0   ? decks->GetCardsInDeck(decks->CurrentDeckID())
                                       : tab == 1 ? decks->GetCardsNotInDeck(decks->CurrentDeckID())
                                                  : decks->GetCardsInInventory();
    LibraryNew->Init(OnePerCard(std::move(cards)), true);
    // The new list has to be sorted again by what fits the cards already in the slots.
    UpdateDisplay();
}

// Puts the texts and buttons into the "no valid pair" state. It does not touch the card views, so
// callers can use it while cards are still flying.
void ResearchPopup::ClearPair() {
    for (const auto& text : ResearchTimeTexts)
        if (text) text->SetText({});
    Activate(TextGlows, false);
    if (InstantResearchButton) InstantResearchButton->SetActive(false);
    if (_skipAdsButton) _skipAdsButton->SetActive(false);
    Activate(ResearchButtons, false);
    Activate(DisabledResearchButtons, true);
}

// Recomputes the display from the slots and can be called at any point where the active flags are
// right. In the tutorial the first tagged card leads the library while both slots are empty, and
// the second one leads once a slot is filled. With one tagged card and a filled slot no card is
// put first.
void ResearchPopup::UpdateDisplay() {
    std::optional<std::vector<UnitIndex>> first;
    if (_tutorialResearchCardUnitIndices && !_tutorialResearchCardUnitIndices->empty()) {
        const bool empty = !cardInSlot1() && !cardInSlot2();
        const auto& tagged = *_tutorialResearchCardUnitIndices;
        if (empty)
            first = std::vector<UnitIndex>{tagged[0]};
        else if (tagged.size() > 1)
            first = std::vector<UnitIndex>{tagged[1]};
    }
    if (LibraryNew) LibraryNew->SortCardsByComboAvailability(cardInSlot1(), cardInSlot2(), first);
    const CardManager* catalogue = Managers::Card();
    const auto tint = [catalogue](CardView* card, const std::vector<engine::Handle<engine::SpriteView>>& tube,
                                  const engine::Handle<engine::Animator>& animator) {
        if (card && catalogue) {
            engine::Color colour = catalogue->getRarityColor(catalogue->getCardRarity(card->CardID()));
            // The tube takes the rarity colour raised by 0.2 in red, green and blue, so a channel
            // of 0.5 becomes 0.7; the alpha is kept.
            colour = {colour.r + 0.2f, colour.g + 0.2f, colour.b + 0.2f, colour.a};
            for (const auto& sprite : tube)
                if (sprite) sprite->SetColor(colour);
        }
        if (animator) animator->Play(card ? "Filled" : "Empty");
    };
    tint(cardInSlot1(), TubeLiquid1, CardSlotAnimator1);
    tint(cardInSlot2(), TubeLiquid2, CardSlotAnimator2);
    CardView* one = cardInSlot1();
    CardView* two = cardInSlot2();
    const ComboManager* combos = Managers::Combo();
    // The recipe stays null when a slot is empty, when there is no combo manager or when the cards
    // do not combine. These cases share the exit below, so the code after it can rely on combos
    // and both cards.
    const auto recipe = one && two && combos ? combos->GetComboResult(one->CardID(), two->CardID()) : nullptr;
    if (!recipe) {
        ClearPair();
        return;
    }
    // The pod index takes part in the time, so the same pair may take a different time in another
    // pod.
    const float time = combos->GetResearchTime(*recipe, _index);
    for (const auto& text : ResearchTimeTexts)
        ScreenUtil::ShowCountdown(text.get(), static_cast<std::int64_t>(time), {}, {}, false, false);
    Activate(TextGlows, true);
    const StoreManager* store = Managers::Store();
    // The gem cost follows from the time cut to whole seconds. InstantResearch later compares this
    // stored value with the player's gems, so the price shown and the price checked are the same.
    _instantResearchCost = store ? store->GetFinishNowCost(static_cast<int>(time)) : 0;
    for (const auto& text : InstantResearchCostTexts)
        if (text) text->SetText(std::to_string(_instantResearchCost));
    for (const auto& icon : InstantResearchCostIcons) {
        if (!icon) continue;
        engine::Vector3 at = icon->transform().localPosition();
        // The icon moves to make room for the digits: a cost of 9 puts it at 1.31 and a cost of 10
        // at 1.15.
        at.x = _instantResearchCost < 10 ? 1.31f : 1.15f;
        icon->transform().SetLocalPosition(at);
    }
    // The instant button and the ad button exclude each other; for a valid pair exactly one of
    // them is switched on.
    if (InstantResearchButton) InstantResearchButton->SetActive(!_isAdLocked);
    if (_skipAdsButton) _skipAdsButton->SetActive(_isAdLocked);
    Activate(ResearchButtons, true);
    Activate(DisabledResearchButtons, false);
}

bool ResearchPopup::OverSlot(const engine::Handle<engine::BoxCollider>& slot, const engine::Vector3& at) const {
    if (!slot) return false;
    engine::Bounds bounds = slot->bounds();
    // Only the plane matters: the box is deepened so that any depth of the dragged card counts.
    bounds.extents.z += 1;
    return bounds.Contains(at);
}

// Returns true when a move into a slot has been started and false when the drop is refused. The
// position tested is the card's own origin, so overlapping a slot with an edge of the card is not
// enough.
bool ResearchPopup::OnDeckDragEnd(CardScrollerViewNew&, int, CardView& draggedCard) {
    if (!draggedCard.CardData()) return false;
    const bool replace = cardInSlot1() && cardInSlot2();
    const engine::Vector3 at = draggedCard.transform().position();
    int target = 0;
    // With both slots filled, the slot under the card is the target. Otherwise the free slot wins,
    // even if the card was dropped on the filled one: with slot 1 filled and slot 2 empty, a drop
    // on slot 1 goes to slot 2.
    if (OverSlot(CardSlot1, at))
        target = replace || !cardInSlot1() ? 1 : 2;
    else if (OverSlot(CardSlot2, at))
        target = replace || !cardInSlot2() ? 2 : 1;
    if (target == 0) return false;
    CardView* other = target == 1 ? cardInSlot2() : cardInSlot1();
    // Data, position and scale are copied before the routine starts, so the flight does not depend
    // on the dragged view afterwards.
    Source source{draggedCard.CardData(), draggedCard.transform().position(), draggedCard.transform().lossyScale()};
    // No recipe is needed here. With an empty popup there is nothing to combine with, and a
    // replacement sends both old cards away, which leaves the new card alone.
    if (replace || !other) {
        _filter.Clear();
        StartCoroutine(MoveCardToSlot(std::move(source), target, replace));
        return true;
    }
    const ComboManager* combos = Managers::Combo();
    const auto recipe = combos ? combos->GetComboResult(draggedCard.CardID(), other->CardID()) : nullptr;
    // The second card must form a combo with the first and that combo must still be open to
    // research. A recipe implies a combo manager, so the pointer is valid on the right of the
    // test.
    if (recipe && combos->IsResearchAvailable(*recipe)) {
        _filter.Clear();
        StartCoroutine(MoveCardToSlot(std::move(source), target, false));
        return true;
    }
    // An existing recipe that cannot be researched gives the "learned" message; no recipe gives
    // the "no combo" one.
    Message(recipe ? "Messages/Combo Learned Message" : "Messages/No Combo Message");
    return false;
}

void ResearchPopup::ShowFilterPopup() {
    _filter.Show(LibraryNew, FilterViewType::Archive);
}

void ResearchPopup::Message(const char* key) {
    if (PopupManager* popups = Managers::Popup())
        popups->Message(LocalizationUtil::getLocalizedString(key, ""), {}, {}, 4.0f, 0.0f, 600.0f, 208.0f);
}

// Flies a card into a slot and, on a replacement, flies both old cards back to the library. Touch
// stays off for the whole flight so that a second drag or tap cannot change the slots in between.
// The final state is set after the wait, and UpdateDisplay comes last because it reads the active
// flags.
engine::Routine ResearchPopup::MoveCardToSlot(Source source, int slot, bool replace) {
    IsTouchEnabled(false);
    engine::Handle<CardView> moving = slot == 1 ? Card1 : Card2;
    engine::Handle<CardView> other = slot == 1 ? Card2 : Card1;
    engine::Handle<CardView> replaced = slot == 1 ? ReplacedCard1 : ReplacedCard2;
    engine::Handle<engine::Animator> otherAnimator = slot == 1 ? CardSlotAnimator2 : CardSlotAnimator1;
    std::vector<CardView::RecordPtr> leaving;
    const engine::Vector3 library = LibraryNew ? LibraryNew->transform().position() : engine::Vector3{};
    // The slot's own view is needed for the incoming card, so the spare view takes over the old
    // card's data and flies away in its place. The other slot's view can fly itself.
    if (replace) {
        if (otherAnimator) otherAnimator->Play("Empty");
        ClearPair();
        if (moving && replaced && moving->CardData()) {
            // Remembered now because Initialize further down gives this view the incoming card's
            // data.
            leaving.push_back(moving->CardData());
            replaced->Initialize(moving->CardData(), CardView::CardStatus::offScreen, 0);
            replaced->gameObject().SetActive(true);
            replaced->transform().SetLocalPosition({0, 0, -0.5f});
            replaced->transform().SetLocalScale({1.1f, 1.1f, 1});
            FlyTo(replaced->transform(), {library.x, library.y, library.z - 0.6f}, 0.25,
                                      engine::Ease::InQuad)
                ->Play();
        }
        if (other && other->CardData()) {
            leaving.push_back(other->CardData());
            // Slightly nearer than the spare view at -0.5, and its target is 0.1 nearer as well,
            // so the two leaving cards keep different depths as they meet at the library.
            other->transform().SetLocalPosition({0, 0, -0.6f});
            other->transform().SetLocalScale({1.1f, 1.1f, 1});
            FlyTo(other->transform(), {library.x, library.y, library.z - 0.7f}, 0.25,
                                      engine::Ease::InQuad)
                ->Play();
        }
    }
    if (moving) {
        moving->Initialize(source.data, CardView::CardStatus::offScreen, 0, true);
        moving->gameObject().SetActive(true);
        // The world position puts the view where the card was dropped; its local depth is then
        // forced to -0.5 so that it flies in front of the slot.
        moving->transform().SetPosition(source.position);
        engine::Vector3 local = moving->transform().localPosition();
        moving->transform().SetLocalPosition({local.x, local.y, -0.5f});
        moving->transform().SetLocalScale(source.scale);
        engine::TweenTo::LocalPosition(moving->transform(), engine::Vector3{0, 0, -0.5f}, 0.125, engine::Ease::OutQuad)
            ->Play();
        engine::TweenTo::LocalScale(moving->transform(), {1, 1, 1}, 0.125, engine::Ease::OutQuad)->Play();
    }
    // The wait matches the longest tween started above: 0.25 s for cards flying back to the
    // library, or 0.125 s for the incoming card alone.
    engine::WaitForSeconds flight(replace ? 0.25 : 0.125);
    co_yield flight;
    // The flight ended at depth -0.5; this sets the card down into the slot.
    if (moving) moving->transform().SetLocalPosition({0, 0, 0});
    if (replace) {
        // The old cards join the library after their flight, so they do not appear there while
        // their views are still on the way.
        for (const auto& data : leaving)
            if (LibraryNew && data) LibraryNew->Add(data, true);
        if (replaced) {
            replaced->transform().SetLocalScale({1, 1, 1});
            replaced->gameObject().SetActive(false);
        }
        if (other) {
            // Scale and position are restored before hiding because the same view serves the next
            // card placed in that slot.
            other->transform().SetLocalScale({1, 1, 1});
            other->transform().SetLocalPosition({0, 0, 0});
            other->gameObject().SetActive(false);
        }
    }
    // Must follow the deactivation above; otherwise the departed card would still count as half of
    // the pair.
    UpdateDisplay();
    IsTouchEnabled(true);
}

// Lifts the card by 0.5 towards the viewer and enlarges it by a tenth as feedback for the touch.
// The slot shows as empty from this moment, though the view is still active.
void ResearchPopup::OnSlotCardDown(CardView& card) {
    engine::Handle<engine::Animator> animator = &card == Card1.get() ? CardSlotAnimator1 : CardSlotAnimator2;
    if (animator) animator->Play("Empty");
    if (auto* drag = card.gameObject().GetComponent<engine::DragItem>()) drag->SetEnabled(true);
    const engine::Vector3 at = card.transform().position();
    FlyTo(card.transform(), {at.x, at.y, at.z - 0.5f}, 0.05, engine::Ease::Linear)->Play();
    engine::TweenTo::LocalScale(card.transform(), {1.1f, 1.1f, 1}, 0.05, engine::Ease::Linear)->Play();
}

void ResearchPopup::OnSlotCardRelease(CardView& card) {
    if (auto* drag = card.gameObject().GetComponent<engine::DragItem>()) drag->SetEnabled(false);
    StartCoroutine(MoveCardToLibrary(engine::Handle<CardView>(&card)));
}

// Returns one slot card to the library. The pair display is cleared at once, but the slot counts
// as filled until the view is deactivated after the flight.
engine::Routine ResearchPopup::MoveCardToLibrary(engine::Handle<CardView> card) {
    if (!card) co_return;
    engine::Handle<engine::Animator> animator = card.get() == Card1.get() ? CardSlotAnimator1 : CardSlotAnimator2;
    if (animator) animator->Play("Empty");
    ClearPair();
    IsTouchEnabled(false);
    card->transform().SetLocalScale({1.2f, 1.2f, 1});
    engine::Vector3 local = card->transform().localPosition();
    card->transform().SetLocalPosition({local.x, local.y, local.z - 0.5f});
    const engine::Vector3 library = LibraryNew ? LibraryNew->transform().position() : engine::Vector3{};
    engine::TweenTo::LocalScale(card->transform(), {1, 1, 1}, 0.25, engine::Ease::InQuad)->Play();
    FlyTo(card->transform(), {library.x, library.y, library.z - 0.5f}, 0.25, engine::Ease::InQuad)
        ->Play();
    engine::WaitForSeconds flight(0.25);
    co_yield flight;
    // The view may have been destroyed during the wait, so the handle is tested again before use.
    if (!card) co_return;
    // The data is read from the view and added before the view is hidden and made ready for its
    // next card.
    if (LibraryNew && card->CardData()) LibraryNew->Add(card->CardData(), false);
    card->transform().SetLocalPosition({0, 0, 0});
    card->gameObject().SetActive(false);
    UpdateDisplay();
    IsTouchEnabled(true);
}

void ResearchPopup::StartResearch() {
    if (!cardInSlot1() || !cardInSlot2()) {
        Message("Messages/Select Cards to Combo Message");
        return;
    }
    // Touch goes off before either path, so a second press cannot start the research twice.
    IsTouchEnabled(false);
    if (_isAdLocked) {
        PlayAdToUnlock(false);
        return;
    }
    Hide();
    // Started reads the slots after Hide, so the card views have to stay active until it has run.
    Started(false);
}

void ResearchPopup::Started(bool instant) {
    CardView* one = cardInSlot1();
    CardView* two = cardInSlot2();
    const ResearchHandler& handler = instant ? _OnInstantResearch : _OnStartResearch;
    // The handler needs both cards; without them it is skipped, while the start sound plays
    // regardless.
    if (handler && one && two) handler(one->CardID(), two->CardID(), _index);
    PlaySound(kStartSound);
}

void ResearchPopup::PlayAdToUnlock(bool instant) {
    AdManager* ads = Managers::Ads();
    // The ad and the server answer arrive later, so the callbacks hold a handle and check it
    // instead of using this directly.
    engine::Handle<ResearchPopup> self(this);
    const auto touchBack = [self] {
        if (self) self->IsTouchEnabled(true);
    };
    if (!ads) {
        touchBack();
        return;
    }
    std::function<void()> beforeShowing;
    // For a normal start the popup hides before the video. For an instant start it stays until the
    // reward arrives and is hidden there.
    if (!instant)
        beforeShowing = [self] {
            if (self) self->Hide();
        };
    // The reward leads to one of two paths. An instant start runs at once. A normal start first
    // claims the ad slot from the combo manager behind a loading popup, and the research starts
    // when that claim succeeds. The last two callbacks give touch back when the video does not
    // lead to a reward.
    ads->StartRewardVideo(
        "Research Popup", "researchAd",
        [self, instant](RecordAdBoostResponse&) {
            if (!self) return;
            if (instant) {
                Messenger::Broadcast("PLAYER_DATA_UPDATED");
                self->Hide();
                self->Started(true);
                return;
            }
            PopupManager* popups = Managers::Popup();
            self->_loading = popups ? popups->Loading(LocalizationUtil::LocalizeUI("Processing...", "Processing"))
                                    : nullptr;
            Messenger::Broadcast("PLAYER_DATA_UPDATED");
            ComboManager* combos = Managers::Combo();
            if (!combos) return;
            combos->UseAdLockedResearchSlot([self](RecordAdBoostResponse& reply) {
                if (!self) return;
                if (self->_loading) self->_loading->Hide();
                // Cleared after hiding so that the popup does not keep a reference to a finished
                // loading window.
                self->_loading = nullptr;
                // A refused claim opens nothing: the pod and the popup stay as they were.
                if (!Succeeded(reply)) {
                    self->IsTouchEnabled(true);
                    self->ShowOrQueue();
                    return;
                }
                self->Started(false);
            });
        },
        beforeShowing, touchBack, touchBack);
}

// Checks run from cheapest to final: both slots filled, enough gems, then the player's consent.
// Only the last step leads to DoInstantResearch.
void ResearchPopup::InstantResearch() {
    if (!cardInSlot1() || !cardInSlot2()) {
        Message("Messages/Select Cards to Combo Message");
        return;
    }
    const PlayerManager* player = Managers::Player();
    PopupManager* popups = Managers::Popup();
    // Having exactly the cost is enough: with a cost of 10, a player with 9 gems gets the offer
    // and one with 10 goes on.
    if (player && player->HardCurrency() < _instantResearchCost) {
        if (CallToActionPopup* offer = popups ? popups->Load<CallToActionPopup>() : nullptr) {
            offer->Init(LocalizationUtil::LocalizeMessage("Not Enough Gems"),
                        LocalizationUtil::LocalizeMessage("Get more gems to finish this research.",
                                                          "Not Enough Gems Research Message"),
                        LocalizationUtil::LocalizeUI("Get Gems"), "", "HardCurrencyIconLarge", false, false, "", true);
            offer->setOnAction([](CallToActionPopup& popup) {
                // The shop is opened from the offer's hide callback, so it appears after the offer
                // has gone rather than together with it.
                popup.setOnHide([](Popup&) {
                    PopupManager* manager = Managers::Popup();
                    const StoreNavigationData navigation("instant_research", "", -1);
                    if (ShopPopup* shop = manager ? manager->Shop(navigation, ShopTab::Currency, false, nullptr, true)
                                                  : nullptr)
                        shop->Show();
                });
            });
            offer->Show();
        }
        Hide();
        // Hiding and then asking to be shown or queued again lets the offer come forward and this
        // popup return afterwards.
        ShowOrQueue();
        return;
    }
    // Set by the confirmation below; once the player has agreed, later presses skip the question.
    if (_gemsConfirmed) {
        DoInstantResearch();
        return;
    }
    RechargePopup* confirm = popups ? popups->Load<RechargePopup>() : nullptr;
    if (!confirm) return;
    engine::Handle<ResearchPopup> self(this);
    confirm->Init(LocalizationUtil::LocalizeMessage("Are you sure you want to use gems?", "Instant Research Confirm Title"),
                  LocalizationUtil::LocalizeUI("Research"), _instantResearchCost,
                  StoreNavigationData("instant_research", "", -1), [self] {
                      if (!self) return;
                      self->_gemsConfirmed = true;
                      self->DoInstantResearch();
                  });
    // The question shows above the pair it is about.
    confirm->Stackable = true;
    confirm->Show();
}

// An ad-locked pod still needs its video before an instant start, so that path leaves hiding and
// starting to the reward callback.
void ResearchPopup::DoInstantResearch() {
    IsTouchEnabled(false);
    if (_isAdLocked) {
        PlayAdToUnlock(true);
        return;
    }
    Hide();
    Started(true);
}

// Does for the tutorial what a drag does for the player. It takes the library's first card, which
// UpdateDisplay has made the tagged one, and moves it without checking for a recipe.
engine::Routine ResearchPopup::SelectTutorialCard(int slot) {
    CardView* first = LibraryNew ? LibraryNew->CardAtIndex(0) : nullptr;
    if (first && first->CardData()) {
        Source source{first->CardData(), first->transform().position(), first->transform().lossyScale()};
        if (CardView* view = slot == 1 ? Card1.get() : Card2.get()) view->gameObject().SetActive(true);
        StartCoroutine(MoveCardToSlot(std::move(source), slot, false));
        // Removed after its data, position and scale were copied into the source, because the view
        // at index 0 is another card from here on.
        LibraryNew->Remove(0);
    }
    // As long as a flight without replacement, so the tutorial hears of the selection about when
    // the card lands.
    engine::WaitForSeconds settle(0.125);
    co_yield settle;
    ITutorialNavigation* tutorials = ITutorialNavigation::Current();
    if (slot == 1) {
        if (tutorials) tutorials->EventTriggered("researchCard1Selected");
    } else {
        if (tutorials) tutorials->EventTriggered("researchCard2Selected");
        if (LibraryNew) LibraryNew->CleanCardsInFront();
    }
}

void ResearchPopup::OnTutorialAction(const Quobbly::Data::TutorialAction& action) {
    const std::string name = action.Name();
    ITutorialNavigation* tutorials = ITutorialNavigation::Current();
    const auto highlightFirst = [this] {
        // Looks the first card up by its object name and falls back to the scroller's index. Both
        // depend on the sort having put the wanted card first.
        engine::GameObject* first = LibraryNew ? LibraryNew->gameObject().Find("LibraryScroller Card 0") : nullptr;
        if (!first && LibraryNew && LibraryNew->CardAtIndex(0)) first = &LibraryNew->CardAtIndex(0)->gameObject();
        if (first)
            if (IBattleTutorials* highlights = IBattleTutorials::Current()) highlights->SetHighlightable(*first);
    };
    if (name == "tagResearchCards") {
        const auto tab = action.Entries.find("tab");
        if (tab != action.Entries.end()) {
            const auto key = PopupTabs.find(tab->second);
            // An unknown tab name is logged and the present tab stays; the card tagging below
            // still runs.
            if (key == PopupTabs.end())
                SLog::Manager::Error(
                    "Research Tutorial Data specified a tab to select, but the supplied tab didn't match up with any "
                    "of the keys in PopupTabs");
            else
                SelectTab(key->second);
        }
        std::vector<UnitIndex> tagged;
        const CardManager* catalogue = Managers::Card();
        const auto leader = catalogue ? catalogue->GetCardByID(DeckManager::GetStartingCommanderID()) : nullptr;
        // The entry's key is built from the starting commander's value: an IP of 3 reads "ip3",
        // and no leader reads "ip0".
        const auto ids = action.Entries.find("ip" + std::to_string(leader ? leader->IP : 0));
        const DeckManager* decks = Managers::Deck();
        if (ids != action.Entries.end() && decks) {
            const auto inventory = decks->GetCardsInInventory();
            std::stringstream list(ids->second);
            std::string id;
            // A list such as "12,40" is read in order, and ids that the inventory lacks are left
            // out. The order matters, since UpdateDisplay takes the first entry for the first slot
            // filled and the second for the next. If 12 is missing, 40 moves up to first place.
            while (std::getline(list, id, ',')) {
                const int cardID = std::atoi(id.c_str());
                const auto card = std::find_if(inventory.begin(), inventory.end(),
                                               [cardID](const InventoryCard& c) { return c.UnitId == cardID; });
                if (card != inventory.end()) tagged.push_back(card->UnitIndex);
            }
        }
        // The order of these steps counts: the tags must be stored before UpdateDisplay sorts by
        // them, and the highlight must follow the sort to land on the tagged card. The event goes
        // out last, when the library is ready.
        _tutorialResearchCardUnitIndices = std::move(tagged);
        UpdateDisplay();
        highlightFirst();
        if (tutorials) tutorials->EventTriggered("researchCardsTagged");
    } else if (name == "selectResearchCard1") {
        StartCoroutine(SelectTutorialCard(1));
    } else if (name == "setResearchCard2Highlightable") {
        highlightFirst();
        if (tutorials) tutorials->EventTriggered("researchCard2Highlightable");
    } else if (name == "selectResearchCard2") {
        StartCoroutine(SelectTutorialCard(2));
    }
}

void ResearchPopup::EndTutorial() {
    // Dropping the tags before the update returns the library to its normal order by available
    // combos.
    _tutorialResearchCardUnitIndices.reset();
    UpdateDisplay();
}

std::shared_ptr<engine::Tween> ResearchPopup::PopInAnimation() {
    using engine::Axis;
    using engine::Ease;
    using engine::TweenTo;
    // Both panels start outside at 4.5 and -3.5, overshoot the middle by 0.25 in 0.2 s and settle
    // at 0 in another 0.1 s. Without both panels the flow is returned empty, so the caller still
    // gets a tween.
    auto flow = engine::TweenFlow::Create();
    if (!TopPanel || !BottomPanel) return flow;
    TopPanel->transform().SetLocalPosition({0, 4.5f, 0});
    BottomPanel->transform().SetLocalPosition({0, -3.5f, 0});
    flow->Insert(0, TweenTo::LocalPosition(TopPanel->transform(), Axis::Y, -0.25f, 0.2, Ease::InQuad));
    flow->Insert(0.2, TweenTo::LocalPosition(TopPanel->transform(), Axis::Y, 0, 0.1, Ease::OutQuad));
    flow->Insert(0, TweenTo::LocalPosition(BottomPanel->transform(), Axis::Y, 0.25f, 0.2, Ease::InQuad));
    flow->Insert(0.2, TweenTo::LocalPosition(BottomPanel->transform(), Axis::Y, 0, 0.1, Ease::OutQuad));
    return flow;
}

std::shared_ptr<engine::Tween> ResearchPopup::PopOutAnimation() {
    using engine::Axis;
    using engine::Ease;
    using engine::TweenTo;
    // Mirrors the entrance in 0.3 s: a short move of 0.25 inwards, then out to the positions from
    // which PopInAnimation starts. If one of those distances changes, change it in both methods.
    auto flow = engine::TweenFlow::Create();
    if (!TopPanel || !BottomPanel) return flow;
    flow->Insert(0, TweenTo::LocalPosition(TopPanel->transform(), Axis::Y, -0.25f, 0.1, Ease::OutQuad));
    flow->Insert(0.1, TweenTo::LocalPosition(TopPanel->transform(), Axis::Y, 4.5f, 0.2, Ease::InQuad));
    flow->Insert(0, TweenTo::LocalPosition(BottomPanel->transform(), Axis::Y, 0.25f, 0.1, Ease::OutQuad));
    flow->Insert(0.1, TweenTo::LocalPosition(BottomPanel->transform(), Axis::Y, -3.5f, 0.2, Ease::InQuad));
    return flow;
}
