// The info page of the card details popup: what the shown record says, and level browsing.
#include <algorithm>
#include <string>

#include "assets/SpriteManager.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/CombatStatusTable.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SpriteUtils.h"
#include "engine/Physics.h"
#include "engine/UiButton.h"
#include "engine/Tween.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "records/IArenaRanks.h"
#include "records/ServicePVPLevelData.h"
#include "state/CardManager.h"
#include "state/CardNeighbours.h"
#include "ui/PopupManager.h"

namespace {

using Quobbly::Utils::LocalizationUtil;
using engine::GameObject;

// Fills the info page from the shown record and lets the user look through the card's levels.
// ChangeCardLevel replaces _cardData with a copy at another level, chooses the record to compare
// with, updates the card view and then calls RefreshInfo. RefreshInfo rewrites the page from
// _cardData and the card's model, passing skills and status effects to their own methods. The
// page's rows are reused, so each refresh has to hide or reset what the previous one left behind.
void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Null when the child is missing or lacks the component, so a row layout without that part is
// simply skipped by callers.
template <class T>
T* ChildOf(GameObject& row, const char* name) {
    GameObject* child = row.Find(name);
    return child ? child->GetComponent<T>() : nullptr;
}

void LoadInto(engine::SpriteView* view, const SpriteData& sprite) {
    SpriteManager* sprites = Managers::Sprite();
    // Nothing is loaded without a view, a sprite manager or a sprite name. The view then keeps the
    // picture it had.
    if (!view || !sprites || !sprite.Name) return;
    (void)sprites->LoadSprite(view, sprite, engine::CancellationToken{});
}

std::string LevelFormat(bool atOwnedLevel) {
    return atOwnedLevel ? "{0}: {1}" : "{0}: <color=yellow>{1}</color>";
}

// The format must contain both marks, since replace throws when find comes back empty-handed. The
// first value is inserted before {1} is searched for, so it must not contain that mark itself.
// "{0}: {1}" with Level and 5 gives "Level: 5".
std::string Format2(std::string format, const std::string& a, const std::string& b) {
    format.replace(format.find("{0}"), 3, a);
    format.replace(format.find("{1}"), 3, b);
    return format;
}

// Up and back down, killing what ran on the icon before.
void PulseIcon(GameObject& icon) {
    // Two running animations would both write the icon's scale, so the old ones end first.
    engine::Tween::StopAll(icon);
    auto flow = engine::TweenFlow::Create();
    // The icon grows until 0.1, stays large until 0.2 and is back at normal size at 0.3.
    flow->Insert(0, engine::TweenTo::LocalScale(icon.transform(), {1.5f, 1.5f, 1.5f}, 0.1, engine::Ease::OutQuad));
    flow->Insert(0.2, engine::TweenTo::LocalScale(icon.transform(), {1, 1, 1}, 0.1, engine::Ease::InOutQuad));
    flow->SetTarget(icon);
    flow->Play();
}

// Wraps after four, so row 5 gives the same field as row 1. This relies on the four skill fields
// having consecutive values in the enum.
CardView::CardField SkillField(std::size_t row) {
    return static_cast<CardView::CardField>(static_cast<int>(CardView::CardField::skill1) + static_cast<int>(row % 4));
}

// The player's arena level record says what defense cards need.
int DefenseCardLevel() {
    // Any missing piece gives 0, which RefreshInfo treats as defense cards still being locked.
    const IArenaStanding* standing = IArenaStanding::Current();
    const IArenaRanks* ranks = IArenaRanks::Current();
    if (!standing || !ranks) return 0;
    const auto rank = ranks->GetRankData(standing->PlayerArenaLevel());
    return rank ? rank->DefenseCardLevel : 0;
}

}  // namespace

// 0 means that no record is shown.
int CardInfoPopup::ShownLevel() const {
    return _cardData ? _cardData->Level : 0;
}

// At least 1 even without a model, so the range of levels from 1 up to this is never empty.
int CardInfoPopup::CardMaxLevel() const {
    return _model ? std::max(1, _model->MaxLevel()) : 1;
}

