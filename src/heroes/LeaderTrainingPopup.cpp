/*
 * Shows one leader's training state and lets the player browse bonus ranks, start training, or
 * finish it early for gems. Init copies the leader's record, reads the running tasks and redraws;
 * RedrawHero then fetches fresh data and passes it on to RedrawStats and RedrawBonusPanels. Tasks
 * have to be read before a redraw, because the task list decides which panels appear. Server calls
 * switch touch off until the reply arrives, and their callbacks hold handles since the popup may
 * be gone by then. SubPopupOpen tells the pop animations whether the leader should fly or stay
 * put.
 */
#include "heroes/LeaderTrainingPopup.h"

#include <algorithm>

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "assets/SpriteManager.h"
#include "core/ScreenUtil.h"
#include "core/StringFormat.h"
#include "heroes/HeroTrainingManager.h"
#include "heroes/LeaderTrainingProgressPopup.h"
#include "heroes/TrainingPopupMotion.h"
#include "net/GameServiceResponse.h"
#include "net/TimeManager.h"
#include "records/Card.h"
#include "records/ServiceDeckCommanderData.h"
#include "records/ServiceEventData.h"
#include "records/ServiceHeroTrainingData.h"
#include "records/ServiceItemData.h"
#include "records/ServiceStoreItemData.h"
#include "records/ServiceUserTaskData.h"
#include "state/CardManager.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "ui/CallToActionPopup.h"
#include "ui/LoadingPopup.h"
#include "ui/OutOfItemPopup.h"
#include "ui/PopupManager.h"
#include "ui/ShopPopup.h"
#include "ui/StoreNavigationData.h"

using Quobbly::Utils::LocalizationUtil;
using Quobbly::Utils::ScreenUtil;

namespace {

// Falls back to 0 without a time manager, in which case a task with a positive end time counts as
// still running.
std::int64_t GameSeconds() {
    const TimeManager* time = Managers::GameTime();
    return time ? time->seconds() : 0;
}

// Needs both a response body and a positive result in it, so a reply that carries no body counts
// as a failure.
bool Succeeded(const GameServiceResponse& reply) {
    return reply.Response && reply.Response->Result;
}

constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

std::shared_ptr<const Quobbly::Data::Card> CardOf(int cardID) {
    const CardManager* cards = Managers::Card();
    return cards ? cards->GetCardByID(cardID) : nullptr;
}

}  // namespace

void LeaderTrainingPopup::Awake() {
    Popup::Awake();
    if (PopupManager* popups = Managers::Popup()) {
        // Both popups are loaded once and kept after hiding, because they are shown again later
        // through the same handles; FinishNow even hides the progress popup and shows it again
        // straight away.
        _leaderTrainingProgressPopup = popups->Load<LeaderTrainingProgressPopup>();
        _outOfItemPopup = popups->Load<OutOfItemPopup>();
        if (_leaderTrainingProgressPopup) _leaderTrainingProgressPopup->DontDestroyOnHide = true;
        if (_outOfItemPopup) _outOfItemPopup->DontDestroyOnHide = true;
    }
    // Renews only the task list. Panels already on screen don't change until something calls a
    // redraw.
    Messenger::AddListener<>(TrainingStatus::kUpdated, Watch(), [this] { ReadTrainingTasks(); });
}

