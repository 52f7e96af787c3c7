// The chat history the local chat service starts with, read from a file of outside data.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/ChatService.h"
#include "support/EngineTest.h"

namespace {

class ChatHistoryTest : public testsupport::EngineTest {
  protected:
    void TearDown() override {
        platform::LocalChatService::Reset();
        testsupport::EngineTest::TearDown();
    }
};

TEST_F(ChatHistoryTest, SeedFromFile_WrongTypedFieldsSkipTheLineOrZeroTheStampWithoutACrash) {
    const auto file = tempDir() / "chat.json";
    std::ofstream(file) << R"({"guild_7":[)"
                           R"({"sender":"Ann{#}1","msg":"hello","timestamp":100},)"
                           R"({"sender":"Bob{#}2","msg":"stamped x","timestamp":"x"},)"
                           R"({"sender":"Cid{#}3","msg":5,"timestamp":200},)"
                           R"({"sender":"Dee{#}4","msg":["a"],"timestamp":{}},)"
                           R"({"sender":"Eve{#}5"}]})";
    platform::LocalChatService& service = platform::LocalChatService::Current();
    ASSERT_TRUE(service.SeedFromFile(file.string()));
    const auto channel = service.Channel("guild_7");
    ASSERT_TRUE(channel);
    EXPECT_EQ(channel->senders, (std::vector<std::string>{"Ann{#}1", "Bob{#}2", "Eve{#}5"}));
    EXPECT_EQ(channel->messages, (std::vector<std::string>{R"({"msg":"hello","timestamp":100})",
                                                           R"({"msg":"stamped x","timestamp":0})",
                                                           R"({"msg":"","timestamp":0})"}));
    EXPECT_TRUE(log.Contains("chat: a history line of guild_7 whose \"msg\" is not text was skipped"));
    EXPECT_TRUE(log.Contains("chat: a history line of guild_7 has a \"timestamp\" that is not a number"));
}

TEST_F(ChatHistoryTest, SeedFromFile_GivenTheClockLinesKeepTheAgeTheyHadAtTheFilesMoment) {
    const auto file = tempDir() / "chat.json";
    std::ofstream(file) << R"({"as_of":1000,"guild_7":[)"
                           R"({"sender":"Ann{#}1","msg":"an hour before","timestamp":-2600},)"
                           R"({"sender":"Bob{#}2","msg":"a minute before","timestamp":940.5},)"
                           R"({"sender":"Cid{#}3","msg":"unstamped"}]})";
    struct Case {
        std::optional<std::int64_t> now;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        // A year and a day later the lines are still an hour and a minute old.
        {31'536'000 + 86'400 + 1000,
         {R"({"msg":"an hour before","timestamp":31619800})", R"({"msg":"a minute before","timestamp":31623340.5})",
          R"({"msg":"unstamped","timestamp":0})"}},
        // Without a clock the stamps stay as written.
        {std::nullopt,
         {R"({"msg":"an hour before","timestamp":-2600})", R"({"msg":"a minute before","timestamp":940.5})",
          R"({"msg":"unstamped","timestamp":0})"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now ? std::to_string(*c.now) : "no clock");
        platform::LocalChatService::Reset();
        platform::LocalChatService& service = platform::LocalChatService::Current();
        ASSERT_TRUE(service.SeedFromFile(file.string(), c.now));
        const auto channel = service.Channel("guild_7");
        ASSERT_TRUE(channel);
        EXPECT_EQ(channel->messages, c.messages);
        // The moment is no channel.
        EXPECT_FALSE(service.Channel("as_of"));
    }
}

}  // namespace
