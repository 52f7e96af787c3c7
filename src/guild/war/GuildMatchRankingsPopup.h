#pragma once
// The members' ranking of one guild of the current rumble or siege match: a blue panel sliding
// in from the left for the player's guild, a red one from the right for the rival, with the
// guild's badge, the ranking's name and note and one row per ranked member. The tab that opened it
// hides while it is open.
#include <memory>
#include <optional>

#include "engine/CameraAnchor.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SpriteKinds.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "engine/UiSpriteView.h"
#include "guild/GuildMatchRankings.h"
#include "ui/Popup.h"

class GetRankingsResponse;
class ServiceEventData;

class GuildMatchRankingsPopup : public Popup {
  public:
    static constexpr const char* kTemplate = GuildMatchRankings::kTemplate;
    static constexpr const char* kRowTemplate = "Prefabs/Arena/LeaderboardEntry";
    static constexpr float kRowHeight = 0.9f;
    static constexpr float kRowWidth = 5.0f;
    static constexpr float kRestInset = 1.0f;

    engine::Handle<engine::CameraAnchor> CameraAnchor;
    engine::Handle<engine::GameObject> ContentContainer;
    engine::Handle<engine::GameObject> Tabs;
    engine::Handle<engine::SlicedSprite> Panel;
    engine::Handle<engine::SlicedSprite> InnerPanel;
    engine::Handle<engine::SpriteView> BadgeIcon;
    engine::Handle<engine::GameObject> BadgeIconFrame;
    engine::Handle<engine::Label> GuildNameText;
    engine::Handle<engine::Label> MessageText;
    engine::Handle<engine::ScrollArea> MemberListScroller;
    engine::Handle<engine::LayoutContainer> MemberListContainer;
    engine::Handle<engine::GameObject> Loading;
    engine::Handle<engine::GameObject> NoEntriesMessage;

    using Popup::Init;
    GuildMatchRankingsPopup& Init(std::shared_ptr<const ServiceEventData> eventData, bool opponent,
                                  engine::GameObject* sourceTab, GuildMatchType matchType);

    std::shared_ptr<engine::Tween> PopInAnimation() override;
    std::shared_ptr<engine::Tween> PopOutAnimation() override;
    void OnShow() override;
    void OnAfterShow() override;
    void OnHide() override;

    bool forOpponent() const { return _forOpponent; }
    GuildMatchType matchType() const { return _matchType; }
    // The icon id the badge shows for the side (0 for an unknown match type).
    int SideIconID() const;
    // The rows placed by the last reply, in order.
    std::size_t RowCount() const;

    static void RegisterTemplate();
    // Loads, initialises and shows the popup through the popup manager.
    static Popup* Open(std::shared_ptr<const ServiceEventData> eventData, bool opponent, engine::GameObject* sourceTab,
                       GuildMatchType matchType);

  private:
    engine::Routine GetCurrentMatchRankings();
    void FillRankings(const GetRankingsResponse& response);
    std::shared_ptr<engine::Tween> Slide(float first, float second, float third, bool showPanelAtSecondStart);

    bool _forOpponent = false;
    engine::Handle<engine::GameObject> _tab;
    std::shared_ptr<const ServiceEventData> _event;
    GuildMatchType _matchType = GuildMatchType::War;
    std::shared_ptr<GetRankingsResponse> _reply;
};
