#pragma once
// The history rows of the challenge popups and of the arena's top league. Each shows the
// opponent's name (and guild and leader where its popup has those columns) and a points change
// that is a gain only above zero.
#include "battle/ResultEntry.h"
#include "ui/LeaderCardSmall.h"

class PVEChallengeResultEntry : public ResultEntry {
  public:
    static constexpr const char* kTemplate = "Prefabs/Battle/PVEChallengeResultEntry";

    engine::Handle<engine::Label> _textName;

    void Init(const ServiceResultData& result,
              const std::optional<ServiceAssetPrefabData>& pointsIcon) override;
};

class PVPChallengeResultEntry : public ResultEntry {
  public:
    static constexpr const char* kTemplate = "Prefabs/Battle/PVPChallengeResultEntry";

    engine::Handle<engine::Label> _textName;
    engine::Handle<engine::Label> _textGuild;
    engine::Handle<LeaderCardSmall> _commanderPortrait;

    void Init(const ServiceResultData& result,
              const std::optional<ServiceAssetPrefabData>& pointsIcon) override;
};

// Shows the rating change in place of the points.
class SFCResultEntry : public PVPChallengeResultEntry {
  public:
    static constexpr const char* kTemplate = "Prefabs/Battle/SFCResultEntry";

    void Init(const ServiceResultData& result,
              const std::optional<ServiceAssetPrefabData>& pointsIcon) override;
};
