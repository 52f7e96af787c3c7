/*
 * Runs the hero squad screen: a scrolling row of hero slots, the training progress, the ingredient
 * count, the drop bonus and the event countdown. Awake takes the event and the ingredient and
 * subscribes to messages, Start builds the display, and StartRoutine then fetches the squad if
 * needed and broadcasts SCENE_READY, which starts the entry animation. A training update rebuilds
 * the row's order and refreshes the other displays. Touch is switched off around the waits and
 * animations, so each path that turns it off relies on a later step to turn it on again.
 */
#include "heroes/HeroSquadScreen.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "campaign/AchievementManager.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "core/ScreenUtil.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/TweenTo.h"
#include "events/ChallengeBars.h"
#include "events/EventInfoPopup.h"
#include "events/EventPopups.h"
#include "events/LTEManager.h"
#include "heroes/HeroSquadInfoPopup.h"
#include "heroes/HeroSquadRow.h"
#include "heroes/HeroTrainingManager.h"
#include "heroes/HeroTrainingTemplates.h"
#include "heroes/LeaderTrainingPopup.h"
#include "heroes/LeaderTrainingProgressPopup.h"
#include "net/GameServiceResponse.h"
#include "net/TimeManager.h"
#include "records/Card.h"
#include "records/ServiceCommanderUnlockData.h"
#include "records/ServiceDeckCommanderData.h"
#include "records/ServiceEventData.h"
#include "records/ServiceHeroTrainingData.h"
#include "records/ServiceItemData.h"
#include "records/ServiceUserTaskData.h"
#include "responses/StoreResponses.h"
#include "state/CardManager.h"
#include "state/ItemManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/TScreenNames.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

constexpr const char* kPrefabPrefix = "Prefabs/";
constexpr const char* kLoadWheel = "Prefabs/LoadWheel";
// Start places the bottom controls here and ScreenTransitionOut sends them back here; TransitionIn
// brings them to rest at zero.
const engine::Vector3 kBottomHidden{0, -2, 0};

// Without a clock this is 0, so a remaining time computed from it equals the full end time and
// counts as not yet over.
std::int64_t Now() {
    const TimeManager* clock = Managers::GameTime();
    return clock ? clock->seconds() : 0;
}

// Absent art leaves the loader untouched, which is how a part of the screen keeps its own picture
// when the event names none.
void LoadArt(AssetPrefab* loader, const std::optional<ServiceAssetPrefabData>& art) {
    if (loader && art) loader->LoadAsset(art, kPrefabPrefix, kLoadWheel);
}

// A routine that finishes without waiting, for use where a manager is missing: the caller can then
// yield a routine in either case.
engine::Routine Nothing() {
    co_return;
}

}  // namespace

bool HeroSquadSceneController::touchEnabled() const {
    const ScreenManager* screens = Managers::Screen();
    return screens && screens->TouchEnabled();
}

void HeroSquadSceneController::touchEnabled(bool enabled) {
    if (ScreenManager* screens = Managers::Screen()) screens->TouchEnabled(enabled);
}

void HeroSquadSceneController::Awake() {
    LoadPopups();
    _heroes.clear();
    const LTEManager* events = Managers::Events();
    _heroSquadEvent = events ? events->CurrentHeroSquadEvent() : nullptr;
    // The difference is taken in whole seconds before it is narrowed to float, which holds
    // integers exactly up to 16777216, about 194 days. From here on Update counts it down by frame
    // time instead of asking the clock again.
    _eventTimeRemaining = _heroSquadEvent ? static_cast<float>(_heroSquadEvent->EndTime - Now()) : 0.0f;
    _lastHeroesContainerPosX = 0;
    const HeroTrainingManager* training = Managers::HeroTraining();
    const auto firstLevel = training ? training->GetTrainingReqForLevel(1) : nullptr;
    // The whole screen shows one ingredient, the one training level 1 asks for. With no such level
    // the id is 0 and the item display depends on whether that id finds an item.
    _itemID = firstLevel ? firstLevel->IngredientID : 0;
    if (_heroSquadEvent && EnergyBar) EnergyBar->initialize(_heroSquadEvent->ChallengeData);
    // The messages form a chain: SCREEN_INITIALIZED starts StartRoutine, which broadcasts
    // SCENE_READY at its end, and that starts the entry animation.
    Messenger::AddListener<>("SCENE_READY", Watch(), [this] { ScreenTransitionIn(); });
    Messenger::AddListener<>("SCREEN_TRANSITION_OUT", Watch(), [this] { ScreenTransitionOut(); });
    Messenger::AddListener<>("SCREEN_INITIALIZED", Watch(), [this] { StartCoroutine(StartRoutine()); });
    Messenger::AddListener<>("SCREEN_LOADED", Watch(), [this] { OnScreenLoaded(); });
    Messenger::AddListener<>("TUTORIAL_DEACTIVATED", Watch(),
                             [this] { StartCoroutine(ContinueStartRoutineAfterTutorial()); });
    Messenger::AddListener<>("BACK_BUTTON_PRESSED", Watch(), [this] { GoBack(); });
    Messenger::AddListener<>(kUpdated, Watch(), [this] { OnHeroTrainingUpdated(); });
    // The training status view announces a training that ran out while shown.
    Messenger::AddListener<>(TrainingStatus::kUpdated, Watch(), [this] { updateTrainingDisplay(); });
}

