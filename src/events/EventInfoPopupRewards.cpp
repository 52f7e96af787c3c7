// The details popup's rewards: the standing and placement, the overview summary, the Rewards tab
// with its tier and milestone lists and details, the rewards-only form and the information texts.
#include <algorithm>

#include "cardviews/MaxFusionPreviewPopup.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/VyxDebug.h"
#include "engine/HandleActive.h"
#include "engine/Log.h"
#include "engine/SpriteKinds.h"
#include "engine/UiButton.h"
#include "engine/UiPressFeedback.h"
#include "events/EventInfoPopup.h"
#include "events/EventRankViews.h"
#include "events/EventViewMath.h"
#include "events/LTEManager.h"
#include "guild/GuildSiegeManager.h"
#include "net/TimeManager.h"
#include "records/ServiceCardData.h"
#include "records/ServiceEventData.h"
#include "records/ServiceEventRewardData.h"
#include "records/ServiceGuildWarData.h"
#include "records/ServiceRewardData.h"
#include "records/ServiceSiegeStatusData.h"
#include "rewards/EventPointsDisplay.h"
#include "rewards/EventReward.h"
#include "ui/PopupManager.h"
#include "ui/UIProgressBar.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// The same size serves a row's frame, its tap area and its slot in the list, so changing it here
// keeps all three in step.
constexpr engine::Vector2 kTierSize{6.8f, 0.9f};
// Shared by a cell's icon, its button and its slot in a strip, so the tappable area matches the
// picture.
constexpr engine::Vector2 kCellSize{1.1f, 1.1f};

void ClearList(engine::LayoutContainer* list) {
    if (!list) return;
    // Inactive at once, gone at the frame's end: a rebuild in the same frame never counts them.
    for (engine::GameObject* child : list->gameObject().Children()) {
        child->SetActive(false);
        // Destruction waits for the end of the frame, so the loop can keep walking the children
        // while it marks them.
        engine::Destroy(child);
    }
    list->Clear();
}

// Creates a child object with a label at a position local to the parent. The returned reference
// belongs to the new object and lasts as long as it does.
engine::Label& Text(engine::GameObject& parent, const char* name, engine::Vector3 at) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    object.transform().SetLocalPosition(at);
    return object.AddComponent<engine::Label>();
}

// One tier row: title, rank and points requirements, frame and selection arrow.
EventRewardTier& MakeTierView(engine::GameObject& parent, bool twoRequirements) {
    // The flag only picks the object's name. Both requirement blocks are built either way, each
    // with its own label beneath it.
    engine::GameObject& row = engine::GameObject::Create(twoRequirements ? "RewardTier2" : "RewardTier1", &parent);
    auto& tier = row.AddComponent<EventRewardTier>();
    engine::GameObject& frame = engine::GameObject::Create("Frame", &row);
    tier.Frame = &frame.AddComponent<engine::SlicedSprite>();
    tier.Frame->SetSpriteName("btn_blue");
    tier.Frame->SetSize(kTierSize);
    tier.TitleText = &Text(row, "Title", {-2.4f, 0, 0});
    tier.RankRequirement = &engine::GameObject::Create("RankRequirement", &row);
    tier.RankRequirement->transform().SetLocalPosition({0.2f, 0, 0});
    tier.RankRequirementText = &Text(*tier.RankRequirement, "Text", {});
    tier.PointsRequirement = &engine::GameObject::Create("PointsRequirement", &row);
    tier.PointsRequirement->transform().SetLocalPosition({2.0f, 0, 0});
    tier.PointsRequirementText = &Text(*tier.PointsRequirement, "Text", {});
    tier.SelectedArrow = &engine::GameObject::Create("SelectedArrow", &row);
    tier.SelectedArrow->transform().SetLocalPosition({3.1f, 0, 0});
    tier.SelectedArrow->AddComponent<engine::SpriteView>("arrow_right").SetSize({0.4f, 0.4f});
    // The arrow starts hidden, since a new row is unselected until SelectTier marks it.
    tier.SelectedArrow->SetActive(false);
    auto& button = row.AddComponent<engine::Button>();
    button.SetSize(kTierSize);
    // The tier is passed as the listener's owner along with the lambda that captures it by
    // reference. Button and tier sit on the same row object, so they go away together.
    button.onClick.AddListener(tier, [&tier](engine::Vector2) { tier.OnTap(); });
    return tier;
}

