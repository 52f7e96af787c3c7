/*
 * Fills a timed task from a reply node; a null node returns before the first assignment, so the
 * task keeps the values it had.
 */
#include "records/ServiceUserTaskData.h"

#include "net/JSONUtils.h"

void ServiceUserTaskData::Map(const VyxCore::Data::JSONObjectPtr& json) {
    if (!json) return;
    Type = JSONUtils::ToJSONInt(json, "task_type", 0);
    Index = JSONUtils::ToJSONInt(json, "task_index", 0);
    Slot = JSONUtils::ToJSONInt(json, "slot_index", 0);
    TaskID1 = JSONUtils::ToJSONInt(json, "task_id_1", 0);
    TaskID2 = JSONUtils::ToJSONInt(json, "task_id_2", 0);
    // Sent as 32-bit values and widened.
    StartTime = JSONUtils::ToJSONInt(json, "start_time", 0);
    EndTime = JSONUtils::ToJSONInt(json, "end_time", 0);
}