void HeroSquadSceneController::LoadPopups() {
    PopupManager* popups = Managers::Popup();
    if (!popups) return;
    _leaderTrainingPopup = popups->Load<LeaderTrainingPopup>();
    _leaderTrainingProgressPopup = popups->Load<LeaderTrainingProgressPopup>();
    _leaderTrainingCompletePopup = popups->Load<LeaderTrainingCompletePopup>();
    _eventInfoPopup = popups->Load<EventInfoPopup>();
    _squadBonusesPopup = popups->Load<HeroSquadInfoPopup>();
    // The popups are loaded once and shown again from the same handles, so hiding one must not
    // destroy it.
    for (Popup* popup : std::initializer_list<Popup*>{_leaderTrainingPopup.get(), _leaderTrainingProgressPopup.get(),
                                                      _leaderTrainingCompletePopup.get(), _eventInfoPopup.get(),
                                                      _squadBonusesPopup.get()})
        if (popup) popup->DontDestroyOnHide = true;
    // This popup is initialised here because ShowSquadBonusesPopup only shows it; the event popup
    // gets its Init on each showing, with the event of that moment.
    if (_squadBonusesPopup) _squadBonusesPopup->Init();
}

void HeroSquadSceneController::Start() {
    // Background and bottom controls start in the pose from which TransitionIn animates: the
    // background at 0.8 of its size and the controls below their resting place.
    if (Background) Background->transform().SetLocalScale({0.8f, 0.8f, 0.8f});
    if (BottomUIContainer) BottomUIContainer->transform().SetLocalPosition(kBottomHidden);
    // Comes before the squad display, which takes the divider art from the event fetched here.
    initializeCustomization();
    initializeSquadDisplay();
    updateTrainingDisplay();
    showEventTimeRemaining();
    initializeItemDisplay();
}

void HeroSquadSceneController::initializeCustomization() {
    const LTEManager* events = Managers::Events();
    _heroSquadEvent = events ? events->CurrentHeroSquadEvent() : nullptr;
    if (!_heroSquadEvent) return;
    const ServiceEventData& event = *_heroSquadEvent;
    if (!event.PropBackgroundAsset && !event.WheelBackgroundAsset && !event.FrameBackgroundAsset &&
        !event.BackgroundAsset && !event.ButtonIconAsset)
        SLog::Default::Warn("HeroSquadSceneController: event " + std::to_string(event.EventID) +
                               " names no art; the screen keeps its own");
    LoadArt(BackgroundPropsAsset.get(), event.PropBackgroundAsset);
    // The same wheel art goes to each loader found under the wheels' container.
    if (RotatingWheelsContainer && event.WheelBackgroundAsset)
        for (AssetPrefab* wheel : RotatingWheelsContainer->GetComponentsInChildren<AssetPrefab>(true))
            LoadArt(wheel, event.WheelBackgroundAsset);
    LoadArt(FrameDecorationAsset.get(), event.FrameBackgroundAsset);
    LoadArt(_backgroundAsset.get(), event.BackgroundAsset);
    for (const auto& icon : _buttonIconAssets) LoadArt(icon.get(), event.ButtonIconAsset);
}

