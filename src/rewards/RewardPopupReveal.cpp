// The reveal of the reward popup: the crate or the opening effect, the tiles dropping one by one
// into the carousel with their rarity sounds and animations, the tiles' own bars, the item
// tutorial events, then the mega quest bar and the buttons. Also the carousel's layout.
#include <algorithm>
#include <cmath>
#include <limits>

#include "assets/AudioManager.h"
#include "cardviews/CardFragment.h"
#include "cardviews/CardView.h"
#include "core/AppInfo.h"
#include "core/Managers.h"
#include "core/ScreenUtil.h"
#include "engine/Animator.h"
#include "engine/PlayerPrefs.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Tween.h"
#include "engine/UiButton.h"
#include "records/ServiceAnimatedPrefabData.h"
#include "records/ServiceHeroTrainingData.h"
#include "records/ServiceItemData.h"
#include "rewards/ItemView.h"
#include "rewards/LeaderTokenReward.h"
#include "rewards/MythicFragmentReward.h"
#include "rewards/RewardNeighbours.h"
#include "rewards/RewardPopup.h"
#include "rewards/XPReward.h"
#include "state/PlayerManager.h"
#include "state/TutorialVocabulary.h"
#include "ui/ScreenNeighbours.h"
#include "ui/WidgetMarkers.h"

namespace {

// MakeCrate adds its animations under these same two names, so a rename has to be made in both
// places.
constexpr const char* kCrateSpawn = "Crate_V2_Spawn";
constexpr const char* kCrateOpening = "Crate_V2_Opening";
constexpr const char* kRevealSound = "Store/quobbly_reveal_reward";
constexpr const char* kLegendarySound = "Store/quobbly_pack_open_legendary";
// The drop animation names must match those that MakeDrop builds from its list of colours.
constexpr const char* kLightBlue = "Card-Reward Animation Light Blue";
constexpr const char* kYellow = "Card-Reward Animation Yellow";
// Serves as both the length of the scroll tween and the wait beside it, so the next tile appears
// when the slide has ended.
constexpr double kSlide = 0.3;
constexpr double kDropHold = 0.4;
// A skipped drop starts this far into its animation.
constexpr double kSkippedDropTime = 1.0;

void PlaySound(const std::string& name) {
    if (name.empty()) return;
    if (AudioManager* audio = Managers::Audio()) audio->PlaySound(name, false);
}

// The reward speed factor; a factor of 0 or less would freeze the animations the reveal waits for.
float RevealSpeed() {
    // Without a player or its config data the factor is 1, which plays the reveal at its plain
    // speed.
    const PlayerManager* player = Managers::Player();
    const float speed = player && player->ConfigData() ? player->RewardPopupSpeed() : 1.0f;
    return speed > 0 ? speed : 1.0f;
}

ITutorialNavigation* Tutorial() {
    return ITutorialNavigation::Current();
}

// The condition of the wait at the end of DropRoutine. It asks for the current tutorial on every
// call, so a tutorial that is gone counts as not running and the wait ends.
bool TutorialRunning() {
    const ITutorialNavigation* tutorial = Tutorial();
    return tutorial && tutorial->IsActive();
}

// The tile that a drop container's first slot carries.
engine::GameObject* TileOf(engine::GameObject& container) {
    auto* slots = container.GetComponentInChildren<SkeletonObjectContainer>(true);
    if (!slots || slots->Objects.empty() || !slots->Objects.front()) return nullptr;
    const auto children = slots->Objects.front()->Children();
    return children.empty() ? nullptr : children.front();
}

// Looks at direct children only and returns the first match, or null.
engine::GameObject* ChildNamed(engine::GameObject& parent, std::string_view name) {
    for (engine::GameObject* child : parent.Children())
        if (child && child->name() == name) return child;
    return nullptr;
}

}  // namespace

