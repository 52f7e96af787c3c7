/*
 * Prepares the popup that upgrades a card or fuses two copies. An Init overload chooses cardData
 * and the optional second copy, InitCommon clears what the last opening left, and
 * RefreshUpgradeDisplay derives costs, checks, result card and mode from them. The popup keeps its
 * own totals of salvage points and soft currency, taken from the player on opening and then
 * changed by messages; the checks compare costs with these totals. The card views and totals must
 * therefore be ready before the refresh runs.
 */
#include "cardviews/UpgradeCardPopup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "state/CardManager.h"
#include "state/DeckManager.h"
#include "state/ItemManager.h"
#include "state/ItemNeighbours.h"
#include "state/PlayerManager.h"
#include "ui/ScreenNeighbours.h"
#include "ui/UIProgressBar.h"

namespace {

using Quobbly::Utils::LocalizationUtil;

constexpr const char* kDeductSalvage = "DEDUCT_SALVAGE_POINTS_FOR_CARD_UPGRADE";
constexpr const char* kDeductCoins = "DEDUCT_SOFT_CURRENCY_FOR_CARD_UPGRADE";
constexpr const char* kAddSalvage = "ADD_SALVAGE_POINTS_FOR_RECYCLE";

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
void SetShown(CardView* view, bool shown) {
    if (view) view->gameObject().SetActive(shown);
}

// Each view gets its own copy of the data, so a later change to cardData is seen only after
// another Fill.
void Fill(CardView* view, const ServiceCardData& data) {
    if (view) view->Initialize(std::make_shared<ServiceCardData>(data), CardView::CardStatus::offScreen, 0);
}

void ShowChild(engine::GameObject& parent, const char* name, bool shown) {
    if (engine::GameObject* child = parent.Find(name)) child->SetActive(shown);
}

// A wider number pushes the icon further left: a cost of 7 gives -0.3, 45 gives -0.46, and
// anything from 100 up gives -0.72.
float IconX(int cost) { return cost <= 9 ? -0.3f : cost <= 99 ? -0.46f : -0.72f; }

void PlaceX(engine::GameObject& object, float x) {
    engine::Vector3 at = object.transform().localPosition();
    at.x = x;
    object.transform().SetLocalPosition(at);
}

// The display text of the last skill of the old data with the id, "noSkill" when it has none.
std::string OldSkillText(const CardManager& cards, const ServiceCardData& oldData, const std::string& id) {
    std::string text = "noSkill";
    for (const ServiceSkillData& skill : oldData.Stats().Skills)
        if (skill.SkillID.value_or("") == id)
            text = cards.getSkillDisplay(oldData.CardID, id, oldData.Level, true);
    return text;
}

// Compares display texts, not raw skill values. A skill the old data lacks yields "noSkill" there,
// and so counts as changed against any real text.
bool SkillChanged(const CardManager& cards, const ServiceCardData& oldData, const ServiceCardData& newData,
                  const ServiceSkillData& skill) {
    const std::string id = skill.SkillID.value_or("");
    return cards.getSkillDisplay(newData.CardID, id, newData.Level, true) != OldSkillText(cards, oldData, id);
}

}  // namespace

void UpgradeCardPopup::Awake() {
    Popup::Awake();
    Listen();
}

// Loaded popups wait inactive until first shown; the counters listen from the first opening on.
void UpgradeCardPopup::Listen() {
    // Both Awake and InitCommon come here; the flag keeps the second call from adding every
    // listener again.
    if (_listening) return;
    _listening = true;
    if (PlayerManager* player = Managers::Player()) {
        totalSalvagePoints = player->SalvagePoints();
        totalSoftCurrency = player->SoftCurrency();
    }
    Messenger::AddListener(kAddSalvage, this, &UpgradeCardPopup::addSalvagePoints);
    Messenger::AddListener(kDeductSalvage, this, &UpgradeCardPopup::deductSalvagePoints);
    Messenger::AddListener(kDeductCoins, this, &UpgradeCardPopup::deductSoftCurrency);
    Messenger::AddListener("TUTORIAL_DEACTIVATED", this, &UpgradeCardPopup::EndTutorial);
}

