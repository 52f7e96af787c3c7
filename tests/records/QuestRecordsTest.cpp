/*
 * Checks how achievement records are built from a reply: translated texts, numbered speech lines,
 * lock and repetition flags, nested quests and defaults. The fixture installs a tiny English
 * source with two terms before each test, so one name and one speech line come out translated
 * while other texts stay as the reply has them. Tests of whole quests go through Quests(), which
 * reads quests.json, and tests of single rules build a record from inline JSON.
 */
#include <memory>
#include <vector>

#include "core/LocalizationPackage.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "records/ConfigRecordsFixture.h"
#include "records/ServiceAchievementData.h"

namespace {

using VyxCore::Data::JSONObjectExtension_ServiceData;

class QuestRecordsTest : public ConfigRecordsTest {
  protected:
    // The terms have to be current before a test builds a quest, because the expected name and the
    // "Splendid" line come from them and not from the reply.
    void SetUp() override {
        ConfigRecordsTest::SetUp();
        auto parsed = LanguageSource::Parse(
            R"({"name":"English","code":"en","terms":{"Strings/achievement_12_name":"Win some battles",)"
            R"("Strings/achievement_12_speech_3":"Splendid"}})",
            "test");
        ASSERT_TRUE(parsed);
        // The pointer is kept because TearDown needs this same source to take it out of the
        // package again.
        source_ = std::make_shared<const LanguageSource>(*parsed);
        LocalizationPackage::Instance().AddSource(source_);
        ASSERT_TRUE(LocalizationPackage::Instance().SetCurrentLanguage("English"));
    }
    // The localization package is shared by the whole process, so a source left in it would go on
    // translating texts in later tests.
    void TearDown() override {
        LocalizationPackage::Instance().RemoveSource(source_);
        ConfigRecordsTest::TearDown();
    }

    // Each call reads the fixture again and returns fresh records. Tests bind references to the
    // elements, so the returned vector has to stay alive as long as those references are used.
    std::vector<std::shared_ptr<ServiceAchievementData>> Quests() {
        return JSONObjectExtension_ServiceData::ToJSONList<ServiceAchievementData>(Fixture("quests.json"),
                                                                                   "user_achievements");
    }

