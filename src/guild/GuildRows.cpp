/*
 * Turns server records about guilds, invitations, perks, members and guild activity into the text,
 * colours, sprites and button states of list rows. Each row's init (Init for activities) does the
 * work in one pass: it stores the record if the row has callbacks or an accessor for it, then
 * writes to whichever child views are set. The guildrows functions hold the arithmetic and the
 * rules, and the local helpers look up ranks, icons, portraits and the clock. Clicks come back
 * through the On... methods, which hand the stored record, or the invitation row itself, to a
 * callback.
 */
#include "guild/GuildRows.h"

#include <cmath>

#include "records/IArenaLeague.h"
#include "records/IArenaRanks.h"
#include "guild/GuildBattles.h"
#include "assets/SpriteManager.h"
#include "battle/BoardBadges.h"
#include "battle/CombatManager.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/PlayerText.h"
#include "core/SLog.h"
#include "core/StringFormat.h"
#include "engine/Task.h"
#include "guild/GuildManager.h"
#include "net/TimeManager.h"
#include "core/AbstractManagers.h"
#include "records/IPlayerIdentity.h"
#include "records/ServiceGuildIconData.h"
#include "records/ServicePVPLevelData.h"
#include "state/CardManager.h"
#include "ui/PVPTierBar.h"
#include "ui/UIProgressBar.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// All times in these rows are whole seconds, so dividing by one of these gives complete units with
// the remainder dropped.
constexpr std::int64_t kMinute = 60, kHour = 3600, kDay = 86400;
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

// Without a clock this is 0, and subtracting a positive time stamp from it gives a negative age.
// LastSeenText then answers "Online" and RelativeTime an empty string.
std::int64_t Now() {
    const TimeManager* clock = VyxCore::AbstractManagers::GameTime();
    return clock ? clock->seconds() : 0;
}

// Replaces each occurrence of the marker. The marker must not be empty, or the loop would find it
// again at every position and not end.
std::string Replace(std::string text, std::string_view marker, const std::string& value) {
    // The search resumes behind the inserted value, so a value that itself contains the marker,
    // such as a player name with "{x}" in it, is not expanded again and cannot loop forever.
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size()))
        text.replace(at, marker.size(), value);
    return text;
}

// The label is also the end of the lookup key: "Members:" is looked up as "UI Text/Members:". With
// 12 and 50 the result is the translated label followed by " 12/50".
std::string Counted(std::string_view label, int count, int of) {
    std::string head = LocalizationUtil::getLocalizedString(std::string("UI Text/") + std::string(label), "");
    return head + " " + std::to_string(count) + "/" + std::to_string(of);
}

// The level picks the rank data, while shown is passed on separately as the number for the panel.
// A guild row uses that split to pair the tier of its average with its total. If there is no data
// for the level, the panel is left as it was.
void ShowRank(const engine::Handle<PVPTierBar>& panel, int level, int shown, int sfc) {
    if (!panel) return;
    const IArenaRanks* arena = IArenaRanks::Current();
    const auto data = arena ? arena->GetRankData(level) : nullptr;
    if (data) panel->initialize(*data, shown, sfc);
}

// The "guildNone" sprite stands in when there is no guild manager to look the icon up.
void Badge(const engine::Handle<engine::SpriteView>& view, int iconId) {
    if (!view) return;
    const GuildManager* guilds = Managers::Guild();
    view->SetSpriteName(guilds ? guilds->GetIcon(iconId)->Name : "guildNone");
}

// The portrait is touched only if the card and the sprite manager are both found. The load is a
// task that nothing here waits for, so init must not count on the picture being in place when it
// returns.
void LoadLeader(const engine::Handle<engine::SpriteView>& portrait, int commanderId) {
    if (!portrait) return;
    const CardManager* cards = Managers::Card();
    const auto card = cards ? cards->GetCardByID(commanderId) : nullptr;
    SpriteManager* sprites = Managers::Sprite();
    if (card && sprites) engine::Forget(sprites->LoadSprite(portrait.get(), card->LeaderPictureHUD(), {}));
}

}  // namespace