// The record is copied, so the caller's may change or go away. The source slot may be null; then
// there is no island to fly from and the leader's own island is hidden at the end.
LeaderTrainingPopup& LeaderTrainingPopup::Init(const ServiceDeckCommanderData& hero, HeroSquadSlot* source) {
    Popup::Init();
    _commanderData = std::make_shared<ServiceDeckCommanderData>(hero);
    _currentRank = hero.TrainingLevel;
    _sourceHero = source;
    // Cleared so that the first pop-in flies, even if a sub-popup was open when this popup was
    // last used.
    SubPopupOpen = false;
    if (Hero && Hero->Leader) {
        // The click callback is stored in another widget, so it goes through a handle and checks
        // each step again when it runs.
        engine::Handle<LeaderTrainingPopup> self(this);
        Hero->SetOnClick([self] {
            if (self && self->Hero && self->Hero->Leader)
                self->Hero->Leader->ShowExpression(LeaderIsland::Expression::Victory, 2.0f);
        });
    }
    ReadTrainingTasks();
    RedrawHero();
    PopAnimation = TPopAnimation::Custom;
    ShowSound = LeaderTrainingProgressPopup::kSwipeSound;
    HideSound = LeaderTrainingProgressPopup::kSwipeSound;
    if (Details) {
        // Off to the right, keeping its depth in front of the frame.
        Details->transform().SetLocalPosition(
            {trainingmotion::kDetailsAway, 0, Details->transform().localPosition().z});
        Details->transform().SetLocalScale({1, 1, 1});
    }
    transform().SetLocalScale({1, 1, 1});
    if (Hero && Hero->Leader) Hero->Leader->gameObject().SetActive(source != nullptr);
    return *this;
}

// Replaces the list as a whole. Without a training manager it becomes empty, which the rest of the
// popup reads as nobody being in training.
void LeaderTrainingPopup::ReadTrainingTasks() {
    const HeroTrainingManager* heroes = Managers::HeroTraining();
    _currentTraining = heroes ? heroes->GetCurrentTrainingTasks() : std::vector<std::shared_ptr<ServiceUserTaskData>>{};
}

// Yields 0 when the card can't be found. Any training level then counts as the highest, so the
// maximum panels show and the rank arrows are hidden.
int LeaderTrainingPopup::HighestLevel() const {
    const auto card = _commanderData ? CardOf(_commanderData->CardID) : nullptr;
    return card ? card->MaxLevel() : 0;
}

bool LeaderTrainingPopup::FullyTrained() const {
    return !_commanderData || _commanderData->TrainingLevel >= HighestLevel();
}

// Order matters: the record is refreshed first, since the requirement and the displayed rank come
// from its training level. A leader at level 3 gets the requirement for level 4. Without a manager
// the data already held is drawn again.
void LeaderTrainingPopup::RedrawHero() {
    if (!_commanderData) return;
    const HeroTrainingManager* heroes = Managers::HeroTraining();
    if (heroes) {
        if (const ServiceDeckCommanderData* fresh = heroes->GetCommander(_commanderData->CardID)) {
            auto copy = std::make_shared<ServiceDeckCommanderData>(*fresh);
            // The copy keeps what training reads beyond the card record.
            copy->TrainingLevel = fresh->TrainingLevel;
            copy->SquadID = fresh->SquadID;
            copy->UserID = fresh->UserID;
            _commanderData = std::move(copy);
        }
        _trainingData = heroes->GetBoostLevels(_commanderData->CardID);
        _trainingRequirements = heroes->GetTrainingReqForLevel(_commanderData->TrainingLevel + 1);
    }
    // Every redraw puts the browsed rank back to the leader's real level, so the player loses
    // their place among the ranks.
    _currentRank = _commanderData->TrainingLevel;
    if (Hero) {
        const int island = _sourceHero && _sourceHero->Leader ? _sourceHero->Leader->island() : 0;
        Hero->Init(*_commanderData, island);
        engine::Vector3 at = Hero->transform().localPosition();
        // Three or more bonuses move the hero up from 0.5 to 0.95.
        at.y = Hero->SquadBonus && Hero->SquadBonus->NumBonuses() >= 3 ? 0.95f : 0.5f;
        Hero->transform().SetLocalPosition(at);
    }
    RedrawStats();
    RedrawBonusPanels();
}

