/*
 * Turns the pending purchases file into entries and a next transaction number, and turns them back
 * into text. A read first tries the whole document; if that fails, the file is renamed and its
 * text is scanned for entries that parse alone. Either way the number is then raised above those
 * found in the entries' receipts.
 */
#include "platform/PendingPurchasesFile.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Log.h"

namespace platform {
namespace {

// Local receipts name their transaction "LOCAL.<n>.<tag>"; a recovered number is not issued again.
int TransactionAfter(const PendingPurchase& entry) {
    const auto receipt = nlohmann::json::parse(entry.receipt, nullptr, false);
    // The caller takes a maximum, so 1 stands for a receipt that puts no demand on the counter.
    if (!receipt.is_object() || !receipt.contains("TransactionID") || !receipt["TransactionID"].is_string())
        return 1;
    const std::string id = receipt["TransactionID"].get<std::string>();
    if (!id.starts_with("LOCAL.")) return 1;
    int number = 0;
    // Parsing starts after the six characters of "LOCAL." and must stop at a dot or the end:
    // "LOCAL.41.x" gives 42, while "LOCAL.41x" gives 1. INT_MAX is refused because adding one
    // would overflow.
    const auto [end, ec] = std::from_chars(id.data() + 6, id.data() + id.size(), number);
    if (ec != std::errc() || (end != id.data() + id.size() && *end != '.') || number < 0 || number == INT_MAX)
        return 1;
    return number + 1;
}

bool ReadEntry(const nlohmann::json& entry, PendingPurchase& out) {
    // A discarded parse is not an object, so callers may pass a failed parse straight in. Only the
    // id is essential; a missing or non-string receipt becomes empty and the entry is kept.
    if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) return false;
    out.id = entry["id"].get<std::string>();
    out.receipt =
        entry.contains("receipt") && entry["receipt"].is_string() ? entry["receipt"].get<std::string>() : "";
    return !out.id.empty();
}

// The end of the object that opens at `at` (string-aware), or npos when it is not closed.
std::size_t ObjectEnd(const std::string& text, std::size_t at) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = at; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so an escaped quote does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{') {
            // Braces count only outside strings: in {"id":"a}"} the first closing brace is ignored
            // and the second ends the object.
            ++depth;
        } else if (c == '}' && --depth == 0) {
            return i + 1;
        }
    }
    return std::string::npos;
}

}  // namespace

std::vector<PendingPurchase> RecoverPendingEntries(const std::string& text) {
    std::vector<PendingPurchase> recovered;
    // Every entry begins {"id": in the file as written; the scan goes on past one that is cut.
    const std::string start = R"({"id":)";
    // The search resumes one character on, not after the object found, so a cut entry that runs
    // into its neighbours does not hide them. Receipts are written as JSON strings with escaped
    // quotes, so an id key inside one does not match the start.
    for (std::size_t at = text.find(start); at != std::string::npos; at = text.find(start, at + 1)) {
        const std::size_t end = ObjectEnd(text, at);
        if (end == std::string::npos) continue;
        PendingPurchase entry;
        if (ReadEntry(nlohmann::json::parse(text.substr(at, end - at), nullptr, false), entry))
            recovered.push_back(std::move(entry));
    }
    return recovered;
}

PendingPurchases ReadPendingPurchases(const std::filesystem::path& file) {
    PendingPurchases pending;
    std::ifstream in(file, std::ios::binary);
    if (!in) return pending;
    std::stringstream buffer;
    buffer << in.rdbuf();
    // Closed before the rename below, which some platforms refuse for an open file.
    in.close();
    const std::string text = buffer.str();
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    // A missing "pending" counts as an empty list, but one that is not an array makes the whole
    // file damaged.
    const bool whole =
        !doc.is_discarded() && doc.is_object() && (!doc.contains("pending") || doc["pending"].is_array());
    if (whole) {
        if (doc.contains("next_transaction") && doc["next_transaction"].is_number_integer())
            pending.nextTransaction = std::max(1, doc["next_transaction"].get<int>());
        if (doc.contains("pending")) {
            for (const auto& entry : doc["pending"]) {
                PendingPurchase read;
                if (ReadEntry(entry, read)) pending.entries.push_back(std::move(read));
            }
        }
    } else {
        pending.damaged = true;
        pending.entries = RecoverPendingEntries(text);
        std::filesystem::path aside = file;
        aside += ".damaged";
        // With an error code the rename does not throw, so the recovered entries are returned even
        // if moving the file fails.
        std::error_code ec;
        std::filesystem::rename(file, aside, ec);
        engine::Log::Warning("payments: the pending purchases file could not be read; kept as " +
                             aside.filename().string() + (ec ? " failed: " + ec.message() : "") + ", " +
                             std::to_string(pending.entries.size()) + " purchases recovered from it");
    }
    // A stored 5 beside a receipt for "LOCAL.9.x" becomes 10. After damage the stored number is
    // not read, and the receipts alone raise it from 1.
    for (const PendingPurchase& entry : pending.entries)
        pending.nextTransaction = std::max(pending.nextTransaction, TransactionAfter(entry));
    return pending;
}

std::string PendingPurchasesText(const PendingPurchases& pending) {
    nlohmann::json list = nlohmann::json::array();
    // The recovery scan relies on this form: compact output with sorted keys, which puts "id"
    // first in each entry.
    for (const PendingPurchase& entry : pending.entries)
        list.push_back({{"id", entry.id}, {"receipt", entry.receipt}});
    return nlohmann::json{{"next_transaction", pending.nextTransaction}, {"pending", list}}.dump();
}

}  // namespace platform
