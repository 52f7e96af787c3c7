// A reply handed to every manager of a client that made a real start-up against the fixture
// server, as the transport hands each reply; then the frames of what it started.
#include <cstddef>
#include <cstdint>
#include <string>

#include "StartedClient.h"
#include "core/AbstractManagers.h"
#include "net/JSONObject.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::StartedClient::Get();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::StartedClient& client = fuzzsupport::StartedClient::Get();
    const VyxCore::Data::JSONObjectPtr reply =
        VyxCore::Data::JSONObject::FromText(std::string(reinterpret_cast<const char*>(data), size), false);
    VyxCore::AbstractManagers::DispatchAPIResponse(*reply);
    client.Settle();
    return 0;
}