// Makes a fresh record for a slot from the training manager's hero. A card without such a hero
// gives a locked record that holds little more than the card's id, so the row can show heroes the
// player does not have yet.
std::shared_ptr<ServiceDeckCommanderData> HeroSquadSceneController::RecordOf(int cardID) const {
    const HeroTrainingManager* training = Managers::HeroTraining();
    const ServiceDeckCommanderData* hero = training ? training->GetCommander(cardID) : nullptr;
    auto record = std::make_shared<ServiceDeckCommanderData>();
    if (hero) {
        *record = *hero;
        // The record's own copy leaves these out.
        record->TrainingLevel = hero->TrainingLevel;
        record->SquadID = hero->SquadID;
        record->UserID = hero->UserID;
    } else {
        record->CardID = cardID;
        record->IsUnlocked = false;
    }
    return record;
}

// Builds the row from nothing: old slots leave the container before they are destroyed, so the
// layout keeps no reference to a dead object, and then each attainable commander card gets a new
// slot. The slots are created in card order; showSquad sorts them and hands them to the layout.
void HeroSquadSceneController::initializeSquadDisplay() {
    for (const auto& slot : _heroes) {
        if (!slot) continue;
        if (HeroesContainer) HeroesContainer->Remove(slot->gameObject());
        engine::Destroy(&slot->gameObject());
    }
    _heroes.clear();
    if (!HeroesContainer) return;
    const CardManager* cards = Managers::Card();
    const auto divider = _heroSquadEvent ? _heroSquadEvent->DividerAsset : std::nullopt;
    engine::Handle<HeroSquadSceneController> self(this);
    for (const auto& card : cards ? cards->GetAttainableCommanderCards() : std::vector<CardManager::CardPtr>{}) {
        if (!card) continue;
        const std::string name = "Hero" + std::to_string(card->ID);
        HeroSquadSlot& slot = herotemplates::Slot(HeroesContainer->gameObject(), name.c_str(), {0, 0, 0});
        slot.Init(*RecordOf(card->ID), 0, divider);
        // The click keeps handles to the screen and the slot and tests both, so a tap that arrives
        // after either is gone does nothing.
        engine::Handle<HeroSquadSlot> tapped(&slot);
        slot.SetOnClick([self, tapped] {
            if (self && tapped) self->ShowTrainingPopup(*tapped);
        });
        _heroes.emplace_back(&slot);
    }
    // The empty slot is made once and survives later rebuilds of the hero slots.
    if (!_emptySlot) {
        engine::GameObject& empty = herotemplates::EmptySlot(HeroesContainer->gameObject(), "EmptySlot", [self] {
            if (self) self->ShowTrainingPopup();
        });
        _emptySlot = &empty;
    }
    if (auto* holder = _emptySlot->GetComponent<HeroSquadSlot>(); holder && holder->Divider && divider)
        LoadArt(holder->Divider.get(), divider);
    showSquad();
}

HeroSquadSlot* HeroSquadSceneController::SlotOf(int cardID) const {
    for (const auto& slot : _heroes)
        if (slot && slot->model() && slot->model()->CardID == cardID) return slot.get();
    return nullptr;
}