namespace guildrows {

// The divisor is the number of places, not of members, so empty places pull the average down: a
// total of 400 with 50 places gives 8, even if just 20 members earned it.
int AverageRank(int totalRank, int maxMembers) {
    return maxMembers == 0 ? 0 : totalRank / maxMembers;
}

// Rounding matters because a float seldom holds a decimal fraction exactly: 0.29f times 100 is
// slightly below 29, and a plain cast would show 28.
int PerkPercent(float goldBonus) {
    return static_cast<int>(std::nearbyint(static_cast<double>(goldBonus) * 100.0));
}

// The tests run from the longest span to the shortest, and each relies on the ones before it
// having failed. That is why the singular forms can pass a fixed 1: between one and two days the
// quotient is always 1. For example, 7300 seconds is at least 2 * 3600, so it gives 7300 / 3600 =
// 2 hours in yellow. Anything under two minutes, negative ages included, counts as online.
LastSeen LastSeenText(std::int64_t elapsed) {
    const auto ui = [](const char* text, std::int64_t n) {
        return Replace(LocalizationUtil::LocalizeUI(text), "{0}", std::to_string(n));
    };
    // The limit is strict: exactly 99 days still shows the number, and one second more shows
    // "Absent".
    if (elapsed > 99 * kDay) return {LocalizationUtil::LocalizeUI("Absent"), kRed};
    if (elapsed >= 2 * kDay) return {ui("{0} days", elapsed / kDay), kRed};
    if (elapsed >= kDay) return {ui("{0} day", 1), kRed};
    if (elapsed >= 2 * kHour) return {ui("{0} hours", elapsed / kHour), kYellow};
    if (elapsed >= kHour) return {ui("{0} hour", 1), kYellow};
    if (elapsed >= 2 * kMinute) return {ui("{0} minutes", elapsed / kMinute), kGreen};
    return {LocalizationUtil::LocalizeUI("Online"), kGreen};
}

// Only the largest unit is kept: 5400 seconds is 5400 / 3600 = 1, so "1 hour ago", and 7200
// seconds is "2 hours ago". The words are built in English here and do not go through
// localisation.
std::string RelativeTime(std::int64_t elapsed) {
    if (elapsed < kMinute) return {};
    std::int64_t n = 0;
    const char* unit = nullptr;
    if (elapsed < kHour) {
        n = elapsed / kMinute;
        unit = " minute";
    } else if (elapsed < kDay) {
        n = elapsed / kHour;
        unit = " hour";
    } else {
        n = elapsed / kDay;
        unit = " day";
    }
    return std::to_string(n) + unit + (n >= 2 ? "s" : "") + " ago";
}

// The member's role decides which buttons apply and the player's role whether the panel opens at
// all. An officer's row can be managed by the leader alone, a plain member's by officers and the
// leader, and the leader's own row by nobody. The button flags may be true while panel is false,
// so callers must test panel first.
AdminButtons AdminFor(int memberRole, int playerRole, bool adminMode) {
    AdminButtons out;
    if (!adminMode) return out;
    if (memberRole == ServiceGuildMemberData::ROLE_OFFICER) {
        out.panel = playerRole == ServiceGuildMemberData::ROLE_LEADER;
        out.promote = out.demote = true;
    } else if (memberRole != ServiceGuildMemberData::ROLE_LEADER) {
        out.panel = playerRole == ServiceGuildMemberData::ROLE_OFFICER ||
                    playerRole == ServiceGuildMemberData::ROLE_LEADER;
        out.promote = out.kick = true;
    }
    return out;
}

// Both the guild and the player's own member record must be loaded; until then the role is 0.
int PlayerRole() {
    const GuildManager* guilds = Managers::Guild();
    return guilds && guilds->Guild && guilds->PlayerMemberData ? guilds->PlayerMemberData->Role : 0;
}

}  // namespace guildrows

