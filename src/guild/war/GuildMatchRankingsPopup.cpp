/*
 * Shows one guild's member ranking in a panel that slides in from the left or right edge. Open
 * loads the popup, calls Init to lay it out for the chosen side and match type, then calls Show.
 * OnShow puts up an empty loading state, OnAfterShow starts the request, and FillRankings builds
 * the rows once a good reply is in. The side flag set in Init steers layout, badge, request and
 * slide direction alike, so Init has to come before Show. Slide moves the content by relative
 * steps, and the closing steps undo the opening ones.
 */
#include "guild/war/GuildMatchRankingsPopup.h"

#include <string>

#include "arena/LeaderboardEntryView.h"
#include "core/Managers.h"
#include "core/ScreenUtil.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "guild/GuildManager.h"
#include "guild/GuildSiegeManager.h"
#include "guild/GuildWarManager.h"
#include "records/ServiceEventData.h"
#include "records/ServiceGuildData.h"
#include "records/ServiceGuildIconData.h"
#include "records/ServiceGuildWarData.h"
#include "records/ServiceSiegeStatusData.h"
#include "responses/BattleResponses.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"
#include "ui/home/TemplateParts.h"

namespace {

// What differs between the two sides: the screen edge to anchor to, the local x of the panel
// parts, the margins of the guild name and the two sprite names.
struct Side {
    engine::CameraAnchor::Anchor anchor;
    float panelX, innerX, badgeX;
    float marginLeft, marginRight;
    const char* panel;
    const char* inner;
};

// The rival's layout mirrors this one: the x values change sign and the two margins trade places.
// These x values are also the ones RegisterTemplate builds with, so a change here belongs there
// too.
constexpr Side kOwn{engine::CameraAnchor::Anchor::MiddleLeft, -2.85f, 0.65f, -1.9f, 0.8f, 0.1f, "dialog_blue",
                    "dialog_darkInt"};
constexpr Side kRival{engine::CameraAnchor::Anchor::MiddleRight, 2.85f, -0.65f, 1.9f, 0.1f, 0.8f, "dialog_red",
                      "dialog_redInt"};

// Moves an object sideways only; y and z keep what the template gave them. Null is ignored, so
// callers can pass unset handles straight in.
void PlaceX(engine::GameObject* object, float x) {
    if (!object) return;
    engine::Vector3 at = object->transform().localPosition();
    at.x = x;
    object->transform().SetLocalPosition(at);
}

}  // namespace

GuildMatchRankingsPopup& GuildMatchRankingsPopup::Init(std::shared_ptr<const ServiceEventData> eventData,
                                                       bool opponent, engine::GameObject* sourceTab,
                                                       GuildMatchType matchType) {
    Popup::Init();
    // Stored before anything is shown, because SideIconID, the request and Slide all read the side
    // or the match type later.
    _forOpponent = opponent;
    _tab = sourceTab;
    _event = std::move(eventData);
    _matchType = matchType;
    PopAnimation = TPopAnimation::Custom;
    ShowSound = "UI/quobbly_swipe";
    HideSound = "UI/quobbly_swipe";
    const Side& side = opponent ? kRival : kOwn;
    if (CameraAnchor) {
        const PopupManager* popups = Managers::Popup();
        CameraAnchor->AnchorCamera = popups ? popups->V2Camera() : nullptr;
        CameraAnchor->anchor = side.anchor;
    }
    PlaceX(Tabs.get(), side.panelX);
    if (Panel) {
        PlaceX(&Panel->gameObject(), side.panelX);
        Panel->SetSpriteName(side.panel);
    }
    if (InnerPanel) {
        PlaceX(&InnerPanel->gameObject(), side.innerX);
        InnerPanel->SetSpriteName(side.inner);
    }
    if (BadgeIcon) PlaceX(&BadgeIcon->gameObject(), side.badgeX);
    PlaceX(BadgeIconFrame.get(), side.badgeX);
    if (GuildNameText) GuildNameText->SetMargin({side.marginLeft, 0, side.marginRight, 0});
    // At rest the content stands a unit in from the edge, so that the slid-in panel shows whole.
    PlaceX(ContentContainer.get(), opponent ? -kRestInset : kRestInset);
    // Starting state for the slide: tab visible, panel hidden. PopInAnimation swaps the two
    // partway through.
    if (Tabs) Tabs->SetActive(true);
    if (Panel) Panel->gameObject().SetActive(false);
    return *this;
}

