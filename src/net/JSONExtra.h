#pragma once
// The full state of a JSON node that code has built or changed. Nodes read from text keep a
// compact form; the first change moves them to this one, which holds its own values, names and
// child list.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace VyxCore::Data {

class JSONObject;
struct JSONTree;
struct JSONBlock;

struct JSONExtra {
    // The tree the node lives in; null for nodes that code built.
    JSONTree* tree = nullptr;
    // The source text: a view into the tree's text, or into `text`.
    std::string_view source;
    // The source text of a built number or bool.
    std::shared_ptr<const std::string> text;
    // Children a scan took apart before the node was parsed, for its parse to take.
    JSONBlock* prebuilt = nullptr;
    // The name the scan cut when it is too long for the compact form.
    std::string_view scannedName;
    std::string_view key;
    std::string keyStore;
    std::string str;
    bool strOwned = false;
    bool b = false;
    double n = 0;
    // Children of the node's own tree are held without ownership (a tree holding itself would
    // never be freed); the list hands them out sharing the tree's ownership.
    std::vector<std::shared_ptr<JSONObject>> list;
    std::vector<std::string_view> keys;
    // Names given by code; unique_ptr keeps the views in keys valid as the vector grows.
    std::vector<std::unique_ptr<std::string>> names;
    // Nodes of other trees whose texts hold names in keys: they keep those texts while the node
    // lives, even once the children themselves are gone.
    std::vector<std::shared_ptr<JSONObject>> nameSources;
};

}  // namespace VyxCore::Data
