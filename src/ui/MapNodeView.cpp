#include "ui/MapNodeView.h"

#include "core/Managers.h"
#include "core/SpriteUtils.h"
#include "records/ServiceConfigData.h"
#include "state/PlayerManager.h"

namespace {
constexpr engine::Color kOverlayLocked{0, 0, 0, 0.6f};
constexpr engine::Color kOverlayUnlocked{0, 0, 0, 0};
constexpr engine::Color kLockLocked{0.5f, 0.5f, 0.5f, 1};

bool OnyxMasteryEnabled() {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    return config && config->OnyxMasteryEnabled;
}

void SetActive(const engine::Handle<engine::SpriteView>& sprite, bool active) {
    if (sprite) sprite->gameObject().SetActive(active);
}
void SetName(const engine::Handle<engine::SpriteView>& sprite, const char* name) {
    if (sprite) sprite->SetSpriteName(name);
}
}  // namespace

void MapNodeView::Awake() {
    const auto sprite = [this](engine::Handle<engine::SpriteView>& part, const char* name) {
        if (part) return;
        if (engine::GameObject* child = gameObject().Find(name))
            part = child->GetComponent<engine::SpriteView>();
    };
    sprite(Frame, "Frame");
    sprite(Portrait, "Portrait");
    sprite(BossProgressionBar, "BossProgressionBar");
    sprite(BossMasteryIcon, "BossMasteryIcon");
    sprite(NodeOverlay, "NodeOverlay");
    if (!Lock) Lock = gameObject().Find("Lock");
}

void MapNodeView::SetPicture(std::string name) {
    picture_ = std::move(name);
    if (Portrait) Quobbly::Utils::SpriteUtils::SetSprite(*Portrait, picture_, kPlaceholderPicture);
}

void MapNodeView::SetMastery(int mastery) {
    mastery_ = mastery;
    static constexpr const char* kBars[] = {"btn_bossNode_prog00", "btn_bossNode_prog01",
                                            "btn_bossNode_prog02"};
    static constexpr const char* kStars[] = {"icon_star01", "icon_star02", "icon_star03", "icon_star04"};
    SetActive(BossProgressionBar, true);
    SetActive(BossMasteryIcon, true);
    SetName(Frame, "btn_bossNode_blue");
    const bool onyx = OnyxMasteryEnabled();
    if (mastery >= 0 && mastery < 9) {
        SetName(BossMasteryIcon, kStars[mastery / 3]);
        SetName(BossProgressionBar, kBars[mastery % 3]);
    } else if (onyx && mastery >= 9 && mastery < 12) {
        SetName(BossMasteryIcon, kStars[3]);
        SetName(BossProgressionBar, kBars[mastery % 3]);
    } else if (onyx) {
        // 12 or more, and a negative mastery.
        SetActive(BossProgressionBar, false);
        SetActive(BossMasteryIcon, false);
        SetName(Frame, "btn_bossNode_onyx");
    } else {
        // 9 or more, and a negative mastery.
        SetName(BossMasteryIcon, kStars[2]);
        SetName(BossProgressionBar, "btn_bossNode_prog_complete");
        SetName(Frame, "btn_bossNode_yellow");
    }
}

void MapNodeView::SetLocked(bool locked) {
    locked_ = locked;
    if (NodeOverlay) NodeOverlay->SetColor(locked ? kOverlayLocked : kOverlayUnlocked);
    if (Lock) {
        Lock->SetActive(locked);
        if (auto* padlock = Lock->GetComponent<engine::SpriteView>(); padlock && locked)
            padlock->SetColor(kLockLocked);
    }
}
