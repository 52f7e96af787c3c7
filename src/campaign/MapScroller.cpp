/*
 * Slides a strip of campaign islands sideways, blends two layers of scenery from the strip's
 * position, and plays pending unlocks. Init picks a page and calls OnScrollEnd, which binds the
 * recycled views and remembers the nodes that have news. Scrolls and drags move the container and
 * call OnScrollUpdate after a move; a scroll finishes by setting CurrentCampaignIndex and laying
 * out again. UnlockRoutine depends on an earlier layout, because it works on the handles
 * OnScrollEnd stored, and it clears the mission manager's pending ids last.
 */
#include "campaign/MapScroller.h"

#include <algorithm>
#include <cmath>

#include "assets/AudioManager.h"
#include "assets/SpriteManager.h"
#include "battle/BoardBackdrop.h"
#include "campaign/CampaignTitleFrame.h"
#include "campaign/MissionManager.h"
#include "core/Managers.h"
#include "engine/Physics.h"
#include "engine/Resources.h"
#include "engine/UiDragItem.h"
#include "records/Campaign.h"
#include "records/ServiceConfigData.h"
#include "state/PlayerManager.h"
#include "ui/MapNodeView.h"

namespace {
// Wraps into 0..n-1 for negative values too, where plain % would keep the sign: Mod(-1, 3) is (-1
// + 3) % 3 = 2. n must be positive.
int Mod(int value, int n) { return ((value % n) + n) % n; }

// A missing player or config counts as disabled, so mastery 9 then takes the gold-complete look
// instead of the onyx one.
bool OnyxMasteryEnabled() {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    return config && config->OnyxMasteryEnabled;
}

// The mastery rise animation a level ends, with the look before it; none for other levels.
std::shared_ptr<engine::TweenFlow> MasteryTween(MapNodeView& node, int mastery, bool before) {
    const bool onyx = OnyxMasteryEnabled();
    // Used in two passes: OnScrollEnd calls with before set, which stages the starting look and
    // returns null, and UnlockRoutine calls again without it to get the tween. Both passes must
    // see the same mastery, or the staged look and the animation would not match.
    switch (mastery) {
        case 3:
            if (before) node.SetStateBeforeMasteryBronzeToSilver();
            return before ? nullptr : node.MasteryBronzeToSilverTween();
        case 6:
            if (before) node.SetStateBeforeMasterySilverToGold();
            return before ? nullptr : node.MasterySilverToGoldTween();
        case 9:
            if (before) onyx ? node.SetStateBeforeMasteryGoldToOnyx() : node.SetStateBeforeMasteryGoldComplete();
            return before ? nullptr : onyx ? node.MasteryGoldToOnyxTween() : node.MasteryGoldCompleteTween();
        case 12:
            if (before) node.SetStateBeforeMasteryOnyxComplete();
            return before ? nullptr : node.MasteryOnyxCompleteTween();
        default:
            return nullptr;
    }
}

// The audio manager is looked up after the wait, so one that has gone away in the meantime means
// silence.
engine::Routine PlaySoundAfter(double seconds) {
    co_yield engine::WaitForSeconds(seconds);
    if (AudioManager* audio = Managers::Audio()) audio->PlaySound(MapScroller::kUnlockSound);
}
}  // namespace

