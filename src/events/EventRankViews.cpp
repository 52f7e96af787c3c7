/*
 * Fills the row of one reward tier and the badge and number of a rank display from event data. A
 * tier row is drawn in init from the standing the managers hold at that moment. A rank display
 * picks its artwork in initialize and from then on rewrites only its number and visibility through
 * UpdateRank, which also runs on EVENTS_UPDATED while the display is enabled. Guild wars and
 * sieges keep their rank outside the event's own Rank field, so both classes branch on the event
 * type.
 */
#include "events/EventRankViews.h"

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "events/EventViewMath.h"
#include "events/LTEManager.h"
#include "guild/GuildManager.h"
#include "guild/GuildSiegeManager.h"
#include "records/ServiceChallengeData.h"
#include "records/ServiceGuildData.h"
#include "records/ServiceGuildIconData.h"
#include "records/ServiceGuildWarData.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// Values of the event's Type that need their own rank source or artwork; other types take the
// plain event path.
constexpr int kChallenge = 6;
constexpr int kGuildWar = 8;
constexpr int kGuildSiege = 9;

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
// For a component handle the whole owning game object is switched, not just the component. An
// empty handle is skipped, so a template may leave parts out.
template <class C>
void SetActive(const engine::Handle<C>& component, bool active) {
    if (component) component->gameObject().SetActive(active);
}

// 0 stands for no rank, here and in the callers.
int SiegeRank() {
    const GuildSiegeManager* siege = Managers::GuildSiege();
    return siege ? siege->GetSiegeRank() : 0;
}

void LoadOrDefault(AssetPrefab& icon, const std::optional<ServiceAssetPrefabData>& asset, const char* fallback) {
    if (asset)
        icon.LoadAsset(asset, std::string(AssetPrefab::DefaultPrefix), std::string(AssetPrefab::DefaultLoadingPath));
    else
        icon.LoadAsset(fallback, 0, std::string(AssetPrefab::DefaultPrefix), std::string(AssetPrefab::DefaultLoadingPath));
}

}  // namespace

// Goes from the guild's Icon id to the sprite name through the guild manager.
std::string eventviews::PlayerGuildBadge() {
    const GuildManager* guilds = Managers::Guild();
    if (!guilds || !guilds->Guild) return {};
    const auto icon = guilds->GetIcon(guilds->Guild->Icon);
    return icon ? icon->Name : std::string();
}

// A null reward clears the model and leaves the widgets as they were; OnTap then does nothing.
void EventRewardTier::init(RewardPtr rewardData, bool isMilestone) {
    model_ = std::move(rewardData);
    if (!model_) return;
    const LTEManager* events = Managers::Events();
    const auto event = events ? events->GetEvent(model_->EventID) : nullptr;
    // With no event found, type, rank and points stay 0, so the row is still drawn and its
    // requirements show as unmet.
    const int type = event ? event->Type : 0;
    int rank = event ? event->Rank : 0;
    int points = event ? event->Points : 0;
    if (type == kGuildSiege) {
        // Only the rank comes from the siege manager; the points stay those of the event.
        rank = SiegeRank();
    } else if (type == kGuildWar) {
        // The event needs no null check here: a missing one gives type 0, which never reaches this
        // branch. Without war data both values fall to 0.
        rank = event->GuildWarData ? event->GuildWarData->GuildRank : 0;
        points = event->GuildWarData ? event->GuildWarData->PersonalPoints : 0;
    }
    if (TitleText)
        TitleText->SetText(LocalizationUtil::LocalizeUI(isMilestone ? "Milestone" : "Tier") + " " +
                           std::to_string(model_->Tier));

    // A MinRank of 0 means the tier asks for no rank, and the whole rank block is hidden.
    const bool ranked = model_->MinRank > 0;
    SetActive(RankRequirement, ranked);
    if (ranked) {
        if (RankRequirementText) {
            RankRequirementText->SetText(eventviews::TierRankText(model_->MinRank, model_->MaxRank));
            // Rank 0 has to be ruled out first, as it would otherwise pass the comparison with any
            // MinRank.
            RankRequirementText->SetColor(rank > 0 && rank <= model_->MinRank ? kMet : kUnmet);
        }
        const bool guild = type == kGuildWar || type == kGuildSiege;
        // The guild badge and the event's rank icon exclude each other, and both states are set so
        // that a row can be filled again for another type.
        SetActive(RankRequirementBadge, guild);
        SetActive(RankRequirementBadgeFrame, guild);
        SetActive(RankRequirementIcon, !guild);
        if (guild && RankRequirementBadge) RankRequirementBadge->SetSpriteName(eventviews::PlayerGuildBadge());
        if (!guild && RankRequirementIcon)
            LoadOrDefault(*RankRequirementIcon, event ? event->RankAsset : std::nullopt, "EventRankIcon");
    }

    const bool scored = model_->MinPoints > 0;
    SetActive(PointsRequirement, scored);
    if (scored) {
        if (PointsRequirementText) {
            PointsRequirementText->SetText(std::to_string(model_->MinPoints));
            // Reaching the number exactly counts: with MinPoints 500, 500 points are white and 499
            // are red.
            PointsRequirementText->SetColor(points < model_->MinPoints ? kUnmet : kMet);
        }
        if (PointsRequirementIcon)
            LoadOrDefault(*PointsRequirementIcon, event ? event->PointsAsset : std::nullopt, "EventPointsIcon");
    }
}

