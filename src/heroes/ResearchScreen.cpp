/*
 * Runs the research scene: it builds the scene's object tree, loads four popups, and turns pod
 * taps, tutorial actions and screen messages into calls on them. A tap goes to a click handler
 * that switches on the pod's status and opens the matching popup, an offer or the completion path.
 * The popups are loaded once in Start and kept after hiding, so a handler sets them up again for
 * the tapped pod before showing them. Their callbacks lead back here through a handle that is
 * tested first. Touch is switched off during screen transitions and comes back when the screen has
 * loaded.
 */
#include "heroes/ResearchScreen.h"

#include <string>

#include "battle/CombatNeighbours.h"
#include "battle/ControlsNeighbours.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "engine/SceneManager.h"
#include "engine/TweenTo.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "net/TimeManager.h"
#include "heroes/MasteryTemplates.h"
#include "heroes/ResearchTemplates.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceItemData.h"
#include "records/ServiceStoreItemData.h"
#include "records/StoreOfferContents.h"
#include "records/TutorialStepData.h"
#include "state/ComboManager.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "store/AdManager.h"
#include "store/StoreManager.h"
#include "ui/CallToActionPopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/ScreenNeighbours.h"
#include "ui/ShopPopup.h"
#include "ui/TScreenNames.h"
#include "ui/home/TemplateParts.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// Distance between neighbouring pods along x, in scene units. RegisterScene also places the
// mastery pod by it, so a change moves the whole row.
constexpr float kPodSpacing = 4.2f;

// With no tutorial navigation present this answers false, so callers carry on as in normal play.
bool TutorialActive() {
    const ITutorialNavigation* tutorials = ITutorialNavigation::Current();
    return tutorials && tutorials->IsActive();
}

void RaiseTutorialEvent(const char* name) {
    if (ITutorialNavigation* tutorials = ITutorialNavigation::Current()) tutorials->EventTriggered(name);
}

// Answers false both for an unfinished tutorial and when there is no tutorial service. A test for
// "not complete" therefore also passes without the service, as it does in Start.
bool TutorialComplete(int id) {
    const IBattleTutorials* tutorials = IBattleTutorials::Current();
    return tutorials && tutorials->IsTutorialComplete(id);
}

void AutoCompleteTutorial(int id) {
    if (IBattleTutorials* tutorials = IBattleTutorials::Current()) tutorials->AutoCompleteTutorial(id);
}

void AutoShowCompleted(bool show) {
    if (ICombatQuests* quests = ICombatQuests::Current()) quests->SetAutoShowCompleted(show);
}

// Null while there is no player manager; callers test the result and take their feature-off path.
std::shared_ptr<const ServiceConfigData> Config() {
    const PlayerManager* player = Managers::Player();
    return player ? player->ConfigData() : nullptr;
}

void ComingSoon() {
    if (PopupManager* popups = Managers::Popup())
        popups->Message(LocalizationUtil::LocalizeMessage("This feature is coming soon...", "Coming Soon Message"), {},
                        {}, 4.0f, 0.0f, 600.0f, 208.0f);
}

// A call-to-action whose action opens the shop on the tab once the offer has closed.
void OfferShop(const std::string& title, const std::string& message, const std::string& action,
               const std::string& image, const std::string& templateName, ShopTab tab, const char* navigation) {
    // Both the manager and the loaded popup may be null, in which case the tap simply has no
    // effect.
    PopupManager* popups = Managers::Popup();
    CallToActionPopup* offer = popups ? popups->Load<CallToActionPopup>() : nullptr;
    if (!offer) return;
    offer->Init(title, message, action, image, templateName, false, false, "", true);
    // Copied into a string because the callbacks run after this function has returned and should
    // not depend on the caller's pointer.
    const std::string element = navigation;
    // Two steps: the action merely installs a hide handler, and that handler opens the shop. This
    // keeps the shop from appearing over an offer that is still on screen. Closing the offer
    // without the action leaves the handler unset, so no shop follows.
    offer->setOnAction([tab, element](CallToActionPopup& popup) {
        popup.setOnHide([tab, element](Popup&) {
            // Looked up again here rather than captured, since the hide happens later than the
            // call that made the offer.
            PopupManager* manager = Managers::Popup();
            if (ShopPopup* shop = manager ? manager->Shop(StoreNavigationData(element, "", -1), tab, false, nullptr, true)
                                          : nullptr)
                shop->Show();
        });
    });
    offer->Show();
}

}  // namespace

