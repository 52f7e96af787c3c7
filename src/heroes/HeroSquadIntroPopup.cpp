/*
 * Shows a strip of three tutorial steps through a masked window and slides it along when the
 * tutorial asks. Init looks up the running event and the ingredient of training level 1, keeps
 * their names and starts loading their pictures. Tutorial actions arrive through the listener
 * added in Awake and either advance the strip or hide the popup. The kept names also go into the
 * tutorial's own message, which is searched for under the popup's parent, so Init has to run
 * before an action can fill them in.
 */
#include "heroes/HeroSquadIntroPopup.h"

#include <algorithm>

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "core/StringFormat.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "engine/UiMask.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "events/LTEManager.h"
#include "heroes/HeroTrainingManager.h"
#include "records/ServiceEventData.h"
#include "records/ServiceHeroTrainingData.h"
#include "records/ServiceItemData.h"
#include "records/TutorialStepData.h"
#include "state/ItemManager.h"
#include "tutorial/TutorialMessageView.h"
#include "ui/ScreenManager.h"
#include "ui/home/TemplateParts.h"

using Quobbly::Utils::LocalizationUtil;

void HeroSquadIntroPopup::Awake() {
    Popup::Awake();
    Messenger::AddListener("TUTORIAL_ACTION", this, &HeroSquadIntroPopup::OnTutorialAction);
}

HeroSquadIntroPopup& HeroSquadIntroPopup::Init() {
    Popup::Init();
    const LTEManager* events = Managers::Events();
    const auto event = events ? events->CurrentHeroSquadEvent() : nullptr;
    // Both kept names are empty when the event, a manager, the training level or the item is
    // missing; the placeholders are then removed from the message rather than shown as {x} or {y}.
    _eventName = event ? event->Name() : std::string();
    const HeroTrainingManager* training = Managers::HeroTraining();
    const auto firstLevel = training ? training->GetTrainingReqForLevel(1) : nullptr;
    const ItemManager* items = Managers::Items();
    const auto item = items && firstLevel ? items->GetItem(firstLevel->IngredientID) : nullptr;
    _currencyName = item ? item->NamePlural() : std::string();
    if (ItemIconAsset && item) ItemIconAsset->LoadAsset(item->AssetPrefab, "Prefabs/", "Prefabs/LoadWheel");
    // Without a running event there is no image to show.
    if (!event) SLog::Default::Warn("HeroSquadIntroPopup: no hero-squad event runs; no event image");
    if (ImageAsset && event && event->ImagePrefab) ImageAsset->LoadAsset(event->ImagePrefab, "Prefabs/", "Prefabs/LoadWheel");
    RewriteTutorialMessage();
    if (StepScroller) {
        const ScreenManager* screens = Managers::Screen();
        // Half of what the current screen lacks to the maximum width, never below zero: 24 against
        // 20 units gives 2. RegisterTemplate uses the same formula for its shift, so the two must
        // change together.
        const float extra = screens ? std::max(screens->MaxScreenWidth() - screens->ScreenWidth(), 0.0f) * 0.5f : 0.0f;
        const engine::Vector3 at = StepScroller->transform().localPosition();
        StepScroller->transform().SetLocalPosition({at.x + extra, at.y, at.z});
    }
    return *this;
}

void HeroSquadIntroPopup::RewriteTutorialMessage() {
    engine::GameObject* parent = gameObject().parent();
    if (!parent) return;
    // The first view that has a text is rewritten and the search ends there. A message that is
    // already filled in passes through unchanged, so calling this again is harmless.
    for (TutorialMessageView* view : parent->GetComponentsInChildren<TutorialMessageView>(true)) {
        if (!view->Text) continue;
        std::string text = view->Text->text();
        StringFormat::ReplaceAll(text, "{x}", _eventName);
        StringFormat::ReplaceAll(text, "{y}", _currencyName);
        view->Text->SetText(text);
        return;
    }
}

void HeroSquadIntroPopup::OnTutorialAction(const Quobbly::Data::TutorialAction& action) {
    const std::string name = action.Name();
    if (name == "advanceHeroSquadIntro") {
        if (StepScroller) {
            engine::Transform& strip = StepScroller->transform();
            // Both moves are relative: the strip overshoots 6.5 to the left and springs back 0.5,
            // a net 6.0, which is the spacing of the steps. If that sum changes, each advance
            // leaves the strip further off centre.
            auto out = engine::TweenTo::LocalPosition(strip, engine::Axis::X, -6.5f, 0.15, engine::Ease::InQuad);
            out->SetRelative(true);
            auto back = engine::TweenTo::LocalPosition(strip, engine::Axis::X, 0.5f, 0.1, engine::Ease::OutQuad);
            back->SetRelative(true);
            auto chain = engine::TweenChain::Create();
            chain->Append(out).Append(back);
            chain->SetTarget(*StepScroller);
            chain->Play();
        }
        // Done on each advance, with or without a strip, so that a message text set since the last
        // call gets its names as well.
        RewriteTutorialMessage();
    } else if (name == "hideHeroSquadIntro") {
        Hide();
    }
}

void HeroSquadIntroPopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        using templateparts::Child;
        auto& popup = root.AddComponent<HeroSquadIntroPopup>();
        engine::Sliced(Child("Frame", root, {0, 0, 0.3f}).AddComponent<engine::SpriteView>("dialog_blue_tab"))
            .SetSize({7.0f, 5.0f});
        // The frame is the strip's window: the steps beside the current one stay hidden.
        engine::GameObject& window = Child("Window", root);
        window.AddComponent<engine::UiMask>().SetSize({6.8f, 4.8f});
        // Shown, the popup moves its strip right by half the screen's extra width: laid out that
        // far left, the first step starts in the window's middle.
        const ScreenManager* screens = Managers::Screen();
        const float shift = screens ? std::max(screens->MaxScreenWidth() - screens->ScreenWidth(), 0.0f) * 0.5f : 0.0f;
        engine::GameObject& strip = Child("Steps", window, {-shift, 0, 0});
        const char* captions[] = {"Train heroes to earn squad bonuses!", "Squad bonuses count in hero squad challenges.",
                                  "Win challenges to collect training items."};
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& step = Child(("Step" + std::to_string(i)).c_str(), strip, {6.0f * i, 0, 0});
            templateparts::Text(step, "Text", LocalizationUtil::LocalizeUI(captions[i]), {0, -1.6f, 0})
                .SetSize({6.4f, 0.8f});
        }
        popup.StepScroller = &strip;
        popup.ImageAsset = &Child("Image", strip, {0, 0.4f, -0.1f}).AddComponent<AssetPrefab>();
        // The third step stands at 6.0 * 2 = 12, so the icon slides in together with the caption
        // about training items; the event's image at 0 belongs to the first step.
        popup.ItemIconAsset = &Child("ItemIcon", strip, {12.0f, 0.4f, -0.1f}).AddComponent<AssetPrefab>();
    });
}