// The reward parameter is unused. Everything shown comes from the description string that the
// caller worked out when it built the cell.
void ShowDescription(const std::shared_ptr<const ServiceEventRewardData>&, const std::string& description) {
    if (PopupManager* popups = Managers::Popup()) popups->Message(description, {}, {}, 4.0f, 0, 600, 208);
}

// Builds a throwaway card record holding just ID, level and foil, which is enough to open the
// preview for a card the player may not own. Without a popup manager or a loaded preview the tap
// does nothing.
void ShowCardPreview(int cardID, int level, int foil) {
    PopupManager* popups = Managers::Popup();
    auto* preview = popups ? popups->Load<MaxFusionPreviewPopup>() : nullptr;
    if (!preview) return;
    auto card = std::make_shared<ServiceCardData>();
    card->CardID = cardID;
    card->Level = level;
    card->FoilID = foil;
    preview->Init(std::move(card), nullptr);
    preview->Show();
}

}  // namespace

// Fills _rank and _points, which every later "earned" test and requirement text reads, so it has
// to run before placement and before the lists are built. The source depends on the event kind:
// war data, the siege manager, or the event record itself.
void EventInfoPopup::ComputeStanding() {
    const ServiceEventData& e = *eventData;
    if (_isGuildWar) {
        // A guild war mixes two scopes: the rank is the guild's, while the points are the player's
        // own. Missing war data gives 0 for both.
        _rank = e.GuildWarData ? e.GuildWarData->GuildRank : 0;
        _points = e.GuildWarData ? e.GuildWarData->PersonalPoints : 0;
    } else if (_isGuildSiege) {
        const GuildSiegeManager* sieges = Managers::GuildSiege();
        // Without a siege manager the rank becomes -1, unlike the 0 used for a war without data.
        _rank = sieges ? sieges->GetSiegeRank() : -1;
        const auto status = sieges ? sieges->SiegeStatus() : nullptr;
        _points = status ? status->Points : 0;
        const TimeManager* clock = Managers::GameTime();
        // A siege counts down to the end of its claim period, replacing the time left that
        // InitRewardTiersOnly derived from EndTime. SelectTier later reads this value to choose
        // its message.
        timeLeftInEvent = static_cast<float>(e.ClaimEndTime - (clock ? clock->seconds() : 0));
    } else {
        _rank = e.Rank;
        _points = e.Points;
    }
}

// Finds the reward the player holds now and the one just out of reach, for tiers and for
// milestones. Both searches walk from best to worst, remember the last unearned entry and stop at
// the first earned one.
void EventInfoPopup::DetermineTierAndMilestonePlacement() {
    // Sorting works on a copy of the list, so the event keeps its own order.
    // DisplayAppropriateRewardsPanel looks at the first entry of that original order.
    auto tiers = eventData->EventRewards;
    // Tier 1 is the best tier, so ascending order is best first. With tiers 1 to 4 where 3 and 4
    // are earned, the loop passes 1 and 2, then stops at 3: the current tier is 3 and the next is
    // 2.
    std::stable_sort(tiers.begin(), tiers.end(), [](const auto& a, const auto& b) { return a->Tier < b->Tier; });
    bool foundNextTier = false;
    for (const auto& tier : tiers) {
        if (!tier) continue;
        if (LTEManager::TierEarned(*tier, _rank, _points)) {
            _currentTier = tier;
            break;
        }
        // Overwritten on each unearned tier, so it ends up as the one directly above the earned
        // tier. If none is earned, it ends as the highest-numbered tier, the easiest first goal.
        _nextTier = tier;
        foundNextTier = true;
    }
    auto milestones = eventData->MilestoneRewards;
    // Milestones count the other way, with higher numbers being better, hence the descending
    // order. With 1 to 5 where 1 and 2 are earned, the loop passes 5, 4 and 3, then stops at 2:
    // current is 2, next is 3.
    std::stable_sort(milestones.begin(), milestones.end(), [](const auto& a, const auto& b) { return a->Tier > b->Tier; });
    bool foundNextMilestone = false;
    for (const auto& milestone : milestones) {
        if (!milestone) continue;
        if (LTEManager::TierEarned(*milestone, _rank, _points)) {
            _currentMilestone = milestone;
            break;
        }
        _nextMilestone = milestone;
        foundNextMilestone = true;
    }
    // When the best tier is already earned, next falls back to current. That equality is what the
    // summary later tests to title itself "Current" instead of "Next". A siege with an earned tier
    // is treated the same way, even if better tiers remain.
    if (!foundNextTier || (_isGuildSiege && _currentTier)) _nextTier = _currentTier;
    if (!foundNextMilestone) _nextMilestone = _currentMilestone;
}