// The campaign pointers are dereferenced without a check, so the list must hold no nulls. An empty
// list is fine: the index falls back to 0 and the layout hides the views.
void MapScroller::Init(std::vector<CampaignPtr> campaigns, int currentCampaignID) {
    Campaigns = std::move(campaigns);
    // OnScrollEnd sets these handles but does not reset them, so targets from an earlier Init have
    // to be dropped here.
    unlockNode_ = nullptr;
    masteryNode_ = nullptr;
    unlockIsland_ = nullptr;
    CurrentCampaignIndex = -1;
    const MissionManager* missions = Managers::Mission();
    // Index of the campaign that lists the mission, or -1, which later triggers the fallback to
    // currentCampaignID.
    const auto holding = [this](int missionID) {
        for (int k = 0; k < Count(); ++k) {
            const auto& list = Campaigns[static_cast<std::size_t>(k)]->Missions;
            if (std::find(list.begin(), list.end(), missionID) != list.end()) return k;
        }
        return -1;
    };
    // An unlock takes precedence over a mastery rise in choosing the page. If campaign 2 opens
    // with the unlocked mission, the map starts on page 1 and UnlockRoutine scrolls on to 2; a
    // mission further down the list starts on page 2 itself.
    if (missions && missions->UnlockedMissionID() > 0) {
        const int unlocked = missions->UnlockedMissionID();
        const int k = holding(unlocked);
        // A newly opened island: start one page earlier and travel to it.
        if (k > 0 && Campaigns[static_cast<std::size_t>(k)]->Missions.front() == unlocked)
            CurrentCampaignIndex = k - 1;
        else
            CurrentCampaignIndex = k;
    } else if (missions && missions->IncreasedMissionMastery() > 0) {
        CurrentCampaignIndex = holding(missions->IncreasedMissionMastery());
    }
    // Reached with no news, or with news about a mission that no campaign lists. An unknown
    // currentCampaignID leaves page 0.
    if (CurrentCampaignIndex < 0) {
        CurrentCampaignIndex = 0;
        for (int k = 0; k < Count(); ++k)
            if (Campaigns[static_cast<std::size_t>(k)]->ID == currentCampaignID) CurrentCampaignIndex = k;
    }
    // -1 differs from the page index just chosen, so this layout also unloads unused assets.
    OnScrollEnd(-1);
}

int MapScroller::CurrentCampaignID() const {
    if (CurrentCampaignIndex < 0 || CurrentCampaignIndex >= Count()) return 0;
    return Campaigns[static_cast<std::size_t>(CurrentCampaignIndex)]->ID;
}

// Campaign k lives in slot k modulo the number of views, the same mapping OnScrollEnd lays out.
// The result shows campaign k only while k is inside the window around the current page; the range
// check does not test that.
MapCampaignView* MapScroller::ViewAt(int index) const {
    if (CampaignViews.empty() || index < 0 || index >= Count()) return nullptr;
    return CampaignViews[static_cast<std::size_t>(Mod(index, static_cast<int>(CampaignViews.size())))].get();
}

MapCampaignView* MapScroller::CurrentCampaignView() const { return ViewAt(CurrentCampaignIndex); }
MapCampaignView* MapScroller::PrevCampaignView() const {
    return CurrentCampaignIndex > 0 ? ViewAt(CurrentCampaignIndex - 1) : nullptr;
}
MapCampaignView* MapScroller::NextCampaignView() const { return ViewAt(CurrentCampaignIndex + 1); }

// Odd pages use the odd layer and even pages the even one, so neighbouring pages never share a
// layer and can be blended.
MapBackground* MapScroller::CurrentBackground() const {
    return (CurrentCampaignIndex % 2 == 1 ? OddBackgroundContainer : EvenBackgroundContainer).get();
}
engine::SpriteView* MapScroller::CurrentSky() const {
    return (CurrentCampaignIndex % 2 == 1 ? OddSky : EvenSky).get();
}

