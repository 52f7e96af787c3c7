/*
 * Builds the localisation key from the mission id on each call: ID 7 asks for
 * "Strings/mission_7_name", with the sent name as fallback.
 */
#include "records/Mission.h"

#include "core/LocalizationUtil.h"

using Quobbly::Utils::LocalizationUtil;

namespace Quobbly::Data {

std::string Mission::Name() const {
    return LocalizationUtil::getLocalizedString("Strings/mission_" + std::to_string(ID) + "_name", _name);
}

std::string Mission::Desc() const {
    return LocalizationUtil::getLocalizedString("Strings/mission_" + std::to_string(ID) + "_desc", _desc);
}

}  // namespace Quobbly::Data
