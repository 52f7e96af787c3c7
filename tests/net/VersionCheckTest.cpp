// Every typed response hands its reply's version to the registered check, and only while the
// check's owner lives.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Lifetime.h"
#include "net/GameServiceResponse.h"
#include "net/IVersionCheck.h"
#include "net/JSONObject.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VyxCore::Data::JSONObject;

class SeenVersions : public IVersionCheck {
  public:
    void CheckVersion(const std::string& version) override { seen.push_back(version); }
    std::vector<std::string> seen;
};

class VersionCheckTest : public ::testing::Test {
  protected:
    void TearDown() override { IVersionCheck::SetCurrent(nullptr, {}); }
};

TEST_F(VersionCheckTest, Response_HandsEveryReplysVersionToTheRegisteredCheck) {
    SeenVersions check;
    engine::Lifetime owner;
    IVersionCheck::SetCurrent(&check, owner.Watch());

    const APIResponse refused(JSONObject::FromText(R"({"result":false,"version":"412"})"));
    const GameServiceResponse noVersion(JSONObject::FromText(R"({"result":true})"));
    const GameServiceResponse empty;  // built without a reply: no header, nothing to compare

    EXPECT_THAT(check.seen, ElementsAre("412", ""));
    EXPECT_FALSE(refused.Response->Result);
    EXPECT_EQ(refused.Response->Version, "412");
}

TEST_F(VersionCheckTest, Response_SkipsTheCheckWithoutAManagerOrOnceItIsGone) {
    const GameServiceResponse before(JSONObject::FromText(R"({"version":"1"})"));
    EXPECT_EQ(IVersionCheck::Current(), nullptr);

    SeenVersions check;
    {
        engine::Lifetime owner;
        IVersionCheck::SetCurrent(&check, owner.Watch());
        EXPECT_EQ(IVersionCheck::Current(), &check);
    }
    EXPECT_EQ(IVersionCheck::Current(), nullptr);
    const GameServiceResponse after(JSONObject::FromText(R"({"version":"2"})"));
    EXPECT_THAT(check.seen, IsEmpty());
    ASSERT_TRUE(after.Response);
    EXPECT_EQ(after.Response->Version, "2");
}

}  // namespace