// Sorts the slots, marks their state and lays them out with the training hero or the empty slot in
// front. It adds each slot to the container, so slots already laid out must be removed first, as
// updateSquadDisplay does.
void HeroSquadSceneController::showSquad() {
    const CardManager* cards = Managers::Card();
    const HeroTrainingManager* training = Managers::HeroTraining();
    const ItemManager* items = Managers::Items();
    std::vector<herosquadrow::Entry> entries;
    for (const auto& slot : _heroes) {
        if (!slot || !slot->model()) continue;
        const auto& hero = *slot->model();
        const ServiceCommanderUnlockData* unlock = cards ? cards->GetCommanderUnlockData(hero.CardID) : nullptr;
        // A hero without unlock data gets order 0, which puts it ahead of heroes with a positive
        // order when lock state and training level are equal.
        entries.push_back({hero.CardID, unlock ? unlock->Order : 0, hero.IsUnlocked, hero.TrainingLevel});
    }
    herosquadrow::Sort(entries);
    std::vector<engine::Handle<HeroSquadSlot>> sorted;
    for (const auto& entry : entries) sorted.emplace_back(SlotOf(entry.cardID));
    // Slots without a model made no entry and so drop out of the list here; the loop below relies
    // on this when it reads each slot's model without a test.
    _heroes = std::move(sorted);

    const auto tasks = training ? training->GetCurrentTrainingTasks() : std::vector<std::shared_ptr<ServiceUserTaskData>>{};
    // The first task alone decides which hero is in training, and 0 stands for nobody. A task
    // whose end time has passed still counts as training until it leaves the list, with the
    // complete mark in place of the progress mark.
    const int trainingHero = tasks.empty() ? 0 : tasks.front()->TaskID1;
    const std::int64_t left = tasks.empty() ? 0 : tasks.front()->EndTime - Now();
    if (!HeroesContainer) return;
    for (const auto& slot : _heroes) {
        const auto& hero = *slot->model();
        const auto next = training ? training->GetTrainingReqForLevel(hero.TrainingLevel + 1) : nullptr;
        const auto card = hero.BaseCard();
        // An upgrade is offered only while nobody trains. A hero at training level 2, for example,
        // must be unlocked, have a card maximum above 2, be at least hero level 3, and the player
        // must own the ingredients for training level 3.
        const bool upgrade = trainingHero == 0 && next && hero.IsUnlocked && card &&
                             hero.TrainingLevel < card->MaxLevel() && hero.Level >= hero.TrainingLevel + 1 && items &&
                             items->GetNumItem(next->IngredientID) >= next->IngredientQuantity;
        slot->ShowUpgradeAvailableNotification(upgrade);
        const engine::Vector2 size{kSlotWidth, kSlotHeight};
        if (hero.CardID == trainingHero) {
            // Index 0 puts this hero in front whatever its sorted place, while the others are
            // appended: A, B, C with B in training becomes B, A, C.
            HeroesContainer->Insert(slot->gameObject(), size, 0);
            slot->InTraining(true);
            slot->ShowTrainingCompleteNotification(left <= 0);
            slot->ShowTrainingInProgress(left > 0);
        } else {
            HeroesContainer->AddFixedSize(slot->gameObject(), size);
            slot->InTraining(false);
            slot->ShowTrainingCompleteNotification(false);
            slot->ShowTrainingInProgress(false);
        }
    }
    if (_emptySlot) {
        // The empty slot takes the front place exactly when no hero trains, so the row starts with
        // one or the other.
        _emptySlot->SetActive(trainingHero == 0);
        if (trainingHero == 0) HeroesContainer->Insert(*_emptySlot, {kSlotWidth, kSlotHeight}, 0);
    }
    HeroesContainer->Refresh();
    // The row's position is noted after the layout refresh and put back once the scroller is set
    // up, so that the setup cannot move the row from where the player had it.
    const engine::Vector3 kept = HeroesContainer->transform().localPosition();
    if (HeroesScroller) {
        const ScreenManager* screens = Managers::Screen();
        const float visible = screens && screens->ScreenWidth() > 0 ? screens->ScreenWidth() : 19.2f;
        const float content = HeroesContainer->innerWidth() + HeroesContainer->marginX * 0.5f;
        HeroesScroller->SetVisibleLength(visible);
        HeroesScroller->SetContentLength(content);
        HeroesScroller->SetRect({0, -kSlotHeight / 2, visible, kSlotHeight});
        const engine::Vector3 at = HeroesScroller->transform().localPosition();
        // The scroller's origin moves left by half the shorter of the two lengths. With 19.2
        // visible, a content length of 12 gives -6, while a length of 30 gives -9.6, half the
        // screen.
        HeroesScroller->transform().SetLocalPosition({-0.5f * std::min(visible, content), at.y, 0});
    }
    HeroesContainer->transform().SetLocalPosition(kept);
}

// Refreshes the existing slots with new records instead of creating them again. Each slot, the
// empty one included, is taken out of the container first because showSquad adds them anew in
// their new order.
void HeroSquadSceneController::updateSquadDisplay() {
    const auto divider = _heroSquadEvent ? _heroSquadEvent->DividerAsset : std::nullopt;
    for (const auto& slot : _heroes) {
        if (!slot || !slot->model()) continue;
        // The slot keeps the island its leader already shows; without a leader it is 0, as at
        // first creation.
        slot->Init(*RecordOf(slot->model()->CardID), slot->Leader ? slot->Leader->island() : 0, divider);
        if (HeroesContainer) HeroesContainer->Remove(slot->gameObject());
    }
    if (_emptySlot) {
        if (HeroesContainer) HeroesContainer->Remove(*_emptySlot);
        _emptySlot->SetActive(false);
    }
    showSquad();
    scrollToFront();
}

void HeroSquadSceneController::OnHeroTrainingUpdated() {
    updateSquadDisplay();
    updateTrainingDisplay();
    showItemQuantity();
    showTotalDropBonus();
    // Training changes the boosts the popup lists, so clearing the flag makes it request the squad
    // anew at its next showing.
    if (_squadBonusesPopup) _squadBonusesPopup->Initialized = false;
}

