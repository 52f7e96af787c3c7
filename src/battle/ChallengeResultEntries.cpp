/*
 * Fills the result rows in one shared order: the base row first, then the opponent's texts, then
 * the points. Two of the three row types pass themselves to ShowOpponent, which skips each view
 * the row lacks. Names and guild names go through PlayerText::Neutralise before they reach a
 * label.
 */
#include "battle/ChallengeResultEntries.h"

#include "core/Managers.h"
#include "core/PlayerText.h"
#include "state/CardManager.h"

namespace {

ServiceAutoBattleOpponent OpponentOf(const ServiceResultData& result) {
    // A result without an opponent yields a default one, so callers need no check of their own.
    return result.Opponent.value_or(ServiceAutoBattleOpponent{});
}

// Name, guild and leader of a row with those views; the leader portrait only for a named leader.
void ShowOpponent(PVPChallengeResultEntry& row, const ServiceAutoBattleOpponent& opponent) {
    if (row._textName) row._textName->SetText(PlayerText::Neutralise(opponent.Name.value_or("")));
    if (row._textGuild) row._textGuild->SetText(PlayerText::Neutralise(opponent.GuildName.value_or("")));
    if (!row._commanderPortrait) return;
    // Set before the early return, so a reused row also hides the portrait left by its previous
    // opponent.
    row._commanderPortrait->gameObject().SetActive(opponent.CommanderId != 0);
    if (opponent.CommanderId == 0) return;
    const CardManager* cards = Managers::Card();
    row._commanderPortrait->Init(cards ? cards->GetCardByID(opponent.CommanderId) : nullptr, 1);
}

}  // namespace

void PVEChallengeResultEntry::Init(const ServiceResultData& result,
                                   const std::optional<ServiceAssetPrefabData>& pointsIcon) {
    ResultEntry::Init(result, pointsIcon);
    if (_textName) _textName->SetText(PlayerText::Neutralise(OpponentOf(result).Name.value_or("")));
    SetPoints(result.Points);
}

void PVPChallengeResultEntry::Init(const ServiceResultData& result,
                                   const std::optional<ServiceAssetPrefabData>& pointsIcon) {
    ResultEntry::Init(result, pointsIcon);
    ShowOpponent(*this, OpponentOf(result));
    SetPoints(result.Points);
}

void SFCResultEntry::Init(const ServiceResultData& result,
                          const std::optional<ServiceAssetPrefabData>& pointsIcon) {
    ResultEntry::Init(result, pointsIcon);
    ShowOpponent(*this, OpponentOf(result));
    SetPoints(result.RatingChange);
}
