/*
 * Dresses a floating island for a leader and loads its art without blocking. Init cancels the
 * earlier sprite loads and raises _generation; the coroutines and the fight-pose callback remember
 * the number they started with and quit once it has changed. A finished portrait load fits the
 * collider, applies the shading and may start the fight pose, while expressions wait for that load
 * first. Init must run before the other art methods, since it creates the cancellation source
 * their sprite loads take a token from.
 */
#include "portraits/LeaderIsland.h"

#include <algorithm>
#include <string>
#include <vector>

#include "assets/SpriteManager.h"
#include "core/Managers.h"
#include "engine/Random.h"
#include "engine/Task.h"
#include "records/Card.h"
#include "records/IArenaRanks.h"
#include "state/CardManager.h"

namespace {

const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
const engine::Color kNormal{1, 1, 1, 1};
// Shown for an island without a leader, and the last choice in the portrait's art lists.
const SpriteData kPlaceholderArt(std::string(LeaderIsland::kPlaceholder), 0);

}  // namespace

void LeaderIsland::Init(std::shared_ptr<const Quobbly::Data::Card> card, int level, int islandNumber) {
    _model = std::move(card);
    _level = level;
    // Init forgets the id, so UpdateUID has to follow it.
    _uid = -1;
    // Loads still running for an earlier leader stop quietly.
    if (_cancellation) {
        _cancellation->Cancel();
        _cancellation->Dispose();
    }
    // A cancelled source stays cancelled, so the new loads need one of their own.
    _cancellation = std::make_unique<engine::CancellationTokenSource>();
    // Covers the work that carries no token, such as the fight-pose callback and an expression's
    // timed wait.
    ++_generation;

    if (LevelText) LevelText->SetText(std::to_string(level));
    if (NameText) NameText->SetText(_model ? _model->Name() : std::string());
    if (NameFrame) NameFrame->gameObject().SetActive(_model != nullptr);
    if (LevelFrame) LevelFrame->gameObject().SetActive(_model != nullptr);

    // The upper bound is excluded, so 0 draws 1, 2 or 3. Other numbers are used as given: 2
    // selects "character_island_2".
    _island = islandNumber == 0 ? engine::Random::Range(1, 4) : islandNumber;
    if (Island) Island->SetSpriteName(kIslandPrefix + std::to_string(_island));
    // The name plate grows with a long name and never shrinks below its smallest width.
    if (Island && Island->gameObject().activeInHierarchy() && NameText && NameFrame) {
        const engine::Vector2 frame = NameFrame->size();
        // A text 1.2 wide gets a plate of 1.59, one 2.3 wide a plate of 2.3; the height is
        // unchanged.
        NameFrame->SetSize({std::max(NameText->preferredWidth(), kMinNameFrameWidth), frame.y});
    }

    // Searched again only while no collider is known, so later Inits keep the one found.
    if (!_uiItemCollider && Portrait) {
        engine::GameObject& portrait = Portrait->gameObject();
        engine::BoxCollider* collider = portrait.GetComponent<engine::BoxCollider>();
        if (!collider && portrait.parent()) collider = portrait.parent()->GetComponent<engine::BoxCollider>();
        _uiItemCollider = collider;
    }
    // Undoes the swap an earlier leader's fight pose may have made.
    if (Portrait) Portrait->gameObject().SetActive(true);
    if (FightPose) FightPose->gameObject().SetActive(false);

    // An island set up while hidden loads its portrait once it shows.
    _portraitPending = !gameObject().activeInHierarchy();
    // Set before the coroutine starts, so an expression requested right after Init waits for the
    // portrait.
    _portraitLoading = !_portraitPending;
    if (!_portraitPending) StartCoroutine(LoadPortrait(_generation));
    if (SpriteManager* sprites = Managers::Sprite(); sprites && _model && XPIcon) {
        engine::Forget(
            sprites->LoadSprite(XPIcon.get(), _model->LeaderPictureTokenSmall(), _cancellation->Token()));
        // The icon takes its shade now, as ApplyShading runs only once the portrait has loaded.
        XPIcon->SetColor(_isLocked ? kGrey : kNormal);
    }

    const CardManager* cards = Managers::Card();
    const ServiceCommanderUnlockData* terms =
        cards && _model ? cards->GetCommanderUnlockData(_model->ID) : nullptr;
    // Init does not refill the lock plate, so SetLocked has to follow it for the plate to show
    // these terms.
    _unlockData = terms ? *terms : ServiceCommanderUnlockData();
    if (UnlockFrame) UnlockFrame->gameObject().SetActive(false);
}