// Switches between the start message and the progress display, depending on whether a training
// task exists. The progress gets the full duration of the level being trained, which is the hero's
// current training level plus one, or 0 when the hero or that level is unknown.
void HeroSquadSceneController::updateTrainingDisplay() {
    const HeroTrainingManager* training = Managers::HeroTraining();
    const auto tasks = training ? training->GetCurrentTrainingTasks() : std::vector<std::shared_ptr<ServiceUserTaskData>>{};
    const bool running = !tasks.empty();
    if (StartTrainingMessage) StartTrainingMessage->SetActive(!running);
    if (!TrainingProgressDisplay) return;
    TrainingProgressDisplay->gameObject().SetActive(running);
    if (!running) return;
    // The training manager needs no test here: a running task can only have come from it.
    const ServiceDeckCommanderData* hero = training->GetCommander(tasks.front()->TaskID1);
    const auto cost = hero ? training->GetTrainingReqForLevel(hero->TrainingLevel + 1) : nullptr;
    TrainingProgressDisplay->Init(tasks.front(), cost ? static_cast<float>(cost->TimeRequired) : 0.0f);
}

void HeroSquadSceneController::initializeItemDisplay() {
    const ItemManager* items = Managers::Items();
    const auto item = items ? items->GetItem(_itemID) : nullptr;
    if (!item) {
        if (ItemQuantityText) ItemQuantityText->SetText({});
        return;
    }
    if (ItemIconAsset) {
        const bool small = item->AssetPrefabSmall.has_value();
        const float scale = small ? 0.9f : 0.3f;
        // Set before the load begins, so the scale is applied even if the art is ready at once.
        // The small art is shown at 0.9 and the full art at 0.3 of its size.
        ItemIconAsset->SetCallback([scale](engine::GameObject* loaded) {
            if (loaded) loaded->transform().SetLocalScale({scale, scale, 1});
        });
        ItemIconAsset->LoadAsset(small ? item->AssetPrefabSmall : item->AssetPrefab,
                                 std::string(AssetPrefab::DefaultPrefix), std::string(AssetPrefab::DefaultLoadingPath));
    }
    showItemQuantity();
}

void HeroSquadSceneController::showItemQuantity() {
    const ItemManager* items = Managers::Items();
    // An unknown item leaves the text as it is; initializeItemDisplay has already emptied it in
    // that case.
    if (!ItemQuantityText || !items || !items->GetItem(_itemID)) return;
    ItemQuantityText->SetText(std::to_string(items->GetNumItem(_itemID)));
}

void HeroSquadSceneController::showTotalDropBonus() {
    if (!TotalDropBonusText) return;
    // Hidden first and shown again only when a drop total is found, so an old bonus does not stay
    // on screen after the totals change. A multiplier of 0.25 reads "x1.25" after the caption.
    TotalDropBonusText->gameObject().SetActive(false);
    const HeroTrainingManager* training = Managers::HeroTraining();
    if (!training) return;
    for (const auto& total : training->PlayerBoostTotals()) {
        if (!total || total->BoostType != "drop") continue;
        TotalDropBonusText->SetText(LocalizationUtil::LocalizeUI("Drop Bonus") + " " +
                                    herosquadrow::DropMultiplierText(total->Multiplier));
        TotalDropBonusText->gameObject().SetActive(true);
        return;
    }
}

void HeroSquadSceneController::showEventTimeRemaining() {
    Quobbly::Utils::ScreenUtil::ShowCountdown(TimerText.get(), static_cast<std::int64_t>(std::nearbyint(_eventTimeRemaining)),
                              LocalizationUtil::LocalizeUI("Event expired"),
                              LocalizationUtil::LocalizeUI("Event ends in:"), false, false);
}

