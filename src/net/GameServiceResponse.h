#pragma once
// The base of every typed server response: the reply's common header and its request echo.
// Built once, after every manager has handled the same reply.
#include <memory>

#include "net/JSONObject.h"
#include "net/ServiceBasicData.h"

class GameServiceResponse {
  public:
    // Every field empty, no header records either.
    GameServiceResponse() = default;
    // From the reply's root; an empty tree gives the header's defaults ("result" true). Hands the
    // reply's version to the registered version check, when there is one.
    explicit GameServiceResponse(const VyxCore::Data::JSONObjectPtr& json);
    virtual ~GameServiceResponse() = default;

    std::shared_ptr<VyxCore::Data::ServiceBasicData> Response;
    std::shared_ptr<VyxCore::Data::ServiceRequestData> Request;
};

// The response of messages whose callers need nothing beyond the header.
class APIResponse : public GameServiceResponse {
  public:
    APIResponse() = default;
    explicit APIResponse(const VyxCore::Data::JSONObjectPtr& json) : GameServiceResponse(json) {}

    std::int32_t serverTime = 0;
    VyxCore::Data::JSONObjectPtr commonFields;
};
