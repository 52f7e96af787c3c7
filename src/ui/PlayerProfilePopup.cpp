/*
 * Fills a tabbed player profile from one of two sources: the game's own managers for the local
 * player, or a profile request for another player. Init picks the source, both paths store their
 * data in the same members, and OnPlayerUpdate draws the tabs from those. Until a user record is
 * there, the loading object shows and the content stays hidden. The leader card is also redrawn on
 * the DECK_UPDATED message and in OnShow. The popup for choosing a leader is made once, kept when
 * hidden and destroyed together with this one.
 */
#include "ui/PlayerProfilePopup.h"

#include <algorithm>
#include <string>

#include "assets/SpriteManager.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/PlayerText.h"
#include "engine/Physics.h"
#include "engine/Templates.h"
#include "records/IArenaLeague.h"
#include "records/ICardCatalog.h"
#include "records/IGuildIconCatalog.h"
#include "records/IPlayerState.h"
#include "records/ServiceCardData.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceDeckCommanderData.h"
#include "records/ServiceGuildData.h"
#include "records/ServiceGuildIconData.h"
#include "records/ServiceUserData.h"
#include "responses/AccountResponses.h"
#include "state/CardManager.h"
#include "state/DeckManager.h"
#include "state/PlayerManager.h"
#include "ui/IPlayerProfileSources.h"
#include "ui/LeaderboardEventRankingView.h"
#include "ui/PopupManager.h"
#include "ui/PvPXPProgressBar.h"
#include "ui/home/XPProgressBar.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

bool ExtendedProfile() {
    const auto config = PlayerState::ConfigData();
    // Without a config, the default in ServiceConfigData decides, so that default is written in
    // one place.
    return config ? config->ExtendedPlayerProfileEnabled : ServiceConfigData().ExtendedPlayerProfileEnabled;
}

// Gives 0 while no user record is loaded. A nonzero id then matches nobody, and Init treats it as
// another player's.
int PlayerUserId() {
    const PlayerManager* player = Managers::Player();
    const auto user = player ? player->UserData() : nullptr;
    return user ? user->UserID : 0;
}

}  // namespace
void PlayerProfilePopup::Awake() {
    Messenger::AddListener("DECK_UPDATED", this, &PlayerProfilePopup::updateLeaderCard);
}

void PlayerProfilePopup::OnDestroy() {
    // Pairs with Awake: the messenger was given this object, so the listener has to go before the
    // object does.
    Messenger::RemoveListener("DECK_UPDATED", this, &PlayerProfilePopup::updateLeaderCard);
    // That popup is marked to survive hiding, so this one has to destroy it.
    if (_leaderSelectPopup) engine::Destroy(&_leaderSelectPopup->gameObject());
    Popup::OnDestroy();
}

PlayerProfilePopup& PlayerProfilePopup::Init(int userId) {
    Popup::Init();
    UserID = userId;
    // Id 0 is shorthand for the local player, so callers need not know their own id; passing that
    // id has the same effect.
    IsPlayer = userId == 0 || userId == PlayerUserId();
    SetShown(Loading, true);
    SetShown(Content, false);
    SelectTab(PlayerProfileTab::Profile);
    // The deck and rankings buttons stay hidden until ShowDeckTab and ShowRankingsTab have data to
    // judge by.
    SetShown(TabButtons[1], false);
    SetShown(TabButtons[2], false);
    if (!IsPlayer) {
        PlayerManager* player = Managers::Player();
        if (!player) return *this;
        // The reply may arrive after this popup is gone, so the callback holds a handle and tests
        // it instead of capturing this.
        engine::Handle<PlayerProfilePopup> self(this);
        player->GetPlayerProfile(userId, [self](GetUserProfileResponse& reply) {
            if (self) self->OnProfile(reply);
        });
        return *this;
    }
    PlaceCounters(kOwnCounterX);
    SetShown(_cardArchiveButton, true);
    SetShown(_comboArchiveButton, true);
    TakeOwnData();
    // Has to be set before OnPlayerUpdate, because updateLeaderCard reads it while drawing to
    // decide whether the card gets a tap action.
    _leaderTapEnabled = true;
    OnPlayerUpdate();
    return *this;
}