// Rarities 4 and 5 share the legendary sound and differ in colour. Values outside 1 to 5,
// including the 0 passed for a tile without a card, get the plain reveal sound with the light blue
// of commons.
RewardPopup::DropStyle RewardPopup::DropStyleForRarity(int rarity) {
    switch (rarity) {
        case 1:
            return {"Store/quobbly_pack_open_common", kLightBlue};
        case 2:
            return {"Store/quobbly_pack_open_rare", "Card-Reward Animation Green"};
        case 3:
            return {"Store/quobbly_pack_open_epic", "Card-Reward Animation Blue"};
        case 4:
            return {kLegendarySound, "Card-Reward Animation Purple"};
        case 5:
            return {kLegendarySound, kYellow};
        default:
            return {kRevealSound, kLightBlue};
    }
}

RewardPopup::DropStyle RewardPopup::DropStyleFor(const engine::GameObject& tile) {
    // The fragment tile's root view stands for its fragment picture.
    if (tile.GetComponent<CardFragment>() || tile.GetComponent<MythicFragmentReward>())
        return {kLegendarySound, kYellow};
    const auto* card = tile.GetComponentInChildren<CardView>(true);
    return DropStyleForRarity(card ? card->CardRarity() : 0);
}

// While the hero squad event runs, its ingredient is the one item that raises an event: with
// ingredient 7, item 7 gives the hero squad event, and item 9 gives null even if it is a stone.
// Without an ingredient the result is null as well. Outside the event the first matching kind
// wins, so the order of the tests matters for an item with several flags.
const char* RewardPopup::ItemDropTutorialEvent(const ServiceItemData& item, bool heroSquadEventRunning,
                                               std::optional<int> heroSquadIngredientID) {
    if (heroSquadEventRunning)
        return heroSquadIngredientID && *heroSquadIngredientID == item.ItemID
                   ? TutorialEvents::REWARD_DROP_HERO_SQUAD_ITEM
                   : nullptr;
    if (item.IsStone) return TutorialEvents::REWARD_DROP_STONE;
    if (item.IsMythicFragment) return TutorialEvents::REWARD_DROP_MYTHIC_FRAGMENT;
    if (item.IsDeckSlot) return TutorialEvents::REWARD_DROP_DECK_SLOT;
    if (item.IsMetaCurrency()) return TutorialEvents::REWARD_DROP_META_CURRENCY;
    if (item.IsMasteryShard) return TutorialEvents::REWARD_DROP_MASTERY_TOKEN;
    return nullptr;
}

// Outside dev mode a stored preference is ignored, and the setter below writes nothing.
bool RewardPopup::SkipAnimationEnabled() {
    return AppInfo::DevMode() && engine::PlayerPrefs::GetInt(SkipAnimationPref, 0) > 0;
}

void RewardPopup::SkipAnimationEnabled(bool value) {
    if (AppInfo::DevMode()) engine::PlayerPrefs::SetInt(SkipAnimationPref, value ? 1 : 0);
}

// Only raises a flag that the reveal's routines read at their next branch; a wait that has already
// begun runs to its end. The button is disabled and greyed first, so it takes no second tap in
// this reveal.
void RewardPopup::SkipAnimation() {
    if (_skipButton)
        if (auto* touch = _skipButton->GetComponent<engine::Button>()) touch->SetEnabled(false);
    if (_skipButtonUpFrame) _skipButtonUpFrame->SetSpriteName("btn_green_dis");
    _skipAnimation = true;
}

engine::GameObject* RewardPopup::OpeningObject() const {
    return _openAnimationContainer ? &_openAnimationContainer->gameObject() : nullptr;
}