void HeroSquadSceneController::Update() {
    if (HeroesContainer) {
        const float x = HeroesContainer->transform().localPosition().x;
        // The wheels turn by how far the row moved since the last frame, so they follow dragging
        // and the animated scroll alike.
        const float turn = herosquadrow::WheelTurn(_lastHeroesContainerPosX, x);
        if (RotatingWheelsContainer && turn != 0) {
            for (engine::GameObject* wheel : RotatingWheelsContainer->Children()) {
                engine::Vector3 angles = wheel->transform().localEulerAngles();
                angles.z += turn;
                wheel->transform().SetLocalEulerAngles(angles);
            }
        }
        _lastHeroesContainerPosX = x;
    }
    if (_eventTimeRemaining > 0) {
        const float dt = static_cast<float>(engine::Time::deltaTime());
        // The text is set only when the whole second changes. With 10.01 seconds left and a frame
        // of 0.02, the floor goes from 10 to 9 and the text is set from 9.99, which rounds to 10.
        // The last crossing takes the value to zero or below, and the countdown then stops.
        const bool crossing = std::floor(_eventTimeRemaining - dt) < std::floor(_eventTimeRemaining);
        _eventTimeRemaining -= dt;
        // One frame before the value crosses a whole second, as the countdown has always changed.
        if (crossing) showEventTimeRemaining();
    }
}

// Scrolls the row back to its start and then runs the callback. Without a row, or when it is close
// enough to the front, the callback runs at once and touch is not changed.
void HeroSquadSceneController::scrollToFront(std::function<void()> callback) {
    if (!HeroesContainer) {
        if (callback) callback();
        return;
    }
    engine::Transform& row = HeroesContainer->transform();
    const float x = row.localPosition().x;
    const double seconds = herosquadrow::ScrollToFrontSeconds(x);
    if (seconds <= 0) {
        if (callback) callback();
        return;
    }
    touchEnabled(false);
    if (HeroesScroller) {
        // The scroller is restarted and its velocity cleared, since leftover momentum would move
        // the row against the tween.
        HeroesScroller->SetEnabled(false);
        HeroesScroller->SetEnabled(true);
        HeroesScroller->SetVelocity(0);
    }
    // Ends a scroll that is still running, so two tweens do not pull at the same row. It finds
    // them by their target, which is why the new tween is given the container as its target below.
    engine::Tween::StopAll(HeroesContainer->gameObject());
    engine::Handle<HeroSquadSceneController> self(this);
    engine::TweenTo::LocalPosition(row, engine::Axis::X, 0, seconds, engine::Ease::InOutQuad)
        ->SetTarget(HeroesContainer->gameObject())
        .OnComplete([self, callback] {
            // The screen may be gone when the tween ends; then neither touch nor the callback is
            // handled.
            if (!self) return;
            self->touchEnabled(true);
            if (callback) callback();
        })
        .Play();
}

void HeroSquadSceneController::OnScreenLoaded() {
    // Completed achievements are not to appear by themselves here, because AfterTutorialSteps
    // shows them at a set point.
    if (AchievementManager* quests = Managers::Achievement()) quests->SetAutoShowCompleted(false);
    if (_heroSquadEvent) return;
    // The event ended between the navigation and the scene: nothing here to train for.
    SLog::Default::Warn("HeroSquadSceneController: no hero-squad event runs; back to the home screen");
    if (PopupManager* popups = Managers::Popup())
        popups->Message(LocalizationUtil::getLocalizedString("Messages/Hero Squad Event Ended Message",
                                                             "The hero squad event has ended."),
                        {}, {}, 4.0f, 0.0f, 600.0f, 208.0f);
    // StartRoutine turns touch off and returns early when no event runs, so it has to be turned on
    // again here before leaving.
    touchEnabled(true);
    GoBack();
}

bool HeroSquadSceneController::ShowChallengesAsked() const {
    const ScreenManager* screens = Managers::Screen();
    // The key's presence is enough; its value is not read.
    return screens && screens->ScreenParams() && screens->ScreenParams()->count("SHOW_CHALLENGES") > 0;
}