void UpgradeCardPopup::OnDestroy() {
    _listening = false;
    Messenger::RemoveListener(kAddSalvage, this, &UpgradeCardPopup::addSalvagePoints);
    Messenger::RemoveListener(kDeductSalvage, this, &UpgradeCardPopup::deductSalvagePoints);
    Messenger::RemoveListener(kDeductCoins, this, &UpgradeCardPopup::deductSoftCurrency);
    Messenger::RemoveListener("TUTORIAL_DEACTIVATED", this, &UpgradeCardPopup::EndTutorial);
    Popup::OnDestroy();
}

// The messages carry a change, not a new balance: a total of 500 and n = 20 give 520. The matching
// deductions subtract in the same way.
void UpgradeCardPopup::addSalvagePoints(int n) {
    totalSalvagePoints += n;
    if (SalvagePointsCounter) SalvagePointsCounter->count(static_cast<float>(totalSalvagePoints));
}

void UpgradeCardPopup::deductSalvagePoints(int n) {
    totalSalvagePoints -= n;
    if (SalvagePointsCounter) SalvagePointsCounter->count(static_cast<float>(totalSalvagePoints));
}

void UpgradeCardPopup::deductSoftCurrency(int n) {
    totalSoftCurrency -= n;
    ShowSoftCurrency();
}

void UpgradeCardPopup::ShowSoftCurrency() {
    if (SoftCurrencyText) SoftCurrencyText->SetText(std::to_string(totalSoftCurrency));
}

// Touch comes back only when this tutorial is complete, or when there is no tutorial progress to
// ask.
void UpgradeCardPopup::EndTutorial() {
    const ITutorialProgress* tutorials = ITutorialProgress::Current();
    IsTouchEnabled(!tutorials || tutorials->IsTutorialComplete(UPGRADE_TUTORIAL_2_ID));
}

void UpgradeCardPopup::MakeCardViews() {
    // The order must match CardSlots, as slot i receives the card stored through views[i]. The
    // loop runs over the size of CardSlots, so there must be no more slots than entries here.
    CardView** views[] = {&Card,
                          &Card2,
                          &UpgradeResultCard,
                          &CardUpgradeAnimationCard,
                          &MythicUpgradeAnimationCard,
                          &CardFusionAnimationTopCard,
                          &CardFusionAnimationBottomCard,
                          &CardFusionAnimationResultCard,
                          &CardFoilFusionResult};
    for (std::size_t i = 0; i < CardSlots.size(); ++i) {
        // A view made at an earlier opening is kept, so repeated calls create no second card in a
        // slot.
        if (*views[i] || !CardSlots[i]) continue;
        engine::GameObject* object = CardView::instantiateCard();
        if (!object) continue;
        object->SetParent(CardSlots[i].get(), false);
        *views[i] = object->GetComponent<CardView>();
        (*views[i])->TouchEnabled(false);
    }
}

// The steps shared by both openings. The views are made before the calls that hide them, and
// everything here comes before RefreshUpgradeDisplay, which would otherwise lose its costs to the
// zeroing below.
void UpgradeCardPopup::InitCommon() {
    Popup::Init();
    Listen();
    MakeCardViews();
    upgradeCost = instantUpgradeCost = numFragmentsToUpgrade = 0;
    needCardScrollerUpdate = changesMade = isMythic = _foilFusionCompleted = false;
    PopAnimation = TPopAnimation::Custom;
    ShowSound = kSwipeSound;
    HideSound = kSwipeSound;
    SetShown(Card, false);
    SetShown(Card2, false);
    SetShown(UpgradeResultCard, false);
    SetShown(UIContainer, false);
    SetShown(CardFoilFusionResult, false);
    _cardSourcePos = {};
    // Changes made elsewhere since the last opening count in the checks.
    if (PlayerManager* player = Managers::Player()) {
        totalSalvagePoints = player->SalvagePoints();
        totalSoftCurrency = player->SoftCurrency();
    }
    if (SalvagePointsCounter) SalvagePointsCounter->count(static_cast<float>(totalSalvagePoints));
    ShowSoftCurrency();
}

// Opens for a normal upgrade or fusion. The pair is looked up by cardData, so cardData must be set
// first. With `max` the target is the highest level short of the next fusion, not just one level
// up.
UpgradeCardPopup& UpgradeCardPopup::Init(UnitIndex, CardView* source, bool max) {
    sourceCard = source;
    if (source && source->CardData()) cardData = *source->CardData();
    const DeckManager* decks = Managers::Deck();
    fusionCardPairData = decks ? decks->GetFusionCardPair(cardData) : std::nullopt;
    maxUpgrade = max;
    _foilFusion = false;
    InitCommon();
    RefreshUpgradeDisplay();
    return *this;
}