// The player's own badge comes from the guild manager whatever the match type; only the rival's
// depends on it. A missing manager, guild, event or match also gives 0.
int GuildMatchRankingsPopup::SideIconID() const {
    if (!_forOpponent) {
        const GuildManager* guilds = Managers::Guild();
        return guilds && guilds->Guild ? guilds->Guild->Icon : 0;
    }
    if (_matchType == GuildMatchType::War) {
        const GuildWarManager* war = Managers::GuildWar();
        const auto event = war ? war->CurrentGuildWar() : nullptr;
        return event && event->GuildWarData && event->GuildWarData->CurrentMatch
                   ? event->GuildWarData->CurrentMatch->OpponentGuildIcon
                   : 0;
    }
    if (_matchType == GuildMatchType::Siege) {
        const GuildSiegeManager* siege = Managers::GuildSiege();
        const auto status = siege ? siege->SiegeStatus() : nullptr;
        return status ? status->OpponentGuildIcon : 0;
    }
    return 0;
}

void GuildMatchRankingsPopup::OnShow() {
    Popup::OnShow();
    // The tab that opened the popup gives way here and OnHide brings it back, so the two have to
    // stay paired.
    if (_tab) _tab->SetActive(false);
    IsTouchEnabled(true);
    const GuildManager* guilds = Managers::Guild();
    const auto icon = guilds ? guilds->GetIcon(SideIconID()) : nullptr;
    // An unknown icon id, or an icon without a name, falls back to "guildNone".
    if (BadgeIcon) BadgeIcon->SetSpriteName(icon && !icon->Name.empty() ? icon->Name : "guildNone");
    if (GuildNameText) GuildNameText->SetText("");
    if (MessageText) MessageText->SetText("");
    if (Loading) Loading->SetActive(true);
    if (NoEntriesMessage) NoEntriesMessage->SetActive(false);
    if (MemberListContainer) {
        // Rows of an earlier showing go first. The objects are destroyed while the list still
        // names them, and only then is the list cleared.
        for (const auto& item : MemberListContainer->items())
            if (item.object) engine::Destroy(item.object.get());
        MemberListContainer->Clear();
    }
    _reply.reset();
}

// The request starts here and not in OnShow, which only prepares the loading state.
void GuildMatchRankingsPopup::OnAfterShow() {
    Popup::OnAfterShow();
    StartCoroutine(GetCurrentMatchRankings());
}

void GuildMatchRankingsPopup::OnHide() {
    if (_tab) _tab->SetActive(true);
    Popup::OnHide();
}

engine::Routine GuildMatchRankingsPopup::GetCurrentMatchRankings() {
    // The callback shares ownership of this holder, so it has somewhere valid to write even if it
    // outlives the coroutine. The inner pointer stays null if no reply arrives, and it holds a
    // copy of the reply otherwise.
    auto kept = std::make_shared<std::shared_ptr<GetRankingsResponse>>();
    auto callback = [kept](GetRankingsResponse& reply) { *kept = std::make_shared<GetRankingsResponse>(reply); };
    engine::Routine request;
    if (_matchType == GuildMatchType::War) {
        if (GuildWarManager* war = Managers::GuildWar()) request = war->GetCurrentMatchRankings(_forOpponent, callback);
    } else if (_matchType == GuildMatchType::Siege) {
        if (GuildSiegeManager* siege = Managers::GuildSiege())
            request = siege->GetGuildSiegeCurrentMatchRankings(_forOpponent, callback);
    } else {
        co_return;
    }
    if (request.IsValid()) {
        // The request runs as its own coroutine and this one waits on its handle, so the code
        // below sees whatever the callback stored.
        engine::RoutineHandle running = StartCoroutine(std::move(request));
        co_yield running;
    }
    if (Loading) Loading->SetActive(false);
    _reply = *kept;
    // On a missing or failed reply the name, note and rows stay blank as OnShow left them.
    // NoEntriesMessage stays hidden too, so a failure isn't shown as an empty ranking.
    if (!_reply || !_reply->Response || !_reply->Response->Result) co_return;
    FillRankings(*_reply);
}

