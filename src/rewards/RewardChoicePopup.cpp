/*
 * Lets the player pick one of several reward options, sends the pick to ItemManager and starts the
 * reveal of what it granted. Init builds a bare tile per option and starts loading the opening
 * effect; the first OnAfterShow runs ChoiceReveal, which waits for that load, plays the effect and
 * has PlaceChoices fill the tiles and turn touch on. Taps then move selectedChoice, OnAcceptClick
 * sends its id, and OnConfirmed either restores the choice or builds the result items and starts
 * ResultReveal. A reroll replaces rewardData and repeats the tile steps without the effect.
 */
#include "rewards/RewardChoicePopup.h"

#include <algorithm>
#include <functional>
#include <string>

#include "assets/AssetPrefab.h"
#include "assets/AudioManager.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardView.h"
#include "cardviews/ComboMasteryToken.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "core/StringFormat.h"
#include "core/VyxDebug.h"
#include "engine/Animator.h"
#include "engine/Physics.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Task.h"
#include "engine/Templates.h"
#include "engine/TweenTo.h"
#include "records/ServiceAnimatedPrefabData.h"
#include "records/ServiceRewardChoiceData.h"
#include "records/ServiceRewardData.h"
#include "responses/CardResponses.h"
#include "rewards/ItemView.h"
#include "rewards/MythicFragmentReward.h"
#include "state/CardManager.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "ui/ConfirmPopup.h"
#include "ui/LoadingPopup.h"
#include "ui/PopupManager.h"
#include "ui/PrefabProxy.h"
#include "ui/ShopCostDisplay.h"

using engine::GameObject;
using Quobbly::Utils::LocalizationUtil;

namespace {

// Scale of a tile's content at rest; kGrownScale is that of the selected tile, and Grow tweens
// between the two.
constexpr engine::Vector3 kContentScale{0.55f, 0.55f, 1};
constexpr engine::Vector3 kGrownScale{0.7f, 0.7f, 1};
constexpr double kTweenTime = 0.3;

// Done covers failed and cancelled requests too, so RerollTask still has to test IsCompleted
// before it reads the result.
bool RequestDone(const engine::Task<RewardOptionsResponse>& request) {
    return request.IsDone();
}

// The entry has played to its end, or something replaced it.
bool EntryDone(const engine::TrackEntryPtr& entry) {
    // Testing ended() as well keeps PlayOpenEffect from waiting forever on an entry that was
    // replaced before it could complete.
    return entry->IsComplete() || entry->ended();
}

}  // namespace

// Prefers the label at "Scale/Text" and otherwise takes the first label found in the tile,
// inactive ones included. An amount of 5 reads "+5".
void RewardChoicePopup::SetAmountText(GameObject& tile, int amount) {
    GameObject* scaled = tile.Find("Scale/Text");
    engine::Label* text = scaled ? scaled->GetComponent<engine::Label>() : nullptr;
    if (!text) text = tile.GetComponentInChildren<engine::Label>(true);
    if (text) text->SetText("+" + std::to_string(amount));
}

// A card missing from the catalogue ranks as rarity 0, so it is among the first chosen to stand
// for an option and among the first results revealed.
int RewardChoicePopup::RarityOf(int cardID) {
    const CardManager* cards = Managers::Card();
    const auto card = cards ? cards->GetCardByID(cardID) : nullptr;
    return card ? card->Rarity : 0;
}

void RewardChoice::SetGlow(bool shown) {
    if (selectionGlow) selectionGlow->SetActive(shown);
}

// The record is stored before LoadOpenEffect and the tile loop, since both read it. Touch stays
// off from here until PlaceChoices turns it on, so no tap can reach a tile that has no content
// yet.
RewardChoicePopup& RewardChoicePopup::Init(std::shared_ptr<ServiceRewardChoiceData> data) {
    Popup::Init();
    isFirstShow = true;
    rewardData = std::move(data);
    ClearChoices();
    LoadOpenEffect();
    // A null option still gets a tile, with id 0, so that tile indexes keep matching option
    // places.
    if (rewardData)
        for (const auto& option : rewardData->Options) AddChoice(option ? option->ID : 0);
    if (ScrollArea) ScrollArea->SetValue(0, false);
    ShowSound.clear();
    HideSound.clear();
    HideControls();
    IsTouchEnabled(false);
    return *this;
}