// A null guild clears the stored record and leaves the views untouched.
void GuildEntry::init(std::shared_ptr<const ServiceGuildData> guild) {
    model_ = std::move(guild);
    if (!model_) return;
    const ServiceGuildData& g = *model_;
    if (GuildNameText) GuildNameText->SetText(PlayerText::Neutralise(g.Name));
    if (MembersText) MembersText->SetText(Counted("Members:", g.MemberCount, g.MaxMembers));
    const int average = guildrows::AverageRank(g.TotalMemberRank, g.MaxMembers);
    // The average selects the tier, but the number handed to the panel is the guild's total.
    ShowRank(RankPanel, average, g.TotalMemberRank, g.MinSfcMemberRank);
    if (DescriptionText) DescriptionText->SetText(PlayerText::Neutralise(g.Message));
    if (ActiveMembersText) ActiveMembersText->SetText(Counted("Active Members:", g.ActiveMemberCount, g.MemberCount));
    // Hidden first, so that a closed guild or an unknown status leaves it hidden; the invite and
    // open cases below turn it on when the player qualifies.
    if (JoinButton) JoinButton->SetActive(false);
    const GuildManager* guilds = Managers::Guild();
    // A missing guild manager counts as having no guild.
    const bool guildless = !guilds || !guilds->Guild;
    if (GuildTypeText) {
        switch (g.RecruitmentStatus) {
            case ServiceGuildData::RECRUITMENT_CLOSED:
                GuildTypeText->SetText(" <color=red>" + LocalizationUtil::LocalizeUI("Closed") + "</color>");
                break;
            case ServiceGuildData::RECRUITMENT_INVITE: {
                GuildTypeText->SetText(" <color=yellow>" + LocalizationUtil::LocalizeUI("Invite Only") + "</color>");
                // An invite-only guild can be joined from here only with an invitation to this
                // very guild among the player's invitations, and only by a player without a guild.
                bool invited = false;
                if (guilds)
                    for (const auto& invite : guilds->Invites) invited = invited || (invite && invite->GuildID == g.GuildID);
                if (JoinButton) JoinButton->SetActive(guildless && invited);
                break;
            }
            case ServiceGuildData::RECRUITMENT_OPEN:
                GuildTypeText->SetText(" <color=green>" + LocalizationUtil::LocalizeUI("Public") + "</color>");
                if (JoinButton) JoinButton->SetActive(guildless);
                break;
            default:
                break;
        }
        // An unknown status writes no text, so a label that is still empty hides its panel too.
        if (GuildTypePanel) GuildTypePanel->SetActive(!GuildTypeText->text().empty());
    }
    Badge(BadgeIcon, g.Icon);
}

// The callbacks are optional, and calling an empty std::function would throw, hence the test here
// and in the other handlers.
void GuildEntry::OnDetails() {
    if (OnDetailsAction) OnDetailsAction(model_);
}

void GuildEntry::OnJoin() {
    if (OnJoinAction) OnJoinAction(model_);
}

void GuildInvite::init(std::shared_ptr<const ServiceGuildInviteData> invite) {
    model = std::move(invite);
    if (!model) return;
    if (GuildNameText) GuildNameText->SetText(PlayerText::Neutralise(model->GuildName));
    if (MembersText)
        MembersText->SetText(LocalizationUtil::LocalizeUI("Members:") + " " + std::to_string(model->MemberCount) + "/" +
                             std::to_string(model->MaxMembers));
    // An invitation passes 0 as the last rank argument, where a guild's summary passes its
    // minimum.
    ShowRank(RankPanel, guildrows::AverageRank(model->TotalMemberRank, model->MaxMembers), model->TotalMemberRank, 0);
    if (InviteText)
        InviteText->SetText(Replace(LocalizationUtil::getLocalizedString("Messages/Guild Invite Message", "{x} invited you."),
                                    "{x}", PlayerText::Neutralise(model->InviterName)));
}

// The callbacks of an invitation get the row and not just the record, so they can act on the row
// as well as read its model.
void GuildInvite::OnDetails() {
    if (OnDetailsAction) OnDetailsAction(*this);
}

void GuildInvite::OnAccept() {
    if (OnAcceptAction) OnAcceptAction(*this);
}

void GuildInvite::OnReject() {
    if (OnRejectAction) OnRejectAction(*this);
}