// Dereferences the commander record without a test, so it may be called only once there is one;
// RedrawHero returns early otherwise.
void LeaderTrainingPopup::RedrawStats() {
    const ServiceDeckCommanderData& hero = *_commanderData;
    const int instantPrice = _trainingRequirements ? _trainingRequirements->PremiumInstantTrainingCost : 0;
    const int totalTime = _trainingRequirements ? _trainingRequirements->TimeRequired : 0;
    std::shared_ptr<ServiceUserTaskData> ownTask;
    for (const auto& task : _currentTraining)
        if (task && task->TaskID1 == hero.CardID) ownTask = task;
    const bool inTraining = ownTask != nullptr;
    if (inTraining && TrainingProgressDisplay) TrainingProgressDisplay->Init(ownTask, static_cast<float>(totalTime));
    // Start panel, progress display and maximum message stand for three states. The start panel
    // appears only when neither of the others applies, and the maximum takes precedence in the
    // message text.
    const bool highest = hero.TrainingLevel >= HighestLevel();
    const bool startPanel = !inTraining && !highest;
    if (StartTrainingPanel) StartTrainingPanel->SetActive(startPanel);
    if (TrainingProgressDisplay) TrainingProgressDisplay->gameObject().SetActive(inTraining);
    if (MaxTrainingMessage) MaxTrainingMessage->SetActive(highest);
    if (MaxBonusPanel) MaxBonusPanel->SetActive(highest);
    if (CurrentAndNextBonusPanel) CurrentAndNextBonusPanel->SetActive(!highest);
    if (TrainingMessageText) {
        if (highest) {
            TrainingMessageText->SetText(LocalizationUtil::LocalizeMessage("Max Bonus Achieved!"));
            TrainingMessageText->SetColor(kMaxColor);
        } else {
            TrainingMessageText->SetText(LocalizationUtil::LocalizeMessage(inTraining ? "Training in Progress!"
                                                                                      : "Train for Better Bonuses!"));
            TrainingMessageText->SetColor(engine::Color::white());
        }
    }
    // These widgets are filled only while the start panel is visible and a requirement is known;
    // in other cases they keep their earlier contents.
    if (startPanel && _trainingRequirements) {
        const ItemManager* items = Managers::Items();
        const auto item = items ? items->GetItem(_trainingRequirements->IngredientID) : nullptr;
        if (!item)
            SLog::Default::Warn("LeaderTrainingPopup | ingredient {0} is not in the catalogue",
                                _trainingRequirements->IngredientID);
        if (item && IngredientIcon) {
            // Small art is drawn at full size, while the large or general art used in its place is
            // shrunk to 0.4 to fit the same spot.
            const bool small = item->AssetPrefabSmall.has_value();
            const float scale = small ? 1.0f : 0.4f;
            // Set before LoadAsset, so that it is in place even if the art is delivered at once.
            // The scale is captured by value because the callback may run after this method has
            // returned.
            IngredientIcon->SetCallback([scale](engine::GameObject* loaded) {
                if (loaded) loaded->transform().SetLocalScale({scale, scale, 1});
            });
            const auto& art = small ? item->AssetPrefabSmall
                                    : (item->AssetPrefabLarge ? item->AssetPrefabLarge : item->AssetPrefab);
            IngredientIcon->LoadAsset(art, std::string(AssetPrefab::DefaultPrefix),
                                      std::string(AssetPrefab::DefaultLoadingPath));
        }
        const int held = items ? items->GetNumItem(_trainingRequirements->IngredientID) : 0;
        if (IngredientText) {
            // Reads as held over needed: 2 of 5 gives a red "2/5", and an exact "5/5" is already
            // green.
            IngredientText->SetText(std::to_string(held) + "/" + std::to_string(_trainingRequirements->IngredientQuantity));
            IngredientText->SetColor(held >= _trainingRequirements->IngredientQuantity ? kGreen : kRed);
        }
        if (LevelRequirementIcon) LevelRequirementIcon->Init(CardOf(hero.CardID), hero.Level);
        if (LevelRequirementText) {
            // A leader's own level must reach the training level aimed at. At training level 3 the
            // target is 4, so a leader of level 3 sees a red 4 and one of level 4 a green one.
            const int needed = hero.TrainingLevel + 1;
            LevelRequirementText->SetText(std::to_string(needed));
            LevelRequirementText->SetColor(hero.Level < needed ? kRed : kGreen);
        }
        InstantTrainCost = instantPrice;
        for (const auto& text : CostTexts)
            if (text) text->SetText(std::to_string(InstantTrainCost));
        for (const auto& icon : CostIcons) {
            if (!icon) continue;
            engine::Vector3 at = icon->transform().localPosition();
            // The gem's place depends on the price. Only x is changed, so each icon keeps its own
            // height and depth.
            at.x = GemIconX(InstantTrainCost);
            icon->transform().SetLocalPosition(at);
        }
    }
    ScreenUtil::ShowCountdown(TrainingTimeText.get(), totalTime, {}, LocalizationUtil::LocalizeUI("Training Time:"),
                              false, false);
    const auto card = CardOf(hero.CardID);
    const CardManager* cards = Managers::Card();
    const Quobbly::Data::UnitIP* show = card && cards ? cards->GetUnitIPByID(card->IP) : nullptr;
    if (Logo) {
        Logo->gameObject().SetActive(show != nullptr);
        SpriteManager* sprites = Managers::Sprite();
        if (show && sprites) engine::Forget(sprites->LoadSprite(Logo.get(), show->LogoSprite()));
    }
    if (Hero) Hero->InTraining(inTraining);
}