void RewardChoicePopup::LoadOpenEffect() {
    const auto effect = rewardData ? rewardData->OpenEffect : nullptr;
    // With nothing to load the flag is set at once; otherwise ChoiceReveal would poll it forever.
    if (!effect || !OpenAnimationContainer) {
        _openBoxPrefabLoaded = true;
        return;
    }
    // The flag is lowered and the callback set before LoadAsset, so a load that finishes
    // immediately is not missed. The watch guards the captured this, since the popup can be
    // destroyed while the load is under way.
    _openBoxPrefabLoaded = false;
    const engine::LifetimeWatch alive = Watch();
    // The slot calls back on failure too, after placing its error marker.
    OpenAnimationContainer->SetCallback([this, alive](GameObject*) {
        if (alive.Alive()) _openBoxPrefabLoaded = true;
    });
    OpenAnimationContainer->gameObject().SetActive(true);
    OpenAnimationContainer->LoadAsset(effect->PrefabName, effect->BundleID,
                                      std::string(AssetPrefab::DefaultPrefix),
                                      std::string(AssetPrefab::DefaultLoadingPath));
}

// Brings the popup back to its state before the choice, for both a fresh Init and a reroll. The
// title is switched on because OnConfirmed hides it for the results.
void RewardChoicePopup::HideControls() {
    if (Title) Title->gameObject().SetActive(true);
    for (auto* control : {&LoadingWheel, &AcceptContainer, &CloseContainer, &EditDeckButton, &_rerollButton})
        if (*control) (*control)->SetActive(false);
    choosing_ = false;
    revealEnded_ = false;
}

void RewardChoicePopup::OnShow() {
    Popup::OnShow();
    // The first appearance has no pop animation; OnAfterShow switches to PopSettle for what
    // follows.
    PopAnimation = TPopAnimation::None;
}

void RewardChoicePopup::OnAfterShow() {
    Popup::OnAfterShow();
    PopAnimation = TPopAnimation::PopSettle;
    if (!isFirstShow) {
        // A popup shown over this one (a further choice in the confirm reply) hid it mid-reveal.
        if (resultsBuilt_ && !revealEnded_ && !resultReveal_.IsRunning())
            resultReveal_ = StartCoroutine(ResultReveal());
        return;
    }
    isFirstShow = false;
    // No touch until the choices stand in their places.
    IsTouchEnabled(false);
    StartCoroutine(ChoiceReveal(true));
}

void RewardChoicePopup::OnDestroy() {
    // A reroll still under way has nobody left to show its options to.
    rerollCancel_.Cancel();
    if (rerollLoading_) rerollLoading_->Hide();
    // InfoPopup marks the card info popup as not destroyed on hide, so it has to be destroyed here
    // with its owner.
    if (_InfoPopup) engine::Destroy(&_InfoPopup->gameObject());
}

// Forgets the handles and progress counters before destroying the scroll content's children, which
// are the option tiles and any result items. Used before every new set of options is built.
void RewardChoicePopup::ClearChoices() {
    scrollerChoices.clear();
    scrollerItems.clear();
    resultsBuilt_ = false;
    revealed_ = 0;
    selectedChoice = {};
    if (ScrollArea && ScrollArea->content())
        for (GameObject* child : ScrollArea->content()->Children()) engine::Destroy(child);
}

