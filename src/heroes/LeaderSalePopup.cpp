/*
 * Opens a store offer for one leader, lets the player step through the leader's levels, and passes
 * a purchase on to the opener. Init stores the offer and the leader's top-level record, then
 * Refresh draws every part that depends on the level. The level arrows go through Browse, which
 * swaps the current record and calls Refresh again, while the record from Init stays as the upper
 * bound. A non-empty lock message changes both the token bar and what BuyClicked does.
 * RegisterTemplate builds the object tree and fills the handles that the other methods test before
 * use.
 */
#include "heroes/LeaderSalePopup.h"

#include <algorithm>
#include <string>

#include "cardviews/CardInfoPopup.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "engine/UiButton.h"
#include "engine/UiSpriteView.h"
#include "records/Card.h"
#include "records/ServiceDeckCommanderData.h"
#include "records/ServiceStoreItemData.h"
#include "state/DeckManager.h"
#include "store/OfferStyleSkinner.h"
#include "store/StoreManager.h"
#include "ui/PopupManager.h"
#include "ui/ShopCostDisplay.h"
#include "ui/home/TemplateParts.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

constexpr const char* kYellow = "<color=yellow>";
constexpr const char* kColorEnd = "</color>";

// Accepts null, so Refresh can pass the pointer of an unset handle directly. Components such as
// Logo still need their own test, because their game object is reached through them.
void Shown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// Display flags such as ShowLogo have to be set before this call to affect the first drawing,
// because Init ends up in Refresh, which reads them.
LeaderSalePopup& LeaderSalePopup::Init(StoreNavigationData navigation, const ServiceCardData& leader,
                                       std::shared_ptr<ServiceStoreItemData> storeItem, std::string lockedMessage) {
    Popup::Init();
    // The popup opens at the leader's highest level, and a maximum of 0 is raised to 1. This
    // record's level is afterwards the ceiling for browsing.
    _initialCardData = leaderstats::AtLevel(leader.CardID, std::max(1, leader.MaxLevel()));
    // All three pointers share one record at first, so the first drawing compares the leader with
    // itself.
    _cardData = _prevLevelCardData = _initialCardData;
    // The parameters are moved from here on, so the rest of Init reads the members instead.
    _navigationData = std::move(navigation);
    _storeItem = std::move(storeItem);
    _lockedMessage = std::move(lockedMessage);
    if (Island) {
        Island->Init(_initialCardData->BaseCard(), _initialCardData->Level, 0);
        if (!_lockedMessage.empty()) Island->SetLockedMessage(_lockedMessage);
        if (_storeItem && _storeItem->AssetPrefab) {
            // The offer's own art in place of the leader's portrait.
            if (Island->Portrait) Island->Portrait->gameObject().SetActive(false);
            if (Island->FightPose) {
                Island->FightPose->gameObject().SetActive(true);
                Island->FightPose->LoadAsset(_storeItem->AssetPrefab, "Prefabs/", "Prefabs/LoadWheel");
            }
        }
        Island->SetOnClick([this] { OnIslandClick(); });
    }
    // Prices are written once here and not in Refresh, since they belong to the offer and do not
    // change with the browsed level.
    if (_storeItem)
        for (const auto& display : CostDisplays)
            if (display) display->ShowCost(*_storeItem);
    PopAnimation = TPopAnimation::PopSettle;
    Shown(IslandContainer.get(), true);
    if (OfferStyleSkin && _storeItem) OfferStyleSkin->Init(_storeItem->OfferStyle());
    // This has to follow the assignments above: Refresh reads the records, the offer and the lock
    // message.
    Refresh();
    // Reports the visit with the stored navigation data and offer. OnHide reports the matching
    // Exit with the same two members.
    if (StoreManager* store = Managers::Store())
        store->TrackNavAction(&_navigationData, StoreNavigationAction::Navigate, _storeItem.get());
    return *this;
}

