// What the card widget draws from the card's data: frames, art, traits, pips, skills, bars, foil.
#include <algorithm>

#include "assets/SpriteManager.h"
#include "cardviews/CardView.h"
#include "cardviews/FoilEffect.h"
#include "cardviews/ViewToggles.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/ScreenUtil.h"
#include "core/SpriteUtils.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "records/IBattlegroundEffectCatalog.h"
#include "records/ServiceCombatBattlegroundEffectData.h"
#include "state/CardManager.h"
#include "state/CardNeighbours.h"
#include "state/ComboManager.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "ui/ScreenManager.h"

using cardviews::SetShown;
using Quobbly::Utils::SpriteUtils;

namespace {

// Builds the sprite name from rarity and suffix: rarity 4 with "_level" gives "card_004_level".
std::string RaritySprite(int rarity, std::string_view suffix) {
    return "card_00" + std::to_string(rarity) + std::string(suffix);
}

// A sprite load that fails (an unlisted bundle ends its task faulted) still ends the wait: the
// image counts as arrived, showing what the sprite manager left, so the owned look is not held
// back for good.
engine::WaitUntil UntilEnded(const engine::Task<void>& loading, const engine::CancellationToken& token) {
    // The predicate holds its own copy of the task, as it is still called after this function has
    // returned.
    engine::Task<void> watched = loading;
    std::function<bool()> ended = [watched] { return watched.IsDone(); };
    return engine::WaitUntil(std::move(ended), token);
}

}  // namespace

// Redraws the whole face from the model and the stats. The order matters: the active trait is
// found before the panel is shown, and _skills is filled before the skills and the foil effect
// read it. Art, trait and skill icon loads run on after the return and report through
// RegisterImageAndCheckShaderChange.
void CardView::DrawCardFace(const CardStats& stats, bool forceHideStats, bool forceDisplaySkills,
                            bool loadSprite) {
    SetShown(DustFrame, false);
    SetShown(Frame.get(), true);
    SetShown(BaseFrame, true);
    if (loadSprite) {
        // The placeholder stands in until LoadArt knows whether the real picture arrived.
        SetShown(Picture, false);
        SetShown(_placeholderArt.get(), true);
        engine::Forget(LoadArt(_model->Picture(), _cancelationSource.Token()));
    }
    if (forceHideStats || IsFoil()) {
        SetShown(StatsFrame, false);
    } else {
        SetShown(StatsFrame, true);
        updateHealthDisplay();
        updateAttackDisplay();
    }
    SetShown(NameFrame, !IsFoil());
    SetShown(LevelFrame, !IsFoil());
    SetFrameSprites();
    // The sheen needs rarity 5, the owned look and no foil of either kind.
    if (MythicSheen)
        MythicSheen->SetActive(_cardRarity == 5 && !_notOwnedFXOn && _cardData->FoilID <= 0 && !IsFoil());

    FindActiveTrait();
    if (TraitsPanel) {
        TraitsPanel->SetActive(_traitIsActive);
        const std::size_t known = _model->Traits.size();
        for (std::size_t i = 0; i < Traits.size(); ++i) {
            // A slot without a trait loads nothing, so it is counted as arrived here; otherwise
            // the count would fall short and RefreshOwnedFX would keep waiting. With three slots
            // and one trait, two are counted now and the third when LoadTrait ends.
            if (i >= known) {
                SetShown(Traits[i], false);
                RegisterImageAndCheckShaderChange(1);
            } else {
                engine::Forget(LoadTrait(static_cast<int>(i), _cancelationSource.Token()));
            }
        }
    }

    updateLevelDisplay();
    updateMasteryDisplay();
    // Drawn once, forced or not: each skills redraw counts the slots it leaves empty as loaded.
    _skills = stats.skills;
    UpdateSkillsDisplay(forceDisplaySkills);

    // A foil id takes effect only from rarity 4 up, while IsFoil applies at any rarity. The effect
    // gets 1 for rarities above 4 and 0 otherwise.
    if ((_cardRarity >= 4 && _cardData->FoilID > 0) || IsFoil()) {
        const CardManager* cards = Managers::Card();
        const int fusion = cards ? cards->GetFusionLevel(_cardRarity, _level) : 0;
        ApplyFoilEffect(_cardRarity > 4 ? 1 : 0, fusion);
    } else if (FoilEffect* foil = GetFoilEffect()) {
        // An effect from an earlier draw is hidden rather than destroyed, so that ApplyFoilEffect
        // can show it again.
        foil->gameObject().SetActive(false);
    }

    // ComboIcon is shown for a final form as well, but _comboIconRenderer is enabled for combos
    // only.
    SetShown(ComboIcon, (_isCombo || _isFinalForm) && !IsFoil());
    if (_comboIconRenderer) _comboIconRenderer->SetEnabled(_isCombo);
    SetShown(FinalFormIcon, _isFinalForm && !IsFoil());
    // Overrides the earlier choice for LevelFrame, so it has to stay after it: a combo shows no
    // level frame.
    SetShown(LevelFrame, !_isCombo && !IsFoil());
}