UpgradeCardPopup& UpgradeCardPopup::Init(UnitIndex, CardView* source, const InventoryCard& otherCard) {
    sourceCard = source;
    const DeckManager* decks = Managers::Deck();
    const bool sourceIsFoil = source && source->CardData() && source->CardData()->FoilID > 0;
    // A foil source swaps the roles: the other card becomes cardData and the foil found by its id
    // becomes the second copy. Otherwise the source is cardData and the other card is the second
    // copy.
    if (sourceIsFoil) {
        cardData = ServiceCardData(otherCard);
        fusionCardPairData = decks ? decks->GetFoilByCardId(otherCard.UnitId) : std::nullopt;
    } else {
        if (source && source->CardData()) cardData = *source->CardData();
        fusionCardPairData = otherCard;
    }
    _foilFusion = true;
    // The hide callback captures this popup, so it checks the watch first and does nothing once
    // the popup is gone.
    const engine::LifetimeWatch self = Watch();
    setOnHide([this, self](Popup&) {
        if (self.Alive()) Reset();
    });
    InitCommon();
    RefreshUpgradeDisplay();
    return *this;
}

std::optional<ServiceCardData> UpgradeCardPopup::SecondCopy() const {
    if (!fusionCardPairData) return std::nullopt;
    return ServiceCardData(*fusionCardPairData);
}

// A max upgrade stops one level before the next fusion level, but always aims at least one level
// up. At level 3 with the next fusion at 6 it gives max(4, 5) = 5; with the fusion at 4 it gives
// max(4, 3) = 4. A next level of 0 means no fusion lies ahead, so the maximum level is the target.
int UpgradeCardPopup::TargetLevel() const {
    const int level = cardData.Level;
    const int maxLevel = cardData.MaxLevel();
    if (!maxUpgrade) return level + 1;
    const CardManager* cards = Managers::Card();
    const int next = cards ? cards->GetNextFusionLevel(cardData.Stats().Rarity(), level, maxLevel) : 0;
    return next != 0 ? std::max(level + 1, next - 1) : maxLevel;
}

void UpgradeCardPopup::incrementCardDataLevel() {
    const int level = cardData.Level;
    const int maxLevel = cardData.MaxLevel();
    int n = level + 1;
    if (maxUpgrade) {
        const CardManager* cards = Managers::Card();
        const int next = cards ? cards->GetNextFusionLevel(cardData.Stats().Rarity(), level, maxLevel) : 0;
        n = next != 0 ? next - 1 : maxLevel;
    }
    // When the level just before the fusion is the current one, the card still moves up by one:
    // level 5 with a fusion at 6 first gives 5, then 6. The clamp below keeps the result within 1
    // and the maximum level, so a card at 10 of 10 stays at 10.
    if (n == level) n = std::min(maxLevel, level + 1);
    n = std::clamp(n, 1, std::max(1, maxLevel));
    // The data is built anew for the raised level. The copy's identity, fragments and foil id are
    // not taken from the old data by this call, so they are carried over by hand; a further field
    // that must survive an upgrade needs its own line here.
    ServiceCardData raised(cardData.CardID, n, cardData.MasteryLevel, 0, false);
    raised.CardUID = cardData.CardUID;
    raised.UnitIndex = cardData.UnitIndex;
    raised.Fragments = cardData.Fragments;
    raised.FoilID = cardData.FoilID;
    cardData = raised;
}