void MapScroller::OnScrollEnd(int oldIndex) {
    const int n = static_cast<int>(CampaignViews.size());
    const int c = CurrentCampaignIndex;
    MissionManager* missions = Managers::Mission();
    if (n > 0) {
        // The window starts n / 2 pages before the current one. With an even number of views it
        // reaches one page further back than forward: n = 4 and c = 4 cover pages 2 to 5.
        const int b = c - n / 2;
        for (int i = 0; i < n; ++i) {
            MapCampaignView* view = CampaignViews[static_cast<std::size_t>(i)].get();
            if (!view) continue;
            // Picks the one page in the window that is congruent to the slot, so a view keeps its
            // campaign while that page stays in range. With n = 3 and c = 4, b is 3 and slots 0,
            // 1, 2 show pages 3, 4, 5; moving to c = 5 changes slot 0 alone, to page 6.
            const int k = b + Mod(i - b, n);
            view->transform().SetLocalPosition({CampaignWidth * static_cast<float>(k), 0, 0});
            // Near either end of the track part of the window has no campaign, and those views are
            // hidden but keep their slot.
            if (k < 0 || k >= Count()) {
                view->gameObject().SetActive(false);
                continue;
            }
            const CampaignPtr& campaign = Campaigns[static_cast<std::size_t>(k)];
            view->gameObject().SetActive(true);
            view->Initialize(campaign.get());
            view->gameObject().SetName("Campaign " + std::to_string(campaign->ID));
            view->SetLocked(missions && missions->IsCampaignLocked(campaign->ID));
            MapCampaignView* before = CampaignViews[static_cast<std::size_t>(Mod(i - 1, n))].get();
            for (std::size_t j = 0; j < view->Nodes.size(); ++j) {
                MapNodeView* node = view->Nodes[j].get();
                if (!node) continue;
                // Neighbouring islands can be visible during a scroll, but taps are accepted on
                // the current page's nodes alone.
                if (auto* collider = node->gameObject().GetComponent<engine::BoxCollider>())
                    collider->SetEnabled(k == c);
                if (j > 0) {
                    node->PreviousNode = view->Nodes[j - 1];
                } else if (k > 0 && before && !before->Nodes.empty()) {
                    node->PreviousNode = before->Nodes.back();
                } else {
                    node->PreviousNode = nullptr;
                }
                // No record means the mission is still locked. Mastery is the level less one, so a
                // record at level 4 gives mastery 3.
                const ServiceMissionData* record = missions ? missions->GetUnlockedMissionData(node->MissionID) : nullptr;
                node->SetLocked(!record);
                node->SetMastery(record ? record->Level - 1 : 0);
                // The news mission is shown locked even if its record exists, so that
                // UnlockRoutine has something to break open. The zero test matters because 0 also
                // stands for no pending unlock, and nodes without a mission would otherwise match.
                if (missions && node->MissionID != 0 && node->MissionID == missions->UnlockedMissionID()) {
                    node->SetLocked(true);
                    unlockNode_ = node;
                    // The first mission of a campaign opens the whole island, so the island is
                    // shown locked again too and its unlock plays first.
                    if (!campaign->Missions.empty() && campaign->Missions.front() == node->MissionID) {
                        view->SetLocked(true);
                        unlockIsland_ = view;
                    }
                }
                // Only masteries 3, 6, 9 and 12 have a rise animation. The node is put in its look
                // from before the rise, and the handle lets UnlockRoutine play the rest.
                if (missions && node->MissionID != 0 && node->MissionID == missions->IncreasedMissionMastery() &&
                    node->Mastery() > 0 && node->Mastery() % 3 == 0 && node->Mastery() <= 12) {
                    MasteryTween(*node, node->Mastery(), true);
                    masteryNode_ = node;
                }
                // The node's handler holds a handle, not a bare pointer, so a tap after the
                // scroller is destroyed does nothing. The tap callback is read at tap time, so it
                // may be set after the layout.
                engine::Handle<MapScroller> self(this);
                node->SetOnAction([self](int missionID, int campaignID) {
                    if (self && self->onMapNodeTap_) self->onMapNodeTap_(missionID, campaignID);
                });
            }
        }
    }
    // Page c sits at CampaignWidth * c inside the container, so this offset brings it to the
    // origin. It has to come before OnScrollUpdate, which reads the container's position.
    SetContainerX(-CampaignWidth * static_cast<float>(c));
    OnScrollUpdate();
    if (PreviousButton) PreviousButton->SetActive(c > 0);
    if (NextButton) NextButton->SetActive(c < Count() - 1);
    // The collider moves with the container, so its centre is shifted back by the same distance to
    // stay in place: on page 2 with width 10 the container is at -20 and the centre at 20.
    if (Container)
        if (auto* collider = Container->GetComponent<engine::BoxCollider>())
            collider->SetCenter({CampaignWidth * static_cast<float>(c), 0, 0});
    // Visiting a locked campaign leaves the last unlocked page remembered.
    if (c >= 0 && c < Count() && !(missions && missions->IsCampaignLocked(CurrentCampaignID())))
        CurrentUnlockedCampaignIndex = c;
    // A scroll that settles back on its own page skips the unload.
    if (c != oldIndex) engine::Resources::UnloadUnusedAssets();
}