bool ResearchSceneController::touchEnabled() const {
    const ScreenManager* screens = Managers::Screen();
    return screens && screens->TouchEnabled();
}

// The switch belongs to the screen manager, not to this scene, so whoever turns it off must make
// sure something turns it on again.
void ResearchSceneController::touchEnabled(bool enabled) {
    if (ScreenManager* screens = Managers::Screen()) screens->TouchEnabled(enabled);
}

void ResearchSceneController::Awake() {
    Messenger::AddListener<>("SCREEN_TRANSITION_IN", Watch(), [this] { ScreenTransitionIn(); });
    Messenger::AddListener<>("SCREEN_TRANSITION_OUT", Watch(), [this] { ScreenTransitionOut(); });
    Messenger::AddListener<>("SCREEN_INITIALIZED", Watch(), [] {});
    Messenger::AddListener<>("SCREEN_LOADED", Watch(), [this] { OnScreenLoaded(); });
    Messenger::AddListener<>("TUTORIAL_DEACTIVATED", Watch(), [this] { EndTutorial(); });
    Messenger::AddListener("TUTORIAL_ACTION", this, &ResearchSceneController::OnTutorialAction);
    Messenger::AddListener<>("BACK_BUTTON_PRESSED", Watch(), [this] { GoBack(); });
    // A player who left during the second part of the tutorial does not resume it.
    if (TutorialComplete(RESEARCH_TUTORIAL_1_ID) && !TutorialComplete(RESEARCH_TUTORIAL_2_ID))
        AutoCompleteTutorial(RESEARCH_TUTORIAL_2_ID);
}

// Picks the first store item whose box pool holds a combo pass, and shows the button if there is
// one. The result stays null when the user already has an active pass, when the store or item
// manager is absent, or when no item matches; the button is then hidden.
void ResearchSceneController::FindComboPassItem() {
    _comboPassItem = nullptr;
    const PlayerManager* player = Managers::Player();
    const auto user = player ? player->UserData() : nullptr;
    // Without a game clock the pass is checked against time 0. Without user data it counts as
    // inactive, so the search below still runs.
    const bool active = user && user->IsComboPassActive(Managers::GameTime() ? Managers::GameTime()->seconds() : 0);
    const StoreManager* store = Managers::Store();
    const ItemManager* items = Managers::Items();
    if (!active && store && items) {
        for (const auto& storeItem : store->storeItems()) {
            if (!storeItem || !storeItem->Contents) continue;
            for (const auto& entry : storeItem->Contents->BoxPool) {
                // Entries that are not items give null here, so their ID is never looked up among
                // the items.
                const auto item = entry && entry->IsItem ? items->GetItem(entry->ID) : nullptr;
                if (item && item->IsComboPass) {
                    _comboPassItem = storeItem;
                    break;
                }
            }
            // The break above leaves just the pool loop; this one stops the store loop, so a later
            // match cannot replace the first.
            if (_comboPassItem) break;
        }
    }
    if (_comboPassButton) _comboPassButton->SetActive(_comboPassItem != nullptr);
}

void ResearchSceneController::OpenComboPassShop() {
    PopupManager* popups = Managers::Popup();
    if (!popups || !_comboPassItem) return;
    if (ShopPopup* shop =
            popups->Shop(StoreNavigationData("combo_pass", "", -1), ShopTab::Featured, false, _comboPassItem, true))
        shop->Show();
}