// The flag passed to each panel says whether its rank lies above what the leader has. At training
// level 3 and browsed rank 3, the left panel shows 3 with false and the right one shows 4 with
// true; one step back, to 2, makes both false.
void LeaderTrainingPopup::RedrawBonusPanels() {
    if (!_commanderData) return;
    const ServiceDeckCommanderData& hero = *_commanderData;
    const int r = _currentRank;
    if (CurrentBonus) CurrentBonus->Init(hero, _trainingData, r, r > hero.TrainingLevel);
    if (NextBonus) NextBonus->Init(hero, _trainingData, r + 1, r + 1 > hero.TrainingLevel);
    if (MaxBonus) MaxBonus->Init(hero, _trainingData, HighestLevel(), true);
    const bool trained = FullyTrained();
    if (PreviousRankButton) PreviousRankButton->SetActive(!trained && r > 0);
    // The right panel shows one rank more than the browsed one, so browsing ends one below the
    // top: with a maximum of 5 the arrow disappears at rank 4, where 5 is already visible.
    if (NextRankButton) NextRankButton->SetActive(!trained && r < HighestLevel() - 1);
}

// Has no limit of its own. The range is kept by RedrawBonusPanels, which hides the arrow at the
// end, so another caller has to check the rank first.
void LeaderTrainingPopup::NextLevel() {
    ++_currentRank;
    RedrawBonusPanels();
}

void LeaderTrainingPopup::PreviousLevel() {
    --_currentRank;
    RedrawBonusPanels();
}

void LeaderTrainingPopup::Notice(const std::string& text) {
    if (PopupManager* popups = Managers::Popup()) popups->Message(text, {}, {}, 4.0f, 0.0f, 600.0f, 208.0f);
}

// The manager decides whether training can begin. Each refusal returns from inside the switch, the
// fully trained case without any message, and only Ready gets through to the server call.
void LeaderTrainingPopup::StartTraining() {
    HeroTrainingManager* heroes = Managers::HeroTraining();
    if (!heroes || !_commanderData) return;
    using C = HeroTrainingManager::TStartCheck;
    switch (heroes->CheckStartTraining(*_commanderData)) {
        case C::FullyTrained:
            return;
        case C::TrainingRunning:
            Notice(LocalizationUtil::LocalizeMessage(
                "Finish the current training before new training can begin.",
                "Training Already in Progress Message"));
            return;
        case C::MissingIngredient: {
            const auto notice = heroes->OutOfItem(_trainingRequirements ? _trainingRequirements->IngredientID : 0);
            if (!_outOfItemPopup) return;
            engine::Handle<LeaderTrainingPopup> self(this);
            // The event's character only when a hero-squad event runs.
            _outOfItemPopup->Init(notice.title, notice.text,
                                  notice.event ? notice.event->ImagePrefab : std::optional<ServiceAssetPrefabData>{},
                                  [self] {
                                      // The action is looked up when the button is pressed, so a
                                      // handler set after this point is used too.
                                      if (self && self->_onGetMore) self->_onGetMore();
                                  });
            _outOfItemPopup->Show();
            return;
        }
        case C::HeroLevelTooLow: {
            std::string text = LocalizationUtil::LocalizeMessage(
                "Before you can begin training, upgrade this hero to level {x} by earning Hero Tokens in the "
                "Arena.",
                "Need Higher Level Training Message");
            // Filled in after localization, so a translation can put the number wherever its
            // sentence needs it. The value is the same target level RedrawStats shows beside the
            // leader's level.
            StringFormat::ReplaceAll(text, "{x}", std::to_string(_commanderData->TrainingLevel + 1));
            Notice(text);
            return;
        }
        case C::Ready:
            break;
    }
    // Keeps a second tap from sending a second request while the first is under way. The reply
    // turns touch on again before it looks at the result, so a failed start leaves the popup
    // usable.
    IsTouchEnabled(false);
    engine::Handle<LeaderTrainingPopup> self(this);
    heroes->StartHeroTraining(_commanderData->CardID, [self](GameServiceResponse& reply) {
        if (!self) return;
        self->IsTouchEnabled(true);
        if (!Succeeded(reply)) return;
        // Tasks first, then the hero, since the redraw looks for the new task in the list. The
        // broadcast comes last, when this popup already shows the new state.
        self->ReadTrainingTasks();
        self->RedrawHero();
        Messenger::Broadcast<>(TrainingStatus::kUpdated);
    });
}