// The whole reveal in order: lock touch, wait for the box, open it, drop the tiles one after
// another, then end. Each inner routine is yielded, so the next begins after it has finished.
engine::Routine RewardPopup::ShowRoutine() {
    _revealing = true;
    IsTouchEnabled(false);
    // The skip control alone stays touchable while the tiles drop.
    if (_skipButton) {
        if (auto* touch = _skipButton->GetComponent<engine::Button>()) touch->SetEnabled(true);
        if (_skipButtonUpFrame) _skipButtonUpFrame->SetSpriteName("btn_green");
        _skipButton->SetActive(false);
        Quobbly::Utils::ScreenUtil::SetLayer(_skipButton.get(), kEnabledLayer, true);
    }
    while (!_openBoxPrefabLoaded) co_yield nullptr;
    // Cleared after the wait for the box, so a skip from an earlier reveal does not carry over.
    // The dev preference has to be applied after this line, or the reset would undo it.
    _skipAnimation = false;
    if (SkipAnimationEnabled()) SkipAnimation();

    // Counts null entries too; they keep their place in the carousel.
    const int n = static_cast<int>(_items.size());
    if (_scrollArea) {
        // Content of n tiles with one visible leaves n - 1 tile lengths to travel, which is what
        // lets OnScroll turn a scroll value of 0 to 1 into a tile index.
        _scrollArea->SetContentLength(_itemLength * static_cast<float>(n));
        _scrollArea->SetVisibleLength(_itemLength);
        _scrollArea->SetValue(0);
    }
    const float speed = RevealSpeed();
    for (int i = 0; i < n; ++i) {
        // The opening belongs to the first tile, so a popup without items goes straight to
        // EndRoutine.
        if (i == 0) co_yield OpenRoutine(speed);
        co_yield DropRoutine(i, speed);
    }
    co_yield EndRoutine();
}

// Plays whichever opening the container holds: a skeleton is preferred, then an animator, and with
// neither there is just a pause. The skip button is offered after it, also when the opening was
// skipped.
engine::Routine RewardPopup::OpenRoutine(float speed) {
    // Skipping from the start opens nothing.
    if (!_skipAnimation && !_showOpenEffect) {
        co_yield engine::WaitForSeconds(0.3);
    } else if (!_skipAnimation) {
        engine::GameObject* opening = OpeningObject();
        if (opening) opening->SetActive(true);
        auto* skeleton = opening ? opening->GetComponentInChildren<engine::SkeletonAnimation>() : nullptr;
        auto* animator = opening ? opening->GetComponentInChildren<engine::Animator>() : nullptr;
        if (skeleton) {
            skeleton->timeScale = speed;
            if (_openEffect) {
                PlaySound(_boxOpenSound);
                engine::TrackEntryPtr effect =
                    skeleton->state().SetAnimation(0, _openEffect->AnimationName, false);
                // Waiting on the track, not on a fixed time, lets the speed factor shorten the
                // wait along with the animation.
                co_yield engine::WaitForTrackEntry(std::move(effect));
            } else {
                if (_spawnBox) {
                    engine::TrackEntryPtr spawn = skeleton->state().SetAnimation(0, kCrateSpawn, false);
                    co_yield engine::WaitForTrackEntry(std::move(spawn));
                }
                skeleton->state().SetAnimation(0, kCrateOpening, false);
                // The sound comes 0.3 seconds into the opening animation. A box without a sound
                // leaves that pause out, so the crate takes 1.0 second here instead of 1.3.
                if (!_boxOpenSound.empty()) {
                    co_yield engine::WaitForSeconds(0.3);
                    PlaySound(_boxOpenSound);
                }
                // Not divided by the speed factor, so a faster crate still holds for the full
                // second.
                co_yield engine::WaitForSeconds(1.0);
            }
        } else if (animator) {
            animator->SetSpeed(speed);
            PlaySound(_boxOpenSound);
            if (_openEffect) animator->SetTrigger(_openEffect->AnimationName);
            // A state of 2 seconds at speed 2 waits 1 second. RevealSpeed returns no factor of 0
            // or less, so the speed set above can be divided by.
            const double length = animator->currentStateLength() / animator->speed();
            co_yield engine::WaitForSeconds(length);
        } else {
            if (opening) opening->SetActive(false);
            co_yield engine::WaitForSeconds(1.1);
        }
    }
    // Three tiles or more bring up the skip button. If skipping was on from the start it appears
    // disabled and grey.
    if (_skipButton) _skipButton->SetActive(_items.size() > 2);
}