// Redraws from the current members and does nothing while there is no record. Visibility flags are
// read again on each call, so a flag changed later takes effect at the next level step.
void LeaderSalePopup::Refresh() {
    if (!_cardData) return;
    Shown(Logo ? &Logo->gameObject() : nullptr, ShowLogo);
    Shown(Description ? &Description->gameObject() : nullptr, ShowDescription);
    Shown(Level.get(), ShowLevel);
    for (const auto& row : Skills) Shown(row.get(), ShowSkills);
    if (Description) Description->SetText(kYellow + (_storeItem ? _storeItem->Desc : std::string()) + kColorEnd);
    const int level = _cardData->Level;
    // The ceiling is the level the popup opened at, not a fresh MaxLevel call. With a ceiling of
    // 10, level 9 shows its number in yellow after the "Level:" text, and level 10 shows the "Max
    // Level Preview" text instead.
    const int maxLevel = _initialCardData->Level;
    if (LevelText) {
        if (level < maxLevel) {
            std::string number = std::to_string(level);
            if (level != _initialCardData->Level) number = kYellow + number + kColorEnd;
            LevelText->SetText(LocalizationUtil::LocalizeUI("Level:") + " " + number);
        } else {
            LevelText->SetText(kYellow + LocalizationUtil::LocalizeUI("Max Level Preview") + kColorEnd);
        }
    }
    // A part that is switched off is passed as an empty handle or an empty list, which gives Draw
    // no logo or skill rows to work on.
    leaderstats::Rows rows{ShowLogo ? Logo : engine::Handle<engine::SpriteView>(), HealthIcon, HealthText,
                           ShowSkills ? Skills : std::vector<engine::Handle<engine::GameObject>>{}};
    _pulses += leaderstats::Draw(rows, *_cardData, _prevLevelCardData.get());
    // ShowTaunt is false by default, which disables the button on the island, so an opener that
    // wants the victory expression on a tap has to set it.
    if (Island && Island->Portrait)
        if (auto* collider = Island->gameObject().GetComponent<engine::Button>()) collider->SetEnabled(ShowTaunt);
    // The token bar is hidden while a lock message exists. An owned leader fills it with the
    // player's own level and XP, not the browsed level; a leader without a record gets 1, 0 and 0.
    if (XPProgress) {
        const bool open = _lockedMessage.empty();
        XPProgress->gameObject().SetActive(open);
        const DeckManager* decks = Managers::Deck();
        const ServiceDeckCommanderData* owned = decks ? decks->GetCommander(_cardData->CardID) : nullptr;
        if (owned)
            XPProgress->Init(owned->Level, owned->XP, maxLevel);
        else
            XPProgress->Init(1, 0, 0);
    }
    // The arrows follow the same limits as PreviousLevel and NextLevel. With a ceiling of 10,
    // level 10 offers only the left arrow and level 1 only the right one; a ceiling of 1 hides
    // both.
    Shown(PreviousLevelButton.get(), level > 1);
    Shown(NextLevelButton.get(), level < maxLevel);
    // A leader whose definition names no defense card has none to show or open.
    const auto base = _cardData->BaseCard();
    Shown(DefenseCard.get(), base && base->DefenseCardID > 0);
}

void LeaderSalePopup::Browse(int level) {
    // The pointer is replaced and the level is not edited in place, because after Init this record
    // is the same object as _initialCardData, whose level limits browsing.
    _cardData = leaderstats::AtLevel(_cardData->CardID, level);
    _prevLevelCardData = _cardData->Level > _initialCardData->Level
                             ? leaderstats::AtLevel(_cardData->CardID, std::max(1, _cardData->Level - 1))
                             : _cardData;
    Refresh();
}

// Does nothing right after opening, since the popup starts at its ceiling. From 10, PreviousLevel
// leads to 9, and NextLevel then returns to 10 and stops there.
void LeaderSalePopup::NextLevel() {
    if (_cardData && _cardData->Level < _initialCardData->Level) Browse(_cardData->Level + 1);
}

void LeaderSalePopup::PreviousLevel() {
    if (_cardData && _cardData->Level > 1) Browse(_cardData->Level - 1);
}

void LeaderSalePopup::OnIslandClick() {
    if (Island) Island->ShowExpression(LeaderIsland::Expression::Victory, kVictorySeconds);
}

