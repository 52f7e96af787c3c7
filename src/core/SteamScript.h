#pragma once
// The Steam store's manager. The store's SDK is absent on this platform: the manager starts,
// answers its queries with empty values and shuts down.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/GameManager.h"

class SteamScript : public GameManager {
  public:
    // Store language name -> language code.
    static const std::map<std::string, std::string> languageConversion;

    void OnEnable() override;
    void Startup() override;
    void Shutdown() override;

    // Unset while the store SDK is not initialised.
    const std::optional<std::string>& SteamUserID();
    const std::optional<std::string>& SteamLanguage();
    // The last ticket in Base64, or the empty text when there is none.
    std::string GetAuthTicket() const;

    void RecordAchievement(const std::string& achievementId);
    void RecordStat(const std::string& statId, int progress);

    bool HasReceivedAuth() const { return hasReceivedAuth_; }
    void HasReceivedAuth(bool value) { hasReceivedAuth_ = value; }

  private:
    void OnManagersBecameReady();
    // The store SDK's companion reports whether the SDK started; it never does on this platform.
    static bool SteamManagerInitialized() { return false; }

    std::optional<std::string> _userID;
    std::optional<std::string> _language;
    std::vector<std::uint8_t> lastTicket;
    bool hasReceivedAuth_ = false;
};
