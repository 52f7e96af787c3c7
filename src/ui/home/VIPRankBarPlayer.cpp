#include "ui/home/VIPRankBarPlayer.h"

#include <string>

#include "core/Managers.h"
#include "records/ServiceVIPUserData.h"
#include "state/PlayerManager.h"

void VIPRankBarPlayer::Init() {
    const PlayerManager* player = Managers::Player();
    const auto vip = player ? player->VIPUserData() : nullptr;
    if (RankText) RankText->SetText(std::to_string(vip ? vip->Rank : 0));
}