// Returns null for an empty prefab name as well as for a failed load, so callers can treat unset
// prefabs as "show nothing". The new object takes this popup's layer; views loaded into it later
// need the layer set again.
GameObject* RewardChoicePopup::Instantiate(const std::string& prefab, GameObject* parent) {
    if (prefab.empty()) return nullptr;
    GameObject* object = engine::Templates::Instantiate(prefab, parent);
    if (!object) return nullptr;
    object->SetLayerRecursively(gameObject().layer());
    if (parent) object->SetParent(parent, false);
    return object;
}

void RewardChoicePopup::AddChoice(int id) {
    GameObject* content = ScrollArea ? ScrollArea->content() : nullptr;
    GameObject* tile = Instantiate(ChoicePrefab, content);
    if (!tile) return;
    tile->SetActive(true);
    // The listener keeps a handle instead of a reference, so a click that arrives after
    // ClearChoices has destroyed the tile is ignored.
    if (auto* touch = tile->GetComponent<engine::Button>())
        touch->onClick.AddListener(*this, [this, handle = tile->handle()](engine::Vector2) {
            if (handle) OnChoiceClick(*handle);
        });
    RewardChoice* choice = tile->GetComponent<RewardChoice>();
    if (!choice) choice = &tile->AddComponent<RewardChoice>();
    choice->ID(id);
    scrollerChoices.push_back(tile->handle());
}

// Sizes the row and centres it. With three tiles the content is 3 * 3.3 = 9.9 long against a
// visible length of 3.3, and the value 0.5 is the middle of the row. Dragging is off while
// choosing; ResultReveal turns it on for the results.
void RewardChoicePopup::PrepareScroll() {
    if (!ScrollArea) return;
    ScrollArea->SetContentLength(static_cast<float>(scrollerChoices.size()) * ScrollerItemLength);
    ScrollArea->SetVisibleLength(ScrollerItemLength);
    ScrollArea->SetValue(0.5f, false);
    ScrollArea->SetDraggable(false);
}

// Waits frame by frame until the opening effect has loaded or failed, then plays it to its end
// before the tiles appear. Once PlaceChoices has run, the popup takes taps.
engine::Routine RewardChoicePopup::ChoiceReveal(bool showOpenEffect) {
    PrepareScroll();
    if (showOpenEffect) {
        while (!_openBoxPrefabLoaded) co_yield nullptr;
        if (rewardData && rewardData->OpenEffect) co_yield PlayOpenEffect();
    }
    PlaceChoices();
}

// Plays the effect on whichever component the loaded prefab has, trying a skeleton first and an
// animator second. With neither, or with nothing to play, the routine ends at once and the choices
// follow directly.
engine::Routine RewardChoicePopup::PlayOpenEffect() {
    const std::shared_ptr<ServiceAnimatedPrefabData> effect = rewardData->OpenEffect;
    // A name without a clip plays the default sound.
    if (AudioManager* audio = Managers::Audio()) audio->PlaySound(effect->Sound);
    GameObject* slot = OpenAnimationContainer ? &OpenAnimationContainer->gameObject() : nullptr;
    if (!slot) co_return;
    if (auto* skeleton = slot->GetComponentInChildren<engine::SkeletonAnimation>(true)) {
        const auto& data = skeleton->skeletonData();
        // A name the skeleton does not know falls back to the skeleton's own animation. If that is
        // empty too, there is no entry to wait for.
        const bool known =
            !effect->AnimationName.empty() && data && data->FindAnimation(effect->AnimationName);
        const std::string name = known ? effect->AnimationName : skeleton->AnimationName();
        engine::TrackEntryPtr entry;
        if (!name.empty()) entry = skeleton->state().SetAnimation(0, name, false);
        if (!entry) co_return;
        engine::WaitUntil played(std::bind(&EntryDone, entry));
        co_yield played;
        co_return;
    }
    if (auto* animator = slot->GetComponentInChildren<engine::Animator>(true)) {
        const PlayerManager* player = Managers::Player();
        const float speed = player ? player->RewardPopupSpeed() : 1.0f;
        animator->SetSpeed(speed);
        animator->SetTrigger(effect->AnimationName);
        // A speed of 0 would never end the wait.
        const double length = animator->currentStateLength();
        // The clip length is divided by the speed to get real time: a 2 s clip at speed 2 is
        // waited on for 1 s.
        if (speed > 0 && length > 0) co_yield engine::WaitForSeconds(length / speed);
    }
}

