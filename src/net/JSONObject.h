#pragma once
// The lazily parsed JSON tree through which replies are read. A node over text takes itself
// apart at its first read and creates its children unparsed; all nodes of one reply view the
// same shared text. Nodes are shared (a node added to another tree is a child of both), so they
// are always held through JSONObjectPtr. Main thread only: reading a lazy node changes it.
//
// The scanner expects the compact text the server sends (no white space between tokens).
// Diagnostics go straight to the engine log.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/DataObject.h"
#include "net/JSONSource.h"

namespace VyxCore::Data {

class JSONObject;
using JSONObjectPtr = std::shared_ptr<JSONObject>;

class JSONObject : public DataObject {
  public:
    // NULL_ stands for the null type (NULL is a macro in C++).
    enum class Type : std::int32_t { NULL_ = 0, STRING = 1, NUMBER = 2, OBJECT = 3, ARRAY = 4, BOOL = 5 };

    static constexpr int MAX_DEPTH = 1000;

    // The one shared OBJECT without children that Path gives for a missing name. Do not modify it.
    static const JSONObjectPtr& empty();

    // An empty node: no source text, not parsed.
    JSONObject();
    ~JSONObject();
    JSONObject(const JSONObject&) = delete;
    JSONObject& operator=(const JSONObject&) = delete;

    // A node over text. Lazy (parseImmediately false): nothing is parsed until the first read.
    static JSONObjectPtr FromText(std::string text, bool parseImmediately = true);
    static JSONObjectPtr FromText(std::shared_ptr<const std::string> text, bool parseImmediately = true);
    static JSONObjectPtr FromText(std::string keyname, std::string text, bool parseImmediately);
    // FromText("key", "text") would otherwise read the second text as the bool.
    static JSONObjectPtr FromText(std::string text, const char* parseImmediately) = delete;
    // A parsed node of that type with no value and no children.
    static JSONObjectPtr FromType(Type t);
    // Parsed BOOL with source text "1" or "0".
    static JSONObjectPtr FromBool(bool b);
    // Parsed NUMBER; source text in the general format, 7 significant digits.
    static JSONObjectPtr FromFloat(float f);
    // Parsed NUMBER; source text in the general format, 15 significant digits.
    static JSONObjectPtr FromDouble(double d);
    // Parsed NUMBER holding the integer exactly; source text its decimal digits.
    static JSONObjectPtr FromInt(std::int64_t i);
    // Parsed OBJECT with one STRING child per entry, in the map's order.
    static JSONObjectPtr FromDictionary(const std::map<std::string, std::string>& dic);
    // A parsed STRING with that value and no source text.
    static JSONObjectPtr FromString(std::string value);
    static JSONObjectPtr nullJO();
    static JSONObjectPtr obj();
    static JSONObjectPtr arr();

    // Reads: each parses the node first.
    std::string_view Key();
    void SetKey(std::string key);
    Type type();
    void SetType(Type t);
    const std::vector<JSONObjectPtr>& list();
    // The names of an OBJECT's children, index-parallel to list().
    const std::vector<std::string_view>& keys();
    // The unescaped value of a STRING node (empty for other types).
    std::string_view str();
    void SetStr(std::string value);
    double n();
    void SetN(double value);
    bool b();
    void SetB(bool value);

    // The source text; empty when the node has none (see hasBaseString).
    std::string_view baseString() const { return std::string_view(src_, srcLen_); }
    bool hasBaseString() const { return hasSource_; }
    bool hasParsedStringAndCreatedChildren() const { return parsed_; }
    // How many times this node has been taken apart (tests use it to show laziness).
    int ParseRuns() const { return parseRuns_; }

    // str() for a STRING, the source text otherwise.
    std::string_view parseString();
    bool BoolValue();
    int IntValue();
    std::int64_t LongValue();
    float FloatValue();
    std::string StringValue();