// Recomputes everything that depends on the standing, in a fixed order: standing, placement,
// lists, then summary. The list builders use the placement to fill the summary strips, and the
// summary step decides which strip is visible.
void EventInfoPopup::UpdateTiersRanksMilestones() {
    if (!eventData) return;
    ComputeStanding();
    DetermineTierAndMilestonePlacement();
    // The rows are about to be rebuilt, so the old selection is dropped. SelectTier then won't try
    // to deselect a row that has been cleared away.
    _selectedTierOrMilestone = nullptr;
    if (_hasTierRewards) InitTiersTab();
    if (_hasMilestoneRewards) InitMilestonesTab();
    DisplayAppropriateRewardsPanel();
}

// Shows or hides the rank and points blocks and fills those that are shown. A null reward hides
// both, whatever the flags say, which is how callers blank the requirement.
void EventInfoPopup::ShowRequirement(Requirement& requirement, const RewardPtr& reward, bool rank, bool points) {
    SetActive(requirement.Rank, rank && reward);
    SetActive(requirement.Points, points && reward);
    if (rank && reward && requirement.RankText)
        requirement.RankText->SetText(eventviews::TierRankText(reward->MinRank, reward->MaxRank));
    if (points && reward) {
        if (requirement.PointsText)
            requirement.PointsText->SetText(std::to_string(_points) + "/" + std::to_string(reward->MinPoints));
        if (auto* bar = requirement.Points ? requirement.Points->GetComponent<UIProgressBar>() : nullptr) {
            bar->MinValue(0);
            // The maximum is kept at 1 or more so the bar has a real range even when no points are
            // required. The value is capped to the same figure: 750 points against 500 reads
            // "750/500" in the text while the bar stops at 500.
            bar->MaxValue(static_cast<float>(std::max(1, reward->MinPoints)));
            bar->Value(static_cast<float>(std::min(_points, std::max(1, reward->MinPoints))));
        }
    }
}

// Chooses what the overview summarises: a milestone, a tier, or nothing. It relies on placement
// having run, and on the tab builders having filled the strips it makes visible.
void EventInfoPopup::DisplayAppropriateRewardsPanel() {
    const auto& tiers = eventData->EventRewards;
    // Milestones win when there are no tiers, or when the next tier's number is no greater than
    // that of the first tier in the event's own order. If the first listed is tier 1, a player
    // whose next tier is 1 sees milestones, while one whose next tier is 2 sees tiers.
    const bool milestoneSummary =
        _hasMilestoneRewards && (!_hasTierRewards || (_nextTier && !tiers.empty() && tiers.front() &&
                                                      _nextTier->Tier <= tiers.front()->Tier));
    SetActive(SummaryTitle, true);
    if (milestoneSummary) {
        if (SummaryTitle)
            SummaryTitle->SetText(LocalizationUtil::LocalizeUI(_nextMilestone == _currentMilestone ? "Current Milestone"
                                                                                                   : "Next Milestone"));
        SetActive(SummaryMilestoneStrip, true);
        SetActive(SummaryTierStrip, false);
        ShowRequirement(SummaryRequirement, _nextMilestone, false, true);
        return;
    }
    if (_hasTierRewards) {
        // A siege summarises only the tier already earned, so this can be null there. Other events
        // show the next tier, which placement has already replaced with the current one when
        // nothing better is left.
        RewardPtr shown = _isGuildSiege ? _currentTier : _nextTier;
        std::string title = _isGuildSiege                  ? "Siege Victory Rewards"
                            : _nextTier == _currentTier ? "Current Tier Rewards"
                                                        : "Next Tier Rewards";
        if (SummaryTitle) SummaryTitle->SetText(LocalizationUtil::LocalizeUI(title));
        SetActive(SummaryTierStrip, true);
        SetActive(SummaryMilestoneStrip, false);
        if (!shown) {
            // A siege without an earned tier has nothing to summarise yet.
            SetActive(SummaryTierStrip, false);
            // Passing null hides both requirement blocks, so figures from an earlier update don't
            // linger beside the "No rewards yet" title.
            ShowRequirement(SummaryRequirement, nullptr, false, false);
            if (SummaryTitle)
                SummaryTitle->SetText(LocalizationUtil::LocalizeUI(title) + "\n" +
                                      LocalizationUtil::LocalizeUI("No rewards yet"));
            return;
        }
        if (_isGuildSiege) PopulateRewardsStrip(shown, SummaryTierStrip.get(), false);
        ShowRequirement(SummaryRequirement, shown, true, false);
        return;
    }
    SetActive(SummaryTitle, false);
    ShowRequirement(SummaryRequirement, nullptr, false, false);
}

