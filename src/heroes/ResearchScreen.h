/*
 * A flow switches input off, sends its request through the combo manager, and switches input back
 * on from the reply or from a pod's door callback. Popups and pods are held as handles because
 * either may be gone by the time a reply arrives, so the flows test them before use. Two flags
 * remember that the player agreed to spend gems, one for research and one for mastery, and let a
 * later rush skip the confirmation.
 */
#pragma once
// The research screen's scene ("ResearchScreen"): the research pods and the combo mastery pod,
// the popups a pod opens, and the request flows that start, buy, finish early and collect a
// research or a mastery around the pods' door animations. Drives the two-part research tutorial.
#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "heroes/MasteryPopup.h"
#include "heroes/MasteryPopups.h"
#include "heroes/MasteryProgressPopup.h"
#include "heroes/MasterySlot.h"
#include "heroes/ResearchCompletePopup.h"
#include "heroes/ResearchPopup.h"
#include "heroes/ResearchProgressPopup.h"
#include "heroes/ResearchSlot.h"
#include "records/ServiceComboCardData.h"

namespace Quobbly::Data {
class TutorialAction;
}
class ServiceStoreItemData;

class ResearchSceneController : public engine::Component {
  public:
    static constexpr const char* kSceneName = "ResearchScreen";
    static constexpr int kPods = 3;
    static constexpr int RESEARCH_TUTORIAL_1_ID = 200;
    static constexpr int RESEARCH_TUTORIAL_2_ID = 201;
    static constexpr const char* kFinishSound = "Research/quobbly_finish_research";

    engine::Handle<engine::GameObject> Background;
    engine::Handle<engine::Animator> IslandAnimator;
    // Entries can be empty handles. OnStartResearch finds its pod by the pod's own Index field,
    // not by its place in this vector.
    std::vector<engine::Handle<ResearchSlot>> Pods;
    // The mastery flows pass this pod on as a ResearchSlot, so MasterySlot has to stay convertible
    // to it.
    engine::Handle<MasterySlot> MasteryPod;
    engine::Handle<engine::GameObject> _bottomScreenRoot;
    engine::Handle<engine::GameObject> _container;
    engine::Handle<engine::GameObject> _comboPassButton;

    void Awake() override;
    void Start() override;

    bool touchEnabled() const;
    void touchEnabled(bool enabled);
    bool gemsConfirmedForResearch() const { return _gemsConfirmedForResearch; }
    bool gemsConfirmedForMastery() const { return _gemsConfirmedForMastery; }
    const std::shared_ptr<ServiceStoreItemData>& comboPassItem() const { return _comboPassItem; }
    ResearchPopup* researchPopup() const { return _researchPopup.get(); }
    ResearchProgressPopup* progressPopup() const { return _progressPopup.get(); }
    MasteryPopup* masteryPopup() const { return _masteryPopup.get(); }
    MasteryProgressPopup* masteryProgressPopup() const { return _masteryProgressPopup.get(); }
    MasteryCompletePopup* masteryCompletePopup() const { return _masteryCompletePopup.get(); }

    void OnResearchSlotClick(ResearchSlot& slot);
    void OnMasterySlotClick(ResearchSlot& slot);
    void OnStartResearch(int card1, int card2, int index);
    void OnInstantResearch(int card1, int card2, int index);
    void OnStartMastery(int cardID, bool useMasteryStones);
    // Asks for no confirmation; ResearchFinishNow does that first and then calls this.
    void RushResearch(int slotIndex);
    void TutorialRushResearch(int slotIndex);
    void CompleteResearch(ResearchSlot& slot);
    void RushMastery();
    void CompleteMastery(ResearchSlot& slot);
    void RefreshAdSpeedUpIfNecessary(int slot);
    void OnTutorialAction(const Quobbly::Data::TutorialAction& action);
    void EndTutorial();
    void GoBack();
    void RefreshPods();
    void OpenComboPassShop();

    static void RegisterScene();

  private:
    void ScreenTransitionIn();
    void ScreenTransitionOut();
    void OnScreenLoaded();
    void FindComboPassItem();
    void ResearchFinishNow(int slotIndex);
    void MasteryFinishNow();
    void OfferGems(const char* navigation);
    // Collects nothing itself: it hooks the hiding of the progress popup, so the caller must hide
    // that popup afterwards.
    void AfterRush(int slotIndex);
    void ShowResearchComplete(const ServiceComboCardData& combo, int slot);
    void ShowMasteryComplete(const std::shared_ptr<ServiceCardData>& card);
    ResearchSlot* PodAt(int index) const;
    // Takes a handle, not a reference, because the pod can be destroyed during the pause inside
    // the routine.
    engine::Routine CompleteResearchAfterRush(engine::Handle<ResearchSlot> slot);
    engine::Routine CompleteMasteryAfterRush(engine::Handle<ResearchSlot> slot);
    engine::Routine StartResearchTutorialPart2();

    std::vector<engine::Handle<AdPodSpeedBonus>> _adPodSpeedBonuses;
    engine::Handle<ResearchPopup> _researchPopup;
    engine::Handle<ResearchProgressPopup> _progressPopup;
    engine::Handle<MasteryPopup> _masteryPopup;
    engine::Handle<MasteryProgressPopup> _masteryProgressPopup;
    // Loaded on first use and then kept across hides, unlike the research reveal, which is loaded
    // anew each time.
    engine::Handle<MasteryCompletePopup> _masteryCompletePopup;
    // Set while a collection request is out; the door callback hides it and clears the handle.
    engine::Handle<Popup> _loading;
    std::shared_ptr<ServiceStoreItemData> _comboPassItem;
    bool _gemsConfirmedForResearch = false;
    bool _gemsConfirmedForMastery = false;
};