    JSONObjectPtr GetField(std::string_view name);
    JSONObjectPtr operator[](std::string_view name) { return GetField(name); }
    bool HasField(std::string_view name);
    bool TryGetField(std::string_view name, JSONObjectPtr& field);
    JSONObjectPtr operator[](std::size_t index);
    int numChildren();
    // Descends one level per name from `from`; the shared empty() node as soon as a name is
    // missing; no names give `from` itself.
    static JSONObjectPtr Path(const JSONObjectPtr& from, std::initializer_list<std::string_view> names);
    static JSONObjectPtr Path(const JSONObjectPtr& from, const std::vector<std::string>& names);
    std::optional<std::map<std::string, std::string>> ToDictionary();
    // Enumeration gives the field names in order.
    std::vector<std::string_view>::const_iterator begin() { return keys().begin(); }
    std::vector<std::string_view>::const_iterator end() { return keys().end(); }

    std::string print();
    std::string print(int depth);
    std::string ToString() { return print(); }

    // Typed field reads: true when the key exists (on an OBJECT); otherwise result = default.
    bool FieldValue(std::string_view name, bool& result, bool defaultValue = false);
    bool FieldValue(std::string_view name, int& result, int defaultValue = 0);
    bool FieldValue(std::string_view name, std::int64_t& result, std::int64_t defaultValue = 0);
    bool FieldValue(std::string_view name, float& result, float defaultValue = 0);
    bool FieldValue(std::string_view name, std::string& result, std::string defaultValue = {});
    // One entry per child of the field; the list is left untouched when the key is absent.
    bool FieldValue(std::string_view name, std::vector<bool>& results);
    bool FieldValue(std::string_view name, std::vector<int>& results);
    bool FieldValue(std::string_view name, std::vector<float>& results);
    bool FieldValue(std::string_view name, std::vector<std::string>& results);

    // Building and changing.
    void Add(JSONObjectPtr node);
    void AddField(bool value);
    void AddField(float value);
    void AddField(int value);
    void AddField(std::string name, JSONObjectPtr node);
    void AddField(std::string name, bool value);
    void AddField(std::string name, float value);
    void AddField(std::string name, double value);
    void AddField(std::string name, int value);
    void AddField(std::string name, std::int64_t value);
    void AddField(std::string name, std::string value);
    void AddField(std::string name, const char* value) { AddField(std::move(name), std::string(value)); }
    void SetField(std::string name, JSONObjectPtr node);
    void Clear();
    void Merge(const JSONObjectPtr& node);
    JSONObjectPtr Copy();

  private:
    struct Owned {
        std::string key;
        std::string str;
        // Names given by code; unique_ptr keeps the views in _keys valid as the vector grows.
        std::vector<std::unique_ptr<std::string>> names;
    };

    void EnsureParsed();
    void ParseSelf(bool immediate, std::vector<JSONObject*>* pending);
    void ScanChildren(bool immediate, std::vector<JSONObject*>* pending);
    using Source = JSONSource;
    void SetSource(std::shared_ptr<Source> source, const char* src, std::size_t len);
    static std::shared_ptr<Source> MakeSource(std::shared_ptr<const std::string> text);
    Owned& owned();
    std::string_view StoreName(std::string name);
    int IndexOf(std::string_view name);
    static void MergeRecur(JSONObject& left, JSONObject& right);

    // The shared reply text (with its bracket index); src_ views into it.
    std::shared_ptr<Source> text_;
    const char* src_ = nullptr;
    std::uint32_t srcLen_ = 0;
    Type _type = Type::NULL_;
    std::string_view key_;
    std::vector<JSONObjectPtr> _list;
    std::vector<std::string_view> _keys;
    double _n = 0;
    // Texts that are not views into the shared source: names given by code, unescaped strings.
    std::unique_ptr<Owned> owned_;
    bool _b = false;
    bool parsed_ = false;
    bool hasSource_ = false;
    bool strOwned_ = false;
    std::uint16_t parseRuns_ = 0;
};

}  // namespace VyxCore::Data