// Rebuilds a strip with one tappable cell per reward part. The ordered form, used by the details
// panel, takes the sequence stored in the reward; the other, used by the overview strips, groups
// parts by type in the fixed order below.
void EventInfoPopup::PopulateRewardsStrip(const RewardPtr& reward, engine::LayoutContainer* strip, bool ordered) {
    // Clearing comes before the check on the reward, so a null reward leaves an empty strip and
    // not the previous one's cells.
    ClearList(strip);
    if (!strip || !reward) return;
    std::vector<ServiceEventRewardData::RewardOrder> parts;
    if (ordered) {
        // A reward without a stored order gives no parts here, and the strip stays empty.
        if (reward->Ordered) parts = *reward->Ordered;
    } else {
        for (std::size_t i = 0; i < reward->Foils.size(); ++i)
            parts.push_back({EventRewardType::Foil, static_cast<int>(i)});
        for (std::size_t i = 0; i < reward->Cards.size(); ++i)
            parts.push_back({EventRewardType::Card, static_cast<int>(i)});
        for (std::size_t i = 0; i < reward->Packs.size(); ++i)
            parts.push_back({EventRewardType::Pack, static_cast<int>(i)});
        // Currencies are single amounts, so each gets one cell with index 0 and is left out when
        // the amount is zero. Lists such as cards and packs get one cell per element.
        if (reward->LeaderXP > 0) parts.push_back({EventRewardType::LeaderToken, 0});
        if (reward->SoftCurrency > 0) parts.push_back({EventRewardType::Coins, 0});
        if (reward->HardCurrency > 0) parts.push_back({EventRewardType::Gems, 0});
        if (reward->SalvagePoints > 0) parts.push_back({EventRewardType::Salvage, 0});
        for (std::size_t i = 0; i < reward->Items.size(); ++i)
            parts.push_back({EventRewardType::Item, static_cast<int>(i)});
    }
    for (const auto& part : parts) {
        engine::GameObject& object = engine::GameObject::Create("Reward", &strip->gameObject());
        auto& cell = object.AddComponent<EventReward>();
        engine::GameObject& icon = engine::GameObject::Create("Icon", &object);
        cell.Icon = &icon.AddComponent<engine::SpriteView>();
        cell.Icon->SetSize(kCellSize);
        cell.Text = &Text(object, "Text", {0, -0.45f, 0});
        cell.TapFeedback = &object.AddComponent<engine::PressFeedback>();
        // Feedback is switched off before init runs on the cell.
        cell.TapFeedback->SetEnabled(false);
        cell.init(reward, part.Type, part.Index);
        // Cards open a preview in both forms, but a foil does so only in the ordered form. In the
        // overview strips a tapped foil shows its description text.
        const bool card = part.Type == EventRewardType::Card || (ordered && part.Type == EventRewardType::Foil);
        const auto& list = part.Type == EventRewardType::Foil ? reward->Foils : reward->Cards;
        // The index is checked against the list it points into, so a stored order that refers past
        // the end yields no unit. The tap then falls back to the description.
        const auto unit = card && part.Index >= 0 && static_cast<std::size_t>(part.Index) < list.size()
                              ? list[static_cast<std::size_t>(part.Index)]
                              : nullptr;
        // Read after init, which gives the cell its reward, and copied into the tap handler so the
        // text is fixed at build time.
        const std::string description = cell.description();
        const bool keepFoil = ordered;
        cell.SetOnTap([unit, description, keepFoil](const std::shared_ptr<const ServiceEventRewardData>& model) {
            // Overview strips preview the card with foil 0, while the details strip passes on the
            // unit's own foil.
            if (unit)
                ShowCardPreview(unit->ID, unit->Level, keepFoil ? unit->FoilID : 0);
            else
                ShowDescription(model, description);
        });
        object.AddComponent<engine::Button>().SetSize(kCellSize);
        object.GetComponent<engine::Button>()->onClick.AddListener(cell, [&cell](engine::Vector2) { cell.OnTap(); });
        strip->AddFixedSize(object, kCellSize);
    }
    strip->Refresh();
    // The scroll area is looked up on the strip's direct parent. Its length is set after Refresh
    // has laid out the new cells, and the view returns to the start so a short strip isn't left
    // scrolled out of sight.
    if (auto* scroller = strip->gameObject().parent() ? strip->gameObject().parent()->GetComponent<engine::ScrollArea>()
                                                      : nullptr) {
        scroller->SetContentLength(strip->innerWidth());
        scroller->ScrollToStart();
    }
}

