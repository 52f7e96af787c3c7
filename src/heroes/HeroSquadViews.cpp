/*
 * Fills the hero squad views from hero, boost and event records. A slot passes its hero on to the
 * island, the pips and the bonus panel; the panel asks the training manager for the boosts of that
 * level and gives one to each row, and the row turns it into an icon, a percent and a tooltip kept
 * for a later tap. Managers and view parts are checked before use, so a view with some parts unset
 * still fills the rest. The panel's designed sizes have to be recorded before its first resize,
 * because later fills are worked out from them. The event countdown runs apart from all this.
 */
#include "heroes/HeroSquadViews.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "assets/SpriteManager.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "core/ScreenUtil.h"
#include "heroes/HeroTrainingManager.h"
#include "net/TimeManager.h"
#include "records/Card.h"
#include "records/ServiceDeckCommanderData.h"
#include "records/ServiceEventData.h"
#include "records/ServiceHeroTrainingData.h"
#include "records/ServiceItemData.h"
#include "records/SkillType.h"
#include "rewards/RewardNeighbours.h"
#include "state/CardManager.h"
#include "state/ItemManager.h"
#include "ui/PopupManager.h"

using Quobbly::Utils::LocalizationUtil;
using Quobbly::Utils::ScreenUtil;

namespace {

constexpr engine::Color kHighlight{1, 0.92156863f, 0.015686275f, 1};

// Starts the load without waiting for it, so the caller moves on before the sprite may have
// arrived. With no view or no sprite manager nothing is started.
void LoadSprite(engine::SpriteView* view, std::optional<SpriteData> sprite) {
    SpriteManager* sprites = Managers::Sprite();
    if (view && sprites) engine::Forget(sprites->LoadSprite(view, std::move(sprite)));
}

void SetY(engine::Transform& transform, float y) {
    engine::Vector3 at = transform.localPosition();
    at.y = y;
    transform.SetLocalPosition(at);
}

}  // namespace

std::string BoostPercentText(float multiplier) {
    // Rounded as the nearest-even rule does, on the value's decimal reading (0.125 is 12.5, not
    // 12.4999...).
    const double percent = std::round(static_cast<double>(multiplier) * 1e6) / 1e4;
    // nearbyint follows the current rounding mode, by default halves to even; std::round would
    // turn 12.5 into 13.
    return "+" + std::to_string(static_cast<long long>(std::nearbyint(percent))) + "%";
}

std::string DropBonusTooltip(const ServiceItemData* item, const std::string& percent) {
    // With no hero-squad event running the line names none.
    const IRewardEvents* events = IRewardEvents::Current();
    const auto event = events ? events->CurrentHeroSquadEvent() : nullptr;
    std::string drops;
    if (event) {
        drops = LocalizationUtil::LocalizeMessage("Drops in the {x}.", "Drops in Challenge Message");
        const auto at = drops.find("{x}");
        // Only the first placeholder is replaced, and 3 is its length. A translation without it is
        // shown unchanged.
        if (at != std::string::npos) drops.replace(at, 3, event->Name());
    } else {
        drops = LocalizationUtil::LocalizeMessage("Drops in hero squad challenges.", "Drops in Challenges Message");
    }
    return (item ? item->NamePlural() : std::string()) + " " + percent + "\n" + drops;
}

