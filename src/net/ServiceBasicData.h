#pragma once
// The common header of every server reply (time, version, result, message for the player) and the
// server's echo of the request; both read from the reply's top level.
#include <cstdint>
#include <string>
#include <vector>

#include "net/ServiceData.h"

namespace VyxCore::Data {

class ServiceBasicData : public ServiceData {
  public:
    // All members absent and Result false.
    ServiceBasicData() = default;
    explicit ServiceBasicData(const JSONObjectPtr& json) { Map(json); }

    void Map(const JSONObjectPtr& json) override;

    std::string TimeStamp;
    std::string Version;
    bool Result = false;
    std::vector<std::string> ResultMessages;

    // Two entries are the English text and a key under "Strings/"; any other count is joined.
    std::string ResultMessage() const;

    // The version a reply with "invalid_credentials" reports.
    static constexpr std::string_view kInvalidCredentials = "INVALID CREDENTIALS";
};

class ServiceRequestData : public ServiceData {
  public:
    ServiceRequestData() = default;
    explicit ServiceRequestData(const JSONObjectPtr& json) { Map(json); }

    void Map(const JSONObjectPtr& json) override;

    std::string Message;
    std::string UserID;
    std::string Password;
    std::int32_t SetID = 0;
};

}  // namespace VyxCore::Data
