// The hero squad screen's built-in layout.
#include "core/LocalizationUtil.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "events/ChallengeBars.h"
#include "heroes/HeroSquadInfoPopup.h"
#include "heroes/HeroSquadScreen.h"
#include "heroes/HeroTrainingTemplates.h"
#include "ui/home/TemplateParts.h"

using Quobbly::Utils::LocalizationUtil;
using engine::GameObject;
using templateparts::Child;
using templateparts::Tappable;

namespace {

// Builds a captioned tab button whose tap area has the same 2.6 by 0.8 size as its sprite, so the
// two must be changed together. The caption comes in as the untranslated key and is localized
// here. The tap position is dropped, since press takes no argument. The button is returned so that
// a caller can hang more parts on it, as the Challenges button does with its icon.
template <class F>
GameObject& Control(GameObject& parent, const char* name, engine::Vector3 at, const char* caption,
                    const engine::Component& owner, F press) {
    GameObject& button = Child(name, parent, at);
    engine::Sliced(button.AddComponent<engine::SpriteView>("dialog_blue_tab")).SetSize({2.6f, 0.8f});
    templateparts::Text(button, "Label", LocalizationUtil::LocalizeUI(caption)).SetSize({2.4f, 0.7f});
    Tappable(button, {2.6f, 0.8f}).onClick.AddListener(owner, [press](engine::Vector2) { press(); });
    return button;
}

}  // namespace

