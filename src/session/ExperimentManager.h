#pragma once
// Server-side experiment variables (the reply key "variables"): each member's key with its JSON
// text. Not a property of the registry: the client neither creates nor starts it, and whoever
// wants the variables registers it.
#include <map>
#include <string>

#include "core/GameManager.h"

class ExperimentManager : public GameManager {
  public:
    std::map<std::string, std::string, std::less<>> variables;

    void Startup() override;
    void Shutdown() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;

    std::string getVariableString(std::string_view key, std::string defaultValue) const;
    // The default for a missing key and for a text that is empty or not a decimal integer.
    int getVariableInt(std::string_view key, int defaultValue) const;
};