// The container moves left as pages advance, hence the sign: x = -25 with width 10 is page 2.5. A
// zero width gives 0 rather than a division by zero.
float MapScroller::PagePosition() const {
    const float x = Container ? Container->transform().localPosition().x : 0;
    return CampaignWidth != 0 ? -x / CampaignWidth : 0;
}

int MapScroller::ClosestIndex() const {
    // In the default rounding mode 1.5 and 2.5 both give 2, where std::round would turn 2.5 into
    // 3. Overscroll can round outside the track, and ScrollToIndex clamps it.
    return static_cast<int>(std::nearbyint(PagePosition()));
}

void MapScroller::OnScrollUpdate() {
    const float p = PagePosition();
    oddIndex_ = evenIndex_ = -1;
    const int last = std::max(Count() - 1, 0);
    // The pages on both sides of p each land in the layer of their parity: p = 2.3 gives even 2
    // and odd 3. At rest both edges are the same page, so the other layer keeps -1 and is hidden.
    // Clamping does the same in overscroll past an end.
    for (const float edge : {std::floor(p), std::ceil(p)}) {
        const int index = std::clamp(static_cast<int>(edge), 0, last);
        (index % 2 == 1 ? oddIndex_ : evenIndex_) = index;
    }
    RefreshLayers();
    // A layer's weight falls with its page's distance from p: at 2.3 the even layer has 0.7 and
    // the odd one 0.3.
    const float wo = oddIndex_ >= 0 ? 1 - std::abs(p - static_cast<float>(oddIndex_)) : 0;
    const float we = evenIndex_ >= 0 ? 1 - std::abs(p - static_cast<float>(evenIndex_)) : 0;
    // With a single layer in use its weight is forced to 1, so overscroll does not fade the end
    // page. At p = -0.4 page 0 would have 0.6, but wo is 0 and We becomes 1.
    const float We = wo == 0 ? 1 : we;
    const float Wo = We == 0 ? 1 : wo;
    for (const auto& [frame, weight] : {std::pair{OddTitleFrame.get(), Wo}, std::pair{EvenTitleFrame.get(), We}}) {
        if (!frame) continue;
        // Full travel of a title, negative so that it slides down: a height of 200 with offset 0.1
        // gives -2.1. It must not be positive, or the clamp below would get its bounds reversed.
        const float h = -(frame->dimensions().y * 0.01f + TitleFrameOffsetY);
        // The title rests at weight 1 and is fully out at 0.75, so for weights between 0.25 and
        // 0.75 neither title is in place.
        frame->transform().SetLocalPosition({0, std::clamp((4 - 4 * weight) * h, h, 0.0f), 0});
    }
    // CurrentCampaignIndex changes when a scroll has finished, so the depth order below holds for
    // the whole move and swaps at the end.
    const bool oddCurrent = CurrentCampaignIndex % 2 == 1;
    const auto sky = [](engine::SpriteView* view, float alpha, float z) {
        if (!view) return;
        view->SetColor({1, 1, 1, alpha});
        engine::Vector3 at = view->transform().localPosition();
        at.z = z;
        view->transform().SetLocalPosition(at);
    };
    // The current page's sky fades at the lower z while the other stays at full alpha at z 0. The
    // fading alpha is 1 at weight 0.75, 0.5 at one half and 0 at 0.25.
    sky(EvenSky.get(), oddCurrent ? 1 : 2 * We - 0.5f, oddCurrent ? 0 : -2);
    sky(OddSky.get(), oddCurrent ? 2 * Wo - 0.5f : 1, oddCurrent ? -2 : 0);
    const auto background = [](MapBackground* view, float alpha, float z) {
        if (!view) return;
        view->setAlpha(alpha);
        engine::Vector3 at = view->transform().localPosition();
        at.z = z;
        view->transform().SetLocalPosition(at);
    };
    // Backgrounds swap through nothing: alpha is 1 at weight 0.75 and 0 at one half, for both
    // layers. By z the order is current background -3, current sky -2, other background -1, other
    // sky 0.
    background(OddBackgroundContainer.get(), 4 * Wo - 2, oddCurrent ? -3 : -1);
    background(EvenBackgroundContainer.get(), 4 * We - 2, oddCurrent ? -1 : -3);
}