// Turns the prepared tiles into a usable choice: it hides the opening effect, spaces the tiles,
// fills them and sets up the reroll controls. Touch and choosing_ come last, once every tile is in
// place. Without a record the option list is empty and no content is made.
void RewardChoicePopup::PlaceChoices() {
    if (OpenAnimationContainer) OpenAnimationContainer->gameObject().SetActive(false);
    const std::size_t tiles = scrollerChoices.size();
    const auto& options = rewardData ? rewardData->Options : decltype(rewardData->Options){};
    const bool allCards =
        std::all_of(options.begin(), options.end(), [](const auto& o) { return o && !o->Cards.empty(); });
    const bool allFragments = std::all_of(options.begin(), options.end(),
                                          [](const auto& o) { return o && !o->MythicFragments.empty(); });
    if (EditDeckButton) EditDeckButton->SetActive(allCards || allFragments);
    for (std::size_t i = 0; i < tiles; ++i) {
        GameObject* tile = scrollerChoices[i].get();
        if (!tile) continue;
        // Tiles stand 3.3 apart: the first at x = 0, the second at 3.3, the third at 6.6.
        tile->transform().SetLocalPosition({static_cast<float>(i) * ScrollerItemLength, 0, -0.5f});
        tile->SetActive(true);
        tile->SetName("Choice");
    }
    for (std::size_t place = 0; place < options.size(); ++place) MakeOptionContent(place);
    // A missing record gives cost 0, so the later uses of rewardData behind cost > 0 never meet a
    // null pointer. A cost of 0 also means that no reroll is offered.
    const int cost = rewardData ? rewardData->RerollHCCost : 0;
    if (_rerollButton) _rerollButton->SetActive(cost > 0);
    if (_rerollsRemaining) {
        _rerollsRemaining->gameObject().SetActive(cost > 0 && rewardData->LimitedRerolls);
        if (cost > 0)
            _rerollsRemaining->SetText(StringFormat::Format(
                LocalizationUtil::LocalizeUI("{0} Rerolls Remaining", "VALUE Rerolls Remaining"),
                rewardData->RerollsRemaining));
    }
    if (_rerollCost && cost > 0) _rerollCost->ShowCost(cost, true, 0, true, "", 0);
    IsTouchEnabled(true);
    choosing_ = true;
}

