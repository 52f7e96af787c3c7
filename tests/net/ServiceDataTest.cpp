#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONUtils.h"
#include "net/ServiceData.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectExtension_ServiceData;
using VyxCore::Data::JSONObjectPtr;
using VyxCore::Data::ServiceData;

namespace {

struct TestRecord : ServiceData {
    int id = -1;
    std::string name = "unset";
    std::string key;

    TestRecord() = default;
    explicit TestRecord(const JSONObjectPtr& json) { Map(json); }
    void Map(const JSONObjectPtr& json) override {
        ServiceData::Map(json);
        id = JSONUtils::ToJSONInt(json, "id", 0);
        name = JSONUtils::ToJSONString(json, "name", "");
        key = std::string(json->Key());
    }
    std::shared_ptr<ServiceData> Create(const JSONObjectPtr& json) override {
        return std::make_shared<TestRecord>(json);
    }
};

struct NoCreateRecord : ServiceData {
    void Map(const JSONObjectPtr& json) override { ServiceData::Map(json); }
};

struct SpriteRef {
    std::string Name;
    int BundleId = -1;
    QUOBBLY_JSON_FIELDS(SpriteRef, (Name, "name"), (BundleId, "bundle_id"))
};

class ServiceDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        JsonConverterSetup::RegisterCustomConverters();
        std::ifstream in(std::string(QUOBBLY_TESTDATA_DIR) + "/json/records.json", std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        json = JSONObject::FromText(buffer.str(), false);
    }
    void TearDown() override { engine::Log::SetEcho(true); }
    engine::LogCapture log;
    JSONObjectPtr json;
};

TEST_F(ServiceDataTest, RawData_KeepsTheSourceTextAsReceived) {
    JSONObjectPtr node = JSONObject::FromText(R"({"id":1,"name":"a\nb","x": 2})", false);
    TestRecord record(node);
    ASSERT_TRUE(record.RawData());
    EXPECT_EQ(*record.RawData(), R"({"id":1,"name":"a\nb","x": 2})");
    EXPECT_FALSE(TestRecord().RawData());
}

TEST_F(ServiceDataTest, ToJSONList_IdKeyedObjectKeepsOrderAndKeys) {
    auto records = JSONObjectExtension_ServiceData::ToJSONList<TestRecord>(json, "by_id");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]->id, 70);
    EXPECT_EQ(records[0]->key, "7");
    EXPECT_EQ(records[1]->key, "3");
    EXPECT_EQ(records[2]->id, 120);
    EXPECT_EQ(records[2]->key, "12");
    EXPECT_EQ(JSONObjectExtension_ServiceData::ToJSONList<TestRecord>(json, "as_array").size(), 2u);
    EXPECT_TRUE(JSONObjectExtension_ServiceData::ToJSONList<TestRecord>(json, "missing").empty());
}

TEST_F(ServiceDataTest, FactoryList_ArraysObjectsAndOneRecord) {
    struct Case {
        const char* field;
        std::vector<int> ids;
    };
    const Case cases[] = {{"by_id", {70, 30, 120}}, {"as_array", {1, 2}}, {"single", {9}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        std::vector<std::shared_ptr<TestRecord>> records;
        EXPECT_TRUE(JSONObjectExtension_ServiceData::FieldValue(json, c.field, records));
        std::vector<int> ids;
        for (const auto& r : records) ids.push_back(r->id);
        EXPECT_EQ(ids, c.ids);
    }
    std::vector<std::shared_ptr<TestRecord>> untouched(1);
    EXPECT_FALSE(JSONObjectExtension_ServiceData::FieldValue(json, "missing", untouched));
    EXPECT_EQ(untouched.size(), 1u);
}

TEST_F(ServiceDataTest, Factory_WithoutCreateAssertsOncePerRead) {
    std::shared_ptr<NoCreateRecord> record = std::make_shared<NoCreateRecord>();
    EXPECT_TRUE(JSONObjectExtension_ServiceData::FieldValue(json, "single", record));
    EXPECT_FALSE(record);
    EXPECT_EQ(log.CountContaining("Implement Create(JSONObject) for 'NoCreateRecord'"), 1u);

    std::shared_ptr<TestRecord> made;
    EXPECT_TRUE(JSONObjectExtension_ServiceData::FieldValue(json, "single", made));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->name, "nine");
}

TEST_F(ServiceDataTest, ToJSONValue_NullAndAbsentGiveTheDefault) {
    auto fallback = std::make_shared<TestRecord>();
    EXPECT_EQ(JSONObjectExtension_ServiceData::ToJSONValue<TestRecord>(json, "nothing", fallback), fallback);
    EXPECT_EQ(JSONObjectExtension_ServiceData::ToJSONValue<TestRecord>(json, "missing"), nullptr);
    auto single = JSONObjectExtension_ServiceData::ToJSONValue<TestRecord>(json, "single");
    ASSERT_TRUE(single);
    EXPECT_EQ(single->id, 9);
}

TEST_F(ServiceDataTest, BaseRecordsHoldElementTextsThatParseAgain) {
    auto raw = JSONObjectExtension_ServiceData::ToJSONList<ServiceData>(json, "as_array");
    ASSERT_EQ(raw.size(), 2u);
    ASSERT_TRUE(raw[1]->RawData());
    EXPECT_EQ(*raw[1]->RawData(), R"({"id":2})");
    EXPECT_EQ(JSONUtils::ToJSONInt(JSONObject::FromText(*raw[1]->RawData(), true), "id", 0), 2);
}

TEST_F(ServiceDataTest, DeserializeField_PlainRecordByDeclaredNames) {
    SpriteRef sprite;
    EXPECT_TRUE(JSONObjectExtension_ServiceData::DeserializeField(json, "sprite", sprite));
    EXPECT_EQ(sprite.Name, "icon_gold");
    EXPECT_EQ(sprite.BundleId, 4);

    SpriteRef kept{"initial", 8};
    EXPECT_FALSE(JSONObjectExtension_ServiceData::DeserializeField(json, "missing", kept));
    EXPECT_EQ(kept.Name, "initial");
    EXPECT_EQ(kept.BundleId, 8);

    auto list = JSONObjectExtension_ServiceData::DeserializeList<int>(
        JSONObject::FromText(R"({"l":[3,1,2]})", false), "l");
    EXPECT_EQ(list, (std::vector<int>{3, 1, 2}));
}

}  // namespace
