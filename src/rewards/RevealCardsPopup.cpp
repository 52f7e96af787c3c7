/*
 * Shows a title and a message and, as the popup is about to hide, loads a RewardPopup and passes
 * it the stored card ids and store item. Init stores that data and sets the before-hide hook, so
 * it has to run before the popup is dismissed. The hook copies the owner's callback into the
 * reward popup's own hide handler, which is how the callback outlives this popup.
 */
#include "rewards/RevealCardsPopup.h"

#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "rewards/RewardPopup.h"
#include "ui/PopupManager.h"
#include "ui/home/TemplateParts.h"

RevealCardsPopup& RevealCardsPopup::Init(const std::string& title, const std::string& message,
                                         std::vector<int> cardIDs, std::shared_ptr<ServiceStoreItemData> item) {
    Popup::Init();
    HideSound.clear();
    if (TitleText) TitleText->SetText(title);
    if (MessageText) MessageText->SetText(message);
    _storeItem = std::move(item);
    _cardIDs = std::move(cardIDs);
    setOnBeforeHide([](Popup& popup) { static_cast<RevealCardsPopup&>(popup).ShowRewards(); });
    return *this;
}

void RevealCardsPopup::OnShow() {
    Popup::OnShow();
    PopAnimation = TPopAnimation::PopSettle;
}

void RevealCardsPopup::OnAfterShow() {
    Popup::OnAfterShow();
    // Hiding plays this popup's own pop-out.
    PopAnimation = TPopAnimation::Custom;
}

// Contents, or the whole popup when Contents is unset, swells to 1.1 in 0.075 s and then shrinks
// to 0.5 in 0.1 s, 0.175 s in all. The chain is returned without being played here.
std::shared_ptr<engine::Tween> RevealCardsPopup::PopOutAnimation() {
    engine::Transform& target = Contents ? Contents->transform() : transform();
    auto chain = engine::TweenChain::Create();
    chain->Append(engine::TweenTo::LocalScale(target, {1.1f, 1.1f, 1.1f}, 0.075, engine::Ease::OutQuad))
        .Append(engine::TweenTo::LocalScale(target, {0.5f, 0.5f, 0.5f}, 0.1, engine::Ease::InQuad));
    return chain;
}

RewardPopup* RevealCardsPopup::Rewards() const {
    return _rewardPopup.get();
}

// The owner's callback must be set before the dismissal: a copy is taken here, so a later
// setOnAfterRewards does not reach this reward popup.
void RevealCardsPopup::ShowRewards() {
    PopupManager* popups = Managers::Popup();
    RewardPopup* rewards = popups ? popups->Load<RewardPopup>() : nullptr;
    if (!rewards) {
        SLog::Default::Error("No reward popup to reveal the cards");
        return;
    }
    rewards->Init(_cardIDs, _storeItem, false, "", "", true, true, std::nullopt);
    // Taken now: this popup is usually destroyed before the player closes the rewards.
    rewards->setOnHide([self = engine::Handle<RevealCardsPopup>(this), action = _onAfterRewards](Popup&) {
        if (action) action(self.get());
    });
    _rewardPopup = rewards;
    rewards->ShowNext();
}

// RewardPopup's template is registered as well, because ShowRewards loads it.
void RevealCardsPopup::RegisterTemplate() {
    RewardPopup::RegisterTemplate();
    templateparts::RegisterOnce(kTemplate, [](engine::GameObject& root) {
        auto& popup = root.AddComponent<RevealCardsPopup>();
        engine::GameObject& contents = engine::GameObject::Create("Contents", &root);
        popup.Contents = &contents;
        popup.TitleText = &templateparts::Text(contents, "Title", {}, {0, 1.5f, 0});
        popup.MessageText = &templateparts::Text(contents, "Message");
    });
}