// Rebuilds the whole display from cardData, the second copy and the totals. The order matters: the
// checks need the costs, and the labels drawn at the end need both. Call it again after any of
// these inputs change.
void UpgradeCardPopup::RefreshUpgradeDisplay() {
    const CardManager* cards = Managers::Card();
    const PlayerManager* player = Managers::Player();
    const int level = cardData.Level;
    const int rarity = cardData.Stats().Rarity();
    const bool mythic = rarity == kMythicRarity;
    const int target = TargetLevel();
    const auto second = SecondCopy();
    // Covers the time before and after a foil fusion, so the display does not fall back to upgrade
    // costs once the fusion is done.
    const bool foil = _foilFusion || _foilFusionCompleted;

    // Costs.
    if (foil) {
        upgradeCost = instantUpgradeCost = numFragmentsToUpgrade = 0;
    } else if (mythic) {
        // A mythic card is paid for in soft currency and fragments, and its fragments are the
        // number of items owned under the card's own id.
        const ItemManager* items = Managers::Items();
        cardData.Fragments = items ? items->GetNumItem(cardData.CardID) : 0;
        upgradeCost = cards ? cards->GetCardUpgradeSoftCurrencyCost(rarity, level, level + 1) : 0;
        numFragmentsToUpgrade = cards ? cards->GetCardUpgradeCost(rarity, level, level + 1) : 0;
    } else {
        cardData.Fragments = 0;
        const float perWatt =
            player && player->ConfigData() ? static_cast<float>(player->ConfigData()->InstantUpgradeSCPerWatt) : 0;
        instantUpgradeCost = cards ? cards->GetInstantCardUpgradeCost(rarity, level, target, perWatt) : 0;
        // Here upgradeCost is in salvage points, while in the mythic branch above it is in soft
        // currency. Code that reads it must look at the rarity to know which total to compare or
        // which icon to show.
        upgradeCost = cards ? cards->GetCardUpgradeCost(rarity, level, target) : 0;
        numFragmentsToUpgrade = 0;
    }

    // Counters.
    const bool fragmentsShown = !foil && mythic && numFragmentsToUpgrade >= 1;
    // Without a counter an empty handle is passed, which SetShown ignores.
    SetShown(SalvagePointsCounter ? engine::Handle<engine::GameObject>(&SalvagePointsCounter->gameObject())
                                  : engine::Handle<engine::GameObject>(),
             !foil && !mythic);
    SetShown(SoftCurrencyCounter, !foil && !mythic);
    SetShown(FragmentsProgress, fragmentsShown);
    SetShown(FragmentIcon, fragmentsShown);
    if (fragmentsShown && FragmentsBar) {
        FragmentsBar->MaxValue(static_cast<float>(numFragmentsToUpgrade));
        FragmentsBar->Value(static_cast<float>(cardData.Fragments));
    }

    Fill(Card, cardData);
    // With no second copy the view repeats the card itself, so it is never left with data from an
    // earlier opening.
    Fill(Card2, second ? *second : cardData);

    // Prepared checks.
    _hasEnoughToUpgrade = _hasEnoughToInstantUpgrade = false;
    _notEnoughToUpgradeMessage.clear();
    _notEnoughToInstantUpgradeMessage.clear();
    const std::string notEnoughCoins =
        LocalizationUtil::LocalizeMessage("Not enough coins to upgrade this card.", "Not Enough Coins To Upgrade Message");
    if (mythic) {
        // Coins are tested before fragments, so a player short of both reads the coins message. A
        // total equal to the cost is enough: 300 coins cover a cost of 300.
        if (totalSoftCurrency < upgradeCost)
            _notEnoughToUpgradeMessage = notEnoughCoins;
        else if (cardData.Fragments < numFragmentsToUpgrade)
            _notEnoughToUpgradeMessage = LocalizationUtil::LocalizeMessage(
                "Not enough fragments to upgrade this card.", "Not Enough Fragments To Upgrade Message");
        else
            _hasEnoughToUpgrade = true;
    } else if (totalSalvagePoints < upgradeCost) {
        _notEnoughToUpgradeMessage = LocalizationUtil::LocalizeMessage(
            "Not enough Thrumblewatts. Recycle some cards to get more.", "Not Enough Salvage Message");
    } else {
        _hasEnoughToUpgrade = true;
    }
    if (totalSoftCurrency < instantUpgradeCost)
        _notEnoughToInstantUpgradeMessage = notEnoughCoins;
    else
        _hasEnoughToInstantUpgrade = true;

    // Result data.
    if (foil) {
        _resultData = second && cardData.FoilID > 0 ? *second : cardData;
    } else if (level == cardData.MaxLevel()) {
        // There is no higher level to preview, so the card is shown as it is.
        _resultData = cardData;
    } else {
        _resultData = ServiceCardData(cardData.CardID, target, cardData.MasteryLevel, cardData.FoilID);
        // The card's own foil id wins, and only a card without one takes the second copy's: ids 3
        // and 7 give 3, while 0 and 7 give 7.
        _resultData.FoilID = !second || cardData.FoilID > 0 ? cardData.FoilID : second->FoilID;
    }
    Fill(UpgradeResultCard, _resultData);
    Fill(CardFusionAnimationResultCard, _resultData);
    Fill(CardUpgradeAnimationCard, cardData);
    Fill(MythicUpgradeAnimationCard, cardData);
    Fill(CardFusionAnimationBottomCard, cardData);
    Fill(CardFusionAnimationTopCard, second ? *second : cardData);

    // Mode.
    auto title = [this](const std::string& text) {
        if (UpgradeTitleText) UpgradeTitleText->SetText(text);
    };
    // The first matching case wins. A foil fusion comes before the maximum level check, so two
    // copies at their maximum can still be fused, and fusion readiness is asked only below the
    // maximum. Every branch sets all four controls, because they keep their state from the
    // previous refresh.
    if (foil) {
        _mode = Mode::Foil;
        Fill(CardFoilFusionResult, _resultData);
        SetShown(UpgradeButton, false);
        SetShown(InstantUpgradeButton, false);
        SetShown(MaxLevelMessage, false);
        // The button goes away once the foil fusion is done, so it cannot be pressed twice.
        SetShown(FuseButton, !_foilFusionCompleted);
        title(LocalizationUtil::LocalizeUI("FUSION"));
        ShowFuseLabels();
    } else if (level == cardData.MaxLevel()) {
        _mode = Mode::Max;
        SetShown(UpgradeButton, false);
        SetShown(InstantUpgradeButton, false);
        SetShown(FuseButton, false);
        SetShown(MaxLevelMessage, true);
        title(LocalizationUtil::LocalizeUI("MAX"));
    } else if (cards && cards->IsFusionReady(cardData)) {
        _mode = Mode::Fusion;
        SetShown(MaxLevelMessage, false);
        SetShown(UpgradeButton, false);
        SetShown(InstantUpgradeButton, false);
        SetShown(FuseButton, true);
        title(LocalizationUtil::LocalizeUI("FUSION"));
        ShowFuseLabels();
    } else {
        _mode = Mode::Upgrade;
        SetShown(MaxLevelMessage, false);
        // An upgrade the player cannot afford hides the button instead of greying it out.
        SetShown(UpgradeButton, _hasEnoughToUpgrade);
        // Mythic cards have no instant upgrade, so their button stands at 0. Other cards keep it
        // at 1.2 even when the instant button is hidden.
        if (UpgradeButton) PlaceX(*UpgradeButton, mythic ? 0.0f : 1.2f);
        SetShown(InstantUpgradeButton, !mythic && player && player->IsFeatureUnlocked("instant_card_upgrade") &&
                                           _hasEnoughToInstantUpgrade);
        SetShown(FuseButton, false);
        title(LocalizationUtil::LocalizeUI("UPGRADE CAP", "UPGRADE Cap"));
        ShowUpgradeLabels();
    }
}