// Prepares the data before the entry animation. If no boost totals are known yet, it requests the
// squad and waits behind a loading popup until the reply has come, so that the drop bonus can be
// shown from filled totals.
engine::Routine HeroSquadSceneController::StartRoutine() {
    touchEnabled(false);
    if (!_heroSquadEvent) co_return;
    HeroTrainingManager* training = Managers::HeroTraining();
    if (training && training->PlayerBoostTotals().empty()) {
        PopupManager* popups = Managers::Popup();
        engine::Handle<Popup> loading(popups ? popups->Loading(LocalizationUtil::LocalizeUI("Loading...")) : nullptr);
        // The flag is shared with the reply's callback, so it stays valid even if this routine has
        // been destroyed before the reply arrives.
        auto replied = std::make_shared<bool>(false);
        training->GetHeroSquad([replied, loading](HeroSquadResponse&) {
            *replied = true;
            if (loading) loading->Hide();
        });
        engine::WaitUntil answered([replied] { return *replied; });
        co_yield answered;
    }
    showTotalDropBonus();
    const TutorialManager* tutorials = Managers::Tutorial();
    // When the tutorial is not complete, these steps are left to
    // ContinueStartRoutineAfterTutorial, which runs on TUTORIAL_DEACTIVATED, so that they do not
    // cover the tutorial.
    if (tutorials && tutorials->IsTutorialComplete(HERO_SQUAD_TUTORIAL_ID)) {
        engine::Routine steps = AfterTutorialSteps();
        co_yield std::move(steps);
    }
    touchEnabled(true);
    // Comes after touch is enabled because its listener turns touch off again for the entry
    // animation; in the reverse order the player could tap during it.
    Messenger::Broadcast("SCENE_READY");
}

// Shows what is due one after another: completed achievements, then milestone rewards, then the
// event popup if the navigation asked for it. Each routine is yielded to its end before the next
// begins, so the popups do not overlap.
engine::Routine HeroSquadSceneController::AfterTutorialSteps() {
    AchievementManager* quests = Managers::Achievement();
    engine::Routine completed = quests ? quests->ShowCompletedAchievements() : Nothing();
    co_yield std::move(completed);
    LTEManager* events = Managers::Events();
    engine::Routine milestones = events ? events->ShowCompleteMilestoneRewards(0, false) : Nothing();
    co_yield std::move(milestones);
    if (ShowChallengesAsked()) ShowEventInfoPopup();
}

engine::Routine HeroSquadSceneController::ContinueStartRoutineAfterTutorial() {
    touchEnabled(false);
    engine::Routine steps = AfterTutorialSteps();
    co_yield std::move(steps);
    touchEnabled(true);
}

void HeroSquadSceneController::ScreenTransitionIn() {
    touchEnabled(false);
    StartCoroutine(TransitionIn());
}

// Takes one second in all. The background grows for 0.6 seconds; after 0.4 the bottom controls
// rise to 0.3 above their place, and at 0.8 they settle to zero within 0.2. The pauses match the
// lengths of the tweens, so changing a duration means changing its pause as well.
engine::Routine HeroSquadSceneController::TransitionIn() {
    if (Background)
        engine::TweenTo::LocalScale(Background->transform(), {1, 1, 1}, 0.6, engine::Ease::InOutQuad)->Play();
    engine::WaitForSeconds pause1(0.4);
    co_yield pause1;
    if (BottomUIContainer)
        engine::TweenTo::LocalPosition(BottomUIContainer->transform(), {0, 0.3f, 0}, 0.4, engine::Ease::InQuad)->Play();
    engine::WaitForSeconds pause2(0.4);
    co_yield pause2;
    if (BottomUIContainer)
        engine::TweenTo::LocalPosition(BottomUIContainer->transform(), {0, 0, 0}, 0.2, engine::Ease::OutQuad)->Play();
    engine::WaitForSeconds pause3(0.2);
    co_yield pause3;
    touchEnabled(true);
}

// Plays the entrance backwards, both parts at once and without the overshoot. Touch stays off
// afterwards, since the screen is being left.
void HeroSquadSceneController::ScreenTransitionOut() {
    touchEnabled(false);
    if (Background)
        engine::TweenTo::LocalScale(Background->transform(), {0.8f, 0.8f, 0.8f}, 0.6, engine::Ease::InOutQuad)->Play();
    if (BottomUIContainer)
        engine::TweenTo::LocalPosition(BottomUIContainer->transform(), kBottomHidden, 0.4, engine::Ease::InQuad)->Play();
}

void HeroSquadSceneController::GoBack() {
    if (ScreenManager* screens = Managers::Screen()) screens->NavigateTo(TScreen::Home);
}

void HeroSquadSceneController::ShowEventInfoPopup() {
    LTEManager* events = Managers::Events();
    // Asked for again rather than taken from the stored event, so nothing opens once the event has
    // ended.
    const auto current = events ? events->CurrentHeroSquadEvent() : nullptr;
    if (!_eventInfoPopup || !current) return;
    _eventInfoPopup->Init(events->GetEvent(current->EventID));
    _eventInfoPopup->Show();
}

void HeroSquadSceneController::ShowSquadBonusesPopup() {
    if (_squadBonusesPopup) _squadBonusesPopup->Show();
}
