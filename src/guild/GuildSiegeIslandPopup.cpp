/*
 * Draws one siege island as a sliding panel and sends the defend and attack requests made from it.
 * Init stores the location and sets what depends on the phase and the side; OnAfterShow then lists
 * the defenders and starts loading the island art, so Init has to run before the popup is shown.
 * Rows, health and button states are redrawn from _locData, which OnDefended swaps for the siege
 * manager's current record after a defend request. An attack also goes through the manager, and
 * its reply either opens the combat screen or shows a message.
 */
#include "guild/GuildSiegeIslandPopup.h"

#include "assets/AssetPrefab.h"
#include "assets/SpriteManager.h"
#include "battle/CombatManager.h"
#include "records/ServiceCombatBattlegroundEffectData.h"
#include "collection/IncompleteDeckPopup.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/Templates.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "guild/GuildSiegeManager.h"
#include "guild/GuildSiegeViews.h"
#include "net/GameServiceResponse.h"
#include "net/ServiceBasicData.h"
#include "records/ICardCatalog.h"
#include "records/IPlayerIdentity.h"
#include "records/PvpRankData.h"
#include "records/ServiceGuildMemberData.h"
#include "records/ServiceSiegeStatusData.h"
#include "state/CardManager.h"
#include "ui/EditDeckPopup.h"
#include "ui/LeaderCardSmall.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/TScreenNames.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

constexpr const char* kSwipe = "UI/quobbly_swipe";
constexpr engine::Vector2 kRowSize{5.0f, 0.8f};

// A reply without a response counts as a failure, just like one whose Result is false.
bool Succeeded(const GameServiceResponse& reply) {
    return reply.Response && reply.Response->Result;
}

}  // namespace

// Fills a row from a guild member; a null member leaves the row as it was, and a member without a
// name gets an empty label. The portrait is set only when the card manager finds the commander's
// card. rank_ is not touched, so Rank() stays null on a row filled only this way.
void GuildSiegeIslandEntryView::initializeForPlayer(const ServiceGuildMemberData* member) {
    if (!member) return;
    if (PlayerNameText) PlayerNameText->SetText(member->Name.value_or(""));
    IsPlayer(member->UserID == PlayerIdentity::UserID());
    if (LeaderPortrait) {
        const CardManager* cards = Managers::Card();
        if (auto card = cards ? cards->GetCardByID(member->CommanderID) : nullptr) LeaderPortrait->Init(card, 1);
    }
}

// Keeps its own copy of the ranking record, so Rank() does not depend on the caller's object
// living on. The portrait is filled and switched on only for a nonzero unit id that the card
// manager knows; otherwise its state is left alone.
void GuildSiegeIslandEntryView::initialize(const ServiceRankLeaderboardData& rankData, const ServiceEventData*,
                                           bool forOpponent) {
    if (Frame) Frame->SetSpriteName(forOpponent ? "btn_red" : "btn_blue");
    if (PlayerNameText) PlayerNameText->SetText(rankData.Name);
    if (WinText) WinText->SetColor(kYellow);
    if (LossText) LossText->SetColor(kYellow);
    if (LeaderPortrait && rankData.Commander && rankData.Commander->UnitId != 0) {
        const CardManager* cards = Managers::Card();
        if (auto card = cards ? cards->GetCardByID(rankData.Commander->UnitId) : nullptr) {
            LeaderPortrait->Init(card, 1);
            LeaderPortrait->gameObject().SetActive(true);
        }
    }
    rank_ = std::make_shared<ServiceRankLeaderboardData>(rankData);
    _isPlayer = false;
}

// Flag and name colour change together here, so the player's own row stands out in yellow.
void GuildSiegeIslandEntryView::IsPlayer(bool isPlayer) {
    _isPlayer = isPlayer;
    if (PlayerNameText) PlayerNameText->SetColor(isPlayer ? kYellow : kWhite);
}

// Target and sprite are handled separately, so a button that lacks one of them still updates the
// other.
void SiegeButton::Enable(bool enabled, const std::string& sprite) const {
    if (Target) Target->SetInteractable(enabled);
    if (UpSprite) UpSprite->SetSpriteName(sprite);
}

bool SiegeButton::enabled() const {
    return Target && Target->interactable();
}

std::string SiegeButton::sprite() const {
    return UpSprite ? UpSprite->spriteName() : std::string();
}