// Draws one thing for the option at this place, taking the first kind that is filled: cards, then
// items, then mythic fragments. When the catalogue does not know the entry, or its prefab cannot
// be made, content stays null and the tile is left bare.
void RewardChoicePopup::MakeOptionContent(std::size_t place) {
    const auto& option = rewardData->Options[place];
    if (!option) return;
    ItemManager* items = Managers::Items();
    const CardManager* cards = Managers::Card();
    GameObject* content = nullptr;
    if (!option->Cards.empty()) {
        const ServiceCardRewardData* lowest = nullptr;
        int lowestRarity = 0;
        for (const auto& card : option->Cards) {
            if (!card) continue;
            const int rarity = RarityOf(card->ID);
            // The strict comparison keeps the earlier card on a tie: with rarities 4, 1, 1 the
            // second card is the one shown.
            if (!lowest || rarity < lowestRarity) {
                lowest = card.get();
                lowestRarity = rarity;
            }
        }
        if (lowest && (content = Instantiate(CardPrefab, nullptr))) {
            auto* proxy = content->GetComponentInChildren<PrefabProxy>(true);
            if (CardView* view = proxy ? proxy->LoadPrefab<CardView>() : nullptr) {
                auto data = std::make_shared<ServiceCardData>(lowest->ID, lowest->Level, 0, 0, false);
                view->Initialize(data, CardView::CardStatus::offScreen, 0, true, 0, false, false);
                view->ShowTraits();
            }
        }
    } else if (!option->Items.empty()) {
        const ServiceUserItemData& entry = option->Items.front();
        const auto item = items ? items->GetItem(entry.ItemID) : nullptr;
        // A mastery shard's item id is its card's id plus MASTERY_TOKEN_ID_OFFSET, so subtracting
        // the offset finds the card to draw.
        if (item && item->IsMasteryShard) {
            const auto card =
                cards ? cards->GetCardByID(entry.ItemID - ItemManager::MASTERY_TOKEN_ID_OFFSET) : nullptr;
            if (card && (content = Instantiate(ComboMasteryTokenPrefab, nullptr))) {
                if (auto* token = content->GetComponentInChildren<ComboMasteryToken>(true))
                    engine::Forget(token->initialize(card));
                if (auto* text = content->GetComponentInChildren<engine::Label>(true))
                    text->SetText("+" + std::to_string(entry.Number));
            }
        } else if (item && (content = Instantiate(ItemPrefab, nullptr))) {
            if (auto* view = content->GetComponentInChildren<ItemView>(true)) view->initialize(item);
            SetAmountText(*content, entry.Number);
        }
    } else if (!option->MythicFragments.empty() && option->MythicFragments.front()) {
        const auto& fragment = *option->MythicFragments.front();
        const auto item = items ? items->GetItem(fragment.ID) : nullptr;
        const auto card = cards ? cards->GetCardByID(fragment.ID) : nullptr;
        if (item && card && (content = Instantiate(MythicFragmentPrefab, nullptr))) {
            if (auto* view = content->GetComponent<MythicFragmentReward>())
                view->InitWithoutAnimation(card, fragment.Quantity);
        }
    }
    if (!content) return;
    // Ids are 1-based places; one the server numbered otherwise still gets the tile of its place.
    std::size_t tileIndex = place;
    // An id of 3 among three tiles goes to index 2. An id of 0 or 4 is out of range, so the
    // option's own place is used instead.
    if (option->ID >= 1 && static_cast<std::size_t>(option->ID) <= scrollerChoices.size()) {
        tileIndex = static_cast<std::size_t>(option->ID) - 1;
    } else {
        SLog::Data::Error("Reward choice option id {0} is outside 1 to {1}: drawn into tile {2}", option->ID,
                          scrollerChoices.size(), place + 1);
    }
    GameObject* tile = tileIndex < scrollerChoices.size() ? scrollerChoices[tileIndex].get() : nullptr;
    // The content has no parent yet, so it must be destroyed here or it would stay in the scene
    // with nothing owning it.
    if (!tile) {
        engine::Destroy(content);
        return;
    }
    // The views loaded into the content since it was made take the popup's layer too.
    content->SetLayerRecursively(gameObject().layer());
    // The content has to end up as the tile's second child, because Grow and OnChoiceClick look
    // for it at index 1.
    content->SetParent(tile, false);
    content->transform().SetLocalPosition({0, 0, -0.1f});
    content->transform().SetLocalScale(kContentScale);
    content->SetActive(true);
    // Taps go to the tile, not to what it shows.
    if (auto* touch = content->GetComponentInChildren<engine::Button>(true)) touch->SetEnabled(false);
    if (auto* box = content->GetComponentInChildren<engine::BoxCollider>(true)) box->SetEnabled(false);
}

// Scales the tile's content, not the tile, and switches the glow with it. Tiles with fewer than
// two children have no content, so only the glow changes.
void RewardChoicePopup::Grow(GameObject& tile, bool grow) {
    const auto children = tile.Children();
    if (children.size() >= 2)
        engine::TweenTo::LocalScale(children[1]->transform(), grow ? kGrownScale : kContentScale, kTweenTime,
                                    engine::Ease::OutQuad)
            ->Play();
    if (auto* choice = tile.GetComponent<RewardChoice>()) choice->SetGlow(grow);
}