// Rows are reused for other boosts, so each fill sets the visibility and the offset both ways
// instead of only switching things on. A boost type outside the three below leaves the icons and
// the tooltip as they were; HeroTrainingManager logs such types when they arrive.
void HeroSquadBonusRow::Init(const ServiceHeroTrainingBoostLevelData& boost) {
    const std::string percent = BoostPercentText(boost.Multiplier);
    if (BonusText) BonusText->SetText(percent);
    const CardManager* cards = Managers::Card();
    // The result is null when the boost has no modifier, when there is no card manager and when
    // the id is unknown. All three look alike: no logo, and the content centred instead of moved
    // 0.45 to the left to make room.
    const Quobbly::Data::UnitIP* show = cards && boost.IPModifier > 0 ? cards->GetUnitIPByID(boost.IPModifier) : nullptr;
    if (IPIcon) {
        IPIcon->gameObject().SetActive(show != nullptr);
        if (show) LoadSprite(IPIcon.get(), show->LogoSprite());
    }
    if (BonusContainer) BonusContainer->transform().SetLocalPosition({show ? -0.45f : 0.0f, 0, 0});
    // Keeps the two icons exclusive: drops use the item prefab, while stats and skills share
    // StatIcon.
    const auto showIcons = [this](bool item) {
        if (ItemIconAsset) ItemIconAsset->gameObject().SetActive(item);
        if (StatIcon) StatIcon->gameObject().SetActive(!item);
    };
    if (boost.BoostType == ServiceHeroTrainingBoostLevelData::STAT_BOOST) {
        showIcons(false);
        // Any stat other than "health" is shown as attack, in both the icon and the tooltip.
        const bool health = boost.BoostID == "health";
        if (StatIcon) StatIcon->SetSpriteName(health ? kHealthIcon : kAttackIcon);
        _tooltipText = LocalizationUtil::LocalizeUI(health ? "Health" : "Attack") + " " + percent;
    } else if (boost.BoostType == ServiceHeroTrainingBoostLevelData::SKILL_BOOST) {
        showIcons(false);
        const Quobbly::Data::SkillType* skill = cards ? cards->GetSkillTypeByID(boost.BoostID) : nullptr;
        if (!skill) SLog::Default::Warn("HeroSquadBonusRow | skill \"{0}\" is not in the catalogue", boost.BoostID);
        // The skill's own art, else its icon.
        if (skill) LoadSprite(StatIcon.get(), skill->Asset ? skill->Asset->Sprite() : skill->IconInfo());
        // A skill missing from the catalogue still gets a tooltip, with its raw id in place of the
        // name.
        _tooltipText = (skill ? skill->Name() : boost.BoostID) + " " + percent;
    } else if (boost.BoostType == ServiceHeroTrainingBoostLevelData::DROP_BOOST) {
        showIcons(true);
        int itemID = 0;
        // The item id arrives as text. If it does not begin with a number, itemID stays 0 and the
        // lookup below runs with that.
        std::from_chars(boost.BoostID.data(), boost.BoostID.data() + boost.BoostID.size(), itemID);
        const ItemManager* items = Managers::Items();
        const auto item = items ? items->GetItem(itemID) : nullptr;
        if (!item) SLog::Default::Warn("HeroSquadBonusRow | drop item {0} is not in the catalogue", boost.BoostID);
        if (item && ItemIconAsset) {
            // The full-size prefab is scaled to a third of what the small one gets, 0.3 against
            // 0.9, so that either fits the row.
            const bool small = item->AssetPrefabSmall.has_value();
            const float scale = small ? 0.9f : 0.3f;
            // The callback is set before the load starts, so it is in place however soon the load
            // ends. It captures the scale by value because it may run after Init has returned, and
            // it may be handed null.
            ItemIconAsset->SetCallback([scale](engine::GameObject* loaded) {
                if (loaded) loaded->transform().SetLocalScale({scale, scale, 1});
            });
            ItemIconAsset->LoadAsset(small ? item->AssetPrefabSmall : item->AssetPrefab,
                                     std::string(AssetPrefab::DefaultPrefix), std::string(AssetPrefab::DefaultLoadingPath));
        }
        _tooltipText = DropBonusTooltip(item.get(), percent);
    }
}

void HeroSquadBonusRow::ShowTooltip() {
    if (PopupManager* popups = Managers::Popup()) popups->Message(_tooltipText, {}, {}, 4.0f, 0.0f, 600.0f, 208.0f);
}

void HeroSquadBonus::Awake() {
    TakeDesign();
}

// Runs its body once, from Awake or from the first Init that finds parts. It must come before any
// resize or move: recording later would take an already shrunken frame as the design.
void HeroSquadBonus::TakeDesign() {
    // A panel built at run time wakes before its parts are set; the design is taken once they are.
    if (_designTaken || (!Frame && Rows.empty())) return;
    _designTaken = true;
    if (Frame) _frameDimensions = Frame->dimensions();
    // An empty row still adds an entry, which keeps these heights at the same indexes as Rows.
    for (const auto& row : Rows) _itemPosY.push_back(row ? row->transform().localPosition().y : 0.0f);
}

