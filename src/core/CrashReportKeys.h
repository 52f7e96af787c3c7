#pragma once
// Custom keys of the crash reports, as the analytics manager sets them for every folder: the key
// cut to 255 characters, the value to 1024, an empty value sent as one blank (the service drops
// empty values); an empty key is ignored.
#include <string>

namespace CrashReportKeys {

void Set(const std::string& key, const std::string& value);

}  // namespace CrashReportKeys
