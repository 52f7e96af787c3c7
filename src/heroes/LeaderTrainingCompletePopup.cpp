/*
 * Shows a leader's training step as finished: the old and new bonus side by side, then a timed
 * sequence that raises the level badge and tints the portrait. Init fills the widgets before the
 * popup appears, and OnAfterShow starts Fanfare, which relies on the level Init has set.
 */
#include "core/Managers.h"
#include "engine/TweenTo.h"
#include "heroes/HeroTrainingManager.h"
#include "heroes/LeaderTrainingProgressPopup.h"
#include "records/ServiceDeckCommanderData.h"
#include "state/CardManager.h"

// Takes the record from before the step. With training level 2 the panels show 2 and 3, and
// Fanfare later moves the badge from 2 to 3.
LeaderTrainingCompletePopup& LeaderTrainingCompletePopup::Init(const ServiceDeckCommanderData& hero) {
    Popup::Init();
    const CardManager* cards = Managers::Card();
    if (Leader) Leader->Init(cards ? cards->GetCardByID(hero.CardID) : nullptr, hero.Level, 0);
    if (TrainingLevel) TrainingLevel->Level(hero.TrainingLevel);
    const HeroTrainingManager* heroes = Managers::HeroTraining();
    const auto table = heroes ? heroes->GetBoostLevels(hero.CardID) : nullptr;
    if (OldBonus) OldBonus->Init(hero, table, hero.TrainingLevel, false);
    if (NewBonus) NewBonus->Init(hero, table, hero.TrainingLevel + 1, true);
    return *this;
}

void LeaderTrainingCompletePopup::OnAfterShow() {
    Popup::OnAfterShow();
    StartCoroutine(Fanfare());
}

engine::Routine LeaderTrainingCompletePopup::Fanfare() {
    _fanfare = true;
    // Touch stays off for the whole run, 0.25 + 1.6 + 0.1 + 1.0 = 2.95 seconds.
    IsTouchEnabled(false);
    engine::WaitForSeconds settle(0.25);
    co_yield settle;
    if (LevelUpAnimator) LevelUpAnimator->Play(kLevelUpState);
    if (TrainingLevel) TrainingLevel->Level(TrainingLevel->Level() + 1);
    engine::WaitForSeconds levelUp(1.6);
    co_yield levelUp;
    if (Leader) {
        Leader->ShowExpression(LeaderIsland::Expression::Victory, 2.0f);
        if (Leader->Portrait) Leader->Portrait->SetColor({0, 1, 0, 1});
    }
    engine::WaitForSeconds tinted(0.1);
    co_yield tinted;
    if (Leader && Leader->Portrait) engine::TweenTo::Colour(*Leader->Portrait, {1, 1, 1, 1}, 0.2)->Play();
    engine::WaitForSeconds fade(1.0);
    co_yield fade;
    IsTouchEnabled(true);
    _fanfare = false;
}
