#pragma once
// What every records fixture needs: reply fixtures read as the transport hands them over
// (unparsed until read), field lookups that fail the test when a key is missing, list reads, and
// English terms for the length of a test.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/LocalizationPackage.h"
#include "net/JSONObject.h"
#include "net/JSONObjectExtension_ServiceData.h"

namespace records_test {

// The text of tests/data/records/<folder>/<name>.
inline std::string FixtureText(const std::string& folder, const std::string& name) {
    std::ifstream in(std::string(QUOBBLY_TESTDATA_DIR) + "/records/" + folder + "/" + name);
    EXPECT_TRUE(in.good()) << folder << "/" << name;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline VyxCore::Data::JSONObjectPtr Node(const std::string& text) {
    return VyxCore::Data::JSONObject::FromText(text, false);
}

// The fixture as the server sends it: compact, members in the file's order.
inline VyxCore::Data::JSONObjectPtr CompactFixture(const std::string& folder, const std::string& name) {
    return Node(nlohmann::ordered_json::parse(FixtureText(folder, name)).dump());
}

// The fixture's text as it stands, without its last line break.
inline VyxCore::Data::JSONObjectPtr TextFixture(const std::string& folder, const std::string& name) {
    std::string body = FixtureText(folder, name);
    while (!body.empty() && (body.back() == '\n' || body.back() == '\r')) body.pop_back();
    EXPECT_FALSE(body.empty()) << name;
    return Node(body);
}

inline VyxCore::Data::JSONObjectPtr Field(const VyxCore::Data::JSONObjectPtr& node, std::string_view key) {
    VyxCore::Data::JSONObjectPtr field;
    if (!node->TryGetField(key, field)) ADD_FAILURE() << "no " << key;
    return field;
}

template <class T>
std::vector<std::shared_ptr<T>> ListOf(const VyxCore::Data::JSONObjectPtr& reply, const char* key) {
    return VyxCore::Data::JSONObjectExtension_ServiceData::ToJSONList<T>(reply, key);
}

// English terms, removed again when the scope ends.
class Translations {
  public:
    Translations() = default;
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;
    ~Translations() {
        if (source_) LocalizationPackage::Instance().RemoveSource(source_);
    }
    void Set(const std::map<std::string, std::string>& terms) {
        nlohmann::json language = {{"name", "English"}, {"code", "en"}, {"terms", terms}};
        auto source = LanguageSource::Parse(language.dump(), "test");
        ASSERT_TRUE(source.has_value());
        if (source_) LocalizationPackage::Instance().RemoveSource(source_);
        source_ = std::make_shared<const LanguageSource>(*source);
        LocalizationPackage::Instance().AddSource(source_);
        LocalizationPackage::Instance().SetCurrentLanguage("English");
    }

  private:
    std::shared_ptr<const LanguageSource> source_;
};

}  // namespace records_test