// A tap on an unselected tile moves the selection there and offers the accept button. A second tap
// on the same tile opens the card details if it shows a card; otherwise it clears the selection
// and hides the accept button.
void RewardChoicePopup::OnChoiceClick(GameObject& tile) {
    RewardChoice* choice = tile.GetComponent<RewardChoice>();
    if (!choice) return;
    if (choice != selectedChoice.get()) {
        if (selectedChoice) Grow(selectedChoice->gameObject(), false);
        Grow(tile, true);
        if (AcceptContainer) AcceptContainer->SetActive(true);
        selectedChoice = choice;
        return;
    }
    const auto children = tile.Children();
    CardView* card = children.size() >= 2 ? children[1]->GetComponentInChildren<CardView>(true) : nullptr;
    if (card) {
        ShowCardInfo(*card);
        return;
    }
    if (AcceptContainer) AcceptContainer->SetActive(false);
    Grow(tile, false);
    selectedChoice = {};
}

void RewardChoicePopup::ShowCardInfo(CardView& card) {
    if (!card.CardData()) return;
    CardInfoPopup* info = InfoPopup();
    if (!info) return;
    info->Init(card.CardData(), &card, std::nullopt, std::nullopt, false);
    // The info popup is shared with ShowCardDetails, whose handlers switch a result's glow. They
    // are cleared so that they do not run for an option card.
    info->setOnShow({});
    info->setOnHide({});
    info->Show();
}

// The tiles are only deactivated, not destroyed, so that OnConfirmed can bring them back if the
// server refuses the pick. selectedChoice is kept for the same reason.
void RewardChoicePopup::OnAcceptClick() {
    if (!selectedChoice || !rewardData) return;
    for (const auto& tile : scrollerChoices)
        if (tile) tile->SetActive(false);
    if (AcceptContainer) AcceptContainer->SetActive(false);
    if (LoadingWheel) LoadingWheel->SetActive(true);
    if (EditDeckButton) EditDeckButton->SetActive(false);
    if (_rerollButton) _rerollButton->SetActive(false);
    choosing_ = false;
    ItemManager* items = Managers::Items();
    if (!items) return;
    // The reply can arrive after the popup has been destroyed, so the callback holds a handle and
    // does nothing once it is empty.
    const engine::Handle<RewardChoicePopup> self(this);
    items->SelectRewardChoice(*rewardData, selectedChoice->ID(), [self](RewardChoiceResponse& reply) {
        if (self) self->OnConfirmed(reply);
    });
}

void RewardChoicePopup::OnConfirmed(RewardChoiceResponse& reply) {
    // Only a reply that carries a Response with a false Result is a refusal; one without a
    // Response goes on to the results.
    if (reply.Response && !reply.Response->Result) {
        // The server kept the record: give the player the options and the accept button back.
        if (LoadingWheel) LoadingWheel->SetActive(false);
        for (const auto& tile : scrollerChoices)
            if (tile) tile->SetActive(true);
        if (AcceptContainer) AcceptContainer->SetActive(selectedChoice.get() != nullptr);
        if (_rerollButton) _rerollButton->SetActive(rewardData && rewardData->RerollHCCost > 0);
        choosing_ = true;
        return;
    }
    if (LoadingWheel) LoadingWheel->SetActive(false);
    if (Title) Title->gameObject().SetActive(false);
    if (reply.rewards) BuildResultItems(*reply.rewards);
    // Set before the routine starts, because OnAfterShow resumes an interrupted reveal only when
    // this flag is up. If the reply held no rewards, ResultReveal has no items and goes straight
    // to the close control.
    resultsBuilt_ = true;
    revealed_ = 0;
    resultReveal_ = StartCoroutine(ResultReveal());
}

void RewardChoicePopup::Message(const std::string& text) {
    if (PopupManager* popups = Managers::Popup()) popups->Message(text, {}, {}, 4.0f, 0.0f, 600.0f, 208.0f);
}

