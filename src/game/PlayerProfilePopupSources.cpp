/*
 * Feeds the profile popup with data and views taken from managers that may be absent, so each
 * lookup through Managers is tested before use. The data side answers with the player's guild and
 * with rank entries copied from the event records. The view side builds its components on the
 * object it is handed the first time, then finds and refills them on later calls. The archive is
 * reached through one stored function shared by all instances, which has to be set before
 * ShowArchive has any effect.
 */
#include "game/PlayerProfilePopupSources.h"

#include <algorithm>

#include "cardviews/CardScrollerViewNew.h"
#include "core/Managers.h"
#include "engine/Physics.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "engine/UiSpriteView.h"
#include "events/LTEManager.h"
#include "guild/GuildManager.h"
#include "guild/GuildPopups.h"
#include "guild/GuildSiegeManager.h"
#include "portraits/LeaderCard.h"
#include "records/ICardCatalog.h"
#include "records/ServiceDeckData.h"
#include "records/ServiceEventData.h"
#include "records/ServiceGuildData.h"
#include "records/ServiceGuildWarData.h"
#include "records/ServiceSiegeStatusData.h"
#include "ui/PopupManager.h"

namespace {
constexpr engine::Vector2 kPortrait{1.8f, 2.2f};
constexpr engine::Vector2 kStrip{11.0f, 3.4f};

PlayerProfilePopupSources::ArchiveOpener& archiveOpener() {
    static PlayerProfilePopupSources::ArchiveOpener opener;
    return opener;
}
}  // namespace

std::shared_ptr<const ServiceGuildData> PlayerProfilePopupSources::PlayerGuild() const {
    const GuildManager* guilds = Managers::Guild();
    return guilds ? guilds->Guild : nullptr;
}

// Gathers island events and challenges into one list, drops those flagged BGE, and returns copies
// with rank and points filled in by event type. Types other than guild war and guild siege keep
// the Rank and Points of their own record.
std::vector<ServiceEventData> PlayerProfilePopupSources::OwnEventRankings() const {
    std::vector<ServiceEventData> ranks;
    const LTEManager* events = Managers::Events();
    if (!events) return ranks;
    std::vector<std::shared_ptr<const ServiceEventData>> listed;
    for (const auto& event : events->GetEventIslandEvents())
        if (event) listed.push_back(event);
    // Records are compared by pointer, so a challenge that is the very object already listed is
    // skipped, while two separate records with equal contents would both stay.
    for (const auto& challenge : events->GetChallenges())
        if (challenge &&
            std::none_of(listed.begin(), listed.end(), [&](const auto& e) { return e == challenge; }))
            listed.push_back(challenge);
    const GuildSiegeManager* siege = Managers::GuildSiege();
    for (const auto& event : listed) {
        if (event->BGE) continue;
        // A copy: the ranks written here never reach the event screens' records.
        ServiceEventData rank = *event;
        // A guild war without its GuildWarData falls through with the record's own numbers. The
        // rank is the guild's, but the points are the player's personal ones.
        if (rank.Type == ServiceEventData::EVENT_TYPE_GUILD_WAR && rank.GuildWarData) {
            rank.Rank = rank.GuildWarData->GuildRank;
            rank.Points = rank.GuildWarData->PersonalPoints;
        } else if (rank.Type == ServiceEventData::EVENT_TYPE_GUILD_SIEGE) {
            // Siege standing comes from the siege manager rather than the record; with no manager
            // or no status the values become 0 instead of whatever the record held.
            rank.Rank = siege ? siege->GetSiegeRank() : 0;
            const auto status = siege ? siege->SiegeStatus() : nullptr;
            rank.Points = status ? status->Points : 0;
        }
        ranks.push_back(std::move(rank));
    }
    return ranks;
}

void PlayerProfilePopupSources::ShowDeck(engine::GameObject& scroller, const ServiceDeckData& deck,
                                         bool upgradeMarks) {
    // Size and dragging are set once, when the strip is first added; the upgrade marks can differ
    // from call to call, so they are set each time, before Init builds on them.
    auto* strip = scroller.GetComponent<CardScrollerViewNew>();
    if (!strip) {
        strip = &scroller.AddComponent<CardScrollerViewNew>();
        strip->Size = kStrip;
        strip->EnableDragging = false;
    }
    strip->ShowUpgrade = upgradeMarks;
    strip->Init(deck.cards, true);
    strip->ResetScroller();
}

void PlayerProfilePopupSources::ShowLeader(engine::GameObject& portrait, int cardId, int level,
                                           std::function<void()> onTap) {
    // The card, its "Portrait" child, the button and the collider are added together, so finding a
    // LeaderCard means this setup has already run and must not be repeated.
    auto* card = portrait.GetComponent<LeaderCard>();
    if (!card) {
        card = &portrait.AddComponent<LeaderCard>();
        card->Portrait =
            &engine::GameObject::Create("Portrait", &portrait).AddComponent<engine::SpriteView>();
        card->Portrait->SetSize(kPortrait);
        portrait.AddComponent<engine::Button>();
        portrait.AddComponent<engine::BoxCollider>().SetSize({kPortrait.x, kPortrait.y, 0.1f});
    }
    // Card id 0 stands for no leader: the catalogue is not asked and Init gets a null card.
    card->Init(cardId != 0 ? CardCatalog::GetCardByID(cardId) : nullptr, level);
    auto* touch = portrait.GetComponent<engine::Button>();
    // Without an onTap the collider is switched off, and a later call that brings one switches it
    // on again.
    if (auto* collider = portrait.GetComponent<engine::BoxCollider>())
        collider->SetEnabled(static_cast<bool>(onTap));
    if (!touch) return;
    // The same portrait is filled again and again, so the previous call's listener has to go
    // first; otherwise one tap would run the old action as well as the new one.
    touch->onClick.RemoveListeners(portrait);
    if (onTap) touch->onClick.AddListener(portrait, [onTap](engine::Vector2) { onTap(); });
}

void PlayerProfilePopupSources::ShowGuildDetails(int guildId) {
    PopupManager* popups = Managers::Popup();
    // Guild id 0 means no guild. The template is checked before the popup manager is asked for the
    // popup, so an unregistered one ends here quietly.
    if (!popups || guildId == 0 || !engine::Templates::IsRegistered(GuildDetailsPopup::kTemplate)) return;
    if (GuildDetailsPopup* popup = popups->GetOrLoadPopup<GuildDetailsPopup>()) {
        popup->Init(guildId);
        popup->Show();
    }
}

void PlayerProfilePopupSources::SetArchiveOpener(ArchiveOpener opener) {
    // Replaces the earlier opener; an empty function turns ShowArchive back into a no-op.
    archiveOpener() = std::move(opener);
}

void PlayerProfilePopupSources::ShowArchive(int tab) {
    if (archiveOpener()) archiveOpener()(tab);
}
