/*
 * Draws one season rank and turns its reward data into tappable views. Init picks the rank's
 * record and, when the rank has changed, clears the containers and has ShowRewards fill them
 * again. The Show helpers choose a template per reward and pass it to Place, which takes the next
 * container through a slot index shared by the whole pass, so call order decides who gets a view
 * when containers run out. Touches come back through listeners to the click handlers, which answer
 * with a popup or a short message.
 */
#include "arena/SFCRankView.h"

#include "cardviews/CardFragment.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardView.h"
#include "cardviews/ComboMasteryToken.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "engine/Templates.h"
#include "records/IArenaLeague.h"
#include "records/ICardCatalog.h"
#include "records/IPlayerState.h"
#include "records/PvpRankData.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceSFCRankData.h"
#include "rewards/ItemView.h"
#include "rewards/LeaderTokenReward.h"
#include "state/CardManager.h"
#include "state/ItemManager.h"
#include "ui/PopupManager.h"
#include "ui/PrefabProxy.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

std::shared_ptr<const Quobbly::Data::Card> CardOf(int cardId) {
    const CardManager* cards = Managers::Card();
    return cards ? cards->GetCardByID(cardId) : nullptr;
}

// A reward view's touch: the template's own, else the first under it.
engine::Button* TouchOf(engine::GameObject& view) {
    if (auto* own = view.GetComponent<engine::Button>()) return own;
    return view.GetComponentInChildren<engine::Button>(true);
}

}  // namespace

// Returns before touching anything when the list is missing, the index is out of range or the
// entry is null, so a view shown earlier keeps its old rank and rewards.
void SFCRankView::Init(int rank, bool ignoreVisuals) {
    const IArenaLeague* league = IArenaLeague::Current();
    const auto& ranks = league ? league->SFCRankData() : std::nullopt;
    if (!ranks || rank < 0 || rank >= static_cast<int>(ranks->size()) || !(*ranks)[rank]) return;
    _rankData = (*ranks)[rank];
    // Without PvP data the player counts as rank 0, so the view for rank 0 is then marked as the
    // current one.
    const int player = league->PlayerPvPData() ? league->PlayerPvPData()->SFCRank : 0;
    if (!ignoreVisuals) {
        // With the player at rank 5, rank 3 gets the shadow and the other-rank frame, rank 5 the
        // glow and the current frame, and rank 7 the other-rank frame without a shadow.
        for (const auto& shadow : _claimShadows) Show(shadow, rank < player);
        Show(_crownGlow, rank == player);
        for (const auto& frame : _currentRankFrames) Show(frame, rank == player);
        for (const auto& frame : _otherRankFrames) Show(frame, rank != player);
        const std::string title = "sfc_rank_" + std::to_string(rank);
        if (_rankTitleText) _rankTitleText->SetText(LocalizationUtil::getLocalizedString("Strings/" + title, title));
        if (_trophyPrefab)
            _trophyPrefab->LoadAsset(_rankData->AssetPrefabData, std::string(AssetPrefab::DefaultPrefix),
                                     std::string(AssetPrefab::DefaultLoadingPath));
        if (_progressText) _progressText->SetText(std::to_string(_rankData->BasePoints));
        Show(_claimCheckmark, _rankData->Claimed);
    }
    // _currentRank starts at -1, which no valid rank equals, so the first good call builds the
    // rewards, even with ignoreVisuals set. To redraw the same rank, call ResetRewards and then
    // ShowRewards.
    if (rank != _currentRank) {
        ResetRewards();
        ShowRewards();
        _currentRank = rank;
    }
}

void SFCRankView::ResetRewards() {
    for (const auto& container : _rewardContainers) {
        if (!container) continue;
        // A copy of the list, because SetParent below takes children out of the container while
        // the loop runs.
        const auto children = container->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            // Destroyed at the end of the frame; out of the container now, so that it reads as free.
            (*it)->SetParent(nullptr, false);
            engine::Destroy(*it);
        }
    }
}

engine::GameObject* SFCRankView::NextContainer(std::size_t& slot) const {
    while (slot < _rewardContainers.size()) {
        engine::GameObject* container = _rewardContainers[slot].get();
        if (container) return container;
        ++slot;
    }
    return nullptr;
}

void SFCRankView::AddItem(engine::GameObject& item, engine::GameObject& container) {
    item.SetParent(&container, false);
    item.SetActive(true);
    item.transform().SetLocalScale({1, 1, 1});
    item.transform().SetLocalPosition({0, 0, 0});
}

// NextContainer skips empty handles but leaves slot on the container it returns. Slot moves on
// here, once the view exists, so a prefab that cannot be instantiated leaves the container for the
// next reward.
engine::GameObject* SFCRankView::Place(const std::string& prefab, std::size_t& slot, int amount) {
    engine::GameObject* container = NextContainer(slot);
    if (!container) return nullptr;
    engine::GameObject* view = engine::Templates::Instantiate(prefab, container);
    if (!view) return nullptr;
    ++slot;
    AddItem(*view, *container);
    if (engine::GameObject* text = view->Find(kAmountText))
        if (auto* label = text->GetComponent<engine::Label>()) label->SetText("+" + std::to_string(amount));
    return view;
}

