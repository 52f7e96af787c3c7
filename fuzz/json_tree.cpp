// The JSON tree through which replies are read, with every typed read on every node: lazy and
// immediate parses of any text, walked to a bounded depth.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "StartedClient.h"
#include "net/JSONObject.h"
#include "net/JSONUtils.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;

namespace {

constexpr int kMaxDepth = 48;
// Typed reads by name look the name up among the node's children: on the first names of each node
// only, so that a wide object costs a bounded number of lookups.
constexpr std::size_t kNamedReads = 24;

void ReadField(const JSONObjectPtr& node, std::string_view name) {
    JSONUtils::ToJSONBool(node, name, false);
    JSONUtils::ToJSONInt(node, name, 7);
    JSONUtils::ToJSONLong(node, name, 7);
    JSONUtils::ToJSONFloat(node, name, 7.0f);
    JSONUtils::ToJSONString(node, name, "default");
    JSONUtils::ToJSONIntList(node, name);
    JSONUtils::ToJSONBoolList(node, name);
    JSONUtils::ToJSONStringList(node, name);
    JSONUtils::ToJSONListFromCommaSeparatedString(node, name);
    JSONUtils::Field(node, name);
    JSONUtils::Present(node, name);
    JSONObject::Path(node, {name, name});
    bool b = false;
    int i = 0;
    std::int64_t l = 0;
    float f = 0;
    std::string s;
    std::vector<bool> bs;
    std::vector<int> is;
    std::vector<float> fs;
    std::vector<std::string> ss;
    node->FieldValue(name, b);
    node->FieldValue(name, i);
    node->FieldValue(name, l);
    node->FieldValue(name, f);
    node->FieldValue(name, s);
    node->FieldValue(name, bs);
    node->FieldValue(name, is);
    node->FieldValue(name, fs);
    node->FieldValue(name, ss);
}

void Walk(const JSONObjectPtr& node, int depth) {
    if (!node || depth > kMaxDepth) return;
    node->type();
    node->Key();
    node->str();
    node->parseString();
    node->BoolValue();
    node->IntValue();
    node->LongValue();
    node->FloatValue();
    node->StringValue();
    node->n();
    node->b();
    node->numChildren();
    node->ToDictionary();
    JSONUtils::OwnToJSONBool(node, false);
    JSONUtils::OwnToJSONInt(node, 7);
    JSONUtils::OwnToJSONLong(node, 7);
    JSONUtils::OwnToJSONString(node, "default");
    const std::vector<std::string_view> keys = node->keys();
    const JSONObject::List list = node->list();
    for (std::size_t at = 0; at < list.size(); ++at) {
        if (at < keys.size() && at < kNamedReads) ReadField(node, keys[at]);
        (*node)[at];
        Walk(list[at], depth + 1);
    }
    ReadField(node, "missing");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const bool immediate : {false, true}) {
        const JSONObjectPtr root = JSONObject::FromText(text, immediate);
        Walk(root, 0);
        root->print();
        const JSONObjectPtr copy = root->Copy();
        copy->Merge(root);
        copy->print();
    }
    return 0;
}
