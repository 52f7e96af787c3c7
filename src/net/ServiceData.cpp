#include "net/ServiceData.h"

#include <typeinfo>

#include "core/SLog.h"
#include "core/VyxDebug.h"

namespace VyxCore::Data {

void ServiceData::Map(const JSONObjectPtr& json) {
    if (json) _rawData = json->ToString();
}

std::shared_ptr<ServiceData> ServiceData::Create(const JSONObjectPtr&) {
    VyxDebug::Assert(false,
                     "Implement Create(JSONObject) for '" + logtext::PlainTypeName(typeid(*this)) + "'");
    return nullptr;
}

// Memory here is freed when the last holder lets go; there is nothing to reclaim in bulk.
void ServiceData::Collect() {}

}  // namespace VyxCore::Data
