#pragma once
// A leader on the battle board: its picture, swapped for a happy, hurt or dead one while the battle
// animates, a hit flash, and its health on a bar. It holds the leader's battle statuses so that the
// board and the combat animator treat a leader like a card. Animations run on the persistent
// runner tied to the portrait, so they end with it.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cardviews/ICombatEntity.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Renderer.h"
#include "engine/Routine.h"
#include "engine/UiSpriteView.h"
#include "records/ServiceCombatStatusData.h"
#include "records/SpriteData.h"
#include "ui/UIProgressBar.h"

namespace Quobbly::Data {
class Card;
}
class ServiceCombatCardMapData;

class LeaderPortrait : public engine::Component, public ICombatEntity {
  public:
    using StatusTable = std::map<std::string, ServiceCombatStatusData>;

    // The picture; unset, the sprite on the portrait's own object.
    engine::Handle<engine::SpriteView> portrait;
    engine::Handle<UIProgressBar> healthBar;

    void Awake() override;
    void Start() override;

    void initialize(std::shared_ptr<ServiceCombatCardMapData> playerModel);
    // "happy", "hurt", "dead" or "default"; a duration above 0 returns to the default picture after it.
    void playAnimation(const std::string& animName, float duration);
    engine::Routine HitFlash();

    int health() const { return _health; }
    // Not clamped: the combat animator writes at least 0.
    void health(int value);
    int MaxHealth() const { return _maxHealth; }
    void MaxHealth(int value);
    const std::shared_ptr<ServiceCombatCardMapData>& model() const { return _model; }
    const std::shared_ptr<const Quobbly::Data::Card>& card() const { return _card; }
    const std::optional<StatusTable>& CombatStatus() const { return _combatStatus; }

    void SetCombatStatus(const std::optional<std::vector<ServiceCombatStatusData>>& statuses) override;
    void SetCombatStatus(const std::string& StatusFlag, int StatusValue,
                         const std::string& StatusString) override;
    std::vector<ServiceCombatStatusData> GetCombatStatusList() const override;
    int GetCombatStatus(const std::string& StatusFlag, const std::string& StatusString) const override;

    const SpriteData& defaultSprite() const { return _defaultSprite; }
    const SpriteData& fallbackSprite() const { return _fallbackSprite; }
    engine::Renderer* renderer() const { return _renderer.get(); }
    // The pictures of the latest load, the first that loads being shown, and the loads so far.
    const std::vector<SpriteData>& requestedPictures() const { return requested_; }
    int pictureLoads() const { return pictureLoads_; }

  private:
    // Takes the portrait's sprite, its picture and renderer, once.
    void Prepare();
    void UpdateHealthFromStatus();
    static engine::Routine Animate(engine::Handle<LeaderPortrait> self, std::vector<SpriteData> pictures,
                                   std::optional<std::string> sound, float duration);
    static engine::Routine Flash(engine::Handle<engine::Renderer> renderer);
    void LoadPicture(std::vector<SpriteData> pictures);

    std::shared_ptr<ServiceCombatCardMapData> _model;
    std::shared_ptr<const Quobbly::Data::Card> _card;
    int _health = 0;
    int _maxHealth = 0;
    std::optional<StatusTable> _combatStatus;
    SpriteData _defaultSprite;
    SpriteData _victorySprite;
    SpriteData _defeatSprite;
    SpriteData _fallbackSprite;
    engine::Handle<engine::Renderer> _renderer;
    engine::RoutineHandle _animation;
    engine::RoutineHandle _healthTween;
    std::vector<SpriteData> requested_;
    int pictureLoads_ = 0;
    bool prepared_ = false;
};
