/*
 * Writes a JSON text by appending straight to one string, with no JSON library and no whitespace
 * between tokens. After a fixed opening come cards, decks and battles, each section growing until
 * the string reaches its share of the target size. One random generator with a fixed seed is
 * passed through all the helpers, so an added or moved draw changes everything after it. Cards
 * have to come first, because the decks pick from the uids the cards have used.
 */
#include "JsonReplyGenerator.h"

#include <random>

namespace {

// Words draws with % 16, so the list and that number must change together. The words hold nothing
// that JSON escapes, so they go between quotes as they are.
const char* const kWords[] = {"crimson", "vanguard", "of",   "the",  "north", "shield", "storm", "fang",
                              "ember",   "warden",   "iron", "veil", "echo",  "drift",  "lance", "gale"};

std::string Words(std::mt19937& rng, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (i) out += ' ';
        out += kWords[rng() % 16];
    }
    return out;
}

// Appends one member, the uid as its name and the card as its value, without a comma; the caller
// separates members.
void AppendCard(std::string& out, std::mt19937& rng, int uid) {
    out += '"';
    out += std::to_string(uid);
    out += "\":{\"uid\":";
    out += std::to_string(uid);
    out += ",\"unit_id\":" + std::to_string(1000 + rng() % 4000);
    out += ",\"level\":" + std::to_string(1 + rng() % 60);
    out += ",\"xp\":" + std::to_string(rng() % 100000);
    out += ",\"name\":\"" + Words(rng, 3) + "\"";
    // The text gets the JSON escapes \n and \" here, its only ones, so a reader has to decode this
    // string and can't just point into the text.
    out += ",\"description\":\"" + Words(rng, 10) + "\\n\\\"" + Words(rng, 2) + "\\\"\"";
    out += ",\"type\":\"character\",\"rarity\":" + std::to_string(rng() % 6);
    out += ",\"foil\":" + std::string(rng() % 2 ? "true" : "false");
    // to_string gives six decimals and five characters are kept: 73.45 stays "73.45", while 7.05
    // becomes "7.050".
    out += ",\"power\":" + std::to_string((rng() % 10000) / 100.0).substr(0, 5);
    out += ",\"skills\":[";
    int skills = 1 + rng() % 3;
    for (int s = 0; s < skills; ++s) {
        if (s) out += ',';
        out += "{\"id\":\"skill_" + std::to_string(rng() % 300) +
               "\",\"amount\":" + std::to_string(rng() % 50) + ",\"params\":[" + std::to_string(rng() % 9) +
               "," + std::to_string(rng() % 9) + "]}";
    }
    out += "],\"asset\":{\"asset\":\"card_" + std::to_string(uid % 700) +
           "\",\"bundle_id\":" + std::to_string(rng() % 40) + ",\"scale\":1.25}}";
}

void AppendBattle(std::string& out, std::mt19937& rng, int id) {
    out += "{\"battle_id\":" + std::to_string(id) + ",\"seed\":" + std::to_string(rng()) + ",\"turns\":{";
    int turns = 8 + rng() % 8;
    for (int t = 1; t <= turns; ++t) {
        if (t > 1) out += ',';
        out += '"';
        out += std::to_string(t);
        out += "\":{\"turn\":";
        out += std::to_string(t);
        out += ",\"actions\":[";
        int actions = 1 + rng() % 4;
        for (int a = 0; a < actions; ++a) {
            if (a) out += ',';
            out += "{\"type\":\"attack\",\"source\":" + std::to_string(rng() % 10) +
                   ",\"target\":" + std::to_string(rng() % 10) +
                   ",\"damage\":" + std::to_string(rng() % 900) +
                   ",\"status\":{\"poison\":" + std::to_string(rng() % 3) +
                   ",\"shield\":" + (rng() % 2 ? "true" : "false") + "}}";
        }
        out += "]}";
    }
    out += "}}";
}

}  // namespace

std::string MakeJsonReply(std::size_t targetBytes) {
    std::mt19937 rng(20261227);
    std::string out;
    // Sizes are checked before an element is added, so the last one overshoots the target; the
    // extra room usually saves a reallocation.
    out.reserve(targetBytes + 4096);
    out += "{\"result\":true,\"message\":\"\",\"server_time\":1766836800,\"user\":{\"id\":123456789012,";
    out += "\"name\":\"player\",\"level\":57,\"vip\":{\"level\":3,\"points\":1200},\"currencies\":{\"gold\":";
    out +=
        "1500000,\"gems\":4200}},\"config\":{\"battle\":{\"max_turns\":30,\"speed\":{\"normal\":1,\"fast\":2."
        "5}},";
    out += "\"store\":{\"offers\":[1,2,3,4,5],\"ads\":{\"enabled\":\"1\",\"cap\":20}}},\"cards\":{";
    // Roughly: cards 60%, decks 5%, battles the rest.
    int uid = 100000;
    bool first = true;
    // For a target of 5242880 bytes the cards stop at 3145728 and the decks at 3407872.
    while (out.size() < targetBytes * 6 / 10) {
        if (!first) out += ',';
        first = false;
        AppendCard(out, rng, uid++);
    }
    out += "},\"decks\":[";
    for (int d = 0; out.size() < targetBytes * 65 / 100; ++d) {
        if (d) out += ',';
        // uid is now one past the last card, so the draw gives 100000 to uid - 1, a card that
        // exists. The modulus is the number of cards, so at least one must have been written.
        out += "{\"id\":" + std::to_string(d) + ",\"name\":\"" + Words(rng, 2) +
               "\",\"leader\":" + std::to_string(100000 + rng() % (uid - 100000)) + ",\"cards\":[";
        for (int c = 0; c < 30; ++c) {
            if (c) out += ',';
            out += std::to_string(100000 + rng() % (uid - 100000));
        }
        out += "]}";
    }
    out += "],\"battles\":[";
    for (int b = 0; out.size() < targetBytes; ++b) {
        if (b) out += ',';
        AppendBattle(out, rng, b);
    }
    out += "]}";
    return out;
}
