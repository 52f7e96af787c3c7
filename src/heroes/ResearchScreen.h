#pragma once
// The research screen's scene ("ResearchScreen"): its three research pods, and the popups a pod
// opens (the pair to research, the running research, the reveal of a finished one). Reports the
// scene ready once it has started, as every screen does.
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "heroes/ResearchCompletePopup.h"
#include "heroes/ResearchPopup.h"
#include "heroes/ResearchProgressPopup.h"
#include "heroes/ResearchSlot.h"

class ResearchSceneController : public engine::Component {
  public:
    static constexpr const char* kSceneName = "ResearchScreen";
    static constexpr int kPods = 3;

    std::vector<engine::Handle<ResearchSlot>> Pods;

    void Start() override;
    void OnPodClicked(ResearchSlot& pod);
    void RefreshPods();
    ResearchPopup* researchPopup() const { return _researchPopup.get(); }
    ResearchProgressPopup* progressPopup() const { return _progressPopup.get(); }

    static void RegisterScene();

  private:
    void Started(int slot);
    void Complete(int slot);
    ResearchSlot* Pod(int slot) const;

    engine::Handle<ResearchPopup> _researchPopup;
    engine::Handle<ResearchProgressPopup> _progressPopup;
};
