#pragma once
// The arena level bar: the level number and the points bar within the level, and on a platinum
// (top-league) level the rating bar between the emblems of the player's top-league rank and the
// next one. ValueTo animates from the shown standing to another, one full or empty bar and pulse
// per level crossed. Every reference but the points bar may be absent; an absent one is skipped.
#include "assets/AssetPrefab.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SpriteKinds.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "ui/UIProgressBar.h"

class PvPXPProgressBar : public engine::Component {
  public:
    static constexpr const char* kFallbackEmblem = "icon_sfcRank_0";

    static constexpr const char* kCrown = "icon_crown_97";

    engine::Handle<UIProgressBar> _progress;
    engine::Handle<engine::SlicedSprite> _frontPlate;
    engine::Handle<engine::SpriteView> _endPlate;
    // The tier's trophy icon; the crown on a platinum level.
    engine::Handle<engine::SpriteView> _trophyIcon;
    engine::Handle<engine::Label> _levelText;
    engine::Handle<UIProgressBar> _platinumProgress;
    engine::Handle<AssetPrefab> _platinumTrophyPrefab;
    // Greyed trophy and tier bar shown below the top league.
    engine::Handle<engine::GameObject> _pvpTrophyIcon;
    engine::Handle<engine::GameObject> _pvpTierBar;
    // Shown on a platinum level when there is no emblem loader.
    engine::Handle<engine::SpriteView> _platinumTrophyIcon;
    engine::Handle<AssetPrefab> _nextPlatinumTrophyPrefab;

    // xp is the record's Points: points within the level, or the rating on a platinum level.
    void Init(int level, int xp);
    int Level() const { return _currentLevel; }
    void Level(int value);
    void XP(int value);
    // Hides the top-league parts and shows the level's.
    void Restart();
    engine::Routine ValueTo(int level, int xp);

    int sfcRank() const { return _sfcRank; }
    bool IsPlatinumLevel() const;

  private:
    // The emblems and the rating bar of a platinum level.
    void ShowTopLeague();
    // The rank after _sfcRank, limited to the table; _sfcRank itself at the last rank or with fewer
    // than two ranks, so no rank past the table is read; -1 without a table.
    int NextSFCRank() const;

    int _sfcRank = -1;
    int _currentLevel = 0;
};
