#pragma once
// The rows of the guild lists: a guild's summary, an invitation, a perk, a member with its
// management buttons, and an entry of the activity feed. Each is filled from a server record;
// names and greetings other players typed are shown with their mark-up neutralised.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiColor.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "records/ServiceGuildActivityData.h"
#include "records/ServiceGuildData.h"
#include "records/ServiceGuildInviteData.h"
#include "records/ServiceGuildMemberData.h"

class PVPTierBar;
class UIProgressBar;
class Trophy;

namespace guildrows {

constexpr engine::Color kYellow{1, 0.92156863f, 0.015686275f, 1};
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kCyan{0, 1, 1, 1};

// Total member rating over the maximum members, the fraction dropped; 0 for a maximum of 0.
int AverageRank(int totalRank, int maxMembers);
// The coin bonus in whole percent, halves to the even neighbour.
int PerkPercent(float goldBonus);

struct LastSeen {
    std::string text;
    engine::Color color;
};
// The last-seen words for that many seconds since the member's last update.
LastSeen LastSeenText(std::int64_t elapsed);
// "3 minutes ago" and the like; empty under a minute.
std::string RelativeTime(std::int64_t elapsed);

// Which management buttons a member's row offers the player.
struct AdminButtons {
    bool panel = false;
    bool promote = false;
    bool demote = false;
    bool kick = false;
};
AdminButtons AdminFor(int memberRole, int playerRole, bool adminMode);

// The player's guild role; 0 without a guild.
int PlayerRole();

}  // namespace guildrows

class GuildEntry : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/GuildEntry";

    engine::Handle<engine::Label> GuildNameText;
    engine::Handle<engine::Label> MembersText;
    engine::Handle<engine::GameObject> GuildTypePanel;
    engine::Handle<engine::Label> GuildTypeText;
    engine::Handle<engine::Label> DescriptionText;
    engine::Handle<engine::Label> ActiveMembersText;
    engine::Handle<PVPTierBar> RankPanel;
    engine::Handle<engine::SpriteView> BadgeIcon;
    engine::Handle<engine::GameObject> JoinButton;

    std::function<void(std::shared_ptr<const ServiceGuildData>)> OnDetailsAction;
    std::function<void(std::shared_ptr<const ServiceGuildData>)> OnJoinAction;

    void init(std::shared_ptr<const ServiceGuildData> guild);
    void OnDetails();
    void OnJoin();
    const std::shared_ptr<const ServiceGuildData>& model() const { return model_; }

  private:
    std::shared_ptr<const ServiceGuildData> model_;
};

class GuildInvite : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/GuildInvite";

    engine::Handle<engine::Label> GuildNameText;
    engine::Handle<engine::Label> MembersText;
    engine::Handle<PVPTierBar> RankPanel;
    engine::Handle<engine::Label> InviteText;
    engine::Handle<engine::SpriteView> BadgeIcon;

    std::shared_ptr<const ServiceGuildInviteData> model;
    std::function<void(GuildInvite&)> OnDetailsAction;
    std::function<void(GuildInvite&)> OnAcceptAction;
    std::function<void(GuildInvite&)> OnRejectAction;

    void init(std::shared_ptr<const ServiceGuildInviteData> invite);
    void OnDetails();
    void OnAccept();
    void OnReject();
};

class GuildPerkEntry : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/GuildPerkEntry";

    engine::Handle<engine::Label> DescriptionText;
    engine::Handle<engine::Label> RequirementsText;
    engine::Handle<UIProgressBar> PerkProgress;

    void init(std::shared_ptr<const ServiceGuildBonusData> perk);
};

class GuildMemberEntry : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/GuildMemberEntry";
    using Action = std::function<void(const ServiceGuildMemberData&)>;

    engine::Handle<engine::SpriteView> Portrait;
    engine::Handle<engine::Label> NameText;
    engine::Handle<engine::Label> LevelText;
    engine::Handle<PVPTierBar> RankPanel;
    engine::Handle<engine::Label> OnlineStatusText;
    engine::Handle<engine::Label> RoleText;
    engine::Handle<engine::GameObject> ChallengeButton;
    engine::Handle<engine::GameObject> AdminPanel;
    engine::Handle<engine::GameObject> PromoteButton;
    engine::Handle<engine::GameObject> DemoteButton;
    engine::Handle<engine::GameObject> KickButton;
    engine::Handle<Trophy> trophy;

    Action OnPromoteAction;
    Action OnDemoteAction;
    Action OnChallengeAction;
    Action OnPortraitClickAction;

    void init(const ServiceGuildMemberData& member, bool adminMode);
    void OnPromote();
    void OnDemote();
    void OnChallenge();
    void OnPortraitClick();
    const ServiceGuildMemberData& model() const { return model_; }

  private:
    ServiceGuildMemberData model_;
};

class GuildActivityEntry : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/GuildActivityEntry";
    static constexpr const char* kPlaceholderHud = "placeholder_hud";

    engine::Handle<engine::SpriteView> Portrait;
    engine::Handle<engine::SpriteView> PortraitFrame;
    engine::Handle<engine::SpriteView> LevelBadge;
    engine::Handle<engine::Label> ActivityText;
    engine::Handle<engine::Label> LevelText;
    engine::Handle<engine::Label> TimeText;

    void Init(std::shared_ptr<const ServiceGuildActivityData> activity);
    const std::shared_ptr<const ServiceGuildActivityData>& model() const { return model_; }
    bool greyed() const { return greyed_; }

  private:
    void Grey(bool grey);
    std::shared_ptr<const ServiceGuildActivityData> model_;
    bool greyed_ = false;
};

namespace GuildRows {
// The row templates, built in place.
void RegisterTemplates();
}  // namespace GuildRows
