/*
 * Builds a battle history by instantiating the row template once per result, letting the row's
 * ResultEntry fill itself, and stacking the rows in the container. Each variant runs the base Init
 * first and then sets its own column headers. Rows are appended without clearing earlier ones, so
 * a popup takes one Init. Entries reads the rows back from the container, so no second list has to
 * be kept in step.
 */
#include "battle/ResultsPopup.h"

#include "battle/ResultEntry.h"
#include "core/LocalizationUtil.h"
#include "core/SLog.h"
#include "engine/Templates.h"
#include "engine/UiWidget.h"

using Quobbly::Utils::LocalizationUtil;

ResultsPopup& ResultsPopup::Init(const Results& results,
                                 const std::optional<ServiceAssetPrefabData>& pointsIcon) {
    Popup::Init();
    if (_textTitle) _textTitle->SetText(LocalizationUtil::LocalizeUI("Battle History"));
    // Without a container there is nowhere to put rows, so the popup ends up with its title alone.
    if (!_resultListContainer) return *this;
    for (const ServiceResultData& result : results) {
        engine::GameObject* row =
            engine::Templates::Instantiate(_resultEntryPrefab, &_resultListContainer->gameObject());
        ResultEntry* entry = row ? row->GetComponent<ResultEntry>() : nullptr;
        if (!entry) {
            SLog::Combat::Error("ResultsPopup | Init | no row template " + _resultEntryPrefab);
            // A row without a ResultEntry is removed at once so that no blank row is left behind.
            // The loop then stops, since the remaining results would use the same template; the
            // layout steps below still run.
            if (row) engine::DestroyImmediate(row);
            break;
        }
        entry->Init(result, pointsIcon);
        const engine::Widget* item = row->GetComponent<engine::Widget>();
        // The container is told the size taken from the row's widget; a row without one is added
        // with a default size.
        _resultListContainer->AddFixedSize(*row, item ? item->size() : engine::Vector2{});
    }
    _resultListContainer->Refresh();
    // Read after Refresh, so that the scroll length covers the rows just added.
    if (_resultListScroller) _resultListScroller->SetContentLength(_resultListContainer->innerHeight());
    return *this;
}

// Skips items whose object is gone or has no ResultEntry. The pointers do not own the rows and are
// good only while those exist.
std::vector<ResultEntry*> ResultsPopup::Entries() const {
    std::vector<ResultEntry*> entries;
    if (!_resultListContainer) return entries;
    for (const auto& item : _resultListContainer->items())
        if (ResultEntry* entry = item.object ? item.object->GetComponent<ResultEntry>() : nullptr)
            entries.push_back(entry);
    return entries;
}

// Takes a localisation key, not finished text; a column the layout lacks is skipped.
void ResultsPopup::SetHeader(const engine::Handle<engine::Label>& label, const char* text) {
    if (label) label->SetText(LocalizationUtil::LocalizeUI(text));
}

AdventureResultsPopup& AdventureResultsPopup::Init(const Results& results,
                                                   const std::optional<ServiceAssetPrefabData>&) {
    // The caller's icon is ignored on purpose of the signature: passing nullopt makes
    // ResultEntry::Init switch the row's icon off.
    ResultsPopup::Init(results, std::nullopt);
    SetHeader(_textColumnName, "Name");
    SetHeader(_textColumnMastery, "Mastery");
    SetHeader(_textColumnResult, "Result");
    return *this;
}

ArenaResultsPopup& ArenaResultsPopup::Init(const Results& results,
                                           const std::optional<ServiceAssetPrefabData>&) {
    ResultsPopup::Init(results, std::nullopt);
    SetHeader(_textColumnName, "Name");
    SetHeader(_textColumnGuild, "Guild");
    SetHeader(_textColumnResult, "Result");
    return *this;
}

// This variant has a points column but still passes no icon, so its rows show the bare number.
SFCResultsPopup& SFCResultsPopup::Init(const Results& results, const std::optional<ServiceAssetPrefabData>&) {
    ResultsPopup::Init(results, std::nullopt);
    SetHeader(_textColumnName, "Name");
    SetHeader(_textColumnGuild, "Guild");
    SetHeader(_textColumnPoints, "Points");
    return *this;
}

// Passes the caller's icon on to the rows; when it is nullopt they hide theirs.
PVEChallengeResultsPopup& PVEChallengeResultsPopup::Init(
    const Results& results, const std::optional<ServiceAssetPrefabData>& pointsIcon) {
    ResultsPopup::Init(results, pointsIcon);
    SetHeader(_textColumnName, "Name");
    SetHeader(_textColumnPoints, "Points");
    SetHeader(_textColumnResult, "Result");
    return *this;
}

// The return type is the variant itself, so a chained call keeps access to its own members.
PVPChallengeResultsPopup& PVPChallengeResultsPopup::Init(
    const Results& results, const std::optional<ServiceAssetPrefabData>& pointsIcon) {
    ResultsPopup::Init(results, pointsIcon);
    SetHeader(_textColumnName, "Name");
    SetHeader(_textColumnGuild, "Guild");
    SetHeader(_textColumnPoints, "Points");
    SetHeader(_textColumnResult, "Result");
    return *this;
}