// Order matters in places: the skills come before the message that depends on them, the lock text
// comes after the normal description it replaces, and the lists are laid out once their rows have
// been shown or hidden.
void CardInfoPopup::RefreshInfo() {
    const CardManager* cards = Managers::Card();
    if (!_cardData || !cards) return;
    // The model may be null while a record exists, so each use below has a fallback.
    const Quobbly::Data::Card* model = _model.get();
    const int rarity = model ? model->Rarity : 0;
    const bool boost = IsUpgradeBoost();

    if (const Quobbly::Data::UnitIP* ip = model ? cards->GetUnitIPByID(model->IP) : nullptr)
        LoadInto(Logo.get(), ip->LogoSprite());
    if (Description) Description->SetText(model ? model->Desc() : std::string());
    if (Rarity) {
        Rarity->SetText(LocalizationUtil::LocalizeUI(CardManager::getRarityString(rarity)));
        Rarity->SetColor(cards->getRarityColor(rarity));
    }
    // The name is built from the number: rarity 3 gives icon_rare_03.
    if (RarityIcon)
        Quobbly::Utils::SpriteUtils::SetSprite(*RarityIcon, "icon_rare_0" + std::to_string(rarity), "icon_rare_01");

    // All icons go off first, so at most one stays lit after a change of card type.
    for (const auto& icon : _typeIcons) SetShown(icon.get(), false);
    const ::CardType type = model ? model->CardType() : ::CardType::None;
    // The index serves both the icons and the names, so the two must keep the same order. A type
    // outside these three gives -1 and lights no icon.
    const int typeIndex = type == ::CardType::Character ? 0 : type == ::CardType::Object ? 1 : type == ::CardType::Power ? 2 : -1;
    static constexpr const char* kTypeNames[] = {"Character", "Object", "Power Card"};
    if (typeIndex >= 0) {
        if (typeIndex < static_cast<int>(_typeIcons.size())) SetShown(_typeIcons[static_cast<std::size_t>(typeIndex)].get(), true);
        if (_typeText) _typeText->SetText(LocalizationUtil::LocalizeUI(kTypeNames[typeIndex]));
    }

    const int level = ShownLevel();
    if (ShowLevel) {
        // The value turns yellow when the level being looked at is not the one the card was opened
        // with. Without an initial record the level is compared with itself and stays plain.
        const std::string format = LevelFormat(level == (_initialCardData ? _initialCardData->Level : level));
        // One star per fusion level, so display level 12 with fusion level 2 reads 12**. A
        // negative level is raised to 0 because it would turn into a huge length in the cast.
        const std::string stars(static_cast<std::size_t>(std::max(0, cards->GetFusionLevel(rarity, level))), '*');
        if (LevelText)
            LevelText->SetText(Format2(format, LocalizationUtil::LocalizeUI("Level"),
                                       std::to_string(cards->GetDisplayLevel(rarity, level)) + stars));
        // Power is above 0 only if there is a model, which is why the model can be used without a
        // further test when the text is built. The text shows the current and the highest power,
        // such as 15/40.
        const int power = model ? model->getLevel(level).Power : 0;
        if (PowerText) {
            PowerText->gameObject().SetActive(power > 0);
            if (power > 0)
                PowerText->SetText(Format2(format, LocalizationUtil::LocalizeUI("Power"), std::to_string(power)) + "/" +
                                   std::to_string(model->getLevel(model->MaxLevel()).Power));
        }
    }

    if (ShowTraits) {
        for (std::size_t i = 0; i < Traits.size(); ++i) {
            GameObject* row = Traits[i].get();
            if (!row) continue;
            // The row is hidden for upgrade boosts, for positions past the model's traits and for
            // traits the manager does not know.
            const Quobbly::Data::UnitTrait* trait =
                !boost && model && i < model->Traits.size() ? cards->GetTraitByID(model->Traits[i]) : nullptr;
            row->SetActive(trait != nullptr);
            if (!trait) continue;
            LoadInto(ChildOf<engine::SpriteView>(*row, "Icon"), trait->Icon());
            if (auto* text = ChildOf<engine::Label>(*row, "Text")) text->SetText(trait->Name());
        }
    }

    bool anySkill = false;
    if (ShowSkills) anySkill = RefreshSkills(model);

    if (boost) {
        SetShown(RecycleMessage.get(), true);
        SetShown(NoSkillsMessage.get(), false);
    } else {
        SetShown(RecycleMessage.get(), false);
        GameObject* message = NoSkillsMessage.get();
        // The hint appears only if no skill row was filled, and not on an opponent's card. Its
        // text is set even while hidden and depends on whether the card is a reward.
        SetShown(message, !anySkill && !IsOpponentCard);
        if (message) {
            SetShown(message->Find("Icon"), !IsRewardCard);
            if (auto* text = message->GetComponent<engine::Label>())
                text->SetText(IsRewardCard ? LocalizationUtil::LocalizeMessage("Fight this boss for a chance to win this card!",
                                                                               "Card Info No Skill Text 1")
                                           : LocalizationUtil::LocalizeMessage("Upgrade this card to improve your stats!",
                                                                               "Card Info No Skill Text 2"));
        }
    }

    if (ShowStatusEffects) RefreshStatusEffects();

    if (_cardData->IsFoil && _foilUpgradeText) {
        const std::string name = CardManager::getRarityString(rarity);
        std::string text = LocalizationUtil::getLocalizedString("UI Text/Foil Upgrade Info", "");
        // Some languages need another form of the rarity word here. The plain name is passed along
        // for when no such entry exists.
        const std::string feminine = LocalizationUtil::getLocalizedString("UI Text/" + name + " Feminine", name);
        const std::size_t at = text.find("{n}");
        // A translation without {n} is shown as it stands.
        if (at != std::string::npos) text.replace(at, 3, feminine + " " + (model ? model->Name() : std::string()));
        _foilUpgradeText->SetText(text);
    }

    // A level of 0 locks defense cards, whether the rank says so or the arena data is not there.
    const bool locked = _cardData->IsDefenseCard() && DefenseCardLevel() == 0;
    if (locked && Description)
        Description->SetText(LocalizationUtil::LocalizeMessage("Unlock defense cards\n at Arena Level 6", "Card Info Defense Text"));
    SetShown(Lock.get(), locked);

    if (TraitsList) {
        TraitsList->Refresh();
        engine::Transform& t = TraitsList->transform();
        // Centers the list by moving it left by half its width, so a width of 3 puts it at -1.5.
        // The width is right only after Refresh has taken account of the hidden rows.
        t.SetLocalPosition({-0.5f * TraitsList->innerWidth(), t.localPosition().y, t.localPosition().z});
    }
    if (SkillsList) {
        SkillsList->marginX = 0;
        SkillsList->marginY = ShowLevel ? 0.55f : 0.1f;
        SkillsList->Refresh();
    }
    RefreshLevelArrows();
}