// The perk is used only during this call and is not kept.
void GuildPerkEntry::init(std::shared_ptr<const ServiceGuildBonusData> perk) {
    if (!perk) return;
    if (DescriptionText)
        DescriptionText->SetText(Replace(LocalizationUtil::getLocalizedString("Messages/Guild Earn Coins Perk",
                                                                              "Earn {x}% More Coins"),
                                         "{x}", std::to_string(guildrows::PerkPercent(perk->GoldBonus))));
    if (RequirementsText)
        RequirementsText->SetText(Replace(LocalizationUtil::getLocalizedString("Messages/Guild Perk Member Requirment",
                                                                               "Have {x} or more active members"),
                                          "{x}", std::to_string(perk->ActiveMembers)));
    if (!PerkProgress) return;
    // The bar runs from the guild's active members towards the number the perk asks for: 15 active
    // with 20 required gives 15 of 20. Without a guild it stands at 0 and its number is hidden.
    PerkProgress->MaxValue(static_cast<float>(perk->ActiveMembers));
    const GuildManager* guilds = Managers::Guild();
    const bool member = guilds && guilds->Guild;
    PerkProgress->Value(member ? static_cast<float>(guilds->Guild->ActiveMemberCount) : 0.0f);
    if (PerkProgress->progressText) PerkProgress->progressText->gameObject().SetActive(member);
}

void GuildMemberEntry::init(const ServiceGuildMemberData& member, bool adminMode) {
    // The row keeps its own copy, so the button callbacks do not depend on the caller's record
    // staying alive.
    model_ = member;
    if (NameText) NameText->SetText(PlayerText::Neutralise(member.Name.value_or("")));
    LoadLeader(Portrait, member.CommanderID);
    if (LevelText) LevelText->SetText(std::to_string(member.Level));
    // A zero time is only logged; the row still shows a status, worked out with the whole clock
    // value as the elapsed time.
    if (member.LastUpdateTime == 0)
        SLog::Manager::Warn("GuildMemberEntry | member " + std::to_string(member.UserID) + " has no last update time");
    const guildrows::LastSeen seen = guildrows::LastSeenText(Now() - member.LastUpdateTime);
    if (OnlineStatusText) {
        OnlineStatusText->SetText(seen.text);
        OnlineStatusText->SetColor(seen.color);
    }
    if (RoleText)
        RoleText->SetText(LocalizationUtil::LocalizeUI(member.IsOfficer()  ? "Officer"
                                                       : member.IsLeader() ? "Leader"
                                                                           : "Member"));
    // No challenge to oneself, to a record without a positive user id, or during a fight. This is
    // decided once here, so the row must be filled again to follow a later change.
    if (ChallengeButton) {
        const CombatManager* combat = Managers::Combat();
        ChallengeButton->SetActive(member.UserID > 0 && member.UserID != PlayerIdentity::UserID() &&
                                   !(combat && combat->IsInCombat()));
    }
    const guildrows::AdminButtons admin = guildrows::AdminFor(member.Role, guildrows::PlayerRole(), adminMode);
    if (AdminPanel) AdminPanel->SetActive(admin.panel);
    // With the panel hidden the flags have no meaning, so the buttons keep their state.
    if (admin.panel) {
        if (PromoteButton) PromoteButton->SetActive(admin.promote);
        if (DemoteButton) DemoteButton->SetActive(admin.demote);
        if (KickButton) KickButton->SetActive(admin.kick);
    }
    // The trophy and the rank panel take turns: a member with a trophy shows the first one, and
    // any other member, or a row with no trophy view, shows the rank.
    const bool trophyShown = trophy && !member.Trophies.empty();
    if (trophy) {
        trophy->gameObject().SetActive(trophyShown);
        if (trophyShown) trophy->Init(member.Trophies.front());
    }
    if (RankPanel) {
        RankPanel->gameObject().SetActive(!trophyShown);
        if (!trophyShown) ShowRank(RankPanel, member.PVPRank, member.PVPRank, 0);
    }
}

void GuildMemberEntry::OnPromote() {
    if (OnPromoteAction) OnPromoteAction(model_);
}

void GuildMemberEntry::OnDemote() {
    if (OnDemoteAction) OnDemoteAction(model_);
}

void GuildMemberEntry::OnChallenge() {
    if (OnChallengeAction) OnChallengeAction(model_);
}

void GuildMemberEntry::OnPortraitClick() {
    if (OnPortraitClickAction) OnPortraitClickAction(model_);
}

