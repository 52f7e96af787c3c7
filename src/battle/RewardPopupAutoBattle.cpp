/*
 * Extends the base reward popup with a tally of victories and defeats and two buttons of its own.
 * Init passes the rewards to RewardPopup::Init, stores the tally and hides both buttons until
 * ShowButtons reveals them. The exit button goes through the base OnContinue, while
 * OnResultsClicked merely raises an event for whoever listens. MakePopup creates the tree and
 * fills the handles, which the other methods test for null before use.
 */
#include "battle/RewardPopupAutoBattle.h"

#include <string>

#include "battle/BattleRewardLayout.h"
#include "core/LocalizationUtil.h"
#include "ui/home/TemplateParts.h"
#include "engine/SlicedArt.h"

using engine::GameObject;
using Quobbly::Utils::LocalizationUtil;

RewardPopupAutoBattle& RewardPopupAutoBattle::Init(RewardList rewardDataList,
                                                   std::optional<MultiAutoBattleResult> autoBattleResults) {
    RewardPopup::Init(std::move(rewardDataList), nullptr, false, "UI/quobbly_crate_open",
                      LocalizationUtil::LocalizeUI("Battle Rewards"), true, false, std::nullopt);
    _isPostBattleFlow = true;
    // Kept beyond Init because ShowButtons later decides from it whether the results button
    // appears.
    _multiAutoBattleResult = autoBattleResults;
    GameObject* summary = _textMultiAutoBattleResult ? &_textMultiAutoBattleResult->gameObject() : nullptr;
    if (summary && autoBattleResults) {
        summary->SetActive(true);
        _textMultiAutoBattleResult->SetText(SummaryText(*autoBattleResults));
    }
    if (_exitButton) _exitButton->SetActive(false);
    if (_resultsButton) _resultsButton->SetActive(false);
    // A banner takes the summary's place.
    const bool bannerShowing = _bannerAsset && _bannerAsset->gameObject().activeSelf();
    // This has the last word on the summary. With results and an active banner it undoes the
    // activation above; without results it switches the line off, even if an earlier Init on the
    // same popup had shown it.
    if (summary) summary->SetActive(!bannerShowing && autoBattleResults.has_value());
    return *this;
}

// Only a count of exactly 1 takes the singular, so 0 reads as a plural: with English labels, 1
// victory and 0 defeats give "1 Victory" in the first colour and "0 Defeats" in the second.
std::string RewardPopupAutoBattle::SummaryText(const MultiAutoBattleResult& result) {
    const std::string victories =
        LocalizationUtil::LocalizeUI(result.victories == 1 ? "Victory" : "Victories");
    const std::string defeats = LocalizationUtil::LocalizeUI(result.defeats == 1 ? "Defeat" : "Defeats");
    return "<color=#4AEF23>" + std::to_string(result.victories) + " " + victories + " <color=#FF1E1C>" +
           std::to_string(result.defeats) + " " + defeats;
}

// The base version is not called, so this override alone decides which buttons appear. A popup
// initialised with nullopt gets the exit button and no results button.
void RewardPopupAutoBattle::ShowButtons() {
    if (_exitButton) _exitButton->SetActive(true);
    if (_resultsButton) _resultsButton->SetActive(_multiAutoBattleResult.has_value());
}

void RewardPopupAutoBattle::OnResultsClicked() {
    OnResuts.Invoke();
}

namespace {

constexpr engine::Vector2 kButtonSize{2.5f, 0.8f};

void MakePopup(GameObject& root) {
    auto& popup = root.AddComponent<RewardPopupAutoBattle>();
    battlerewards::AddBackdrop(root);
    RewardPopup::BuildTemplate(root, popup);
    battlerewards::RaiseTiles(root);
    popup._textMultiAutoBattleResult = &templateparts::Text(root, "MultiAutoBattleResult", {}, {0, 2.6f, 0});
    GameObject& exit = GameObject::Create("ExitButton", &root);
    exit.transform().SetLocalPosition({-1.5f, battlerewards::kButtonsY, 0});
    // The listener holds the popup by reference; the popup component and this button belong to the
    // same tree under root.
    templateparts::Tappable(exit, kButtonSize).onClick.AddListener(popup, [&popup](engine::Vector2) {
        popup.OnContinue();
    });
    engine::Sliced(exit.AddComponent<engine::SpriteView>("btn_green")).SetSize(kButtonSize);
    templateparts::Text(exit, "Label", LocalizationUtil::LocalizeUI("Exit"));
    popup._exitButton = &exit;
    GameObject& results = GameObject::Create("ResultsButton", &root);
    results.transform().SetLocalPosition({1.5f, battlerewards::kButtonsY, 0});
    templateparts::Tappable(results, kButtonSize).onClick.AddListener(popup, [&popup](engine::Vector2) {
        popup.OnResultsClicked();
    });
    engine::Sliced(results.AddComponent<engine::SpriteView>("btn_blue")).SetSize(kButtonSize);
    templateparts::Text(results, "Label", LocalizationUtil::LocalizeUI("Results"));
    popup._resultsButton = &results;
}

}  // namespace

void RewardPopupAutoBattle::RegisterTemplate() {
    RewardPopup::RegisterTemplate();
    // RegisterTemplate registers the base popup's template as well, so one call makes both known.
    templateparts::RegisterOnce(kTemplate, &MakePopup);
}
