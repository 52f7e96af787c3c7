/*
 * Keeps a leader's picture, statuses and health bar in step. Status changes end in
 * UpdateHealthFromStatus, which reads the table and passes the numbers to the bar. Picture changes
 * go through LoadPicture, whether from initialize or from the Animate routine that playAnimation
 * starts. Prepare comes before either, because it records the layout's own sprite as the last
 * fallback.
 */
#include "battle/LeaderPortrait.h"

#include <utility>

#include "assets/AudioManager.h"
#include "assets/SpriteManager.h"
#include "core/CoroutineUtil.h"
#include "core/Managers.h"
#include "core/ScreenUtil.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "records/Card.h"
#include "records/ServiceCombatCardMapData.h"
#include "state/CardManager.h"

namespace {
const std::string kHealth(ServiceCombatStatusData::STATUS_HEALTH);
const std::string kBaseHealth(ServiceCombatStatusData::STATUS_BASE_HEALTH);
}  // namespace

void LeaderPortrait::Awake() {
    Prepare();
}

void LeaderPortrait::Start() {
    Prepare();
}

// Called from every entry point that needs the picture or renderer, since any of them may run
// first. Until a portrait is found each call tries again; after that the work is done once.
void LeaderPortrait::Prepare() {
    if (!portrait) portrait = gameObject().GetComponent<engine::SpriteView>();
    if (prepared_ || !portrait) return;
    prepared_ = true;
    // Read before the first LoadPicture, which would otherwise have replaced the layout's sprite.
    _fallbackSprite = SpriteData(portrait->spriteName(), 0);
    _renderer = portrait->gameObject().GetComponent<engine::Renderer>();
}

void LeaderPortrait::initialize(std::shared_ptr<ServiceCombatCardMapData> playerModel) {
    Prepare();
    _model = std::move(playerModel);
    const CardManager* cards = Managers::Card();
    _card = _model && cards ? cards->GetCardByID(_model->CardID) : nullptr;
    if (healthBar && _model) {
        const int baseHealth = _model->BaseStats().Health;
        healthBar->MaxValue(static_cast<float>(baseHealth));
        // Set directly so that the bar starts full; the tween that health() starts below then ends
        // where it began.
        healthBar->Value(static_cast<float>(baseHealth));
        MaxHealth(baseHealth);
        health(baseHealth);
    }
    if (!_card) return;
    _defaultSprite = _card->LeaderPictureFull();
    _victorySprite = _card->LeaderPictureVictoryFull();
    _defeatSprite = _card->LeaderPictureDefeatFull();
    LoadPicture({_defaultSprite});
}

void LeaderPortrait::LoadPicture(std::vector<SpriteData> pictures) {
    // Recorded and counted before the checks, so a request shows in requestedPictures() even when
    // nothing can be loaded. It also has to precede the move of the list further down.
    requested_ = pictures;
    ++pictureLoads_;
    SpriteManager* sprites = Managers::Sprite();
    if (!sprites || !portrait || pictures.empty()) return;
    // Shown when it has loaded; nothing waits for it.
    if (pictures.size() == 1) {
        engine::Forget(sprites->LoadSprite(portrait.get(), std::optional<SpriteData>(pictures.front())));
    } else {
        engine::Forget(sprites->LoadFirstValidSprite(portrait.get(), std::move(pictures)));
    }
}

void LeaderPortrait::health(int value) {
    _health = value;
    if (!healthBar) return;
    // The number changes at once and the bar follows. The earlier tween is stopped so that two
    // never pull the bar to different values.
    _healthTween.Stop();
    _healthTween =
        CoroutineUtil::StartCoroutineOwned(this, healthBar->ValueTo(static_cast<float>(value), 1, 0.1f));
}

void LeaderPortrait::MaxHealth(int value) {
    _maxHealth = value;
    if (healthBar) healthBar->MaxValue(static_cast<float>(value));
}

int LeaderPortrait::GetCombatStatus(const std::string& StatusFlag, const std::string&) const {
    if (_combatStatus) {
        if (const auto it = _combatStatus->find(StatusFlag); it != _combatStatus->end())
            return it->second.StatusValue;
    }
    // Health without an entry counts as full: with only a base health of 50 in the table it reads
    // 50, and with neither entry it reads _maxHealth. Other missing flags read 0.
    if (StatusFlag == kHealth) return GetCombatStatus(kBaseHealth, {});
    if (StatusFlag == kBaseHealth) return _maxHealth;
    return 0;
}