// Each frame is named by the card's rarity, with the rarity 1 sprite passed along as the second
// name.
void CardView::SetFrameSprites() {
    const int r = _cardRarity;
    if (BaseFrame)
        SpriteUtils::SetSprite(*BaseFrame, RaritySprite(r, "_frame_optimized"), "card_001_frame_optimized");
    if (NameFrame)
        SpriteUtils::SetSprite(*NameFrame, RaritySprite(r, "_name_optimized"), "card_001_name_optimized");
    if (LevelFrame) SpriteUtils::SetSprite(*LevelFrame, RaritySprite(r, "_level"), "card_001_level");
    if (StatsFrame) SpriteUtils::SetSprite(*StatsFrame, RaritySprite(r, "_stats"), "card_001_stats");
}

// Sets _traitIsActive when an effect in force has a modifier naming one of the card's traits. On
// the combat screen the effects come from the battle catalog alone: if there is none, the list
// stays empty and the challenge effects are not consulted.
void CardView::FindActiveTrait() {
    _traitIsActive = false;
    std::vector<std::shared_ptr<const ServiceCombatBattlegroundEffectData>> effects;
    const ScreenManager* screens = Managers::Screen();
    if (screens && screens->CurrentScreen() == TScreen::Combat) {
        if (const IBattlegroundEffectCatalog* battle = IBattlegroundEffectCatalog::Current())
            effects = battle->BattleEffectsInForce();
    } else if (const IChallengeEffects* events = IChallengeEffects::Current()) {
        effects = events->ActiveBattlegroundEffects();
    }
    const std::vector<std::string>& traits = _model->Traits;
    for (const auto& effect : effects) {
        if (!effect) continue;
        for (const ServiceSkillData& skill : effect->Effects) {
            // HasModifier is tested first because Y is dereferenced right after it. One match
            // settles the answer.
            if (skill.HasModifier() && std::find(traits.begin(), traits.end(), *skill.Y) != traits.end()) {
                _traitIsActive = true;
                return;
            }
        }
    }
}

// Creates the effect on the first call and reuses it afterwards, so the prefab is chosen by FoilID
// only at creation. Without a prefab or a container nothing is shown. Init runs on every call,
// because fusion level, combo state and skill count can differ between draws.
void CardView::ApplyFoilEffect(int rarity, int fusionLevel) {
    if (!_foilEffect) {
        const CardManager* cards = Managers::Card();
        const auto prefab = cards ? cards->GetFoilEffectPrefab(_cardData->FoilID) : nullptr;
        if (!prefab || !foilEffectContainer) return;
        engine::GameObject& instance = engine::GameObject::Create("FoilEffect", foilEffectContainer.get());
        (*prefab)(instance);
        Quobbly::Utils::ScreenUtil::SetLayer(&instance, gameObject().layer(), true);
        _foilEffect = instance.GetComponent<FoilEffect>();
        if (!_foilEffect) return;
    }
    // Counts the card's own skills, not those given by statuses.
    const int skillCount = static_cast<int>(_skills.size());
    _foilEffect->Init(static_cast<FoilEffect::FoilEffectRarity>(rarity), fusionLevel, _isCombo, skillCount,
                      IsFoil());
    _foilEffect->gameObject().SetActive(true);
}

