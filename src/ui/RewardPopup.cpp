/*
 * Stores what Init is given and switches the parts of the template on or off to match.
 * RegisterTemplate wires the continue button to OnContinue, which may call Hide, and OnHide then
 * hands over to the deck manager. Init has to run after the template is built, since it skips a
 * label or object whose handle is unset.
 */
#include "ui/RewardPopup.h"

#include "core/Managers.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "records/ServiceRewardData.h"
#include "state/DeckManager.h"

RewardPopup& RewardPopup::Init(std::shared_ptr<ServiceRewardData> reward, bool spawnBox,
                               std::string openSound, std::string title, bool closeOnContinue,
                               bool showOpenEffect) {
    Popup::Init();
    reward_ = std::move(reward);
    openSound_ = std::move(openSound);
    closeOnContinue_ = closeOnContinue;
    // The opening sound plays as the box opens, in place of the popup's own show sound.
    ShowSound = openSound_;
    if (Title) Title->SetText(title);
    if (RewardBox) RewardBox->SetActive(spawnBox);
    // The effect needs both the caller's wish and a reward that has one; a null reward turns it
    // off.
    if (OpenEffect) OpenEffect->SetActive(showOpenEffect && reward_ && reward_->OpenEffect);
    return *this;
}

void RewardPopup::OnContinue() {
    if (closeOnContinue_) Hide();
}

void RewardPopup::OnHide() {
    Popup::OnHide();
    // Asked whatever the reward holds; nothing here checks for a leader first.
    if (DeckManager* decks = Managers::Deck()) decks->ShowLeaderUnlockAndWait({});
}

void RewardPopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        RewardPopup& popup = root.AddComponent<RewardPopup>();
        engine::GameObject& title = engine::GameObject::Create("Title", &root);
        popup.Title = &title.AddComponent<engine::Label>();
        popup.RewardBox = engine::GameObject::Create("RewardBox", &root).handle();
        popup.OpenEffect = engine::GameObject::Create("OpenEffect", &root).handle();
        engine::GameObject& next = engine::GameObject::Create("ContinueButton", &root);
        auto& button = next.AddComponent<engine::Button>();
        button.onClick.AddListener(popup, [&popup](engine::Vector2) { popup.OnContinue(); });
        popup.ContinueButton = next.handle();
    });
}
