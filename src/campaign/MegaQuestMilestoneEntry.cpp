/*
 * Draws one row of the milestone track. Populate copies the row's data into the entry, picks one
 * of three layouts (regular only, regular with premium, or repeatable), then fills texts, rewards,
 * grey art and the premium lock in that order. The tap handlers work later from the copied data,
 * so they have nothing to open until Populate has run. The small helpers accept empty handles,
 * which lets a layout leave parts out.
 */
#include <string>

#include "assets/AssetPrefab.h"
#include "campaign/MegaQuestRewardsContainer.h"
#include "cardviews/CardView.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "engine/UiLayout.h"
#include "engine/UiSpriteView.h"
#include "rewards/ItemView.h"
#include "rewards/MegaQuestMilestone.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

template <class T>
void SetActive(const engine::Handle<T>& component, bool active) {
    if (component) component->gameObject().SetActive(active);
}

void SetSprite(engine::SpriteView& view, const std::string& name) {
    // The name is only recorded through SetSpriteName when SetSprite reports that it could not
    // apply it.
    if (!view.SetSprite(name)) view.SetSpriteName(name);
}

bool Blank(const std::string& text) {
    // An empty string counts as blank too, since the search finds no character in it either.
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

engine::LayoutContainer* MegaQuestMilestoneEntry::Layout() {
    if (!_layoutLooked) {
        // Set before the lookup so that it runs once, even when the row has no layout container
        // and the result stays null.
        _layoutLooked = true;
        _layout = gameObject().GetComponent<engine::LayoutContainer>();
    }
    return _layout.get();
}

CardView* MegaQuestMilestoneEntry::RegularCardView() const {
    // The choice rests on the flag Populate copies, so the answer is meaningful only after that
    // copy.
    return (_hasPremiumTrack ? _regularCardView : _regularOnlyCardView).get();
}

void MegaQuestMilestoneEntry::ShowReward(const ServiceMegaQuestMilestoneData& milestone, CardView* card,
                                         const std::vector<ItemView*>& items) {
    // A card id above 0 makes the reward a card; otherwise the item id is used. The other kind of
    // view is hidden, so card and item do not show together.
    const bool isCard = milestone.CardID > 0;
    if (card) card->gameObject().SetActive(isCard);
    for (ItemView* item : items) {
        if (!item) continue;
        item->gameObject().SetActive(!isCard);
        if (!isCard) item->initialize(milestone.ItemId);
    }
    if (isCard && card) MegaQuestMilestone::ShowCard(*card, milestone);
}

void MegaQuestMilestoneEntry::Populate(const MegaQuestMilestoneProgressionData& row) {
    // Kept as copies because taps arrive after the caller's row may be gone. They also come before
    // Repeatable() and RegularCardView(), which take no row and answer from the entry itself.
    _regular = row.Regular;
    _premium = row.Premium;
    _hasRegular = row.HasRegular;
    _hasPremiumTrack = row.HasPremiumTrack;
    const bool repeatable = Repeatable();

    const float size = repeatable            ? _repeatableRewardTargetSize
                       : row.HasPremiumTrack ? _regularPremiumRewardTargetSize
                                             : _regularOnlyRewardTargetSize;
    // Sizes are set here, ahead of the ShowReward calls that initialise the item views.
    std::vector<ItemView*> regularItems;
    for (const auto& view : _regularItemViews)
        if (view) {
            view->ItemTargetSize = size;
            regularItems.push_back(view.get());
        }
    if (_premiumItemView) _premiumItemView->ItemTargetSize = size;
    if (_repeatableItemView) _repeatableItemView->ItemTargetSize = size;

    SetActive(_regularOnlyPanel, !repeatable && !row.HasPremiumTrack);
    SetActive(_regularPremiumPanel, !repeatable && row.HasPremiumTrack);
    SetActive(_repeatableMilestonePanel, repeatable);

    const std::string repeatableTitle = repeatable ? _regular.RepeatableData->Title.value_or("") : "";
    // A repeatable milestone's own title wins unless it is blank. Otherwise the number is used:
    // milestone 7 reads as the localized word "Milestone", a space and 7.
    const std::string title = !Blank(repeatableTitle)
                                  ? repeatableTitle
                                  : LocalizationUtil::LocalizeUI("Milestone") + " " + std::to_string(_regular.Number);
    for (const auto& text : _titleTexts)
        if (text) text->SetText(title);

    // A row of a premium lane longer than the regular one shows its premium milestone alone.
    const bool regularReward = _hasRegular && _regular.HasReward();
    for (const auto& panel : _regularRewardPanels) SetActive(panel, regularReward);
    std::string rewardText;
    if (_hasRegular)
        rewardText = repeatable ? LocalizationUtil::LocalizeString(_regular.RepeatableData->Description.value_or(""))
                                : LocalizationUtil::LocalizeString(_regular.RewardName.value_or(""));
    for (const auto& text : _regularRewardTexts)
        if (text) text->SetText(rewardText);
    // A repeatable reward shows no amount, and neither does a row without a regular milestone.
    const std::string amount = _hasRegular && !repeatable ? std::to_string(_regular.RewardQuantity) : "";
    for (const auto& text : _regularAmountTexts)
        if (text) text->SetText(repeatable ? "" : amount);
    for (const auto& panel : _regularInnerPanels) SetActive(panel, !Blank(rewardText));
    if (_hasRegular) {
        ShowReward(_regular, RegularCardView(), regularItems);
    } else {
        // ShowReward is skipped for a missing regular milestone, so its views must be hidden here
        // or they would keep their former state.
        if (CardView* card = RegularCardView()) card->gameObject().SetActive(false);
        for (ItemView* item : regularItems) item->gameObject().SetActive(false);
    }

    SetActive(_premiumRewardPanel, _premium.has_value());
    if (_premium) {
        const std::string premiumText = LocalizationUtil::LocalizeString(_premium->RewardName.value_or(""));
        if (_premiumRewardText) _premiumRewardText->SetText(premiumText);
        if (_premiumAmountText) _premiumAmountText->SetText(std::to_string(_premium->RewardQuantity));
        SetActive(_premiumInnerPanel, !Blank(premiumText));
        ShowReward(*_premium, _premiumCardView.get(), {_premiumItemView.get()});
    } else {
        SetActive(_premiumInnerPanel, false);
    }

    if (repeatable) {
        const bool isCard = _regular.CardID > 0;
        // Visibility is set here because the icon branch below does not go through ShowReward,
        // which would otherwise do it.
        SetActive(_repeatableCardView, isCard);
        SetActive(_repeatableItemView, !isCard);
        const auto& icon = _regular.RepeatableData->IconAsset;
        // An item with its own icon asset loads that art directly. A card, or an item without an
        // icon, takes the usual path through ShowReward.
        if (!isCard && icon && _repeatableItemView && _repeatableItemView->IconAsset)
            _repeatableItemView->IconAsset->LoadAsset(icon, "Prefabs/", "Prefabs/LoadWheel");
        else
            ShowReward(_regular, _repeatableCardView.get(), {_repeatableItemView.get()});
    }

    if (row.Completed) {
        for (const auto& panel : _titlePanels)
            if (panel) SetSprite(*panel, kGreyRegularPanel);
        for (const auto& panel : _regularRewardPanels)
            if (panel) SetSprite(*panel, kGreyRegularPanel);
        if (_premiumRewardPanel) SetSprite(*_premiumRewardPanel, kGreyPremiumPanel);
    }
    // activeInHierarchy also depends on the parents, so this is read after the panels above have
    // been switched. The lock shows only over a visible premium text panel while the pass is not
    // active.
    const bool premiumInnerShown = _premiumInnerPanel && _premiumInnerPanel->activeInHierarchy();
    SetActive(_premiumLock, !row.PassIsActive && premiumInnerShown);
}

void MegaQuestMilestoneEntry::OnRegularCardTap() {
    // Must pick the same view that Populate filled: the repeatable one for a repeatable row,
    // otherwise the one for the current layout.
    if (_hasRegular) MegaQuestMilestone::OpenCardInfo(_regular, Repeatable() ? _repeatableCardView.get() : RegularCardView());
}

void MegaQuestMilestoneEntry::OnPremiumCardTap() {
    if (_premium) MegaQuestMilestone::OpenCardInfo(*_premium, _premiumCardView.get());
}