// The foil test looks at the card's own rarity, while the parameter picks from _rarityGlows.
// Rarities 0 and 1 have no glow, and one past the end of the list gives null.
engine::GameObject* CardView::GetRarityGlowObject(int rarity) const {
    if (rarity < 2) return nullptr;
    if (_cardRarity >= 4 && _cardData && _cardData->FoilID > 0) return _foiledGlow.get();
    if (rarity < static_cast<int>(_rarityGlows.size())) return _rarityGlows[rarity].get();
    return nullptr;
}

// A skill without an id still yields an entry, an empty string, so positions here match positions
// in _skills.
std::vector<std::string> CardView::GetSkillsIDs() const {
    std::vector<std::string> ids;
    for (const ServiceSkillData& skill : _skills) ids.push_back(skill.SkillID.value_or(std::string()));
    return ids;
}

// Lights the level pips and sets the fusion frames. It reads the highlight from LevelText and does
// not recolour that label, so it can be called again without losing the highlight.
void CardView::updateLevelDisplay() {
    if (IsFoil()) {
        SetShown(FusionFrame, false);
        SetShown(FusionFrame2, false);
        return;
    }
    // Rarity 6 leaves pips, text and fusion frames as they are.
    if (_cardRarity == 6) return;
    const CardManager* cards = Managers::Card();
    if (!cards) return;
    const int d = cards->GetDisplayLevel(_cardRarity, _level);
    const int m = cards->GetDisplayMaxLevel(_cardRarity, _level, _maxLevel);
    const int f = cards->GetFusionLevel(_cardRarity, _level);
    // The loop below only switches pips on, so those left from a higher level have to be hidden
    // first.
    for (const auto& pip : LevelPips) SetShown(pip, false);
    const int pipCount = static_cast<int>(LevelPips.size());
    // Lines the pips up with the end of the row. With 10 pips, a display maximum of 6 and level 3,
    // the offset is 4, so pips 4 to 6 light up with the "_lvl_5" to "_lvl_7" sprites.
    const int offset = pipCount - m;
    const bool highlighted = cardFieldIsHighlighted(CardField::level);
    for (int i = 0; i < d; ++i) {
        const int p = offset + i;
        // A maximum above the number of pips makes the offset negative: 10 pips and a maximum of
        // 12 give -2, and the first two steps are skipped.
        if (p < 0 || p >= pipCount || !LevelPips[p]) continue;
        engine::SpriteView& pip = *LevelPips[p];
        const std::string number = "_lvl_" + std::to_string(p + 1);
        // Only the last lit pip takes the highlight. The others are set back to white, since a pip
        // may still carry the highlight colour from an earlier draw.
        if (i == d - 1 && highlighted) {
            SpriteUtils::SetSprite(pip, "card_000" + number, "card_000" + number);
            pip.SetColor(_highlightColor);
        } else {
            SpriteUtils::SetSprite(pip, RaritySprite(_cardRarity, number), "card_001" + number);
            pip.SetColor(engine::Color::white());
        }
        pip.gameObject().SetActive(true);
    }
    if (LevelText) LevelText->SetText(std::to_string(d));
    // Fusion 1 shows the first frame alone and fusion 2 shows both. For rarity 3 at fusion 2 the
    // sprites are "card_003_fuse_02" and "card_003_fuse_02_2".
    if (FusionFrame) {
        FusionFrame->gameObject().SetActive(f > 0);
        if (f > 0) FusionFrame->SetSprite(RaritySprite(_cardRarity, "_fuse_0" + std::to_string(f)));
    }
    if (FusionFrame2) {
        FusionFrame2->gameObject().SetActive(f > 1);
        if (f > 1) FusionFrame2->SetSprite(RaritySprite(_cardRarity, "_fuse_0" + std::to_string(f) + "_2"));
    }
}