// Works in two steps: the type selects the sentence, its colour and the user to picture, then that
// user is looked up among the present guild members for portrait and level.
void GuildActivityEntry::Init(std::shared_ptr<const ServiceGuildActivityData> activity) {
    model_ = std::move(activity);
    if (!model_) return;
    const ServiceGuildActivityData& a = *model_;
    const std::string actor = PlayerText::Neutralise(a.UserName);
    const std::string target = PlayerText::Neutralise(a.TargetUserName);
    const auto text = [](const char* key, const char* fallback) {
        return LocalizationUtil::getLocalizedString(std::string("Messages/") + key, fallback);
    };
    // The user the event is about: the actor when joining or leaving, the target when kicked,
    // promoted or demoted. 0 means nobody.
    int portraitOf = 0;
    std::string line;
    engine::Color colour{1, 1, 1, 1};
    bool known = true;
    switch (a.Type) {
        case ServiceGuildActivityData::TYPE_JOIN:
            line = Replace(text("Guild Joined Activity", "{x} joined the guild"), "{x}", actor);
            colour = guildrows::kGreen;
            portraitOf = a.UserID;
            break;
        case ServiceGuildActivityData::TYPE_KICK:
            line = Replace(Replace(text("Guild Kicked Activity", "{x} was kicked from the guild by {y}"), "{x}", target),
                           "{y}", actor);
            colour = guildrows::kRed;
            portraitOf = a.TargetUserID;
            break;
        case ServiceGuildActivityData::TYPE_LEAVE:
            line = Replace(text("Guild Left Activity", "{x} left the guild"), "{x}", actor);
            colour = guildrows::kRed;
            portraitOf = a.UserID;
            break;
        case ServiceGuildActivityData::TYPE_PROMOTE: {
            // Any target role other than officer is worded as "Leader".
            const std::string role =
                LocalizationUtil::LocalizeUI(a.TargetRole == ServiceGuildMemberData::ROLE_OFFICER ? "Officer" : "Leader");
            line = Replace(Replace(Replace(text("Guild Promoted Activity", "{x} was promoted to {y} by {z}"), "{x}", target),
                                   "{y}", role),
                           "{z}", actor);
            colour = guildrows::kCyan;
            portraitOf = a.TargetUserID;
            break;
        }
        case ServiceGuildActivityData::TYPE_DEMOTE:
            line = Replace(Replace(text("Guild Demoted Activity", "{x} was demoted by {y}"), "{x}", target), "{y}", actor);
            colour = guildrows::kYellow;
            portraitOf = a.TargetUserID;
            break;
        default:
            // An unknown type leaves the sentence alone, and portraitOf stays 0, so the entry gets
            // the grey placeholder; the time is still shown.
            known = false;
            SLog::Manager::Warn("GuildActivityEntry | activity " + std::to_string(a.ActivityID) + " has unknown type " +
                                std::to_string(a.Type));
            break;
    }
    if (known && ActivityText) {
        ActivityText->SetText(line);
        ActivityText->SetColor(colour);
    }
    const GuildManager* guilds = Managers::Guild();
    // Somebody who has since left is not found here, so an old "joined" entry also turns grey.
    const auto member = guilds && guilds->Guild && portraitOf != 0 ? guilds->GetMember(portraitOf) : std::nullopt;
    if (member) {
        Grey(false);
        LoadLeader(Portrait, member->CommanderID);
        if (LevelText) LevelText->SetText(std::to_string(member->Level));
    } else {
        if (Portrait) Portrait->SetSpriteName(kPlaceholderHud);
        Grey(true);
        if (LevelText) LevelText->SetText("");
    }
    if (TimeText) TimeText->SetText(guildrows::RelativeTime(Now() - a.Timestamp));
}

// White undoes the tint, so a row that is filled again gets its normal colours back. The flag is
// kept for greyed().
void GuildActivityEntry::Grey(bool grey) {
    greyed_ = grey;
    const engine::Color colour = grey ? kGrey : engine::Color{1, 1, 1, 1};
    for (const auto& view : {Portrait, PortraitFrame, LevelBadge})
        if (view) view->SetColor(colour);
}