// The listener outlives this call, so it holds a handle to the button and tests it before calling
// the handler; a plain pointer could be left pointing at a destroyed button.
void SFCRankView::Bind(engine::GameObject& view, void (SFCRankView::*handler)(engine::Button&)) {
    engine::Button* touch = TouchOf(view);
    if (!touch) return;
    const engine::Handle<engine::Button> handle(touch);
    touch->onClick.AddListener(*this, [this, handle, handler](engine::Vector2) {
        if (handle) (this->*handler)(*handle);
    });
}

void SFCRankView::ShowCard(const ServiceRewardUnitData& unit, std::size_t& slot) {
    engine::GameObject* view = Place(_cardPrefab, slot, unit.Number);
    if (!view) return;
    auto* proxy = view->GetComponentInChildren<PrefabProxy>(true);
    // A prefab may carry a proxy that loads the card now, as the built-in one does, or hold the
    // CardView itself. The container is already taken, so a card that fails to load still uses up
    // its slot.
    CardView* card = proxy ? proxy->LoadPrefab<CardView>() : view->GetComponentInChildren<CardView>(true);
    if (!card) return;
    auto data = std::make_shared<ServiceCardData>(unit.ID, unit.Level, 0, unit.FoilID, unit.IsFoil);
    card->Initialize(data, CardView::CardStatus::offScreen, 0, true, 0, false, false);
    card->ScaleCardOnPress = true;
    // Bind is not used, as the button comes from the card's UIItem; OnCardClick climbs from it to
    // the CardView.
    if (engine::Button* touch = card->UIItem()) {
        const engine::Handle<engine::Button> handle(touch);
        touch->onClick.AddListener(*this, [this, handle](engine::Vector2) {
            if (handle) OnCardClick(*handle);
        });
    }
}

// The fragment flag is tested first, then the mastery flag, and what is left is a plain item. Data
// is looked up before Place, so an unknown item or card is dropped without using a container.
void SFCRankView::ShowItem(const ServiceUserItemData& entry, std::size_t& slot) {
    const ItemManager* items = Managers::Items();
    const auto item = items ? items->GetItem(entry.ItemID) : nullptr;
    if (!item) return;
    const auto config = PlayerState::ConfigData();
    const bool hideEmpty =
        config ? config->HideEmptyMasteryTokenRewards : ServiceConfigData().HideEmptyMasteryTokenRewards;
    // Zero counts are dropped just for mastery tokens and just when the setting is on; a plain
    // item with 0 is still shown as "+0".
    if (hideEmpty && entry.Number == 0 && item->IsMasteryShard) return;
    if (item->IsMythicFragment) {
        const auto card = CardOf(entry.ItemID);
        if (!card) return;
        engine::GameObject* view = Place(_mythicFragmentPrefab, slot, entry.Number);
        if (!view) return;
        if (auto* fragment = view->GetComponentInChildren<CardFragment>(true)) fragment->initialize(card);
        Bind(*view, &SFCRankView::OnMythicFragmentClick);
    } else if (item->IsMasteryShard) {
        // Mastery items are numbered by card ID plus the offset, so taking it off gives the card;
        // OnMasteryClick adds it back to find the item again.
        const auto card = CardOf(entry.ItemID - ItemManager::MASTERY_TOKEN_ID_OFFSET);
        if (!card) return;
        engine::GameObject* view = Place(_comboMasteryTokenPrefab, slot, entry.Number);
        if (!view) return;
        if (auto* token = view->GetComponentInChildren<ComboMasteryToken>(true))
            engine::Forget(token->initialize(card));
        Bind(*view, &SFCRankView::OnMasteryClick);
    } else {
        engine::GameObject* view = Place(_itemPrefab, slot, entry.Number);
        if (!view) return;
        if (auto* shown = view->GetComponentInChildren<ItemView>(true)) shown->initialize(item);
        Bind(*view, &SFCRankView::OnItemClick);
    }
}

void SFCRankView::ShowLeaderToken(std::size_t& slot) {
    for (const auto& unit : _rankData->LeaderTokens) {
        if (!unit || unit->Number <= 0) continue;
        // Only the first token above 0 is ever shown, whether or not it finds a view.
        if (unit->ID == -1) {
            // ID -1 stands for a random leader: there is no card to look up and the view needs no
            // init.
            if (engine::GameObject* view = Place(_leaderTokenRandomPrefab, slot, unit->Number))
                Bind(*view, &SFCRankView::OnLeaderTokenClick);
        } else if (const auto card = CardOf(unit->ID)) {
            if (engine::GameObject* view = Place(_leaderTokenPrefab, slot, unit->Number)) {
                if (auto* token = view->GetComponentInChildren<LeaderTokenReward>(true)) token->init(*card, unit->Number);
                Bind(*view, &SFCRankView::OnLeaderTokenClick);
            }
        }
        return;
    }
}