// Writes the same texts, margins and icons as ShowUpgradeLabels, so either method fully replaces
// what the other left on the shared labels.
void UpgradeCardPopup::ShowFuseLabels() {
    const std::string fuse = LocalizationUtil::LocalizeUI("Fuse Cards", "Fuse Cards");
    for (auto& text : UpgradeButtonTexts) {
        if (!text) continue;
        // The margin is read, changed and written back, so the other three sides keep the
        // template's values.
        engine::Label::Margin margin = text->margin();
        margin.right = 0.15f;
        text->SetMargin(margin);
        text->SetAlignment(engine::TextAlignment::Center);
        text->SetText(fuse);
    }
    for (auto* list : {&UpgradeCostTexts, &InstantUpgradeCostTexts})
        for (auto& text : *list)
            if (text) text->SetText("");
    // A fusion has no price, so the currency icons go along with the cost texts emptied above.
    for (auto* list : {&UpgradeButtonIcons, &InstantUpgradeButtonIcons})
        for (auto& icon : *list) SetShown(icon, false);
}

void UpgradeCardPopup::ShowUpgradeLabels() {
    const bool mythic = cardData.Stats().Rarity() == kMythicRarity;
    for (auto& text : UpgradeButtonTexts) {
        if (!text) continue;
        engine::Label::Margin margin = text->margin();
        // The wider right margin leaves room for the cost and its icon, which share the button
        // with this text.
        margin.right = 1.6f;
        text->SetMargin(margin);
        // Costs of up to three digits leave room to centre the word; from 1000 on it moves left,
        // away from the longer number.
        text->SetAlignment(upgradeCost < 1000 ? engine::TextAlignment::Center : engine::TextAlignment::Left);
        text->SetText(LocalizationUtil::LocalizeUI("Upgrade"));
    }
    for (auto& text : UpgradeCostTexts) {
        if (!text) continue;
        text->SetText(std::to_string(upgradeCost));
        text->SetColor(_hasEnoughToUpgrade ? kEnoughColor : kNotEnoughColor);
    }
    for (auto& text : InstantUpgradeCostTexts) {
        if (!text) continue;
        text->SetText(std::to_string(instantUpgradeCost));
        text->SetColor(_hasEnoughToInstantUpgrade ? kEnoughColor : kNotEnoughColor);
    }
    for (auto& icon : UpgradeButtonIcons) {
        if (!icon) continue;
        icon->SetActive(true);
        PlaceX(*icon, IconX(upgradeCost));
        // One icon object holds both currency pictures, so both are set each time; otherwise a
        // mythic card opened after another would show the two together.
        ShowChild(*icon, "SalvagePointsIcon", !mythic);
        ShowChild(*icon, "SoftCurrencyIcon", mythic);
    }
    for (auto& icon : InstantUpgradeButtonIcons) {
        if (!icon) continue;
        icon->SetActive(true);
        PlaceX(*icon, IconX(instantUpgradeCost));
        ShowChild(*icon, "SoftCurrencyIcon", true);
    }
}