// Works with the first task in the list, which may belong to a leader other than the one
// displayed; hence the record is fetched by the task's ID. A task ending after the current time
// opens the progress popup, and one that ends at or before it goes straight to completion.
void LeaderTrainingPopup::ShowTrainingProgressPopup() {
    if (_currentTraining.empty()) return;
    const auto task = _currentTraining.front();
    const HeroTrainingManager* heroes = Managers::HeroTraining();
    const ServiceDeckCommanderData* hero = heroes ? heroes->GetCommander(task->TaskID1) : nullptr;
    if (task->EndTime > GameSeconds()) {
        if (!_leaderTrainingProgressPopup || !hero) return;
        _leaderTrainingProgressPopup->Init(*hero, task, Hero.get());
        engine::Handle<LeaderTrainingPopup> self(this);
        _leaderTrainingProgressPopup->setOnFinishNow([self](int index) {
            if (self) self->FinishNow(index);
        });
        _leaderTrainingProgressPopup->setOnHide([self](Popup&) {
            if (self) self->OnProgressPopupHidden();
        });
        // Set before Show, so that a pop-out this causes already sees it and leaves out the
        // flight. The next pop-in reads the flag and clears it.
        SubPopupOpen = true;
        _leaderTrainingProgressPopup->Show();
        return;
    }
    OnCompleteTraining();
}

void LeaderTrainingPopup::OnProgressPopupHidden() {
    if (TrainingProgressDisplay) TrainingProgressDisplay->Refresh();
    if (Hero) Hero->ShowPipsAndBonus(true);
    // A progress popup closed before its flight back leaves this island hidden otherwise.
    if (Hero && Hero->Leader && _sourceHero) Hero->Leader->gameObject().SetActive(true);
}

