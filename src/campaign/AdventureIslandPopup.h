#pragma once
// The adventure islands' popup: the classic campaign, the earlier limited adventures and the current
// one, each with the progress of its latest chapter; a tap opens the map on that track.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "campaign/ChapterViews.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/SpriteKinds.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "records/ServiceAssetPrefabData.h"
#include "ui/Popup.h"

class AssetPrefab;
class MainMenuCharacter;
class PvEBar;

class AdventureIslandEntry : public engine::Component {
  public:
    static constexpr float kNameFramePixelsPerUnit = 120;
    static constexpr float kMinNameFrameWidth = 135;

    engine::Handle<engine::SlicedSprite> NameFrame;
    engine::Handle<engine::Label> Name;
    engine::Handle<AssetPrefab> Island;
    engine::Handle<ChapterProgressView> Progress;
    engine::Handle<engine::GameObject> Characters;
    engine::Handle<MainMenuCharacter> Character1;
    engine::Handle<MainMenuCharacter> Character2;

    // Without an island for a limited track: logged, and the entry shows no island or characters.
    void Init(const std::string& name, const std::optional<ServiceAssetPrefabData>& island,
              std::function<void()> onClick, const std::optional<std::string>& track, bool showCharacters);
    // The entry's tap.
    void OnClick();
    // Characters set while the popup was still out of sight load once it shows.
    void Update() override;

  private:
    bool CharactersInSight() const;
    void SetCharacters(bool show);
    void LoadCharacters();

    bool charactersPending_ = false;
    std::function<void()> onClick_;
};

class AdventureIslandPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/AdventureIslandPopup";

    // One track of the popup, in showing order.
    struct Track {
        std::string name;
        std::optional<std::string> track;
        std::string firstClick;
        std::string feature;
        std::optional<ServiceAssetPrefabData> island;
        bool showCharacters = false;
    };
    static std::vector<Track> Tracks();

    static constexpr const char* kEntryTemplate = "Prefabs/AdventureIslandEntry";
    std::string EntryPrefab = kEntryTemplate;
    engine::Handle<PvEBar> EnergyBar;
    engine::Handle<engine::GameObject> EnergyAddButton;
    // Where the energy bar stands once energy is full (the add button hidden).
    engine::Handle<engine::GameObject> FullEnergyPosition;
    engine::Handle<engine::ScrollArea> Scroll;
    engine::Handle<engine::LayoutContainer> List;
    // One entry's size in the list.
    engine::Vector2 EntrySize{4.6f, 5.2f};

    using Popup::Init;
    AdventureIslandPopup& Init();
    const std::vector<engine::Handle<AdventureIslandEntry>>& entries() const { return entries_; }
    // Unless the feature is locked by level, the map on that track.
    static void GoToMap(const std::optional<std::string>& track, const std::string& feature);

    static void RegisterTemplate();

    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnEnergyFull();

    int energyListener_ = -1;
    std::vector<engine::Handle<AdventureIslandEntry>> entries_;
};
