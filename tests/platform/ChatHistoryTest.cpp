// The chat history the local chat service starts with, read from a file of outside data.
#include <gtest/gtest.h>

#include <fstream>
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

}  // namespace