void UpgradeCardPopup::highlightChangedStats(CardView& view, const ServiceCardData& oldData,
                                             const ServiceCardData& newData, bool pulse) const {
    // Highlights from an earlier comparison would otherwise stay on fields that are equal this
    // time.
    view.unhighlightAllCardFields();
    std::vector<CardView::CardField> changed;
    if (oldData.Stats().Level != newData.Stats().Level) changed.push_back(CardView::CardField::level);
    if (oldData.Stats().Attack != newData.Stats().Attack) changed.push_back(CardView::CardField::attack);
    if (oldData.Stats().Health != newData.Stats().Health) changed.push_back(CardView::CardField::health);
    if (const CardManager* cards = Managers::Card()) {
        // Goes through the new data's skills, so a skill present only in the old data is not
        // marked. The card has three skill fields, and any skill past the third is skipped here.
        const auto& skills = newData.Stats().Skills;
        constexpr CardView::CardField kSkillFields[] = {CardView::CardField::skill1, CardView::CardField::skill2,
                                                        CardView::CardField::skill3};
        for (std::size_t i = 0; i < skills.size() && i < 3; ++i)
            if (SkillChanged(*cards, oldData, newData, skills[i])) changed.push_back(kSkillFields[i]);
    }
    for (CardView::CardField field : changed) {
        view.highlightCardField(field);
        if (pulse) view.pulseCardField(field, 0, {});
    }
}

// Unlike the highlighting, this looks at all of the new skills, not just the first three. Without
// a card manager there are no texts to compare, and the answer is false.
bool UpgradeCardPopup::skillsChanged(const ServiceCardData& oldData, const ServiceCardData& newData) const {
    const CardManager* cards = Managers::Card();
    if (!cards) return false;
    for (const ServiceSkillData& skill : newData.Stats().Skills)
        if (SkillChanged(*cards, oldData, newData, skill)) return true;
    return false;
}

bool UpgradeCardPopup::attackHealthChanged(const ServiceCardData& oldData, const ServiceCardData& newData) {
    return oldData.Stats().Attack != newData.Stats().Attack || oldData.Stats().Health != newData.Stats().Health;
}

// Restores visibility only; cardData, costs and mode keep their values. The foil fusion opening
// also runs it when the popup hides, so the next opening does not begin with the fusion views on
// screen.
void UpgradeCardPopup::Reset() {
    SetShown(UpgradeResultCard, false);
    SetShown(Card, true);
    SetShown(Card2, false);
    SetShown(CardFusionAnimation, false);
    SetShown(CardFusionAnimationTopCard, true);
    SetShown(CardFusionAnimationBottomCard, true);
    SetShown(CardFusionAnimationResultCard, true);
    SetShown(CardFoilFusionResult, false);
    SetShown(UIContainer, true);
    SetShown(CardFusionAnimationContainer, true);
}

// Goes through the tutorial check instead of switching touch on directly, so a sequence that ends
// in mid-tutorial does not unlock the popup.
void UpgradeCardPopup::TouchAfterSequence() { EndTutorial(); }