// Wires the scene once its parts exist. The popup templates are registered before the popups are
// loaded, and the callbacks are attached before SCENE_READY goes out.
void ResearchSceneController::Start() {
    researchtemplates::RegisterPopups();
    masterytemplates::RegisterPopups();
    // The scene's parts are all there once it starts.
    _adPodSpeedBonuses.clear();
    for (AdPodSpeedBonus* bar : gameObject().GetComponentsInChildren<AdPodSpeedBonus>(true))
        _adPodSpeedBonuses.emplace_back(bar);
    FindComboPassItem();
    if (IslandAnimator) IslandAnimator->Play("Far");
    // The popups and pods keep their callbacks, so these hold a handle instead of a bare pointer
    // and test it before use. A callback that fires after the controller is gone then does
    // nothing.
    engine::Handle<ResearchSceneController> self(this);
    PopupManager* popups = Managers::Popup();
    if (popups) {
        _researchPopup = popups->Load<ResearchPopup>();
        _progressPopup = popups->Load<ResearchProgressPopup>();
        _masteryPopup = popups->Load<MasteryPopup>();
        _masteryProgressPopup = popups->Load<MasteryProgressPopup>();
    }
    if (_researchPopup) {
        // Kept alive because the same instance is shown again for later taps; the same goes for
        // the other three popups.
        _researchPopup->DontDestroyOnHide = true;
        _researchPopup->SetOnStartResearch([self](int card1, int card2, int index) {
            if (self) self->OnStartResearch(card1, card2, index);
        });
        _researchPopup->SetOnInstantResearch([self](int card1, int card2, int index) {
            if (self) self->OnInstantResearch(card1, card2, index);
        });
    }
    if (_progressPopup) {
        _progressPopup->DontDestroyOnHide = true;
        for (const auto& bar : _adPodSpeedBonuses) {
            // A copy for the callback to own, as the loop's reference ends with the loop.
            engine::Handle<AdPodSpeedBonus> watched = bar;
            _progressPopup->AddWatchedAdListener([watched] {
                if (watched) watched->Refresh();
            });
        }
        // The pods redraw too: a watched video shortens their research.
        _progressPopup->AddWatchedAdListener([self] {
            if (self) self->RefreshPods();
        });
    }
    if (_masteryPopup) {
        _masteryPopup->DontDestroyOnHide = true;
        _masteryPopup->setOnAfterShow([](Popup&) { RaiseTutorialEvent("masteryPopupOpened"); });
        _masteryPopup->SetOnStartMastery([self](int cardID, bool useStones) {
            if (self) self->OnStartMastery(cardID, useStones);
        });
    }
    if (_masteryProgressPopup) {
        _masteryProgressPopup->DontDestroyOnHide = true;
        // Opens the mastery popup on the card now being researched. Either popup may have gone by
        // then, so all three handles are tested.
        _masteryProgressPopup->OnAllCombosClicked = [self] {
            if (!self || !self->_masteryPopup || !self->_masteryProgressPopup) return;
            self->_masteryPopup->Init(self->_masteryProgressPopup->GetCardBeingResearched(), -1);
            self->_masteryPopup->Show();
        };
    }
    for (const auto& pod : Pods) {
        if (!pod) continue;
        pod->OnClick = [self](ResearchSlot& tapped) {
            if (self) self->OnResearchSlotClick(tapped);
        };
    }
    if (MasteryPod)
        MasteryPod->OnClick = [self](ResearchSlot& tapped) {
            if (self) self->OnMasterySlotClick(tapped);
        };
    // The starting size for ScreenTransitionIn, which grows the background from 0.8 to 1;
    // ScreenTransitionOut shrinks it back to 0.8.
    if (Background) Background->transform().SetLocalScale({0.8f, 0.8f, 0.8f});
    // Holds back the automatic display of completed quests until the second tutorial is done;
    // EndTutorial switches it on again.
    if (!TutorialComplete(RESEARCH_TUTORIAL_2_ID)) AutoShowCompleted(false);
    const ScreenManager* screens = Managers::Screen();
    if (_bottomScreenRoot && screens && screens->IsUltraWide()) {
        // Lifts the bottom row on very wide screens: built at y -4.4, it ends at -4.18. The combo
        // pass button is its child and moves with it.
        engine::Vector3 at = _bottomScreenRoot->transform().localPosition();
        _bottomScreenRoot->transform().SetLocalPosition({at.x, at.y + 0.22f, at.z});
    }
    Messenger::Broadcast("SCENE_READY");
}

