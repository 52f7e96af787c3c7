/*
 * Lays out the side menu once, then slides it in and out and keeps its inventory button and
 * notification dot current. ArrangeButtons shifts the visible buttons over the hidden ones,
 * SetInnerFrameSize turns what is left into a frame width and the open position, and OnToggle
 * slides the container to that position or back to 0. OnUpdate runs on every toggle and on
 * inventory, mail and achievement changes; when the inventory button comes or goes, it has the
 * neighbours moved and the frame measured again. The button moves are relative, so each must
 * happen exactly once per change.
 */
#include "ui/home/SlidingMenu.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Camera.h"
#include "engine/PlayerPrefs.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "records/IAdEligibility.h"
#include "records/ServiceConfigData.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "state/PlayerNeighbours.h"
#include "ui/home/HomeNeighbours.h"

namespace {

// Where the slide starts and ends on the closed side.
constexpr float kClosedOvershoot = -0.3f;
// A scene without cameras: a hundred pixels to the world unit.
constexpr float kDefaultPixelsPerMeter = 100;

std::vector<engine::GameObject*> ChildrenRightToLeft(engine::GameObject& frame,
                                                     const engine::GameObject* inventory) {
    std::vector<engine::GameObject*> children = frame.Children();
    auto x = [inventory](const engine::GameObject* child) {
        // The inventory button counts a little further right, so it leads its neighbours.
        return child->transform().localPosition().x + (child == inventory ? 0.1f : 0.0f);
    };
    // The extra 0.1 keeps the order stable after the inventory button has been hidden. With a
    // spacing of 0.9, a button at 1.8 and its left neighbour at 0.9, hiding the first moves the
    // neighbour to 1.8 as well. Counted as 1.9, the inventory button still sorts first, so the
    // neighbour is found after it and moves back when it returns.
    std::stable_sort(children.begin(), children.end(),
                     [&x](const engine::GameObject* a, const engine::GameObject* b) { return x(a) > x(b); });
    return children;
}

void MoveX(engine::GameObject& object, float dx) {
    engine::Vector3 at = object.transform().localPosition();
    at.x += dx;
    object.transform().SetLocalPosition(at);
}

}  // namespace

void SlidingMenu::Start() {
    if (Tab) {
        // The key stores the collapsed state, so a missing key reads as 0 and opens the menu. The
        // listener is added afterwards; the first OnToggle is the explicit call below, once the
        // layout is known.
        Tab->SetIsOn(engine::PlayerPrefs::GetInt(kCollapsedKey, 0) == 0, false);
        Tab->onValueChanged.AddListener(*this, [this](bool on) { OnToggle(on); });
    }
    // The order matters: arranging finds the inventory button that OnUpdate needs, and measuring
    // gives the position OnToggle slides to. Measuring also has to precede a closing slide, which
    // turns the frame off and with it the children whose widths are summed.
    ArrangeButtons();
    SetInnerFrameSize();
    OnUpdate();
    OnToggle(IsOpen());
    auto refresh = [this] { OnUpdate(); };
    Messenger::AddListener<>("ACHIEVEMENTS_UPDATED", Watch(), refresh);
    Messenger::AddListener<>("ITEM_INVENTORY_UPDATED", Watch(), refresh);
    if (IHomeMailbox* mailbox = IHomeMailbox::Current()) mailbox->Updated().AddListener(*this, refresh);
    if (ItemManager* items = Managers::Items()) items->AddItemInventoryViewed(Watch(), refresh);
}

// Walks from right to left and moves each visible button right by one spacing for every hidden one
// already passed. With buttons at 2.7, 1.8 and 0.9 and the middle one hidden, the last moves by
// 0.9 to 1.8. A second run would count the same hidden buttons and shift the row again, so this
// belongs in Start alone.
void SlidingMenu::ArrangeButtons() {
    if (!InnerFrame) return;
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    const int level = player ? player->Level() : 0;
    const IHomeMailbox* mailbox = IHomeMailbox::Current();
    const IWeeklyLoginBonus* bonuses = IWeeklyLoginBonus::Current();
    const bool ads = AdEligibility::PlatformSupportsAds();
    int hidden = 0;
    for (engine::GameObject* child : ChildrenRightToLeft(InnerFrame->gameObject(), nullptr)) {
        const std::string& name = child->name();
        if (name == "Mailbox Button") {
            if (!mailbox || !mailbox->IsMailEnabled()) child->SetActive(false);
        } else if (name == "DailyRewardsButton") {
            if (level < 3 || !bonuses || !bonuses->WeeklyLoginBonusCycleID()) child->SetActive(false);
        } else if (name == "GuildButton") {
            // The level is checked here only if the configuration has no feature locks; without
            // any configuration the guild opens at level 3. An enabled guild island hides the
            // button at any level.
            const bool noLocks = !config || !config->FeatureLevelLocks;
            const int unlockLevel = config ? config->GuildUnlockLevel : 3;
            if ((noLocks && level < unlockLevel) || (config && config->GuildIslandEnabled))
                child->SetActive(false);
        } else if (name == "Inventory Button") {
            // Visibility is left to OnUpdate. The state recorded here is the one the row is laid
            // out for, so OnUpdate can tell whether the neighbours still have to move.
            inventoryButton = child;
            inventoryShown_ = child->activeSelf();
        } else if (name == "SlotMachineButton") {
            if (!config || !config->SlotMachineEnabled) child->SetActive(false);
        } else if (!ads && name == "WatchAdsButton") {
            child->SetActive(false);
        } else if (!ads && name == "LootBoosterButton") {
            child->SetActive(true);
        } else if (name == "AutoBattleButton") {
            // A configuration is only read from an existing player, so the player can be used once
            // config has passed.
            child->SetActive(config && config->MultiAutoBattleEnabled && player->AutoBattleEnabled());
        }
        if (!child->activeSelf())
            ++hidden;
        else
            MoveX(*child, _buttonSpacing * static_cast<float>(hidden));
    }
}