void CardView::updateMasteryDisplay() {
    if (IsFoil()) return;
    const int m = _mastery;
    // Finds the first pip of the current tier. Subtracting 1 keeps a just completed tier on show:
    // with tier size T and mastery 2T, (2T - 1) / T is 1, so pips T to 2T - 1 are shown rather
    // than an empty new tier.
    const int tierStart = m < 5 ? 0 : MASTERY_PIPS_PER_TIER * ((m - 1) / MASTERY_PIPS_PER_TIER);
    for (std::size_t i = 0; i < MasteryLevelPips.size(); ++i) {
        engine::GameObject* pip = MasteryLevelPips[i].get();
        if (!pip) continue;
        const int index = static_cast<int>(i);
        pip->SetActive(index >= tierStart && index < m);
        engine::Vector3 position = pip->transform().localPosition();
        position.x = _isCombo ? -1.5f : -1.25f;
        pip->transform().SetLocalPosition(position);
    }
}

// Draws the skills into the frames in reverse order and rebuilds _skillIndexMap to match. Each
// used slot's icon is counted when its load ends, and the unused slots are counted at once.
// Everything that goes through _skillIndexMap, such as highlights and pulses, relies on this
// method having run for the present skills.
void CardView::UpdateSkillsDisplay(bool shouldForceDisplaySkills) {
    if (IsFoil()) {
        for (const auto& frame : SkillFrames) SetShown(frame, false);
        return;
    }
    std::vector<std::string> ids = GetCombatSkillIDs();
    // Skills worth 0 are dropped unless the caller forces them. A forced one keeps its slot and
    // icon, but its frame renderer and number are switched off below.
    if (!shouldForceDisplaySkills)
        std::erase_if(ids, [this](const std::string& id) { return GetCombatSkillValue(id) == 0; });
    std::erase_if(ids, [](const std::string& id) { return id.empty(); });
    const int slots = static_cast<int>(SkillFrames.size());
    const int n = std::min(static_cast<int>(ids.size()), slots);
    const CardManager* cards = Managers::Card();
    for (int k = 0; k < n; ++k) {
        // The last skill goes to the first frame: with three skills, frame 0 shows ids[2] and
        // frame 2 shows ids[0].
        const int position = n - 1 - k;
        const std::string& id = ids[position];
        const int value = GetCombatSkillValue(id);
        const bool drawn = !(shouldForceDisplaySkills && value == 0);
        SetShown(SkillFrames[k], true);
        if (k < static_cast<int>(_skillFrameRenderers.size()) && _skillFrameRenderers[k])
            _skillFrameRenderers[k]->SetEnabled(drawn);
        bool buffed = false;
        bool imbued = false;
        // The comparison uses the card's stats at its present level, so a skill that only a status
        // gives comes back as imbued.
        DetermineSkillBuff(id, value, _cardID, _level, buffed, imbued);
        if (k < static_cast<int>(SkillTexts.size()) && SkillTexts[k]) {
            engine::Label& text = *SkillTexts[k];
            text.gameObject().SetActive(drawn);
            text.SetText(std::to_string(value));
            text.SetColor(buffed || imbued ? kBuffColor : engine::Color::white());
        }
        if (k < static_cast<int>(SkillIcons.size())) {
            std::optional<SpriteData> icon = cards ? cards->GetSkillIconInfo(id) : std::nullopt;
            // Started and not awaited. The placeholder sprite stands in when the skill has no icon
            // info, so the slot still gets counted.
            engine::Forget(LoadAndRegisterSprite(
                SkillIcons[k], icon.value_or(SpriteManager::PlaceholderSprite), _cancelationSource.Token()));
        }
        const ServiceSkillData* own =
            position < static_cast<int>(_skills.size()) ? &_skills[position] : nullptr;
        if (k < static_cast<int>(SkillModifierIcons.size()))
            SetShown(SkillModifierIcons[k], !imbued && own && own->HasTraitModifier());
        if (k < static_cast<int>(SkillIPModifierIcons.size()))
            SetShown(SkillIPModifierIcons[k], !imbued && own && own->HasIPModifier());
        if (SkillFrames[k]) {
            const std::string number = std::to_string(k + 1);
            // Imbued skills use their own frame sprites, which do not depend on rarity. The modulo
            // brings slots from 4 up back to names 0 to 3.
            if (imbued)
                SpriteUtils::SetSprite(*SkillFrames[k], "card_give_skill_" + number,
                                       IMBUED_SKILL_FRAME_NAMES[k % 4]);
            else
                SpriteUtils::SetSprite(*SkillFrames[k], RaritySprite(_cardRarity, "_skill_" + number),
                                       FALLBACK_SKILL_FRAME_NAMES[k % 4]);
        }
    }
    for (int k = n; k < slots; ++k) SetShown(SkillFrames[k], false);
    // The hidden slots' icons will not load: counted as arrived.
    _imagesLoaded += slots - n;
    // The counter was raised directly, so the check is made here once; if every slot is hidden, no
    // later icon load would trigger it.
    RefreshOwnedFX();
    // Entry j is the slot that shows skill j. Three skills give {2, 1, 0, 0}, so the first skill
    // is in slot 2, and the clamp to 0 fills the entries past the last skill. With no skills, or
    // more than four, the map stays empty and lookups find no slot.
    _skillIndexMap.clear();
    if (n >= 1 && n <= 4) {
        for (int j = 0; j < 4; ++j) _skillIndexMap.push_back(std::max(n - 1 - j, 0));
    }
}