// Fills the overview's tier strip and rebuilds the tier list. It also records which tier
// ShowRewardsTab should select, but selects nothing itself.
void EventInfoPopup::InitTiersTab() {
    PopulateRewardsStrip(_nextTier, SummaryTierStrip.get(), false);
    auto tiers = eventData->EventRewards;
    std::stable_sort(tiers.begin(), tiers.end(), [](const auto& a, const auto& b) { return a->Tier < b->Tier; });
    int cap = 1;
    // Zero stands for "nothing earned yet", which works as a marker only because real tiers are
    // numbered from 1.
    int lowestEarned = 0;
    for (const auto& tier : tiers) {
        if (!tier) continue;
        cap = std::max(cap, tier->Tier);
        if (LTEManager::TierEarned(*tier, _rank, _points) && (lowestEarned == 0 || tier->Tier < lowestEarned))
            lowestEarned = tier->Tier;
    }
    // The best earned tier is preselected, or the last tier if none is earned. With tiers 1 to 4
    // where 3 and 4 are earned this gives 3; with none earned it gives 4.
    _selectedTierIndex = lowestEarned == 0 ? cap : std::min(lowestEarned, cap);
    ClearList(TierList.get());
    // The strip and the selected index are already set by now, so a layout without this list still
    // keeps them up to date.
    if (!TierList) return;
    bool highlighted = false;
    for (const auto& tier : tiers) {
        if (!tier) continue;
        EventRewardTier& view = MakeTierView(TierList->gameObject(), tier->MinRank > 0 && tier->MinPoints > 0);
        view.init(tier, false);
        const bool earned = LTEManager::TierEarned(*tier, _rank, _points);
        // Only the first earned row is highlighted. Rows run best first, so that is the tier the
        // player stands in; easier tiers below it also count as earned but stay plain.
        view.SetHighlighted(earned && !highlighted);
        highlighted = highlighted || earned;
        // The handler holds a raw pointer to the popup, so it also carries a lifetime watch and
        // checks it before calling in. The row pointer needs no watch, since the handler is set on
        // that same row.
        const engine::LifetimeWatch alive = Watch();
        EventRewardTier* self = &view;
        view.SetOnTap([this, alive, self](const RewardPtr&) {
            if (alive.Alive()) SelectTier(self);
        });
        TierList->AddFixedSize(view.gameObject(), kTierSize);
    }
    TierList->Refresh();
    // The content height is only right once Refresh has placed the rows, so this comes last.
    if (TierScroller) TierScroller->SetContentLength(TierList->innerHeight());
}

