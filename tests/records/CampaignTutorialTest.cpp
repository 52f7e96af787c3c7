/*
 * Checks campaign, mission and tutorial records: their fields, localised names, derived sprites
 * and chapter titles, and the steps inside a tutorial. Names are tried as translations under keys
 * made from the record's id, with the reply's text as fallback. Chapter numbers also depend on
 * which campaigns are registered in the fixture's shared list, so tests that need them call
 * ReadCampaigns first. The last test feeds wrong types and expects defaults together with log
 * lines.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Log.h"
#include "records/Campaign.h"
#include "records/ContentRecordsFixture.h"
#include "records/Mission.h"
#include "records/Tutorial.h"

using Quobbly::Data::Campaign;
using Quobbly::Data::Mission;
using Quobbly::Data::Tutorial;

namespace {

// Adds campaign registration to the common content fixture, because a chapter number can't be
// worked out from one campaign alone.
class CampaignTutorialTest : public ContentRecordsTest {
  protected:
    // Reads the fixture and also appends a copy of each campaign to the shared list that chapter
    // counting relies on. Nothing is cleared first, so a second call in one test would register
    // the campaigns twice and could shift the numbers.
    std::vector<Campaign> ReadCampaigns() {
        auto list = PlainListOf<Campaign>(Fixture("campaigns.json"), "campaign_data");
        for (const Campaign& campaign : list)
            campaigns.list.push_back(std::make_shared<const Campaign>(campaign));
        return list;
    }
};

TEST_F(CampaignTutorialTest, Campaign_FixtureFieldsAndLocalisedNames) {
    // Just campaign 2 and the description of mission 11 get terms, so the other names checked
    // below show the fallback to the reply's text.
    Translate({{"Strings/campaign_2_name", "The Dunes"}, {"Strings/mission_11_desc", "Beat the grub"}});
    const auto list = ReadCampaigns();
    ASSERT_EQ(list.size(), 3u);
    const Campaign& first = list[0];
    EXPECT_EQ(first.ID, 1);
    EXPECT_EQ(first.Missions, (std::vector<int>{11, 12}));
    EXPECT_EQ(first.BoardID, 2);
    EXPECT_EQ(first.FrameImage, "frame_a");
    EXPECT_EQ(first.BackgroundBundleID, 5);
    EXPECT_FALSE(first.Track.has_value());
    EXPECT_EQ(first.Name(), "The Start");
    EXPECT_EQ(first.LocationName(), "Harbour");
    EXPECT_EQ(list[1].Name(), "The Dunes");
    EXPECT_EQ(list[2].Track, "adventure");

    const auto missions = PlainListOf<Mission>(Fixture("campaigns.json"), "mission_data");
    ASSERT_EQ(missions.size(), 2u);
    EXPECT_EQ(missions[0].EnemyName, "Grub");
    // The enemy's health is kept as text, unlike the energy requirement, so it must be converted
    // before any arithmetic.
    EXPECT_EQ(missions[0].EnemyHealth, "30");
    EXPECT_EQ(missions[0].CommanderID, 900);
    EXPECT_EQ(missions[0].CommanderLevel, 2);
    EXPECT_EQ(missions[0].EnergyReq, 3);
    EXPECT_EQ(missions[0].Name(), "First Fight");
    EXPECT_EQ(missions[0].Desc(), "Beat the grub");
    EXPECT_EQ(missions[1].Name(), "");
}

TEST_F(CampaignTutorialTest, Campaign_SkyAndTerrainSprites) {
    struct Case {
        const char* json;
        SpriteData thumbnail;
        SpriteData sky;
    };
    for (
        const Case& c : {
            // Names are lowercased, then terrain gains the suffix "_icon" and sky the prefix
            // "sky_". The thumbnail prefers terrain_asset_bundle, so Desert uses 30 and not 20,
            // and the sky prefers sky_asset_bundle; both otherwise use asset_bundle, as the snow
            // row shows with 40. The sky "default" is the exception: its bundle is 0 although 31
            // was sent.
            Case{R"({"terrain":"Island3","sky":"Sunset","asset_bundle":20,"sky_asset_bundle":21})",
                 SpriteData("island3_icon", 20), SpriteData("sky_sunset", 21)},
            Case{
                R"({"terrain":"Desert","terrain_asset_bundle":30,"sky":"default","sky_asset_bundle":31,"asset_bundle":20})",
                SpriteData("desert_icon", 30), SpriteData("sky_default", 0)},
            Case{R"({"terrain":"snow","sky":"Night","asset_bundle":40})", SpriteData("snow_icon", 40),
                 SpriteData("sky_night", 40)},
        }) {
        SCOPED_TRACE(c.json);
        const auto campaign = Plain<Campaign>(c.json);
        EXPECT_EQ(campaign.Thumbnail(), c.thumbnail);
        EXPECT_EQ(campaign.SkySprite(), c.sky);
    }
}

// An empty terrain and an absent sky are treated alike: the sprite has no name but keeps bundle 3,
// so a caller must check the name and not rely on the bundle.
TEST_F(CampaignTutorialTest, Campaign_EmptyNamesGiveNamelessSpritesAndALogLine) {
    engine::LogCapture log;
    const auto campaign = Plain<Campaign>(R"({"id":8,"terrain":"","asset_bundle":3})");
    EXPECT_EQ(campaign.Thumbnail(), SpriteData(std::nullopt, 3));
    EXPECT_EQ(campaign.SkySprite(), SpriteData(std::nullopt, 3));
    EXPECT_TRUE(log.Contains("Campaign 8 has no terrain name"));
    EXPECT_TRUE(log.Contains("Campaign 8 has no sky name"));
}

TEST_F(CampaignTutorialTest, Campaign_ChapterNameCountsWithinItsTrack) {
    // The first placeholder takes the chapter number and the second the campaign's name.
    Translate({{"UI Text/FullChapterName", "Chapter {0}: {1}"}});
    const auto list = ReadCampaigns();
    EXPECT_EQ(list[0].FullChapterName(), "Chapter 1: The Start");
    EXPECT_EQ(list[1].FullChapterName(), "Chapter 2: Dunes");
    EXPECT_EQ(list[2].FullChapterName(), "Chapter 1: Frost");  // the only adventure campaign
    // This campaign is not registered and has no track. Two trackless campaigns are in the list,
    // so it becomes chapter 3; Frost, on the adventure track, is not counted.
    auto third = Plain<Campaign>(R"({"id":9,"name":"Peaks"})");
    EXPECT_EQ(third.FullChapterName(), "Chapter 3: Peaks");
}

TEST_F(CampaignTutorialTest, Tutorial_FixtureStepsMessagesHighlightsAndArrows) {
    // Steps count from 1 in the key but from 0 in the vector, so step_1 is Steps[0].
    Translate({{"Strings/tutorial_3_step_1_text_1", "Drag your first card"}});
    const auto tutorials = PlainListOf<Tutorial>(Fixture("tutorials.json"), "tutorial_data");
    ASSERT_EQ(tutorials.size(), 3u);
    const Tutorial& battle = tutorials[0];
    EXPECT_EQ(battle.ID, 3);
    EXPECT_EQ(battle.Name, "Battle basics");
    EXPECT_EQ(battle.ABTest, "new_ftue");
    ASSERT_EQ(battle.Steps.size(), 2u);

    const auto& step1 = battle.Steps[0];
    ASSERT_TRUE(step1.Trigger().has_value());
    EXPECT_EQ(step1.Trigger()->Scene, "Battle");
    EXPECT_EQ(step1.Trigger()->Event, "turn_start");
    // An absent trigger value is an empty optional, while an absent TransitionIn below is an empty
    // string; the two need different checks.
    EXPECT_FALSE(step1.Trigger()->Value.has_value());
    ASSERT_TRUE(step1.Message().has_value());
    EXPECT_EQ(step1.Message()->Text(), "Drag your first card");
    EXPECT_EQ(step1.Message()->Character(), "Mentor");
    EXPECT_TRUE(step1.Message()->ShowIsland());
    EXPECT_EQ(step1.Message()->BundleID(), 4);
    EXPECT_FLOAT_EQ(step1.Message()->OffsetX(), 1.0f);
    EXPECT_FLOAT_EQ(step1.Message()->OffsetY(), 0.5f);
    EXPECT_FLOAT_EQ(step1.Message()->Delay(), 1.5f);
    EXPECT_EQ(step1.Message()->TransitionIn(), "");
    ASSERT_EQ(step1.Highlights().size(), 2u);
    EXPECT_EQ(step1.Highlights()[1].Order(), 1);
    EXPECT_EQ(step1.Highlights()[0].OnDrag(), "dragged");
    EXPECT_TRUE(step1.Highlights()[0].ShowHighlight());
    EXPECT_FALSE(step1.Highlights()[1].ShowHighlight());
    ASSERT_EQ(step1.Arrows().size(), 1u);
    EXPECT_EQ(step1.Arrows()[0].ObjectID, "Card1");
    EXPECT_TRUE(step1.Arrows()[0].ShowHighlight);
    EXPECT_FLOAT_EQ(step1.Arrows()[0].Delay, 2.0f);
    EXPECT_EQ(step1.Unhighlight(), "all");
    ASSERT_TRUE(step1.Action().has_value());
    EXPECT_EQ(step1.Action()->Name(), "showDragHint");
    EXPECT_EQ(step1.Action()->Entries.at("card"), "1");
    // Action entries are stored as text, so a count has to be compared with "2" or converted
    // first.
    EXPECT_EQ(step1.Action()->Entries.at("count"), "2");
    EXPECT_EQ(step1.TrackingStep(), "drag");

    const auto& step2 = battle.Steps[1];
    EXPECT_FALSE(step2.Trigger().has_value());
    EXPECT_EQ(step2.Message()->Text(), "Well done");  // untranslated step 2 key
    EXPECT_TRUE(step2.Highlights().empty());
    EXPECT_TRUE(step2.TrackingFinal());
    EXPECT_FALSE(step2.Action().has_value());

    ASSERT_EQ(tutorials[1].Steps.size(), 1u);
    EXPECT_FALSE(tutorials[1].Steps[0].Message().has_value());
    // This step does have an action, but one without a name, so testing that the optional holds a
    // value is not enough before using the name.
    EXPECT_EQ(tutorials[1].Steps[0].Action()->Name(), "");
}

// The text "1" is the sole form in this table that permits a repeat; the number 1, the boolean
// true and the text "true" do not, so an ordinary truth test would change the result.
TEST_F(CampaignTutorialTest, Tutorial_OnlyTheTextOneAllowsARepeat) {
    struct Case {
        const char* json;
        bool repeat;
    };
    for (const Case& c :
         {Case{R"({"multiple_views":"1"})", true}, Case{R"({"multiple_views":"true"})", false},
          Case{R"({"multiple_views":1})", false}, Case{R"({"multiple_views":true})", false},
          Case{R"({"multiple_views":null})", false}, Case{"{}", false}}) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(Plain<Tutorial>(c.json).AllowsMultipleViews(), c.repeat);
    }
}

TEST_F(CampaignTutorialTest, Tutorial_WrongTypesGiveNoStepsNotACrash) {
    engine::LogCapture log;
    const auto tutorial = Plain<Tutorial>(R"({"id":"x","step":"none","name":3})");
    EXPECT_EQ(tutorial.ID, 0);
    EXPECT_TRUE(tutorial.Steps.empty());
    // A number is not turned into text for the name; the optional stays empty.
    EXPECT_FALSE(tutorial.Name.has_value());
    const auto steps =
        Plain<Tutorial>(R"({"id":6,"step":[{"message":{"offsetX":"far"},"highlight":{"name":"x"}}]})");
    ASSERT_EQ(steps.Steps.size(), 1u);
    ASSERT_TRUE(steps.Steps[0].Message().has_value());
    // An unreadable offset falls back to 1.0, not 0, and the message around it survives. A
    // highlight sent as a single object instead of a list gives no highlights.
    EXPECT_FLOAT_EQ(steps.Steps[0].Message()->OffsetX(), 1.0f);
    EXPECT_TRUE(steps.Steps[0].Highlights().empty());
    EXPECT_GT(log.Lines().size(), 0u);
}

}  // namespace