// The first visible call sets the maximum and jumps to the value; later calls animate towards the
// new value and leave the maximum alone.
void CardView::updateFragmentsDisplay() {
    if (IsFoil() || !FragmentsProgress) return;
    FragmentsProgress->gameObject().SetActive(_fragmentsVisible);
    if (!_fragmentsVisible) return;
    if (!fragmentsProgressInitialized) {
        fragmentsProgressInitialized = true;
        // The bar measures the next step: level 3 costs from 3 to 4, an uncrafted card from 0 to
        // 1. At the maximum level both ends are the same.
        const int target = _isUncrafted ? 1 : std::min(_level + 1, _maxLevel);
        const int from = _isUncrafted ? 0 : _level;
        const CardManager* cards = Managers::Card();
        FragmentsProgress->MaxValue(
            static_cast<float>(cards ? cards->GetCardUpgradeCost(5, from, target) : 0));
        FragmentsProgress->Value(static_cast<float>(_fragments));
    } else if (gameObject().activeInHierarchy()) {
        // While the card is inactive nothing is started, and the bar keeps its former value.
        StartCoroutine(FragmentsProgress->ValueTo(static_cast<float>(_fragments), 1, 0.1f));
    }
}

// Same pattern as the fragments bar: set up once, then animated. Here the outcome also decides
// whether the card looks enabled.
void CardView::updateMasteryTokensDisplay() {
    if (IsFoil() || !MasteryTokensProgress) return;
    UIProgressBar& bar = *MasteryTokensProgress;
    bar.gameObject().SetActive(_masteryTokensVisible);
    if (!_masteryTokensVisible) return;
    if (!masteryTokensProgressInitialized) {
        masteryTokensProgressInitialized = true;
        engine::Vector3 position = bar.transform().localPosition();
        position.y = -3.15f;
        bar.transform().SetLocalPosition(position);
        const ComboManager* combos = Managers::Combo();
        const int maxMastery = combos ? combos->MaxComboMasteryLevel() : 0;
        // Without a ComboManager maxMastery is 0, so a mastery of 0 or more takes the other branch
        // and combos is not dereferenced.
        if (_mastery < maxMastery) {
            const int cost = combos->GetMasteryCost(_mastery + 1);
            bar.MaxValue(static_cast<float>(cost));
            bar.progressCompleteText = std::to_string(_masteryTokens) + "/" + std::to_string(cost);
        } else {
            // At the top level the maximum equals the tokens held, so the bar has no further cost
            // to show and reads as the localized "MAX".
            bar.MaxValue(static_cast<float>(_masteryTokens));
            bar.progressCompleteText = Quobbly::Utils::LocalizationUtil::LocalizeUI("MAX");
        }
        bar.Value(static_cast<float>(_masteryTokens));
        // Has to follow the Value call, because it reads the bar's Percent.
        ChooseTokensOrStones();
    } else if (gameObject().activeInHierarchy()) {
        // A switch to stones replaces the animation, since the token bar is about to be hidden.
        if (CanShowMasteryStonesInsteadOfTokens()) {
            ChooseTokensOrStones();
            return;
        }
        // The callback runs when the animation ends, by which time the card may be gone, so it
        // holds a handle and tests it rather than using this.
        engine::Handle<CardView> self(this);
        StartCoroutine(bar.ValueTo(static_cast<float>(_masteryTokens), 1, 0.1f, [self] {
            if (!self || !self->MasteryTokensProgress) return;
            self->MasteryTokensProgress->Percent() >= 1 ? self->enable() : self->disable();
        }));
    }
}