// Returns whether any row was filled, which RefreshInfo needs for its message. The card manager is
// not tested here because RefreshInfo has already returned if there is none.
bool CardInfoPopup::RefreshSkills(const Quobbly::Data::Card* model) {
    const CardManager* cards = Managers::Card();
    // Two sources: with a source card and levels hidden, the skills and values are those of the
    // fight; otherwise they come from the shown record.
    const bool battle = SourceCard() && !ShowLevel;
    const std::vector<ServiceSkillData> skills =
        battle ? SourceCard()->GetCombatSkills() : (_cardData->HasStats() || model ? _cardData->Stats().Skills
                                                                                   : std::vector<ServiceSkillData>{});
    const bool boost = IsUpgradeBoost();
    // Stays 0 without a card view, so no row tries to highlight a frame that isn't there.
    const std::size_t frames = _card ? _card->SkillFrames.size() : 0;
    bool any = false;
    for (std::size_t i = 0; i < Skills.size(); ++i) {
        GameObject* row = Skills[i].get();
        if (!row) continue;
        if (boost || i >= skills.size()) {
            row->SetActive(false);
            continue;
        }
        any = true;
        const ServiceSkillData& skill = skills[i];
        const std::string id = skill.SkillID.value_or("");
        row->SetActive(true);
        GameObject* icon = row->Find("Icon");
        if (auto* sprite = icon ? icon->GetComponent<engine::SpriteView>() : nullptr)
            if (auto info = cards->GetSkillIconInfo(id)) LoadInto(sprite, *info);
        SetShown(row->Find("Modifier"), skill.HasTraitModifier());
        SetShown(row->Find("IPModifier"), skill.HasIPModifier());

        const int value = battle ? _card->GetCombatSkillValue(id) : cards->getCardSkillValue(*_cardData, id);
        bool buffed = false;
        bool imbued = false;
        if (_card) _card->DetermineSkillBuff(id, value, _cardData->CardID, ShownLevel(), buffed, imbued);
        // Compares with the record chosen by ChangeCardLevel. From 4 to 5 counts as raised; when
        // that record is the shown one the values are equal and nothing is marked.
        const bool raised = !battle && _prevLevelCardData && cards->getCardSkillValue(*_prevLevelCardData, id) < value;

        std::string title = imbued ? "<color=yellow>" : "";
        title += cards->getCardSkillName(skill);
        // Values below 1 are left out of the title. A raised value of 5 is added as two spaces and
        // a yellow 5.
        if (value >= 1) {
            if (buffed || raised) title += "<color=yellow>";
            title += "  " + std::to_string(value);
            if (buffed || raised) title += "</color>";
            if (imbued) title += "</color>";
        }
        const CardView::CardField field = SkillField(i);
        if (value >= 1 && raised) {
            if (i < frames && _card) {
                _card->highlightCardField(field);
                _card->pulseCardField(field, 0);
                if (icon) PulseIcon(*icon);
            }
        } else if (i < frames && _card) {
            _card->unhighlightCardField(field);
        }
        if (auto* text = ChildOf<engine::Label>(*row, "TitleText")) text->SetText(title);
        // The value is written into a copy because the list entry should keep its own X; the copy
        // exists only to produce the text.
        ServiceSkillData shown = ServiceSkillData::CopyOf(skill);
        shown.X = value;
        if (auto* text = ChildOf<engine::Label>(*row, "BodyText")) text->SetText(cards->getSkillDisplay(shown, false));
    }
    // Only now are the rows switched on or off, which the measured height depends on.
    SetUpSkillsScroller();
    return any;
}

