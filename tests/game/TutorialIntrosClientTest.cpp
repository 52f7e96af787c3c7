// A new player's first visits to the siege and hero squad screens against the fixture's tutorial
// intros: each screen's tutorial shows its feature's intro popup under the overlay, steps it on with
// each tap of the mask, hides it, and fades the mask out as the tutorial completes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ClientFixture.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Tween.h"
#include "engine/Ui.h"
#include "engine/UiSpriteView.h"
#include "guild/GuildSiegePanels.h"
#include "guild/GuildSiegeSceneController.h"
#include "heroes/HeroSquadIntroPopup.h"
#include "heroes/HeroSquadScreen.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialMessageView.h"
#include "ui/ScreenManager.h"

namespace {

// The overlay container's path serves both as the test for whether the mask is shown and as the
// target of the taps.
constexpr const char* kMask = "/V2Container/TutorialContainer";

class TutorialIntrosClient : public ClientFixture {
  protected:
    // The reply variant is chosen after the base set-up and before a test calls BootHome, so the
    // boot already gets the tutorial intros.
    void SetUp() override {
        ClientFixture::SetUp();
        UseVariant("replies-tutorial-intros");
    }
    // The intro popup of the given type under the overlay, once it is fully shown.
    template <class T>
    static T* Intro() {
        // Null covers each stage before the intro is ready: no manager, no overlay, no such popup,
        // or one not yet Visible. That lets callers poll it with RunUntil.
        const TutorialManager* tutorials = Managers::Tutorial();
        engine::GameObject* container = tutorials ? tutorials->Container() : nullptr;
        if (!container) return nullptr;
        for (T* intro : container->GetComponentsInChildren<T>(true))
            if (intro->State == Popup::TState::Visible) return intro;
        return nullptr;
    }
    static std::string MessageText() {
        const TutorialManager* tutorials = Managers::Tutorial();
        const TutorialMessageView* view = tutorials ? tutorials->MessageView() : nullptr;
        return view && view->Text ? view->Text->text() : std::string();
    }
    // A tap on the mask once it takes taps (the screen's first step shows while the screen still
    // loads, and taps wait for the load's end); true when the tutorial's step moved on.
    bool TapMask(int tutorialID) {
        // Progress is read before the wait, so the tap must move it by exactly one, for example
        // from 1 to 2. The tutorial has to be in the list at this point, since at() throws for an
        // unknown id.
        const TutorialManager* tutorials = Managers::Tutorial();
        const int before = tutorials->Tutorials().at(tutorialID).Progress();
        if (!RunUntil([tutorials] {
                return tutorials->ContainerIsActive() && engine::Ui::IsShown(kMask) &&
                       !Managers::Screen()->IsLoading();
            }))
            return false;
        if (!engine::Ui::Click(kMask)) return false;
        // Looked up afresh because a completed tutorial may have left the list; its absence counts
        // as having moved on.
        const auto it = tutorials->Tutorials().find(tutorialID);
        return it == tutorials->Tutorials().end() || it->second.Progress() == before + 1;
    }
    // After the last tap: the last step's message shows, the intro goes, the mask fades to nothing
    // and then the overlay goes.
    template <class T>
    void ExpectTheLastStepFadesTheMaskOut(int tutorialID, const engine::Handle<T>& intro,
                                          const char* message) {
        // The checks follow the order of the ending: completion is logged, the container is
        // already inactive, the mask's alpha falls to nearly zero, and only then is the container
        // destroyed. Message and intro state are read straight after the log line, while the
        // overlay still exists.
        TutorialManager* tutorials = Managers::Tutorial();
        ASSERT_TRUE(RunUntil([this, tutorialID] {
            return log.Contains("Tutorial Event: turorialComplete " + std::to_string(tutorialID));
        }));
        EXPECT_EQ(MessageText(), message);
        EXPECT_TRUE(!intro || intro->State != Popup::TState::Visible) << "its hide action came with the step";
        ASSERT_NE(tutorials->Container(), nullptr);
        EXPECT_FALSE(tutorials->ContainerIsActive());
        // The wait also ends if the container disappears first, so that a missing fade is reported
        // by the check below rather than by a timeout.
        ASSERT_TRUE(RunUntil([tutorials] {
            return !tutorials->Container() || (tutorials->Mask() && tutorials->Mask()->color().a < 1e-4f);
        }));
        EXPECT_NE(tutorials->Container(), nullptr) << "faded out before the overlay goes";
        ASSERT_TRUE(RunUntil([tutorials] { return tutorials->Container() == nullptr; }));
        EXPECT_FALSE(intro) << "gone with the overlay";
        EXPECT_FALSE(tutorials->IsActive());
        // Completion is also stored under a key ending in the tutorial's id; the default of 0
        // makes a missing entry fail.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("TutorialComplete_" + std::to_string(tutorialID), 0), 1);
    }

    // The step the strip has come to stands in the middle of the popup's window.
    template <class T>
    static void ExpectCentred(T& intro, const std::string& step) {
        // Only x is compared, in world space, because the strip slides sideways under the popup
        // while the popup itself stays put.
        SCOPED_TRACE(step);
        engine::GameObject* shown = intro.StepScroller->Find(step);
        ASSERT_NE(shown, nullptr);
        EXPECT_NEAR(shown->transform().position().x, intro.transform().position().x, 1e-3);
    }