void HeroSquadBonus::Init(const ServiceDeckCommanderData& hero, const std::shared_ptr<const ServiceHeroTrainingData>&,
                          int trainingLevel, bool highlighted) {
    TakeDesign();
    if (LevelText) {
        LevelText->SetText(trainingLevel == 0 ? LocalizationUtil::LocalizeUI("No Rank")
                                              : LocalizationUtil::LocalizeUI("Rank") + " " + std::to_string(trainingLevel));
        LevelText->SetColor(highlighted ? kHighlight : engine::Color::white());
    }
    if (NoBonusText) NoBonusText->SetActive(trainingLevel == 0);
    const auto hideRows = [this](std::size_t from) {
        for (std::size_t i = from; i < Rows.size(); ++i)
            if (Rows[i]) Rows[i]->gameObject().SetActive(false);
    };
    if (trainingLevel == 0) {
        // Without a rank, a frame that fits its content has nothing to enclose and is hidden,
        // while a fixed frame stays as the backdrop.
        if (Frame) Frame->gameObject().SetActive(!ResizeFrameToFit);
        hideRows(0);
        _numBonuses = 0;
        return;
    }
    const HeroTrainingManager* heroes = Managers::HeroTraining();
    const auto boosts = heroes ? heroes->GetBoostsForLevel(hero.CardID, trainingLevel)
                               : std::vector<HeroTrainingManager::BoostPtr>{};
    if (Frame) Frame->gameObject().SetActive(!boosts.empty());
    bool limitedToShow = false;
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        if (!Rows[i]) continue;
        const bool shown = i < boosts.size();
        Rows[i]->gameObject().SetActive(shown);
        if (!shown) continue;
        Rows[i]->Init(*boosts[i]);
        // This goes by the modifier itself, so the frame keeps its full width even if the row
        // found no logo to show.
        limitedToShow = limitedToShow || boosts[i]->IPModifier > 0;
    }
    if (ResizeFrameToFit && Frame) {
        // Sizes are taken from the design, not from the current frame, so repeated fills do not
        // add up. With 3 rows and 1 boost, 2 rows are missing and the height drops by 110; the
        // width drops by 90 unless a shown boost has a modifier. The floor of 0 covers more boosts
        // than rows.
        const int missing = std::max(static_cast<int>(Rows.size()) - static_cast<int>(boosts.size()), 0);
        Frame->SetDimensions({limitedToShow ? _frameDimensions.x : _frameDimensions.x - kNarrowBy,
                              _frameDimensions.y - kShortenBy * static_cast<float>(missing)});
    }
    // Centres the rows in use. With designed heights 60, 0 and -60, two boosts go to 30 and -30
    // and a single one to 0, which relies on even spacing. The last branch puts the designed
    // heights back, as an earlier fill may have moved the rows.
    if (CenterAlign && _itemPosY.size() >= 2) {
        const float y0 = _itemPosY[0], y1 = _itemPosY[1];
        if (boosts.size() == 2) {
            if (Rows[0]) SetY(Rows[0]->transform(), (y0 + y1) / 2);
            if (Rows[1]) SetY(Rows[1]->transform(), y1 + (y1 - y0) / 2);
        } else if (boosts.size() == 1) {
            if (Rows[0]) SetY(Rows[0]->transform(), y1);
        } else if (Rows.size() >= 3) {
            for (std::size_t i = 0; i < 3; ++i)
                if (Rows[i]) SetY(Rows[i]->transform(), _itemPosY[i]);
        }
    }
    // Counts the boosts found, which can exceed the rows on show.
    _numBonuses = static_cast<int>(boosts.size());
}

