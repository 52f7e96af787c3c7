#pragma once
// A hint shown after a battle: texts, a speaking character and the deep link of its button.
#include <string>

#include "records/ServiceDeepLinkData.h"
#include "records/SpriteData.h"

class ServicePostBattleGuideData : public ServiceDeepLinkData {
  public:
    std::string Title;
    std::string Description;
    std::string ButtonText;
    std::string CharacterText;
    // No reader in the client.
    std::string Navigation;

    ServicePostBattleGuideData() = default;
    explicit ServicePostBattleGuideData(const VyxCore::Data::JSONObjectPtr& json) {
        ServicePostBattleGuideData::Map(json);
    }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;

    // The character's portrait: "{character}_dialog" in the portrait's bundle.
    SpriteData DialogSprite() const { return SpriteData(_character + "_dialog", _bundleId); }

  private:
    std::string _character;
    int _bundleId = 1;
};
