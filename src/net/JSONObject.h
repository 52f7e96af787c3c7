#pragma once
// The lazily parsed JSON tree through which replies are read. A node over text takes itself
// apart at its first read and creates its children unparsed; all nodes of one reply view the
// same shared text and live in one arena, sharing one owner (holding any node keeps its reply's
// tree alive). Nodes are shared (a node added to another tree is a child of both), so they are
// always held through JSONObjectPtr. Main thread only: reading a lazy node changes it.
//
// A node read from text and never changed is 16 bytes and finds its tree and text through the
// arena region it lives in; the first change gives it its full state (JSONExtra). The first
// scan of a text records every nested object and array it passes through, so that no byte of a
// reply is scanned twice; each node still parses itself (type, value) at its first read. A
// number is converted once.
//
// The scanner expects the compact text the server sends (no white space between tokens).
// Diagnostics go straight to the engine log.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/DataObject.h"
#include "net/JSONArena.h"

namespace VyxCore::Data {

class JSONObject;
using JSONObjectPtr = std::shared_ptr<JSONObject>;
struct JSONTree;
struct JSONBlock;
struct JSONExtra;
class JSONScanner;

class JSONObject : public DataObject {
  public:
    // NULL_ stands for the null type (NULL is a macro in C++).
    enum class Type : std::int32_t { NULL_ = 0, STRING = 1, NUMBER = 2, OBJECT = 3, ARRAY = 4, BOOL = 5 };

    static constexpr int MAX_DEPTH = 1000;

    // The children of a node as list() gives them: indexed and iterated like a vector of
    // JSONObjectPtr, each element made on access. It follows later changes to the node.
    class List {
      public:
        // Holds the element it is at, so `auto&` loops bind to it as to a vector's element; the
        // element it gave is replaced when it moves on.
        class iterator {
          public:
            using iterator_category = std::input_iterator_tag;
            using value_type = JSONObjectPtr;
            using difference_type = std::ptrdiff_t;
            using pointer = const JSONObjectPtr*;
            using reference = const JSONObjectPtr&;

            iterator() = default;
            const JSONObjectPtr& operator*() const {
                list_->Fill(index_, current_);
                return current_;
            }
            const JSONObjectPtr* operator->() const { return &**this; }
            iterator& operator++() {
                ++index_;
                return *this;
            }
            iterator operator++(int) {
                iterator before = *this;
                ++index_;
                return before;
            }
            bool operator==(const iterator& other) const { return index_ == other.index_; }

          private:
            friend class List;
            iterator(const List* list, std::size_t index) : list_(list), index_(index) {}
            const List* list_ = nullptr;
            std::size_t index_ = 0;
            mutable JSONObjectPtr current_;
        };
        using const_iterator = iterator;
        using value_type = JSONObjectPtr;
        using size_type = std::size_t;

        std::size_t size() const { return Kids() ? kidCount_ : node_->ChildCount(); }
        bool empty() const { return size() == 0; }
        // Null past the end.
        JSONObjectPtr operator[](std::size_t index) const;
        JSONObjectPtr front() const { return (*this)[0]; }
        JSONObjectPtr back() const { return (*this)[size() - 1]; }
        iterator begin() const { return iterator(this, 0); }
        iterator end() const { return iterator(this, size()); }
        operator std::vector<JSONObjectPtr>() const;

