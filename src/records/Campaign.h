#pragma once
// The static definition of a campaign chapter ("campaign_data"): its missions in play order, map
// art and track. A plain record read by the general serializer.
#include <optional>
#include <string>
#include <vector>

#include "net/JsonConverter.h"
#include "records/SpriteData.h"

namespace Quobbly::Data {

class Campaign {
  public:
    int ID = 0;
    std::vector<int> Missions;
    int CampaignReq = 0;
    int BoardID = 0;
    std::string TerrainImage;
    // 0: BundleID.
    int TerrainBundleID = 0;
    std::string FrameImage;
    std::string BackgroundImage;
    int BackgroundBundleID = 0;
    // "default": the built-in sky.
    std::string SkyImage;
    int BundleID = 0;
    // 0: BundleID.
    int SkyBundleID = 0;
    // None: the classic track.
    std::optional<std::string> Track;
    // 0 or less: none.
    int StoreItemID = 0;

    std::string Name() const;
    std::string LocationName() const;
    // The localised "FullChapterName" with the campaign's 1-based place among its track's campaigns
    // (ascending ids, from the mission manager) and its name.
    std::string FullChapterName() const;
    // "<terrain>_icon", first letter lower-cased. An empty terrain name gives a sprite that names
    // nothing (logged).
    SpriteData Thumbnail() const;
    // "sky_<sky>", first letter lower-cased; bundle 0 for "default". An empty sky name gives a
    // sprite that names nothing (logged).
    SpriteData SkySprite() const;

    QUOBBLY_JSON_FIELDS(Campaign, (ID, "id"), (Missions, "missions"), (CampaignReq, "campaign_req"),
                        (BoardID, "board_id"), (TerrainImage, "terrain"),
                        (TerrainBundleID, "terrain_asset_bundle"), (FrameImage, "frame"),
                        (BackgroundImage, "background"), (BackgroundBundleID, "background_asset_bundle"),
                        (SkyImage, "sky"), (BundleID, "asset_bundle"), (SkyBundleID, "sky_asset_bundle"),
                        (Track, "track"), (_name, "name"), (_location, "location"),
                        (StoreItemID, "store_item"))

  private:
    std::string _name;
    std::string _location;
};

}  // namespace Quobbly::Data
