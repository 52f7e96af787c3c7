/*
 * Shows a level and its points as a progress bar with plates and a trophy, and switches to a
 * display based on ranks for platinum levels. Init stores the rank, then Level chooses the visible
 * parts and the range, then XP sets the value; the later steps rely on the earlier ones. ValueTo
 * animates to another level by passing through Level once for each step. Parts may be absent, so
 * they are tested before use.
 */
#include "ui/PvPXPProgressBar.h"

#include <algorithm>
#include <string>

#include "core/ScreenUtil.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "records/IArenaLeague.h"
#include "records/IArenaRanks.h"
#include "records/ServicePVPLevelData.h"
#include "records/ServiceSFCRankData.h"

namespace {

// Null both without a current league and without a rank list, so callers need a single test.
const IArenaLeague::SFCRankList* RankTable() {
    const IArenaLeague* league = IArenaLeague::Current();
    return league && league->SFCRankData() ? &*league->SFCRankData() : nullptr;
}

std::shared_ptr<const ServicePVPLevelData> LevelRecord(int level) {
    const IArenaRanks* ranks = IArenaRanks::Current();
    return ranks ? ranks->GetRankData(level) : nullptr;
}

void SetShown(engine::Component* part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}

void SetShown(engine::GameObject* part, bool shown) {
    if (part) part->SetActive(shown);
}

void SetSpriteName(engine::SpriteView* sprite, std::string name) {
    if (sprite) sprite->SetSpriteName(std::move(name));
}

}  // namespace

void PvPXPProgressBar::Init(int level, int xp) {
    const IArenaLeague* league = IArenaLeague::Current();
    // Must come before Level and XP, which choose the emblems and the platinum range by it; -1
    // stands for no rank.
    _sfcRank = league && RankTable() ? league->GetSFCRank(xp) : -1;
    Level(level);
    XP(xp);
}

bool PvPXPProgressBar::IsPlatinumLevel() const {
    const auto rank = LevelRecord(_currentLevel);
    return rank && rank->IsPlatinum;
}

// Stays on the last rank, and on the current one when the table has fewer than two entries. With
// five ranks, 1 gives 2 and 4 stays 4. Having no rank (-1) gives 1, the same as rank 0.
int PvPXPProgressBar::NextSFCRank() const {
    const IArenaLeague::SFCRankList* table = RankTable();
    if (!table) return -1;
    const int last = static_cast<int>(table->size()) - 1;
    if (last < 1 || _sfcRank >= last) return _sfcRank;
    return std::max(1, std::min(_sfcRank + 1, last));
}

// Back to the parts of an ordinary level. Level calls it before every choice, because the same bar
// may have shown a platinum level just before.
void PvPXPProgressBar::Restart() {
    SetShown(_platinumProgress.get(), false);
    SetShown(_platinumTrophyIcon.get(), false);
    SetShown(_pvpTierBar.get(), false);
    SetShown(_pvpTrophyIcon.get(), false);
    SetShown(_platinumTrophyPrefab.get(), false);
    SetShown(_nextPlatinumTrophyPrefab.get(), false);
    SetShown(_levelText.get(), true);
    SetShown(_progress.get(), true);
    SetShown(_frontPlate.get(), true);
    SetShown(_endPlate.get(), true);
    SetShown(_trophyIcon.get(), true);
}

void PvPXPProgressBar::Level(int value) {
    _currentLevel = value;
    const auto rank = LevelRecord(value);
    if (_levelText) _levelText->SetText(std::to_string(value));
    if (_progress) {
        _progress->MinValue(rank ? static_cast<float>(rank->BasePoints) : 0);
        _progress->MaxValue(rank ? static_cast<float>(rank->MaxPoints) : 0);
        // Set each time, since ShowTopLeague may have left the format with the value alone.
        _progress->progressTextFormat = "{0}/{1}";
    }
    Restart();
    if (rank && rank->IsPlatinum) {
        ShowTopLeague();
    } else {
        if (_pvpTrophyIcon) {
            SetShown(_pvpTrophyIcon.get(), true);
            for (engine::Renderer* renderer : _pvpTrophyIcon->GetComponentsInChildren<engine::Renderer>(true))
                Quobbly::Utils::ScreenUtil::SetGreyShader(renderer);
        }
        SetShown(_pvpTierBar.get(), true);
        // A level without a record has the range 0 to 0; the text is hidden whenever the range is
        // empty like this.
        if (_progress && _progress->progressText)
            _progress->progressText->gameObject().SetActive(_progress->MinValue() < _progress->MaxValue());
    }
    const std::string image = rank ? rank->Image : std::string();
    SetSpriteName(_frontPlate.get(), "icon_tierPlate_" + image);
    SetSpriteName(_endPlate.get(), "icon_tierPlateEnd_" + image);
    SetSpriteName(_trophyIcon.get(), rank && rank->IsPlatinum ? std::string(kCrown) : "icon_tier_" + image);
}

