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
#include "engine/UiLabel.h"
#include "ui/Popup.h"

class AdventureIslandEntry : public engine::Component {
  public:
    engine::Handle<engine::Label> Name;
    engine::Handle<ChapterProgressView> Progress;
    engine::Handle<engine::GameObject> Characters;

    void Init(const std::string& name, bool hasIsland, std::function<void()> onClick,
              const std::optional<std::string>& track, bool showCharacters);
    // The entry's tap.
    void OnClick();

  private:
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
        bool hasIsland = false;
        bool showCharacters = false;
    };
    static std::vector<Track> Tracks();

    engine::Handle<engine::GameObject> List;

    using Popup::Init;
    AdventureIslandPopup& Init();
    const std::vector<engine::Handle<AdventureIslandEntry>>& entries() const { return entries_; }
    // Unless the feature is locked by level, the map on that track.
    static void GoToMap(const std::optional<std::string>& track, const std::string& feature);

    static void RegisterTemplate();

  private:
    std::vector<engine::Handle<AdventureIslandEntry>> entries_;
};
