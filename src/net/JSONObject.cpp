/*
 * Builds, reads, converts and changes JSON nodes. A node read from text stays in a compact form
 * that refers into its tree's arena; the first change goes through Extend, which moves its state
 * into a JSONExtra, and from then on the accessors, which choose by mode(), look there. Lookups
 * parse the node on demand, find a child's index by name and hand the child out sharing the tree's
 * ownership, so one held child keeps the whole tree. The numeric getters convert a node's text,
 * and log a failed conversion and give 0.
 */
#include "net/JSONObject.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "engine/Log.h"
#include "engine/Narrow.h"
#include "net/JSONExtra.h"
#include "net/JSONFieldNode.h"
#include "net/JSONText.h"
#include "net/JSONTree.h"

namespace VyxCore::Data {

static_assert(sizeof(JSONObject) == 16, "a node read from text stays 16 bytes");

namespace {

std::shared_ptr<const std::string> SharedText(std::string text) {
    return std::make_shared<const std::string>(std::move(text));
}

// keys() returns a reference, so nodes without names need a vector that outlives the call.
const std::vector<std::string_view>& NoNames() {
    static const std::vector<std::string_view> none;
    return none;
}

}  // namespace

// One node serves the whole process: Path hands it out for a missing name, so whatever a caller
// wrote into it would show up in later failed lookups. Treat it as read-only.
const JSONObjectPtr& JSONObject::empty() {
    static const JSONObjectPtr node = FromType(Type::OBJECT);
    return node;
}

JSONObject::JSONObject() = default;


// A node inside an arena does not free its full state here; Extend has entered it in the tree's
// extended list for that.
JSONObject::~JSONObject() {
    if (!inArena_) ReleaseExtra();
}

// Children are released from an explicit stack: a deeply nested built tree would otherwise
// destroy itself one stack frame per level.
void JSONObject::ReleaseExtra() {
    // The node is taken out of EXTRA mode before any child goes, so a second call finds nothing to
    // do.
    if (mode() != Mode::EXTRA) return;
    std::unique_ptr<JSONExtra> extra(extra_);
    extra_ = nullptr;
    SetMode(Mode::TREE);
    std::vector<JSONObjectPtr> stack = std::move(extra->list);
    while (!stack.empty()) {
        JSONObjectPtr node = std::move(stack.back());
        stack.pop_back();
        // A count of 1 means that this stack holds the last reference, so the children are taken
        // over before the node dies and its own destructor finds an empty list. Nodes still shared
        // elsewhere keep their children, and uncounted pointers (count 0) belong to a tree. A
        // chain of 100,000 nested arrays is thus released one node per turn of the loop, not
        // 100,000 calls deep.
        if (node && node.use_count() == 1 && node->mode() == Mode::EXTRA && !node->extra_->list.empty()) {
            for (JSONObjectPtr& child : node->extra_->list) stack.push_back(std::move(child));
            node->extra_->list.clear();
        }
    }
}

// Valid just for nodes with inArena_ set: the region is found by masking the node's own address,
// which for a node on the ordinary heap would give unrelated memory.
JSONTree& JSONObject::ArenaTree() const {
    return *JSONArena::RegionOf(this).tree;
}

// Null for a node that code built. An extended node answers from the pointer Extend saved, a
// compact one from its address.
JSONTree* JSONObject::tree() const {
    if (mode() == Mode::EXTRA) return extra_->tree;
    return inArena_ ? &ArenaTree() : nullptr;
}

// Needs KIDS mode: in the other compact modes payload_ holds a number, an index into the number
// table or the key of an unescaped string.
JSONBlock* JSONObject::Block() const {
    return ArenaTree().BlockAt(payload_);
}

std::shared_ptr<JSONTree> JSONObject::Owner() const {
    JSONTree* t = tree();
    return t ? t->Owner() : nullptr;
}

// This and the other Extra accessors read extra_ unchecked, so mode() must be EXTRA.
std::string_view JSONObject::ExtraSource() const {
    return extra_->source;
}

// The full state, made from the compact one at the first change.
JSONExtra& JSONObject::Extend(std::size_t room) {
    // Calling it again is cheap and returns the same state, so setters call it without asking.
    // `room` is the number of children about to be added, reserved along with the present ones.
    if (mode() == Mode::EXTRA) return *extra_;
    auto extra = std::make_unique<JSONExtra>();
    extra->tree = tree();
    extra->source = baseString();
    extra->key = ScannedName();
    // The scan has already built the children although the node is not parsed yet. Their block is
    // known through payload_ alone, which is not consulted in EXTRA mode, so the pointer is saved
    // for the later parse.
    if (mode() == Mode::KIDS && !parsed_) extra->prebuilt = Block();
    if (parsed_) {
        extra->n = NumberValue();
        // A bool read from text keeps no flag of its own: a length of 4 (true) against 5 (false)
        // tells the value.
        extra->b = kind() == Type::BOOL && span_.len == 4;
        if (mode() == Mode::ESCAPED) {
            extra->str = std::string(ArenaTree().Escaped(payload_));
            extra->strOwned = true;
        }
        if (mode() == Mode::KIDS)
            StoreChildrenInto(*extra, ArenaTree(), Block(), kind() == Type::OBJECT, room);
    }
    // Comes before release() below: should push_back throw, the unique_ptr still owns the state
    // and the node is still in its compact form.
    if (extra->tree) extra->tree->extended.push_back(this);
    extra_ = extra.release();
    // Set last, because everything copied above is read through accessors that would look into
    // extra_ once the mode is EXTRA.
    SetMode(Mode::EXTRA);
    return *extra_;
}

JSONObjectPtr JSONObject::FromText(std::string text, bool parseImmediately) {
    return FromText(std::make_shared<const std::string>(std::move(text)), parseImmediately);
}

JSONObjectPtr JSONObject::FromText(std::shared_ptr<const std::string> text, bool parseImmediately) {
    if (!text) return std::make_shared<JSONObject>();
    // Lengths and offsets into the text are kept in 32 bits, so a longer text is refused with a
    // logged error and a default node.
    if (text->size() > UINT32_MAX) {
        engine::Log::Error("JSONObject text too long: " + std::to_string(text->size()));
        return std::make_shared<JSONObject>();
    }
    std::shared_ptr<JSONTree> tree = JSONTree::Make(std::move(text));
    // Shares the tree's count while pointing at its root, so no node needs a count of its own.
    JSONObjectPtr node(tree, tree->root);
    if (parseImmediately) {
        // Nested values wait on this explicit stack instead of the call stack, so deep nesting
        // costs heap memory. Raw pointers suffice because `node` holds the tree. Each one is
        // popped before ParseSelf runs, as that call may add to the same vector.
        std::vector<JSONObject*> pending{node.get()};
        while (!pending.empty()) {
            JSONObject* next = pending.back();
            pending.pop_back();
            next->ParseSelf(true, &pending);
        }
    }
    return node;
}

JSONObjectPtr JSONObject::FromText(std::string keyname, std::string text, bool parseImmediately) {
    JSONObjectPtr node = FromText(std::move(text), parseImmediately);
    // Naming the root is a change, so it moves the root to its full form.
    node->SetKey(std::move(keyname));
    return node;
}

JSONObjectPtr JSONObject::FromType(Type t) {
    auto node = std::make_shared<JSONObject>();
    node->SetKind(t);
    // There is no text behind such a node, so it counts as parsed from the start.
    node->parsed_ = true;
    return node;
}

// A parsed node in its full form, for the values and texts that code gives.
JSONObjectPtr JSONObject::MakeBuilt(Type t) {
    JSONObjectPtr node = FromType(t);
    node->Extend();
    return node;
}

// `text` must not be null: it is dereferenced to set the source.
JSONObjectPtr JSONObject::MakeBuiltValue(Type t, double n, bool b, std::shared_ptr<const std::string> text) {
    JSONObjectPtr node = MakeBuilt(t);
    JSONExtra& extra = *node->extra_;
    extra.n = n;
    extra.b = b;
    extra.text = std::move(text);
    // Set after the move on purpose: the view must look into the string that extra.text now keeps
    // alive.
    extra.source = *extra.text;
    node->hasSource_ = true;
    return node;
}

// Built bools share two constant texts. BoolValue reads the text and accepts "1" as well as
// "true", so both built and parsed bools convert.
JSONObjectPtr JSONObject::FromBool(bool b) {
    static const std::shared_ptr<const std::string> one = SharedText("1");
    static const std::shared_ptr<const std::string> zero = SharedText("0");
    return MakeBuiltValue(Type::BOOL, 0, b, b ? one : zero);
}

// n keeps the float itself, while getters that go through the text, such as FloatValue, see what
// FormatGeneral wrote.
JSONObjectPtr JSONObject::FromFloat(float f) {
    return MakeBuiltValue(Type::NUMBER, f, false, SharedText(jsontext::FormatGeneral(f, 7)));
}

JSONObjectPtr JSONObject::FromDouble(double d) {
    return MakeBuiltValue(Type::NUMBER, d, false, SharedText(jsontext::FormatGeneral(d, 15)));
}

// The text keeps all digits where the double cannot: 9007199254740993 gives n = 9007199254740992,
// but LongValue parses the text and returns the exact number.
JSONObjectPtr JSONObject::FromInt(std::int64_t i) {
    return MakeBuiltValue(Type::NUMBER, static_cast<double>(i), false, SharedText(std::to_string(i)));
}

JSONObjectPtr JSONObject::FromString(std::string value) {
    JSONObjectPtr node = MakeBuilt(Type::STRING);
    node->SetStr(std::move(value));
    return node;
}

JSONObjectPtr JSONObject::FromDictionary(const std::map<std::string, std::string>& dic) {
    JSONObjectPtr node = MakeBuilt(Type::OBJECT);
    JSONExtra& extra = *node->extra_;
    for (const auto& [key, value] : dic) {
        JSONObjectPtr child = FromString(value);
        child->SetKey(key);
        // keys and list grow together, since position i in both must mean the same child. The name
        // is stored in the parent too, so its view does not depend on the child's key, which
        // SetKey can replace.
        extra.keys.push_back(node->StoreName(key));
        extra.list.push_back(std::move(child));
    }
    return node;
}

JSONObjectPtr JSONObject::nullJO() {
    return FromType(Type::NULL_);
}
JSONObjectPtr JSONObject::obj() {
    return FromType(Type::OBJECT);
}
JSONObjectPtr JSONObject::arr() {
    return FromType(Type::ARRAY);
}

std::string_view JSONObject::StoreName(std::string name) {
    auto& names = Extend().names;
    names.push_back(std::make_unique<std::string>(std::move(name)));
    return *names.back();
}

// Gives the name as the text has it, or nullopt when code has given the node another one.
std::optional<std::string_view> JSONObject::TextKey() const {
    if (mode() != Mode::EXTRA) return ScannedName();
    // A name the scan cut, unless code renamed the node since.
    const std::string_view scanned = ScannedName();
    // Compares addresses, not characters: an untouched key still views the scanned text. After
    // SetKey("id") on a node already named id, the key views keyStore instead, and the answer is
    // nullopt.
    if (extra_->key.data() == scanned.data() && extra_->key.size() == scanned.size()) return scanned;
    if (extra_->key.empty()) return std::string_view();
    return std::nullopt;
}

std::string_view JSONObject::ExtraKey() const {
    return extra_->key;
}

std::string_view JSONObject::ExtraScannedName() const {
    return extra_->scannedName;
}

bool JSONObject::ExtraBool() const {
    return extra_->b;
}

// Renames this node alone. A parent finds its children by the scanned names or by its own keys, so
// lookups there still use the earlier name.
void JSONObject::SetKey(std::string key) {
    JSONExtra& extra = Extend();
    extra.keyStore = std::move(key);
    extra.key = extra.keyStore;
}

void JSONObject::SetType(Type t) {
    // Must come before SetKind: Extend uses the old kind to decide whether a bool's value and the
    // children's names are carried over.
    Extend();
    SetKind(t);
}

double JSONObject::NumberValue() const {
    switch (mode()) {
        case Mode::EXTRA:
            return extra_->n;
        case Mode::NUMBER:
            // The same 32 bits mean different things by form: 0xFFFFFFFF is -1 as INT32 and
            // 4294967295 as UINT32. Nodes that hold no number give 0.
            switch (static_cast<NumberForm>(numberForm_)) {
                case NumberForm::INT32:
                    return static_cast<std::int32_t>(payload_);
                case NumberForm::UINT32:
                    return payload_;
                case NumberForm::FLOAT:
                    return std::bit_cast<float>(payload_);
                case NumberForm::TABLE:
                    return ArenaTree().numbers[payload_];
            }
            return 0;
        default:
            return 0;
    }
}

// Kept in the smallest form that holds it exactly (-0 and fractions are not integers).
void JSONObject::StoreNumber(JSONTree& tree, double value) {
    SetMode(Mode::NUMBER);
    // The range is tested before the cast, since converting a double outside the target's range is
    // undefined. NaN fails both comparisons and falls through.
    if (value >= INT32_MIN && value <= INT32_MAX) {
        const auto whole = static_cast<std::int32_t>(value);
        if (whole == value && (whole != 0 || !std::signbit(value))) {
            numberForm_ = static_cast<std::uint8_t>(NumberForm::INT32);
            payload_ = static_cast<std::uint32_t>(whole);
            return;
        }
    } else if (value >= 0 && value <= UINT32_MAX) {
        const auto whole = static_cast<std::uint32_t>(value);
        if (whole == value) {
            numberForm_ = static_cast<std::uint8_t>(NumberForm::UINT32);
            payload_ = whole;
            return;
        }
    }
    // Beyond the float range (or NaN) the cast itself would be undefined: kept in the table.
    if (std::fabs(value) <= std::numeric_limits<float>::max() &&
        static_cast<double>(static_cast<float>(value)) == value) {
        numberForm_ = static_cast<std::uint8_t>(NumberForm::FLOAT);
        payload_ = std::bit_cast<std::uint32_t>(static_cast<float>(value));
    } else {
        numberForm_ = static_cast<std::uint8_t>(NumberForm::TABLE);
        // The size before the push is the index the new value will get.
        payload_ = static_cast<std::uint32_t>(tree.numbers.size());
        tree.numbers.push_back(value);
    }
}

std::size_t JSONObject::ChildCount() const {
    // An unparsed node reports 0 even if the scan has built its block, so callers run EnsureParsed
    // first.
    if (mode() == Mode::KIDS) return parsed_ ? Block()->count : 0;
    if (mode() == Mode::EXTRA) return extra_->list.size();
    return 0;
}

// Does not check the index: it must be below ChildCount().
JSONObject* JSONObject::ChildNode(std::size_t index) const {
    if (mode() == Mode::KIDS) return ArenaTree().Node(Block(), index);
    return extra_->list[index].get();
}

// `owner` must be the owner of this node's tree: a compact child is handed out under its count. An
// index past the end gives null.
JSONObjectPtr JSONObject::ChildAt(std::size_t index, const std::shared_ptr<JSONTree>& owner) const {
    if (index >= ChildCount()) return nullptr;
    if (mode() == Mode::KIDS) return JSONObjectPtr(owner, ChildNode(index));
    const JSONObjectPtr& child = extra_->list[index];
    // Held without ownership: a node of this node's own tree.
    if (child && child.use_count() == 0) return JSONObjectPtr(owner, child.get());
    return child;
}

// Arrays have no names. In the full form the count comes from keys, not from list, which is why
// IndexOf takes the smaller of the two.
std::size_t JSONObject::NameCount() const {
    if (mode() == Mode::KIDS) return kind() == Type::OBJECT ? ChildCount() : 0;
    if (mode() == Mode::EXTRA) return extra_->keys.size();
    return 0;
}

std::string_view JSONObject::NameAt(std::size_t index) const {
    if (index >= NameCount()) return {};
    if (mode() == Mode::KIDS) return ChildNode(index)->ScannedName();
    return extra_->keys[index];
}

// Fills the lists of a full state from a block. The names are the scanned ones, so a child that
// code has renamed stays findable under the name in the text.
void JSONObject::StoreChildrenInto(JSONExtra& extra, JSONTree& tree, JSONBlock* block, bool names,
                                   std::size_t room) {
    extra.list.clear();
    extra.list.reserve(block->count + room);
    if (names) {
        extra.keys.clear();
        extra.keys.reserve(block->count + room);
    }
    for (std::uint32_t i = 0; i < block->count; ++i) {
        JSONObject* child = tree.Node(block, i);
        // Points at the child with a use count of 0, the mark by which ChildAt knows that it must
        // add the tree's ownership.
        extra.list.push_back(JSONObjectPtr(JSONObjectPtr(), child));
        if (names) extra.keys.push_back(child->ScannedName());
    }
}

// The list keeps its node by plain pointer. For a compact node owner_ keeps the tree alive, but
// for a built one it is null, so the caller must hold the node during the walk.
JSONObject::List::List(JSONObject* node, std::shared_ptr<JSONTree> owner)
    : node_(node), owner_(std::move(owner)) {
    if (owner_ && node->mode() == Mode::KIDS && node->parsed_) {
        JSONBlock* block = node->Block();
        // Just a block whose children all lie in its inline nodes can be walked as one array;
        // larger ones go through ChildNode.
        if (block->count <= JSONBlock::kInlineNodes) {
            kids_ = block->inlineNodes();
            kidsRef_ = node->payload_;
            kidCount_ = block->count;
        }
    }
}

JSONObjectPtr JSONObject::List::operator[](std::size_t index) const {
    return node_->ChildAt(index, owner_);
}

void JSONObject::List::FillOther(std::size_t index, JSONObjectPtr& current) const {
    if (node_->mode() == Mode::KIDS && owner_ && index < node_->ChildCount()) {
        JSONObject* child = node_->ChildNode(index);
        // Its first read looks at its text, long out of the cache since the scan.
        if (child->inArena_ && child->mode() != Mode::EXTRA) __builtin_prefetch(JSONArena::RegionOf(child).text + child->span_.off);
        // When neither pointer orders before the other, both share one count. `current` is then
        // moved onto the next child without touching the count, so a walk over 1000 children takes
        // the tree's count once, not 1000 times.
        if (current && !current.owner_before(owner_) && !owner_.owner_before(current))
            current = JSONObjectPtr(std::move(current), child);
        else
            current = JSONObjectPtr(owner_, child);
        return;
    }
    // Built and extended nodes come here, as does an index past the end, which yields null.
    current = (*this)[index];
}

JSONObject::List::operator std::vector<JSONObjectPtr>() const {
    std::vector<JSONObjectPtr> copy;
    copy.reserve(size());
    for (std::size_t i = 0; i < size(); ++i) copy.push_back((*this)[i]);
    return copy;
}

JSONObject::List JSONObject::list() {
    EnsureParsed();
    return List(this, Owner());
}

// A compact node has no name vector, so one is made on demand and kept in the tree. After a change
// the node answers from its full state, so a reference taken earlier does not follow the change.
const std::vector<std::string_view>& JSONObject::keys() {
    EnsureParsed();
    if (mode() == Mode::EXTRA) return extra_->keys;
    if (mode() != Mode::KIDS || kind() != Type::OBJECT) return NoNames();
    const std::size_t count = ChildCount();
    std::vector<std::string_view>& names = ArenaTree().keyLists[this];
    // A list already filled has the right size and is reused; a compact node's children do not
    // change.
    if (names.size() != count) {
        names.clear();
        names.reserve(count);
        for (std::size_t i = 0; i < count; ++i) names.push_back(NameAt(i));
    }
    return names;
}

std::string_view JSONObject::StrOther() {
    if (mode() == Mode::ESCAPED) return ArenaTree().Escaped(payload_);
    // The flag is tested rather than whether str is empty: after SetStr("") the empty string must
    // win over the source text.
    if (mode() == Mode::EXTRA && extra_->strOwned) return extra_->str;
    if (kind() != Type::STRING) return {};
    std::string_view text = baseString();
    // Cuts the quotes: four characters "ab" in quotes give ab, and a bare pair of quotes gives an
    // empty view. A string node without source text is empty as well.
    return text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string_view();
}

void JSONObject::SetStr(std::string value) {
    JSONExtra& extra = Extend();
    extra.str = std::move(value);
    extra.strOwned = true;
}

void JSONObject::SetN(double value) {
    Extend().n = value;
}

void JSONObject::SetB(bool value) {
    Extend().b = value;
}

// The text that the conversions below work on: a string's content, or the raw text of other kinds.
// The number 12 and the string "12" therefore convert alike.
std::string_view JSONObject::parseString() {
    EnsureParsed();
    return kind() == Type::STRING ? str() : baseString();
}

// Any other text is false, and unlike the numeric getters this logs nothing.
bool JSONObject::BoolValue() {
    std::string_view text = parseString();
    return text == "1" || text == "true";
}

int JSONObject::IntValue() {
    std::int64_t value = 0;
    // The range test keeps the cast below from changing the value: 3000000000 is logged and gives
    // 0 here, while LongValue returns it.
    if (!jsontext::ParseInteger(parseString(), value) || value < INT32_MIN || value > INT32_MAX) {
        engine::Log::Error("JSONObject '" + std::string(KeyView()) + "' is not of type int");
        return 0;
    }
    return static_cast<int>(value);
}

std::int64_t JSONObject::LongValue() {
    std::int64_t value = 0;
    if (!jsontext::ParseInteger(parseString(), value)) {
        engine::Log::Error("JSONObject '" + std::string(KeyView()) + "' is not of type long");
        return 0;
    }
    return value;
}

float JSONObject::FloatValue() {
    double value = 0;
    const bool parsed = jsontext::ParseNumber(parseString(), value);
    // Text that is no number and a number that Narrow refuses end the same way, with a logged
    // error and 0.
    const std::optional<float> narrowed = parsed ? engine::Narrow<float>(value) : std::nullopt;
    if (!narrowed) {
        engine::Log::Error("JSONObject '" + std::string(KeyView()) + "' is not of type float");
        return 0;
    }
    return *narrowed;
}

std::string JSONObject::StringValue() {
    return std::string(parseString());
}

JSONObjectPtr JSONObject::GetField(std::string_view name) {
    // IndexOf also parses the node, so mode() is tested after it.
    int index = IndexOf(name);
    if (index < 0) return nullptr;
    // The tree's ownership is handed on as it is: one count taken, none copied.
    if (mode() == Mode::KIDS) return JSONObjectPtr(ArenaTree().Owner(), ChildNode(static_cast<std::size_t>(index)));
    return ChildAt(static_cast<std::size_t>(index), Owner());
}

bool JSONObject::HasField(std::string_view name) {
    return IndexOf(name) >= 0;
}

bool JSONObject::TryGetField(std::string_view name, JSONObjectPtr& field) {
    EnsureParsed();
    // The kind is checked here because IndexOf goes by keys alone in the full form: an object
    // turned into another kind by SetType may still have them.
    field = kind() == Type::OBJECT ? GetField(name) : nullptr;
    return field != nullptr;
}

JSONObjectPtr JSONObject::operator[](std::size_t index) {
    EnsureParsed();
    return index < ChildCount() ? ChildAt(index, Owner()) : nullptr;
}

int JSONObject::numChildren() {
    EnsureParsed();
    return static_cast<int>(ChildCount());
}

// A missing step gives the shared empty object instead of null, so callers can go on reading from
// the result. With no names the result is `from` itself, null included.
JSONObjectPtr JSONObject::Path(const JSONObjectPtr& from, std::initializer_list<std::string_view> names) {
    JSONObjectPtr node = from;
    for (std::string_view name : names) {
        JSONObjectPtr next = node ? node->GetField(name) : nullptr;
        if (!next) return empty();
        node = std::move(next);
    }
    return node;
}

JSONObjectPtr JSONObject::Path(const JSONObjectPtr& from, const std::vector<std::string>& names) {
    JSONObjectPtr node = from;
    for (const std::string& name : names) {
        JSONObjectPtr next = node ? node->GetField(name) : nullptr;
        if (!next) return empty();
        node = std::move(next);
    }
    return node;
}

// Nulls, arrays and objects are left out with a warning. When a name repeats, the last convertible
// child wins: {"a":1,"a":2} gives the 2, whereas GetField finds the first.
std::optional<std::map<std::string, std::string>> JSONObject::ToDictionary() {
    if (type() != Type::OBJECT) {
        engine::Log::Warning("Tried to turn non-Object JSONObject into a dictionary");
        return std::nullopt;
    }
    std::map<std::string, std::string> result;
    for (std::size_t i = 0; i < ChildCount(); ++i) {
        std::string name(NameAt(i));
        JSONObject& child = *ChildNode(i);
        switch (child.type()) {
            case Type::BOOL:
                result[name] = child.b() ? "True" : "False";
                break;
            case Type::NUMBER:
                result[name] = jsontext::FormatGeneral(child.n(), 15);
                break;
            case Type::STRING:
                result[name] = std::string(child.str());
                break;
            default:
                engine::Log::Warning("Omitting object: " + name + " in dictionary conversion");
                break;
        }
    }
    return result;
}

// The default is used when the child is missing or this node is no object. The child is read at
// once through a plain pointer, so no count is taken.
bool JSONObject::FieldValue(std::string_view name, bool& result, bool defaultValue) {
    EnsureParsed();
    JSONObject* c = kind() == Type::OBJECT ? FieldNodeOf(*this, name) : nullptr;
    if (!c) {
        result = defaultValue;
        return false;
    }
    result = c->BoolValue();
    return true;
}

// True means that the field exists, not that it converted: with "abc" as its value the error is
// logged and result becomes 0, not the default.
bool JSONObject::FieldValue(std::string_view name, int& result, int defaultValue) {
    EnsureParsed();
    JSONObject* c = kind() == Type::OBJECT ? FieldNodeOf(*this, name) : nullptr;
    if (!c) {
        result = defaultValue;
        return false;
    }
    result = c->IntValue();
    return true;
}

bool JSONObject::FieldValue(std::string_view name, std::int64_t& result, std::int64_t defaultValue) {
    EnsureParsed();
    JSONObject* c = kind() == Type::OBJECT ? FieldNodeOf(*this, name) : nullptr;
    if (!c) {
        result = defaultValue;
        return false;
    }
    result = c->LongValue();
    return true;
}

bool JSONObject::FieldValue(std::string_view name, float& result, float defaultValue) {
    EnsureParsed();
    JSONObject* c = kind() == Type::OBJECT ? FieldNodeOf(*this, name) : nullptr;
    if (!c) {
        result = defaultValue;
        return false;
    }
    result = c->FloatValue();
    return true;
}

// The result is a copy, so it outlives the tree.
bool JSONObject::FieldValue(std::string_view name, std::string& result, std::string defaultValue) {
    EnsureParsed();
    JSONObject* c = kind() == Type::OBJECT ? FieldNodeOf(*this, name) : nullptr;
    if (!c) {
        result = std::move(defaultValue);
        return false;
    }
    result = c->StringValue();
    return true;
}

// A missing field leaves results as they were. A field without children, such as a plain number,
// empties them and still returns true.
bool JSONObject::FieldValue(std::string_view name, std::vector<bool>& results) {
    JSONObjectPtr c;
    if (!TryGetField(name, c)) return false;
    results.clear();
    for (const JSONObjectPtr& child : c->list()) results.push_back(child->BoolValue());
    return true;
}

// An element that does not convert counts as 0, so positions are kept: [1,"x",3] gives 1, 0, 3.
bool JSONObject::FieldValue(std::string_view name, std::vector<int>& results) {
    JSONObjectPtr c;
    if (!TryGetField(name, c)) return false;
    results.clear();
    for (const JSONObjectPtr& child : c->list()) results.push_back(child->IntValue());
    return true;
}

bool JSONObject::FieldValue(std::string_view name, std::vector<float>& results) {
    JSONObjectPtr c;
    if (!TryGetField(name, c)) return false;
    results.clear();
    for (const JSONObjectPtr& child : c->list()) results.push_back(child->FloatValue());
    return true;
}

bool JSONObject::FieldValue(std::string_view name, std::vector<std::string>& results) {
    JSONObjectPtr c;
    if (!TryGetField(name, c)) return false;
    results.clear();
    for (const JSONObjectPtr& child : c->list()) results.push_back(child->StringValue());
    return true;
}

}  // namespace VyxCore::Data
