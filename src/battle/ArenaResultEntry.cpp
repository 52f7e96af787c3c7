/*
 * Fills the base row first, then the opponent's name and guild, and shows the leader's portrait
 * only for a non-zero leader id.
 */
#include "battle/ArenaResultEntry.h"

#include "core/Managers.h"
#include "core/PlayerText.h"
#include "state/CardManager.h"

void ArenaResultEntry::Init(const ServiceResultData& result,
                            const std::optional<ServiceAssetPrefabData>& pointsIcon) {
    ResultEntry::Init(result, pointsIcon);
    // A result without an opponent is treated as a default-made one, so the labels need no
    // separate check.
    const ServiceAutoBattleOpponent opponent = result.Opponent.value_or(ServiceAutoBattleOpponent{});
    if (_textName) _textName->SetText(PlayerText::Neutralise(opponent.Name.value_or("")));
    if (_textGuild) _textGuild->SetText(PlayerText::Neutralise(opponent.GuildName.value_or("")));
    if (!_commanderPortrait) return;
    _commanderPortrait->gameObject().SetActive(opponent.CommanderId != 0);
    if (opponent.CommanderId == 0) return;
    const CardManager* cards = Managers::Card();
    _commanderPortrait->Init(cards ? cards->GetCardByID(opponent.CommanderId) : nullptr, 1);
}