void ResearchSceneController::ScreenTransitionIn() {
    // Stays off after the animation too, until OnScreenLoaded or the second tutorial part enables
    // it.
    touchEnabled(false);
    if (IslandAnimator) IslandAnimator->Play("In");
    if (Background)
        engine::TweenTo::LocalScale(Background->transform(), {1, 1, 1}, 0.6, engine::Ease::InOutQuad)->Play();
}

void ResearchSceneController::ScreenTransitionOut() {
    touchEnabled(false);
    if (IslandAnimator) IslandAnimator->Play("Out");
    if (Background)
        engine::TweenTo::LocalScale(Background->transform(), {0.8f, 0.8f, 0.8f}, 0.6, engine::Ease::InOutQuad)->Play();
}

void ResearchSceneController::OnScreenLoaded() {
    touchEnabled(true);
}

void ResearchSceneController::GoBack() {
    if (ScreenManager* screens = Managers::Screen()) screens->NavigateTo(TScreen::Home);
}

// Matches the pod's own Index, which starts at 1, and not its place in the list. Gives null when
// no pod has that index.
ResearchSlot* ResearchSceneController::PodAt(int index) const {
    for (const auto& pod : Pods)
        if (pod && pod->Index == index) return pod.get();
    return nullptr;
}

void ResearchSceneController::RefreshPods() {
    for (const auto& pod : Pods)
        if (pod) pod->Refresh();
    if (MasteryPod) MasteryPod->Refresh();
}

// Refreshes the first bar that belongs to the slot, and nothing at all when the config is absent
// or says ad speed-ups are unavailable.
void ResearchSceneController::RefreshAdSpeedUpIfNecessary(int slot) {
    const auto config = Config();
    if (!config || !config->ResearchAdSpeedUpAvailable()) return;
    for (const auto& bar : _adPodSpeedBonuses)
        if (bar && bar->Slot() == slot) {
            bar->Refresh();
            return;
        }
}

void ResearchSceneController::OnResearchSlotClick(ResearchSlot& slot) {
    // Tapping a finished pod between the two tutorial parts closes the second part, so it does not
    // go on to explain research that is already over.
    if (slot.Status() == ResearchSlot::ResearchStatus::Complete && TutorialComplete(RESEARCH_TUTORIAL_1_ID) &&
        !TutorialComplete(RESEARCH_TUTORIAL_2_ID))
        AutoCompleteTutorial(RESEARCH_TUTORIAL_2_ID);
    // The status is read anew by the switch after this, so the branch taken follows the refreshed
    // state.
    slot.Refresh();
    engine::Handle<ResearchSceneController> self(this);
    switch (slot.Status()) {
        case ResearchSlot::ResearchStatus::Locked: {
            const AdManager* ads = Managers::Ads();
            const auto config = Config();
            // A missing ad manager counts as a platform without ads. The shop offer appears when
            // the platform has no ads and the config enables ad research; other combinations get
            // the coming-soon message.
            const bool adsPlatform = ads && ads->PlatformSupportsAds();
            if (adsPlatform || !config || !config->AdResearchEnabled) {
                ComingSoon();
                break;
            }
            OfferShop(LocalizationUtil::LocalizeUI("Unlock Research Pod"),
                      LocalizationUtil::LocalizeMessage("Get the Loot Booster to unlock this research pod.",
                                                        "Unlock Research Slot Message"),
                      LocalizationUtil::LocalizeUI("Shop"), "icon_ResearchChamber", "", ShopTab::Featured,
                      "ad_research_pod");
            break;
        }
        case ResearchSlot::ResearchStatus::Empty:
            if (!_researchPopup) break;
            if (TutorialActive()) _researchPopup->setOnAfterShow([](Popup&) { RaiseTutorialEvent("researchOpened"); });
            // One popup serves all the research pods, so it is told which pod it is for at each
            // opening, before Init and Show.
            _researchPopup->Index(slot.Index);
            _researchPopup->Init();
            _researchPopup->Show();
            break;
        case ResearchSlot::ResearchStatus::InProgress:
            if (!_progressPopup) break;
            // Passing the index retargets the shared popup; the tutorial's finishResearch action
            // later reads it back through Index().
            _progressPopup->Init(slot.Index);
            _progressPopup->setOnFinishNow([self](int index) {
                if (self) self->ResearchFinishNow(index);
            });
            _progressPopup->Show();
            break;
        case ResearchSlot::ResearchStatus::Complete:
            CompleteResearch(slot);
            break;
    }
}

