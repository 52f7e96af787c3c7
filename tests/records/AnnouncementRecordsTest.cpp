/*
 * Checks how announcements and the small presentation records are read from JSON, when an
 * announcement may be shown, and how a list is ordered. The readiness tests set up fakes held by
 * the fixture: events supplies the watched ids and receives watch marks, while player supplies the
 * tutorial completion time. Records consult these at call time, so a test sets them before it asks
 * ReadyToDisplay or AlreadySeen.
 */
#include <vector>

#include "records/ConfigRecordsFixture.h"
#include "records/ServiceAnnouncementData.h"
#include "records/ServiceMenuCharacterData.h"
#include "records/TextLink.h"

namespace {

TEST_F(ConfigRecordsTest, Announcements_ReadTheFixture) {
    auto list = Read<std::vector<ServiceAnnouncementData>>(Fixture("announcements.json"), "announcements");
    // The size is asserted, not just expected, so a short list ends the test before it is indexed.
    ASSERT_EQ(list.size(), 3u);
    const ServiceAnnouncementData& winter = list[0];
    EXPECT_EQ(winter.ID, 41);
    EXPECT_EQ(winter.Title, "Winter event");
    ASSERT_TRUE(winter.TitlePrefab);
    EXPECT_EQ(winter.TitlePrefab->assetName, "WinterTitle");
    ASSERT_EQ(winter.Steps.size(), 2u);
    EXPECT_EQ(winter.Steps[0].Description, "It snows");
    EXPECT_TRUE(winter.Steps[0].HidePageCount);
    EXPECT_FALSE(winter.Steps[0].Character);
    EXPECT_FALSE(winter.Steps[1].Description);
    ASSERT_TRUE(winter.Steps[1].Character);
    EXPECT_TRUE(winter.Steps[1].MoveCharacterRight);
    EXPECT_EQ(winter.PanelBackground, SpriteData("panel_snow", 6));
    ASSERT_TRUE(winter.PanelColor);
    EXPECT_EQ(winter.PanelColor->Color(), engine::Color(0.5f, 0.25f, 1.0f, 1.0f)) << "no alpha is opaque";
    ASSERT_TRUE(winter.ArrowColor);
    EXPECT_FLOAT_EQ(winter.ArrowColor->Alpha, 0.5f);
    EXPECT_FALSE(winter.DescriptionColor);
    EXPECT_EQ(winter.ButtonText, "Play now");
    EXPECT_EQ(winter.DeepLink, 11);
    EXPECT_EQ(winter.DeepLinkSubtype, 3);

    EXPECT_FALSE(list[1].Title);
    EXPECT_TRUE(list[1].Steps.empty());
    EXPECT_EQ(list[1].DeepLinkSubtype, -1) << "absent subtype";
    EXPECT_EQ(list[1].DeepLink, 0);
}

TEST_F(ConfigRecordsTest, Announcements_ReadinessAtTheEdges) {
    events.watched = {43};
    player.ftueCompletionTime = 1500;
    struct Case {
        int id;
        std::int64_t start;
        std::int64_t end;
        std::int64_t maxFtue;
        std::int64_t now;
        bool ready;
    };
    // The window includes its start and excludes its end: with 1000..2000, 1000 and 1999 are ready
    // but 999 and 2000 are not, and 1000..1000 is never open. Id 43 fails inside its window
    // because it is watched. A positive completion limit is inclusive, so the player's 1500 passes
    // 1500 and fails 1499, while 0 and -1 set no limit.
    const Case cases[] = {
        {1, 1000, 2000, 0, 999, false},    {1, 1000, 2000, 0, 1000, true},
        {1, 1000, 2000, 0, 1999, true},    {1, 1000, 2000, 0, 2000, false},
        {1, 1000, 1000, 0, 1000, false},   {43, 1000, 2000, 0, 1500, false},
        {1, 1000, 2000, 1500, 1500, true}, {1, 1000, 2000, 1499, 1500, false},
        {1, 1000, 2000, -1, 1500, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << " " << c.start << ".." << c.end
                                        << " ftue<=" << c.maxFtue << " at " << c.now);
        ServiceAnnouncementData a;
        a.ID = c.id;
        a.StartTime = c.start;
        a.EndTime = c.end;
        a.MaxFTUECompletionTime = c.maxFtue;
        EXPECT_EQ(a.ReadyToDisplay(c.now), c.ready);
    }

    ServiceAnnouncementData watched;
    watched.ID = 43;
    EXPECT_TRUE(watched.AlreadySeen());
    watched.MarkAsWatched();
    EXPECT_EQ(events.marked, (std::vector<int>{43}));
    EXPECT_EQ(events.watched, (std::vector<int>{43})) << "the watched list changes only with a reply";

    // With no event service installed, nothing counts as seen and a mark is logged instead of
    // being sent.
    ILimitedTimeEvents::SetCurrent(nullptr);
    EXPECT_FALSE(watched.AlreadySeen());
    watched.MarkAsWatched();
    EXPECT_TRUE(log.Contains("cannot be marked watched"));
}

TEST_F(ConfigRecordsTest, Announcements_SortByPriorityKeepsTheReplyOrderOfEquals) {
    auto list = Read<std::vector<ServiceAnnouncementData>>(Fixture("announcements.json"), "announcements");
    // The reply starts with 41, so finding 42 in front shows that the sort moved it. Records of
    // equal priority must not swap, which calls for a stable sort.
    ServiceAnnouncementData::SortByPriority(list);
    std::vector<int> ids;
    for (const auto& a : list) ids.push_back(a.ID);
    EXPECT_EQ(ids, (std::vector<int>{42, 41, 43}));

    // Filtering keeps the sorted order. Id 43 drops out as watched, and time 1000 with completion
    // at 1400 leaves the other two ready.
    events.watched = {43};
    player.ftueCompletionTime = 1400;
    std::vector<int> ready;
    for (const auto& a : list) {
        if (a.ReadyToDisplay(1000)) ready.push_back(a.ID);
    }
    EXPECT_EQ(ready, (std::vector<int>{42, 41}));
}

TEST_F(ConfigRecordsTest, PresentationRecords_CharactersAndLinks) {
    auto reply = Fixture("announcements.json");
    auto characters = Read<std::vector<ServiceMenuCharacterData>>(reply, "intro_characters");
    ASSERT_EQ(characters.size(), 1u);
    EXPECT_EQ(characters[0].Character1SpriteData(), SpriteData("zed_small", 4));
    EXPECT_EQ(characters[0].Character1FlippedSpriteData(), SpriteData("zed_small_flipped", 4));
    EXPECT_EQ(characters[0].Character2SpriteData(), SpriteData("ava_small", 5));
    EXPECT_EQ(characters[0].Character2FlippedSpriteData(), SpriteData("ava_small_flipped", 5));

    auto links = Read<std::vector<TextLink>>(reply, "links");
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].Display(), "Forum");
    EXPECT_EQ(links[1].Display(), "https://help.test/") << "no display text shows the URL";

    // One unreadable channel does not fail the whole read: green is still taken, alpha keeps its
    // opaque default, and the call returns true with a single error logged.
    ServiceColorData color;
    EXPECT_TRUE(JsonConvert::DeserializeObject(R"({"r":"red","g":0.5})", color));
    EXPECT_FLOAT_EQ(color.Red, 0.0f) << "a bad channel is logged and stays 0";
    EXPECT_FLOAT_EQ(color.Green, 0.5f);
    EXPECT_FLOAT_EQ(color.Alpha, 1.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

}  // namespace
