#pragma once
// A leader's details: the portrait on its island, show logo, description, level, health, skills,
// the defense card and the player's token progress with that leader. The stats browse level by
// level, marking in yellow what grew. Opened from an island on screen, the portrait flies out of it
// and back; the island can be left hidden on close.
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "portraits/HeroXPProgressBar.h"
#include "portraits/LeaderIsland.h"
#include "records/ServiceCardData.h"
#include "ui/Popup.h"

class CardInfoPopup;

class LeaderInfoPopup : public Popup {
  public:
    using RecordPtr = std::shared_ptr<ServiceCardData>;
    static constexpr const char* kTemplate = "Prefabs/Popups/LeaderInfoPopup";
    static constexpr const char* kSwipeSound = "UI/quobbly_swipe";
    static constexpr float kPopInVictorySeconds = 1.0f;
    static constexpr float kTauntVictorySeconds = 2.0f;

    // What the popup shows, read by Refresh.
    bool ShowLogo = true;
    bool ShowDescription = true;
    bool ShowLevel = true;
    bool ShowSkills = true;
    // A tap on the portrait plays the victory expression.
    bool ShowTaunt = false;
    bool ShowDefenseCard = true;
    bool ShowXPProgress = false;
    // The source island is shown again once the popup has flown back into it.
    bool ShowSourceIslandOnClose = true;

    engine::Handle<LeaderIsland> Island;
    engine::Handle<engine::GameObject> IslandContainer;
    engine::Handle<engine::GameObject> Details;
    engine::Handle<engine::GameObject> ItemList;
    engine::Handle<engine::SpriteView> Logo;
    engine::Handle<engine::Label> Description;
    engine::Handle<engine::GameObject> Level;
    engine::Handle<engine::Label> LevelText;
    engine::Handle<engine::Label> HealthText;
    engine::Handle<engine::SpriteView> HealthIcon;
    // Rows with the children "Icon", "Modifier", "IPModifier", "TitleText" and "BodyText".
    std::vector<engine::Handle<engine::GameObject>> Skills;
    engine::Handle<engine::GameObject> DefenseCard;
    engine::Handle<HeroXPProgressBar> XPProgress;
    engine::Handle<engine::GameObject> PreviousLevelButton;
    engine::Handle<engine::GameObject> NextLevelButton;

    using Popup::Init;
    // The source may be null; a source carrying a leader island lends its island number and lock.
    LeaderInfoPopup& Init(RecordPtr cardData, engine::GameObject* sourceIsland);
    void Refresh();

    void NextLevel();
    void PreviousLevel();
    void OnIslandClick();
    void OnDefenseCardClick();

    const RecordPtr& CardData() const { return _cardData; }
    const RecordPtr& InitialCardData() const { return _initialCardData; }
    const RecordPtr& PrevLevelCardData() const { return _prevLevelCardData; }
    engine::GameObject* SourceIsland() const { return _sourceIsland.get(); }
    // The card details popup of the latest defense card tap.
    CardInfoPopup* DefenseCardPopup() const;
    // Icons pulsed since the popup was made, for a look at what a browse marked.
    int PulseCount() const { return _pulses; }

    void OnShow() override;
    std::shared_ptr<engine::Tween> PopInAnimation() override;
    std::shared_ptr<engine::Tween> PopOutAnimation() override;

    static void RegisterTemplate();

  private:
    void Pulse(engine::SpriteView* icon);
    void FillSkillRow(engine::GameObject& row, const ServiceSkillData* skill);
    engine::Vector3 SourcePointInParent() const;
    engine::Vector3 SourceScaleInParent() const;
    void Browse(int level);

    RecordPtr _initialCardData;
    RecordPtr _cardData;
    RecordPtr _prevLevelCardData;
    engine::Handle<engine::GameObject> _sourceIsland;
    engine::Handle<CardInfoPopup> _defenseCardPopup;
    int _pulses = 0;
};
