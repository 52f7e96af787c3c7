// The battle history popups and their rows: the title, each variant's column headers, the rows
// built once and scrolled over their stacked height, the mastery stars and the arena row's leader.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ResultPopupsFixture.h"
#include "battle/AdventureResultEntry.h"
#include "battle/ArenaResultEntry.h"
#include "battle/ChallengeResultEntries.h"
#include "battle/ResultsPopup.h"
#include "core/PlayerText.h"
#include "engine/Templates.h"

namespace resulttest {
namespace {

// Fills battle history popups and single result rows with made-up results and compares their
// texts, colours, sprites and visibility with tables. Row builds one result, which goes either to
// a popup's Init as part of a list or straight to a row's Init. The popup test loads its popups
// through the popup manager, while the row tests instantiate a row template by itself. They call
// Init on the same row several times, so a call has to overwrite everything the one before it
// left.
class HistoryPopupsTest : public ResultPopupsTest {
  protected:
    void SetUp() override {
        ResultPopupsTest::SetUp();
        ResultsPopup::RegisterTemplates();
    }
    // Points and guild are fixed, and a test that needs other points writes over them. A commander
    // of 0 means the opponent has none to show.
    static ServiceResultData Row(bool won, int mastery, std::string name, int commander) {
        ServiceResultData row;
        row.Winner = won;
        row.MasteryLevel = mastery;
        row.Points = 11;
        row.Opponent = ServiceAutoBattleOpponent{name, commander, "Ironroot"};
        return row;
    }
};

TEST_F(HistoryPopupsTest, ResultsPopup_TitleHeadersAndTheStackedRows) {
    std::vector<ServiceResultData> rows;
    // Row 0 is lost and row 1 is won, because 0 % 3 is 0 and 1 % 3 is 1. The checks on the first
    // two entries below depend on this.
    for (int i = 0; i < 20; ++i) rows.push_back(Row(i % 3 != 0, i, "Rival " + std::to_string(i), 0));
    struct Case {
        const char* name;
        // A lambda without captures converts to this plain function pointer, so one table can load
        // different popup types through their common base.
        ResultsPopup* (*load)(PopupManager&);
        std::vector<std::string> headers;
    };
    const auto headers = [](ResultsPopup& popup) {
        std::vector<std::string> texts;
        // The columns are tried in this fixed order and a missing one is skipped, so the list also
        // shows which headers a variant lacks. For the arena it comes out as Name, Guild, Result.
        for (const char* column :
             {"ColumnName", "ColumnMastery", "ColumnGuild", "ColumnPoints", "ColumnResult"})
            if (engine::GameObject* header = popup.gameObject().Find(column))
                texts.push_back(header->GetComponent<engine::Label>()->text());
        return texts;
    };
    const std::vector<Case> cases{
        {"adventure",
         [](PopupManager& p) -> ResultsPopup* { return p.Load<AdventureResultsPopup>(); },
         {"Name", "Mastery", "Result"}},
        {"arena",
         [](PopupManager& p) -> ResultsPopup* { return p.Load<ArenaResultsPopup>(); },
         {"Name", "Guild", "Result"}},
        {"top league",
         [](PopupManager& p) -> ResultsPopup* { return p.Load<SFCResultsPopup>(); },
         {"Name", "Guild", "Points"}},
        {"pve challenge",
         [](PopupManager& p) -> ResultsPopup* { return p.Load<PVEChallengeResultsPopup>(); },
         {"Name", "Points", "Result"}},
        {"pvp challenge",
         [](PopupManager& p) -> ResultsPopup* { return p.Load<PVPChallengeResultsPopup>(); },
         {"Name", "Guild", "Points", "Result"}},
    };
    for (const Case& c : cases) {
        for (const std::size_t count : {std::size_t{20}, std::size_t{0}}) {
            SCOPED_TRACE(std::string(c.name) + " with " + std::to_string(count) + " rows");
            ResultsPopup* popup = c.load(*popups);
            ASSERT_NE(popup, nullptr);
            // A count of 0 makes the range empty, which tests a history without battles: the title
            // and headers must still be there.
            popup->Init(std::vector<ServiceResultData>(rows.begin(), rows.begin() + count), std::nullopt);
            EXPECT_EQ(popup->_textTitle->text(), "Battle History");
            EXPECT_EQ(headers(*popup), c.headers);
            const auto entries = popup->Entries();
            ASSERT_EQ(entries.size(), count);
            // Adds up the heights the container holds: 20 rows of 0.8 make 16, and no rows make 0.
            // The scroller has to report the same length, or its range would not match the rows.
            float stacked = 0;
            for (const auto& item : popup->_resultListContainer->items()) stacked += item.size.y;
            // Rows of the template's 0.8 height, more than the list shows at once.
            EXPECT_FLOAT_EQ(stacked, 0.8f * static_cast<float>(count));
            EXPECT_FLOAT_EQ(popup->_resultListScroller->contentLength(), stacked);
            if (count > 0) {
                // A row may have no result label, and a missing one counts as empty text. That is
                // what the top league expects, since its last header is Points.
                EXPECT_EQ(entries[0]->_textResult ? entries[0]->_textResult->text() : "",
                          c.headers.back() == "Result" ? "L" : "");
                EXPECT_EQ(entries[1]->_textResult ? entries[1]->_textResult->text() : "",
                          c.headers.back() == "Result" ? "W" : "");
            }
            // Destroyed before the next load, so no popup from an earlier pass is left when the
            // next one is built.
            engine::DestroyImmediate(&popup->gameObject());
        }
    }
}

TEST_F(HistoryPopupsTest, AdventureRow_NameResultAndMasteryStars) {
    engine::GameObject* object = engine::Templates::Instantiate(AdventureResultEntry::kTemplate);
    ASSERT_NE(object, nullptr);
    auto* row = object->GetComponent<AdventureResultEntry>();
    row->Init(Row(true, 4, "Tolvan", 0), std::nullopt);
    EXPECT_EQ(row->_textName->text(), "Tolvan");
    EXPECT_EQ(row->_textResult->text(), "W");
    EXPECT_EQ(row->_textResult->color(), row->_wonColor);
    // The same row goes from won to lost, so both the letter and the colour have to be replaced.
    row->Init(Row(false, 4, "Tolvan", 0), std::nullopt);
    EXPECT_EQ(row->_textResult->text(), "L");
    EXPECT_EQ(row->_textResult->color(), row->_lostColor);
    // Three levels share one sprite. For levels 1 to 12 the sprite number is (level - 1) / 3 + 1
    // and the star count is (level - 1) % 3 + 1. Level 8 gives 7 / 3 + 1 = 3 and 7 % 3 + 1 = 2, so
    // two of icon_star03. Level 13 shows the same as 12, and level 0 shows no star.
    struct Case {
        int mastery;
        int shown;
        const char* sprite;
    };
    for (const Case& c :
         {Case{0, 0, ""}, Case{1, 1, "icon_star01"}, Case{3, 3, "icon_star01"}, Case{4, 1, "icon_star02"},
          Case{8, 2, "icon_star03"}, Case{12, 3, "icon_star04"}, Case{13, 3, "icon_star04"}}) {
        SCOPED_TRACE(c.mastery);
        row->SetMastery(c.mastery);
        int shown = 0;
        for (const auto& icon : row->_masteryIcons) {
            // A hidden icon may keep the sprite of an earlier level, so only active icons are
            // compared.
            if (!icon->gameObject().activeSelf()) continue;
            ++shown;
            EXPECT_EQ(icon->spriteName(), c.sprite);
        }
        EXPECT_EQ(shown, c.shown);
        // The shown stars are the first ones.
        if (c.shown > 0) {
            EXPECT_TRUE(row->_masteryIcons[c.shown - 1]->gameObject().activeSelf());
        }
    }
    engine::DestroyImmediate(object);
}

TEST_F(HistoryPopupsTest, ArenaRow_GuildAndTheLeaderOnlyWithACommander) {
    engine::GameObject* object = engine::Templates::Instantiate(ArenaResultEntry::kTemplate);
    ASSERT_NE(object, nullptr);
    auto* row = object->GetComponent<ArenaResultEntry>();
    // The commander comes first and 0 second, so the portrait has to be hidden again after it was
    // shown.
    for (const int commander : {1006, 0}) {
        SCOPED_TRACE(commander);
        row->Init(Row(true, 0, "Tolvan", commander), std::nullopt);
        EXPECT_EQ(row->_textName->text(), "Tolvan");
        EXPECT_EQ(row->_textGuild->text(), "Ironroot");
        EXPECT_EQ(row->_commanderPortrait->gameObject().activeSelf(), commander != 0);
    }
    // Another player's name is shown as typed: its markup does not read as tags.
    row->Init(Row(true, 0, "<b>Tolvan</b>", 0), std::nullopt);
    EXPECT_EQ(row->_textName->text(), PlayerText::Neutralise("<b>Tolvan</b>"));
    // The comparison above would also pass if Neutralise returned its input unchanged; this one
    // rules that out.
    EXPECT_NE(row->_textName->text(), "<b>Tolvan</b>");
    // A row without an opponent names nobody.
    row->Init(ServiceResultData{}, std::nullopt);
    // The row still held the previous name, so the empty text shows that a missing opponent clears
    // it.
    EXPECT_EQ(row->_textName->text(), "");
    EXPECT_FALSE(row->_commanderPortrait->gameObject().activeSelf());
    engine::DestroyImmediate(object);
}

TEST_F(HistoryPopupsTest, ChallengeAndTopLeagueRows_PointsColouredAsAGainOnlyAboveZero) {
    struct Case {
        const char* name;
        bool won;
        int points;
        int rating;
        int commander;
        const char* result;
        const char* shown;
        // The colour follows the sign of the number shown and not the result of the battle: "won
        // with -5" is a win, yet its points take the lost colour. Zero is not a gain either.
        bool gain;
    };
    const Case cases[] = {
        {"lost with 0", false, 0, 0, 0, "L", "0", false},
        {"won with -5", true, -5, 0, 1006, "W", "-5", false},
        {"won with 12", true, 12, 0, 1006, "W", "12", true},
        {"top league rating 0", true, 9, 0, 1006, "W", "0", false},
        {"top league rating 7", false, -3, 7, 0, "L", "7", true},
    };
    ServiceAssetPrefabData icon;
    icon.assetName = "icon_points";
    // The three row types are driven through their base ResultEntry, so one loop covers the fields
    // they share.
    for (const char* rowTemplate :
         {PVEChallengeResultEntry::kTemplate, PVPChallengeResultEntry::kTemplate, SFCResultEntry::kTemplate}) {
        engine::GameObject* object = engine::Templates::Instantiate(rowTemplate);
        ASSERT_NE(object, nullptr);
        auto* row = object->GetComponent<ResultEntry>();
        const bool topLeague = std::string(rowTemplate) == SFCResultEntry::kTemplate;
        for (const Case& c : cases) {
            // rfind with position 0 tests whether the name starts with "top league". Those cases
            // run only on the SFC row, the others only on the two challenge rows.
            if (topLeague != (std::string(c.name).rfind("top league", 0) == 0)) continue;
            SCOPED_TRACE(std::string(rowTemplate) + ": " + c.name);
            ServiceResultData result = Row(c.won, 0, "<color=red>Tolvan</color>", c.commander);
            result.Points = c.points;
            // The top league row shows this value in place of Points: its first case has 9 points
            // and a rating change of 0, and "0" is expected.
            result.RatingChange = c.rating;
            // The top league's popup gives no icon.
            const std::optional<ServiceAssetPrefabData> given =
                topLeague ? std::nullopt : std::optional<ServiceAssetPrefabData>(icon);
            row->Init(result, given);
            if (row->_textResult) {
                EXPECT_EQ(row->_textResult->text(), c.result);
                EXPECT_EQ(row->_textResult->color(), c.won ? row->_wonColor : row->_lostColor);
            }
            EXPECT_EQ(row->_textPoints->text(), c.shown);
            EXPECT_EQ(row->_textPoints->color(), c.gain ? row->_wonColor : row->_lostColor);
            // The icon's visibility depends only on whether one was passed to Init, not on the
            // points.
            EXPECT_EQ(row->_pointsIcon->gameObject().activeSelf(), given.has_value());
            // The opponent's name is shown as typed, its tags inert.
            const engine::Label* name = object->Find("Name")->GetComponent<engine::Label>();
            EXPECT_NE(name->text(), "<color=red>Tolvan</color>");
            // Together with the check above: the text must differ from the typed markup but still
            // contain the name itself.
            EXPECT_NE(name->text().find("Tolvan"), std::string::npos);
            // The cast gives null for the other two row types, so guild and portrait are checked
            // on the PVP row alone.
            if (auto* pvp = dynamic_cast<PVPChallengeResultEntry*>(row)) {
                EXPECT_EQ(pvp->_textGuild->text(), "Ironroot");
                EXPECT_EQ(pvp->_commanderPortrait->gameObject().activeSelf(), c.commander != 0);
            }
        }
        engine::DestroyImmediate(object);
    }
}

}  // namespace
}  // namespace resulttest
