#pragma once
// The publisher bridge's report of a finished login, which the registry's IsWaitingForLogins
// answers with. The bridge lives above this folder: the composition root sets the report. None:
// no login is reported.
#include <functional>

namespace LoginReport {
void Set(std::function<bool()> hasLogged);
}  // namespace LoginReport
