#pragma once
// The reveal of a finished research's combo card: the two cards turn over, the reveal effect
// grows the combo card out of them, its rarity lights up and the popup closes by itself.
#include <memory>
#include <vector>

#include "cardviews/CardView.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SkeletonAnimation.h"
#include "records/ServiceComboCardData.h"
#include "ui/Popup.h"

// Drives the reveal effect's growing transform from track 0's time: the scripted scale of the bone
// that carries the combo card, 0 at the start and 1 once `GrowSeconds` have played.
class ResearchRevealGrowth : public engine::Component {
  public:
    engine::Handle<engine::SkeletonAnimation> Skeleton;
    double GrowStart = 0.5;
    double GrowSeconds = 1.0;
    void Update() override;
};

class ResearchCompletePopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/ResearchCompletePopup";
    static constexpr const char* kShowSound = "Research/quobbly_discover_rarity_combo";
    static constexpr const char* kRevealLeft = "Special Combo Reveal FX for New Combo Left";
    static constexpr const char* kRevealRight = "Special Combo Reveal FX for New Combo Right";
    static constexpr float COMBO_RESULT_DISPLAY_DURATION = 3.5f;

    engine::Handle<engine::SkeletonAnimation> Skeleton;
    engine::Handle<engine::GameObject> _comboCardSpineTransform;
    engine::Handle<engine::GameObject> ComboCardProxy;
    engine::Handle<CardView> ComboCard;
    engine::Handle<engine::GameObject> Card1Proxy;
    engine::Handle<CardView> Card1;
    engine::Handle<engine::GameObject> Card2Proxy;
    engine::Handle<CardView> Card2;
    engine::Handle<engine::GameObject> RarityEffect;
    // Indexed by rarity; an empty name shows no effect.
    std::vector<std::string> RarityPrefabs;

    int index() const { return _index; }
    const engine::Vector3& offset() const { return _offset; }
    bool revealing() const { return _revealing; }

    using Popup::Init;
    ResearchCompletePopup& Init(const ServiceComboCardData& combo, int index);
    void OnAfterShow() override;


  private:
    engine::Routine ShowCombo();

    int _index = 0;
    engine::Vector3 _offset{0, 0, 0};
    bool _revealing = false;
};
