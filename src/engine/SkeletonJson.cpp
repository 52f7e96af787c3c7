// Skeleton documents: the animations of a skeleton as data, read with every number range-checked,
// since a document may come from outside the application.
#include <stdexcept>

#include "engine/JsonNumber.h"
#include "engine/SkeletonAnimation.h"

namespace engine {
namespace {

// A missing key gives the one shared empty list, so callers loop without a check. A key that is
// present but holds anything else, null included, throws. The result refers into the document and
// must not outlive it.
const nlohmann::json& ArrayOrEmpty(const nlohmann::json& object, const char* key) {
    static const nlohmann::json empty = nlohmann::json::array();
    const auto it = object.find(key);
    if (it == object.end()) return empty;
    if (!it->is_array()) throw std::invalid_argument(std::string("\"") + key + "\" is not a list");
    return *it;
}

double Time(const nlohmann::json& object, const char* key) {
    const double time = JsonValueOrThrow<double>(object, key, 0.0);
    // Written as a negation so that NaN fails too: every comparison with NaN is false, so a plain
    // time < 0 would let it through.
    if (!(time >= 0)) throw std::out_of_range(std::string("\"") + key + "\" is below 0");
    return time;
}

SkeletonSlotTimeline ReadTimeline(const nlohmann::json& item) {
    SkeletonSlotTimeline timeline;
    // The slot is required, since at() throws when the key is absent; a timeline without keys is
    // accepted.
    timeline.slot = item.at("slot").get<std::string>();
    if (timeline.slot.empty()) throw std::invalid_argument("a slot timeline names no slot");
    for (const nlohmann::json& k : ArrayOrEmpty(item, "keys")) {
        SkeletonSlotKey key;
        key.time = Time(k, "time");
        key.scale = JsonValueOrThrow<float>(k, "scale", 1.0f);
        key.alpha = JsonValueOrThrow<float>(k, "alpha", 1.0f);
        // Position is optional for each key, but one key that has it marks the whole timeline as
        // moving. Keys without it keep the default x and y.
        if (const auto at = k.find("position"); at != k.end()) {
            if (!at->is_array() || at->size() != 2) throw std::invalid_argument("a position is not [x, y]");
            key.x = JsonNumberOrThrow<float>((*at)[0]);
            key.y = JsonNumberOrThrow<float>((*at)[1]);
            timeline.moves = true;
        }
        timeline.keys.push_back(key);
    }
    return timeline;
}

}  // namespace

// The helpers report bad input by throwing, and all of it is caught here: one bad value rejects
// the whole document, and the partly filled data is dropped with its pointer. On success the error
// text is left untouched.
std::shared_ptr<SkeletonData> SkeletonData::FromJson(const nlohmann::json& document, std::string* error) {
    try {
        auto data = std::make_shared<SkeletonData>();
        for (const nlohmann::json& item : ArrayOrEmpty(document, "animations")) {
            std::vector<SkeletonEvent> events;
            for (const nlohmann::json& e : ArrayOrEmpty(item, "events")) {
                SkeletonEvent event(e.at("name").get<std::string>(), Time(e, "time"));
                event.intValue = JsonValueOrThrow<int>(e, "int", 0);
                event.floatValue = JsonValueOrThrow<float>(e, "float", 0.0f);
                // Absent text leaves the event's default, while a value that is not a string
                // throws.
                if (const auto text = e.find("string"); text != e.end())
                    event.stringValue = text->get<std::string>();
                events.push_back(std::move(event));
            }
            std::vector<SkeletonSlotTimeline> slots;
            for (const nlohmann::json& timeline : ArrayOrEmpty(item, "slots"))
                slots.push_back(ReadTimeline(timeline));
            data->AddAnimation(item.at("name").get<std::string>(), Time(item, "duration"), std::move(events),
                               std::move(slots));
        }
        return data;
    } catch (const std::exception& failure) {
        if (error) *error = failure.what();
        return nullptr;
    }
}

}  // namespace engine