void PlayerProfilePopup::OnProfile(GetUserProfileResponse& reply) {
    PlaceCounters(kOtherCounterX);
    SetShown(_cardArchiveButton, false);
    SetShown(_comboArchiveButton, false);
    _leaderTapEnabled = false;
    // A refused request, or a reply without the user's record: the loading state stays.
    if (!reply.Response || !reply.Response->Result || !reply.UserData) return;
    _userData = reply.UserData;
    _pvpData = reply.PVPData;
    _commanderData = reply.CommanderData;
    _guildData = reply.GuildData;
    // Both lists are emptied before they are filled, so a second reply replaces the first one's
    // entries. Null entries are dropped, since the members hold the records by value.
    _deckData.clear();
    for (const auto& deck : reply.Decks)
        if (deck) _deckData.push_back(*deck);
    _hasDecks = !reply.Decks.empty();
    _activeDeck = reply.ActiveDeck;
    _rankingData.clear();
    for (const auto& event : reply.EventRankings)
        if (event) _rankingData.push_back(*event);
    _hasRankings = true;
    OnPlayerUpdate();
}

void PlayerProfilePopup::TakeOwnData() {
    const PlayerManager* player = Managers::Player();
    _userData = player ? player->UserData() : nullptr;
    const IArenaLeague* league = IArenaLeague::Current();
    _pvpData = league && league->PlayerPvPData() ? *league->PlayerPvPData() : PlayerPvpData{};
    const DeckManager* decks = Managers::Deck();
    const auto commander = decks ? decks->CurrentDeckCommander() : nullptr;
    _commanderData = commander
                         ? std::make_shared<ServiceCardData>(commander->CardID, commander->Level, 0, 0, false)
                         : nullptr;
    const IPlayerProfileSources* sources = IPlayerProfileSources::Current();
    _guildData = sources ? sources->PlayerGuild() : nullptr;
    // This is a copy, so later changes in the deck manager show up here only after the data is
    // taken again.
    _deckData = decks && decks->Decks() ? *decks->Decks() : std::vector<ServiceDeckData>{};
    // An empty list still counts as having decks here, whereas an empty list in a reply hides the
    // deck tab.
    _hasDecks = decks && decks->Decks();
    _activeDeck = decks ? decks->CurrentDeckID() : 1;
    _rankingData = sources ? sources->OwnEventRankings() : std::vector<ServiceEventData>{};
    _hasRankings = true;
}

void PlayerProfilePopup::PlaceCounters(float x) {
    for (const auto* label : {&CardsCollectedText, &CombosDiscoveredText}) {
        if (!*label) continue;
        engine::Transform& at = (*label)->gameObject().transform();
        // Only x is replaced; height and depth stay as the layout placed them.
        engine::Vector3 position = at.localPosition();
        position.x = x;
        at.SetLocalPosition(position);
    }
}

void PlayerProfilePopup::OnPlayerUpdate() {
    // Without a user record the loading state stays. ShowTopSkills and ShowRankingsTab dereference
    // _userData with no test of their own and rely on this one.
    if (!_userData) return;
    const ServiceUserData& user = *_userData;
    SetShown(Loading, false);
    SetShown(Content, true);
    // Another player's name goes through PlayerText::Neutralise before display, and the local
    // player's own name is shown as stored. The guild name and the name on the rankings tab follow
    // the same rule.
    SetText(PlayerName, IsPlayer ? user.Name : PlayerText::Neutralise(user.Name));
    if (LevelProgressBar) {
        LevelProgressBar->Level(user.Level);
        LevelProgressBar->XP(user.XP);
    }
    SetText(PvPWinsText, std::to_string(_pvpData.WinCount));
    if (PvPXPProgressBar) PvPXPProgressBar->Init(_pvpData.Level, _pvpData.Points());
    ShowTopSkills();
    const CardManager* cards = Managers::Card();
    SetText(CombosDiscoveredText,
            std::to_string(user.DiscoveredCombos) + "/" + std::to_string(cards ? cards->ComboCardCount : 0));
    SetText(CardsCollectedText,
            std::to_string(user.DiscoveredCards) + "/" + std::to_string(cards ? cards->RegularCardCount : 0));
    ShowLeader();
    for (std::size_t i = 0; i < RarityCountTexts.size(); ++i) {
        // Rarities are keyed from 1 and the labels from 0, so label 0 shows rarity 1. A rarity
        // missing from the map shows 0.
        const auto found = user.CardsByRarity.find(static_cast<int>(i) + 1);
        SetText(RarityCountTexts[i], std::to_string(found != user.CardsByRarity.end() ? found->second : 0));
    }
    SetText(PlayerIdText,
            LocalizationUtil::getLocalizedString("UI Text/Player ID:") + " " + std::to_string(user.UserID));
    ShowGuild();
    ShowDeckTab();
    ShowRankingsTab();
    // Comes last because it skips inactive buttons, and the two calls before it decide which
    // buttons are active.
    LayoutTabs();
}