// The milestone counterpart of InitTiersTab. Rows keep the event's own order here, since no
// sorting is done.
void EventInfoPopup::InitMilestonesTab() {
    PopulateRewardsStrip(_nextMilestone, SummaryMilestoneStrip.get(), false);
    // The highest earned milestone is selected, starting from 1 so that a player without any lands
    // on the first. With 1, 2 and 3 earned the result is 3.
    int selected = 1;
    for (const auto& milestone : eventData->MilestoneRewards)
        if (milestone && LTEManager::TierEarned(*milestone, _rank, _points)) selected = std::max(selected, milestone->Tier);
    _selectedMilestoneIndex = selected;
    ClearList(MilestoneList.get());
    if (!MilestoneList) return;
    for (const auto& milestone : eventData->MilestoneRewards) {
        if (!milestone) continue;
        EventRewardTier& view =
            MakeTierView(MilestoneList->gameObject(), milestone->MinRank > 0 && milestone->MinPoints > 0);
        view.init(milestone, true);
        // Each earned milestone is highlighted, unlike tiers, because milestones add up while only
        // one tier applies.
        view.SetHighlighted(LTEManager::TierEarned(*milestone, _rank, _points));
        const engine::LifetimeWatch alive = Watch();
        EventRewardTier* self = &view;
        view.SetOnTap([this, alive, self](const RewardPtr&) {
            if (alive.Alive()) SelectTier(self);
        });
        MilestoneList->AddFixedSize(view.gameObject(), kTierSize);
    }
    MilestoneList->Refresh();
    if (MilestoneScroller) MilestoneScroller->SetContentLength(MilestoneList->innerHeight());
}

// Collects the live tier rows. Rows cleared earlier in the same frame are still children but
// inactive, so the activeSelf test is what keeps them out.
std::vector<EventRewardTier*> EventInfoPopup::TierViews() const {
    std::vector<EventRewardTier*> views;
    if (TierList)
        for (engine::GameObject* child : TierList->gameObject().Children())
            if (auto* view = child->GetComponent<EventRewardTier>(); view && child->activeSelf()) views.push_back(view);
    return views;
}

std::vector<EventRewardTier*> EventInfoPopup::MilestoneViews() const {
    std::vector<EventRewardTier*> views;
    if (MilestoneList)
        for (engine::GameObject* child : MilestoneList->gameObject().Children())
            if (auto* view = child->GetComponent<EventRewardTier>(); view && child->activeSelf()) views.push_back(view);
    return views;
}

void EventInfoPopup::SelectTier(EventRewardTier* tier) {
    // Selecting the selected row again is a no-op, so repeated taps don't rebuild the details
    // strip or reset its scroll position.
    if (!tier || tier == _selectedTierOrMilestone.get()) return;
    if (_selectedTierOrMilestone) _selectedTierOrMilestone->SetSelected(false);
    tier->SetSelected(true);
    _selectedTierOrMilestone = tier;
    SetActive(RewardDetails, true);
    if (RewardDetailsTitle && tier->TitleText)
        RewardDetailsTitle->SetText(tier->TitleText->text() + " " + LocalizationUtil::LocalizeUI("Rewards"));
    std::string message;
    // Only a highlighted row gets a message; for others the text is set to empty, which also wipes
    // the previous row's message. The sub-tab decides between milestone and tier wording, so it
    // must be chosen before this runs.
    if (tier->IsHighlighted()) {
        if (CurrentRewardsSubTab() == RewardsSubTabs::MILESTONES)
            message = LocalizationUtil::LocalizeUI("Milestone Rewards Claimed!");
        else if (timeLeftInEvent > 0)
            message = LocalizationUtil::LocalizeUI("Claim Rewards When the Event Ends!");
        else
            message = LocalizationUtil::LocalizeUI(eventData->HasClaimed ? "Event Rewards Claimed!"
                                                                         : "Rewards will be given out soon!");
    }
    if (RewardDetailsMessage) RewardDetailsMessage->SetText(message);
    const RewardPtr& reward = tier->model();
    const bool rank = reward && reward->MinRank > 0;
    const bool points = reward && reward->MinPoints > 0;
    ShowRequirement(DetailsRequirement, reward, rank, points);
    // Two requirements sit side by side, at -2.2 and 0.25. A lone one moves near the middle, at
    // -0.7 for rank or -0.85 for points.
    const float rankX = rank && points ? -2.2f : -0.7f;
    const float pointsX = rank && points ? 0.25f : -0.85f;
    auto place = [](engine::GameObject* object, const engine::GameObject* overview, float x) {
        if (!object) return;
        // The height follows the matching block in the overview, shifted down by a fixed offset.
        // It is computed from that block and not from the object's own position, so repeated
        // selections don't make it drift.
        const float y = overview ? overview->transform().localPosition().y - REQUIREMENT_OBJECT_OFFSET
                                 : object->transform().localPosition().y;
        object->transform().SetLocalPosition({x, y, object->transform().localPosition().z});
    };
    place(DetailsRequirement.Rank.get(), SummaryRequirement.Rank.get(), rankX);
    place(DetailsRequirement.Points.get(), SummaryRequirement.Points.get(), pointsX);
    PopulateRewardsStrip(reward, RewardDetailsStrip.get(), true);
}

