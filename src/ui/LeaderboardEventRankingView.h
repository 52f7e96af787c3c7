#pragma once
// A row of the profile's rankings: one event with the player's rank and points in it.
#include "assets/AssetPrefab.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"

class ServiceEventData;

class LeaderboardEventRankingView : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/Profile/LeaderboardEventRankingView";

    engine::Handle<engine::Label> RankText;
    engine::Handle<engine::Label> EventNameText;
    engine::Handle<engine::Label> PointsText;
    engine::Handle<AssetPrefab> PointsAsset;

    // "#rank", or "N/A" at 0 or below; the event's name by its key, else its own name.
    void Populate(const ServiceEventData& event);

    static void RegisterTemplate();
};