void PlayerProfilePopup::LayoutTabs() {
    if (!TabSizer || !TabButtons[0]) return;
    // The first button's place is read once and kept, so each later layout starts from the same
    // point.
    if (!_firstTabAt) _firstTabAt = TabButtons[0]->transform().localPosition();
    engine::Vector3 at = *_firstTabAt;
    for (const auto& button : TabButtons) {
        // A hidden button takes no space: with the deck tab hidden, the rankings button moves up
        // to one kTabSpacing after the first.
        if (!button || !button->activeSelf()) continue;
        button->transform().SetLocalPosition(at);
        at.x += kTabSpacing;
    }
}

void PlayerProfilePopup::ShowTopSkills() {
    const CardManager* cards = Managers::Card();
    SpriteManager* sprites = Managers::Sprite();
    auto skill = _userData->TopDeckSkills.begin();
    for (const auto& slot : TopSkills) {
        if (!slot) continue;
        engine::GameObject* parent = slot->gameObject().parent();
        // Slots are filled in order, and the parent object is switched rather than the slot
        // itself. With three slots and two skills, the third slot's parent is hidden. A null slot
        // uses up no skill, but a skill without icon info still takes its slot.
        const bool filled = skill != _userData->TopDeckSkills.end();
        if (parent) parent->SetActive(filled);
        if (!filled) continue;
        const auto icon = cards ? cards->GetSkillIconInfo(skill->first) : std::nullopt;
        if (icon && sprites) engine::Forget(sprites->LoadSprite(slot.get(), icon));
        ++skill;
    }
}

void PlayerProfilePopup::ShowLeader() {
    IPlayerProfileSources* sources = IPlayerProfileSources::Current();
    if (!PlayerLeader || !sources) return;
    if (IsPlayer) {
        updateLeaderCard();
        return;
    }
    // Another player's card gets an empty tap action, so it opens no leader choice. A missing
    // commander is passed on as card 0 at level 1.
    sources->ShowLeader(*PlayerLeader, _commanderData ? _commanderData->CardID : 0,
                        _commanderData ? _commanderData->Level : 1, {});
}

// Runs as the DECK_UPDATED listener as well as from ShowLeader and OnShow, so it can be called at
// any time and checks everything it needs. When there is no commander it returns early and the
// card drawn before stays.
void PlayerProfilePopup::updateLeaderCard() {
    if (!IsPlayer) return;
    IPlayerProfileSources* sources = IPlayerProfileSources::Current();
    const DeckManager* decks = Managers::Deck();
    const auto commander = decks ? decks->CurrentDeckCommander() : nullptr;
    if (!PlayerLeader || !sources || !commander) return;
    engine::Handle<PlayerProfilePopup> self(this);
    std::function<void()> tap;
    if (_leaderTapEnabled)
        tap = [self] {
            if (self) self->ShowLeaderSelectPopup();
        };
    sources->ShowLeader(*PlayerLeader, commander->CardID, commander->Level, std::move(tap));
}