void MapScroller::RefreshLayers() {
    struct Layer {
        int index;
        CampaignTitleFrame* frame;
        engine::SpriteView* sky;
        MapBackground* background;
    };
    for (const Layer& layer : {Layer{oddIndex_, OddTitleFrame.get(), OddSky.get(), OddBackgroundContainer.get()},
                               Layer{evenIndex_, EvenTitleFrame.get(), EvenSky.get(), EvenBackgroundContainer.get()}}) {
        const bool shown = layer.index >= 0 && layer.index < Count();
        if (layer.frame) layer.frame->gameObject().SetActive(shown);
        if (layer.sky) layer.sky->gameObject().SetActive(shown);
        if (layer.background) layer.background->gameObject().SetActive(shown);
        if (!shown || !layer.frame) continue;
        const CampaignPtr& campaign = Campaigns[static_cast<std::size_t>(layer.index)];
        // This runs on every scroll step, so the title's campaign id serves as the key for the
        // whole layer: sky and background are reloaded only when it changes, and a layer without a
        // title frame loads neither.
        if (layer.frame->CampaignID() == campaign->ID) continue;
        layer.frame->Init(campaign, 0);
        if (SpriteManager* sprites = Managers::Sprite(); sprites && layer.sky)
            engine::Forget(sprites->LoadSprite(layer.sky, std::optional<SpriteData>(campaign->SkySprite())));
        if (layer.background) layer.background->Init(campaign.get());
    }
}

void MapScroller::SetContainerX(float x) {
    if (!Container) return;
    engine::Vector3 at = Container->transform().localPosition();
    at.x = x;
    Container->transform().SetLocalPosition(at);
}

void MapScroller::SetTouch(bool on) {
    if (!Container) return;
    if (auto* drag = Container->GetComponent<engine::DragItem>()) drag->SetEnabled(on);
}

// Distance over speed with a floor: one page of 10 units takes 10 / 25 = 0.4 s, while 1 unit would
// take 0.04 s and is raised to 0.1 s.
double MapScroller::ScrollSeconds(int index) const {
    const float from = Container ? Container->transform().localPosition().x : 0;
    const float to = -CampaignWidth * static_cast<float>(index);
    return std::max(static_cast<double>(std::abs(to - from) / kScrollSpeed), kMinScrollSeconds);
}

