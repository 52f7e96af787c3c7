// The events as the server lists them, checked before they are read: a record keeps its defaults
// for whatever is missing or of the wrong kind, and what the client cannot place is logged.
#include <string>

#include "core/SLog.h"
#include "events/LTEManager.h"
#include "net/JSONObject.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONRecordMemo.h"
#include "records/FieldFilter.h"
#include "records/ServiceEventData.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;

namespace {

constexpr const char* kNumberKeys[] = {"id",          "type",     "view_action",
                                       "start_time",  "end_time", "tracking_end_time",
                                       "claim_delay", "cycle",    "priority"};
constexpr const char* kObjectKeys[] = {"challenge_data", "effect", "previous_event"};

bool KnownType(int type) {
    switch (type) {
        case ServiceEventData::EVENT_TYPE_BRAWL:
        case ServiceEventData::EVENT_TYPE_SFC:
        case ServiceEventData::EVENT_TYPE_CHALLENGE:
        case ServiceEventData::EVENT_TYPE_GUILD_WAR:
        case ServiceEventData::EVENT_TYPE_GUILD_SIEGE:
        case ServiceEventData::EVENT_TYPE_HERO_TRAINING:
        case ServiceEventData::EVENT_TYPE_SFC_SEASON:
            return true;
        default:
            return false;
    }
}

bool KnownAction(int action) {
    // 0: the event leads where its kind says.
    return action == 0 || action == ServiceEventData::EVENT_ACTION_PVP ||
           action == ServiceEventData::EVENT_ACTION_PVE ||
           action == ServiceEventData::EVENT_ACTION_GUILD_WAR ||
           action == ServiceEventData::EVENT_ACTION_QUEST || action == LTEManager::EVENT_ACTION_GUILD_SIEGE;
}

// The server sends numbers as numbers, flags sometimes as booleans.
bool NumberLike(JSONObject& node) {
    const JSONObject::Type type = node.type();
    return type == JSONObject::Type::NUMBER || type == JSONObject::Type::BOOL ||
           type == JSONObject::Type::NULL_;
}

void CheckKeys(const JSONObjectPtr& entry, std::string_view listName, std::size_t index) {
    // Only a warning names the entry.
    const auto where = [&] { return std::string(listName) + " " + std::to_string(index); };
    // Most of these keys are absent from most events: their names are gathered once.
    const FieldFilter fields(entry);
    JSONObjectPtr field;
    for (const char* key : kNumberKeys) {
        if (fields.TryGet(key, field) && field && !NumberLike(*field))
            SLog::Manager::Warn("LTEManager | " + where() + " | \"" + key + "\" is not a number, read as 0");
    }
    for (const char* key : kObjectKeys) {
        if (fields.TryGet(key, field) && field && field->type() != JSONObject::Type::OBJECT &&
            field->type() != JSONObject::Type::NULL_)
            SLog::Manager::Warn("LTEManager | " + where() + " | \"" + key +
                                "\" is not an object, read as empty");
    }
}

}  // namespace

std::vector<LTEManager::EventPtr> LTEManager::ReadEvents(const JSONObjectPtr& node,
                                                         std::string_view listName) {
    if (node->type() != JSONObject::Type::ARRAY) {
        SLog::Manager::Warn("LTEManager | \"" + std::string(listName) + "\" is not a list, read as empty");
        return {};
    }
    std::size_t index = 0;
    for (const JSONObjectPtr& entry : node->list()) {
        if (entry && entry->type() == JSONObject::Type::OBJECT) {
            CheckKeys(entry, listName, index);
        } else {
            SLog::Manager::Warn("LTEManager | " + std::string(listName) + " " + std::to_string(index) +
                                " | not an object, read with the record's defaults");
        }
        ++index;
    }
    // The typed reply of the same reply is given these same records.
    std::vector<EventPtr> events = VyxCore::Data::JSONRecordMemo::ReadList<ServiceEventData>(node);
    for (const EventPtr& event : events) {
        if (!KnownType(event->Type))
            SLog::Manager::Warn("LTEManager | event " + std::to_string(event->EventID) + " | unknown type " +
                                std::to_string(event->Type));
        if (!KnownAction(event->Action))
            SLog::Manager::Warn("LTEManager | event " + std::to_string(event->EventID) +
                                " | unknown action " + std::to_string(event->Action) +
                                ", going to it follows its kind");
    }
    return events;
}

void LTEManager::UnknownEffect(const ServiceEventData& event, int effectID) {
    SLog::Manager::Warn("LTEManager | event " + std::to_string(event.EventID) + " | battleground effect " +
                        std::to_string(effectID) + " is not in the catalogue, left out");
}
