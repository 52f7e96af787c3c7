/*
 * Shows a player's points in one event and puts off the drawing: a finished icon load and the
 * update message only set a flag, which OnEnable reads to call UpdatePoints. initialize hides the
 * object first and activates it again when the icon is there, so the enabling itself brings the
 * text up to date. The message is listened to only while the object is enabled.
 */
#include "rewards/EventPointsDisplay.h"

#include <string>

#include "core/LocalizationUtil.h"
#include "records/ServiceGuildWarData.h"
#include "rewards/RewardNeighbours.h"

namespace {
constexpr int kChallenge = 6;
constexpr int kGuildWar = 8;
}  // namespace

void EventPointsDisplay::Awake() {
    if (!PointsText)
        if (engine::GameObject* child = gameObject().Find("PointsText"))
            PointsText = child->GetComponent<engine::Label>();
    if (!Icon)
        if (engine::GameObject* child = gameObject().Find("Icon")) Icon = child->GetComponent<AssetPrefab>();
}

void EventPointsDisplay::initialize(std::shared_ptr<const ServiceEventData> event) {
    Hide();
    _model = std::move(event);
    if (!_model || !_model->PointsAsset) return;
    if (!Icon) {
        MarkDirty();
        gameObject().SetActive(true);
        return;
    }
    // The icon may finish loading after this component is destroyed; the watch is checked before
    // any member is touched.
    const engine::LifetimeWatch alive = Watch();
    Icon->LoadAsset(_model->PointsAsset, [this, alive](engine::GameObject*) {
        if (!alive.Alive()) return;
        // Marked before activating, because OnEnable reads the flag.
        MarkDirty();
        gameObject().SetActive(true);
    });
}

void EventPointsDisplay::UpdatePoints() {
    if (!_model) return;
    const IRewardEvents* events = IRewardEvents::Current();
    // The bound cycle's record: a past cycle's reward view shows that cycle's points.
    auto fresh = events ? events->GetCycleEvent(_model->EventID, _model->CycleID) : nullptr;
    if (!fresh) {
        Hide();
        return;
    }
    _model = std::move(fresh);
    if (!PointsText) return;
    // With 7 points, a challenge without rankings reads "Level 7" and one with rankings "7"; a
    // guild war without data reads "0".
    if (_model->Type == kGuildWar)
        PointsText->SetText(std::to_string(_model->GuildWarData ? _model->GuildWarData->PersonalPoints : 0));
    else if (_model->Type == kChallenge && !_model->HasRankings)
        PointsText->SetText(Quobbly::Utils::LocalizationUtil::LocalizeUI("Level") + " " +
                            std::to_string(_model->Points));
    else
        PointsText->SetText(std::to_string(_model->Points));
}

void EventPointsDisplay::OnEnable() {
    if (!listener_) listener_ = Messenger::AddListener<>("EVENTS_UPDATED", Watch(), [this] { MarkDirty(); });
    if (dirty_) UpdatePoints();
}

void EventPointsDisplay::OnDisable() {
    if (!listener_) return;
    Messenger::RemoveListener("EVENTS_UPDATED", listener_);
    listener_ = {};
}
