/*
 * Fills a campaign's title frame with text and art, for a whole chapter or for one of its
 * missions. Init first records the layout's full size, then writes the text, and finally picks the
 * art in both cases. Only a chapter title resizes the frame: the fit narrows the layout from the
 * recorded size, then recentres and scales the parts in the middle. The recorded size must
 * therefore be taken before the first fit.
 */
#include "campaign/CampaignTitleFrame.h"

#include <algorithm>
#include <string>

#include "campaign/MissionManager.h"
#include "core/Managers.h"
#include "engine/TextMeasure.h"
#include "records/Campaign.h"
#include "records/ICardCatalog.h"

namespace {
// The named sprite when its art exists (in the sprite's collection, or by name), else the fallback.
void SetSpriteOr(engine::SpriteView& sprite, const std::string& name, const std::string& fallback) {
    // A sprite with a live collection looks for both names in that collection only, and the failed
    // first SetSprite triggers the fallback. Without one, the art is looked up by name before
    // anything is assigned.
    const engine::SpriteCollectionPtr& collection = sprite.collection();
    if (collection && !collection->IsDestroyed()) {
        if (!sprite.SetSprite(collection, name)) sprite.SetSprite(collection, fallback);
        return;
    }
    sprite.SetSpriteName(engine::SpriteView::FindArtByName(name) ? name : fallback);
}
}  // namespace

void CampaignTitleFrame::Capture() {
    // The flag keeps the first measurement. When Init runs before Start, the layout may already be
    // narrowed by the time Start calls this, and measuring again would take the narrowed size as
    // the maximum.
    if (captured_) return;
    captured_ = true;
    if (Panel) dimensions_ = Panel->dimensions();
    if (Layout) {
        maxWidth_ = engine::RightBound(*Layout);
        // The lower bound is negated to give a positive height, so a bound of -3 is kept as 3.
        maxHeight_ = -engine::LowerBound(*Layout);
    }
}

void CampaignTitleFrame::Init(const std::shared_ptr<const Quobbly::Data::Campaign>& campaign, int missionID) {
    Capture();
    // A null campaign leaves the text, art and campaign ID as they were; only the capture has
    // happened.
    if (!campaign) return;
    campaignID_ = campaign->ID;
    // The chapter number is the campaign's 1-based place within its own track. It stays 1 when
    // there is no mission manager or the track's list lacks the campaign.
    int chapter = 1;
    const MissionManager* missions = Managers::Mission();
    if (missions) {
        const auto campaigns = missions->GetCampaigns(campaign->Track);
        const auto it = std::find_if(campaigns.begin(), campaigns.end(),
                                     [&campaign](const auto& c) { return c && c->ID == campaign->ID; });
        if (it != campaigns.end()) chapter = static_cast<int>(it - campaigns.begin()) + 1;
    }
    if (missionID <= 0) {
        if (Title) Title->SetText(campaign->FullChapterName());
        FitToChapterTitle();
    } else if (Title) {
        const auto at = std::find(campaign->Missions.begin(), campaign->Missions.end(), missionID);
        // Missions are numbered from 1 by their place in the campaign: with missions 101, 102 and
        // 103 in the track's third campaign, mission 102 reads "3-2: " and then the opponent's
        // name. The name is empty when the mission cannot be looked up.
        const int number = static_cast<int>(at - campaign->Missions.begin()) + 1;
        const Quobbly::Data::Mission* mission = missions ? missions->GetMission(missionID) : nullptr;
        const std::string opponent = mission ? CardCatalog::getCardName(mission->CommanderID) : std::string();
        Title->SetText(std::to_string(chapter) + "-" + std::to_string(number) + ": " + opponent);
    }
    SetArt(campaign->FrameImage);
}

void CampaignTitleFrame::FitToChapterTitle() {
    if (!Title || !Layout) return;
    const std::vector<float> lines = engine::LineWidths(*Title);
    // Only the first two lines count towards the width; any further line is ignored.
    float longest = 0;
    for (std::size_t i = 0; i < lines.size() && i < 2; ++i) longest = std::max(longest, lines[i]);
    const engine::Label::Margin& margin = Title->margin();
    // The spare width is what the longest line leaves free inside the margins, and the frame gives
    // up just that much. With a maximum of 12, a title 10 wide, side margins of 0.5 and a longest
    // line of 4, the spare is 10 - 1 - 1 - 4 = 4 and the width becomes 8. Text that overflows
    // gives a negative spare, which counts as 0, and very short text stops at kMinWidth.
    const float spare = Title->rect().width - 2 * margin.left - 2 * margin.right - longest;
    const float width = std::max(maxWidth_ - std::max(spare, 0.0f), kMinWidth);
    const float height = lines.size() == 1 ? maxHeight_ - kOneLineLowering : maxHeight_;
    const float right = engine::RightBound(*Layout);
    const float lower = engine::LowerBound(*Layout);
    // The rectangle must be read before Reshape, since StretchMiddleParts works out its scale from
    // the old and new sizes.
    const engine::Rect before = Layout->rect();
    // The two x values are equal and opposite, so both sides take half of the change: a right
    // bound of 12 and a width of 8 give 2 and -2. On a layout still at its full height, the upper
    // y value is 0, or -0.4 for a single line.
    Layout->Reshape({(right - width) * 0.5f, 0}, {(width - right) * 0.5f, lower + height}, true);
    StretchMiddleParts(before);
}

void CampaignTitleFrame::StretchMiddleParts(const engine::Rect& before) {
    // The layout moves each child by the corner nearest to it, which suits the decorations at the
    // ends; the panel and the title stand in the middle and follow the layout's new middle, the
    // panel stretched with it.
    const engine::Rect after = Layout->rect();
    const engine::Vector2 middle{after.x + after.width / 2, after.y + after.height / 2};
    for (engine::Component* part : {static_cast<engine::Component*>(Panel.get()), static_cast<engine::Component*>(Title.get())}) {
        if (!part) continue;
        engine::Vector3 at = part->transform().localPosition();
        at.x = middle.x;
        at.y = middle.y;
        part->transform().SetLocalPosition(at);
    }
    // Centring above needs no old size, but the ratios below divide by it, so an empty old
    // rectangle ends the work here.
    if (!Panel || before.width <= 0 || before.height <= 0) return;
    const float sx = after.width / before.width, sy = after.height / before.height;
    const engine::Vector2 pixels = Panel->dimensions();
    // Pixel dimensions and size are scaled by the same ratios; a layout going from 12 to 8 wide
    // takes both to two thirds of their width.
    Panel->SetDimensions({pixels.x * sx, pixels.y * sy});
    const engine::Vector2 size = Panel->size();
    if (size.x > 0 && size.y > 0) Panel->SetSize({size.x * sx, size.y * sy});
}

void CampaignTitleFrame::SetArt(const std::string& frameImage) {
    const std::string prefix = "title_" + frameImage;
    const std::string fallback = std::string("title_") + kDefaultFrame;
    // Each part falls back on its own, so a campaign that lacks only its left decoration still
    // shows its own panel and right decoration.
    if (Panel) SetSpriteOr(*Panel, prefix + "_frame", fallback + "_frame");
    if (LeftDecoration) SetSpriteOr(*LeftDecoration, prefix + "_left_decor", fallback + "_left_decor");
    if (RightDecoration) SetSpriteOr(*RightDecoration, prefix + "_right_decor", fallback + "_right_decor");
}
