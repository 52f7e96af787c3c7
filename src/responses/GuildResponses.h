#pragma once
// Typed responses of the guild messages that carry data of their own.
#include <memory>
#include <string>
#include <vector>

#include "net/GameServiceResponse.h"
#include "records/ServiceGuildActivityData.h"
#include "records/ServiceGuildData.h"

class GetGuildFeedResponse : public GameServiceResponse {
  public:
    explicit GetGuildFeedResponse(const VyxCore::Data::JSONObjectPtr& json);
    std::vector<std::shared_ptr<ServiceGuildActivityData>> Feed;
};

class GetGuildInfoResponse : public GameServiceResponse {
  public:
    explicit GetGuildInfoResponse(const VyxCore::Data::JSONObjectPtr& json);
    std::shared_ptr<ServiceGuildData> Guild;
};

class GetGuildsResponse : public GameServiceResponse {
  public:
    // "guilds" replaces "recruiting_guilds" when a reply carries both.
    explicit GetGuildsResponse(const VyxCore::Data::JSONObjectPtr& json);
    std::vector<std::shared_ptr<ServiceGuildData>> Guilds;
};

class GetNewCharacterTokenResponse : public GameServiceResponse {
  public:
    explicit GetNewCharacterTokenResponse(const VyxCore::Data::JSONObjectPtr& json);
    std::string CharacterToken;
};
