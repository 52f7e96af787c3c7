#pragma once
// One tile of a mission's mastery reward strip: an item, or one or more copies of a card with
// their count, under stars that tell the mastery step it is earned at and a lock while that step
// is not reached.
#include <vector>

#include "cardviews/CardView.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "records/ServiceMissionRewardData.h"
#include "rewards/ItemView.h"
#include "ui/PrefabProxy.h"

class MissionReward : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/Missions/MissionReward";
    static constexpr const char* ICON_NAME_PREFIX = "icon_star0";
    static constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

    // --- References set on the template ---
    engine::Handle<engine::GameObject> CardContainer;
    std::vector<engine::Handle<PrefabProxy>> CardProxys;
    engine::Handle<engine::GameObject> Lock;
    // At least three: the step-1 form uses the middle one.
    std::vector<engine::Handle<engine::SpriteView>> Stars;
    engine::Handle<::ItemView> ItemView;
    engine::Handle<engine::GameObject> _cardCountContainer;
    engine::Handle<engine::Label> _cardCountText;

    // level: the mission's mastery level; levelLocked: whether the rewards are bound to steps.
    void Initialize(const ServiceMissionRewardData& data, int level, bool levelLocked);

    const ServiceMissionRewardData& model() const { return _model; }
    // Created from the placeholders on the first card reward.
    const std::vector<engine::Handle<CardView>>& CardSprites() const { return _cardSprites; }
    CardView* CardSprite() const { return _cardSprite.get(); }

    // The tile template with two card slots and three stars.
    static void RegisterTemplate();

  private:
    void ShowItem();
    void ShowCards();
    void ShowStars(int level, bool levelLocked);

    ServiceMissionRewardData _model;
    std::vector<engine::Handle<CardView>> _cardSprites;
    engine::Handle<CardView> _cardSprite;
    bool _cardsCreated = false;
};