// Finds the active row whose reward has the given tier number, optionally selects it, and scrolls
// to it. Only the first match is used, and without a match nothing changes.
void EventInfoPopup::ScrollTo(engine::LayoutContainer* list, engine::ScrollArea* scroller, int tier, bool selectTier) {
    if (!list) return;
    for (engine::GameObject* child : list->gameObject().Children()) {
        auto* view = child->GetComponent<EventRewardTier>();
        if (!view || !child->activeSelf() || !view->model() || view->model()->Tier != tier) continue;
        if (selectTier) SelectTier(view);
        if (scroller) {
            const float visible = scroller->size().y;
            const float upper = std::max(0.0f, scroller->contentLength() - visible);
            // Rows lie at negative y going down, so the sign is flipped to get a distance from the
            // top. The upper bound keeps the last page full: with content 9 high and 5 visible, a
            // row 6 down after the margin scrolls to 4.
            const float offset =
                std::clamp(-child->transform().localPosition().y - list->marginY, 0.0f, upper);
            if (offset > 0) scroller->ScrollTo(offset);
        }
        return;
    }
}

void EventInfoPopup::ScrollToRewardTier(int tier, bool selectTier) {
    ScrollTo(TierList.get(), TierScroller.get(), tier, selectTier);
}

void EventInfoPopup::ScrollToMilestoneTier(int tier, bool selectTier) {
    ScrollTo(MilestoneList.get(), MilestoneScroller.get(), tier, selectTier);
}

// Opens the Rewards tab on the sub-tab in use and selects the row that the tab builders recorded.
// The lists must therefore have been built by UpdateTiersRanksMilestones first.
void EventInfoPopup::ShowRewardsTab() {
    if (!eventData) return;
    ResetTabs();
    SetActive(TabPanels[static_cast<int>(PopupTabs::Rewards)], true);
    if (TopPanel) {
        engine::Vector3 at = TopPanel->transform().localPosition();
        TopPanel->transform().SetLocalPosition({at.x, TOP_PANEL_LOWER_Y, at.z});
    }
    if (_isGuildSiege) SetActive(PointsDisplay, false);
    if (CurrentRewardsSubTab() == RewardsSubTabs::MILESTONES) {
        SetActive(MilestonesPanel, true);
        SetActive(TiersPanel, false);
        // The panel is activated before its row is selected and scrolled to, and the other panel
        // is hidden, so the two lists don't overlap.
        ScrollToMilestoneTier(_selectedMilestoneIndex, true);
    } else {
        SetActive(TiersPanel, true);
        SetActive(MilestonesPanel, false);
        ScrollToRewardTier(_selectedTierIndex, true);
    }
    SetActive(RewardDetails, true);
    if (RankDisplay) RankDisplay->SetShowMatchRank(false);
}

