#pragma once
// A banner of one event: its name, two descriptions, its art or a downloaded picture, a countdown
// and selection frames. Tapped, it runs its tap callback or goes to the event. No screen binds it
// yet; it is ready for one that wants it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetPrefab.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Renderer.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"

class ServiceEventData;

class EventBannerView : public engine::Component {
  public:
    engine::Handle<engine::GameObject> DefaultFrame, SelectedFrame, UnselectedFrame;
    engine::Handle<engine::Label> TimerText;
    engine::Handle<engine::GameObject> TimerFrame;
    engine::Handle<engine::Label> NameText, DescriptionText, DescriptionText2;
    engine::Handle<AssetPrefab> StorePrefab;
    // A card gacha's popup banner and its featured cards, shown with the full details.
    engine::Handle<AssetPrefab> BannerPrefab;
    std::vector<engine::Handle<AssetPrefab>> CardPrefabs;
    engine::Handle<engine::SpriteRenderer> WebImageBackground;
    bool ShowFullSizedDetails = false;
    engine::Handle<engine::GameObject> NewNotification;

    void initialize(std::shared_ptr<ServiceEventData> event);
    void SetOnTap(std::function<void(EventBannerView&)> callback) { onTap_ = std::move(callback); }
    void OnTap();
    bool IsSelected() const;
    void IsSelected(bool selected);

    void Start() override;
    void OnEnable() override;
    void Update() override;
    // The chance pack's cycling state ("ChancePackCycle<n>"), empty when none.
    const std::string& chancePackState() const { return chancePackState_; }

    const std::shared_ptr<ServiceEventData>& model() const { return model_; }
    bool webImageLoaded() const { return webImageLoaded_; }
    bool downloading() const { return downloading_; }
    int downloadsStarted() const { return downloadsStarted_; }
    std::int64_t timeRemaining() const { return timeRemaining_; }
    // The picture to download: the full one before the large one; only http and https links.
    static std::string PictureUrl(const ServiceEventData& event);

  private:
    void DrawCountdown();
    void LoadStoreItemArt(int storeItemID);
    void PlayChancePack();
    engine::Routine LoadPicture(std::string url);

    std::shared_ptr<ServiceEventData> model_;
    bool webImageLoaded_ = false;
    // One download at a time: a redraw while one is outstanding starts no other.
    bool downloading_ = false;
    int downloadsStarted_ = 0;
    std::int64_t timeRemaining_ = 0;
    std::function<void(EventBannerView&)> onTap_;
    engine::Handle<engine::GameObject> chancePackCycler_;
    std::string chancePackState_;
};
