#pragma once
// The campaign map's horizontal pager: one campaign island a page, a recycled window of island views,
// titles, skies and backgrounds crossfading in two alternating layers while it moves, the arrows, and
// the unlock sequence that plays the news of the last battle (an unlock, a mastery rise).
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "engine/UiSpriteView.h"
#include "engine/Vector.h"

namespace Quobbly::Data {
class Campaign;
}
class CampaignTitleFrame;
class MapBackground;
class MapCampaignView;
class MapNodeView;

class MapScroller : public engine::Component {
  public:
    using CampaignPtr = std::shared_ptr<const Quobbly::Data::Campaign>;
    using NodeTap = std::function<void(int missionID, int campaignID)>;
    // Units a second a scroll moves, and its shortest length.
    static constexpr float kScrollSpeed = 25;
    static constexpr double kMinScrollSeconds = 0.1;
    static constexpr const char* kUnlockSound = "Map/quobbly_adventure_level_unlock";

    float CampaignWidth = 10;
    float TitleFrameOffsetY = 0.1f;
    // The moving strip of island views: the drag area's collider sits on it.
    engine::Handle<engine::GameObject> Container;
    engine::Handle<CampaignTitleFrame> OddTitleFrame;
    engine::Handle<engine::SpriteView> OddSky;
    engine::Handle<MapBackground> OddBackgroundContainer;
    engine::Handle<CampaignTitleFrame> EvenTitleFrame;
    engine::Handle<engine::SpriteView> EvenSky;
    engine::Handle<MapBackground> EvenBackgroundContainer;
    engine::Handle<engine::GameObject> PreviousButton;
    engine::Handle<engine::GameObject> NextButton;
    std::vector<engine::Handle<MapCampaignView>> CampaignViews;

    std::vector<CampaignPtr> Campaigns;
    int CurrentCampaignIndex = 0;
    int CurrentUnlockedCampaignIndex = 0;

    void Init(std::vector<CampaignPtr> campaigns, int currentCampaignID);
    void Refresh() { OnScrollEnd(-1); }
    void SetOnMapNodeTap(NodeTap tap) { onMapNodeTap_ = std::move(tap); }

    int CurrentCampaignID() const;
    MapCampaignView* CurrentCampaignView() const;
    MapCampaignView* PrevCampaignView() const;
    MapCampaignView* NextCampaignView() const;
    MapBackground* CurrentBackground() const;
    engine::SpriteView* CurrentSky() const;
    int oddIndex() const { return oddIndex_; }
    int evenIndex() const { return evenIndex_; }

    engine::Routine UnlockRoutine();
    // Clamped to the campaigns; the callback (may be none) runs once the page is laid out.
    engine::Routine ScrollToIndex(int index, std::function<void()> callback);
    void ScrollToNextCampaign(std::function<void()> callback);
    void ScrollToPreviousCampaign(std::function<void()> callback);
    engine::Routine ScrollLeft(std::function<void()> callback);
    engine::Routine ScrollRight(std::function<void()> callback);
    std::shared_ptr<engine::Tween> ScrollLeftTween();
    std::shared_ptr<engine::Tween> ScrollRightTween();
    engine::Routine ScrollToClosest(std::function<void()> callback);
    // Outside the campaigns: ignored.
    void GoToIndex(int index);
    // An id the track does not hold: ignored.
    void GoToCampaign(int campaignID);

    // The container's drag, when it has one, is bound to the three handlers below, along x only.
    void Start() override;
    void OnDragStart() {}
    // The drag moved the container: half a page of overscroll at each end.
    void OnDragMove();
    // A swipe (press minus current position, pixels; zero below the threshold) steps one page in its
    // direction, none settles on the closest page.
    void OnDragEnd(engine::Vector2 swipe);

    // The fractional page the container shows.
    float PagePosition() const;
    // The nearest page, halves to the even one.
    int ClosestIndex() const;
    // How long a scroll from the container's place to that page takes.
    double ScrollSeconds(int index) const;
    // The pending unlock targets a layout found.
    MapNodeView* pendingNode() const { return unlockNode_.get(); }
    MapNodeView* pendingMasteryNode() const { return masteryNode_.get(); }
    MapCampaignView* pendingIsland() const { return unlockIsland_.get(); }

    // Lays the window of pages out around the current index.
    void OnScrollEnd(int oldIndex);
    // Weights, title slides, sky and background alphas and depths from the container's place.
    void OnScrollUpdate();

  private:
    int Count() const { return static_cast<int>(Campaigns.size()); }
    MapCampaignView* ViewAt(int index) const;
    void RefreshLayers();
    void SetContainerX(float x);
    void SetTouch(bool on);

    NodeTap onMapNodeTap_;
    int oddIndex_ = -1;
    int evenIndex_ = -1;
    engine::Handle<MapNodeView> unlockNode_;
    engine::Handle<MapNodeView> masteryNode_;
    engine::Handle<MapCampaignView> unlockIsland_;
};
