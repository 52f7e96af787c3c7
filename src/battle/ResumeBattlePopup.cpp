/*
 * Wires a two-button popup to the two ways out of an interrupted battle, and carries the
 * surrender's rewards past the popup's own life. Init fills the labels and binds the buttons to
 * OnAction and OnCancel, which both navigate and then hide. The forfeit reply arrives through the
 * static OnForfeitReply, which touches no popup member and either calls ShowRewards at once or
 * parks it behind a one-shot SCREEN_LOADED listener. RegisterTemplate builds the object tree and
 * fills the handles that Init tests for null.
 */
#include "battle/ResumeBattlePopup.h"

#include <memory>

#include "battle/CombatManager.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Templates.h"
#include "records/ServiceCombatData.h"
#include "records/ServiceRewardData.h"
#include "responses/BattleResponses.h"
#include "rewards/RewardPopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

using Quobbly::Utils::LocalizationUtil;

ResumeBattlePopup& ResumeBattlePopup::Init() {
    Popup::Init();
    if (Title) Title->SetText(LocalizationUtil::LocalizeMessage("Resume Battle?"));
    if (Message)
        Message->SetText(LocalizationUtil::LocalizeMessage("Would you like to resume your last battle?",
                                                           "Resume Confirm Message"));
    for (const auto& text : ActionTexts)
        if (text) text->SetText(LocalizationUtil::LocalizeUI("Resume"));
    for (const auto& text : CancelTexts)
        if (text) text->SetText(LocalizationUtil::LocalizeUI("Surrender"));
    if (ActionButton) {
        // Clearing first keeps Init repeatable: with two listeners left on the button, one tap
        // would run OnAction twice.
        ActionButton->onClick.RemoveAllListeners();
        ActionButton->onClick.AddListener(*this, [this](engine::Vector2) { OnAction(); });
    }
    if (CancelButton) {
        CancelButton->onClick.RemoveAllListeners();
        CancelButton->onClick.AddListener(*this, [this](engine::Vector2) { OnCancel(); });
        CancelButton->gameObject().SetActive(true);
    }
    return *this;
}

void ResumeBattlePopup::OnAction() {
    // Parsing comes before the navigation, so the combat manager has been told to take up the old
    // battle before the combat screen is asked for.
    if (CombatManager* combat = Managers::Combat()) combat->ParsePreviousBattleData();
    if (ScreenManager* screens = Managers::Screen()) screens->NavigateTo(TScreen::Combat);
    Hide();
}

void ResumeBattlePopup::OnCancel() {
    // The callback is a static function, not a lambda over this, because Hide runs below while the
    // reply may still be outstanding.
    if (CombatManager* combat = Managers::Combat()) combat->ForfeitBattle(&ResumeBattlePopup::OnForfeitReply);
    if (ScreenManager* screens = Managers::Screen()) screens->NavigateTo(TScreen::Home);
    Hide();
}

// The popup is gone by now: the reply answers through the popup manager alone. A reply that comes
// while the home screen loads waits for it: the screen change would take the reward popup away.
void ResumeBattlePopup::OnForfeitReply(PlayCardResponse& response) {
    const auto& battle = response.BattleData;
    if (!battle || !battle->HasRewards || battle->Rewards.empty()) return;
    PopupManager* popups = Managers::Popup();
    if (!popups) return;
    // Only the first entry is shown: a list of three still opens one popup. Holding the shared
    // pointer keeps the reward alive for a listener that runs after the response is gone.
    std::shared_ptr<ServiceRewardData> reward = battle->Rewards.front();
    const ScreenManager* screens = Managers::Screen();
    // A null screen manager counts as not loading, so the rewards then show at once.
    if (!screens || !screens->IsLoading()) {
        ShowRewards(std::move(reward));
        return;
    }
    // The listener must know its own id to remove itself, but the id exists only once AddListener
    // returns. The lambda therefore shares a ListenerId that the assignment fills in afterwards.
    // Without the removal, each later screen load would show the same reward again.
    auto id = std::make_shared<ListenerId>();
    *id = Messenger::AddListener<>("SCREEN_LOADED", popups->Watch(), [id, reward]() {
        Messenger::RemoveListener("SCREEN_LOADED", *id);
        ShowRewards(reward);
    });
}

void ResumeBattlePopup::ShowRewards(std::shared_ptr<ServiceRewardData> reward) {
    PopupManager* popups = Managers::Popup();
    if (!popups) return;
    RewardPopup::RegisterTemplate();
    RewardPopup* popup = popups->Load<RewardPopup>();
    if (!popup) return;
    popup->Init(std::move(reward), nullptr, true, "UI/quobbly_crate_open",
                LocalizationUtil::LocalizeUI("Battle Rewards"), true, true);
    popup->ShowOrQueue();
}

void ResumeBattlePopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        ResumeBattlePopup& popup = root.AddComponent<ResumeBattlePopup>();
        engine::GameObject& panel = engine::GameObject::Create("Panel", &root);
        popup.Panel = &panel;
        popup.Frame = &engine::GameObject::Create("Frame", &panel);
        popup.Title = &engine::GameObject::Create("Title", &root).AddComponent<engine::Label>();
        popup.Message = &engine::GameObject::Create("Message", &root).AddComponent<engine::Label>();
        // Builds one button and appends its label to the list passed in, which is how the loops in
        // Init reach it. The two calls below place the buttons at x -1.5 and 1.5, so 3 apart; at a
        // width of 2.5 that leaves a gap of 0.5.
        const auto button = [&root](const char* name, float x,
                                    std::vector<engine::Handle<engine::Label>>& texts) {
            engine::GameObject& object = engine::GameObject::Create(name, &root);
            object.transform().SetLocalPosition({x, -1.5f, 0});
            auto& widget = object.AddComponent<engine::Button>();
            widget.SetSize({2.5f, 0.8f});
            texts.push_back(&engine::GameObject::Create("Text", &object).AddComponent<engine::Label>());
            return &widget;
        };
        popup.ActionButton = button("ActionButton", -1.5f, popup.ActionTexts);
        popup.CancelButton = button("CancelButton", 1.5f, popup.CancelTexts);
    });
}