void HeroSquadSlot::Init(const ServiceDeckCommanderData& hero, int islandNumber,
                         std::optional<ServiceAssetPrefabData> divider) {
    // The pose is cleared before the island is filled below, the same order InTraining uses. A
    // refilled slot therefore starts out of training, and the caller has to set that state again.
    _inTraining = false;
    if (Leader) Leader->ShowFightPose = false;
    // The slot holds its own copy, so the hero passed in need not outlive this call.
    _model = std::make_shared<ServiceDeckCommanderData>(hero);
    // The copy keeps what the squad views read beyond the card record.
    _model->TrainingLevel = hero.TrainingLevel;
    _model->SquadID = hero.SquadID;
    _model->UserID = hero.UserID;
    const CardManager* cards = Managers::Card();
    if (Leader) {
        Leader->Init(cards ? cards->GetCardByID(hero.CardID) : nullptr, hero.Level, islandNumber);
        Leader->SetLocked(!hero.IsUnlocked);
    }
    ShowPipsAndBonus(Leader && Leader->gameObject().activeSelf() && hero.IsUnlocked);
    if (TrainingLevel) TrainingLevel->Level(hero.TrainingLevel);
    const HeroTrainingManager* heroes = Managers::HeroTraining();
    if (SquadBonus)
        SquadBonus->Init(*_model, heroes ? heroes->GetBoostLevels(hero.CardID) : nullptr, hero.TrainingLevel, false);
    if (divider && Divider)
        Divider->LoadAsset(divider, std::string(AssetPrefab::DefaultPrefix), std::string(AssetPrefab::DefaultLoadingPath));
}

void HeroSquadSlot::ShowPipsAndBonus(bool show) {
    if (TrainingLevel) TrainingLevel->gameObject().SetActive(show);
    if (SquadBonus) SquadBonus->gameObject().SetActive(show);
}

// The new pose is applied by filling the island again with its own card, level and island number,
// so nothing else about it changes. Before the first Init there is no model, and only the flags
// are stored.
void HeroSquadSlot::InTraining(bool inTraining) {
    if (inTraining == _inTraining) return;
    _inTraining = inTraining;
    if (!Leader) return;
    Leader->ShowFightPose = inTraining;
    if (_model) Leader->Init(Leader->model(), Leader->level(), Leader->island());
}

void HeroSquadSlot::SetOnClick(std::function<void()> action) {
    if (Leader) Leader->SetOnClick(std::move(action));
}

void HeroSquadSlot::OnClick() {
    if (Leader) Leader->OnClick();
}

void HeroSquadSlot::ShowUpgradeAvailableNotification(bool show) {
    if (UpgradeAvailableNotification) UpgradeAvailableNotification->SetActive(show);
}

void HeroSquadSlot::ShowTrainingCompleteNotification(bool show) {
    if (TrainingCompleteNotification) TrainingCompleteNotification->SetActive(show);
}

// The progress badge takes the place of the pips, so they are switched in opposite directions. A
// slot without a badge leaves its pips alone.
void HeroSquadSlot::ShowTrainingInProgress(bool show) {
    if (!TrainingInProgress) return;
    TrainingInProgress->SetActive(show);
    if (!TrainingLevel) return;
    if (TrainingLevel->PipsFrame) TrainingLevel->PipsFrame->SetActive(!show);
    if (TrainingLevel->PipsContainer) TrainingLevel->PipsContainer->SetActive(!show);
}

void HeroSquadBonusEntry::Init(const ServiceDeckCommanderData& hero, const ServiceHeroTrainingBoostLevelData& boost) {
    const CardManager* cards = Managers::Card();
    if (Leader) Leader->Init(cards ? cards->GetCardByID(hero.CardID) : nullptr, hero.Level);
    if (Bonus) Bonus->Init(boost);
}

void HeroSquadButton::OnEnable() {
    StartCoroutine(Countdown());
}

// The event is looked up afresh on each tick, so one that starts or ends shows up within about a
// second. With none running the frame is hidden and its text is left as it was.
void HeroSquadButton::Redraw() {
    const IRewardEvents* events = IRewardEvents::Current();
    const auto event = events ? events->CurrentHeroSquadEvent() : nullptr;
    if (TimerFrame) TimerFrame->SetActive(event != nullptr);
    if (!event) return;
    const TimeManager* time = Managers::GameTime();
    ScreenUtil::ShowCountdown(TimerText.get(), event->EndTime - (time ? time->seconds() : 0),
                              LocalizationUtil::LocalizeUI("Ended"), {}, true, true);
}

// Draws before the first wait, so the time is right as soon as the button is enabled. The loop has
// no exit of its own.
engine::Routine HeroSquadButton::Countdown() {
    while (true) {
        Redraw();
        engine::WaitForSeconds second(1.0);
        co_yield second;
    }
}