// Measures the list, returns to its start and allows scrolling only when levels are hidden. The
// collider has a further condition: with content of 4 and a visible length of 5 there is nothing
// to scroll, and it is turned off.
void CardInfoPopup::SetUpSkillsScroller() {
    if (!SkillsScroller) return;
    if (SkillsList) {
        SkillsList->Refresh();
        SkillsScroller->SetContentLength(SkillsList->innerHeight());
    }
    SkillsScroller->ScrollToStart(false);
    SkillsScroller->SetEnabled(!ShowLevel);
    if (auto* collider = SkillsScroller->gameObject().GetComponent<engine::BoxCollider>())
        collider->SetEnabled(SkillsScroller->contentLength() > SkillsScroller->visibleLength() && !ShowLevel);
}

// Shows the card's combat statuses in the effect slots, closing gaps: a slot is used up only once
// a status has passed the tests. Statuses beyond the number of slots are not shown. The card
// manager is expected to exist, as RefreshInfo checks it before calling.
void CardInfoPopup::RefreshStatusEffects() {
    for (const auto& slot : Effects) SetShown(slot.get(), false);
    if (!_card) return;
    const CardManager* cards = Managers::Card();
    std::size_t next = 0;
    for (const ServiceCombatStatusData& status : _card->GetCombatStatusList()) {
        if (next >= Effects.size()) break;
        const std::string key = CombatStatusTable::KeyOf(status);
        // Health and statuses worth 0 are passed over without using a slot.
        if (key == "health" || status.StatusValue == 0) continue;
        const Quobbly::Data::SkillType* type = nullptr;
        // The status record is tied to a skill type through its flag, which supplies the name and
        // icon. The first match wins, and a status with no match is not shown.
        for (const auto& [id, candidate] : cards->SkillTypes())
            if (candidate.StatusFlag && *candidate.StatusFlag == key) {
                type = &candidate;
                break;
            }
        if (!type) continue;
        GameObject* slot = Effects[next++].get();
        if (!slot) continue;
        slot->SetActive(true);
        if (auto* text = ChildOf<engine::Label>(*slot, "Text")) text->SetText(std::to_string(status.StatusValue));
        if (auto info = cards->GetSkillIconInfo(type->SkillTypeID.value_or("")))
            LoadInto(ChildOf<engine::SpriteView>(*slot, "Icon"), *info);
        if (auto* button = slot->GetComponent<engine::Button>()) {
            // Slots are reused, so without this each refresh would add a listener and one click
            // would open several messages.
            button->onClick.RemoveListeners(*this);
            // Built now and captured by value, because the status belongs to the loop and is gone
            // when the click comes.
            const std::string text = type->Name() + " " + std::to_string(status.StatusValue);
            button->onClick.AddListener(*this, [text](engine::Vector2) {
                if (PopupManager* popups = Managers::Popup()) popups->Message(text, {}, {}, 4, 0, 600, 208);
            });
        }
    }
}

