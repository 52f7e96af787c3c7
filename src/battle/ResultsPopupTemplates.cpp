// The built-in templates of the battle history popups and their rows.
#include <string>

#include "assets/AssetPrefab.h"
#include "battle/AdventureResultEntry.h"
#include "battle/ArenaResultEntry.h"
#include "battle/ChallengeResultEntries.h"
#include "battle/ResultsPopup.h"
#include "engine/GameObject.h"
#include "engine/UiButton.h"
#include "engine/UiSpriteView.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;

namespace {

constexpr engine::Vector2 kRowSize{9.0f, 0.8f};
// Room for seven rows of 0.8, leaving any spacing aside; longer histories scroll.
constexpr float kListHeight = 5.6f;
// These names are used both to register a row and to tell its popup what to instantiate, which
// keeps the two in agreement.
constexpr const char* kSFCRow = SFCResultEntry::kTemplate;
constexpr const char* kPVERow = PVEChallengeResultEntry::kTemplate;
constexpr const char* kPVPRow = PVPChallengeResultEntry::kTemplate;

// An empty label on the row's middle line; the entry component writes its text once a result is
// known.
engine::Label& Cell(GameObject& row, const char* name, float x) {
    return templateparts::Text(row, name, {}, {x, 0, 0});
}

// The frame's size is also the row's size in the list, as ResultsPopup::Init takes it from the
// widget on the root. Without it the rows would not be stacked at their proper height.
GameObject& Row(GameObject& root) {
    root.AddComponent<engine::SpriteView>("row_frame").SetSize(kRowSize);
    return root;
}

// Adds the columns that ResultEntry itself fills. An x of 0 means the column is absent, so neither
// column can be placed at the exact centre; the handles then stay null and ResultEntry skips them.
void Base(GameObject& row, ResultEntry& entry, float pointsX, float resultX) {
    if (pointsX != 0) {
        GameObject& icon = GameObject::Create("PointsIcon", &row);
        // The icon sits 0.6 left of the number: points at 1.5 put it at 0.9.
        icon.transform().SetLocalPosition({pointsX - 0.6f, 0, 0});
        entry._pointsIcon = &icon.AddComponent<AssetPrefab>();
        // Hidden until ResultEntry::Init is given an icon.
        icon.SetActive(false);
        entry._textPoints = &Cell(row, "Points", pointsX);
    }
    if (resultX != 0) entry._textResult = &Cell(row, "Result", resultX);
}

void AdventureRow(GameObject& root) {
    auto& entry = Row(root).AddComponent<AdventureResultEntry>();
    entry._textName = &Cell(root, "Name", -3.0f);
    // The stars stand at 0.6, 1.1 and 1.6, so the middle one is under the "Mastery" header at 1.1.
    // They start hidden, and the count has to fit the entry's _masteryIcons.
    for (int i = 0; i < 3; ++i) {
        GameObject& star = GameObject::Create("Mastery" + std::to_string(i), &root);
        star.transform().SetLocalPosition({0.6f + 0.5f * static_cast<float>(i), 0, 0});
        entry._masteryIcons[i] = &star.AddComponent<engine::SpriteView>("icon_star01");
        star.SetActive(false);
    }
    // No points column; the result goes under its header at 3.5.
    Base(root, entry, 0, 3.5f);
}

// The arena's rows and the challenge rows: a name, optionally the guild and the leader, the
// points and the result where the popup has those columns.
template <class E>
void OpponentRow(GameObject& root, float pointsX, float resultX) {
    auto& entry = Row(root).AddComponent<E>();
    // Checked at compile time for each entry type: a type without this member gets no portrait,
    // and the block is dropped instead of failing to compile. The guild cell below works the same
    // way.
    if constexpr (requires { entry._commanderPortrait; }) {
        GameObject& portrait = GameObject::Create("LeaderPortrait", &root);
        portrait.transform().SetLocalPosition({-4.0f, 0, 0});
        auto& card = portrait.AddComponent<LeaderCardSmall>();
        // The picture is a child of the card object, and the card component holds the link to it.
        card.Portrait = &GameObject::Create("Portrait", &portrait).AddComponent<engine::SpriteView>();
        entry._commanderPortrait = &card;
    }
    entry._textName = &Cell(root, "Name", -2.5f);
    if constexpr (requires { entry._textGuild; }) entry._textGuild = &Cell(root, "Guild", 0.0f);
    Base(root, entry, pointsX, resultX);
}

// The popup's frame: title, close button, column headers and the scrolled list of rows.
template <class P>
P& Frame(GameObject& root, const char* rowTemplate) {
    // Builds what the five popups share and returns the popup, so that the caller can add its own
    // headers. The type has to derive from ResultsPopup, whose handles are set here.
    auto& popup = root.AddComponent<P>();
    popup._textTitle = &templateparts::Text(root, "Title", {}, {0, 3.6f, 0});
    GameObject& close = GameObject::Create("CloseButton", &root);
    close.transform().SetLocalPosition({5.0f, 3.6f, 0});
    templateparts::Tappable(close, {0.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) {
        popup.Hide();
    });
    templateparts::Text(close, "Label", "X");
    GameObject& scrollerObject = GameObject::Create("ResultList", &root);
    scrollerObject.transform().SetLocalPosition({0, -0.4f, 0});
    auto& scroller = scrollerObject.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Vertical);
    scroller.SetSize({kRowSize.x, kListHeight});
    // Matches the scroller's height. The content length is not known yet; ResultsPopup::Init sets
    // it after adding the rows.
    scroller.SetVisibleLength(kListHeight);
    GameObject& rows = GameObject::Create("Rows", &scrollerObject);
    auto& container = rows.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Vertical);
    container.SetSize({kRowSize.x, kListHeight});
    scroller.SetContent(&rows);
    popup._resultListScroller = &scroller;
    popup._resultListContainer = &container;
    // Only the template's name is stored. The rows are made in ResultsPopup::Init, so the row
    // template has to be registered by then.
    popup._resultEntryPrefab = rowTemplate;
    return popup;
}