void LeaderPortrait::UpdateHealthFromStatus() {
    health(GetCombatStatus(kHealth, {}));
    MaxHealth(GetCombatStatus(kBaseHealth, {}));
}

// Replaces the whole table. No list leaves no table, while an empty list leaves an empty one; if a
// flag occurs twice, the later entry wins.
void LeaderPortrait::SetCombatStatus(const std::optional<std::vector<ServiceCombatStatusData>>& statuses) {
    _combatStatus.reset();
    if (statuses) {
        _combatStatus.emplace();
        for (const ServiceCombatStatusData& status : *statuses) (*_combatStatus)[status.StatusFlag] = status;
    }
    UpdateHealthFromStatus();
}

// Changes one flag and keeps the others, creating the table if there is none. Without a model the
// entry carries card UID 0.
void LeaderPortrait::SetCombatStatus(const std::string& StatusFlag, int StatusValue,
                                     const std::string& StatusString) {
    if (!_combatStatus) _combatStatus.emplace();
    (*_combatStatus)[StatusFlag] =
        ServiceCombatStatusData(_model ? _model->CardUID : 0, StatusFlag, StatusValue, StatusString);
    UpdateHealthFromStatus();
}

// The list is ordered by flag, as the map is, not in the order the statuses arrived.
std::vector<ServiceCombatStatusData> LeaderPortrait::GetCombatStatusList() const {
    std::vector<ServiceCombatStatusData> list;
    if (_combatStatus)
        for (const auto& entry : *_combatStatus) list.push_back(entry.second);
    return list;
}

void LeaderPortrait::playAnimation(const std::string& animName, float duration) {
    Prepare();
    // Otherwise the previous animation's pending return to the default picture could replace the
    // new one too early.
    _animation.Stop();
    std::vector<SpriteData> pictures;
    std::optional<std::string> sound;
    if (animName == "happy") {
        pictures = {_victorySprite, _defaultSprite, _fallbackSprite};
        if (_card) sound = _card->LeaderHappySound;
    } else if (animName == "hurt" || animName == "dead") {
        pictures = {_defeatSprite, _defaultSprite, _fallbackSprite};
        if (_card && animName == "dead") sound = _card->LeaderSadSound;
    } else {
        // Any other name, not only "default", ends up here.
        pictures = {_defaultSprite};
    }
    _animation = CoroutineUtil::StartCoroutineOwned(
        this, Animate(this, std::move(pictures), std::move(sound), duration));
}

engine::Routine LeaderPortrait::Animate(engine::Handle<LeaderPortrait> self, std::vector<SpriteData> pictures,
                                        std::optional<std::string> sound, float duration) {
    if (!self) co_return;
    self->LoadPicture(std::move(pictures));
    if (sound && !sound->empty()) {
        if (AudioManager* audio = Managers::Audio()) audio->PlaySound(*sound);
    }
    // With a duration of 0 the picture stays until something else loads one, so a dead leader can
    // keep its defeat picture.
    if (duration <= 0) co_return;
    co_yield engine::WaitForSeconds(duration);
    // The portrait may have been destroyed during the wait, so the handle is tested again.
    if (self) self->LoadPicture({self->_defaultSprite});
}

// Not a coroutine itself: Prepare runs at the call, and Flash gets a renderer that has already
// been looked up.
engine::Routine LeaderPortrait::HitFlash() {
    Prepare();
    return Flash(_renderer);
}

engine::Routine LeaderPortrait::Flash(engine::Handle<engine::Renderer> renderer) {
    if (!renderer) co_return;
    Quobbly::Utils::ScreenUtil::SetHitFlashShader(renderer.get());
    if (engine::MaterialPtr material = renderer->material())
        material->SetFloat(engine::Shader::kEffectAmount, 0.7f);
    co_yield engine::WaitForSeconds(1);
    if (!renderer) co_return;
    // Only the effect amount goes back to 0; the flash shader set above stays on the renderer.
    if (engine::MaterialPtr material = renderer->material())
        material->SetFloat(engine::Shader::kEffectAmount, 0);
}