void GuildMatchRankingsPopup::FillRankings(const GetRankingsResponse& response) {
    if (GuildNameText) GuildNameText->SetText(response.Name);
    if (MessageText) MessageText->SetText(response.Note);
    if (NoEntriesMessage) NoEntriesMessage->SetActive(response.Rankings.empty());
    if (!MemberListContainer) return;
    const PlayerManager* player = Managers::Player();
    const int userID = player ? player->UserID() : 0;
    for (const auto& row : response.Rankings) {
        // Rank 0 entries get no row: ranks 1, 2, 0 place two rows, and RowCount then gives 2.
        if (row.Rank == 0) continue;
        engine::GameObject* object = engine::Templates::Instantiate(kRowTemplate, &MemberListContainer->gameObject());
        LeaderboardEntryView* view = object ? object->GetComponent<LeaderboardEntryView>() : nullptr;
        if (!view) continue;
        // Rows made after the popup was loaded take its layer, or its camera would not see them.
        Quobbly::Utils::ScreenUtil::SetLayer(object, gameObject().layer(), true);
        view->initialize(row, _event.get(), _forOpponent, false, 0);
        view->IsPlayer(row.UserId == userID);
        MemberListContainer->AddFixedSize(*object, {kRowWidth, kRowHeight});
    }
    // The layout is refreshed once after all rows are added, and only then is its height read for
    // the scroll length.
    MemberListContainer->Refresh();
    if (MemberListScroller) MemberListScroller->SetContentLength(MemberListContainer->innerHeight());
    engine::Vector3 at = MemberListContainer->transform().localPosition();
    // The list goes back to its starting height, so an earlier scroll offset doesn't carry over to
    // the new rows.
    at.y = 0;
    MemberListContainer->transform().SetLocalPosition(at);
}

std::size_t GuildMatchRankingsPopup::RowCount() const {
    return MemberListContainer ? MemberListContainer->itemCount() : 0;
}

std::shared_ptr<engine::Tween> GuildMatchRankingsPopup::Slide(float first, float second, float third,
                                                              bool showPanelAtSecondStart) {
    if (!ContentContainer) return nullptr;
    // The steps are relative, so a slide still running would add its distance to the new one.
    engine::Tween::StopAll(*ContentContainer);
    engine::Transform& moved = ContentContainer->transform();
    const float sign = _forOpponent ? -1.0f : 1.0f;
    auto step = [&moved, sign](float by, double seconds, engine::Ease ease) {
        auto tween = engine::TweenTo::LocalPosition(moved, engine::Axis::X, sign * by, seconds, ease);
        tween->SetRelative(true);
        return tween;
    };
    // Made ahead of the other two because the swap has to be hooked onto it before it joins the
    // chain.
    auto second_ = step(second, 0.15, engine::Ease::InQuad);
    // The swap runs after this method has returned, so it keeps its own handles and tests them
    // again when it fires.
    engine::Handle<engine::GameObject> tabs = Tabs;
    engine::Handle<engine::SlicedSprite> panel = Panel;
    auto swap = [tabs, panel](bool panelShown) {
        if (tabs) tabs->SetActive(!panelShown);
        if (panel) panel->gameObject().SetActive(panelShown);
    };
    // Opening swaps tab for panel as the long move begins, so the panel is visible while it
    // travels. Closing waits until the long move is over before the tab replaces the panel.
    if (showPanelAtSecondStart)
        second_->OnBegin([swap] { swap(true); });
    else
        second_->OnComplete([swap] { swap(false); });
    auto chain = engine::TweenChain::Create();
    chain->Append(step(first, 0.1, engine::Ease::OutQuad)).Append(second_).Append(step(third, 0.1, engine::Ease::OutQuad));
    // Ties the chain to the same object that StopAll is called with above.
    chain->SetTarget(*ContentContainer);
    chain->SetAutoRemove(true);
    return chain;
}

std::shared_ptr<engine::Tween> GuildMatchRankingsPopup::PopInAnimation() {
    // Net move -0.3 + 5.5 - 0.5 = 4.7. On the player's side the content goes from x 1.0 to 5.7,
    // which takes the panel's centre from -1.85 to 2.85. The rival's side runs from -1.0 to -5.7.
    return Slide(-0.3f, 5.5f, -0.5f, true);
}

std::shared_ptr<engine::Tween> GuildMatchRankingsPopup::PopOutAnimation() {
    // The opening steps negated and in reverse order: 0.5 - 5.5 + 0.3 = -4.7. The sums must
    // cancel, or the content would drift a little with each opening and closing.
    return Slide(0.5f, -5.5f, 0.3f, false);
}

Popup* GuildMatchRankingsPopup::Open(std::shared_ptr<const ServiceEventData> eventData, bool opponent,
                                     engine::GameObject* sourceTab, GuildMatchType matchType) {
    PopupManager* popups = Managers::Popup();
    GuildMatchRankingsPopup* popup = popups ? popups->Load<GuildMatchRankingsPopup>(kTemplate) : nullptr;
    // Null tells the caller that nothing was opened, for want of a popup manager or a loaded
    // popup.
    if (!popup) return nullptr;
    popup->Init(std::move(eventData), opponent, sourceTab, matchType);
    popup->Show();
    return popup;
}