// Moves the carousel to the tile's place, drops the tile there and waits for its animation, its
// bar and its tutorial. The next tile does not start before all of that has ended.
engine::Routine RewardPopup::DropRoutine(int index, float speed) {
    const int n = static_cast<int>(_items.size());
    const auto at = static_cast<std::size_t>(index);
    if (index >= 1) {
        // An index of 1 or more implies at least two items, so the divisor is never 0. The third
        // of five tiles has index 2 and gets 2 / 4 = 0.5.
        const float target = static_cast<float>(index) / static_cast<float>(n - 1);
        if (_skipAnimation) {
            if (_scrollArea) _scrollArea->SetValue(target);
        } else {
            if (_scrollArea) {
                const float from = _scrollArea->value();
                // The tween captures a copy of the handle and tests it on each step, so the slide
                // does nothing once the scroll area is gone.
                engine::Handle<engine::ScrollArea> area = _scrollArea;
                auto slide = engine::Tween::Create(
                    kSlide,
                    [area, from, target](double p) {
                        if (area) area->SetValue(from + (target - from) * static_cast<float>(p));
                    },
                    engine::Ease::OutQuad);
                slide->SetTarget(gameObject());
                slide->Play();
            }
            co_yield engine::WaitForSeconds(kSlide);
        }
        // Takes the name "LastItemDrop" away from the previous tile before the new one gets it, so
        // two tiles do not carry it at once.
        if (_items[at - 1]) _items[at - 1]->SetName("ItemDrop");
    }
    engine::GameObject* container = _items[at].get();
    if (!container) co_return;
    // The x place comes from the index, so a null entry leaves a gap and later tiles do not move
    // up. The depth of -0.5 is the one OnScroll gives to the centred tile.
    container->transform().SetLocalPosition({_itemLength * static_cast<float>(index), -1.5f, -0.5f});
    container->SetActive(true);
    container->SetName("LastItemDrop");
    // Tutorial steps find what they may point at by this tag.
    container->SetTag("Highlight");
    // OnScroll passes over inactive containers, so this one gets its scale and depth only now that
    // it is active. The title stays as it is, because touch is still off.
    OnScroll();

    engine::GameObject* tile = TileOf(*container);
    const DropStyle style = tile ? DropStyleFor(*tile) : DropStyleForRarity(0);
    PlaySound(style.sound);
    auto* skeleton = container->GetComponentInChildren<engine::SkeletonAnimation>(true);
    engine::TrackEntryPtr drop;
    if (skeleton) {
        skeleton->timeScale = speed;
        drop = skeleton->state().SetAnimation(0, style.animation, false);
    }
    // The flag is read again here, so a tap during the slide already spares this tile the hold.
    if (_skipAnimation) {
        if (drop) drop->SetTrackTime(kSkippedDropTime);
    } else {
        co_yield engine::WaitForSeconds(kDropHold);
    }
    if (tile)
        if (engine::GameObject* glow = ChildNamed(*tile, "RarityEffect")) glow->SetActive(true);
    // Skipping does not drop this wait: the track was moved forward above, and what is left of it
    // still plays.
    if (skeleton) {
        engine::TrackEntryPtr current = skeleton->state().GetCurrent(0);
        co_yield engine::WaitForTrackEntry(std::move(current));
    }
    if (!tile) co_return;

    // The tiles' own bars animate their gains, also when skipping.
    if (auto* xp = tile->GetComponent<XPReward>()) {
        engine::Routine bar = xp->AnimateRoutine().OwnedBy(xp->Watch());
        co_yield std::move(bar);
    }
    if (auto* tokens = tile->GetComponent<LeaderTokenReward>()) {
        engine::Routine bar = tokens->AnimateRoutine().OwnedBy(tokens->Watch());
        co_yield std::move(bar);
    }
    if (auto* fragments = tile->GetComponent<MythicFragmentReward>()) {
        engine::Routine bar = fragments->AnimateRoutine().OwnedBy(fragments->Watch());
        co_yield std::move(bar);
    }

    // The item tile's view sits on its first child.
    const auto* itemView = tile->GetComponentInChildren<ItemView>(true);
    // Tiles without an item view end here; what follows is for item tutorials.
    if (!itemView || !itemView->model()) co_return;
    const IRewardEvents* events = IRewardEvents::Current();
    const bool heroSquad = events && events->CurrentHeroSquadEvent();
    // Stays empty when there is no training or no requirement for level 1, and
    // ItemDropTutorialEvent then returns null for the running event.
    std::optional<int> ingredient;
    if (heroSquad)
        if (const IRewardHeroTraining* training = IRewardHeroTraining::Current())
            if (const auto req = training->GetTrainingReqForLevel(1)) ingredient = req->IngredientID;
    const char* event = ItemDropTutorialEvent(*itemView->model(), heroSquad, ingredient);
    ITutorialNavigation* tutorial = Tutorial();
    if (!event || !tutorial) co_return;
    tutorial->EventTriggered(event);
    // Holds the reveal while the triggered tutorial is active, so the next tile does not drop
    // under it.
    engine::WaitWhile running(&TutorialRunning);
    co_yield running;
}