// Opens the popup with just its Rewards tab. The flags, time left, classification and tab choices
// are set first because the update and the tab display at the end read them. A null event logs a
// warning and returns the popup with no content set up.
EventInfoPopup& EventInfoPopup::InitRewardTiersOnly(EventPtr event) {
    Popup::Init();
    eventData = std::move(event);
    if (!eventData) {
        SLog::Manager::Warn("EventInfoPopup | rewards opened without an event");
        return *this;
    }
    _hasTierRewards = !eventData->EventRewards.empty();
    _hasMilestoneRewards = !eventData->MilestoneRewards.empty();
    VyxDebug::Assert(_hasTierRewards || _hasMilestoneRewards,
                     "Tried to initialize the rewards-only event popup, and there are no rewards.");
    const TimeManager* clock = Managers::GameTime();
    timeLeftInEvent = static_cast<float>(eventData->EndTime - (clock ? clock->seconds() : 0));
    Classify();
    _updateChallengeLevel = false;
    for (int tab = 0; tab < 4; ++tab) SetActive(TabButtons[tab], false);
    SetActive(TabButtons[4], _hasTierRewards || _hasMilestoneRewards);
    // With the first four tabs hidden, the Rewards button takes the first one's place so that no
    // gap shows.
    if (TabButtons[4] && TabButtons[0])
        TabButtons[4]->transform().SetLocalPosition(TabButtons[0]->transform().localPosition());
    SetActive(RewardDetails, false);
    SetEventDetails(true);
    if (Tabs) Tabs->Select(static_cast<int>(PopupTabs::Rewards), false);
    if (RewardsSubTabGroup) {
        // The sub-tab switch is shown only when there are both kinds to switch between. Tiers come
        // first when present; otherwise milestones are selected.
        SetActive(RewardsSubTabGroup, _hasTierRewards && _hasMilestoneRewards);
        RewardsSubTabGroup->Select(
            static_cast<int>(_hasTierRewards ? RewardsSubTabs::TIERS : RewardsSubTabs::MILESTONES), false);
    }
    UpdateTiersRanksMilestones();
    ShowRewardsTab();
    return *this;
}

// Picks the help text by event type and, outside sieges, by the open tab or sub-tab, then shows it
// through the popup manager.
void EventInfoPopup::OnInfoTap() {
    if (!eventData) return;
    const PopupTabs tab = CurrentTab();
    struct Text {
        const char* text;
        const char* key;
    };
    static constexpr Text kSiege{"Earn the highest ranking with your guild to unlock the best rewards! Once your "
                                 "rankings turn white, it means you’re eligible for that reward tier if you win!",
                                 "Guild Siege Info Message"};
    static constexpr Text kMilestone{"Earn extra rewards along the way just for competing in the Rumble. For each "
                                     "tier you unlock, you’ll be rewarded with a new set of prizes.",
                                     "Guild Milestone Info Message"};
    static constexpr Text kGuildReward{
        "Earn the most points and the highest ranking with your guild to unlock the best rewards at the end of the "
        "event! Once your rankings turn white, it means you’re eligible for that reward tier, but make sure to keep "
        "your Guild placements as!",
        "Guild Reward Info Message"};
    static constexpr Text kPrize{"Use your event currency to trade for great prizes and special packs!",
                                 "Challenge Prize Info Message"};
    static constexpr Text kReward{"Earn special rewards depending on your Rank in this challenge. Make sure to keep "
                                  "fighting to keep your rank high!",
                                  "Challenge Reward Info Message"};
    const Text* shown = nullptr;
    // A siege uses one text on all tabs, so its type is tested before the tab is looked at.
    if (eventData->Type == ServiceEventData::EVENT_TYPE_GUILD_SIEGE) {
        shown = &kSiege;
    } else if (eventData->Type == ServiceEventData::EVENT_TYPE_GUILD_WAR) {
        shown = tab == PopupTabs::Rewards    ? &kSiege
                : tab == PopupTabs::Rankings ? &kMilestone
                : tab == PopupTabs::Overview ? &kGuildReward
                                             : nullptr;
    } else if (tab == PopupTabs::Rewards) {
        shown = CurrentRewardsSubTab() == RewardsSubTabs::MILESTONES ? &kPrize : &kReward;
    }
    const std::string text = shown ? LocalizationUtil::LocalizeMessage(shown->text, shown->key) : std::string();
    if (PopupManager* popups = Managers::Popup()) popups->Message(text, {}, {}, 0.0f, 0, 600, 208);
}