// Starts at slot 0 without looking at what the containers hold, so a second call without
// ResetRewards would add new views beside the old ones. With four containers, one foil, two cards
// and one item fill them, and tokens, coins and gems get no view.
void SFCRankView::ShowRewards() {
    if (!_rankData) return;
    std::size_t slot = 0;
    for (const auto* list : {&_rankData->Foils, &_rankData->Cards})
        for (const auto& unit : *list)
            if (unit) ShowCard(*unit, slot);
    for (const ServiceUserItemData& entry : _rankData->Items) ShowItem(entry, slot);
    ShowLeaderToken(slot);
    if (_rankData->SoftCurrency > 0)
        if (engine::GameObject* view = Place(_softCurrencyPrefab, slot, _rankData->SoftCurrency))
            Bind(*view, &SFCRankView::OnCoinClick);
    if (_rankData->HardCurrency > 0)
        if (engine::GameObject* view = Place(_hardCurrencyPrefab, slot, _rankData->HardCurrency))
            Bind(*view, &SFCRankView::OnGemClick);
}

// Read from the containers and not from a stored list, so views detached by ResetRewards drop out
// at once, even before they are destroyed.
std::vector<engine::GameObject*> SFCRankView::RewardViews() const {
    std::vector<engine::GameObject*> views;
    for (const auto& container : _rewardContainers)
        if (container)
            for (engine::GameObject* child : container->Children()) views.push_back(child);
    return views;
}

CardInfoPopup* SFCRankView::InfoPopup() {
    if (!_infoPopup) {
        PopupManager* popups = Managers::Popup();
        CardInfoPopup* popup = popups ? popups->Load<CardInfoPopup>() : nullptr;
        if (!popup) return nullptr;
        // Hiding must not destroy the popup, since it is kept for the next touch; OnDestroy
        // disposes of it instead.
        popup->DontDestroyOnHide = true;
        _infoPopup = popup;
    }
    return _infoPopup.get();
}

void SFCRankView::Message(const std::string& text) {
    if (PopupManager* popups = Managers::Popup()) popups->Message(text, {}, {}, 4.0f);
}

void SFCRankView::OnCardClick(engine::Button& item) {
    CardView* card = item.gameObject().GetComponentInParent<CardView>();
    if (!card || !card->CardData()) return;
    CardInfoPopup* popup = InfoPopup();
    if (!popup) return;
    popup->Init(card->CardData(), card, std::nullopt, std::nullopt, false);
    popup->Show();
}

// The fragment may lie below the button or beside it, so the search starts at the button and then
// goes one level up. The item, mastery and leader token handlers search the same way.
void SFCRankView::OnMythicFragmentClick(engine::Button& item) {
    const auto* fragment = item.gameObject().GetComponentInChildren<CardFragment>(true);
    if (!fragment && item.gameObject().parent())
        fragment = item.gameObject().parent()->GetComponentInChildren<CardFragment>(true);
    if (!fragment || !fragment->model()) return;
    Message(CardCatalog::getCardName(fragment->model()->ID) + " " + LocalizationUtil::LocalizeUI("Mythic Fragments"));
}

void SFCRankView::OnItemClick(engine::Button& item) {
    const auto* view = item.gameObject().GetComponentInChildren<ItemView>(true);
    if (!view && item.gameObject().parent()) view = item.gameObject().parent()->GetComponentInChildren<ItemView>(true);
    if (!view || !view->model()) return;
    const ServiceItemData& data = *view->model();
    // The plural depends on the Quantity in the item's own data, not on the number rewarded: from
    // 2 up it is NamePlural.
    Message((data.Quantity >= 2 ? data.NamePlural() : data.Name()) + "\n" + data.Description());
}

void SFCRankView::OnMasteryClick(engine::Button& item) {
    const auto* token = item.gameObject().GetComponentInChildren<ComboMasteryToken>(true);
    if (!token && item.gameObject().parent())
        token = item.gameObject().parent()->GetComponentInChildren<ComboMasteryToken>(true);
    const ItemManager* items = Managers::Items();
    if (!token || !token->model() || !items) return;
    if (const auto data = items->GetItem(token->model()->ID + ItemManager::MASTERY_TOKEN_ID_OFFSET))
        Message(data->Description());
}

void SFCRankView::OnLeaderTokenClick(engine::Button& item) {
    const auto* token = item.gameObject().GetComponentInChildren<LeaderTokenReward>(true);
    if (!token && item.gameObject().parent())
        token = item.gameObject().parent()->GetComponentInChildren<LeaderTokenReward>(true);
    // The random token's template has no LeaderTokenReward, so finding none is a normal case here,
    // not a reason to return as in the other handlers.
    if (token && token->LeaderData())
        Message(CardCatalog::getCardName(token->LeaderData()->CardID) + " " + LocalizationUtil::LocalizeUI("Hero Tokens"));
    else
        Message(LocalizationUtil::LocalizeUI("Random Hero Token"));
}

void SFCRankView::OnCoinClick(engine::Button&) { Message(LocalizationUtil::LocalizeUI("Coins")); }
void SFCRankView::OnGemClick(engine::Button&) { Message(LocalizationUtil::LocalizeUI("Gems")); }

void SFCRankView::OnDestroy() {
    if (_infoPopup) engine::Destroy(&_infoPopup->gameObject());
}