// The mega quest bar is filled before FinishReveal because ShowButtons asks whether it is full in
// order to choose the claim button.
engine::Routine RewardPopup::EndRoutine() {
    if (_title) {
        _title->SetText(_defaultTitle);
        // Banner and title share one place, so a visible banner keeps the title hidden, though its
        // text is set all the same.
        const bool bannerShowing = _bannerAsset && _bannerAsset->gameObject().activeSelf();
        if (!bannerShowing) _title->gameObject().SetActive(true);
    }
    if (_megaQuest && _megaQuestPoints >= 1) {
        _megaQuest->gameObject().SetActive(true);
        if (_megaQuestProgressBar) {
            if (_skipAnimation) {
                // Skipping puts the bar at its points at once instead of animating the gain.
                _megaQuestProgressBar->SetPoints();
            } else {
                engine::Routine fill = _megaQuestProgressBar->AnimateRoutine(_megaQuestPoints)
                                           .OwnedBy(_megaQuestProgressBar->Watch());
                co_yield std::move(fill);
            }
        }
    }
    FinishReveal();
}

void RewardPopup::FinishReveal() {
    ShowButtons();
    // A listener may destroy the popup, so the watch is taken before the call and no member is
    // touched afterwards if it reports the popup gone.
    const engine::LifetimeWatch alive = Watch();
    _onFinishShowingReward.Invoke();
    if (!alive.Alive()) return;
    // The list is emptied before the waiters are told, so one that is added meanwhile does not
    // disturb the loop, and none is told twice.
    for (auto& waiter : std::exchange(_finishWaiters, {})) waiter.TrySetResult();
    if (_skipButton) _skipButton->SetActive(false);
    _revealing = false;
    // Touch comes back last, after the buttons are up and the skip button is hidden.
    IsTouchEnabled(true);
}

// Sizes the active tiles by their distance from the centre, orders them in depth and names the
// centred one in the title. It runs on every scroll and after each drop.
void RewardPopup::OnScroll() {
    const std::size_t n = _items.size();
    const float v = _scrollArea ? _scrollArea->value() : 0.0f;
    // Turns the scroll value into a fractional tile index: 0.5 with five tiles gives 2, the middle
    // one.
    const float centre = v * static_cast<float>(n > 0 ? n - 1 : 0);
    std::optional<std::size_t> centred;
    float largest = -std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < n; ++i) {
        engine::GameObject* container = _items[i].get();
        if (!container || !container->activeSelf()) continue;
        const float d = std::fabs(static_cast<float>(i) - centre);
        const float s = 1.3f - 0.3f * d;
        // At distance 0 the 1.3 is capped to 1.1 and gives 0.77; distance 1 gives 0.7; at distance
        // 2 s is 0.7, below the limit, and gives the floor of 0.56.
        const float scale = s < 0.8f ? 0.56f : std::min(s, 1.1f) * 0.7f;
        container->transform().SetLocalScale({scale, scale, scale});
        engine::Vector3 position = container->transform().localPosition();
        // Halves go to the even neighbour, so tiles half-way between two places share a depth.
        position.z = std::min(static_cast<float>(std::nearbyint(d)) / 10.0f - 0.5f, 0.0f);
        container->transform().SetLocalPosition(position);
        // The comparison is strict, so a tie stays with the lower index: half-way between tiles 2
        // and 3 both have 0.77 and tile 2 names the title.
        if (scale > largest) {
            largest = scale;
            centred = i;
        }
    }
    // Touch is off during the reveal, which keeps scrolling from changing the title then. The size
    // test covers a tile that has no title of its own.
    if (centred && IsTouchEnabled() && _title && *centred < _itemTitles.size())
        _title->SetText(_itemTitles[*centred]);
}