      private:
        friend class JSONObject;
        List(JSONObject* node, std::shared_ptr<JSONTree> owner);
        // Puts element `index` into `current`. Children read from text all share the tree's
        // ownership: the element an iterator holds moves on to the next child without touching
        // the count.
        void Fill(std::size_t index, JSONObjectPtr& current) const {
            if (Kids() && index < kidCount_) {
                JSONObject* child = kids_ + index;
                // Its first read looks at its text, long out of the cache since the scan.
                if (child->mode() != Mode::EXTRA)
                    __builtin_prefetch(JSONArena::RegionOf(child).text + child->span_.off);
                if (current && !current.owner_before(owner_) && !owner_.owner_before(current))
                    current = JSONObjectPtr(std::move(current), child);
                else
                    current = JSONObjectPtr(owner_, child);
                return;
            }
            FillOther(index, current);
        }
        void FillOther(std::size_t index, JSONObjectPtr& current) const;
        // The node still holds the children it held when the list was made, and they lie in one run.
        bool Kids() const { return kids_ && node_->mode() == Mode::KIDS && node_->payload_ == kidsRef_; }
        JSONObject* node_;
        std::shared_ptr<JSONTree> owner_;
        JSONObject* kids_ = nullptr;
        std::uint32_t kidsRef_ = 0;
        std::uint32_t kidCount_ = 0;
    };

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
    std::string_view Key() {
        EnsureParsed();
        return KeyView();
    }
    void SetKey(std::string key);
    Type type() {
        EnsureParsed();
        return kind();
    }
    void SetType(Type t);
    List list();
    // The names of an OBJECT's children, index-parallel to list().
    const std::vector<std::string_view>& keys();
    // The unescaped value of a STRING node (empty for other types).
    std::string_view str() {
        EnsureParsed();
        // Most strings of a reply are read in place.
        if (mode() == Mode::TREE && kind() == Type::STRING && inArena_) {
            const std::string_view text = baseString();
            if (text.size() >= 2) return text.substr(1, text.size() - 2);
        }
        return StrOther();
    }
    void SetStr(std::string value);
    double n() {
        EnsureParsed();
        if (mode() == Mode::NUMBER && numberForm_ == static_cast<std::uint8_t>(NumberForm::INT32))
            return static_cast<std::int32_t>(payload_);
        return NumberValue();
    }
    void SetN(double value);
    bool b() {
        EnsureParsed();
        if (mode() == Mode::EXTRA) return ExtraBool();
        return kind() == Type::BOOL && span_.len == 4;
    }
    void SetB(bool value);

    // The source text; empty when the node has none (see hasBaseString).
    std::string_view baseString() const {
        if (mode() == Mode::EXTRA) return ExtraSource();
        if (!inArena_) return {};
        return std::string_view(JSONArena::RegionOf(this).text + span_.off, span_.len);
    }
    bool hasBaseString() const { return hasSource_; }
    bool hasParsedStringAndCreatedChildren() const { return parsed_; }
    // How many times this node has been taken apart, up to 15 (tests use it to show laziness).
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
    friend struct JSONTree;
    friend class List;
    friend class JSONScanner;
    friend class JSONTreeReader;

    // Where payload_ (or the span) points: nothing (not yet parsed, or a parsed scalar without a
    // value of its own), the children read from text (also before the node is parsed, when a
    // scan took it apart on the way), the unescaped value of a STRING, the value of a NUMBER,
    // or the full state in place of the span.
    enum class Mode : std::uint8_t { TREE, KIDS, ESCAPED, NUMBER, EXTRA };
    // How a NUMBER's value is kept in payload_: exactly as an int, an unsigned or a float, or as
    // an index into the tree's table of doubles.
    enum class NumberForm : std::uint8_t { INT32, UINT32, FLOAT, TABLE };
    // nameLen_ of a child whose name is kept in its JSONExtra.
    static constexpr std::uint16_t LONG_NAME = 0xFFFF;

    struct Span {
        std::uint32_t off;
        std::uint32_t len;
    };

    // A node of a tree read from text, placed in the tree's arena: not parsed, its name just
    // before its text (at `off` in the tree's text).
    JSONObject(std::uint32_t off, std::uint32_t len, std::uint16_t nameLen)
        : span_{off, len}, nameLen_(nameLen), hasSource_(true), inArena_(true) {}
    // The same with the children the scan took apart on the way (`kids` a block, or none); the
    // scan has just passed its first character, so its parse need not read the text again.
    JSONObject(std::uint32_t off, std::uint32_t len, std::uint16_t nameLen, std::uint32_t kids, bool isObject)
        : payload_(kids),
          nameLen_(nameLen),
          type_(kids == 0 ? 0 : static_cast<std::uint8_t>(isObject ? Type::OBJECT : Type::ARRAY)),
          mode_(static_cast<std::uint8_t>(kids == 0 ? Mode::TREE : Mode::KIDS)),
          hasSource_(true),
          inArena_(true) {
        span_ = {off, len};
    }