// Sets everything that needs no defender list. A null location is tolerated: the title then shows
// slot 0 and no battleground effect appears. The base Init runs first, and the animation type is
// set to Custom for the two tween methods below.
GuildSiegeIslandPopup& GuildSiegeIslandPopup::Init(std::shared_ptr<const ServiceEventData> eventData,
                                                   std::shared_ptr<const ServiceSiegeLocationData> locationData,
                                                   bool isOpponent) {
    Popup::Init();
    _event = std::move(eventData);
    _locData = std::move(locationData);
    _isOpponent = isOpponent;
    PopAnimation = TPopAnimation::Custom;
    ShowSound = kSwipe;
    HideSound = kSwipe;
    const GuildSiegeManager* sieges = Managers::GuildSiege();
    const TSiegePhase phase = sieges ? sieges->GetSiegePhase(_event.get()) : TSiegePhase::None;
    const bool battle = phase == TSiegePhase::Battle;
    // In the Battle phase a rival island shows the attack group and an own island shows neither
    // control. In any other phase an own island shows Defend and a rival island neither.
    if (AttackButtonGroup) AttackButtonGroup->SetActive(battle && _isOpponent);
    if (DefendButton.Object) DefendButton.Object->SetActive(!battle && !_isOpponent);
    if (Island) Island->gameObject().SetActive(false);
    // Rows left from an earlier use of this popup go now; OnAfterShow builds the new ones.
    ClearRows();
    if (BadgeIcon) BadgeIcon->SetSpriteName(siegeviews::PlayerBadge());
    const int slot = _locData ? _locData->SlotID : 0;
    if (GuildNameText)
        GuildNameText->SetText(LocalizationUtil::LocalizeUI(_isOpponent ? "Attack Island #" : "Defense Island #") +
                               std::to_string(slot));
    if (Loading) Loading->SetActive(true);
    if (NoEntriesMessage) NoEntriesMessage->SetActive(false);
    const CombatManager* combat = Managers::Combat();
    const auto island = _locData ? _locData->Island : nullptr;
    // Stays null without a combat manager or an island record, which hides both the effect's
    // sprite and its text below.
    const auto effect = combat && island ? combat->GetBattlegroundEffect(island->BattlegroundID) : nullptr;
    if (BGESprite) {
        BGESprite->gameObject().SetActive(static_cast<bool>(effect));
        SpriteManager* sprites = Managers::Sprite();
        if (effect && !effect->Icon.empty()) BGESprite->SetSpriteName(effect->Icon);
        if (effect && effect->Asset && sprites) engine::Forget(sprites->LoadSprite(BGESprite.get(), effect->Asset->Sprite()));
    }
    if (BGEText) {
        BGEText->gameObject().SetActive(static_cast<bool>(effect));
        if (effect) BGEText->SetText(effect->Description);
    }
    return *this;
}

void GuildSiegeIslandPopup::OnAfterShow() {
    Popup::OnAfterShow();
    UpdateIslandDefenders();
    if (!Island) return;
    Island->ClearChildren();
    Island->gameObject().SetActive(true);
    const auto island = _locData ? _locData->Island : nullptr;
    // No load is started without an island record, so its callback cannot hide the loading sign
    // and this branch has to.
    if (!island) {
        SLog::Manager::Warn("GuildSiegeIslandPopup | slot " + std::to_string(_locData ? _locData->SlotID : 0) +
                            " has no island record, drawn without art");
        if (Loading) Loading->SetActive(false);
        return;
    }
    // The callback captures only this handle and not the popup, so it can check whether the sign
    // still exists when the art arrives.
    const engine::Handle<engine::GameObject> loading = Loading;
    Island->SetCallback([loading](engine::GameObject*) {
        if (loading) loading->SetActive(false);
    });
    Island->LoadAsset(island->Terrain, island->BundleID, std::string(AssetPrefab::DefaultPrefix),
                      std::string(AssetPrefab::DefaultLoadingPath));
}

// Each row leaves the layout container before its object is destroyed, so the container is not
// left holding a dead entry. Handles whose row is already gone are skipped.
void GuildSiegeIslandPopup::ClearRows() {
    for (const auto& row : rows_) {
        if (!row) continue;
        if (MemberListContainer) MemberListContainer->Remove(row->gameObject());
        engine::Destroy(&row->gameObject());
    }
    rows_.clear();
}

// Redraws the defenders, the health bar and both buttons from _locData; it starts by clearing the
// rows, so it can be called again after each change. With Health 300 and MaxHealth 500 the label
// reads "HP: 300/500", and without a location it reads "HP: 0/0".
void GuildSiegeIslandPopup::UpdateIslandDefenders() {
    ClearRows();
    bool defending = false;
    std::size_t count = 0;
    const int player = PlayerIdentity::UserID();
    if (_locData && _locData->Defenders()) {
        for (const ServiceGuildMemberData& member : *_locData->Defenders()) {
            // Counted before the row is made, so the buttons and the empty message follow the data
            // even if a row cannot be created. For defenders 11 and 42 and player 42, count is 2
            // and defending is true: Defend is disabled and reads "Defending", while Attack is
            // enabled.
            ++count;
            defending = defending || member.UserID == player;
            engine::GameObject* object =
                MemberListContainer ? engine::Templates::Instantiate(GuildMemberEntryPrefab, &MemberListContainer->gameObject())
                                    : nullptr;
            auto* row = object ? object->GetComponent<GuildSiegeIslandEntryView>() : nullptr;
            if (!row) continue;
            MemberListContainer->AddFixedSize(*object, kRowSize);
            row->initializeForPlayer(&member);
            rows_.emplace_back(row);
        }
    }
    if (MemberListContainer) MemberListContainer->Refresh();
    if (IslandHealth) {
        IslandHealth->MaxValue(static_cast<float>(_locData ? _locData->MaxHealth : 0));
        IslandHealth->Value(static_cast<float>(_locData ? _locData->Health : 0));
        if (IslandHealth->progressText)
            IslandHealth->progressText->SetText("HP: " + std::to_string(_locData ? _locData->Health : 0) + "/" +
                                                std::to_string(_locData ? _locData->MaxHealth : 0));
    }
    DefendButton.Enable(!defending, defending ? "btn_green_dis" : "btn_green");
    for (const auto& text : DefendButtonText)
        if (text) text->SetText(defending ? "Defending" : "Defend");
    if (NoEntriesMessage) NoEntriesMessage->SetActive(count == 0);
    AttackButton.Enable(count > 0, count == 0 ? "btn_red_dis" : "btn_red");
}