// Shows the defense card in its own popup and takes this one off the screen meanwhile. The
// handlers are attached before info->Show(), so they are in place when the showing starts.
void LeaderSalePopup::OnDefenseCardClick() {
    const auto card = _cardData ? _cardData->BaseCard() : nullptr;
    PopupManager* popups = Managers::Popup();
    // All conditions are tested before Load, so no popup is loaded for a leader without a defense
    // card, and the one null test below covers every failure.
    CardInfoPopup* info = card && card->DefenseCardID > 0 && popups ? popups->Load<CardInfoPopup>() : nullptr;
    if (!info) return;
    info->ShowLevel = ShowLevel;
    info->ShowLogo = ShowLogo;
    info->ShowDescription = ShowDescription;
    // The defense card is shown at level 1 here, whatever leader level is being browsed.
    info->Init(std::make_shared<ServiceCardData>(card->DefenseCardID, 1), nullptr, std::nullopt, std::nullopt, false);
    // The handlers run later, when this popup may be gone. They ask the watch before they touch
    // any member.
    const engine::LifetimeWatch self = Watch();
    // Copied before the show handler overwrites PopAnimation, so that the value can be put back
    // later.
    const TPopAnimation own = PopAnimation;
    info->setOnShow([this, self](Popup&) {
        if (!self.Alive()) return;
        PopAnimation = TPopAnimation::PopSettle;
        Hide();
    });
    info->setOnHide([this, self, own](Popup&) {
        if (!self.Alive()) return;
        // The earlier animation returns only after the show has finished, so PopSettle is still
        // set when Show is called.
        setOnAfterShow([this, own](Popup&) { PopAnimation = own; });
        Show();
    });
    info->Show();
}

// A locked offer keeps the popup open and shows its message. Otherwise Hide is called before the
// opener's action, which receives the stored offer, or a null pointer if Init was given none.
void LeaderSalePopup::BuyClicked() {
    if (!_lockedMessage.empty()) {
        if (PopupManager* popups = Managers::Popup()) popups->Message(_lockedMessage, {}, {}, 4.0f, 0.0f, 600.0f, 208.0f);
        return;
    }
    Hide();
    if (OnBuyClick) OnBuyClick(_storeItem);
}

void LeaderSalePopup::OnHide() {
    Popup::OnHide();
    if (StoreManager* store = Managers::Store())
        store->TrackNavAction(&_navigationData, StoreNavigationAction::Exit, _storeItem.get());
}