    void EnsureParsed() {
        if (!parsed_) ParseSelf(false, nullptr);
    }
    void ParseSelf(bool immediate, std::vector<JSONObject*>* pending);
    bool ParseLeaf();
    JSONBlock* TakeChildren(JSONTree& tree, JSONExtra* extra);
    static void StoreChildrenInto(JSONExtra& extra, JSONTree& tree, JSONBlock* block, bool names,
                                  std::size_t room = 0);
    void StoreNumber(JSONTree& tree, double value);
    Mode mode() const { return static_cast<Mode>(mode_); }
    std::string_view ExtraSource() const;
    void SetMode(Mode m) { mode_ = static_cast<std::uint8_t>(m); }
    Type kind() const { return static_cast<Type>(type_); }
    void SetKind(Type t) { type_ = static_cast<std::uint8_t>(t); }
    JSONTree* tree() const;
    JSONTree& ArenaTree() const;
    JSONBlock* Block() const;
    std::shared_ptr<JSONTree> Owner() const;
    // `room`: children about to be added, reserved at once when the children are first listed.
    JSONExtra& Extend(std::size_t room = 0);
    // The node's name where its source text holds it (empty when it has none); nullopt for a name
    // that code gave it.
    std::optional<std::string_view> TextKey() const;
    void ReleaseExtra();
    void PushChild(JSONObjectPtr node);
    std::string_view ScannedName() const {
        if (nameLen_ == LONG_NAME) return mode() == Mode::EXTRA ? ExtraScannedName() : std::string_view();
        if (nameLen_ == 0) return {};
        return std::string_view(baseString().data() - 2 - nameLen_, nameLen_);
    }
    std::string_view KeyView() const { return mode() == Mode::EXTRA ? ExtraKey() : ScannedName(); }
    std::string_view ExtraKey() const;
    std::string_view ExtraScannedName() const;
    bool ExtraBool() const;
    std::string_view StrOther();
    double NumberValue() const;
    std::size_t ChildCount() const;
    JSONObject* ChildNode(std::size_t index) const;
    JSONObjectPtr ChildAt(std::size_t index, const std::shared_ptr<JSONTree>& owner) const;
    // The name of child `index`: empty for children without one (and for arrays).
    std::string_view NameAt(std::size_t index) const;
    std::size_t NameCount() const;
    std::string_view StoreName(std::string name);
    int IndexOf(std::string_view name);
    static int IndexedLookup(JSONTree& tree, JSONBlock* block, std::string_view name);
    static JSONObjectPtr MakeBuilt(Type t);
    static JSONObjectPtr MakeBuiltValue(Type t, double n, bool b, std::shared_ptr<const std::string> text);
    static void MergeRecur(JSONObject& left, JSONObject& right);

    // The source text in the tree's text (nodes of a tree), or the full state (EXTRA mode).
    union {
        Span span_ = {0, 0};
        // Owned: freed by the destructor, or by the tree for its own nodes.
        JSONExtra* extra_;
    };
    std::uint32_t payload_ = 0;
    // The length of the name the scan cut; the name ends two characters before the text.
    std::uint16_t nameLen_ = 0;
    std::uint8_t type_ : 3 = 0;
    std::uint8_t mode_ : 3 = 0;
    bool parsed_ : 1 = false;
    bool hasSource_ : 1 = false;
    std::uint8_t parseRuns_ : 4 = 0;
    std::uint8_t numberForm_ : 2 = 0;
    // Lives in a tree's arena (JSONArena::RegionOf(this) is its region).
    bool inArena_ : 1 = false;
    // Makes the flags a whole word, so a node is written without reading it first.
    std::uint8_t unused_ : 1 = 0;
};

}  // namespace VyxCore::Data