// Shows either the stones bar or the token bar's state, and sets the enabled look to match. Stones
// always enable the card, because the check has already confirmed that enough are held. With
// tokens, the bar has to be full; a missing bar disables the card.
void CardView::ChooseTokensOrStones() {
    if (CanShowMasteryStonesInsteadOfTokens()) {
        SetShown(MasteryTokensProgress, false);
        if (_stonesProgressBar) {
            _stonesProgressBar->SetActive(true);
            engine::Vector3 position = _stonesProgressBar->transform().localPosition();
            position.y = -3.15f;
            _stonesProgressBar->transform().SetLocalPosition(position);
        }
        const ComboManager* combos = Managers::Combo();
        if (_stonesProgressText && combos)
            _stonesProgressText->SetText(std::to_string(combos->GetItemCostToUpgradeLevel(_mastery + 1)));
        enable();
        return;
    }
    SetShown(_stonesProgressBar.get(), false);
    if (MasteryTokensProgress && MasteryTokensProgress->Percent() >= 1)
        enable();
    else
        disable();
}

// True only when tokens fall short, stones cover the next level and that level accepts them. If
// the next level costs 10 tokens or 4 stones, 7 tokens and 4 stones give true, while 10 tokens
// give false. A missing manager or config gives false, as does a card at the top mastery.
bool CardView::CanShowMasteryStonesInsteadOfTokens() const {
    const ComboManager* combos = Managers::Combo();
    if (!combos || _mastery >= combos->MaxComboMasteryLevel()) return false;
    if (!_canShowMasteryStonesInsteadOfTokens) return false;
    const ItemManager* items = Managers::Items();
    const PlayerManager* player = Managers::Player();
    if (!items || !player || !player->ConfigData()) return false;
    const int next = _mastery + 1;
    return items->GetNumItem(_cardID + ItemManager::MASTERY_TOKEN_ID_OFFSET) < combos->GetMasteryCost(next) &&
           items->GetNumItem(player->ConfigData()->MasteryCurrencyID) >=
               combos->GetItemCostToUpgradeLevel(next) &&
           combos->LevelCanBeUpgradedWithItem(next);
}

// Applies the grey or the blend shader to the listed renderers once every expected image is in,
// and returns false until then. The test is for fewer than expected, not for equality, because
// each skills redraw adds to _imagesLoaded again and carries it past _imagesToLoad.
bool CardView::RefreshOwnedFX() {
    if (_imagesLoaded < _imagesToLoad) return false;
    for (const auto& renderer : _renderersToApplyNowOwnedFX) {
        if (!renderer) continue;
        if (_notOwnedFXOn)
            Quobbly::Utils::ScreenUtil::SetGreyShader(renderer.get());
        else
            Quobbly::Utils::ScreenUtil::SetBlendShader(renderer.get());
    }
    return true;
}

// The flag is kept even while images are still loading; the last one to arrive then applies it.
void CardView::ChangeNotOwnedFX(bool newState) {
    _notOwnedFXOn = newState;
    RefreshOwnedFX();
}

void CardView::RegisterImageAndCheckShaderChange(int amount) {
    _imagesLoaded += amount;
    RefreshOwnedFX();
}