engine::Routine MapScroller::ScrollToIndex(int index, std::function<void()> callback) {
    const int target = std::clamp(index, 0, std::max(Count() - 1, 0));
    // Dragging is off for the length of the scroll, since a drag would move the same container as
    // the tween.
    SetTouch(false);
    const double seconds = ScrollSeconds(target);
    const float from = Container ? Container->transform().localPosition().x : 0;
    const float to = -CampaignWidth * static_cast<float>(target);
    if (Container) {
        engine::Handle<MapScroller> self(this);
        auto tween = engine::Tween::Create(
            seconds,
            [self, from, to](double progress) {
                if (!self) return;
                self->SetContainerX(from + (to - from) * static_cast<float>(progress));
                self->OnScrollUpdate();
            },
            engine::Ease::InOutQuad);
        // Tying the tween to the container lets GoToIndex and GoToCampaign stop it through
        // StopAll.
        tween->SetTarget(*Container);
        tween->Play();
    }
    co_yield engine::WaitForSeconds(seconds);
    SetTouch(true);
    // The index has to change before OnScrollEnd, which lays out around it and sets the container
    // to the exact page position, whatever the tween's last step left.
    const int old = CurrentCampaignIndex;
    CurrentCampaignIndex = target;
    OnScrollEnd(old);
    if (callback) callback();
}

// Past the last page the target clamps to the page already shown, so the scroll lasts the minimum
// time and the callback still runs.
void MapScroller::ScrollToNextCampaign(std::function<void()> callback) {
    StartCoroutine(ScrollToIndex(CurrentCampaignIndex + 1, std::move(callback)));
}
void MapScroller::ScrollToPreviousCampaign(std::function<void()> callback) {
    StartCoroutine(ScrollToIndex(CurrentCampaignIndex - 1, std::move(callback)));
}
engine::Routine MapScroller::ScrollLeft(std::function<void()> callback) {
    return ScrollToIndex(CurrentCampaignIndex - 1, std::move(callback));
}
engine::Routine MapScroller::ScrollRight(std::function<void()> callback) {
    return ScrollToIndex(CurrentCampaignIndex + 1, std::move(callback));
}

// The returned tween moves nothing and lasts a fixed second, while the scroll started beside it
// keeps its own length, 0.4 s for one page of the default width.
std::shared_ptr<engine::Tween> MapScroller::ScrollLeftTween() {
    StartCoroutine(ScrollLeft({}));
    auto timing = engine::Tween::Create(1.0, [](double) {}, engine::Ease::InOutQuad);
    if (Container) timing->SetTarget(*Container);
    timing->Play();
    return timing;
}

std::shared_ptr<engine::Tween> MapScroller::ScrollRightTween() {
    StartCoroutine(ScrollRight({}));
    auto timing = engine::Tween::Create(1.0, [](double) {}, engine::Ease::InOutQuad);
    if (Container) timing->SetTarget(*Container);
    timing->Play();
    return timing;
}

engine::Routine MapScroller::ScrollToClosest(std::function<void()> callback) {
    return ScrollToIndex(ClosestIndex(), std::move(callback));
}

void MapScroller::GoToIndex(int index) {
    // The range test comes first, so an ignored index leaves a running scroll untouched.
    if (index < 0 || index >= Count()) return;
    if (Container) engine::Tween::StopAll(*Container);
    const int old = CurrentCampaignIndex;
    CurrentCampaignIndex = index;
    OnScrollEnd(old);
}

void MapScroller::GoToCampaign(int campaignID) {
    if (Container) engine::Tween::StopAll(*Container);
    for (int k = 0; k < Count(); ++k)
        if (Campaigns[static_cast<std::size_t>(k)]->ID == campaignID) {
            GoToIndex(k);
            return;
        }
}

void MapScroller::Start() {
    engine::DragItem* drag = Container ? Container->GetComponent<engine::DragItem>() : nullptr;
    if (!drag) return;
    drag->horizontalOnly = true;
    // The drag item is held through a handle, because the listener asks it for the swipe when the
    // drag ends and it may be gone by then.
    engine::Handle<engine::DragItem> handle(drag);
    drag->onDragStart.AddListener(*this, [this] { OnDragStart(); });
    drag->onDragMove.AddListener(*this, [this] { OnDragMove(); });
    drag->onDragEnd.AddListener(*this, [this, handle] {
        if (handle) OnDragEnd(handle->SwipeVector());
    });
}