void ResearchSceneController::OnMasterySlotClick(ResearchSlot& slot) {
    engine::Handle<ResearchSceneController> self(this);
    switch (slot.Status()) {
        case ResearchSlot::ResearchStatus::Locked: {
            const auto config = Config();
            if (!config || !config->ComboMasteryEnabled) {
                ComingSoon();
                break;
            }
            // The text is localized with its placeholders still in it, so the lookup key stays the
            // same whatever the level. With a level of 12, "Level {x}" becomes "Level 12"
            // afterwards.
            std::string text = LocalizationUtil::LocalizeMessage(
                "Complete Quests to reach Level {x} and unlock the {y} Mode.", "Feature Locked Message");
            // Replaces the first occurrence, and leaves the text as it is if a translation lacks
            // the placeholder.
            const auto replace = [&text](const std::string& from, const std::string& to) {
                const auto at = text.find(from);
                if (at != std::string::npos) text.replace(at, from.size(), to);
            };
            replace("{x}", std::to_string(config->FeatureLockLevel("combomastery")));
            replace("{y}", LocalizationUtil::LocalizeUI("combomastery"));
            if (PopupManager* popups = Managers::Popup()) popups->Message(text, {}, {}, 4.0f, 0.0f, 600.0f, 208.0f);
            break;
        }
        case ResearchSlot::ResearchStatus::Empty:
            if (!_masteryPopup) break;
            _masteryPopup->Init(nullptr, -1);
            _masteryPopup->Show();
            break;
        case ResearchSlot::ResearchStatus::InProgress:
            if (!_masteryProgressPopup) break;
            _masteryProgressPopup->Init();
            _masteryProgressPopup->setOnFinishNow([self] {
                if (self) self->MasteryFinishNow();
            });
            _masteryProgressPopup->Show();
            break;
        case ResearchSlot::ResearchStatus::Complete:
            CompleteMastery(slot);
            break;
    }
}

// Lets a tutorial step do what a tap would do, through the same handlers. Names not listed here
// are ignored.
void ResearchSceneController::OnTutorialAction(const Quobbly::Data::TutorialAction& action) {
    const std::string name = action.Name();
    ResearchSlot* first = Pods.empty() ? nullptr : Pods.front().get();
    // Both names take the same path, because the pod's status decides whether the start popup or
    // the progress popup opens.
    if (name == "openResearch" || name == "openResearchProgress") {
        if (first) OnResearchSlotClick(*first);
    } else if (name == "startResearch") {
        if (_researchPopup) _researchPopup->StartResearch();
    } else if (name == "finishResearch") {
        // Acts on the pod the progress popup was last set up for, or on its default index 1 if it
        // has not been opened yet.
        if (_progressPopup) TutorialRushResearch(_progressPopup->Index());
    } else if (name == "showMasteryPopup") {
        if (_masteryPopup) {
            _masteryPopup->Init(nullptr, MasteryPopup::ALL_COMBOS_TAB);
            _masteryPopup->Show();
        }
    }
}