void PlayerProfilePopup::ShowGuild() {
    // The whole guild block is hidden for a player without a guild; the badge and text are looked
    // up only when there is one.
    SetShown(GuildInfo, static_cast<bool>(_guildData));
    if (!_guildData || !GuildInfo) return;
    if (engine::GameObject* text = GuildInfo->Find("Text"))
        if (auto* label = text->GetComponent<engine::Label>())
            label->SetText(IsPlayer ? _guildData->Name : PlayerText::Neutralise(_guildData->Name));
    if (engine::GameObject* badge = GuildInfo->Find("Badge"))
        if (auto* sprite = badge->GetComponent<engine::SpriteView>()) {
            const IGuildIconCatalog* icons = IGuildIconCatalog::Current();
            const auto icon = icons ? icons->GetIcon(_guildData->Icon) : IGuildIconCatalog::NoIcon();
            sprite->SetSpriteName(icon ? icon->Name : std::string());
        }
}

void PlayerProfilePopup::ShowDeckTab() {
    // Only decides what is shown: the server sends no decks of a player outside the guild.
    const IPlayerProfileSources* sources = IPlayerProfileSources::Current();
    const auto ownGuild = sources ? sources->PlayerGuild() : nullptr;
    // Both players need a guild and the ids must match: 12 against 12 shows the tab, while 12
    // against 15, or a viewer with no guild, hides it. The local player's own decks skip this
    // test.
    const bool guildMate = _guildData && ownGuild && _guildData->GuildID == ownGuild->GuildID;
    const bool shown = ExtendedProfile() && _hasDecks && (IsPlayer || guildMate);
    SetShown(TabButtons[1], shown);
    if (!shown) return;
    const auto active = std::find_if(_deckData.begin(), _deckData.end(), [this](const ServiceDeckData& deck) {
        return deck.DeckID == _activeDeck;
    });
    // No deck of the active id: the first deck stands in.
    const ServiceDeckData* deck =
        active != _deckData.end() ? &*active : (_deckData.empty() ? nullptr : &_deckData[0]);
    if (deck) ShowDeck(*deck);
    _deckOptions.clear();
    // One name per deck in the same order, so an index into _deckData also picks its option.
    for (const ServiceDeckData& entry : _deckData) _deckOptions.push_back(entry.Name);
    // deck points into _deckData, so the subtraction gives its index: the third deck gives 2. With
    // no decks the value is -1, which BuildDropdown shows as an empty selection.
    _dropdownValue = deck ? static_cast<int>(deck - _deckData.data()) : -1;
    BuildDropdown();
}

void PlayerProfilePopup::ShowDeck(const ServiceDeckData& deck) {
    _shownDeck = deck.DeckID;
    IPlayerProfileSources* sources = IPlayerProfileSources::Current();
    if (DeckScroller && sources) sources->ShowDeck(*DeckScroller, deck, IsPlayer);
}

void PlayerProfilePopup::BuildDropdown() {
    if (!DeckDropdown) return;
    engine::GameObject* items = DeckDropdown->Find("Items");
    if (!items) return;
    for (engine::GameObject* child : items->Children()) {
        // Detaching first takes the old entry out of the list at once, without depending on when
        // Destroy takes effect.
        child->SetParent(nullptr, false);
        engine::Destroy(child);
    }
    for (std::size_t i = 0; i < _deckOptions.size(); ++i) {
        engine::GameObject& item = engine::GameObject::Create(("Deck" + std::to_string(i)).c_str(), items);
        // Entries run downwards 0.6 apart, so entry 2 sits at -1.2. The touch boxes are 0.5 high,
        // which leaves a gap of 0.1 between neighbours.
        item.transform().SetLocalPosition({0, -0.6f * static_cast<float>(i), 0});
        item.AddComponent<engine::Label>().SetText(_deckOptions[i]);
        auto& touch = item.AddComponent<engine::Button>();
        item.AddComponent<engine::BoxCollider>().SetSize({2.6f, 0.5f, 0.1f});
        // The tap keeps the index, not the deck, and ChangeDeck looks it up in the list as it
        // stands at that moment. That is why ChangeDeck checks the range again.
        const int index = static_cast<int>(i);
        touch.onClick.AddListener(*this, [this, index](engine::Vector2) { ChangeDeck(index); });
    }
    if (engine::GameObject* selected = DeckDropdown->Find("Selected"))
        if (auto* label = selected->GetComponent<engine::Label>())
            label->SetText(_dropdownValue >= 0 ? _deckOptions[_dropdownValue] : std::string());
}