// Checks the gems on the client before asking the server. With too few it offers the shop and
// brings the progress popup back; with enough it closes that popup, sends the rush request and
// goes on from the reply.
void LeaderTrainingPopup::FinishNow(int taskIndex) {
    LeaderTrainingProgressPopup* progress = _leaderTrainingProgressPopup.get();
    const PlayerManager* player = Managers::Player();
    PopupManager* popups = Managers::Popup();
    if (!progress || !popups) return;
    // A missing player manager counts as 0 gems, so any price above 0 leads to the prompt. Holding
    // exactly the price is enough.
    if ((player ? player->HardCurrency() : 0) < progress->FinishNowCost()) {
        if (CallToActionPopup* prompt = popups->Load<CallToActionPopup>()) {
            prompt->Init(LocalizationUtil::getLocalizedString("Messages/Not Enough Gems", "Not Enough Gems"),
                         LocalizationUtil::getLocalizedString("Messages/Not Enough Gems Training Message",
                                                              "Get more gems to finish this training."),
                         LocalizationUtil::LocalizeUI("Get Gems"), "HardCurrencyIconLarge", "", false, false, "", true);
            prompt->setOnAction([](CallToActionPopup& shown) {
                // The action only registers what happens on hiding, so the shop opens once the
                // prompt is out of the way. Closing the prompt without choosing the action never
                // registers this and opens no shop.
                shown.setOnHide([](Popup&) {
                    PopupManager* manager = Managers::Popup();
                    ShopPopup* shop = manager ? manager->Shop(StoreNavigationData{"finish_traininig", "", -1},
                                                             ShopTab::Currency, false, nullptr, true)
                                              : nullptr;
                    if (shop) shop->Show();
                });
            });
            prompt->Show();
        }
        // The progress popup comes back once the store prompt has gone.
        progress->Hide();
        progress->ShowOrQueue();
        return;
    }
    HeroTrainingManager* heroes = Managers::HeroTraining();
    if (!heroes) return;
    // Handed over before Hide, so the progress popup knows the slot by the time it closes.
    progress->SetSourceHero(_sourceHero.get());
    progress->Hide();
    IsTouchEnabled(false);
    // Kept as a handle because the loading popup may be gone before the reply comes.
    engine::Handle<Popup> loading(popups->Loading(LocalizationUtil::LocalizeUI("Loading...")));
    engine::Handle<LeaderTrainingPopup> self(this);
    heroes->RushHeroTraining(taskIndex, [self, loading](GameServiceResponse& reply) {
        // Runs before the test for this popup, so the loading popup is taken down even if this one
        // no longer exists. Touch comes back on success and failure alike, but only a success
        // continues to completion.
        if (loading) loading->Hide();
        if (!self) return;
        if (self->_sourceHero) self->_sourceHero->ShowPipsAndBonus(true);
        self->IsTouchEnabled(true);
        // On the popup layer's runner: this popup may be hidden behind the progress popup now.
        PopupManager* manager = Managers::Popup();
        if (Succeeded(reply) && manager) manager->StartPopupCoroutine(CompleteOnceHidden(self, loading));
    });
}

// Completion waits until the loading popup has fully hidden, or no longer exists. Both handles are
// taken by value because the coroutine outlives the callback that starts it.
engine::Routine LeaderTrainingPopup::CompleteOnceHidden(engine::Handle<LeaderTrainingPopup> self,
                                                        engine::Handle<Popup> loading) {
    engine::WaitWhile hiding([loading] { return loading && loading->State != Popup::TState::Hidden; });
    co_yield hiding;
    // Sent before the popup is checked, so other listeners hear of the finished training even when
    // this popup has gone. Its own listener has then renewed the task list before the completion
    // handler is called.
    Messenger::Broadcast<>(TrainingStatus::kUpdated);
    if (self) self->OnCompleteTraining();
}

// Only reports the card ID to whoever set the handler; the price is neither checked nor charged
// here.
void LeaderTrainingPopup::OnInstantTrain() {
    if (_onInstantTrain && _commanderData) _onInstantTrain(_commanderData->CardID);
}

// Reached from two sides: a tap on a task whose time has run out, and a rush the server has
// accepted.
void LeaderTrainingPopup::OnCompleteTraining() {
    if (_onCompleteTraining) _onCompleteTraining();
}

// Without a hero widget there is nothing to move and null is returned. The flag is read before it
// is cleared, so coming back from the progress popup skips the flight once and later openings fly
// again.
std::shared_ptr<engine::Tween> LeaderTrainingPopup::PopInAnimation() {
    if (!Hero) return nullptr;
    const bool fly = !SubPopupOpen;
    SubPopupOpen = false;
    return trainingmotion::In(*Hero, _sourceHero.get(), Details.get(), fly);
}

// Reads the flag but leaves it set, because the pop-in that follows a sub-popup still has to see
// it.
std::shared_ptr<engine::Tween> LeaderTrainingPopup::PopOutAnimation() {
    if (!Hero) return nullptr;
    return trainingmotion::Out(*Hero, _sourceHero.get(), Details.get(), !SubPopupOpen);
}