// Runs when a tutorial is deactivated. If the first part is complete and the second is not, it
// starts the second and leaves the quest display off; otherwise the display is turned back on.
void ResearchSceneController::EndTutorial() {
    if (TutorialComplete(RESEARCH_TUTORIAL_1_ID) && !TutorialComplete(RESEARCH_TUTORIAL_2_ID)) {
        StartCoroutine(StartResearchTutorialPart2());
        return;
    }
    AutoShowCompleted(true);
}

// Waits one second, then enables touch before raising the event, so the player can already respond
// when the tutorial reacts.
engine::Routine ResearchSceneController::StartResearchTutorialPart2() {
    engine::WaitForSeconds pause(1);
    co_yield pause;
    touchEnabled(true);
    RaiseTutorialEvent("researchInProgress");
}

// Registers a builder under the scene's name; the objects are created when that builder runs, not
// here.
void ResearchSceneController::RegisterScene() {
    engine::SceneManager::Register(kSceneName, [](engine::Scene&) {
        using templateparts::Child;
        engine::GameObject& root = engine::GameObject::Create("ResearchSceneController");
        engine::GameObject& background = Child("Background", root, {0, 0, 2});
        background.AddComponent<engine::SpriteView>("research_island_background").SetSize({20.0f, 11.0f});
        engine::GameObject& title = Child("Title", root, {0, 3.4f, 0});
        title.AddComponent<engine::Label>(LocalizationUtil::LocalizeUI("Research"));
        auto& island = root.AddComponent<engine::Animator>();
        // Start and the two transitions play these states by name, so the spellings must agree.
        // Their 0.6 matches the length of the background tweens.
        for (const char* state : {"Far", "In", "Out"}) island.AddState(state, 0.6);
        engine::GameObject& pods = Child("Pods", root, {0, 0.2f, 0});
        engine::GameObject& bottom = Child("BottomScreenRoot", root, {0, -4.4f, -0.2f});
        engine::GameObject& pass = Child("ComboPassButton", bottom, {6.5f, 0, 0});
        engine::Sliced(pass.AddComponent<engine::SpriteView>("button_combo_pass")).SetSize({2.6f, 0.8f});
        Child("Label", pass, {0, 0, -0.05f}).AddComponent<engine::Label>(LocalizationUtil::LocalizeUI("Combo Pass"));
        // Awake uses none of the fields filled in below, but Start does, so they must be set
        // before Start runs.
        auto& controller = root.AddComponent<ResearchSceneController>();
        controller.Background = &background;
        controller.IslandAnimator = &island;
        controller._container = &pods;
        controller._bottomScreenRoot = &bottom;
        controller._comboPassButton = &pass;
        for (int slot = 1; slot <= kPods; ++slot) {
            const std::string name = "Pod" + std::to_string(slot);
            // Centres the row on 2.5: slot 1 lands at 4.2 * -1.5 = -6.3, slot 2 at -2.1 and slot 3
            // at 2.1.
            controller.Pods.emplace_back(&researchtemplates::Pod(
                pods, name.c_str(), {kPodSpacing * (static_cast<float>(slot) - 2.5f), 0, 0}, slot));
        }
        // At 4.2 * 1.5 = 6.3 this takes the place a slot 4 would have, so adding a fourth research
        // pod means moving it.
        controller.MasteryPod = &researchtemplates::MasteryPod(pods, "MasteryPod", {kPodSpacing * 1.5f, 0, 0});
        templateparts::Tappable(pass, {2.6f, 0.8f}).onClick.AddListener(controller, [&controller](engine::Vector2) {
            controller.OpenComboPassShop();
        });
    });
}
