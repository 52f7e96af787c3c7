/*
 * Declares two popups that share a pattern: Init takes the event and may be called again for
 * another one, and the Show and Update overrides do the timed work. The scoring side is a small
 * chain in which the popup turns the event's actions into row data, the list makes a row for each,
 * and a tapped row reports back through an event that the popup turns into navigation. The handles
 * are optional, and the code tests each before use.
 */
#pragma once
// Two informational popups about one event: the cards its battleground effects favour, and, for
// an economy challenge, the actions that earn its points.
#include <memory>
#include <string>
#include <vector>

#include "battle/BoardBadges.h"
#include "cardviews/RecycleCardScroller.h"
#include "engine/DisplayList.h"
#include "engine/Handle.h"
#include "engine/SpriteKinds.h"
#include "engine/UiButton.h"
#include "engine/UiEvent.h"
#include "engine/UiLabel.h"
#include "events/EventRankViews.h"
#include "records/ServiceCallToActionData.h"
#include "rewards/EventPointsDisplay.h"
#include "ui/Popup.h"

class ServiceEventData;

// Holds the event and its sorted cards from Init on. The tap callback captures this popup, so
// OnHide has to take it off the scroller again.
class EventCardsPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/EventCardsPopup";

    engine::Handle<engine::SlicedSprite> TitleBackground;
    engine::Handle<engine::Label> PopupTitleLabel;
    engine::Handle<RecycleCardScroller> scroller;
    engine::Handle<BattlegroundEffectStripView> currentBGEs;
    engine::Handle<engine::Label> eventName;
    engine::Handle<engine::Label> description;
    engine::Handle<engine::Label> timer;

    using Popup::Init;
    // Hides the base Init by name, which is why the using declaration above brings it back. A null
    // event empties the card list and ends there.
    EventCardsPopup& Init(std::shared_ptr<ServiceEventData> event);
    void OnCardClick(engine::Button& card);
    const std::shared_ptr<ServiceEventData>& Event() const { return event_; }
    // The cards as listed.
    const RecycleCardScroller::CardList& Cards() const { return cards_; }

    void OnShow() override;
    void OnHide() override;
    void Update() override;

    static void RegisterTemplate();

  private:
    std::shared_ptr<ServiceEventData> event_;
    // Filled and sorted by Init, then passed to the scroller there and once more in OnShow.
    RecycleCardScroller::CardList cards_;
    // Identifies the tap callback on the scroller; -1 while none is registered.
    int clickToken_ = -1;
};

// What one row shows: the action itself and the icon for its points.
struct ScoringData {
    ServiceEconomyScoringActionData serviceData;
    // A copy of the event's PointsAsset, so all rows carry the same icon. When empty, the row
    // loads none.
    std::optional<ServiceAssetPrefabData> iconPrefab;
};

// One scoring action: its name, "+" points, score and the event's points icon; a tap reports its
// link and subtype.
class ScoringEntry : public engine::Component {
  public:
    engine::Handle<engine::Label> NameText;
    engine::Handle<engine::Label> PointsText;
    engine::Handle<engine::Label> ScoreText;
    engine::Handle<AssetPrefab> Icon;
    // Carries link and subtype, in that order, to whoever listens; the row itself does not
    // navigate.
    engine::UiEvent<int, int> EntryClicked;

    void Populate(const ScoringData& data);
    void OnTap() { EntryClicked.Invoke(data_.serviceData.Link, data_.serviceData.SubType); }
    const ScoringData& data() const { return data_; }

  private:
    // The row's own copy, so a tap does not depend on the popup's list, which is cleared and
    // rebuilt on each show.
    ScoringData data_;
};

class ScoringList : public engine::DisplayList<ScoringData> {};

// Init merely stores the event and wires the list; rows, displays and remaining time are set in
// OnShow, so they are as fresh as the last show.
class ScoringPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/ScoringPopup";

    engine::Handle<engine::Label> textTitle;
    engine::Handle<EventRankDisplay> rankDisplay;
    engine::Handle<engine::Label> timeRemainingText;
    engine::Handle<EventPointsDisplay> pointsDisplay;
    engine::Handle<ScoringList> scoringList;

    using Popup::Init;
    virtual ScoringPopup& Init(std::shared_ptr<ServiceEventData> event);
    // Follows the row's deep link from the element "scoring_popup".
    void HandleAction(int link, int subtype);
    // Empty between Init and OnShow.
    const std::vector<ScoringData>& scoringDataList() const { return scoringDataList_; }
    float timeLeftInEvent() const { return timeLeftInEvent_; }

    void OnShow() override;
    void Update() override;

    static void RegisterTemplate();

  private:
    void DrawTime();

    std::shared_ptr<ServiceEventData> event_;
    std::vector<ScoringData> scoringDataList_;
    // Seconds left, counted down by frame time after OnShow has read the clock. At 0 or below,
    // Update no longer touches it.
    float timeLeftInEvent_ = 0;
};
