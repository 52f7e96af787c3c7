/*
 * Derives the display texts and sprite names of a campaign from its record. Texts go through
 * localisation, the names with keys built from the campaign's id, while art names get a lower-case
 * first letter and a bundle chosen by fallback.
 */
#include "records/Campaign.h"

#include <cctype>

#include "core/LocalizationUtil.h"
#include "core/SLog.h"
#include "core/StringFormat.h"
#include "records/ICampaignCatalog.h"

using Quobbly::Utils::LocalizationUtil;

namespace Quobbly::Data {

namespace {
std::string LowerFirst(std::string text) {
    // The cast matters: tolower is undefined for a negative char, which a non-ASCII byte can be.
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}
}  // namespace

std::string Campaign::Name() const {
    return LocalizationUtil::getLocalizedString("Strings/campaign_" + std::to_string(ID) + "_name", _name);
}

std::string Campaign::LocationName() const {
    return LocalizationUtil::getLocalizedString("Strings/campaign_" + std::to_string(ID) + "_location",
                                                _location);
}

std::string Campaign::FullChapterName() const {
    // The place among the track's campaigns in ascending id order: one more than the lower ids.
    int place = 1;
    if (const ICampaignCatalog* catalog = ICampaignCatalog::Current()) {
        for (const auto& campaign : catalog->Campaigns()) {
            // Counting lower ids makes the order of the list irrelevant: with ids 12, 4 and 9 on
            // one track, campaign 9 gets place 2. Without a catalogue the place stays 1.
            if (campaign && campaign->Track == Track && campaign->ID < ID) ++place;
        }
    } else {
        _Log<SLog::Data>::Warn("No campaign list for the chapter name of campaign " + std::to_string(ID));
    }
    return StringFormat::Format(LocalizationUtil::LocalizeUI("FullChapterName"), place, Name());
}

SpriteData Campaign::Thumbnail() const {
    const int bundle = TerrainBundleID != 0 ? TerrainBundleID : BundleID;
    if (TerrainImage.empty()) {
        _Log<SLog::Data>::Warn("Campaign " + std::to_string(ID) + " has no terrain name");
        return SpriteData(std::nullopt, bundle);
    }
    return SpriteData(LowerFirst(TerrainImage) + "_icon", bundle);
}

SpriteData Campaign::SkySprite() const {
    // "default" takes bundle 0 even when SkyBundleID is set. Otherwise "Dawn" with SkyBundleID 0
    // and BundleID 12 gives "sky_dawn" in bundle 12.
    const int bundle = SkyImage == "default" ? 0 : (SkyBundleID != 0 ? SkyBundleID : BundleID);
    if (SkyImage.empty()) {
        _Log<SLog::Data>::Warn("Campaign " + std::to_string(ID) + " has no sky name");
        return SpriteData(std::nullopt, bundle);
    }
    return SpriteData("sky_" + LowerFirst(SkyImage), bundle);
}

}  // namespace Quobbly::Data