engine::Routine LeaderIsland::LoadPortrait(int generation) {
    SpriteManager* sprites = Managers::Sprite();
    if (!sprites || !Portrait) {
        // Cleared even though nothing was loaded; otherwise a waiting expression would never
        // resume.
        _portraitLoading = false;
        co_return;
    }
    const SpriteData dialog = _model ? _model->LeaderPictureDialog() : kPlaceholderArt;
    if (Flipped) {
        const SpriteData flipped = _model ? _model->LeaderPictureDialogFlipped() : kPlaceholderArt;
        engine::Task<void> load = sprites->LoadFirstValidSprite(
            Portrait.get(), {flipped, dialog, kPlaceholderArt}, _cancellation->Token());
        co_yield load;
        // A stale load leaves _portraitLoading alone, because the flag now belongs to the newer
        // Init's load.
        if (generation != _generation || !Portrait) co_return;
        _portraitLoading = false;
        // The normal art stands in for missing flipped art, mirrored.
        Portrait->SetFlipX(Portrait->spriteName() != flipped.Name.value_or(""));
    } else {
        engine::Task<void> load =
            sprites->LoadFirstValidSprite(Portrait.get(), {dialog, kPlaceholderArt}, _cancellation->Token());
        co_yield load;
        if (generation != _generation || !Portrait) co_return;
        _portraitLoading = false;
        Portrait->SetFlipX(false);
    }
    // Waits for the art, since the collider takes its size from the sprite's bounds.
    FitCollider();
    ApplyShading();
    if (ShowFightPose) LoadFightPose();
}

void LeaderIsland::FitCollider() {
    if (!_uiItemCollider || !Portrait) return;
    const engine::Rect bounds = Portrait->GetBounds();
    // Empty bounds keep the collider as it was instead of shrinking it to nothing.
    if (bounds.width <= 0 || bounds.height <= 0) return;
    // The bounds give a corner, the collider wants a centre: x = -1 with width 4 gives 1.
    engine::Vector3 centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2, 0};
    // A collider on the parent sits where the portrait sits in it.
    if (&_uiItemCollider->gameObject() != &Portrait->gameObject()) {
        const engine::Vector3 at = Portrait->transform().localPosition();
        // With the portrait at x = 3 in its parent, a centre of 1 becomes 4.
        centre = {centre.x + at.x, centre.y + at.y, at.z};
    }
    _uiItemCollider->SetCenter(centre);
    _uiItemCollider->SetSize({bounds.width, bounds.height, _uiItemCollider->size().z});
}

void LeaderIsland::LoadFightPose() {
    if (!_model || !FightPose) return;
    const auto& pose = Flipped ? _model->FightPoseAssetFlipped : _model->FightPoseAsset;
    // A leader without a pose keeps the portrait on show.
    if (!pose) return;
    FitCollider();
    const int generation = _generation;
    FightPose->LoadAsset(pose, [this, generation, alive = Watch()](engine::GameObject* loaded) {
        // The callback may come after the island is gone or has a new leader. Alive() is asked
        // first, because _generation cannot be read from a destroyed island.
        if (!alive.Alive() || generation != _generation) return;
        // Exactly one of the two is shown: a failed load passes null and brings the portrait back.
        if (Portrait) Portrait->gameObject().SetActive(loaded == nullptr);
        if (FightPose) FightPose->gameObject().SetActive(loaded != nullptr);
    });
}

void LeaderIsland::ApplyShading() {
    if (Portrait) Portrait->SetColor(_isLocked ? kGrey : kNormal);
    if (XPIcon) XPIcon->SetColor(_isLocked ? kGrey : kNormal);
}

void LeaderIsland::SetLocked(bool locked) {
    _isLocked = locked;
    ApplyShading();
    if (!LockedReq) return;
    LockedReq->gameObject().SetActive(locked);
    if (!locked) return;
    // Parts whose handle is empty become null and are skipped; the others are hidden when the
    // terms mark a reward.
    for (auto part : {LockedReq->FrontPlate.get() ? &LockedReq->FrontPlate->gameObject() : nullptr,
                      LockedReq->TrophyIcon.get() ? &LockedReq->TrophyIcon->gameObject() : nullptr,
                      LockedReq->TierText.get() ? &LockedReq->TierText->gameObject() : nullptr})
        if (part) part->SetActive(!_unlockData.IsReward);
    const IArenaRanks* ranks = IArenaRanks::Current();
    // The lookup starts at rank 1 even for a requirement of 0, while the plate receives the
    // requirement itself.
    const auto rank = ranks ? ranks->GetRankData(std::max(1, _unlockData.PVPLevelReq)) : nullptr;
    if (rank) LockedReq->initialize(*rank, _unlockData.PVPLevelReq, 0);
}