void PlayerProfilePopup::ChangeDeck(int index) {
    if (!_hasDecks || index < 0 || index >= static_cast<int>(_deckData.size())) return;
    _dropdownValue = index;
    if (engine::GameObject* selected = DeckDropdown ? DeckDropdown->Find("Selected") : nullptr)
        if (auto* label = selected->GetComponent<engine::Label>()) label->SetText(_deckOptions[index]);
    const ServiceDeckData& deck = _deckData[index];
    if (deck.DeckID == _lastDeck) return;
    ShowDeck(deck);
    _lastDeck = deck.DeckID;
}

void PlayerProfilePopup::ShowRankingsTab() {
    const bool shown = ExtendedProfile() && _hasRankings;
    SetShown(TabButtons[2], shown);
    if (!shown) return;
    // The message and the rows depend on the same list, so an empty list shows the message and
    // builds no rows.
    SetShown(NoEntriesMessage, _rankingData.empty());
    if (RankingsContainerSizer) {
        for (engine::GameObject* child : RankingsContainerSizer->Children()) {
            // Old rows are detached before they are destroyed, so RankingRows, which reads the
            // children, lists just the new ones.
            child->SetParent(nullptr, false);
            engine::Destroy(child);
        }
        float y = 0;
        for (const ServiceEventData& event : _rankingData) {
            engine::GameObject* row =
                engine::Templates::Instantiate(RankingEntryPrefab, RankingsContainerSizer.get());
            // The rows share one prefab, so the first failure ends the loop. y moves only after a
            // row is made, so the content length below covers the rows that exist.
            if (!row) break;
            row->SetParent(RankingsContainerSizer.get(), false);
            row->transform().SetLocalPosition({0, y, 0});
            y -= kRankingRowHeight;
            if (auto* view = row->GetComponent<LeaderboardEventRankingView>()) view->Populate(event);
        }
        if (RankingsScroller) {
            // y ends one row height below the last row's position: three rows sit at 0, -h and
            // -2h, y ends at -3h, and the length is 3h.
            RankingsScroller->SetContentLength(-y);
            RankingsScroller->ScrollToStart(false);
        }
    }
    const DeckManager* decks = Managers::Deck();
    const auto own = decks ? decks->CurrentDeckCommander() : nullptr;
    // The local player's leader is read afresh from the deck manager, another player's from the
    // reply. Id 0 means no leader and leaves the portrait as it was.
    const int leader = IsPlayer ? (own ? own->CardID : 0) : (_commanderData ? _commanderData->CardID : 0);
    const auto card = leader != 0 ? CardCatalog::GetCardByID(leader) : nullptr;
    SpriteManager* sprites = Managers::Sprite();
    if (RankingPortrait && card && sprites)
        engine::Forget(sprites->LoadSprite(RankingPortrait.get(), card->LeaderPictureHUD()));
    SetText(RankingName, IsPlayer ? _userData->Name : PlayerText::Neutralise(_userData->Name));
    const auto config = PlayerState::ConfigData();
    std::string frequency = LocalizationUtil::LocalizeMessage("Rankings update every {x} minutes.",
                                                              "Rankings Update Frequency Message");
    const std::string minutes = std::to_string(config ? config->GuildUpdateMinutes : 0);
    // The placeholder is three characters long, so with 15 minutes the English text reads
    // "Rankings update every 15 minutes." A translation without {x} is shown unchanged.
    if (const auto at = frequency.find("{x}"); at != std::string::npos) frequency.replace(at, 3, minutes);
    SetText(RankingUpdateFrequency, frequency);
}

std::vector<engine::GameObject*> PlayerProfilePopup::RankingRows() const {
    return RankingsContainerSizer ? RankingsContainerSizer->Children() : std::vector<engine::GameObject*>{};
}

