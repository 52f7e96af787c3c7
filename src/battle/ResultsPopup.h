#pragma once
// The battle history of a batch of auto-resolved battles under the title "Battle History": one
// row per result, stacked and scrollable, built once by Init. The variants set their column
// headers; the three of adventure, arena and the arena's top league pass no points icon to
// their rows, the two challenge variants pass the caller's.
#include <optional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "records/ServiceAssetPrefabData.h"
#include "records/ServiceCombatData.h"
#include "ui/Popup.h"

class ResultEntry;

class ResultsPopup : public Popup {
  public:
    using Results = std::vector<ServiceResultData>;

    engine::Handle<engine::Label> _textTitle;
    // The template of one row; its root carries a ResultEntry and a widget whose size it takes.
    std::string _resultEntryPrefab;
    engine::Handle<engine::ScrollArea> _resultListScroller;
    engine::Handle<engine::LayoutContainer> _resultListContainer;

    using Popup::Init;
    virtual ResultsPopup& Init(const Results& results,
                               const std::optional<ServiceAssetPrefabData>& pointsIcon);

    // The rows in order, for the client's print and the tests.
    std::vector<ResultEntry*> Entries() const;

    // Every variant's template and its row's, unless registered.
    static void RegisterTemplates();

  protected:
    static void SetHeader(const engine::Handle<engine::Label>& label, const char* text);
};

class AdventureResultsPopup : public ResultsPopup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/AdventureResultsPopup";
    engine::Handle<engine::Label> _textColumnName, _textColumnMastery, _textColumnResult;
    using ResultsPopup::Init;
    AdventureResultsPopup& Init(const Results& results,
                                const std::optional<ServiceAssetPrefabData>& pointsIcon) override;
};

class ArenaResultsPopup : public ResultsPopup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/ArenaResultsPopup";
    engine::Handle<engine::Label> _textColumnName, _textColumnGuild, _textColumnResult;
    using ResultsPopup::Init;
    ArenaResultsPopup& Init(const Results& results,
                            const std::optional<ServiceAssetPrefabData>& pointsIcon) override;
};

// The arena's top league: points in place of the result.
class SFCResultsPopup : public ResultsPopup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/SFCResultsPopup";
    engine::Handle<engine::Label> _textColumnName, _textColumnGuild, _textColumnPoints;
    using ResultsPopup::Init;
    SFCResultsPopup& Init(const Results& results,
                          const std::optional<ServiceAssetPrefabData>& pointsIcon) override;
};

class PVEChallengeResultsPopup : public ResultsPopup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/PVEChallengeResultsPopup";
    engine::Handle<engine::Label> _textColumnName, _textColumnPoints, _textColumnResult;
    using ResultsPopup::Init;
    PVEChallengeResultsPopup& Init(const Results& results,
                                   const std::optional<ServiceAssetPrefabData>& pointsIcon) override;
};

class PVPChallengeResultsPopup : public ResultsPopup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/PVPChallengeResultsPopup";
    engine::Handle<engine::Label> _textColumnName, _textColumnGuild, _textColumnPoints, _textColumnResult;
    using ResultsPopup::Init;
    PVPChallengeResultsPopup& Init(const Results& results,
                                   const std::optional<ServiceAssetPrefabData>& pointsIcon) override;
};