void GuildSiegeIslandPopup::DefendIsland() {
    GuildSiegeManager* sieges = Managers::GuildSiege();
    if (!sieges || !_locData) return;
    // The reply may come after the popup is gone, so the callback holds a handle and tests it
    // before use.
    const engine::Handle<GuildSiegeIslandPopup> self(this);
    engine::Routine request = sieges->SelectUserGuildSiegeLocation(_locData->SlotID, [self](GameServiceResponse&) {
        if (self) self->OnDefended();
    });
    StartCoroutine(std::move(request));
}

// Looks up this popup's slot in the manager's status and adopts that record. The manager replaces
// its status as a whole, so the old _locData would go on showing the earlier defenders. Without a
// status or a matching slot the panel stays as it is.
void GuildSiegeIslandPopup::OnDefended() {
    const GuildSiegeManager* sieges = Managers::GuildSiege();
    const auto status = sieges ? sieges->SiegeStatus() : nullptr;
    if (!status || !_locData) return;
    for (const auto& location : status->Locations) {
        if (!location || location->SlotID != _locData->SlotID) continue;
        _locData = location;
        UpdateIslandDefenders();
        return;
    }
}

// An incomplete deck stops the attack before anything is sent. Otherwise a loading popup covers
// the wait, and the reply hides it first, whether the fight was accepted or not.
void GuildSiegeIslandPopup::AttackIsland() {
    if (IncompleteDeckPopup::ShowIfDeckIsIncomplete()) return;
    GuildSiegeManager* sieges = Managers::GuildSiege();
    PopupManager* popups = Managers::Popup();
    if (!sieges || !_locData) return;
    const engine::Handle<Popup> loading(popups ? popups->Loading(LocalizationUtil::LocalizeUI("Loading..."), {}, {}, false, false)
                                               : nullptr);
    const bool sent = sieges->FightGuildSiege(_locData->SlotID, [loading](GameServiceResponse& reply) {
        if (loading) loading->Hide();
        if (Succeeded(reply)) {
            if (ScreenManager* screens = Managers::Screen()) screens->NavigateTo(TScreen::Combat);
            return;
        }
        if (PopupManager* shown = Managers::Popup())
            shown->Message(reply.Response ? reply.Response->ResultMessage() : std::string(), {}, {}, 4.0f, 0, 600, 208);
    });
    // When nothing was sent no reply will come to hide the loading popup, so it is hidden here.
    if (!sent && loading) loading->Hide();
}

void GuildSiegeIslandPopup::OnSwapDeck() {
    PopupManager* popups = Managers::Popup();
    EditDeckPopup* popup = popups ? popups->Load<EditDeckPopup>() : nullptr;
    if (!popup) return;
    popup->Init();
    popup->Show();
}

// Slides the panel in from x 2.6, a little too far to -2.9, then back to rest at -2.6. Running
// tweens on the panel are stopped first so that they do not compete for its position.
std::shared_ptr<engine::Tween> GuildSiegeIslandPopup::PopInAnimation() {
    if (!Panel) return nullptr;
    engine::Tween::StopAll(*Panel);
    engine::Transform& panel = Panel->transform();
    panel.SetLocalPosition({2.6f, 0, 0});
    auto chain = engine::TweenChain::Create();
    chain->Append(engine::TweenTo::LocalPosition(panel, engine::Axis::X, 2.6f - 5.5f, 0.15, engine::Ease::InQuad))
        .Append(engine::TweenTo::LocalPosition(panel, engine::Axis::X, 2.6f - 5.2f, 0.1, engine::Ease::OutQuad));
    chain->SetTarget(*Panel);
    return chain;
}

// Mirrors the way in but starts from the panel's current x, so it also works when the entry was
// cut short. From rest at -2.6 it moves to -2.9 and then out to 2.6.
std::shared_ptr<engine::Tween> GuildSiegeIslandPopup::PopOutAnimation() {
    if (!Panel) return nullptr;
    engine::Tween::StopAll(*Panel);
    engine::Transform& panel = Panel->transform();
    const float x = panel.localPosition().x;
    auto chain = engine::TweenChain::Create();
    chain->Append(engine::TweenTo::LocalPosition(panel, engine::Axis::X, x - 0.3f, 0.1, engine::Ease::OutQuad))
        .Append(engine::TweenTo::LocalPosition(panel, engine::Axis::X, x + 5.2f, 0.15, engine::Ease::InQuad));
    chain->SetTarget(*Panel);
    return chain;
}