// The lambdas below capture popup and island by reference. Those names are references to the
// components themselves, not to local copies, so the taps still reach them after this function has
// returned.
void LeaderSalePopup::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, [](engine::GameObject& root) {
        using engine::GameObject;
        using templateparts::Child;
        using templateparts::Tappable;
        using templateparts::Text;
        const auto picture = [](GameObject& object, const char* sprite, engine::Vector2 size) -> engine::SpriteView& {
            auto& view = object.AddComponent<engine::SpriteView>(sprite);
            view.SetSize(size);
            return view;
        };
        auto& popup = root.AddComponent<LeaderSalePopup>();
        auto& panel = picture(Child("Panel", root, {0, 0, 1}), "dialog_blue", {13.0f, 8.0f});
        auto& skinner = root.AddComponent<OfferStyleSkinner>();
        skinner.background = &panel;
        popup.OfferStyleSkin = &skinner;
        GameObject& islandHolder = Child("IslandContainer", root, {-3.6f, 0.9f, 0});
        popup.IslandContainer = &islandHolder;
        GameObject& islandObject = Child("Island", islandHolder);
        LeaderIsland& island = islandObject.AddComponent<LeaderIsland>();
        island.Portrait = &picture(Child("Portrait", islandObject, {0, 0.4f, 0}), "leader_node", {2.4f, 2.4f});
        // Gets no picture of its own: Init loads the offer's art into it when the offer has some.
        island.FightPose = &Child("FightPose", islandObject, {0, 0.4f, 0}).AddComponent<AssetPrefab>();
        island.Island = &picture(Child("Ground", islandObject, {0, -0.9f, 0.1f}), "leader_island", {3.0f, 0.9f});
        island.NameText = &Text(islandObject, "Name", {}, {0, -1.6f, -0.01f});
        island.LevelText = &Text(islandObject, "Level", {}, {-1.4f, 1.6f, -0.01f});
        island.UnlockText = &Text(islandObject, "UnlockText", {}, {0, 0.4f, -0.05f});
        island.UnlockText->SetFontSize(2.4f);
        Tappable(islandObject, {3.0f, 3.0f}).onClick.AddListener(island, [&island](engine::Vector2) { island.OnClick(); });
        popup.Island = &island;
        GameObject& details = Child("Details", root, {2.4f, 0, 0});
        popup.Details = &details;
        popup.Logo = &picture(Child("Logo", details, {0, 3.3f, 0}), "show_logo", {2.0f, 0.8f});
        popup.Description = &Text(details, "Description", {}, {0, 2.6f, 0});
        popup.Description->SetSize({6.0f, 0.6f});
        GameObject& level = Child("Level", details, {0, 1.9f, 0});
        popup.Level = &level;
        popup.LevelText = &Text(level, "LevelText", {}, {0, 0, 0});
        GameObject& health = Child("Health", details, {0, 1.3f, 0});
        popup.HealthIcon = &picture(Child("HealthIcon", health, {-2.6f, 0, 0}), "icon_health", {0.4f, 0.4f});
        popup.HealthText = &Text(health, "HealthText", {}, {0, 0, 0});
        // Three rows at heights 0.6, -0.2 and -1.0. The children's names match those listed for
        // the skill rows in LeaderSelectPopup.h, and both popups hand their rows to
        // leaderstats::Draw, so keep the names the same.
        for (int i = 0; i < 3; ++i) {
            GameObject& row = Child(("Skill" + std::to_string(i)).c_str(), details, {0, 0.6f - 0.8f * i, 0});
            picture(Child("Icon", row, {-2.6f, 0, 0}), "skill_icon", {0.5f, 0.5f});
            picture(Child("Modifier", row, {-2.2f, 0.2f, -0.01f}), "skill_modifier", {0.25f, 0.25f});
            picture(Child("IPModifier", row, {-2.2f, -0.2f, -0.01f}), "skill_ip_modifier", {0.25f, 0.25f});
            Text(row, "TitleText", {}, {-0.6f, 0.18f, 0}).SetFontSize(2.6f);
            Text(row, "BodyText", {}, {-0.6f, -0.18f, 0}).SetFontSize(2);
            popup.Skills.emplace_back(&row);
        }
        GameObject& previous = Child("PreviousLevelButton", details, {-2.6f, 1.9f, -0.1f});
        picture(previous, "btn_arrow_left", {0.6f, 0.6f});
        Tappable(previous, {0.6f, 0.6f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.PreviousLevel(); });
        popup.PreviousLevelButton = &previous;
        GameObject& next = Child("NextLevelButton", details, {2.6f, 1.9f, -0.1f});
        picture(next, "btn_arrow_right", {0.6f, 0.6f});
        Tappable(next, {0.6f, 0.6f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.NextLevel(); });
        popup.NextLevelButton = &next;
        GameObject& bar = Child("XPProgress", root, {-3.6f, -1.6f, 0});
        auto& xp = bar.AddComponent<HeroXPProgressBar>();
        picture(bar, "progress_bar", {2.8f, 0.35f});
        xp.LevelText = &Text(bar, "LevelText", {}, {-1.7f, 0, -0.01f});
        popup.XPProgress = &xp;
        GameObject& defense = Child("DefenseCard", root, {5.2f, -1.9f, -0.1f});
        picture(defense, "defense_card", {1.0f, 1.3f});
        Text(defense, "Label", "Defense", {0, -0.85f, -0.01f}).SetFontSize(2);
        Tappable(defense, {1.0f, 1.3f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.OnDefenseCardClick(); });
        popup.DefenseCard = &defense;
        GameObject& buy = Child("BuyButton", root, {0, -3.2f, -0.1f});
        picture(buy, "button_buy", {2.8f, 0.8f});
        // The button stays tappable for a locked offer, because BuyClicked is what answers with
        // the lock message.
        Tappable(buy, {2.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.BuyClicked(); });
        popup.CostDisplays.emplace_back(&ShopCostDisplay::AddTo<ShopCostDisplay>(Child("Cost", buy, {0, 0, -0.01f})));
        GameObject& close = Child("CloseButton", root, {6.1f, 3.6f, -0.5f});
        picture(close, "btn_red", {0.7f, 0.7f});
        Text(close, "Label", "X", {0, 0, -0.01f});
        Tappable(close, {0.7f, 0.7f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
    });
}