void LeaderIsland::SetLockedMessage(const std::string& text) {
    // An empty message changes nothing, so the name and level plates stay.
    if (text.empty()) return;
    if (NameFrame) NameFrame->gameObject().SetActive(false);
    if (NameText) NameText->gameObject().SetActive(false);
    if (LevelFrame) LevelFrame->gameObject().SetActive(false);
    if (LevelText) LevelText->gameObject().SetActive(false);
    if (UnlockFrame) UnlockFrame->gameObject().SetActive(true);
    if (UnlockText) UnlockText->SetText(text);
}

void LeaderIsland::UpdateLevel(int level) {
    _level = level;
    if (LevelText) LevelText->SetText(std::to_string(level));
}

void LeaderIsland::OnEnable() {
    if (!_portraitPending) return;
    // Cleared so that later enabling does not load the same portrait again.
    _portraitPending = false;
    _portraitLoading = true;
    // Uses the current generation, so several Inits made while hidden end in one load, for the
    // last leader.
    StartCoroutine(LoadPortrait(_generation));
}

void LeaderIsland::ShowExpression(Expression expression, float durationSeconds) {
    // A request made while the island is inactive is dropped, not kept for later.
    if (!gameObject().activeInHierarchy()) return;
    StartCoroutine(ExpressionRoutine(expression, durationSeconds, _generation));
}

void LeaderIsland::LoadDialogArt() {
    SpriteManager* sprites = Managers::Sprite();
    if (!sprites || !Portrait) return;
    const SpriteData dialog = _model ? _model->LeaderPictureDialog() : kPlaceholderArt;
    engine::Forget(
        sprites->LoadFirstValidSprite(Portrait.get(), {dialog, kPlaceholderArt}, _cancellation->Token()));
    ApplyShading();
}

engine::Routine LeaderIsland::ExpressionRoutine(Expression expression, float durationSeconds,
                                                int generation) {
    // A portrait load finishing later would replace the expression's art with the normal one.
    co_yield engine::WaitWhile([this] { return _portraitLoading; });
    if (generation != _generation) co_return;
    std::vector<SpriteData> art;
    if (_model) {
        if (expression == Expression::Victory) art.push_back(_model->LeaderPictureVictoryDialog());
        if (expression == Expression::Defeat) art.push_back(_model->LeaderPictureDefeatDialog());
        // The normal art backs up a missing expression: Victory tries victory, normal, then
        // placeholder, and Idle starts at normal.
        art.push_back(_model->LeaderPictureDialog());
    }
    art.push_back(kPlaceholderArt);
    // Expressions are drawn on the portrait, so the fight pose steps aside for them.
    if (ShowFightPose) {
        if (Portrait) Portrait->gameObject().SetActive(true);
        if (FightPose) FightPose->gameObject().SetActive(false);
    }
    if (SpriteManager* sprites = Managers::Sprite(); sprites && Portrait)
        engine::Forget(sprites->LoadFirstValidSprite(Portrait.get(), std::move(art), _cancellation->Token()));
    ApplyShading();
    if (durationSeconds <= 0) co_return;
    // Whole milliseconds, as the game clock counts them.
    co_yield engine::WaitForSeconds(static_cast<int>(durationSeconds * 1000) / 1000.0);
    // The leader may have changed during the wait, and the new one's art must not be touched.
    if (generation != _generation) co_return;
    // The pose is still loaded, so switching visibility back is enough; without one the normal art
    // is loaded again.
    if (ShowFightPose) {
        if (Portrait) Portrait->gameObject().SetActive(false);
        if (FightPose) FightPose->gameObject().SetActive(true);
    } else {
        LoadDialogArt();
    }
}

void LeaderIsland::OnDestroy() {
    if (_cancellation) {
        // Sprite loads still holding this source's token are told to stop, as the island they were
        // meant for is going away.
        _cancellation->Cancel();
        _cancellation->Dispose();
    }
}