void MapScroller::OnDragMove() {
    if (!Container) return;
    const float x = Container->transform().localPosition().x;
    // With 3 pages of width 10, x is held between -25 and 5, which is page 2.5 to page -0.5.
    SetContainerX(std::clamp(x, -CampaignWidth * (static_cast<float>(Count()) - 0.5f), CampaignWidth * 0.5f));
    OnScrollUpdate();
}

void MapScroller::OnDragEnd(engine::Vector2 swipe) {
    // The vector is press minus current position, so a finger that moved right gives a negative x
    // and goes back a page.
    if (swipe.x < 0) {
        StartCoroutine(ScrollToIndex(CurrentCampaignIndex - 1, {}));
    } else if (swipe.x > 0) {
        StartCoroutine(ScrollToIndex(CurrentCampaignIndex + 1, {}));
    } else {
        StartCoroutine(ScrollToClosest({}));
    }
}

// Plays the island unlock, then the node unlock, then the mastery rise, each waiting for the one
// before. The pending ids stay set until the end because the scroll in the middle runs
// OnScrollEnd, which needs them to find and relock the node again.
engine::Routine MapScroller::UnlockRoutine() {
    if (MapNodeView* node = unlockNode_.get()) {
        if (MapCampaignView* island = unlockIsland_.get()) {
            // The path out of the old island's last node grows before the map leaves that page.
            if (MapCampaignView* current = CurrentCampaignView(); current && !current->Nodes.empty() && current->Nodes.back()) {
                engine::Routine grow = current->Nodes.back()->ShowOutPathRoutine();
                co_yield std::move(grow);
            }
            std::shared_ptr<engine::TweenFlow> unlock = island->UnlockTween();
            // Without a matching campaign the scroll stays on the current page.
            int target = CurrentCampaignIndex;
            for (int k = 0; k < Count(); ++k)
                if (Campaigns[static_cast<std::size_t>(k)]->ID == island->CampaignID()) target = k;
            engine::Routine scroll = ScrollToIndex(target, {});
            co_yield std::move(scroll);
            const double length = unlock ? unlock->duration() : 0.0;
            if (unlock) unlock->Play();
            co_yield engine::WaitForSeconds(length);
            unlockIsland_ = nullptr;
            // Started on its own, so the sound's delay runs alongside the path animation that
            // follows instead of holding it up.
            StartCoroutine(PlaySoundAfter(0.2));
        } else if (MapNodeView* previous = node->PreviousNode.get()) {
            engine::Routine grow = previous->ShowOutPathRoutine();
            co_yield std::move(grow);
            StartCoroutine(PlaySoundAfter(0.6));
        } else {
            StartCoroutine(PlaySoundAfter(0.6));
        }
        // Read again from the handle after the waits: the layout at the end of a scroll may have
        // stored another node, or the node may be gone.
        if (unlockNode_) {
            engine::Routine in = unlockNode_->ShowInPathRoutine();
            co_yield std::move(in);
        }
        if (unlockNode_) {
            engine::Routine breaking = unlockNode_->UnlockRoutine();
            co_yield std::move(breaking);
        }
        unlockNode_ = nullptr;
    }
    if (MapNodeView* node = masteryNode_.get()) {
        // Null when the mastery has no animation, in which case the handle is just cleared.
        std::shared_ptr<engine::TweenFlow> rise = MasteryTween(*node, node->Mastery(), false);
        if (rise) {
            rise->Play();
            const double length = rise->duration();
            co_yield engine::WaitForSeconds(length);
        }
        masteryNode_ = nullptr;
    }
    if (MissionManager* missions = Managers::Mission()) {
        // Once the ids are cleared, later layouts show the nodes in their real state. The unlocked
        // id must be copied to the last mission before it is reset.
        missions->SetIncreasedMissionMastery(0);
        if (missions->UnlockedMissionID() != 0) {
            missions->SetLastMissionID(missions->UnlockedMissionID());
            missions->SetUnlockedMissionID(0);
        }
    }
}
