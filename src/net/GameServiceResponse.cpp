#include "net/GameServiceResponse.h"

GameServiceResponse::GameServiceResponse(const VyxCore::Data::JSONObjectPtr& json)
    : Response(std::make_shared<VyxCore::Data::ServiceBasicData>(json)),
      Request(std::make_shared<VyxCore::Data::ServiceRequestData>(json)) {}