// Registers the builder once; further calls return at the guard. The builder lays out the player's
// side, and Init moves the parts and changes the sprites for either side.
void GuildMatchRankingsPopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        using engine::GameObject;
        using templateparts::Child;
        using templateparts::Text;
        auto& popup = root.AddComponent<GuildMatchRankingsPopup>();
        popup.CameraAnchor = &root.AddComponent<engine::CameraAnchor>();
        GameObject& content = Child("ContentContainer", root);
        popup.ContentContainer = &content;
        // Out of view at rest: the pop-in brings the panel 4.7 units in from its side.
        GameObject& tabs = Child("Tabs", content, {-2.85f, 0, 0});
        tabs.AddComponent<engine::SpriteView>("tab_rankings").SetSize({1.0f, 2.0f});
        popup.Tabs = &tabs;
        // Badge, texts, list and close button all hang under Panel while Tabs is its sibling.
        // Switching Panel off therefore hides the whole ranking and leaves the tab visible.
        GameObject& panelObject = Child("Panel", content, {-2.85f, 0, 0});
        auto& panel = panelObject.AddComponent<engine::SlicedSprite>();
        panel.SetSpriteName("dialog_blue");
        panel.SetSize({6.6f, 8.6f});
        popup.Panel = &panel;
        GameObject& innerObject = Child("InnerPanel", panelObject, {0.65f, -0.6f, -0.1f});
        auto& inner = innerObject.AddComponent<engine::SlicedSprite>();
        inner.SetSpriteName("dialog_darkInt");
        inner.SetSize({5.2f, 6.6f});
        popup.InnerPanel = &inner;
        GameObject& frame = Child("BadgeIconFrame", panelObject, {-1.9f, 3.5f, -0.1f});
        frame.AddComponent<engine::SpriteView>("badge_frame").SetSize({1.3f, 1.3f});
        popup.BadgeIconFrame = &frame;
        GameObject& badge = Child("BadgeIcon", panelObject, {-1.9f, 3.5f, -0.2f});
        popup.BadgeIcon = &badge.AddComponent<engine::SpriteView>("guildNone");
        popup.BadgeIcon->SetSize({1.0f, 1.0f});
        popup.GuildNameText = &Text(panelObject, "GuildNameText", {}, {0.3f, 3.6f, -0.1f});
        popup.GuildNameText->SetSize({4.6f, 0.6f});
        popup.MessageText = &Text(panelObject, "MessageText", {}, {0.3f, 3.0f, -0.1f});
        popup.MessageText->SetSize({4.6f, 0.5f});
        GameObject& scroller = Child("MemberListScroller", innerObject, {0, 0, -0.1f});
        popup.MemberListScroller = &scroller.AddComponent<engine::ScrollArea>();
        popup.MemberListScroller->SetSize({5.0f, 6.2f});
        GameObject& list = Child("MemberListContainer", scroller);
        popup.MemberListContainer = &list.AddComponent<engine::LayoutContainer>();
        popup.MemberListContainer->spacing = 0.05f;
        // Centred on the scroll area: from -2.5 to 2.5 across and -3.1 to 3.1 in height. Rows of
        // 0.9 with 0.05 between them fit six at a time, 6 * 0.9 + 5 * 0.05 = 5.65, while seven
        // would need 6.6.
        popup.MemberListContainer->SetRect({-2.5f, -3.1f, 5.0f, 6.2f});
        popup.MemberListScroller->SetContent(&list);
        GameObject& loading = Child("Loading", innerObject, {0, 0, -0.2f});
        loading.AddComponent<engine::SpriteView>("load_wheel").SetSize({0.8f, 0.8f});
        popup.Loading = &loading;
        GameObject& none = Child("NoEntriesMessage", innerObject, {0, 0, -0.2f});
        Text(none, "Text", "No members have scored yet.");
        popup.NoEntriesMessage = &none;
        GameObject& close = Child("CloseButton", panelObject, {2.9f, 3.9f, -0.2f});
        close.AddComponent<engine::SpriteView>("btn_close").SetSize({0.7f, 0.7f});
        templateparts::Tappable(close, {0.7f, 0.7f}).onClick.AddListener(popup, [&popup](engine::Vector2) {
            popup.Hide();
        });
    });
}