    // A member rather than a local, so it captures from before the boot and the helpers can search
    // it too.
    engine::LogCapture log;
};

TEST_F(TutorialIntrosClient, SiegeScreen_TheIntroShowsUnderTheOverlayStepsOnAndTheMaskFadesAway) {
    BootHome();
    Messenger::Broadcast("GO_TO_GUILD_SIEGE");
    ASSERT_TRUE(RunUntil([] { return Intro<GuildSiegeIntroPopup>() != nullptr; }));
    TutorialManager* tutorials = Managers::Tutorial();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), GuildSiegeSceneController::kSceneName);
    EXPECT_EQ(tutorials->ActiveTutorialID(), GuildSiegeSceneController::kSiegeTutorial);
    EXPECT_EQ(MessageText(), "A siege! Your guild attacks the islands of another.");
    EXPECT_TRUE(RunUntil([tutorials] { return tutorials->ContainerIsActive(); }));
    EXPECT_NEAR(tutorials->Mask()->color().a, TutorialManager::kMaskAlpha, 1e-4) << "faded in";
    Picture("TutorialIntros-Siege-1.png");
    ExpectCentred(*Intro<GuildSiegeIntroPopup>(), "Step1");

    GuildSiegeIntroPopup* intro = Intro<GuildSiegeIntroPopup>();
    // The intro is destroyed together with the overlay, so later checks go through this handle,
    // which then tests false, and not through the raw pointer.
    const engine::Handle<GuildSiegeIntroPopup> shown(intro);
    // Offsets are measured from where the strip stood at the first step: about -5 after one tap
    // and -10 after two.
    const float start = intro->StepScroller->transform().localPosition().x;
    for (int step = 1; step <= 2; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(TapMask(GuildSiegeSceneController::kSiegeTutorial));
        // Both conditions are needed: the counter shows that this tap's step was taken, and the
        // idle tween that the strip has come to rest before it is measured.
        ASSERT_TRUE(RunUntil([&shown, step] {
            return shown->stepsAdvanced() == step && !engine::Tween::IsTweening(*shown->StepScroller);
        }));
        // Each step slides the strip 5.5 out and 0.5 back.
        EXPECT_NEAR(shown->StepScroller->transform().localPosition().x - start, -5.0f * static_cast<float>(step),
                    1e-3);
        // The strip's names start at Step1 here, so the first tap brings Step2 to the middle and
        // the second Step3.
        ExpectCentred(*shown, "Step" + std::to_string(step + 1));
        Picture("TutorialIntros-Siege-" + std::to_string(step + 1) + ".png");
    }
    // The third tap has no further strip step to show; it completes the tutorial.
    ASSERT_TRUE(TapMask(GuildSiegeSceneController::kSiegeTutorial));
    ExpectTheLastStepFadesTheMaskOut(GuildSiegeSceneController::kSiegeTutorial, shown,
                                     "Good luck, commander!");
    Picture("TutorialIntros-Siege-done.png");
}

TEST_F(TutorialIntrosClient, HeroSquadScreen_TheIntroNamesTheEventStepsOnAndTheMaskFadesAway) {
    BootHome();
    ASSERT_TRUE(Managers::Screen()->NavigateTo(TScreen::HeroSquad));
    ASSERT_TRUE(RunUntil([] { return Intro<HeroSquadIntroPopup>() != nullptr; }));
    TutorialManager* tutorials = Managers::Tutorial();
    EXPECT_EQ(tutorials->ActiveTutorialID(), HeroSquadSceneController::HERO_SQUAD_TUTORIAL_ID);
    HeroSquadIntroPopup* intro = Intro<HeroSquadIntroPopup>();
    EXPECT_EQ(intro->eventName(), "Hero Squad Cup");
    // The expected text is built from the intro's own currency name, so the message and the popup
    // have to agree whatever the fixture calls it.
    EXPECT_EQ(MessageText(), "Your heroes train for Hero Squad Cup with " + intro->currencyName() + ".")
        << "the intro fills in the message beside it under the overlay";
    EXPECT_TRUE(RunUntil([tutorials] { return tutorials->ContainerIsActive(); }));
    EXPECT_NEAR(tutorials->Mask()->color().a, TutorialManager::kMaskAlpha, 1e-4) << "faded in";
    Picture("TutorialIntros-HeroSquad-1.png");
    ExpectCentred(*intro, "Step0");

    const engine::Handle<HeroSquadIntroPopup> shown(intro);
    const float start = intro->StepScroller->transform().localPosition().x;
    for (int step = 1; step <= 2; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(TapMask(HeroSquadSceneController::HERO_SQUAD_TUTORIAL_ID));
        // Here the strip's position shows that the step was taken. An idle tween alone could be
        // seen before the slide begins, so the offset must also equal the step number times
        // kStepLength, to the left of the start.
        ASSERT_TRUE(RunUntil([&shown, start, step] {
            return !engine::Tween::IsTweening(*shown->StepScroller) &&
                   std::abs(shown->StepScroller->transform().localPosition().x - start +
                            static_cast<float>(step) * HeroSquadIntroPopup::kStepLength) < 1e-3f;
        }));
        // This strip starts at Step0, so the step's name equals the number of taps, unlike in the
        // siege intro.
        ExpectCentred(*shown, "Step" + std::to_string(step));
        Picture("TutorialIntros-HeroSquad-" + std::to_string(step + 1) + ".png");
    }
    ASSERT_TRUE(TapMask(HeroSquadSceneController::HERO_SQUAD_TUTORIAL_ID));
    ExpectTheLastStepFadesTheMaskOut(HeroSquadSceneController::HERO_SQUAD_TUTORIAL_ID, shown,
                                     "Your squad is ready.");
    Picture("TutorialIntros-HeroSquad-done.png");
}

}  // namespace