void CardInfoPopup::RefreshLevelArrows() {
    const int level = ShownLevel();
    const int max = CardMaxLevel();
    // At level 1 there is nothing below and at the highest level nothing above, so a card with a
    // single level gets neither button.
    SetShown(PreviousLevelButton.get(), level > 1);
    SetShown(NextLevelButton.get(), level < max);
    SetShown(NextLevelButtonOff.get(), level > 1);
    SetShown(PreviousLevelButtonOff.get(), level < max);
}

// Needs no limit of its own: ChangeCardLevel ignores a level past the highest, and likewise one
// below 1 for PreviousLevel.
void CardInfoPopup::NextLevel() {
    ChangeCardLevel(ShownLevel() + 1);
}

void CardInfoPopup::PreviousLevel() {
    ChangeCardLevel(ShownLevel() - 1);
}

void CardInfoPopup::MaxLevel() {
    ChangeCardLevel(CardMaxLevel());
}

void CardInfoPopup::MinLevel() {
    ChangeCardLevel(1);
}

// Builds a new record instead of changing the level in place, since other holders may share the
// old one. A level out of range or a missing record leaves everything as it was.
void CardInfoPopup::ChangeCardLevel(int level) {
    if (!_cardData || level < 1 || level > CardMaxLevel()) return;
    const int previous = ShownLevel();
    // Held: the shown record is replaced below and may have no other owner.
    const RecordPtr shown = _cardData;
    const ServiceCardData& from = *shown;
    auto copy = std::make_shared<ServiceCardData>(from.CardID, std::clamp(level, 1, CardMaxLevel()), from.MasteryLevel,
                                                  from.FoilID, from.IsFoil);
    // The constructor does not take these, so they are carried over by hand. A field added to the
    // record needs a line here too, or it is lost when the level changes.
    copy->CardUID = from.CardUID;
    copy->UnitIndex = from.UnitIndex;
    copy->IsUncrafted = from.IsUncrafted;
    copy->Fragments = from.Fragments;
    _cardData = copy;
    // The view takes the new record first, because the comparison below reads its attack and
    // health.
    if (_card) _card->Initialize(_cardData, CardView::CardStatus::offScreen, 0, false);
    const int owned = _initialCardData ? _initialCardData->Level : level;
    // Above the owned level the comparison is with the level just left: owning 5 and going from 6
    // to 7 compares with 6. At or below the owned level the shown record is compared with itself,
    // so old highlights are cleared.
    _prevLevelCardData =
        level > owned ? std::make_shared<ServiceCardData>(from.CardID, std::max(1, previous)) : _cardData;
    if (_card) {
        const CardManager* cards = Managers::Card();
        const ServiceCardData& base = *_prevLevelCardData;
        struct Field {
            CardView::CardField field;
            bool same;
        };
        // Without a card manager attack and health count as unchanged and lose their highlight.
        const Field fields[] = {
            {CardView::CardField::level, base.Level == level},
            {CardView::CardField::attack, !cards || cards->getCardAttack(base.CardID, base.Level) == _card->Attack()},
            {CardView::CardField::health, !cards || cards->getCardHealth(base.CardID, base.Level) == _card->Health()},
        };
        for (const Field& f : fields) {
            if (f.same) {
                _card->unhighlightCardField(f.field);
            } else {
                _card->highlightCardField(f.field);
                _card->pulseCardField(f.field, 0);
            }
        }
    }
    // Comes last because the skill rows read both the new record and the comparison record set
    // above.
    RefreshInfo();
}