// Places an empty header 0.8 below the title; the variant's Init writes its text. The x has to
// equal that of the matching cell in the row, as nothing else lines the two up.
engine::Handle<engine::Label> Header(GameObject& root, const char* name, float x) {
    return &templateparts::Text(root, name, {}, {x, 2.8f, 0});
}

// The name and result headers use the same x as the cells in AdventureRow.
void AdventurePopup(GameObject& root) {
    auto& popup = Frame<AdventureResultsPopup>(root, AdventureResultEntry::kTemplate);
    popup._textColumnName = Header(root, "ColumnName", -3.0f);
    popup._textColumnMastery = Header(root, "ColumnMastery", 1.1f);
    popup._textColumnResult = Header(root, "ColumnResult", 3.5f);
}

// Name and guild match the fixed cells of OpponentRow, and the result matches the 3.5 given when
// the row is registered.
void ArenaPopup(GameObject& root) {
    auto& popup = Frame<ArenaResultsPopup>(root, ArenaResultEntry::kTemplate);
    popup._textColumnName = Header(root, "ColumnName", -2.5f);
    popup._textColumnGuild = Header(root, "ColumnGuild", 0.0f);
    popup._textColumnResult = Header(root, "ColumnResult", 3.5f);
}

void SFCPopup(GameObject& root) {
    auto& popup = Frame<SFCResultsPopup>(root, kSFCRow);
    popup._textColumnName = Header(root, "ColumnName", -2.5f);
    popup._textColumnGuild = Header(root, "ColumnGuild", 0.0f);
    // Points take the place at 3.5 that the result has in the other popups.
    popup._textColumnPoints = Header(root, "ColumnPoints", 3.5f);
}

void PVEPopup(GameObject& root) {
    auto& popup = Frame<PVEChallengeResultsPopup>(root, kPVERow);
    popup._textColumnName = Header(root, "ColumnName", -2.5f);
    // With no guild column the points can sit at 1.5, further left than in the other challenge
    // popup.
    popup._textColumnPoints = Header(root, "ColumnPoints", 1.5f);
    popup._textColumnResult = Header(root, "ColumnResult", 3.5f);
}

void PVPPopup(GameObject& root) {
    auto& popup = Frame<PVPChallengeResultsPopup>(root, kPVPRow);
    popup._textColumnName = Header(root, "ColumnName", -2.5f);
    popup._textColumnGuild = Header(root, "ColumnGuild", 0.0f);
    // At 1.8 the row's icon lands at 1.2, which leaves more room beside the guild at 0.
    popup._textColumnPoints = Header(root, "ColumnPoints", 1.8f);
    popup._textColumnResult = Header(root, "ColumnResult", 3.5f);
}

}  // namespace

// Registers the five row templates and the five popups that use them. The opponent rows go through
// small lambdas that fix the column positions; these have to change together with the headers
// above. A 0 leaves the column out.
void ResultsPopup::RegisterTemplates() {
    templateparts::RegisterOnce(AdventureResultEntry::kTemplate, &AdventureRow);
    templateparts::RegisterOnce(ArenaResultEntry::kTemplate, [](GameObject& root) {
        OpponentRow<ArenaResultEntry>(root, 0, 3.5f);
    });
    // Points at 3.5 and no result column, the reverse of the arena row.
    templateparts::RegisterOnce(kSFCRow, [](GameObject& root) { OpponentRow<SFCResultEntry>(root, 3.5f, 0); });
    templateparts::RegisterOnce(kPVERow, [](GameObject& root) {
        OpponentRow<PVEChallengeResultEntry>(root, 1.5f, 3.5f);
    });
    templateparts::RegisterOnce(kPVPRow, [](GameObject& root) {
        OpponentRow<PVPChallengeResultEntry>(root, 1.8f, 3.5f);
    });
    templateparts::RegisterOnce(AdventureResultsPopup::kTemplate, &AdventurePopup);
    templateparts::RegisterOnce(ArenaResultsPopup::kTemplate, &ArenaPopup);
    templateparts::RegisterOnce(SFCResultsPopup::kTemplate, &SFCPopup);
    templateparts::RegisterOnce(PVEChallengeResultsPopup::kTemplate, &PVEPopup);
    templateparts::RegisterOnce(PVPChallengeResultsPopup::kTemplate, &PVPPopup);
}