// The gem balance is compared locally first, so a player who cannot pay gets a message instead of
// the confirm popup. Nothing is requested until the player answers yes.
void RewardChoicePopup::OnRerollButton() {
    if (!rewardData) return;
    const int cost = rewardData->RerollHCCost;
    const PlayerManager* player = Managers::Player();
    if (!player || player->HardCurrency() < cost) {
        Message(LocalizationUtil::LocalizeMessage("Not Enough Gems"));
        return;
    }
    PopupManager* popups = Managers::Popup();
    ConfirmPopup* confirm = popups ? popups->Load<ConfirmPopup>() : nullptr;
    if (!confirm) return;
    const engine::Handle<RewardChoicePopup> self(this);
    confirm->Init(LocalizationUtil::LocalizeUI("Reroll choices"),
                  StringFormat::Format(
                      LocalizationUtil::LocalizeMessage("Spend {0} Gems to reroll your choices?"), cost),
                  [self](bool yes) {
                      if (yes && self) self->Reroll();
                  });
    confirm->Show();
}

void RewardChoicePopup::Reroll() {
    // Checked again because this is a public entry point and the record may have changed while the
    // confirm popup was open. rerolling_ keeps a second request from starting until EndReroll
    // clears it.
    if (rerolling_ || !rewardData || rewardData->RerollHCCost <= 0) return;
    rerolling_ = true;
    // A task, not a routine of this popup: the loading popup may displace this one meanwhile, and a
    // hidden popup's routines stop.
    engine::Forget(RerollTask());
}

void RewardChoicePopup::EndReroll() {
    rerolling_ = false;
    if (rerollLoading_) rerollLoading_->Hide();
    rerollLoading_ = {};
}

// Runs outside the popup's routines, so it has to guard its own use of this. Touch goes off for
// the request and comes back on each path where the popup survives: directly after a failure or an
// empty reply, and through PlaceChoices after a success.
engine::Task<void> RewardChoicePopup::RerollTask() {
    const engine::LifetimeWatch alive = Watch();
    ItemManager* items = Managers::Items();
    if (!items) {
        rerolling_ = false;
        co_return;
    }
    IsTouchEnabled(false);
    if (PopupManager* popups = Managers::Popup())
        rerollLoading_ =
            popups->Loading(LocalizationUtil::LocalizeMessage("Rerolling..."), {}, {}, false, false);
    engine::Task<RewardOptionsResponse> request = items->RerollRewardChoice(rerollCancel_.Token());
    // Waited on by its state, so that a failed request still gives the controls back.
    engine::WaitUntil answered(std::bind(&RequestDone, request));
    co_await answered;
    // Nothing of the popup may be touched before this test, since the popup can be destroyed
    // during the wait. OnDestroy has already cancelled the request and hidden the loading popup in
    // that case.
    if (!alive.Alive()) co_return;
    if (!request.IsCompleted()) {
        // A cancelled request is not logged; only a fault is, with its error text.
        if (request.IsFaulted())
            SLog::Default::Warn("The reward choice was not rerolled: " + request.ErrorText());
        EndReroll();
        IsTouchEnabled(true);
        co_return;
    }
    const auto& choices = request.Result().rewards;
    if (choices.empty() || !choices.front()) {
        VyxDebug::Fail("Server returned empty reroll data");
        EndReroll();
        IsTouchEnabled(true);
        co_return;
    }
    // Replaced only after the reply has been checked, so a failed reroll leaves the old options
    // and tiles in place. From here the steps mirror Init: clear, add tiles, reset the controls,
    // then place.
    rewardData = choices.front();
    ClearChoices();
    for (const auto& option : rewardData->Options) AddChoice(option ? option->ID : 0);
    if (ScrollArea) ScrollArea->SetValue(0, false);
    HideControls();
    // The reveal without the opening effect waits for nothing.
    PrepareScroll();
    PlaceChoices();
    EndReroll();
}