  private:
    std::shared_ptr<const LanguageSource> source_;
};

TEST_F(QuestRecordsTest, Quest_ReadsTheFixture) {
    auto quests = Quests();
    ASSERT_EQ(quests.size(), 2u);
    const ServiceAchievementData& q = *quests[0];
    EXPECT_EQ(q.ID, 12);
    EXPECT_EQ(q.Type, 1);
    ASSERT_TRUE(q.Requirement) << "the deep-link part is read first";
    EXPECT_EQ(q.Requirement->MissionID, 31);
    EXPECT_EQ(q.Status, ServiceAchievementData::STATUS_READY);
    EXPECT_EQ(q.Name, "Win some battles") << "looked up under Strings/achievement_12_name";
    EXPECT_EQ(q.Desc, "Win {0} battles") << "untranslated: the server's text";
    EXPECT_EQ(q.Icon(), SpriteData("quest_sword", 21));
    EXPECT_EQ(q.Narrator, "Orrin");
    EXPECT_EQ(q.Difficulty, 2);
    EXPECT_EQ(q.Order, 4);
    EXPECT_EQ(q.Progress, 3);
    EXPECT_EQ(q.MaxProgress, 5);
    EXPECT_TRUE(q.IsLocked);
    ASSERT_TRUE(q.Reward);
    EXPECT_EQ(q.Reward->SoftCurrency, 500);
    EXPECT_TRUE(q.IsLimited);
    EXPECT_EQ(q.EndTime, 1800086400);
    EXPECT_TRUE(q.IsWeekly());
    EXPECT_FALSE(q.IsDaily());
    EXPECT_EQ(q.MegaQuestType, static_cast<int>(ServiceAchievementData::MegaQuestTypes::Weekly));
    ASSERT_TRUE(q.RawData());

    // SubQuests can be null, so it is checked before its size is read. The second quest of the
    // fixture has none.
    ASSERT_TRUE(q.SubQuests);
    ASSERT_EQ(q.SubQuests->size(), 2u);
    EXPECT_EQ((*q.SubQuests)[0]->Name, "First win");
    EXPECT_EQ((*q.SubQuests)[0]->Status, ServiceAchievementData::STATUS_COMPLETE);
    const ServiceAchievementData& daily = *(*q.SubQuests)[1];
    EXPECT_TRUE(daily.IsLimited) << "an end time of 0 still marks a limited quest";
    EXPECT_EQ(daily.EndTime, 0);
    EXPECT_TRUE(daily.IsDaily());
}

TEST_F(QuestRecordsTest, Quest_SpeechLinesAreNumberedAcrossConversations) {
    auto quests = Quests();
    const ServiceAchievementData& q = *quests[0];
    const auto& speech = q.SpeechList();
    ASSERT_EQ(speech.size(), 2u);
    EXPECT_EQ(speech[0].Trigger(), "start");
    EXPECT_EQ(speech[1].DisplayQuest, 1);
    ASSERT_EQ(speech[1].Lines.size(), 2u);
    EXPECT_EQ(speech[0].Lines[0].Text, "Hello");
    EXPECT_EQ(speech[0].Lines[1].Text, "Go");
    EXPECT_EQ(speech[1].Lines[0].Text, "Splendid") << "the third line overall: speech_3";
    EXPECT_EQ(speech[1].Lines[1].Text, "Bye");
    EXPECT_TRUE(speech[1].Lines[1].IsEnemy());
}

TEST_F(QuestRecordsTest, Quest_Defaults) {
    auto quests = Quests();
    const ServiceAchievementData& bare = *quests[1];
    EXPECT_EQ(bare.Narrator, "Orrin");
    EXPECT_EQ(bare.Difficulty, 1);
    EXPECT_EQ(bare.Status, ServiceAchievementData::STATUS_OPEN);
    EXPECT_EQ(bare.Name, "");
    EXPECT_FALSE(bare.IsLocked);
    ASSERT_TRUE(bare.Reward) << "no rewards: an empty reward, never none";
    EXPECT_TRUE(bare.Reward->IsEmpty());
    EXPECT_FALSE(bare.SubQuests);
    EXPECT_TRUE(bare.SpeechList().empty());
    EXPECT_FALSE(bare.IsLimited);
    EXPECT_FALSE(bare.IsDaily());
    EXPECT_FALSE(bare.IsWeekly());

    // A record made without any JSON gets the same narrator and a reward that is not null, so
    // callers need not tell the two origins apart.
    ServiceAchievementData made;
    EXPECT_EQ(made.Narrator, "Orrin");
    ASSERT_TRUE(made.Reward);
}

TEST_F(QuestRecordsTest, Quest_LockAndRepetitionRules) {
    struct Case {
        const char* json;
        bool locked;
        bool daily;
        bool weekly;
        bool limited;
    };
    // The lock is read as a number: 2 and "1" lock the quest, 0 and the JSON literal true do not.
    // A duration of 1 is daily and 7 is weekly, also as the text "7", while 14 is neither. A quest
    // is limited as soon as end_time is present, even when it is null or not a number.
    const Case cases[] = {
        {R"({"locked":0})", false, false, false, false},
        {R"({"locked":2,"duration":1})", true, true, false, false},
        {R"({"locked":true,"duration":7,"end_time":5})", false, false, true, true},
        {R"({"locked":"1","duration":"7","end_time":null})", true, false, true, true},
        {R"({"duration":14,"end_time":"x"})", false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        ServiceAchievementData q(Node(c.json));
        EXPECT_EQ(q.IsLocked, c.locked);
        EXPECT_EQ(q.IsDaily(), c.daily);
        EXPECT_EQ(q.IsWeekly(), c.weekly);
        EXPECT_EQ(q.IsLimited, c.limited);
    }
}

TEST_F(QuestRecordsTest, Quest_WrongTypesGiveDefaults) {
    // Drops what was logged before this point, so that the error counted at the end comes from
    // this record.
    log.Clear();
    ServiceAchievementData q(
        Node(R"({"id":5,"speech":{"line":1},"sub_quests":3,"rewards":"none","narrator":null})"));
    EXPECT_TRUE(q.SpeechList().empty());
    // A sub_quests member of the wrong type gives an empty list, not the null that stands for no
    // sub quests.
    ASSERT_TRUE(q.SubQuests);
    EXPECT_TRUE(q.SubQuests->empty());
    ASSERT_TRUE(q.Reward);
    EXPECT_EQ(q.Narrator, "Orrin");
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1u);
}

// The single id of the reply fills both ID and AchievementID. The raw text is compared character
// by character, so member order and spacing count too.
TEST_F(QuestRecordsTest, SubAchievement_IdTwiceAndRawText) {
    ServiceSubAchievementData sub(Field(Fixture("quests.json"), "sub_quest"));
    EXPECT_EQ(sub.ID, 55);
    EXPECT_EQ(sub.AchievementID, 55);
    EXPECT_EQ(sub.Name, "Part");
    EXPECT_EQ(sub.Desc, "Part of it");
    EXPECT_EQ(sub.Status, 1);
    ASSERT_TRUE(sub.RawData());
    EXPECT_EQ(*sub.RawData(), R"({"id":55,"name":"Part","desc":"Part of it","status":1})");
}

}  // namespace