bool PlayerProfilePopup::TabShown(PlayerProfileTab tab) const {
    // The enum value is used as the index, so its order has to match TabButtons, where 1 is the
    // deck button and 2 the rankings button. The answer is about the button, not about which page
    // is open.
    const auto& button = TabButtons[static_cast<int>(tab)];
    return button && button->activeSelf();
}

void PlayerProfilePopup::SelectTab(PlayerProfileTab tab) {
    const std::vector<engine::Handle<engine::GameObject>>* elements = nullptr;
    switch (tab) {
        case PlayerProfileTab::Profile:
            elements = &ProfileElements;
            break;
        case PlayerProfileTab::Deck:
            elements = &DeckElements;
            break;
        case PlayerProfileTab::Rankings:
            elements = &RankingsElements;
            break;
        default:
            return;
    }
    // The layout sets the lists after the component is made: the joined set is taken on first use.
    if (_allElements.empty())
        for (const auto* list : {&ProfileElements, &DeckElements, &RankingsElements})
            for (const auto& element : *list)
                if (std::find(_allElements.begin(), _allElements.end(), element) == _allElements.end())
                    _allElements.push_back(element);
    // An object may be in more than one tab's list, so only those absent from the chosen list are
    // hidden; shared ones are not switched off and on again. Once filled, the joined set is not
    // rebuilt, so the lists must be complete before the first SelectTab, which Init calls.
    for (const auto& element : _allElements)
        if (std::find(elements->begin(), elements->end(), element) == elements->end())
            SetShown(element, false);
    for (const auto& element : *elements) SetShown(element, true);
}

void PlayerProfilePopup::OnShow() {
    Popup::OnShow();
    if (IsPlayer) updateLeaderCard();
}

void PlayerProfilePopup::OnAfterShow() {
    Popup::OnAfterShow();
    MakeLeaderSelectPopup();
}

void PlayerProfilePopup::MakeLeaderSelectPopup() {
    // Does nothing if the popup exists, the profile is another player's or the template is not
    // registered. Both callers can therefore call it freely, and at most one popup is kept.
    if (_leaderSelectPopup || !IsPlayer || !engine::Templates::IsRegistered(kLeaderSelectPopup)) return;
    PopupManager* popups = Managers::Popup();
    Popup* popup = popups ? popups->Load<Popup>(kLeaderSelectPopup) : nullptr;
    if (!popup) return;
    // Named as its template, not as the base type it is loaded through.
    const std::string templateName = kLeaderSelectPopup;
    // A path such as "a/b" gives "b". Without a slash, rfind returns npos, adding 1 wraps it to 0,
    // and the whole name is kept.
    popup->gameObject().SetName(templateName.substr(templateName.rfind('/') + 1));
    popup->Init();
    // Keeps the instance after it is hidden, so the next tap shows the same one again.
    popup->DontDestroyOnHide = true;
    _leaderSelectPopup = popup;
}

void PlayerProfilePopup::ShowLeaderSelectPopup() {
    // A tap on the portrait before the popup has finished showing still opens it.
    MakeLeaderSelectPopup();
    // Tested again because making the popup can fail, in which case the tap has no effect.
    if (_leaderSelectPopup) _leaderSelectPopup->Show();
}

void PlayerProfilePopup::OnGuildClick() {
    IPlayerProfileSources* sources = IPlayerProfileSources::Current();
    // Guild id 0 counts as no guild, so tapping such a record opens nothing.
    if (_guildData && _guildData->GuildID != 0 && sources) sources->ShowGuildDetails(_guildData->GuildID);
}

void PlayerProfilePopup::ShowCardArchive() {
    // The argument selects the archive: 0 for cards here, 1 for combos below.
    if (IPlayerProfileSources* sources = IPlayerProfileSources::Current()) sources->ShowArchive(0);
}

void PlayerProfilePopup::ShowComboArchive() {
    if (IPlayerProfileSources* sources = IPlayerProfileSources::Current()) sources->ShowArchive(1);
}
