#pragma once
// The history row of an auto-resolved arena battle: the opponent's name, guild and, when the row
// names the opponent's leader, its portrait.
#include "battle/ResultEntry.h"
#include "ui/LeaderCardSmall.h"

class ArenaResultEntry : public ResultEntry {
  public:
    static constexpr const char* kTemplate = "Prefabs/Battle/ArenaResultEntry";

    engine::Handle<engine::Label> _textName;
    engine::Handle<engine::Label> _textGuild;
    engine::Handle<LeaderCardSmall> _commanderPortrait;

    void Init(const ServiceResultData& result,
              const std::optional<ServiceAssetPrefabData>& pointsIcon) override;
};
