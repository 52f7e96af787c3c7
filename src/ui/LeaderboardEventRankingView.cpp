/*
 * Fills one ranking row from an event's data and registers the template for such rows. The
 * template builder sets the handles that Populate writes through; Populate tests each handle, so a
 * layout may lack some of the parts.
 */
#include "ui/LeaderboardEventRankingView.h"

#include <string>

#include "core/LocalizationUtil.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "records/ServiceEventData.h"
#include "ui/home/TemplateParts.h"

using Quobbly::Utils::LocalizationUtil;

void LeaderboardEventRankingView::Populate(const ServiceEventData& event) {
    if (RankText)
        RankText->SetText(event.Rank > 0 ? "#" + std::to_string(event.Rank) : LocalizationUtil::LocalizeUI("N/A"));
    if (EventNameText) {
        // Event 12 is looked up as "Strings/event_12_name", with the event's own name passed as
        // the fallback text.
        const std::string key = "event_" + std::to_string(event.EventID) + "_name";
        EventNameText->SetText(LocalizationUtil::getLocalizedString("Strings/" + key, event.Name()));
    }
    if (PointsText) PointsText->SetText(std::to_string(event.Points));
    // An event without a points asset starts no load and leaves the icon as it is.
    if (PointsAsset && event.PointsAsset)
        PointsAsset->LoadAsset(event.PointsAsset, std::string(AssetPrefab::DefaultPrefix),
                               std::string(AssetPrefab::DefaultLoadingPath));
}

void LeaderboardEventRankingView::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, [](engine::GameObject& root) {
        auto& row = root.AddComponent<LeaderboardEventRankingView>();
        engine::Sliced(root.AddComponent<engine::SpriteView>("btn_blue")).SetSize({6.0f, 0.7f});
        // The labels get their positions here; their contents come from Populate.
        row.RankText = &templateparts::Text(root, "Rank", {}, {-2.5f, 0, 0});
        row.EventNameText = &templateparts::Text(root, "EventName", {}, {-0.4f, 0, 0});
        row.PointsText = &templateparts::Text(root, "Points", {}, {2.0f, 0, 0});
        row.PointsAsset = &templateparts::Child("PointsIcon", root, {2.7f, 0, 0}).AddComponent<AssetPrefab>();
    });
}