// With a platinum bar the ordinary one gives way to it; without one the ordinary bar is kept and
// adapted.
void PvPXPProgressBar::ShowTopLeague() {
    SetShown(_levelText.get(), false);
    SetShown(_frontPlate.get(), false);
    SetShown(_endPlate.get(), false);
    if (_platinumProgress) {
        SetShown(_platinumProgress.get(), true);
        SetShown(_progress.get(), false);
    } else if (_progress) {
        // The bar shows full, with the rating as its text.
        _progress->progressTextFormat = "{0}";
        _progress->MaxValue(0);
    }
    if (_platinumTrophyPrefab) {
        SetShown(_platinumTrophyPrefab.get(), true);
        const IArenaLeague::SFCRankList* table = RankTable();
        // Without a valid rank the fallback emblem is loaded instead.
        if (table && _sfcRank >= 0 && _sfcRank < static_cast<int>(table->size())) {
            _platinumTrophyPrefab->LoadAsset((*table)[_sfcRank]->AssetPrefabData, "Prefabs/", "Prefabs/LoadWheel");
            const int next = NextSFCRank();
            // On the last rank the next one equals the current, and no second emblem is shown.
            // Otherwise the index lies inside the table.
            if (next != _sfcRank && _nextPlatinumTrophyPrefab) {
                SetShown(_nextPlatinumTrophyPrefab.get(), true);
                _nextPlatinumTrophyPrefab->LoadAsset((*table)[next]->AssetPrefabData, "Prefabs/",
                                                     "Prefabs/LoadWheel");
            }
        } else {
            _platinumTrophyPrefab->LoadAsset(kFallbackEmblem, 0, "Prefabs/", "Prefabs/LoadWheel");
        }
    }
    // The plain icon stands in only when there is no slot for the emblem.
    SetShown(_platinumTrophyIcon.get(), !_platinumTrophyPrefab);
    SetShown(_trophyIcon.get(), false);
}

// On the platinum bar the range runs from the base points of the rank to those of the next. With
// 1000 and 1200, a value of 1050 lies a quarter of the way along. On the last rank both ends are
// the same.
void PvPXPProgressBar::XP(int value) {
    if (IsPlatinumLevel() && _platinumProgress) {
        const IArenaLeague::SFCRankList* table = RankTable();
        const int next = NextSFCRank();
        const int size = table ? static_cast<int>(table->size()) : 0;
        // A rating below every rank keeps the bar's previous range.
        if (table && _sfcRank >= 0 && _sfcRank < size && next >= 0 && next < size) {
            _platinumProgress->MinValue(static_cast<float>((*table)[_sfcRank]->BasePoints));
            _platinumProgress->MaxValue(static_cast<float>((*table)[next]->BasePoints));
        }
        _platinumProgress->Value(static_cast<float>(value));
        return;
    }
    if (_progress) _progress->Value(static_cast<float>(value));
}

// Moves one level per pass, so _currentLevel reaches the target and the loop ends. From 3 to 5 the
// bar fills, becomes level 4 at empty, fills again, becomes level 5 at empty and then runs to xp.
// Going down it empties and starts each lower level full.
engine::Routine PvPXPProgressBar::ValueTo(int level, int xp) {
    while (_progress) {
        if (level == _currentLevel) {
            if (IsPlatinumLevel() && _platinumProgress) {
                // The platinum bar is filled from empty each time, not from its last value.
                _platinumProgress->Percent(0);
                co_yield _platinumProgress->ValueTo(static_cast<float>(xp), 1, 0.1f);
            } else {
                co_yield _progress->ValueTo(static_cast<float>(xp), 1, 0.1f);
            }
            co_return;
        }
        const bool up = level > _currentLevel;
        co_yield _progress->ValueTo(up ? _progress->MaxValue() : _progress->MinValue(), 1, 0.1f);
        auto pulse = engine::TweenChain::Create();
        engine::Transform& shape = transform();
        // Grows by a tenth and shrinks back in 0.2 seconds. The pulse is not waited for, so the
        // next level starts while it plays.
        pulse->Append(engine::TweenTo::LocalScale(shape, {1.1f, 1.1f, 1}, 0.1, engine::Ease::InQuad))
            .Append(engine::TweenTo::LocalScale(shape, {1, 1, 1}, 0.1, engine::Ease::OutQuad));
        pulse->SetTarget(gameObject());
        pulse->Play();
        Level(_currentLevel + (up ? 1 : -1));
        // Follows Level, so that the fraction applies to the new level's range.
        if (_progress) _progress->Percent(up ? 0.0f : 1.0f);
    }
}
