/*
 * Checks how a service reply becomes its header and request records. Small replies are parsed into
 * a tree, and ServiceBasicData or ServiceRequestData is built from it; GameServiceResponse builds
 * both from the same tree. Most care goes to replies with absent or oddly typed fields, because
 * the defaults decide whether a reply counts as accepted. The message tests also depend on the
 * shared LocalizationPackage, which their fixture has to fill beforehand and empty afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/LocalizationPackage.h"
#include "engine/Paths.h"
#include "net/GameServiceResponse.h"
#include "net/JSONObject.h"
#include "net/ServiceBasicData.h"

namespace {

using VyxCore::Data::JSONObject;
using VyxCore::Data::ServiceBasicData;
using VyxCore::Data::ServiceRequestData;

ServiceBasicData Header(const std::string& json) {
    return ServiceBasicData(JSONObject::FromText(json));
}

// The rule for texts is narrower than for numbers: 2 is accepted, but of the texts tried here "1"
// is accepted and "true" is not. 0.5 is refused although it is not zero.
TEST(ServiceBasicData, Result_AbsentIsSuccessAndOnlyTrueOrOneOrMoreOrTextOneAccept) {
    const struct {
        const char* json;
        bool result;
    } cases[] = {
        {R"({})", true},
        {R"({"result":true})", true},
        {R"({"result":1})", true},
        {R"({"result":2})", true},
        {R"({"result":"1"})", true},
        {R"({"result":false})", false},
        {R"({"result":0})", false},
        {R"({"result":"0"})", false},
        {R"({"result":"true"})", false},
        {R"({"result":0.5})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(Header(c.json).Result, c.result);
    }
}

TEST(ServiceBasicData, Map_ReadsTimeAndVersionAsSentAndDefaultsToEmpty) {
    const ServiceBasicData header = Header(R"({"time":1700000000,"version":"4.12.1"})");
    // The time arrives as a number but is kept as text, digit for digit.
    EXPECT_EQ(header.TimeStamp, "1700000000");
    EXPECT_EQ(header.Version, "4.12.1");
    const ServiceBasicData empty = Header("{}");
    EXPECT_EQ(empty.TimeStamp, "");
    EXPECT_EQ(empty.Version, "");
    EXPECT_TRUE(empty.ResultMessages.empty());
    // Note the opposite defaults: a header built from an empty reply is a success, one built from
    // nothing is a refusal.
    EXPECT_EQ(empty.ResultMessage(), "");
    // Built without a reply: every member absent and a refusal.
    EXPECT_FALSE(ServiceBasicData().Result);
}

// The presence of the key decides, so null and 0 count as well. It wins whether it comes before or
// after the version, and also when no version was sent.
TEST(ServiceBasicData, InvalidCredentials_OverridesTheVersionWhateverItsValue) {
    for (const char* json :
         {R"({"version":"4.12.1","invalid_credentials":true})",
          R"({"invalid_credentials":null,"version":"4.12.1"})", R"({"invalid_credentials":0})"}) {
        SCOPED_TRACE(json);
        EXPECT_EQ(Header(json).Version, "INVALID CREDENTIALS");
    }
}

// The package is a single shared object, so it is reset on both sides of each test: before, to
// drop what others loaded, and after, so that later tests do not find these terms.
class ServiceBasicDataMessages : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Paths::SetResourcesDir(QUOBBLY_RESOURCES_DIR);
        LocalizationPackage::Instance().Reset();
        auto source = LanguageSource::Parse(
            R"({"name":"English","terms":{"Strings/deck_full":"Your deck is full."}})", "test");
        // Checked before the source is dereferenced; a fatal failure in SetUp also keeps the test
        // body from running.
        ASSERT_TRUE(source.has_value());
        LocalizationPackage::Instance().AddSource(std::make_shared<const LanguageSource>(*source));
        ASSERT_TRUE(LocalizationPackage::Instance().SetCurrentLanguage("English"));
    }
    void TearDown() override { LocalizationPackage::Instance().Reset(); }
};

// The number of entries chooses the meaning: none gives an empty message, one is the message
// itself, two are a text and a key, and three are joined, as in "You need " + "5" + " more." A
// bare text counts as a single entry.
TEST_F(ServiceBasicDataMessages, ResultMessage_ByEntryCount) {
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"result_message":[]})", ""},
        {R"({"result_message":["Not enough gold."]})", "Not enough gold."},
        {R"({"result_message":"Not enough gold."})", "Not enough gold."},
        // English first, key second: the translation of "Strings/<key>" when there is one.
        {R"({"result_message":["Deck full!","deck_full"]})", "Your deck is full."},
        {R"({"result_message":["Deck full!","no_such_key"]})", "Deck full!"},
        {R"({"result_message":["You need ","5"," more."]})", "You need 5 more."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(Header(c.json).ResultMessage(), c.message);
    }
}

TEST(ServiceRequestData, Map_ReadsTheEchoAndSetIdOnlyWithTheBlank) {
    const ServiceRequestData echo(JSONObject::FromText(
        R"({"message":"getUserData","user_id":"42","password":"pw","set id":7,"set_id":9})"));
    EXPECT_EQ(echo.Message, "getUserData");
    EXPECT_EQ(echo.UserID, "42");
    EXPECT_EQ(echo.Password, "pw");
    // Both spellings are present with different values, so 7 proves which one was read; with
    // "set_id" alone the result is 0.
    EXPECT_EQ(echo.SetID, 7);
    EXPECT_EQ(ServiceRequestData(JSONObject::FromText(R"({"set_id":9})")).SetID, 0);
}

TEST(GameServiceResponse, Construct_FromTreeBuildsBothRecordsAndWithoutArgumentsNone) {
    const APIResponse response(
        JSONObject::FromText(R"({"result":0,"result_message":["No."],"message":"init"})"));
    // Fatal checks, because the lines below dereference both records.
    ASSERT_TRUE(response.Response);
    ASSERT_TRUE(response.Request);
    EXPECT_FALSE(response.Response->Result);
    EXPECT_EQ(response.Response->ResultMessage(), "No.");
    EXPECT_EQ(response.Request->Message, "init");

    // A response for a purchase refused on the client: the header's defaults, then refused.
    GameServiceResponse local(JSONObject::obj());
    EXPECT_TRUE(local.Response->Result);
    local.Response->Result = false;
    EXPECT_FALSE(local.Response->Result);

    // Built without a tree, it holds neither record, so callers must test them before use.
    const GameServiceResponse bare;
    EXPECT_FALSE(bare.Response);
    EXPECT_FALSE(bare.Request);
}

}  // namespace
