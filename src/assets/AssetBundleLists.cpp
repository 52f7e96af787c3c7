/*
 * Turns a JSON list of bundles into a vector of typed entries, from either an nlohmann value or a
 * field of a server reply. The public readers only choose the entry type, the list name for the
 * log and the keep test; the templates above them do the work. ReadField looks the field up and
 * picks one of two paths: the reply's own tree when it is plain JSON, else an nlohmann value built
 * or parsed from it. Both paths end in a ReadEntries overload, which drops a bad entry and goes on
 * with the next.
 */
#include "assets/AssetBundleLists.h"

#include <nlohmann/json.hpp>

#include "core/SLog.h"
#include "engine/PlatformNames.h"
#include "net/JsonNodeRead.h"

namespace AssetBundleLists {
namespace {

// These names serve the log lines only; the field that is looked up comes from the caller and may
// differ.
constexpr std::string_view kV2 = "asset_bundles_v2";
constexpr std::string_view kV3 = "asset_bundles_v3";

// Server text in a log line is quoted and escaped, so that it cannot forge lines of its own.
std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
}

template <class Entry>
std::vector<Entry> ReadEntries(const nlohmann::json& list, std::string_view listName,
                               bool (*keep)(const Entry&)) {
    std::vector<Entry> entries;
    if (!list.is_array()) {
        SLog::Assets::Error("{0} is not a list; no bundle is read from it", listName);
        return entries;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A fresh entry per turn, so that a half-read one leaves nothing behind for the next.
        Entry entry;
        if (!JsonConvert::FromJson(list[i], entry)) {
            SLog::Assets::Error("{0} entry {1} does not read; it is left out", listName, i);
            continue;
        }
        if (keep(entry)) entries.push_back(std::move(entry));
    }
    return entries;
}

// The same over a list whose tree was checked to be plain JSON: each entry read from the tree's
// nodes as jsonnode::Deserialize reads it, without checking the entry's nodes again.
template <class Entry>
std::vector<Entry> ReadEntries(VyxCore::Data::JSONObject& list, std::string_view listName,
                               bool (*keep)(const Entry&)) {
    // An entry type that jsonnode cannot read stops the build here instead of failing while a
    // reply is read.
    static_assert(jsonnode::Readable<Entry>());
    std::vector<Entry> entries;
    if (list.type() != VyxCore::Data::JSONObject::Type::ARRAY) {
        SLog::Assets::Error("{0} is not a list; no bundle is read from it", listName);
        return entries;
    }
    const jsonnode::Node nodes(list);
    entries.reserve(nodes.Size());
    for (std::size_t i = 0; i < nodes.Size(); ++i) {
        Entry entry;
        // Get reports a bad entry by throwing. The catch sits inside the loop, so with entry 1 of
        // 3 broken, entries 0 and 2 are still returned.
        try {
            jsonnode::Get(nodes.At(i), entry);
        } catch (const std::exception& error) {
            jsonnode::ReportReadFailure(error.what());
            SLog::Assets::Error("{0} entry {1} does not read; it is left out", listName, i);
            continue;
        }
        if (keep(entry)) entries.push_back(std::move(entry));
    }
    return entries;
}

bool KeepV2(const AssetBundleData&) {
    return true;
}

// The tests run from cheap to specific, and the first that fails decides the one log line written
// for the entry.
bool KeepV3(const ExtendedAssetBundleDescription& entry) {
    if (entry.Name().empty()) {
        SLog::Assets::Error("Asset bundle id={0} has no name; it is left out", entry.id);
        return false;
    }
    if (!AssetBundleNames::IsSafe(entry.Name())) {
        // The name goes through Quoted here because it has just failed IsSafe; the message about
        // the hash below prints it bare, since by then it has passed.
        SLog::Assets::Error("Asset bundle id={0} has the unsafe name {1}; it is left out", entry.id,
                            Quoted(entry.Name()));
        return false;
    }
    if (!entry.Hash()) {
        const auto platform = MeridaneGames::AssetBundle::AssetBundleDescription::NormalizedPlatform();
        SLog::Assets::Error("Asset bundle id={0} ({1}) has no hash for platform {2}; it is left out",
                            entry.id, entry.Name(), engine::PlatformName(platform));
        return false;
    }
    return true;
}

// No value means that the reply says nothing about bundles; an empty vector means that the field
// was there but gave no entry. Callers rely on the difference: the first leaves a stored list
// alone, the second replaces it.
template <class Entry>
std::optional<std::vector<Entry>> ReadField(VyxCore::Data::JSONObject* reply, std::string_view field,
                                            std::string_view listName, bool (*keep)(const Entry&)) {
    VyxCore::Data::JSONObjectPtr node;
    if (!reply || !reply->TryGetField(field, node) || !node) return std::nullopt;
    // The reply's scan passed over the list without taking it apart: taken apart now, its entries
    // are read from the tree in place when its text is plain JSON.
    const std::string_view text = node->baseString();
    if (!text.empty() && (text.front() == '[' || text.front() == '{')) node->type();
    if (jsonnode::PlainTree(*node)) return ReadEntries<Entry>(*node, listName, keep);
    // Text the tree cannot vouch for is parsed as it stands.
    nlohmann::json json;
    // With exceptions switched off, parse answers a discarded value for bad text, which the next
    // test catches.
    if (!jsonnode::BuildValue(*node, json)) json = nlohmann::json::parse(node->print(), nullptr, false);
    if (json.is_discarded()) {
        SLog::Assets::Error("{0} is not valid JSON; no bundle is read from it", field);
        return std::vector<Entry>{};
    }
    return ReadEntries<Entry>(static_cast<const nlohmann::json&>(json), listName, keep);
}

}  // namespace

std::vector<AssetBundleData> ReadV2(const nlohmann::json& list) {
    return ReadEntries<AssetBundleData>(list, kV2, &KeepV2);
}

std::vector<ExtendedAssetBundleDescription> ReadV3(const nlohmann::json& list) {
    return ReadEntries<ExtendedAssetBundleDescription>(list, kV3, &KeepV3);
}

// A null reply is accepted and gives no value, as a missing field does.
std::optional<std::vector<AssetBundleData>> ReadV2(const VyxCore::Data::JSONObjectPtr& reply,
                                                   std::string_view field) {
    return ReadField<AssetBundleData>(reply.get(), field, kV2, &KeepV2);
}

std::optional<std::vector<ExtendedAssetBundleDescription>> ReadV3(const VyxCore::Data::JSONObjectPtr& reply,
                                                                  std::string_view field) {
    return ReadField<ExtendedAssetBundleDescription>(reply.get(), field, kV3, &KeepV3);
}

std::optional<std::vector<AssetBundleData>> ReadV2(VyxCore::Data::JSONObject& reply, std::string_view field) {
    return ReadField<AssetBundleData>(&reply, field, kV2, &KeepV2);
}

std::optional<std::vector<ExtendedAssetBundleDescription>> ReadV3(VyxCore::Data::JSONObject& reply,
                                                                  std::string_view field) {
    return ReadField<ExtendedAssetBundleDescription>(&reply, field, kV3, &KeepV3);
}

}  // namespace AssetBundleLists