void EventRewardTier::OnTap() {
    if (onTap_ && model_) onTap_(model_);
}

// The highlight has no flag of its own; it is read back from the frame's sprite name. The names
// here and in SetHighlighted must change together, and a row without a Frame never reports a
// highlight.
bool EventRewardTier::IsHighlighted() const {
    return Frame && Frame->spriteName() == "btn_green";
}

void EventRewardTier::SetHighlighted(bool highlighted) {
    if (Frame) Frame->SetSpriteName(highlighted ? "btn_green" : "btn_blue");
}

void EventRewardTier::SetSelected(bool selected) {
    SetActive(SelectedArrow, selected);
}

void EventRankDisplay::initialize(std::shared_ptr<const ServiceEventData> event) {
    model_ = std::move(event);
    if (!model_) return;
    const int type = model_->Type;
    if (type == kGuildWar || type == kGuildSiege) {
        if (BadgeIcon) {
            BadgeIcon->gameObject().SetActive(true);
            BadgeIcon->SetSpriteName(eventviews::PlayerGuildBadge());
        }
        SetActive(BadgeFrame, true);
        SetActive(IconAsset, false);
    } else if (type == kChallenge) {
        // Only a guild challenge shows the badge; a personal one shows neither badge nor icon,
        // just the number.
        const bool guildChallenge = model_->ChallengeData && model_->ChallengeData->IsGuildChallenge;
        SetActive(BadgeIcon, guildChallenge);
        SetActive(BadgeFrame, guildChallenge);
        const GuildManager* guilds = Managers::Guild();
        if (guildChallenge && BadgeIcon && guilds && guilds->PlayerHasGuild())
            BadgeIcon->SetSpriteName(eventviews::PlayerGuildBadge());
        SetActive(IconAsset, false);
    } else {
        SetActive(BadgeIcon, false);
        SetActive(BadgeFrame, false);
        SetActive(IconAsset, true);
        gameObject().SetActive(false);
        if (IconAsset && model_->RankAsset) {
            // The icon may finish loading after this component is gone, so the callback tests the
            // watch before it touches this.
            const engine::LifetimeWatch alive = Watch();
            IconAsset->LoadAsset(model_->RankAsset, [this, alive](engine::GameObject*) {
                if (alive.Alive()) gameObject().SetActive(true);
            });
        }
    }
    // Comes last because it also decides whether the object is visible, from the rank.
    UpdateRank();
}

// Looks the event up anew on each call, since model_ is the record handed to initialize and its
// standing may have aged. An event no longer found counts as rank 0.
void EventRankDisplay::UpdateRank() {
    if (!model_) return;
    const LTEManager* events = Managers::Events();
    int rank = 0;
    if (model_->Type == kGuildSiege) {
        rank = SiegeRank();
    } else if (model_->Type == kGuildWar) {
        // The war is found by EventID alone, while other events below are matched by CycleID too.
        const auto fresh = events ? events->GetEvent(model_->EventID) : nullptr;
        if (fresh && fresh->GuildWarData)
            rank = showMatchRank_ ? fresh->GuildWarData->GuildMatchRank : fresh->GuildWarData->GuildRank;
    } else {
        const auto fresh = events ? events->GetEvent(model_->EventID, model_->CycleID) : nullptr;
        rank = fresh ? fresh->Rank : 0;
    }
    // Rank 12 reads "#12"; 0 or less reads as the localized "N/A".
    if (RankText) RankText->SetText(rank <= 0 ? LocalizationUtil::LocalizeUI("N/A") : "#" + std::to_string(rank));
    // An unranked player still sees the display if the event has rankings; otherwise it is hidden.
    gameObject().SetActive(rank > 0 || model_->HasRankings);
    SetActive(MatchmakingLabel, showMatchRank_ && model_->Type == kGuildWar);
}

void EventRankDisplay::OnEnable() {
    // The flag keeps one listener per display, so OnDisable has exactly one to remove.
    if (listening_) return;
    listener_ = Messenger::AddListener<>("EVENTS_UPDATED", Watch(), [this] { UpdateRank(); });
    listening_ = true;
}

void EventRankDisplay::OnDisable() {
    if (!listening_) return;
    Messenger::RemoveListener("EVENTS_UPDATED", listener_);
    listening_ = false;
}