// Parameters are taken by value because the coroutine outlives the call. After each wait the card
// may be destroyed or the load cancelled, so both are tested before any member is touched, and
// such an exit counts no image.
engine::Task<void> CardView::LoadArt(SpriteData sprite, engine::CancellationToken token) {
    const engine::LifetimeWatch alive = Watch();
    const std::string name = sprite.Name.value_or(std::string());
    if (!name.empty() && Picture) {
        SpriteManager* sprites = Managers::Sprite();
        if (sprites) {
            engine::Task<void> loading = sprites->LoadSpriteRoutine(Picture.get(), sprite, token);
            engine::WaitUntil ended = UntilEnded(loading, token);
            co_await ended;
            if (!alive.Alive() || token.IsCancellationRequested()) co_return;
        }
    }
    // The wait also ends when a load fails, so success is judged by the sprite name the picture
    // now carries. An empty name goes straight to the placeholder.
    const bool loaded = !name.empty() && Picture && Picture->spriteName() == name;
    SetShown(Picture, loaded);
    SetShown(_placeholderArt.get(), !loaded);
    if (loaded) {
        // A loaded picture is counted only once it is active in the hierarchy. A picture that has
        // been destroyed ends the wait too, so it cannot hang.
        engine::Handle<engine::SpriteView> picture = Picture;
        std::function<bool()> shown = [picture] {
            return !picture || picture->gameObject().activeInHierarchy();
        };
        engine::WaitUntil untilShown(shown, token);
        co_await untilShown;
        if (!alive.Alive() || token.IsCancellationRequested()) co_return;
    }
    RegisterImageAndCheckShaderChange(1);
}

// Loads the background and then the icon, and reveals the slot only when both waits are over.
// Missing pieces skip their load but the slot is still shown and counted. The slot must lie within
// Traits, which the loop in DrawCardFace ensures.
engine::Task<void> CardView::LoadTrait(int slot, engine::CancellationToken token) {
    const engine::LifetimeWatch alive = Watch();
    SpriteManager* sprites = Managers::Sprite();
    engine::Handle<engine::SpriteView> background = Traits[slot];
    engine::Handle<engine::SpriteView> icon = slot < static_cast<int>(_traitsIcon.size())
                                                  ? _traitsIcon[slot]
                                                  : engine::Handle<engine::SpriteView>();
    if (sprites && background) {
        engine::Task<void> loading =
            sprites->LoadSprite(background.get(), RaritySprite(_cardRarity, "_effect"), 0, token);
        engine::WaitUntil ended = UntilEnded(loading, token);
        co_await ended;
        if (!alive.Alive() || token.IsCancellationRequested()) co_return;
    }
    // The trait is looked up after the first wait, so the slot is checked against the model's
    // traits as they are now.
    const CardManager* cards = Managers::Card();
    const Quobbly::Data::UnitTrait* trait = cards && slot < static_cast<int>(_model->Traits.size())
                                                ? cards->GetTraitByID(_model->Traits[slot])
                                                : nullptr;
    if (sprites && icon && trait) {
        engine::Task<void> loading = sprites->LoadSprite(icon.get(), trait->Icon(), token);
        engine::WaitUntil ended = UntilEnded(loading, token);
        co_await ended;
        if (!alive.Alive() || token.IsCancellationRequested()) co_return;
    }
    SetShown(background, true);
    RegisterImageAndCheckShaderChange(1);
}

// Serves the skill icons. A missing sprite or manager is counted straight away, so an absent icon
// does not hold up the owned look.
engine::Task<void> CardView::LoadAndRegisterSprite(engine::Handle<engine::SpriteView> sprite,
                                                   SpriteData reference, engine::CancellationToken token) {
    const engine::LifetimeWatch alive = Watch();
    SpriteManager* sprites = Managers::Sprite();
    if (sprites && sprite) {
        engine::Task<void> loading = sprites->LoadSprite(sprite.get(), std::move(reference), token);
        engine::WaitUntil ended = UntilEnded(loading, token);
        co_await ended;
        // A cancelled load must not add to the count, which may by then belong to a later draw.
        if (!alive.Alive() || token.IsCancellationRequested()) co_return;
    }
    RegisterImageAndCheckShaderChange(1);
}