void HeroSquadSceneController::RegisterScene() {
    herotemplates::RegisterPopups();
    HeroSquadInfoPopup::RegisterTemplate();
    engine::SceneManager::Register(kSceneName, [](engine::Scene&) {
        // The parts exist before the controller wakes: it reads them then.
        GameObject& root = GameObject::Create("HeroSquadSceneController");
        root.SetActive(false);
        // Depth steps down from the background at 5 through the wheels at 2 and the frame at 1 to
        // the controls at 0 and the bottom UI at -0.5. A child's position is relative to its
        // parent, so the art at -0.1 ends up at 4.9 and the props at 4.8.
        GameObject& background = Child("Background", root, {0, 0, 5});
        background.AddComponent<engine::SpriteView>("hero_squad_background").SetSize({19.2f, 10.8f});
        auto& art = Child("BackgroundArt", background, {0, 0, -0.1f}).AddComponent<AssetPrefab>();
        auto& props = Child("BackgroundProps", background, {0, 0, -0.2f}).AddComponent<AssetPrefab>();
        auto& frame = Child("FrameDecoration", root, {0, 0, 1}).AddComponent<AssetPrefab>();
        GameObject& wheels = Child("Wheels", root, {0, -0.3f, 2});
        // The two wheels mirror each other at x -8.2 and 8.2, inside the background's half width
        // of 9.6. The controller is handed only their container, so it has to reach them and their
        // art through that.
        for (int i = 0; i < 2; ++i) {
            GameObject& wheel = Child(i == 0 ? "Wheel0" : "Wheel1", wheels, {i == 0 ? -8.2f : 8.2f, 0, 0});
            engine::Sliced(wheel.AddComponent<engine::SpriteView>("training_pip_frame"))
                .SetSize({1.6f, 1.6f});
            Child("Art", wheel).AddComponent<AssetPrefab>();
        }
        templateparts::Text(root, "Title", LocalizationUtil::LocalizeUI("Hero Squad"), {0, 4.7f, 0}).SetSize({8, 0.8f});
        auto& timer = templateparts::Text(root, "Timer", {}, {0, 4.0f, 0});
        timer.SetSize({8, 0.5f});
        GameObject& energy = Child("EnergyBar", root, {6.6f, 4.5f, 0});
        auto& bar = energy.AddComponent<ChallengeEnergyBar>();
        bar.IconAsset = &Child("Icon", energy, {-1.3f, 0, -0.1f}).AddComponent<AssetPrefab>();
        bar.progressText = &templateparts::Text(energy, "Value", {}, {0.2f, 0, -0.1f});
        bar.progressText->SetSize({2, 0.5f});
        bar.TimeText = &templateparts::Text(energy, "Time", {}, {0.2f, -0.5f, -0.1f});
        bar.TimeText->SetSize({2, 0.4f});

        // The row stands high enough, and the bottom line low enough, that a slot's squad bonus
        // panel of three rows ends above the training status.
        GameObject& scroll = Child("HeroesScroller", root, {0, 0.9f, 0});
        auto& area = scroll.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Horizontal);
        // The area spans the screen's width, and each slot's squad bonus panel hangs below the
        // slots' row: nothing is cut at the area's edges.
        area.SetClipsContent(false);
        GameObject& row = Child("Heroes", scroll, {0, 0, 0});
        auto& layout = row.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Horizontal);
        layout.marginX = 0.4f;
        layout.spacing = 0.2f;
        layout.fitToContent = true;
        // The rectangle begins half a slot height below the row's origin and is one slot height
        // tall, which centres the slots on the scroller's own height.
        layout.SetRect({0, -HeroSquadSceneController::kSlotHeight / 2, 1, HeroSquadSceneController::kSlotHeight});
        area.SetContent(&row);

        GameObject& bottom = Child("BottomUI", root, {0, 0, -0.5f});
        auto& controller = root.AddComponent<HeroSquadSceneController>();
        controller.Background = &background;
        controller._backgroundAsset = &art;
        controller.BackgroundPropsAsset = &props;
        controller.FrameDecorationAsset = &frame;
        controller.RotatingWheelsContainer = &wheels;
        controller.TimerText = &timer;
        controller.EnergyBar = &bar;
        controller.HeroesScroller = &area;
        controller.HeroesContainer = &layout;
        controller.BottomUIContainer = &bottom;
        controller.TrainingProgressDisplay = &herotemplates::Status(bottom, "TrainingStatus", {0, -4.65f, 0});
        // The click handlers hold this handle by value instead of a plain pointer and test it
        // before each use, so a tap that arrives after the controller is gone does nothing.
        engine::Handle<HeroSquadSceneController> self(&controller);
        controller.TrainingProgressDisplay->SetOnClick([self](TrainingStatus&) {
            if (self) self->ShowTrainingProgressPopup();
        });
        // This message takes the same spot as the training status above, so the two are
        // alternatives. Both are left switched on here, and the controller holds a handle to each.
        GameObject& invite = Child("StartTrainingMessage", bottom, {0, -4.65f, 0});
        templateparts::Text(invite, "Text", LocalizationUtil::LocalizeUI("Tap a hero to train!")).SetSize({8, 0.8f});
        controller.StartTrainingMessage = &invite;
        GameObject& ingredient = Child("Ingredient", bottom, {-6.2f, -4.65f, 0});
        controller.ItemIconAsset = &Child("Icon", ingredient, {-0.6f, 0, 0}).AddComponent<AssetPrefab>();
        controller.ItemQuantityText = &templateparts::Text(ingredient, "Quantity", {}, {0.4f, 0, 0});
        controller.ItemQuantityText->SetSize({1.4f, 0.6f});
        // The count reads on from its icon.
        controller.ItemQuantityText->SetAlignment(engine::TextAlignment::Left);
        controller.TotalDropBonusText = &templateparts::Text(bottom, "TotalDropBonus", {}, {6.2f, -3.5f, 0});
        controller.TotalDropBonusText->SetSize({3.6f, 0.5f});
        // The button sits at the top left but hangs under the bottom container, so switching that
        // container off takes the way back with it.
        Control(bottom, "BackButton", {-8.0f, 4.7f, 0}, "Back", controller, [self] {
            if (self) self->GoBack();
        });
        // The right-hand column is spaced by hand: with parts centred on their positions, this
        // button spans -4.9 to -4.1, the drop bonus text -3.75 to -3.25 and the Squad Bonuses
        // button -3.2 to -2.4. Making one taller means moving its neighbours.
        GameObject& challenges = Control(bottom, "ChallengesButton", {6.2f, -4.5f, 0}, "Challenges", controller, [self] {
            if (self) self->ShowEventInfoPopup();
        });
        // Of the buttons built here only this one gets an icon, so it is the one entry that this
        // layout adds to the list.
        controller._buttonIconAssets.emplace_back(&Child("Icon", challenges, {-1.0f, 0, -0.1f}).AddComponent<AssetPrefab>());
        Control(bottom, "BonusesButton", {6.2f, -2.8f, 0}, "Squad Bonuses", controller, [self] {
            if (self) self->ShowSquadBonusesPopup();
        });
        // Activation stays last. By now the fields and click handlers are set, and moving it up
        // would wake the controller with empty handles.
        root.SetActive(true);
    });
}
