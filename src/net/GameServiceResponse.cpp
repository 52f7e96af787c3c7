#include "net/GameServiceResponse.h"

#include "net/IVersionCheck.h"

GameServiceResponse::GameServiceResponse(const VyxCore::Data::JSONObjectPtr& json)
    : Response(std::make_shared<VyxCore::Data::ServiceBasicData>(json)),
      Request(std::make_shared<VyxCore::Data::ServiceRequestData>(json)) {
    // Built after every manager has handled the reply, so a version change restarts on fresh state.
    if (IVersionCheck* check = IVersionCheck::Current()) check->CheckVersion(Response->Version);
}
