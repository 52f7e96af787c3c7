#pragma once
// The fixture server's reply files as the tests read them.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "fixture/FixtureServer.h"

// The "init" reply as the fixture server merges it: the main file, then each part's top-level
// members, in file-name order (a list member named "name+" grows the list "name").
inline nlohmann::ordered_json MergedInitJson(const std::filesystem::path& replies = QUOBBLY_REPLIES_DIR) {
    nlohmann::ordered_json reply = nlohmann::ordered_json::parse(std::ifstream(replies / "init.json"));
    std::vector<std::filesystem::path> parts;
    for (const auto& entry : std::filesystem::directory_iterator(replies / "init.d"))
        if (entry.path().extension() == ".json") parts.push_back(entry.path());
    std::sort(parts.begin(), parts.end());
    for (const auto& part : parts) {
        const nlohmann::ordered_json members = nlohmann::ordered_json::parse(std::ifstream(part));
        for (const auto& [key, value] : members.items()) fixture::MergeReplyMember(reply, key, value);
    }
    return reply;
}

inline std::string MergedInitReply() {
    return MergedInitJson().dump();
}