float SlidingMenu::PixelsPerMeter() const {
    // Prefers the camera that draws this object, then the main camera, then the fixed default.
    const engine::Camera* camera = engine::UICamera::CameraFor(gameObject());
    if (!camera) camera = engine::Camera::main();
    return camera ? camera->pixelsPerMeter() : kDefaultPixelsPerMeter;
}

// Adds up the collider widths of the active buttons in pixels, with a gap before each but the
// first. Two buttons 0.8 wide at 100 pixels per unit give 80 + 20 + 80 = 180, and the open
// position becomes 1.8 + 0.5 = 2.3. A child without a collider adds its gap but no width.
void SlidingMenu::SetInnerFrameSize() {
    if (!InnerFrame) return;
    const float ppm = PixelsPerMeter();
    float width = 0;
    int counted = 0;
    for (engine::GameObject* child : InnerFrame->gameObject().Children()) {
        if (!child->activeInHierarchy()) continue;
        const engine::BoxCollider* box = child->GetComponent<engine::BoxCollider>();
        if (counted++ > 0) width += _innerFrameSpacing;
        if (box) width += box->size().x * ppm;
    }
    _innerFrameWidth = width;
    InnerFrame->SetDimensions({width, InnerFrame->dimensions().y});
    _sliderOnXPosition = width / ppm + _sliderXOffset;
}

// Moves the active buttons left of the inventory button by one spacing: left to make room, right
// to close the gap. Needs InnerFrame and inventoryButton, which OnUpdate checks before the call.
void SlidingMenu::MoveForInventory(bool appeared) {
    bool after = false;
    for (engine::GameObject* child : ChildrenRightToLeft(InnerFrame->gameObject(), inventoryButton.get())) {
        if (child == inventoryButton.get()) {
            after = true;
            continue;
        }
        if (after && child->activeSelf()) MoveX(*child, appeared ? -_buttonSpacing : _buttonSpacing);
    }
    SetInnerFrameSize();
    // An open menu jumps to its new position without a tween, since the frame's width has just
    // changed under it.
    if (IsOpen() && Container) Container->transform().SetLocalPosition({_sliderOnXPosition, 0, 0});
}

void SlidingMenu::OnUpdate() {
    if (inventoryButton && InnerFrame) {
        const PlayerManager* player = Managers::Player();
        const auto config = player ? player->ConfigData() : nullptr;
        const ItemManager* items = Managers::Items();
        // A missing player, configuration or item manager counts as no inventory and hides the
        // button.
        const bool show = config && config->InventoryEnabled && items && items->HasItems();
        inventoryButton->SetActive(show);
        // Without this comparison every update would shift the neighbours again.
        if (show != inventoryShown_) {
            inventoryShown_ = show;
            MoveForInventory(show);
        }
    }
    if (!Notification) return;
    const ItemManager* items = Managers::Items();
    const IHomeMailbox* mailbox = IHomeMailbox::Current();
    const IHomeSlotMachine* slots = IHomeSlotMachine::Current();
    const bool attention = (items && items->CanExchangeStonesItems()) || (mailbox && mailbox->HasNewMail()) ||
                           (slots && !slots->HasSeenJackpot());
    Notification->SetActive(!IsOpen() && attention);
}

void SlidingMenu::OnToggle(bool on) {
    engine::PlayerPrefs::SetInt(kCollapsedKey, on ? 0 : 1);
    if (!Container) return;
    // Running slides stop first so they cannot overwrite a position OnUpdate sets. OnUpdate in
    // turn comes before the new slide is built, because it may change the open position.
    engine::Tween::StopAll(*Container);
    OnUpdate();
    engine::Transform& slider = Container->transform();
    using engine::Ease;
    using engine::TweenTo;
    auto x = [&slider](float to, double seconds, Ease ease) {
        return TweenTo::LocalPosition(slider, engine::Vector3{to, 0, 0}, seconds, ease);
    };
    auto chain = engine::TweenChain::Create();
    // The tween callbacks run later, so they hold their own handle and check it instead of
    // reaching through this menu.
    const engine::Handle<engine::SlicedSprite> frame = InnerFrame;
    if (on) {
        auto out = x(_sliderOnXPosition, 0.2, Ease::InQuad);
        out->OnBegin([frame] {
            if (frame) frame->gameObject().SetActive(true);
        });
        // Opening dips to -0.3 first, and the frame appears only as the second step begins. With
        // an open position of 2.3 the container goes from 0 to -0.3 in 0.1 seconds, then to 2.3 in
        // 0.2.
        chain->Append(x(kClosedOvershoot, 0.1, Ease::OutQuad))
            .Append(out)
            .Append(x(_sliderOnXPosition, 0.1, Ease::OutQuad));
    } else {
        auto in = x(kClosedOvershoot, 0.2, Ease::InQuad);
        // The frame stays visible until the container has reached -0.3; the last step back to 0
        // moves the closed menu alone.
        in->OnComplete([frame] {
            if (frame) frame->gameObject().SetActive(false);
        });
        chain->Append(x(_sliderOnXPosition, 0.1, Ease::OutQuad)).Append(in).Append(x(0, 0.1, Ease::OutQuad));
    }
    chain->SetTarget(*Container);
    chain->Play();
    // Switches at once, without waiting for the slide to end.
    if (Blocker) Blocker->SetEnabled(!on);
}
